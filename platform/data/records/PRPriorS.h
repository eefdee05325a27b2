#pragma once
// Data file PRPriorS (prefix PRPS). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorSRecord {
    std::uint16_t EarningsYear = 0;
    std::uint32_t EmployeeID = 0;
    std::uint32_t RECORDID = 0;
    qal::FixedString<2> StateID;
    qal::DecimalField<15, 2> YTDNonLB;
    qal::DecimalField<15, 2> YTDNonSUTA;
    qal::DecimalField<15, 2> YTDNonWC;
    double Q1AddWCEmployee = 0;
    double Q1AddWCEmployeeUser = 0;
    double Q2AddWCEmployee = 0;
    double Q2AddWCEmployeeUser = 0;
    double Q3AddWCEmployee = 0;
    double Q3AddWCEmployeeUser = 0;
    double Q4AddWCEmployee = 0;
    double Q4AddWCEmployeeUser = 0;
    double YTDAddWCEmployee = 0;
    double YTDAddWCEmployeeUser = 0;
    qal::DecimalField<15, 2> Q1Disability;
    qal::DecimalField<15, 2> Q1DisabilityUser;
    qal::DecimalField<15, 2> Q2Disability;
    qal::DecimalField<15, 2> Q2DisabilityUser;
    qal::DecimalField<15, 2> Q3Disability;
    qal::DecimalField<15, 2> Q3DisabilityUser;
    qal::DecimalField<15, 2> Q4Disability;
    qal::DecimalField<15, 2> Q4DisabilityUser;
    qal::DecimalField<15, 2> YTDDisability;
    qal::DecimalField<15, 2> YTDDisabilityUser;
    double Q1LiabEmployee = 0;
    double Q1LiabEmployeeUser = 0;
    double Q2LiabEmployee = 0;
    double Q2LiabEmployeeUser = 0;
    double Q3LiabEmployee = 0;
    double Q3LiabEmployeeUser = 0;
    double Q4LiabEmployee = 0;
    double Q4LiabEmployeeUser = 0;
    double YTDLiabEmployee = 0;
    double YTDLiabEmployeeUser = 0;
    qal::DecimalField<15, 2> Q1SDIEmplr;
    qal::DecimalField<15, 2> Q1SDIEmplrUser;
    qal::DecimalField<15, 2> Q2SDIEmplr;
    qal::DecimalField<15, 2> Q2SDIEmplrUser;
    qal::DecimalField<15, 2> Q3SDIEmplr;
    qal::DecimalField<15, 2> Q3SDIEmplrUser;
    qal::DecimalField<15, 2> Q4SDIEmplr;
    qal::DecimalField<15, 2> Q4SDIEmplrUser;
    qal::DecimalField<15, 2> YTDSDIEmplr;
    qal::DecimalField<15, 2> YTDSDIEmplrUser;
    qal::DecimalField<15, 2> Q1SDIWage;
    qal::DecimalField<15, 2> Q1SDIWageUser;
    qal::DecimalField<15, 2> Q2SDIWage;
    qal::DecimalField<15, 2> Q2SDIWageUser;
    qal::DecimalField<15, 2> Q3SDIWage;
    qal::DecimalField<15, 2> Q3SDIWageUser;
    qal::DecimalField<15, 2> Q4SDIWage;
    qal::DecimalField<15, 2> Q4SDIWageUser;
    qal::DecimalField<15, 2> YTDSDIWage;
    qal::DecimalField<15, 2> YTDSDIWageUser;
    qal::DecimalField<15, 2> Q1StateGross;
    qal::DecimalField<15, 2> Q1StateGrossUser;
    qal::DecimalField<15, 2> Q2StateGross;
    qal::DecimalField<15, 2> Q2StateGrossUser;
    qal::DecimalField<15, 2> Q3StateGross;
    qal::DecimalField<15, 2> Q3StateGrossUser;
    qal::DecimalField<15, 2> Q4StateGross;
    qal::DecimalField<15, 2> Q4StateGrossUser;
    qal::DecimalField<15, 2> YTDStateGross;
    qal::DecimalField<15, 2> YTDStateGrossUser;
    qal::DecimalField<15, 2> Q1StateNonTaxableDed;
    qal::DecimalField<15, 2> Q1StateNonTaxableDedUser;
    qal::DecimalField<15, 2> Q2StateNonTaxableDed;
    qal::DecimalField<15, 2> Q2StateNonTaxableDedUser;
    qal::DecimalField<15, 2> Q3StateNonTaxableDed;
    qal::DecimalField<15, 2> Q3StateNonTaxableDedUser;
    qal::DecimalField<15, 2> Q4StateNonTaxableDed;
    qal::DecimalField<15, 2> Q4StateNonTaxableDedUser;
    qal::DecimalField<15, 2> YTDStateNonTaxableDed;
    qal::DecimalField<15, 2> YTDStateNonTaxableDedUser;
    qal::DecimalField<15, 2> Q1StateOtherPay;
    qal::DecimalField<15, 2> Q1StateOtherPayUser;
    qal::DecimalField<15, 2> Q2StateOtherPay;
    qal::DecimalField<15, 2> Q2StateOtherPayUser;
    qal::DecimalField<15, 2> Q3StateOtherPay;
    qal::DecimalField<15, 2> Q3StateOtherPayUser;
    qal::DecimalField<15, 2> Q4StateOtherPay;
    qal::DecimalField<15, 2> Q4StateOtherPayUser;
    qal::DecimalField<15, 2> YTDStateOtherPay;
    qal::DecimalField<15, 2> YTDStateOtherPayUser;
    qal::DecimalField<15, 2> Q1StateTax;
    qal::DecimalField<15, 2> Q1StateTaxUser;
    qal::DecimalField<15, 2> Q2StateTax;
    qal::DecimalField<15, 2> Q2StateTaxUser;
    qal::DecimalField<15, 2> Q3StateTax;
    qal::DecimalField<15, 2> Q3StateTaxUser;
    qal::DecimalField<15, 2> Q4StateTax;
    qal::DecimalField<15, 2> Q4StateTaxUser;
    qal::DecimalField<15, 2> YTDStateTax;
    qal::DecimalField<15, 2> YTDStateTaxUser;
    qal::DecimalField<15, 2> Q1TaxableAccrual;
    qal::DecimalField<15, 2> Q1TaxableAccrualUser;
    qal::DecimalField<15, 2> Q2TaxableAccrual;
    qal::DecimalField<15, 2> Q2TaxableAccrualUser;
    qal::DecimalField<15, 2> Q3TaxableAccrual;
    qal::DecimalField<15, 2> Q3TaxableAccrualUser;
    qal::DecimalField<15, 2> Q4TaxableAccrual;
    qal::DecimalField<15, 2> Q4TaxableAccrualUser;
    qal::DecimalField<15, 2> YTDTaxableAccrual;
    qal::DecimalField<15, 2> YTDTaxableAccrualUser;
    double Q1UnempEmployee = 0;
    double Q1UnempEmployeeUser = 0;
    double Q2UnempEmployee = 0;
    double Q2UnempEmployeeUser = 0;
    double Q3UnempEmployee = 0;
    double Q3UnempEmployeeUser = 0;
    double Q4UnempEmployee = 0;
    double Q4UnempEmployeeUser = 0;
    double YTDUnempEmployee = 0;
    double YTDUnempEmployeeUser = 0;
    qal::DecimalField<15, 2> Q1UnemploymentWages;
    qal::DecimalField<15, 2> Q1UnemploymentWagesUser;
    qal::DecimalField<15, 2> Q2UnemploymentWages;
    qal::DecimalField<15, 2> Q2UnemploymentWagesUser;
    qal::DecimalField<15, 2> Q3UnemploymentWages;
    qal::DecimalField<15, 2> Q3UnemploymentWagesUser;
    qal::DecimalField<15, 2> Q4UnemploymentWages;
    qal::DecimalField<15, 2> Q4UnemploymentWagesUser;
    qal::DecimalField<15, 2> YTDUnemploymentWages;
    qal::DecimalField<15, 2> YTDUnemploymentWagesUser;
    double Q1WCEmployee = 0;
    double Q1WCEmployeeUser = 0;
    double Q2WCEmployee = 0;
    double Q2WCEmployeeUser = 0;
    double Q3WCEmployee = 0;
    double Q3WCEmployeeUser = 0;
    double Q4WCEmployee = 0;
    double Q4WCEmployeeUser = 0;
    double YTDWCEmployee = 0;
    double YTDWCEmployeeUser = 0;

    PRPriorSRecord();
    PRPriorSRecord(const PRPriorSRecord&);
    PRPriorSRecord(PRPriorSRecord&&) noexcept;
    PRPriorSRecord& operator=(const PRPriorSRecord&);
    PRPriorSRecord& operator=(PRPriorSRecord&&) noexcept;
    ~PRPriorSRecord();
};

extern const data::FieldDef PRPriorS_fields[137];
extern const data::FileDef PRPriorS_file;
extern const data::KeyDef PRPriorS_keys[4];
inline constexpr data::Key PRPS_KEYRECORDID{&PRPriorS_file, 0};
inline constexpr data::Key PRPS_KEYEMPLOYEESTATEYEAR{&PRPriorS_file, 1};
inline constexpr data::Key PRPS_KEYEMPLOYEEYEAR{&PRPriorS_file, 2};
inline constexpr data::Key PRPS_KEYEMPLOYEESTATE{&PRPriorS_file, 3};
extern thread_local PRPriorSRecord PRPS;
data::FileManager& Access_PRPriorS();
data::RelationManager& Relate_PRPriorS();

}  // namespace qal
