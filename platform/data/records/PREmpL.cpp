// Data file PREmpL: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PREmpL.h"

namespace qal {

PREmpLRecord::PREmpLRecord() = default;
PREmpLRecord::PREmpLRecord(const PREmpLRecord&) = default;
PREmpLRecord::PREmpLRecord(PREmpLRecord&&) noexcept = default;
PREmpLRecord& PREmpLRecord::operator=(const PREmpLRecord&) = default;
PREmpLRecord& PREmpLRecord::operator=(PREmpLRecord&&) noexcept = default;
PREmpLRecord::~PREmpLRecord() = default;

constinit const data::FieldDef PREmpL_fields[44] = {
    data::field<&PREmpLRecord::AdditionalLocal>("AdditionalLocal", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpLRecord::AdditionalLocalType>("AdditionalLocalType", data::FieldType::Byte),
    data::field<&PREmpLRecord::dYTDLocalGross>("dYTDLocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PREmpLRecord::IYTDLocalGross>("IYTDLocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::IYTDLocalNonTaxableDed>("IYTDLocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PREmpLRecord::IYTDLocalOtherPay>("IYTDLocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::IYTDLocalTax>("IYTDLocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::LocalityID>("LocalityID", data::FieldType::Text, 5),
    data::field<&PREmpLRecord::LocGrossRaw>("LocGrossRaw", data::FieldType::Decimal, 9, 2),
    data::field<&PREmpLRecord::LocTaxRaw>("LocTaxRaw", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::MTDLocalGross>("MTDLocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::MTDLocalNonTaxableDed>("MTDLocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PREmpLRecord::MTDLocalOtherPay>("MTDLocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::MTDLocalTax>("MTDLocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::PYLocalGross>("PYLocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::PYLocalNonTaxableDed>("PYLocalNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::PYLocalOtherPay>("PYLocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::PYLocalTax>("PYLocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q1LocalGross>("Q1LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q1LocalNonTaxableDed>("Q1LocalNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q1LocalOtherPay>("Q1LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q1LocalTax>("Q1LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q2LocalGross>("Q2LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q2LocalNonTaxableDed>("Q2LocalNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q2LocalOtherPay>("Q2LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q2LocalTax>("Q2LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q3LocalGross>("Q3LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q3LocalNonTaxableDed>("Q3LocalNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q3LocalOtherPay>("Q3LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q3LocalTax>("Q3LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q4LocalGross>("Q4LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q4LocalNonTaxableDed>("Q4LocalNonTaxableDed", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q4LocalOtherPay>("Q4LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::Q4LocalTax>("Q4LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::RECORDID>("RECORDID", data::FieldType::Long),
    data::field<&PREmpLRecord::WTDLocalGross>("WTDLocalGross", data::FieldType::Real),
    data::field<&PREmpLRecord::WTDLocalNonTaxableDed>("WTDLocalNonTaxableDed", data::FieldType::Real),
    data::field<&PREmpLRecord::WTDLocalOtherPay>("WTDLocalOtherPay", data::FieldType::Real),
    data::field<&PREmpLRecord::WTDLocalTax>("WTDLocalTax", data::FieldType::Real),
    data::field<&PREmpLRecord::YTDLocalGross>("YTDLocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::YTDLocalNonTaxableDed>("YTDLocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PREmpLRecord::YTDLocalOtherPay>("YTDLocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PREmpLRecord::YTDLocalTax>("YTDLocalTax", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PREmpL_key0[] = {{35, false}};
constexpr data::KeyPart PREmpL_key1[] = {{3, false}, {8, false}};
constexpr data::KeyPart PREmpL_key2[] = {{8, false}, {3, false}};
constexpr data::KeyPart PREmpL_key3[] = {{3, false}};
}  // namespace

constinit const data::KeyDef PREmpL_keys[4] = {
    {"KEYRECORDID", PREmpL_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEELOCALITY", PREmpL_key1, data::kDuplicates},
    {"KEYLOCALID", PREmpL_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PREmpL_key3, data::kDuplicates},
};

constinit const data::FileDef PREmpL_file{
    "PREmpL", "PREL", PREmpL_fields, PREmpL_keys, data::record_ops<PREmpLRecord>(), &Access_PREmpL};
thread_local PREmpLRecord PREL;
data::FileManager& Access_PREmpL() {
    thread_local data::FileManager m(PREmpL_file, &PREL, "PREmpL", "PREL");
    return m;
}
data::RelationManager& Relate_PREmpL() {
    return data::relate(Access_PREmpL());
}

}  // namespace qal
