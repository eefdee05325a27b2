// Data file JCCOD: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCCOD.h"

namespace qal {

// Out-of-class defaults keep the members' copy and move behaviour: each operation works member by
// member.
JCCODRecord::JCCODRecord() = default;
JCCODRecord::JCCODRecord(const JCCODRecord&) = default;
JCCODRecord::JCCODRecord(JCCODRecord&&) noexcept = default;
JCCODRecord& JCCODRecord::operator=(const JCCODRecord&) = default;
JCCODRecord& JCCODRecord::operator=(JCCODRecord&&) noexcept = default;
JCCODRecord::~JCCODRecord() = default;

// CODID and COID are signed Long fields, matching std::int32_t in the record.
constinit const data::FieldDef JCCOD_fields[3] = {
    data::field<&JCCODRecord::CODID>("CODID", data::FieldType::Long),
    data::field<&JCCODRecord::COID>("COID", data::FieldType::Long),
    data::field<&JCCODRecord::CostCode>("CostCode", data::FieldType::Text, 14),
};

namespace {
// Field 0 is CODID, one letter away from COID at field 1, which the next key uses.
constexpr data::KeyPart JCCOD_key0[] = {{0, false}};
constexpr data::KeyPart JCCOD_key1[] = {{1, false}};
}  // namespace

// Neither key is flagged unique, not even CODID, so the definition does not promise one row per
// value.
constinit const data::KeyDef JCCOD_keys[2] = {
    {"KEYCODID", JCCOD_key0, data::kDuplicates},
    {"KEYCOID", JCCOD_key1, data::kDuplicates},
};

constinit const data::FileDef JCCOD_file{
    "JCCOD", "JCCOD", JCCOD_fields, JCCOD_keys, data::record_ops<JCCODRecord>(), &Access_JCCOD};
// Prefix and file name are the same for this file, so the buffer is called JCCOD; the type is
// JCCODRecord and the table JCCOD_file.
thread_local JCCODRecord JCCOD;
data::FileManager& Access_JCCOD() {
    thread_local data::FileManager m(JCCOD_file, &JCCOD, "JCCOD", "JCCOD");
    return m;
}
data::RelationManager& Relate_JCCOD() {
    return data::relate(Access_JCCOD());
}

}  // namespace qal
