// Data file CRDETAIL: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/CRDETAIL.h"

namespace qal {

CRDETAILRecord::CRDETAILRecord() = default;
CRDETAILRecord::CRDETAILRecord(const CRDETAILRecord&) = default;
CRDETAILRecord::CRDETAILRecord(CRDETAILRecord&&) noexcept = default;
CRDETAILRecord& CRDETAILRecord::operator=(const CRDETAILRecord&) = default;
CRDETAILRecord& CRDETAILRecord::operator=(CRDETAILRecord&&) noexcept = default;
CRDETAILRecord::~CRDETAILRecord() = default;

// LineExpression is declared with 700 characters to match FixedString<700> in the record; the two
// sizes must agree.
constinit const data::FieldDef CRDETAIL_fields[3] = {
    data::field<&CRDETAILRecord::HeaderID>("HeaderID", data::FieldType::ULong),
    data::field<&CRDETAILRecord::LineCaption>("LineCaption", data::FieldType::Text, 30),
    data::field<&CRDETAILRecord::LineExpression>("LineExpression", data::FieldType::Text, 700),
};

namespace {
constexpr data::KeyPart CRDETAIL_key0[] = {{0, false}};
}  // namespace

// Despite its name, KEYREPORTID is built on HeaderID, field 0 of this file. Duplicates are
// allowed, so several detail rows can carry the same HeaderID.
constinit const data::KeyDef CRDETAIL_keys[1] = {
    {"KEYREPORTID", CRDETAIL_key0, data::kDuplicates},
};

constinit const data::FileDef CRDETAIL_file{
    "CRDETAIL", "CRD", CRDETAIL_fields, CRDETAIL_keys, data::record_ops<CRDETAILRecord>(), &Access_CRDETAIL};
thread_local CRDETAILRecord CRD;
data::FileManager& Access_CRDETAIL() {
    // Made once per thread and tied to that thread's CRD, which the next record loaded on the
    // thread may overwrite; copy the record first if its values are still needed.
    thread_local data::FileManager m(CRDETAIL_file, &CRD, "CRDETAIL", "CRD");
    return m;
}
data::RelationManager& Relate_CRDETAIL() {
    return data::relate(Access_CRDETAIL());
}

}  // namespace qal
