// Data file PRUnTran: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRUnTran.h"

namespace qal {

PRUnTranRecord::PRUnTranRecord() = default;
PRUnTranRecord::PRUnTranRecord(const PRUnTranRecord&) = default;
PRUnTranRecord::PRUnTranRecord(PRUnTranRecord&&) noexcept = default;
PRUnTranRecord& PRUnTranRecord::operator=(const PRUnTranRecord&) = default;
PRUnTranRecord& PRUnTranRecord::operator=(PRUnTranRecord&&) noexcept = default;
PRUnTranRecord::~PRUnTranRecord() = default;

// The type and size arguments mirror the member declarations: DecimalField<5, 2> pairs with
// Decimal, 5, 2, and std::uint32_t with ULong. The last four entries come after the alphabetical
// run; moving them into it would shift the positions used by the keys below.
constinit const data::FieldDef PRUnTran_fields[18] = {
    data::field<&PRUnTranRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::CertifiedCraft>("CertifiedCraft", data::FieldType::Text, 8),
    data::field<&PRUnTranRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRUnTranRecord::FringeID>("FringeID", data::FieldType::UShort),
    data::field<&PRUnTranRecord::OVERTIMEHOURS>("OVERTIMEHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnTranRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::POSTINGDATE>("POSTINGDATE", data::FieldType::Date),
    data::field<&PRUnTranRecord::PREMIUMHOURS>("PREMIUMHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnTranRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRUnTranRecord::REGULARHOURS>("REGULARHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRUnTranRecord::REGULARRATE>("REGULARRATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRUnTranRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRUnTranRecord::UnionID>("UnionID", data::FieldType::UShort),
    data::field<&PRUnTranRecord::PAIDBY>("PAIDBY", data::FieldType::Text, 8),
    data::field<&PRUnTranRecord::TAXABLE>("TAXABLE", data::FieldType::Byte),
    data::field<&PRUnTranRecord::CASH>("CASH", data::FieldType::Byte),
    data::field<&PRUnTranRecord::PAIDTOEMPLOYEE>("PAIDTOEMPLOYEE", data::FieldType::Byte),
};

namespace {
// Position 9 is RECORDID.
constexpr data::KeyPart PRUnTran_key0[] = {{9, false}};
constexpr data::KeyPart PRUnTran_key1[] = {{12, false}};
// Three parts: TRANSID at 12, UnionID at 13, then FringeID at 3. It begins with the same field as
// PRUnTran_key1 and narrows the match within one transaction.
constexpr data::KeyPart PRUnTran_key2[] = {{12, false}, {13, false}, {3, false}};
// Position 2 is EMPLOYEEID, and position 6 in the next key is POSTINGDATE.
constexpr data::KeyPart PRUnTran_key3[] = {{2, false}};
constexpr data::KeyPart PRUnTran_key4[] = {{6, false}};
}  // namespace

// Entry order is the contract with the header: PRUNTR_KEYDATE holds 4 because KEYDATE is the fifth
// entry. Only KEYRECORDID is unique, so even the three-part key can match more than one row.
constinit const data::KeyDef PRUnTran_keys[5] = {
    {"KEYRECORDID", PRUnTran_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRUnTran_key1, data::kDuplicates},
    {"KEYTRANSUNIONFRINGE", PRUnTran_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PRUnTran_key3, data::kDuplicates},
    {"KEYDATE", PRUnTran_key4, data::kDuplicates},
};

constinit const data::FileDef PRUnTran_file{
    "PRUnTran",      "PRUNTR", PRUnTran_fields, PRUnTran_keys, data::record_ops<PRUnTranRecord>(),
    &Access_PRUnTran};
// Rows placed in this buffer stay private to the thread; work handed to another thread has to pass
// a copy of the record, not rely on PRUNTR there.
thread_local PRUnTranRecord PRUNTR;
// Returns the same manager on every call within a thread, so state kept in it is shared by all
// callers on that thread, as is the PRUNTR buffer.
data::FileManager& Access_PRUnTran() {
    thread_local data::FileManager m(PRUnTran_file, &PRUNTR, "PRUnTran", "PRUNTR");
    return m;
}
data::RelationManager& Relate_PRUnTran() {
    return data::relate(Access_PRUnTran());
}

}  // namespace qal
