// Data file PRRuia: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRRuia.h"

namespace qal {

PRRuiaRecord::PRRuiaRecord() = default;
PRRuiaRecord::PRRuiaRecord(const PRRuiaRecord&) = default;
PRRuiaRecord::PRRuiaRecord(PRRuiaRecord&&) noexcept = default;
PRRuiaRecord& PRRuiaRecord::operator=(const PRRuiaRecord&) = default;
PRRuiaRecord& PRRuiaRecord::operator=(PRRuiaRecord&&) noexcept = default;
PRRuiaRecord::~PRRuiaRecord() = default;

constinit const data::FieldDef PRRuia_fields[3] = {
    data::field<&PRRuiaRecord::Year>("Year", data::FieldType::UShort),
    data::field<&PRRuiaRecord::MonthlyBase>("MonthlyBase", data::FieldType::Decimal, 11, 2),
    data::field<&PRRuiaRecord::Rate>("Rate", data::FieldType::Decimal, 7, 3),
};

namespace {
constexpr data::KeyPart PRRuia_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef PRRuia_keys[1] = {
    {"KEYYEAR", PRRuia_key0, data::kUnique},
};

constinit const data::FileDef PRRuia_file{
    "PRRuia", "PRRU", PRRuia_fields, PRRuia_keys, data::record_ops<PRRuiaRecord>(), &Access_PRRuia};
thread_local PRRuiaRecord PRRU;
data::FileManager& Access_PRRuia() {
    thread_local data::FileManager m(PRRuia_file, &PRRU, "PRRuia", "PRRU");
    return m;
}
data::RelationManager& Relate_PRRuia() {
    return data::relate(Access_PRRuia());
}

}  // namespace qal
