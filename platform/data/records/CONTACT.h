#pragma once
// Data file CONTACT (prefix CON). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CONTACTRecord {
    std::uint32_t ContactID = 0;
    std::uint32_t VendorID = 0;
    qal::FixedString<20> FirstName;
    qal::FixedString<30> LastName;
    qal::FixedString<60> Email;
};

data::FileManager& Access_CONTACT();
inline constexpr data::FieldDef CONTACT_fields[] = {
    data::field<&CONTACTRecord::ContactID>("ContactID", data::FieldType::ULong),
    data::field<&CONTACTRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&CONTACTRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&CONTACTRecord::LastName>("LastName", data::FieldType::Text, 30),
    data::field<&CONTACTRecord::Email>("Email", data::FieldType::Text, 60),
};
inline constexpr data::KeyPart CONTACT_key0[] = {{0, false}};
inline constexpr data::KeyPart CONTACT_key1[] = {{1, false}};
inline constexpr data::KeyDef CONTACT_keys[] = {
    {"KEYCONTACTID", CONTACT_key0, data::kUnique | data::kAutoNumber},
    {"KEYVENDORID", CONTACT_key1, data::kDuplicates},
};
inline constexpr data::FileDef CONTACT_file{
    "CONTACT", "CON", CONTACT_fields, CONTACT_keys, data::record_ops<CONTACTRecord>(), &Access_CONTACT};
inline constexpr data::Key CON_KEYCONTACTID{&CONTACT_file, 0};
inline constexpr data::Key CON_KEYVENDORID{&CONTACT_file, 1};
inline thread_local CONTACTRecord CON;
inline data::FileManager& Access_CONTACT() {
    thread_local data::FileManager m(CONTACT_file, &CON, "CONTACT", "CON");
    return m;
}
inline data::RelationManager& Relate_CONTACT() {
    return data::relate(Access_CONTACT());
}

}  // namespace qal
