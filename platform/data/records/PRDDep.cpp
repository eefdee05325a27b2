// Data file PRDDep: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRDDep.h"

namespace qal {

PRDDepRecord::PRDDepRecord() = default;
PRDDepRecord::PRDDepRecord(const PRDDepRecord&) = default;
PRDDepRecord::PRDDepRecord(PRDDepRecord&&) noexcept = default;
PRDDepRecord& PRDDepRecord::operator=(const PRDDepRecord&) = default;
PRDDepRecord& PRDDepRecord::operator=(PRDDepRecord&&) noexcept = default;
PRDDepRecord::~PRDDepRecord() = default;

// The lengths and decimal places are written again here and agree with the members, for instance
// 20 for Account and 15, 2 for CURRENT and YTD. The member pointers make a renamed member fail to
// compile, but the quoted name is separate text and has to be changed by hand.
constinit const data::FieldDef PRDDep_fields[8] = {
    data::field<&PRDDepRecord::Account>("Account", data::FieldType::Text, 20),
    data::field<&PRDDepRecord::BankName>("BankName", data::FieldType::Text, 40),
    data::field<&PRDDepRecord::CURRENT>("CURRENT", data::FieldType::Decimal, 15, 2),
    data::field<&PRDDepRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRDDepRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRDDepRecord::Routing>("Routing", data::FieldType::Text, 10),
    data::field<&PRDDepRecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PRDDepRecord::YTD>("YTD", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PRDDep_key0[] = {{4, false}};
// Position 3 is EMPLOYEEID. The key allows duplicates, so one employee can have several records,
// and code that looks up by employee has to be ready for more than the first match.
constexpr data::KeyPart PRDDep_key1[] = {{3, false}};
}  // namespace

constinit const data::KeyDef PRDDep_keys[2] = {
    {"KEYRECORDID", PRDDep_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PRDDep_key1, data::kDuplicates},
};

constinit const data::FileDef PRDDep_file{
    "PRDDep", "PRDD", PRDDep_fields, PRDDep_keys, data::record_ops<PRDDepRecord>(), &Access_PRDDep};
// Shared by all code on a thread, so a nested routine that loads another record overwrites what
// its caller had here; copy the record first if it is still needed.
thread_local PRDDepRecord PRDD;
data::FileManager& Access_PRDDep() {
    thread_local data::FileManager m(PRDDep_file, &PRDD, "PRDDep", "PRDD");
    return m;
}
data::RelationManager& Relate_PRDDep() {
    return data::relate(Access_PRDDep());
}

}  // namespace qal
