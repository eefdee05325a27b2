// Data file PRLocal: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRLocal.h"

namespace qal {

PRLocalRecord::PRLocalRecord() = default;
PRLocalRecord::PRLocalRecord(const PRLocalRecord&) = default;
PRLocalRecord::PRLocalRecord(PRLocalRecord&&) noexcept = default;
PRLocalRecord& PRLocalRecord::operator=(const PRLocalRecord&) = default;
PRLocalRecord& PRLocalRecord::operator=(PRLocalRecord&&) noexcept = default;
PRLocalRecord::~PRLocalRecord() = default;

// Key parts refer to these entries by position, so LocalID has to stay at 1 and StateID at 4
// unless the parts below change too. TAXVENDORID is the one ULong entry, matching a 32-bit member.
constinit const data::FieldDef PRLocal_fields[14] = {
    data::field<&PRLocalRecord::Cumulative>("Cumulative", data::FieldType::Byte),
    data::field<&PRLocalRecord::LocalID>("LocalID", data::FieldType::Text, 5),
    data::field<&PRLocalRecord::LocalName>("LocalName", data::FieldType::Text, 20),
    data::field<&PRLocalRecord::NoStateTax>("NoStateTax", data::FieldType::Byte),
    data::field<&PRLocalRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRLocalRecord::TaxBase>("TaxBase", data::FieldType::Text, 1),
    data::field<&PRLocalRecord::TAXBATCH>("TAXBATCH", data::FieldType::UShort),
    data::field<&PRLocalRecord::TAXCREATENEW>("TAXCREATENEW", data::FieldType::Byte),
    data::field<&PRLocalRecord::TaxID>("TaxID", data::FieldType::Text, 15),
    data::field<&PRLocalRecord::TAXTYPE>("TAXTYPE", data::FieldType::Byte),
    data::field<&PRLocalRecord::TAXVENDORID>("TAXVENDORID", data::FieldType::ULong),
    data::field<&PRLocalRecord::W2BOX14>("W2BOX14", data::FieldType::Byte),
    data::field<&PRLocalRecord::WithholdingAccount>("WithholdingAccount", data::FieldType::Text, 12),
    data::field<&PRLocalRecord::WTDTax>("WTDTax", data::FieldType::Decimal, 15, 2),
};

namespace {
// Index 1 is LocalID; index 0 would be Cumulative.
constexpr data::KeyPart PRLocal_key0[] = {{1, false}};
// Index 4 is StateID.
constexpr data::KeyPart PRLocal_key1[] = {{4, false}};
}  // namespace

// LocalID is keyed with kUnique on its own, without StateID beside it, while the StateID key is
// marked kDuplicates, so several localities can share one state.
constinit const data::KeyDef PRLocal_keys[2] = {
    {"KEYLOCALID", PRLocal_key0, data::kUnique},
    {"KEYSTATEID", PRLocal_key1, data::kDuplicates},
};

// Stores the accessor's address, so code that holds just this descriptor can reach the manager of
// whichever thread makes the call.
constinit const data::FileDef PRLocal_file{
    "PRLocal", "PRLO", PRLocal_fields, PRLocal_keys, data::record_ops<PRLocalRecord>(), &Access_PRLocal};
thread_local PRLocalRecord PRLO;
data::FileManager& Access_PRLocal() {
    // Built once per thread and bound to that thread's PRLO, so filling PRLO on one thread has no
    // effect on a manager used by another.
    thread_local data::FileManager m(PRLocal_file, &PRLO, "PRLocal", "PRLO");
    return m;
}
data::RelationManager& Relate_PRLocal() {
    return data::relate(Access_PRLocal());
}

}  // namespace qal
