// Data file LimList: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/LimList.h"

namespace qal {

// The bodies are kept out of the header, so code that includes it sees declarations only.
LimListRecord::LimListRecord() = default;
LimListRecord::LimListRecord(const LimListRecord&) = default;
LimListRecord::LimListRecord(LimListRecord&&) noexcept = default;
LimListRecord& LimListRecord::operator=(const LimListRecord&) = default;
LimListRecord& LimListRecord::operator=(LimListRecord&&) noexcept = default;
LimListRecord::~LimListRecord() = default;

// RecordID is at position 4 and String at 5, after the fields that the longer keys have in common
// at 0 to 2.
constinit const data::FieldDef LimList_fields[6] = {
    data::field<&LimListRecord::LimitsFile>("LimitsFile", data::FieldType::Text, 10),
    data::field<&LimListRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&LimListRecord::ListName>("ListName", data::FieldType::Text, 20),
    data::field<&LimListRecord::Numeric>("Numeric", data::FieldType::ULong),
    data::field<&LimListRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&LimListRecord::String>("String", data::FieldType::Text, 30),
};

namespace {
constexpr data::KeyPart LimList_key0[] = {{4, false}};
// LimitsFile, LimitID and ListName together name one list; the next two keys start with the same
// three parts.
constexpr data::KeyPart LimList_key1[] = {{0, false}, {1, false}, {2, false}};
// Adds Numeric (3), so within one list the entries are ordered by number.
constexpr data::KeyPart LimList_key2[] = {{0, false}, {1, false}, {2, false}, {3, false}};
// Skips Numeric and RecordID and adds String (5), which orders the same list by its text instead.
constexpr data::KeyPart LimList_key3[] = {{0, false}, {1, false}, {2, false}, {5, false}};
}  // namespace

// KEYRECORDID alone is unique. The other three allow duplicates, so a list may hold the same
// number or text twice.
constinit const data::KeyDef LimList_keys[4] = {
    {"KEYRECORDID", LimList_key0, data::kUnique | data::kAutoNumber},
    {"KEYLIMIT", LimList_key1, data::kDuplicates},
    {"KEYNUMERIC", LimList_key2, data::kDuplicates},
    {"KEYSTRING", LimList_key3, data::kDuplicates},
};

constinit const data::FileDef LimList_file{
    "LimList", "LL", LimList_fields, LimList_keys, data::record_ops<LimListRecord>(), &Access_LimList};
thread_local LimListRecord LL;
// Repeated calls on one thread share a single manager and the single buffer LL, so a later read
// through it can replace what an earlier caller left in the buffer.
data::FileManager& Access_LimList() {
    thread_local data::FileManager m(LimList_file, &LL, "LimList", "LL");
    return m;
}
data::RelationManager& Relate_LimList() {
    return data::relate(Access_LimList());
}

}  // namespace qal
