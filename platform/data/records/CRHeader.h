#pragma once
// Data file CRHeader (prefix CRH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CRHeaderRecord {
    std::uint32_t ReportID = 0;
    qal::FixedString<30> ReportName;
    qal::FixedString<2000> ReportText;
};

data::FileManager& Access_CRHeader();
inline constexpr data::FieldDef CRHeader_fields[] = {
    data::field<&CRHeaderRecord::ReportID>("ReportID", data::FieldType::ULong),
    data::field<&CRHeaderRecord::ReportName>("ReportName", data::FieldType::Text, 30),
    data::field<&CRHeaderRecord::ReportText>("ReportText", data::FieldType::Text, 2000),
};
inline constexpr data::KeyPart CRHeader_key0[] = {{0, false}};
inline constexpr data::KeyDef CRHeader_keys[] = {
    {"KEYREPORTID", CRHeader_key0, data::kUnique},
};
inline constexpr data::FileDef CRHeader_file{
    "CRHeader", "CRH", CRHeader_fields, CRHeader_keys, data::record_ops<CRHeaderRecord>(), &Access_CRHeader};
inline constexpr data::Key CRH_KEYREPORTID{&CRHeader_file, 0};
inline thread_local CRHeaderRecord CRH;
inline data::FileManager& Access_CRHeader() {
    thread_local data::FileManager m(CRHeader_file, &CRH, "CRHeader", "CRH");
    return m;
}
inline data::RelationManager& Relate_CRHeader() {
    return data::relate(Access_CRHeader());
}

}  // namespace qal
