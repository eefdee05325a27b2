// Data file CMMaster: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/CMMaster.h"

namespace qal {

CMMasterRecord::CMMasterRecord() = default;
CMMasterRecord::CMMasterRecord(const CMMasterRecord&) = default;
CMMasterRecord::CMMasterRecord(CMMasterRecord&&) noexcept = default;
CMMasterRecord& CMMasterRecord::operator=(const CMMasterRecord&) = default;
CMMasterRecord& CMMasterRecord::operator=(CMMasterRecord&&) noexcept = default;
CMMasterRecord::~CMMasterRecord() = default;

// The Text lengths repeat the FixedString sizes in the record, from 1 for ENTITYTYPE up to 100 for
// EMAIL. A length changed on one side alone leaves the table describing a different size from the
// member.
constinit const data::FieldDef CMMaster_fields[11] = {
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

namespace {
// A two-part key: ENTITYTYPE (index 0) comes first and ENTITYID (index 1) second. The same
// ENTITYID, say 7, under two different types therefore gives two different key values, so both
// fields must be set before a lookup.
constexpr data::KeyPart CMMaster_key0[] = {{0, false}, {1, false}};
}  // namespace

// Flagged for duplicates, so even a full type and id pair is not guaranteed to name a single row.
constinit const data::KeyDef CMMaster_keys[1] = {
    {"KEYENTITYID", CMMaster_key0, data::kDuplicates},
};

constinit const data::FileDef CMMaster_file{
    "CMMaster", "CMM", CMMaster_fields, CMMaster_keys, data::record_ops<CMMasterRecord>(), &Access_CMMaster};
thread_local CMMasterRecord CMM;
data::FileManager& Access_CMMaster() {
    // Created on the thread's first use and reused afterwards, always with that thread's CMM as
    // its record.
    thread_local data::FileManager m(CMMaster_file, &CMM, "CMMaster", "CMM");
    return m;
}
data::RelationManager& Relate_CMMaster() {
    return data::relate(Access_CMMaster());
}

}  // namespace qal
