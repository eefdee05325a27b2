#pragma once
// Data file GLTrans (prefix GLT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLTransRecord {
    std::uint32_t RecordID = 0;
    qal::DecimalField<7, 0> JournalNo;
    std::uint16_t FiscalPeriod = 0;
    qal::Day Date = 0;
    qal::FixedString<12> Account;
    qal::DecimalField<15, 2> Amount;
    qal::FixedString<60> Description;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<15> CheckNo;
    std::uint32_t PRTransID = 0;
    qal::FixedString<10> JobID;
    qal::FixedString<14> CostCode;
    std::uint8_t SourceKind = 0;
    std::uint32_t SourceInvoiceID = 0;
    std::uint32_t VendorID = 0;
    std::int32_t Excluded = 0;
};

data::FileManager& Access_GLTrans();
inline constexpr data::FieldDef GLTrans_fields[] = {
    data::field<&GLTransRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&GLTransRecord::JournalNo>("JournalNo", data::FieldType::Decimal, 7, 0),
    data::field<&GLTransRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&GLTransRecord::Date>("Date", data::FieldType::Date),
    data::field<&GLTransRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLTransRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&GLTransRecord::Description>("Description", data::FieldType::Text, 60),
    data::field<&GLTransRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&GLTransRecord::CheckNo>("CheckNo", data::FieldType::Text, 15),
    data::field<&GLTransRecord::PRTransID>("PRTransID", data::FieldType::ULong),
    data::field<&GLTransRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&GLTransRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&GLTransRecord::SourceKind>("SourceKind", data::FieldType::Byte),
    data::field<&GLTransRecord::SourceInvoiceID>("SourceInvoiceID", data::FieldType::ULong),
    data::field<&GLTransRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&GLTransRecord::Excluded>("Excluded", data::FieldType::Long),
};
inline constexpr data::KeyPart GLTrans_key0[] = {{0, false}};
inline constexpr data::KeyPart GLTrans_key1[] = {{1, false}};
inline constexpr data::KeyPart GLTrans_key2[] = {{8, false}};
inline constexpr data::KeyPart GLTrans_key3[] = {{7, false}};
inline constexpr data::KeyPart GLTrans_key4[] = {{9, false}};
inline constexpr data::KeyDef GLTrans_keys[] = {
    {"KEYRECORDID", GLTrans_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOURNALNO", GLTrans_key1, data::kDuplicates},
    {"KEYCHECKNO", GLTrans_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", GLTrans_key3, data::kDuplicates},
    {"KEYPRTRANSID", GLTrans_key4, data::kDuplicates},
};
inline constexpr data::FileDef GLTrans_file{
    "GLTrans", "GLT", GLTrans_fields, GLTrans_keys, data::record_ops<GLTransRecord>(), &Access_GLTrans};
inline constexpr data::Key GLT_KEYRECORDID{&GLTrans_file, 0};
inline constexpr data::Key GLT_KEYJOURNALNO{&GLTrans_file, 1};
inline constexpr data::Key GLT_KEYCHECKNO{&GLTrans_file, 2};
inline constexpr data::Key GLT_KEYEMPLOYEEID{&GLTrans_file, 3};
inline constexpr data::Key GLT_KEYPRTRANSID{&GLTrans_file, 4};
inline thread_local GLTransRecord GLT;
inline data::FileManager& Access_GLTrans() {
    thread_local data::FileManager m(GLTrans_file, &GLT, "GLTrans", "GLT");
    return m;
}
inline data::RelationManager& Relate_GLTrans() {
    return data::relate(Access_GLTrans());
}

}  // namespace qal
