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
};

data::FileManager& Access_PRPriorS();
inline constexpr data::FieldDef PRPriorS_fields[] = {
    data::field<&PRPriorSRecord::EarningsYear>("EarningsYear", data::FieldType::UShort),
    data::field<&PRPriorSRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRPriorSRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRPriorSRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRPriorSRecord::YTDNonLB>("YTDNonLB", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDNonSUTA>("YTDNonSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDNonWC>("YTDNonWC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1AddWCEmployee>("Q1AddWCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1AddWCEmployeeUser>("Q1AddWCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2AddWCEmployee>("Q2AddWCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2AddWCEmployeeUser>("Q2AddWCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3AddWCEmployee>("Q3AddWCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3AddWCEmployeeUser>("Q3AddWCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4AddWCEmployee>("Q4AddWCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4AddWCEmployeeUser>("Q4AddWCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDAddWCEmployee>("YTDAddWCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDAddWCEmployeeUser>("YTDAddWCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1Disability>("Q1Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1DisabilityUser>("Q1DisabilityUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2Disability>("Q2Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2DisabilityUser>("Q2DisabilityUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3Disability>("Q3Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3DisabilityUser>("Q3DisabilityUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4Disability>("Q4Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4DisabilityUser>("Q4DisabilityUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDDisability>("YTDDisability", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDDisabilityUser>("YTDDisabilityUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1LiabEmployee>("Q1LiabEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1LiabEmployeeUser>("Q1LiabEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2LiabEmployee>("Q2LiabEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2LiabEmployeeUser>("Q2LiabEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3LiabEmployee>("Q3LiabEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3LiabEmployeeUser>("Q3LiabEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4LiabEmployee>("Q4LiabEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4LiabEmployeeUser>("Q4LiabEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDLiabEmployee>("YTDLiabEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDLiabEmployeeUser>("YTDLiabEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1SDIEmplr>("Q1SDIEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1SDIEmplrUser>("Q1SDIEmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2SDIEmplr>("Q2SDIEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2SDIEmplrUser>("Q2SDIEmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3SDIEmplr>("Q3SDIEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3SDIEmplrUser>("Q3SDIEmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4SDIEmplr>("Q4SDIEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4SDIEmplrUser>("Q4SDIEmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDSDIEmplr>("YTDSDIEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDSDIEmplrUser>("YTDSDIEmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1SDIWage>("Q1SDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1SDIWageUser>("Q1SDIWageUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2SDIWage>("Q2SDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2SDIWageUser>("Q2SDIWageUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3SDIWage>("Q3SDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3SDIWageUser>("Q3SDIWageUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4SDIWage>("Q4SDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4SDIWageUser>("Q4SDIWageUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDSDIWage>("YTDSDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDSDIWageUser>("YTDSDIWageUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1StateGross>("Q1StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1StateGrossUser>("Q1StateGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateGross>("Q2StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateGrossUser>("Q2StateGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateGross>("Q3StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateGrossUser>("Q3StateGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateGross>("Q4StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateGrossUser>("Q4StateGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateGross>("YTDStateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateGrossUser>("YTDStateGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1StateNonTaxableDed>("Q1StateNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q1StateNonTaxableDedUser>("Q1StateNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateNonTaxableDed>("Q2StateNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q2StateNonTaxableDedUser>("Q2StateNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateNonTaxableDed>("Q3StateNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q3StateNonTaxableDedUser>("Q3StateNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateNonTaxableDed>("Q4StateNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q4StateNonTaxableDedUser>("Q4StateNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateNonTaxableDed>("YTDStateNonTaxableDed", data::FieldType::Decimal, 15,
                                                        2),
    data::field<&PRPriorSRecord::YTDStateNonTaxableDedUser>("YTDStateNonTaxableDedUser",
                                                            data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1StateOtherPay>("Q1StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1StateOtherPayUser>("Q1StateOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateOtherPay>("Q2StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateOtherPayUser>("Q2StateOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateOtherPay>("Q3StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateOtherPayUser>("Q3StateOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateOtherPay>("Q4StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateOtherPayUser>("Q4StateOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateOtherPay>("YTDStateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateOtherPayUser>("YTDStateOtherPayUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q1StateTax>("Q1StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1StateTaxUser>("Q1StateTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateTax>("Q2StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2StateTaxUser>("Q2StateTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateTax>("Q3StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3StateTaxUser>("Q3StateTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateTax>("Q4StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4StateTaxUser>("Q4StateTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateTax>("YTDStateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDStateTaxUser>("YTDStateTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1TaxableAccrual>("Q1TaxableAccrual", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1TaxableAccrualUser>("Q1TaxableAccrualUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q2TaxableAccrual>("Q2TaxableAccrual", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2TaxableAccrualUser>("Q2TaxableAccrualUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q3TaxableAccrual>("Q3TaxableAccrual", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3TaxableAccrualUser>("Q3TaxableAccrualUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::Q4TaxableAccrual>("Q4TaxableAccrual", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4TaxableAccrualUser>("Q4TaxableAccrualUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::YTDTaxableAccrual>("YTDTaxableAccrual", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::YTDTaxableAccrualUser>("YTDTaxableAccrualUser", data::FieldType::Decimal, 15,
                                                        2),
    data::field<&PRPriorSRecord::Q1UnempEmployee>("Q1UnempEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1UnempEmployeeUser>("Q1UnempEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2UnempEmployee>("Q2UnempEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2UnempEmployeeUser>("Q2UnempEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3UnempEmployee>("Q3UnempEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3UnempEmployeeUser>("Q3UnempEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4UnempEmployee>("Q4UnempEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4UnempEmployeeUser>("Q4UnempEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDUnempEmployee>("YTDUnempEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDUnempEmployeeUser>("YTDUnempEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1UnemploymentWages>("Q1UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1UnemploymentWagesUser>("Q1UnemploymentWagesUser", data::FieldType::Decimal,
                                                          15, 2),
    data::field<&PRPriorSRecord::Q2UnemploymentWages>("Q2UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q2UnemploymentWagesUser>("Q2UnemploymentWagesUser", data::FieldType::Decimal,
                                                          15, 2),
    data::field<&PRPriorSRecord::Q3UnemploymentWages>("Q3UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q3UnemploymentWagesUser>("Q3UnemploymentWagesUser", data::FieldType::Decimal,
                                                          15, 2),
    data::field<&PRPriorSRecord::Q4UnemploymentWages>("Q4UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q4UnemploymentWagesUser>("Q4UnemploymentWagesUser", data::FieldType::Decimal,
                                                          15, 2),
    data::field<&PRPriorSRecord::YTDUnemploymentWages>("YTDUnemploymentWages", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorSRecord::YTDUnemploymentWagesUser>("YTDUnemploymentWagesUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorSRecord::Q1WCEmployee>("Q1WCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q1WCEmployeeUser>("Q1WCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2WCEmployee>("Q2WCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q2WCEmployeeUser>("Q2WCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3WCEmployee>("Q3WCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q3WCEmployeeUser>("Q3WCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4WCEmployee>("Q4WCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::Q4WCEmployeeUser>("Q4WCEmployeeUser", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDWCEmployee>("YTDWCEmployee", data::FieldType::Real),
    data::field<&PRPriorSRecord::YTDWCEmployeeUser>("YTDWCEmployeeUser", data::FieldType::Real),
};
inline constexpr data::KeyPart PRPriorS_key0[] = {{2, false}};
inline constexpr data::KeyPart PRPriorS_key1[] = {{1, false}, {3, false}, {0, false}};
inline constexpr data::KeyPart PRPriorS_key2[] = {{1, false}, {0, false}};
inline constexpr data::KeyPart PRPriorS_key3[] = {{1, false}, {3, false}};
inline constexpr data::KeyDef PRPriorS_keys[] = {
    {"KEYRECORDID", PRPriorS_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEESTATEYEAR", PRPriorS_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorS_key2, data::kDuplicates},
    {"KEYEMPLOYEESTATE", PRPriorS_key3, data::kDuplicates},
};
inline constexpr data::FileDef PRPriorS_file{
    "PRPriorS", "PRPS", PRPriorS_fields, PRPriorS_keys, data::record_ops<PRPriorSRecord>(), &Access_PRPriorS};
inline constexpr data::Key PRPS_KEYRECORDID{&PRPriorS_file, 0};
inline constexpr data::Key PRPS_KEYEMPLOYEESTATEYEAR{&PRPriorS_file, 1};
inline constexpr data::Key PRPS_KEYEMPLOYEEYEAR{&PRPriorS_file, 2};
inline constexpr data::Key PRPS_KEYEMPLOYEESTATE{&PRPriorS_file, 3};
inline thread_local PRPriorSRecord PRPS;
inline data::FileManager& Access_PRPriorS() {
    thread_local data::FileManager m(PRPriorS_file, &PRPS, "PRPriorS", "PRPS");
    return m;
}
inline data::RelationManager& Relate_PRPriorS() {
    return data::relate(Access_PRPriorS());
}

}  // namespace qal
