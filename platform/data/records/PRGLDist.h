#pragma once
// Data file PRGLDist (prefix PRGLD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRGLDistRecord {
    std::uint32_t RecordID = 0;
    std::uint32_t TransID = 0;
    qal::FixedString<12> Account;
    qal::FixedString<10> JobID;
    qal::FixedString<14> CostCode;
    std::uint16_t FiscalPeriod = 0;
    qal::FixedString<60> Description;
    qal::DecimalField<15, 2> Amount;
};

data::FileManager& Access_PRGLDist();
inline constexpr data::FieldDef PRGLDist_fields[] = {
    data::field<&PRGLDistRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&PRGLDistRecord::TransID>("TransID", data::FieldType::ULong),
    data::field<&PRGLDistRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&PRGLDistRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRGLDistRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRGLDistRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&PRGLDistRecord::Description>("Description", data::FieldType::Text, 60),
    data::field<&PRGLDistRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRGLDist_key0[] = {{0, false}};
inline constexpr data::KeyPart PRGLDist_key1[] = {{1, false}};
inline constexpr data::KeyDef PRGLDist_keys[] = {
    {"KEYRECORDID", PRGLDist_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRGLDist_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRGLDist_file{
    "PRGLDist",      "PRGLD", PRGLDist_fields, PRGLDist_keys, data::record_ops<PRGLDistRecord>(),
    &Access_PRGLDist};
inline constexpr data::Key PRGLD_KEYRECORDID{&PRGLDist_file, 0};
inline constexpr data::Key PRGLD_KEYTRANSID{&PRGLDist_file, 1};
inline thread_local PRGLDistRecord PRGLD;
inline data::FileManager& Access_PRGLDist() {
    thread_local data::FileManager m(PRGLDist_file, &PRGLD, "PRGLDist", "PRGLD");
    return m;
}
inline data::RelationManager& Relate_PRGLDist() {
    return data::relate(Access_PRGLDist());
}

}  // namespace qal
