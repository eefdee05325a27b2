#pragma once
// Data file PREmpS (prefix PRES). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpSRecord {
    qal::FixedString<2> StateID;
    qal::DecimalField<9, 2> AdditionalState;
    std::uint8_t AdditionalStateType = 0;
    qal::DecimalField<15, 2> dYTDSDIWage;
    qal::DecimalField<15, 2> dYTDStateGross;
    std::uint32_t EmployeeID = 0;
    std::uint8_t EXEMPTIONS = 0;
    double IYTDAddWCEmployee = 0;
    qal::DecimalField<15, 2> IYTDDisability;
    double IYTDLiabEmployee = 0;
    qal::DecimalField<15, 2> IYTDNonLB;
    qal::DecimalField<15, 2> IYTDNonSUTA;
    qal::DecimalField<15, 2> IYTDNonWC;
    qal::DecimalField<15, 2> IYTDStateGross;
    qal::DecimalField<15, 2> IYTDStateNonTaxableDed;
    qal::DecimalField<15, 2> IYTDStateOtherPay;
    qal::DecimalField<15, 2> IYTDStateTax;
    double IYTDUnempEmployee = 0;
    double IYTDWCEmployee = 0;
    qal::DecimalField<15, 2> LBWAGELIMIT;
    double MTDAddWCEmployee = 0;
    qal::DecimalField<15, 2> MTDDisability;
    double MTDLiabEmployee = 0;
    qal::DecimalField<15, 2> MTDStateGross;
    qal::DecimalField<15, 2> MTDStateNonTaxableDed;
    qal::DecimalField<15, 2> MTDStateOtherPay;
    qal::DecimalField<15, 2> MTDStateTax;
    double MTDUnempEmployee = 0;
    qal::DecimalField<15, 2> MTDUnemploymentWages;
    double MTDWCEmployee = 0;
    qal::DecimalField<15, 2> PYDisability;
    qal::DecimalField<15, 2> PYStateGross;
    qal::DecimalField<15, 2> PYStateNonTaxableDed;
    qal::DecimalField<15, 2> PYStateOtherPay;
    qal::DecimalField<15, 2> PYStateTax;
    double Q1AddWCEmployee = 0;
    qal::DecimalField<15, 2> Q1Disability;
    double Q1LiabEmployee = 0;
    qal::DecimalField<15, 2> Q1StateGross;
    qal::DecimalField<15, 2> Q1StateNonTaxableDed;
    qal::DecimalField<15, 2> Q1StateOtherPay;
    qal::DecimalField<15, 2> Q1StateTax;
    double Q1UnempEmployee = 0;
    qal::DecimalField<15, 2> Q1UnemploymentWages;
    double Q1WCEmployee = 0;
    double Q2AddWCEmployee = 0;
    qal::DecimalField<15, 2> Q2Disability;
    double Q2LiabEmployee = 0;
    qal::DecimalField<15, 2> Q2StateGross;
    qal::DecimalField<15, 2> Q2StateNonTaxableDed;
    qal::DecimalField<15, 2> Q2StateOtherPay;
    qal::DecimalField<15, 2> Q2StateTax;
    double Q2UnempEmployee = 0;
    qal::DecimalField<15, 2> Q2UnemploymentWages;
    double Q2WCEmployee = 0;
    double Q3AddWCEmployee = 0;
    qal::DecimalField<15, 2> Q3Disability;
    double Q3LiabEmployee = 0;
    qal::DecimalField<15, 2> Q3StateGross;
    qal::DecimalField<15, 2> Q3StateNonTaxableDed;
    qal::DecimalField<15, 2> Q3StateOtherPay;
    qal::DecimalField<15, 2> Q3StateTax;
    double Q3UnempEmployee = 0;
    qal::DecimalField<15, 2> Q3UnemploymentWages;
    double Q3WCEmployee = 0;
    double Q4AddWCEmployee = 0;
    qal::DecimalField<15, 2> Q4Disability;
    double Q4LiabEmployee = 0;
    qal::DecimalField<15, 2> Q4StateGross;
    qal::DecimalField<15, 2> Q4StateNonTaxableDed;
    qal::DecimalField<15, 2> Q4StateOtherPay;
    qal::DecimalField<15, 2> Q4StateTax;
    double Q4UnempEmployee = 0;
    qal::DecimalField<15, 2> Q4UnemploymentWages;
    double Q4WCEmployee = 0;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> SDIRaw;
    std::uint32_t SortID = 0;
    qal::DecimalField<15, 2> StGrossRaw;
    qal::DecimalField<15, 2> StTaxRaw;
    std::uint16_t TaxTable = 0;
    qal::DecimalField<15, 2> TOTALEXEMPTAMOUNT;
    qal::DecimalField<15, 2> WCWAGELIMIT;
    double WTDAddWCEmployee = 0;
    double WTDAddWCEmployer = 0;
    qal::DecimalField<15, 2> WTDDisability;
    double WTDLiabEmployee = 0;
    double WTDLiabEmployer = 0;
    qal::DecimalField<15, 2> WTDNonLB;
    qal::DecimalField<15, 2> WTDNonSDI;
    qal::DecimalField<15, 2> WTDNonSUTA;
    qal::DecimalField<15, 2> WTDNonWC;
    qal::DecimalField<15, 2> WTDSDIGross;
    qal::DecimalField<15, 2> WTDSDIGrossRaw;
    double WTDStateGross = 0;
    double WTDStateNonTaxableDed = 0;
    double WTDStateOtherPay = 0;
    double WTDStateTax = 0;
    double WTDUnempEmployee = 0;
    double WTDUnempEmployer = 0;
    double WTDWCEmployee = 0;
    double WTDWCEmployer = 0;
    double YTDAddWCEmployee = 0;
    qal::DecimalField<15, 2> YTDDisability;
    double YTDLiabEmployee = 0;
    qal::DecimalField<15, 2> YTDNonLB;
    qal::DecimalField<15, 2> YTDNonSUTA;
    qal::DecimalField<15, 2> YTDNonWC;
    qal::DecimalField<15, 2> YTDSDIWage;
    qal::DecimalField<15, 2> YTDStateGross;
    qal::DecimalField<15, 2> YTDStateNonTaxableDed;
    qal::DecimalField<15, 2> YTDStateOtherPay;
    qal::DecimalField<15, 2> YTDStateTax;
    double YTDUnempEmployee = 0;
    qal::DecimalField<15, 2> YTDUnemploymentWages;
    double YTDWCEmployee = 0;

    PREmpSRecord();
    PREmpSRecord(const PREmpSRecord&);
    PREmpSRecord(PREmpSRecord&&) noexcept;
    PREmpSRecord& operator=(const PREmpSRecord&);
    PREmpSRecord& operator=(PREmpSRecord&&) noexcept;
    ~PREmpSRecord();
};

extern const data::FieldDef PREmpS_fields[116];
extern const data::FileDef PREmpS_file;
extern const data::KeyDef PREmpS_keys[6];
inline constexpr data::Key PRES_KEYSTATEID{&PREmpS_file, 0};
inline constexpr data::Key PRES_KEYEMPLOYEESTATE{&PREmpS_file, 1};
inline constexpr data::Key PRES_KEYEMPLOYEEID{&PREmpS_file, 2};
inline constexpr data::Key PRES_KEYRECORDID{&PREmpS_file, 3};
inline constexpr data::Key PRES_KEYEMPSORTID{&PREmpS_file, 4};
inline constexpr data::Key PRES_KEYSORTID{&PREmpS_file, 5};
extern thread_local PREmpSRecord PRES;
data::FileManager& Access_PREmpS();
data::RelationManager& Relate_PREmpS();

}  // namespace qal
