// Data file ARInvC: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARInvC.h"

namespace qal {

// The record's special members are defined out of line, so a change to how they behave is made
// here and needs no edit to the header. Copies go member by member, which makes a plain assignment
// enough to save or restore the buffer.
ARInvCRecord::ARInvCRecord() = default;
ARInvCRecord::ARInvCRecord(const ARInvCRecord&) = default;
ARInvCRecord::ARInvCRecord(ARInvCRecord&&) noexcept = default;
ARInvCRecord& ARInvCRecord::operator=(const ARInvCRecord&) = default;
ARInvCRecord& ARInvCRecord::operator=(ARInvCRecord&&) noexcept = default;
ARInvCRecord::~ARInvCRecord() = default;

// COMMISSIONPERCENT is declared 7, 4 while the amounts are 15, 2, matching its DecimalField<7, 4>
// member. The row order is relied on by the key parts below: a field inserted at the top would
// move CommissionID from 3 to 4, and ARInvC_key0 would then point at COMMISSIONAMOUNT.
constinit const data::FieldDef ARInvC_fields[13] = {
    data::field<&ARInvCRecord::AMOUNTTOPAY>("AMOUNTTOPAY", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::COMMISSIONABLE>("COMMISSIONABLE", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::COMMISSIONAMOUNT>("COMMISSIONAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::CommissionID>("CommissionID", data::FieldType::ULong),
    data::field<&ARInvCRecord::COMMISSIONPERCENT>("COMMISSIONPERCENT", data::FieldType::Decimal, 7, 4),
    data::field<&ARInvCRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&ARInvCRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARInvCRecord::INVOICEPOSTED>("INVOICEPOSTED", data::FieldType::Byte),
    data::field<&ARInvCRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&ARInvCRecord::Paid>("Paid", data::FieldType::Byte),
    data::field<&ARInvCRecord::RECONCILEDAMOUNT>("RECONCILEDAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::TimDetID>("TimDetID", data::FieldType::ULong),
    data::field<&ARInvCRecord::TIMHDID>("TIMHDID", data::FieldType::ULong),
};

namespace {
// Index 3 is CommissionID, counted from AMOUNTTOPAY at 0.
constexpr data::KeyPart ARInvC_key0[] = {{3, false}};
constexpr data::KeyPart ARInvC_key1[] = {{5, false}};
// Index 12 is TIMHDID, the last field; TimDetID, just before it at 11, has no key.
constexpr data::KeyPart ARInvC_key2[] = {{12, false}};
}  // namespace

// None of these keys is flagged unique, KEYCOMMISSIONID included, so code must not assume that a
// key value leads to exactly one row.
constinit const data::KeyDef ARInvC_keys[3] = {
    {"KEYCOMMISSIONID", ARInvC_key0, data::kDuplicates},
    {"KEYEMPLOYEEID", ARInvC_key1, data::kDuplicates},
    {"KEYTIMHDID", ARInvC_key2, data::kDuplicates},
};

constinit const data::FileDef ARInvC_file{
    "ARInvC", "ARIC", ARInvC_fields, ARInvC_keys, data::record_ops<ARInvCRecord>(), &Access_ARInvC};
thread_local ARInvCRecord ARIC;
data::FileManager& Access_ARInvC() {
    // Runs once per thread, on the first call, and binds the manager to that thread's ARIC.
    thread_local data::FileManager m(ARInvC_file, &ARIC, "ARInvC", "ARIC");
    return m;
}
data::RelationManager& Relate_ARInvC() {
    return data::relate(Access_ARInvC());
}

}  // namespace qal
