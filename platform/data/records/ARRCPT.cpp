// Data file ARRCPT: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARRCPT.h"

namespace qal {

ARRCPTRecord::ARRCPTRecord() = default;
ARRCPTRecord::ARRCPTRecord(const ARRCPTRecord&) = default;
ARRCPTRecord::ARRCPTRecord(ARRCPTRecord&&) noexcept = default;
ARRCPTRecord& ARRCPTRecord::operator=(const ARRCPTRecord&) = default;
ARRCPTRecord& ARRCPTRecord::operator=(ARRCPTRecord&&) noexcept = default;
ARRCPTRecord::~ARRCPTRecord() = default;

// Each row binds a name and type to a member through its member pointer, so renaming a member
// without changing this table fails to compile, whereas the quoted name is not tied to it.
constinit const data::FieldDef ARRCPT_fields[4] = {
    data::field<&ARRCPTRecord::ReceiptNumber>("ReceiptNumber", data::FieldType::Text, 15),
    data::field<&ARRCPTRecord::ReceiptDate>("ReceiptDate", data::FieldType::Date),
    data::field<&ARRCPTRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARRCPTRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};

namespace {
// Index 0 is ReceiptNumber, a text field, so this file is keyed by text and not by a numeric id.
constexpr data::KeyPart ARRCPT_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef ARRCPT_keys[1] = {
    {"KEYRECEIPTNUMBER", ARRCPT_key0, data::kUnique},
};

constinit const data::FileDef ARRCPT_file{
    "ARRCPT", "ARR", ARRCPT_fields, ARRCPT_keys, data::record_ops<ARRCPTRecord>(), &Access_ARRCPT};
thread_local ARRCPTRecord ARR;
data::FileManager& Access_ARRCPT() {
    // The manager keeps to the calling thread's ARR; filling ARR on another thread has no effect
    // on it.
    thread_local data::FileManager m(ARRCPT_file, &ARR, "ARRCPT", "ARR");
    return m;
}
data::RelationManager& Relate_ARRCPT() {
    // Goes through Access_ARRCPT(), so the thread's file manager exists before relate() receives
    // it.
    return data::relate(Access_ARRCPT());
}

}  // namespace qal
