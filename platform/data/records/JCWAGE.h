#pragma once
// Data file JCWAGE (prefix JCW). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCWAGERecord {
    qal::FixedString<10> JobID;
    qal::FixedString<8> CertID;
    qal::FixedString<20> LaborClass;
    double REGRATE = 0;
    double OVTRATE = 0;
    double PREMIUMRATE = 0;
    std::uint16_t FRTable = 0;
    qal::FixedString<1> FringeSource;
};

data::FileManager& Access_JCWAGE();
inline constexpr data::FieldDef JCWAGE_fields[] = {
    data::field<&JCWAGERecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCWAGERecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&JCWAGERecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&JCWAGERecord::REGRATE>("REGRATE", data::FieldType::Real),
    data::field<&JCWAGERecord::OVTRATE>("OVTRATE", data::FieldType::Real),
    data::field<&JCWAGERecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&JCWAGERecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&JCWAGERecord::FringeSource>("FringeSource", data::FieldType::Text, 1),
};
inline constexpr data::KeyPart JCWAGE_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyPart JCWAGE_key1[] = {{0, false}, {1, false}, {2, false}};
inline constexpr data::KeyDef JCWAGE_keys[] = {
    {"KEYJOBCERT", JCWAGE_key0, data::kDuplicates},
    {"KEYJOBCERTLABORCLASS", JCWAGE_key1, data::kDuplicates},
};
inline constexpr data::FileDef JCWAGE_file{
    "JCWAGE", "JCW", JCWAGE_fields, JCWAGE_keys, data::record_ops<JCWAGERecord>(), &Access_JCWAGE};
inline constexpr data::Key JCW_KEYJOBCERT{&JCWAGE_file, 0};
inline constexpr data::Key JCW_KEYJOBCERTLABORCLASS{&JCWAGE_file, 1};
inline thread_local JCWAGERecord JCW;
inline data::FileManager& Access_JCWAGE() {
    thread_local data::FileManager m(JCWAGE_file, &JCW, "JCWAGE", "JCW");
    return m;
}
inline data::RelationManager& Relate_JCWAGE() {
    return data::relate(Access_JCWAGE());
}

}  // namespace qal
