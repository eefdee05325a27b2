#pragma once
// Data file PRUnHd (prefix PRUH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnHdRecord {
    qal::FixedString<40> ADDRESS1;
    qal::FixedString<40> ADDRESS2;
    qal::FixedString<20> CITY;
    qal::FixedString<30> CONTACT;
    qal::FixedString<30> Description;
    qal::FixedString<20> FAX;
    qal::FixedString<20> PHONE;
    std::uint32_t RECORDID = 0;
    qal::FixedString<2> STATE;
    std::uint16_t UNIONID = 0;
    qal::FixedString<10> ZIP;
};

data::FileManager& Access_PRUnHd();
inline constexpr data::FieldDef PRUnHd_fields[] = {
    data::field<&PRUnHdRecord::ADDRESS1>("ADDRESS1", data::FieldType::Text, 40),
    data::field<&PRUnHdRecord::ADDRESS2>("ADDRESS2", data::FieldType::Text, 40),
    data::field<&PRUnHdRecord::CITY>("CITY", data::FieldType::Text, 20),
    data::field<&PRUnHdRecord::CONTACT>("CONTACT", data::FieldType::Text, 30),
    data::field<&PRUnHdRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRUnHdRecord::FAX>("FAX", data::FieldType::Text, 20),
    data::field<&PRUnHdRecord::PHONE>("PHONE", data::FieldType::Text, 20),
    data::field<&PRUnHdRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRUnHdRecord::STATE>("STATE", data::FieldType::Text, 2),
    data::field<&PRUnHdRecord::UNIONID>("UNIONID", data::FieldType::UShort),
    data::field<&PRUnHdRecord::ZIP>("ZIP", data::FieldType::Text, 10),
};
inline constexpr data::KeyPart PRUnHd_key0[] = {{9, false}};
inline constexpr data::KeyDef PRUnHd_keys[] = {
    {"KEYUNIONID", PRUnHd_key0, data::kUnique},
};
inline constexpr data::FileDef PRUnHd_file{
    "PRUnHd", "PRUH", PRUnHd_fields, PRUnHd_keys, data::record_ops<PRUnHdRecord>(), &Access_PRUnHd};
inline constexpr data::Key PRUH_KEYUNIONID{&PRUnHd_file, 0};
inline thread_local PRUnHdRecord PRUH;
inline data::FileManager& Access_PRUnHd() {
    thread_local data::FileManager m(PRUnHd_file, &PRUH, "PRUnHd", "PRUH");
    return m;
}
inline data::RelationManager& Relate_PRUnHd() {
    return data::relate(Access_PRUnHd());
}

}  // namespace qal
