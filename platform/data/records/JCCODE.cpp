// Data file JCCODE: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCCODE.h"

namespace qal {

JCCODERecord::JCCODERecord() = default;
JCCODERecord::JCCODERecord(const JCCODERecord&) = default;
JCCODERecord::JCCODERecord(JCCODERecord&&) noexcept = default;
JCCODERecord& JCCODERecord::operator=(const JCCODERecord&) = default;
JCCODERecord& JCCODERecord::operator=(JCCODERecord&&) noexcept = default;
JCCODERecord::~JCCODERecord() = default;

// CostCode must stay first, since the key below refers to it as field 0.
constinit const data::FieldDef JCCODE_fields[2] = {
    data::field<&JCCODERecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&JCCODERecord::Description>("Description", data::FieldType::Text, 60),
};

namespace {
constexpr data::KeyPart JCCODE_key0[] = {{0, false}};
}  // namespace

// Cost codes may repeat as far as this key is concerned, because it carries kDuplicates and not
// kUnique.
constinit const data::KeyDef JCCODE_keys[1] = {
    {"KEYCOSTCODE", JCCODE_key0, data::kDuplicates},
};

// The constinit keyword makes the compiler reject this table if it would need run-time
// initialisation, so it is ready before any dynamic initialiser runs.
constinit const data::FileDef JCCODE_file{
    "JCCODE", "JCD", JCCODE_fields, JCCODE_keys, data::record_ops<JCCODERecord>(), &Access_JCCODE};
// The buffer is JCD, not the file name; JCCOD is the buffer of a different file whose name lacks
// the final E.
thread_local JCCODERecord JCD;
data::FileManager& Access_JCCODE() {
    thread_local data::FileManager m(JCCODE_file, &JCD, "JCCODE", "JCD");
    return m;
}
data::RelationManager& Relate_JCCODE() {
    return data::relate(Access_JCCODE());
}

}  // namespace qal
