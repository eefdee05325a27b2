// Data file ARCUST: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARCUST.h"

namespace qal {

// The record has text members only, so the default constructor leaves their starting state to
// FixedString.
ARCUSTRecord::ARCUSTRecord() = default;
ARCUSTRecord::ARCUSTRecord(const ARCUSTRecord&) = default;
ARCUSTRecord::ARCUSTRecord(ARCUSTRecord&&) noexcept = default;
ARCUSTRecord& ARCUSTRecord::operator=(const ARCUSTRecord&) = default;
ARCUSTRecord& ARCUSTRecord::operator=(ARCUSTRecord&&) noexcept = default;
ARCUSTRecord::~ARCUSTRecord() = default;

// CustomerID is field 0, as the key part below expects; 10 and 40 repeat the FixedString sizes in
// the header.
constinit const data::FieldDef ARCUST_fields[2] = {
    data::field<&ARCUSTRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARCUSTRecord::CUSTOMERNAME>("CUSTOMERNAME", data::FieldType::Text, 40),
};

namespace {
constexpr data::KeyPart ARCUST_key0[] = {{0, false}};
}  // namespace

// Flagged unique but not auto-numbered: the id is text, and nothing in this table supplies one.
constinit const data::KeyDef ARCUST_keys[1] = {
    {"KEYCUSTOMERID", ARCUST_key0, data::kUnique},
};

constinit const data::FileDef ARCUST_file{
    "ARCUST", "ARC", ARCUST_fields, ARCUST_keys, data::record_ops<ARCUSTRecord>(), &Access_ARCUST};
thread_local ARCUSTRecord ARC;
// The calling thread's ARC is the manager's buffer, so load and read a customer on the same
// thread.
data::FileManager& Access_ARCUST() {
    thread_local data::FileManager m(ARCUST_file, &ARC, "ARCUST", "ARC");
    return m;
}
// Needs no earlier call to Access_ARCUST, since it makes that call itself.
data::RelationManager& Relate_ARCUST() {
    return data::relate(Access_ARCUST());
}

}  // namespace qal
