// Data file EQCODE: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EQCODE.h"

namespace qal {

EQCODERecord::EQCODERecord() = default;
EQCODERecord::EQCODERecord(const EQCODERecord&) = default;
EQCODERecord::EQCODERecord(EQCODERecord&&) noexcept = default;
EQCODERecord& EQCODERecord::operator=(const EQCODERecord&) = default;
EQCODERecord& EQCODERecord::operator=(EQCODERecord&&) noexcept = default;
EQCODERecord::~EQCODERecord() = default;

constinit const data::FieldDef EQCODE_fields[2] = {
    data::field<&EQCODERecord::CategoryID>("CategoryID", data::FieldType::Text, 10),
    data::field<&EQCODERecord::Description>("Description", data::FieldType::Text, 30),
};

namespace {
constexpr data::KeyPart EQCODE_key0[] = {{0, false}};
}  // namespace

// kDuplicates lets several rows share a CategoryID, so code that finds one row by this key cannot
// assume it is the only match.
constinit const data::KeyDef EQCODE_keys[1] = {
    {"KEYCATEGORYID", EQCODE_key0, data::kDuplicates},
};

// Constant-initialized, so it is ready before any dynamic initializer runs. The address of
// Access_EQCODE is only stored here; no manager exists until that function is called.
constinit const data::FileDef EQCODE_file{
    "EQCODE", "EQD", EQCODE_fields, EQCODE_keys, data::record_ops<EQCODERecord>(), &Access_EQCODE};
thread_local EQCODERecord EQD;
data::FileManager& Access_EQCODE() {
    thread_local data::FileManager m(EQCODE_file, &EQD, "EQCODE", "EQD");
    return m;
}
// Goes through Access_EQCODE, so the calling thread's manager is created first if it does not
// exist yet.
data::RelationManager& Relate_EQCODE() {
    return data::relate(Access_EQCODE());
}

}  // namespace qal
