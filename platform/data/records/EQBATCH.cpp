// Data file EQBATCH: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/EQBATCH.h"

namespace qal {

EQBATCHRecord::EQBATCHRecord() = default;
EQBATCHRecord::EQBATCHRecord(const EQBATCHRecord&) = default;
EQBATCHRecord::EQBATCHRecord(EQBATCHRecord&&) noexcept = default;
EQBATCHRecord& EQBATCHRecord::operator=(const EQBATCHRecord&) = default;
EQBATCHRecord& EQBATCHRecord::operator=(EQBATCHRecord&&) noexcept = default;
EQBATCHRecord::~EQBATCHRecord() = default;

// Types and widths restate the struct: 25 matches FixedString<25>, and UShort matches
// std::uint16_t. A change on one side needs the same change on the other.
constinit const data::FieldDef EQBATCH_fields[2] = {
    data::field<&EQBATCHRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 25),
    data::field<&EQBATCHRecord::BATCHID>("BATCHID", data::FieldType::UShort),
};

namespace {
// Index 1 is BATCHID, the second row of the field table; DESCRIPTION is in no key.
constexpr data::KeyPart EQBATCH_key0[] = {{1, false}};
}  // namespace

constinit const data::KeyDef EQBATCH_keys[1] = {
    {"KEYBATCHID", EQBATCH_key0, data::kUnique},
};

constinit const data::FileDef EQBATCH_file{
    "EQBATCH", "EQB", EQBATCH_fields, EQBATCH_keys, data::record_ops<EQBATCHRecord>(), &Access_EQBATCH};
thread_local EQBATCHRecord EQB;
data::FileManager& Access_EQBATCH() {
    // Constructed once per thread, on the first call, and destroyed when that thread ends, so a
    // reference to it must not outlive the thread.
    thread_local data::FileManager m(EQBATCH_file, &EQB, "EQBATCH", "EQB");
    return m;
}
data::RelationManager& Relate_EQBATCH() {
    return data::relate(Access_EQBATCH());
}

}  // namespace qal
