#pragma once
// Data file PREmpL (prefix PREL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpLRecord {
    qal::DecimalField<9, 2> AdditionalLocal;
    std::uint8_t AdditionalLocalType = 0;
    qal::DecimalField<15, 2> dYTDLocalGross;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> IYTDLocalGross;
    qal::DecimalField<15, 2> IYTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> IYTDLocalOtherPay;
    qal::DecimalField<15, 2> IYTDLocalTax;
    qal::FixedString<5> LocalityID;
    qal::DecimalField<9, 2> LocGrossRaw;
    qal::DecimalField<15, 2> LocTaxRaw;
    qal::DecimalField<15, 2> MTDLocalGross;
    qal::DecimalField<15, 2> MTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> MTDLocalOtherPay;
    qal::DecimalField<15, 2> MTDLocalTax;
    qal::DecimalField<15, 2> PYLocalGross;
    qal::DecimalField<15, 2> PYLocalNonTaxableDed;
    qal::DecimalField<15, 2> PYLocalOtherPay;
    qal::DecimalField<15, 2> PYLocalTax;
    qal::DecimalField<15, 2> Q1LocalGross;
    qal::DecimalField<15, 2> Q1LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q1LocalOtherPay;
    qal::DecimalField<15, 2> Q1LocalTax;
    qal::DecimalField<15, 2> Q2LocalGross;
    qal::DecimalField<15, 2> Q2LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q2LocalOtherPay;
    qal::DecimalField<15, 2> Q2LocalTax;
    qal::DecimalField<15, 2> Q3LocalGross;
    qal::DecimalField<15, 2> Q3LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q3LocalOtherPay;
    qal::DecimalField<15, 2> Q3LocalTax;
    qal::DecimalField<15, 2> Q4LocalGross;
    qal::DecimalField<15, 2> Q4LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q4LocalOtherPay;
    qal::DecimalField<15, 2> Q4LocalTax;
    std::int32_t RECORDID = 0;
    double WTDLocalGross = 0;
    double WTDLocalNonTaxableDed = 0;
    double WTDLocalOtherPay = 0;
    double WTDLocalTax = 0;
    qal::DecimalField<15, 2> YTDLocalGross;
    qal::DecimalField<15, 2> YTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> YTDLocalOtherPay;
    qal::DecimalField<15, 2> YTDLocalTax;
};

data::FileManager& Access_PREmpL();
inline constexpr data::FieldDef PREmpL_fields[] = {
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
inline constexpr data::KeyPart PREmpL_key0[] = {{35, false}};
inline constexpr data::KeyPart PREmpL_key1[] = {{3, false}, {8, false}};
inline constexpr data::KeyPart PREmpL_key2[] = {{8, false}, {3, false}};
inline constexpr data::KeyPart PREmpL_key3[] = {{3, false}};
inline constexpr data::KeyDef PREmpL_keys[] = {
    {"KEYRECORDID", PREmpL_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEELOCALITY", PREmpL_key1, data::kDuplicates},
    {"KEYLOCALID", PREmpL_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PREmpL_key3, data::kDuplicates},
};
inline constexpr data::FileDef PREmpL_file{
    "PREmpL", "PREL", PREmpL_fields, PREmpL_keys, data::record_ops<PREmpLRecord>(), &Access_PREmpL};
inline constexpr data::Key PREL_KEYRECORDID{&PREmpL_file, 0};
inline constexpr data::Key PREL_KEYEMPLOYEELOCALITY{&PREmpL_file, 1};
inline constexpr data::Key PREL_KEYLOCALID{&PREmpL_file, 2};
inline constexpr data::Key PREL_KEYEMPLOYEEID{&PREmpL_file, 3};
inline thread_local PREmpLRecord PREL;
inline data::FileManager& Access_PREmpL() {
    thread_local data::FileManager m(PREmpL_file, &PREL, "PREmpL", "PREL");
    return m;
}
inline data::RelationManager& Relate_PREmpL() {
    return data::relate(Access_PREmpL());
}

}  // namespace qal
