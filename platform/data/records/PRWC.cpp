// Data file PRWC: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRWC.h"

namespace qal {

PRWCRecord::PRWCRecord() = default;
PRWCRecord::PRWCRecord(const PRWCRecord&) = default;
PRWCRecord::PRWCRecord(PRWCRecord&&) noexcept = default;
PRWCRecord& PRWCRecord::operator=(const PRWCRecord&) = default;
PRWCRecord& PRWCRecord::operator=(PRWCRecord&&) noexcept = default;
PRWCRecord::~PRWCRecord() = default;

constinit const data::FieldDef PRWC_fields[3] = {
    data::field<&PRWCRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 30),
    data::field<&PRWCRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRWCRecord::WCID>("WCID", data::FieldType::Text, 8),
};

namespace {
// Position 2 is WCID, the last of the three fields; RECORDID at 1 is not part of any key.
constexpr data::KeyPart PRWC_key0[] = {{2, false}};
}  // namespace

constinit const data::KeyDef PRWC_keys[1] = {
    {"KEYWCID", PRWC_key0, data::kUnique},
};

// File name and prefix are the same text, so the first two arguments look repeated but fill
// separate members.
constinit const data::FileDef PRWC_file{
    "PRWC", "PRWC", PRWC_fields, PRWC_keys, data::record_ops<PRWCRecord>(), &Access_PRWC};
// Inside namespace qal the bare name PRWC is this record buffer; the file definition is PRWC_file
// and the type is PRWCRecord.
thread_local PRWCRecord PRWC;
data::FileManager& Access_PRWC() {
    thread_local data::FileManager m(PRWC_file, &PRWC, "PRWC", "PRWC");
    return m;
}
data::RelationManager& Relate_PRWC() {
    return data::relate(Access_PRWC());
}

}  // namespace qal
