// Data file PREmpS: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpS.h"

namespace qal {

PREmpSRecord::PREmpSRecord() = default;
PREmpSRecord::PREmpSRecord(const PREmpSRecord&) = default;
PREmpSRecord::PREmpSRecord(PREmpSRecord&&) noexcept = default;
PREmpSRecord& PREmpSRecord::operator=(const PREmpSRecord&) = default;
PREmpSRecord& PREmpSRecord::operator=(PREmpSRecord&&) noexcept = default;
PREmpSRecord::~PREmpSRecord() = default;

constinit const data::FieldDef PREmpS_fields[116] = {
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

namespace {
constexpr data::KeyPart PREmpS_key0[] = {{0, false}};
constexpr data::KeyPart PREmpS_key1[] = {{5, false}, {0, false}};
constexpr data::KeyPart PREmpS_key2[] = {{5, false}};
constexpr data::KeyPart PREmpS_key3[] = {{75, false}};
constexpr data::KeyPart PREmpS_key4[] = {{5, false}, {77, false}};
constexpr data::KeyPart PREmpS_key5[] = {{77, false}};
}  // namespace

constinit const data::KeyDef PREmpS_keys[6] = {
    {"KEYSTATEID", PREmpS_key0, data::kDuplicates},
    {"KEYEMPLOYEESTATE", PREmpS_key1, data::kUnique},
    {"KEYEMPLOYEEID", PREmpS_key2, data::kDuplicates},
    {"KEYRECORDID", PREmpS_key3, data::kUnique | data::kAutoNumber},
    {"KEYEMPSORTID", PREmpS_key4, data::kDuplicates},
    {"KEYSORTID", PREmpS_key5, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef PREmpS_file{
    "PREmpS", "PRES", PREmpS_fields, PREmpS_keys, data::record_ops<PREmpSRecord>(), &Access_PREmpS};
thread_local PREmpSRecord PRES;
data::FileManager& Access_PREmpS() {
    thread_local data::FileManager m(PREmpS_file, &PRES, "PREmpS", "PRES");
    return m;
}
data::RelationManager& Relate_PREmpS() {
    return data::relate(Access_PREmpS());
}

}  // namespace qal
