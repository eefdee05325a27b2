// Data file APBATCH: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/APBATCH.h"

namespace qal {

// Defaulted here and not in the class, so the members are compiled once, in this unit; it also
// makes them user-provided, and the record is therefore not trivially copyable.
APBATCHRecord::APBATCHRecord() = default;
APBATCHRecord::APBATCHRecord(const APBATCHRecord&) = default;
APBATCHRecord::APBATCHRecord(APBATCHRecord&&) noexcept = default;
APBATCHRecord& APBATCHRecord::operator=(const APBATCHRecord&) = default;
APBATCHRecord& APBATCHRecord::operator=(APBATCHRecord&&) noexcept = default;
APBATCHRecord::~APBATCHRecord() = default;

// A field's place in this table is the number key parts use for it: BATCHID is 0. The lengths 25
// and 3 repeat the FixedString sizes in the header and change together with them.
constinit const data::FieldDef APBATCH_fields[3] = {
    data::field<&APBATCHRecord::BATCHID>("BATCHID", data::FieldType::UShort),
    data::field<&APBATCHRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 25),
    data::field<&APBATCHRecord::INUSE>("INUSE", data::FieldType::Text, 3),
};

namespace {
constexpr data::KeyPart APBATCH_key0[] = {{0, false}};
}  // namespace

// Flagged kDuplicates, so a BATCHID is not promised to pick out a single record.
constinit const data::KeyDef APBATCH_keys[1] = {
    {"KEYBATCHID", APBATCH_key0, data::kDuplicates},
};

constinit const data::FileDef APBATCH_file{
    "APBATCH", "APB", APBATCH_fields, APBATCH_keys, data::record_ops<APBATCHRecord>(), &Access_APBATCH};
thread_local APBATCHRecord APB;
// The manager is built at a thread's first call and tied to that thread's APB, so a reference to
// it must not be handed to another thread or kept after this one ends.
data::FileManager& Access_APBATCH() {
    thread_local data::FileManager m(APBATCH_file, &APB, "APBATCH", "APB");
    return m;
}
data::RelationManager& Relate_APBATCH() {
    return data::relate(Access_APBATCH());
}

}  // namespace qal
