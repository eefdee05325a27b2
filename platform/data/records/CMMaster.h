#pragma once
// Data file CMMaster (prefix CMM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CMMasterRecord {
    qal::FixedString<1> ENTITYTYPE;
    std::uint32_t ENTITYID = 0;
    qal::FixedString<50> NAME;
    qal::FixedString<50> ADDRESS1;
    qal::FixedString<50> ADDRESS2;
    qal::FixedString<30> CITY;
    qal::FixedString<2> STATE;
    qal::FixedString<10> ZIP;
    qal::FixedString<20> PHONE;
    qal::FixedString<20> MOBILE;
    qal::FixedString<100> EMAIL;
};

data::FileManager& Access_CMMaster();
inline constexpr data::FieldDef CMMaster_fields[] = {
    data::field<&CMMasterRecord::ENTITYTYPE>("ENTITYTYPE", data::FieldType::Text, 1),
    data::field<&CMMasterRecord::ENTITYID>("ENTITYID", data::FieldType::ULong),
    data::field<&CMMasterRecord::NAME>("NAME", data::FieldType::Text, 50),
    data::field<&CMMasterRecord::ADDRESS1>("ADDRESS1", data::FieldType::Text, 50),
    data::field<&CMMasterRecord::ADDRESS2>("ADDRESS2", data::FieldType::Text, 50),
    data::field<&CMMasterRecord::CITY>("CITY", data::FieldType::Text, 30),
    data::field<&CMMasterRecord::STATE>("STATE", data::FieldType::Text, 2),
    data::field<&CMMasterRecord::ZIP>("ZIP", data::FieldType::Text, 10),
    data::field<&CMMasterRecord::PHONE>("PHONE", data::FieldType::Text, 20),
    data::field<&CMMasterRecord::MOBILE>("MOBILE", data::FieldType::Text, 20),
    data::field<&CMMasterRecord::EMAIL>("EMAIL", data::FieldType::Text, 100),
};
inline constexpr data::KeyPart CMMaster_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyDef CMMaster_keys[] = {
    {"KEYENTITYID", CMMaster_key0, data::kDuplicates},
};
inline constexpr data::FileDef CMMaster_file{
    "CMMaster", "CMM", CMMaster_fields, CMMaster_keys, data::record_ops<CMMasterRecord>(), &Access_CMMaster};
inline constexpr data::Key CMM_KEYENTITYID{&CMMaster_file, 0};
inline thread_local CMMasterRecord CMM;
inline data::FileManager& Access_CMMaster() {
    thread_local data::FileManager m(CMMaster_file, &CMM, "CMMaster", "CMM");
    return m;
}
inline data::RelationManager& Relate_CMMaster() {
    return data::relate(Access_CMMaster());
}

}  // namespace qal
