// Data file CONTACT: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/CONTACT.h"

namespace qal {

CONTACTRecord::CONTACTRecord() = default;
CONTACTRecord::CONTACTRecord(const CONTACTRecord&) = default;
CONTACTRecord::CONTACTRecord(CONTACTRecord&&) noexcept = default;
CONTACTRecord& CONTACTRecord::operator=(const CONTACTRecord&) = default;
CONTACTRecord& CONTACTRecord::operator=(CONTACTRecord&&) noexcept = default;
CONTACTRecord::~CONTACTRecord() = default;

// ContactID and VendorID must stay at positions 0 and 1 unless the key parts below are renumbered
// with them.
constinit const data::FieldDef CONTACT_fields[5] = {
    data::field<&CONTACTRecord::ContactID>("ContactID", data::FieldType::ULong),
    data::field<&CONTACTRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&CONTACTRecord::FirstName>("FirstName", data::FieldType::Text, 20),
    data::field<&CONTACTRecord::LastName>("LastName", data::FieldType::Text, 30),
    data::field<&CONTACTRecord::Email>("Email", data::FieldType::Text, 60),
};

namespace {
constexpr data::KeyPart CONTACT_key0[] = {{0, false}};
// Index 1 is VendorID; names and email are not keyed.
constexpr data::KeyPart CONTACT_key1[] = {{1, false}};
}  // namespace

// ContactID is unique and flagged for automatic numbering, while VendorID allows duplicates so
// that one vendor can have several contacts.
constinit const data::KeyDef CONTACT_keys[2] = {
    {"KEYCONTACTID", CONTACT_key0, data::kUnique | data::kAutoNumber},
    {"KEYVENDORID", CONTACT_key1, data::kDuplicates},
};

// Stores the address of Access_CONTACT without calling it, so building this constant creates no
// manager; code holding just the definition can still reach the accessor.
constinit const data::FileDef CONTACT_file{
    "CONTACT", "CON", CONTACT_fields, CONTACT_keys, data::record_ops<CONTACTRecord>(), &Access_CONTACT};
thread_local CONTACTRecord CON;
data::FileManager& Access_CONTACT() {
    // One manager per thread, made on the first call and bound to that thread's CON.
    thread_local data::FileManager m(CONTACT_file, &CON, "CONTACT", "CON");
    return m;
}
data::RelationManager& Relate_CONTACT() {
    return data::relate(Access_CONTACT());
}

}  // namespace qal
