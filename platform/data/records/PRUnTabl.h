#pragma once
// Data file PRUnTabl (prefix PRUT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnTablRecord {
    qal::FixedString<8> CERTID;
    qal::FixedString<30> Description;
    qal::FixedString<10> JobID;
    double OVERTIMERATE = 0;
    double PREMIUMRATE = 0;
    double REGULARRATE = 0;
    std::uint16_t TABLEID = 0;
    qal::FixedString<10> UNIONID;
};

data::FileManager& Access_PRUnTabl();
inline constexpr data::FieldDef PRUnTabl_fields[] = {
    data::field<&PRUnTablRecord::CERTID>("CERTID", data::FieldType::Text, 8),
    data::field<&PRUnTablRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRUnTablRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRUnTablRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Real),
    data::field<&PRUnTablRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRUnTablRecord::REGULARRATE>("REGULARRATE", data::FieldType::Real),
    data::field<&PRUnTablRecord::TABLEID>("TABLEID", data::FieldType::UShort),
    data::field<&PRUnTablRecord::UNIONID>("UNIONID", data::FieldType::Text, 10),
};
inline constexpr data::KeyPart PRUnTabl_key0[] = {{2, false}, {0, false}};
inline constexpr data::KeyPart PRUnTabl_key1[] = {{6, false}};
inline constexpr data::KeyPart PRUnTabl_key2[] = {{7, false}};
inline constexpr data::KeyDef PRUnTabl_keys[] = {
    {"KEYJOBCERT", PRUnTabl_key0, data::kDuplicates},
    {"KEYTABLEID", PRUnTabl_key1, data::kUnique},
    {"KEYUNIONID", PRUnTabl_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRUnTabl_file{
    "PRUnTabl", "PRUT", PRUnTabl_fields, PRUnTabl_keys, data::record_ops<PRUnTablRecord>(), &Access_PRUnTabl};
inline constexpr data::Key PRUT_KEYJOBCERT{&PRUnTabl_file, 0};
inline constexpr data::Key PRUT_KEYTABLEID{&PRUnTabl_file, 1};
inline constexpr data::Key PRUT_KEYUNIONID{&PRUnTabl_file, 2};
inline thread_local PRUnTablRecord PRUT;
inline data::FileManager& Access_PRUnTabl() {
    thread_local data::FileManager m(PRUnTabl_file, &PRUT, "PRUnTabl", "PRUT");
    return m;
}
inline data::RelationManager& Relate_PRUnTabl() {
    return data::relate(Access_PRUnTabl());
}

}  // namespace qal
