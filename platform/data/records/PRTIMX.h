#pragma once
// Data file PRTIMX (prefix PRTX). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTIMXRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t PRLIMITID = 0;
    qal::FixedString<50> ImportCode;
    qal::FixedString<11> Type;
    qal::FixedString<10> JOBID;
    qal::FixedString<14> COSTCODE;
    qal::FixedString<10> EQUIPMENTID;
    qal::FixedString<10> CATEGORY;
    qal::FixedString<12> GLACCOUNT;
};

data::FileManager& Access_PRTIMX();
inline constexpr data::FieldDef PRTIMX_fields[] = {
    data::field<&PRTIMXRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRTIMXRecord::PRLIMITID>("PRLIMITID", data::FieldType::ULong),
    data::field<&PRTIMXRecord::ImportCode>("ImportCode", data::FieldType::Text, 50),
    data::field<&PRTIMXRecord::Type>("Type", data::FieldType::Text, 11),
    data::field<&PRTIMXRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&PRTIMXRecord::COSTCODE>("COSTCODE", data::FieldType::Text, 14),
    data::field<&PRTIMXRecord::EQUIPMENTID>("EQUIPMENTID", data::FieldType::Text, 10),
    data::field<&PRTIMXRecord::CATEGORY>("CATEGORY", data::FieldType::Text, 10),
    data::field<&PRTIMXRecord::GLACCOUNT>("GLACCOUNT", data::FieldType::Text, 12),
};
inline constexpr data::KeyPart PRTIMX_key0[] = {{0, false}};
inline constexpr data::KeyPart PRTIMX_key1[] = {{1, false}};
inline constexpr data::KeyPart PRTIMX_key2[] = {{2, false}};
inline constexpr data::KeyDef PRTIMX_keys[] = {
    {"KEYRECORDID", PRTIMX_key0, data::kUnique | data::kAutoNumber},
    {"KEYPRLIMITID", PRTIMX_key1, data::kDuplicates},
    {"KEYIMPORTCODE", PRTIMX_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRTIMX_file{
    "PRTIMX", "PRTX", PRTIMX_fields, PRTIMX_keys, data::record_ops<PRTIMXRecord>(), &Access_PRTIMX};
inline constexpr data::Key PRTX_KEYRECORDID{&PRTIMX_file, 0};
inline constexpr data::Key PRTX_KEYPRLIMITID{&PRTIMX_file, 1};
inline constexpr data::Key PRTX_KEYIMPORTCODE{&PRTIMX_file, 2};
inline thread_local PRTIMXRecord PRTX;
inline data::FileManager& Access_PRTIMX() {
    thread_local data::FileManager m(PRTIMX_file, &PRTX, "PRTIMX", "PRTX");
    return m;
}
inline data::RelationManager& Relate_PRTIMX() {
    return data::relate(Access_PRTIMX());
}

}  // namespace qal
