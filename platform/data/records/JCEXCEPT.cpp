// Data file JCEXCEPT: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCEXCEPT.h"

namespace qal {

JCEXCEPTRecord::JCEXCEPTRecord() = default;
JCEXCEPTRecord::JCEXCEPTRecord(const JCEXCEPTRecord&) = default;
JCEXCEPTRecord::JCEXCEPTRecord(JCEXCEPTRecord&&) noexcept = default;
JCEXCEPTRecord& JCEXCEPTRecord::operator=(const JCEXCEPTRecord&) = default;
JCEXCEPTRecord& JCEXCEPTRecord::operator=(JCEXCEPTRecord&&) noexcept = default;
JCEXCEPTRecord::~JCEXCEPTRecord() = default;

// RECORDID is ULong to match std::uint32_t; the other three are text, with JOBID at the same 10
// characters as JobID in JCCOSTRecord.
constinit const data::FieldDef JCEXCEPT_fields[4] = {
    data::field<&JCEXCEPTRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&JCEXCEPTRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&JCEXCEPTRecord::Craft>("Craft", data::FieldType::Text, 30),
    data::field<&JCEXCEPTRecord::Explanation>("Explanation", data::FieldType::Text, 30),
};

namespace {
constexpr data::KeyPart JCEXCEPT_key0[] = {{0, false}};
// Field 1 is JOBID.
constexpr data::KeyPart JCEXCEPT_key1[] = {{1, false}};
}  // namespace

// The two flags on KEYRECORDID are combined with a bitwise or, marking it both unique and
// auto-numbered. KEYJOBID allows duplicates, so one job can have several rows.
constinit const data::KeyDef JCEXCEPT_keys[2] = {
    {"KEYRECORDID", JCEXCEPT_key0, data::kUnique | data::kAutoNumber},
    {"KEYJOBID", JCEXCEPT_key1, data::kDuplicates},
};

constinit const data::FileDef JCEXCEPT_file{
    "JCEXCEPT", "JCE", JCEXCEPT_fields, JCEXCEPT_keys, data::record_ops<JCEXCEPTRecord>(), &Access_JCEXCEPT};
thread_local JCEXCEPTRecord JCE;
// The local thread_local is constructed on the first call in each thread, so threads that do not
// use this file do not build a manager for it.
data::FileManager& Access_JCEXCEPT() {
    thread_local data::FileManager m(JCEXCEPT_file, &JCE, "JCEXCEPT", "JCE");
    return m;
}
data::RelationManager& Relate_JCEXCEPT() {
    return data::relate(Access_JCEXCEPT());
}

}  // namespace qal
