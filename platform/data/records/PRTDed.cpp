// Data file PRTDed: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTDed.h"

namespace qal {

PRTDedRecord::PRTDedRecord() = default;
PRTDedRecord::PRTDedRecord(const PRTDedRecord&) = default;
PRTDedRecord::PRTDedRecord(PRTDedRecord&&) noexcept = default;
PRTDedRecord& PRTDedRecord::operator=(const PRTDedRecord&) = default;
PRTDedRecord& PRTDedRecord::operator=(PRTDedRecord&&) noexcept = default;
PRTDedRecord::~PRTDedRecord() = default;

constinit const data::FieldDef PRTDed_fields[5] = {
    data::field<&PRTDedRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTDedRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRTDedRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRTDedRecord::EMPLOYERAMOUNT>("EMPLOYERAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTDedRecord::TAXFLAGS>("TAXFLAGS", data::FieldType::UShort),
};

namespace {
constexpr data::KeyPart PRTDed_key0[] = {{1, false}, {2, false}};
constexpr data::KeyPart PRTDed_key1[] = {{1, false}};
}  // namespace

constinit const data::KeyDef PRTDed_keys[2] = {
    {"KEYTRANSDED", PRTDed_key0, data::kDuplicates},
    {"KEYTRANSID", PRTDed_key1, data::kDuplicates},
};

constinit const data::FileDef PRTDed_file{
    "PRTDed", "PRTRD", PRTDed_fields, PRTDed_keys, data::record_ops<PRTDedRecord>(), &Access_PRTDed};
thread_local PRTDedRecord PRTRD;
data::FileManager& Access_PRTDed() {
    thread_local data::FileManager m(PRTDed_file, &PRTRD, "PRTDed", "PRTRD");
    return m;
}
data::RelationManager& Relate_PRTDed() {
    return data::relate(Access_PRTDed());
}

}  // namespace qal
