// Data file ARINVREC: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARINVREC.h"

namespace qal {

ARINVRECRecord::ARINVRECRecord() = default;
ARINVRECRecord::ARINVRECRecord(const ARINVRECRecord&) = default;
ARINVRECRecord::ARINVRECRecord(ARINVRECRecord&&) noexcept = default;
ARINVRECRecord& ARINVRECRecord::operator=(const ARINVRECRecord&) = default;
ARINVRECRecord& ARINVRECRecord::operator=(ARINVRECRecord&&) noexcept = default;
ARINVRECRecord::~ARINVRECRecord() = default;

// The constinit keyword requires this table to be built at compile time, so static initializers in
// other files can read it whatever order they run in.
constinit const data::FieldDef ARINVREC_fields[4] = {
    data::field<&ARINVRECRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&ARINVRECRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARINVRECRecord::ReceiptNumber>("ReceiptNumber", data::FieldType::Text, 15),
    data::field<&ARINVRECRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart ARINVREC_key0[] = {{0, false}};
// Index 1 is INVOICEID, the second row of ARINVREC_fields.
constexpr data::KeyPart ARINVREC_key1[] = {{1, false}};
}  // namespace

// RECORDID identifies a single row and is flagged for automatic numbering. INVOICEID allows
// duplicates, so a lookup by invoice has to expect more than one row.
constinit const data::KeyDef ARINVREC_keys[2] = {
    {"KEYRECORDID", ARINVREC_key0, data::kUnique | data::kAutoNumber},
    {"KEYINVOICEID", ARINVREC_key1, data::kDuplicates},
};

constinit const data::FileDef ARINVREC_file{
    "ARINVREC", "ARIR", ARINVREC_fields, ARINVREC_keys, data::record_ops<ARINVRECRecord>(), &Access_ARINVREC};
thread_local ARINVRECRecord ARIR;
data::FileManager& Access_ARINVREC() {
    // A reference to this manager must not outlive the thread that obtained it, because both the
    // manager and ARIR are destroyed when that thread ends.
    thread_local data::FileManager m(ARINVREC_file, &ARIR, "ARINVREC", "ARIR");
    return m;
}
data::RelationManager& Relate_ARINVREC() {
    return data::relate(Access_ARINVREC());
}

}  // namespace qal
