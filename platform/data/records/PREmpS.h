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
};

data::FileManager& Access_PREmpS();
inline constexpr data::FieldDef PREmpS_fields[] = {
    data::field<&PREmpSRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PREmpSRecord::AdditionalState>("AdditionalState", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpSRecord::AdditionalStateType>("AdditionalStateType", data::FieldType::Byte),
    data::field<&PREmpSRecord::dYTDSDIWage>("dYTDSDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::dYTDStateGross>("dYTDStateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PREmpSRecord::EXEMPTIONS>("EXEMPTIONS", data::FieldType::Byte),
    data::field<&PREmpSRecord::IYTDAddWCEmployee>("IYTDAddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::IYTDDisability>("IYTDDisability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDLiabEmployee>("IYTDLiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::IYTDNonLB>("IYTDNonLB", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDNonSUTA>("IYTDNonSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDNonWC>("IYTDNonWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDStateGross>("IYTDStateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDStateNonTaxableDed>("IYTDStateNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PREmpSRecord::IYTDStateOtherPay>("IYTDStateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDStateTax>("IYTDStateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::IYTDUnempEmployee>("IYTDUnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::IYTDWCEmployee>("IYTDWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::LBWAGELIMIT>("LBWAGELIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::MTDAddWCEmployee>("MTDAddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::MTDDisability>("MTDDisability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::MTDLiabEmployee>("MTDLiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::MTDStateGross>("MTDStateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::MTDStateNonTaxableDed>("MTDStateNonTaxableDed", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PREmpSRecord::MTDStateOtherPay>("MTDStateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::MTDStateTax>("MTDStateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::MTDUnempEmployee>("MTDUnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::MTDUnemploymentWages>("MTDUnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::MTDWCEmployee>("MTDWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::PYDisability>("PYDisability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::PYStateGross>("PYStateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::PYStateNonTaxableDed>("PYStateNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::PYStateOtherPay>("PYStateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::PYStateTax>("PYStateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1AddWCEmployee>("Q1AddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q1Disability>("Q1Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1LiabEmployee>("Q1LiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q1StateGross>("Q1StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1StateNonTaxableDed>("Q1StateNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1StateOtherPay>("Q1StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1StateTax>("Q1StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1UnempEmployee>("Q1UnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q1UnemploymentWages>("Q1UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q1WCEmployee>("Q1WCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q2AddWCEmployee>("Q2AddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q2Disability>("Q2Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q2LiabEmployee>("Q2LiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q2StateGross>("Q2StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q2StateNonTaxableDed>("Q2StateNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q2StateOtherPay>("Q2StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q2StateTax>("Q2StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q2UnempEmployee>("Q2UnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q2UnemploymentWages>("Q2UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q2WCEmployee>("Q2WCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q3AddWCEmployee>("Q3AddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q3Disability>("Q3Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q3LiabEmployee>("Q3LiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q3StateGross>("Q3StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q3StateNonTaxableDed>("Q3StateNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q3StateOtherPay>("Q3StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q3StateTax>("Q3StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q3UnempEmployee>("Q3UnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q3UnemploymentWages>("Q3UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q3WCEmployee>("Q3WCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q4AddWCEmployee>("Q4AddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q4Disability>("Q4Disability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q4LiabEmployee>("Q4LiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q4StateGross>("Q4StateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q4StateNonTaxableDed>("Q4StateNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q4StateOtherPay>("Q4StateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q4StateTax>("Q4StateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q4UnempEmployee>("Q4UnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::Q4UnemploymentWages>("Q4UnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::Q4WCEmployee>("Q4WCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PREmpSRecord::SDIRaw>("SDIRaw", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::SortID>("SortID", data::FieldType::ULong),
    data::field<&PREmpSRecord::StGrossRaw>("StGrossRaw", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::StTaxRaw>("StTaxRaw", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::TaxTable>("TaxTable", data::FieldType::UShort),
    data::field<&PREmpSRecord::TOTALEXEMPTAMOUNT>("TOTALEXEMPTAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WCWAGELIMIT>("WCWAGELIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDAddWCEmployee>("WTDAddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDAddWCEmployer>("WTDAddWCEmployer", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDDisability>("WTDDisability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDLiabEmployee>("WTDLiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDLiabEmployer>("WTDLiabEmployer", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDNonLB>("WTDNonLB", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDNonSDI>("WTDNonSDI", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDNonSUTA>("WTDNonSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDNonWC>("WTDNonWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDSDIGross>("WTDSDIGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDSDIGrossRaw>("WTDSDIGrossRaw", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::WTDStateGross>("WTDStateGross", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDStateNonTaxableDed>("WTDStateNonTaxableDed", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDStateOtherPay>("WTDStateOtherPay", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDStateTax>("WTDStateTax", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDUnempEmployee>("WTDUnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDUnempEmployer>("WTDUnempEmployer", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDWCEmployee>("WTDWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::WTDWCEmployer>("WTDWCEmployer", data::FieldType::Real),
    data::field<&PREmpSRecord::YTDAddWCEmployee>("YTDAddWCEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::YTDDisability>("YTDDisability", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDLiabEmployee>("YTDLiabEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::YTDNonLB>("YTDNonLB", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDNonSUTA>("YTDNonSUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDNonWC>("YTDNonWC", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDSDIWage>("YTDSDIWage", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDStateGross>("YTDStateGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDStateNonTaxableDed>("YTDStateNonTaxableDed", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PREmpSRecord::YTDStateOtherPay>("YTDStateOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDStateTax>("YTDStateTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDUnempEmployee>("YTDUnempEmployee", data::FieldType::Real),
    data::field<&PREmpSRecord::YTDUnemploymentWages>("YTDUnemploymentWages", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpSRecord::YTDWCEmployee>("YTDWCEmployee", data::FieldType::Real),
};
inline constexpr data::KeyPart PREmpS_key0[] = {{0, false}};
inline constexpr data::KeyPart PREmpS_key1[] = {{5, false}, {0, false}};
inline constexpr data::KeyPart PREmpS_key2[] = {{5, false}};
inline constexpr data::KeyPart PREmpS_key3[] = {{75, false}};
inline constexpr data::KeyPart PREmpS_key4[] = {{5, false}, {77, false}};
inline constexpr data::KeyPart PREmpS_key5[] = {{77, false}};
inline constexpr data::KeyDef PREmpS_keys[] = {
    {"KEYSTATEID", PREmpS_key0, data::kDuplicates},
    {"KEYEMPLOYEESTATE", PREmpS_key1, data::kDuplicates},
    {"KEYEMPLOYEEID", PREmpS_key2, data::kDuplicates},
    {"KEYRECORDID", PREmpS_key3, data::kUnique | data::kAutoNumber},
    {"KEYEMPSORTID", PREmpS_key4, data::kDuplicates},
    {"KEYSORTID", PREmpS_key5, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PREmpS_file{
    "PREmpS", "PRES", PREmpS_fields, PREmpS_keys, data::record_ops<PREmpSRecord>(), &Access_PREmpS};
inline constexpr data::Key PRES_KEYSTATEID{&PREmpS_file, 0};
inline constexpr data::Key PRES_KEYEMPLOYEESTATE{&PREmpS_file, 1};
inline constexpr data::Key PRES_KEYEMPLOYEEID{&PREmpS_file, 2};
inline constexpr data::Key PRES_KEYRECORDID{&PREmpS_file, 3};
inline constexpr data::Key PRES_KEYEMPSORTID{&PREmpS_file, 4};
inline constexpr data::Key PRES_KEYSORTID{&PREmpS_file, 5};
inline thread_local PREmpSRecord PRES;
inline data::FileManager& Access_PREmpS() {
    thread_local data::FileManager m(PREmpS_file, &PRES, "PREmpS", "PRES");
    return m;
}
inline data::RelationManager& Relate_PREmpS() {
    return data::relate(Access_PREmpS());
}

}  // namespace qal
