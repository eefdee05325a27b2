#pragma once
// Data file PRDDep (prefix PRDD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRDDepRecord {
    qal::FixedString<20> Account;
    qal::FixedString<40> BankName;
    qal::DecimalField<15, 2> CURRENT;
    std::uint32_t EMPLOYEEID = 0;
    std::uint32_t RECORDID = 0;
    qal::FixedString<10> Routing;
    qal::FixedString<1> TYPE;
    qal::DecimalField<15, 2> YTD;
};

data::FileManager& Access_PRDDep();
inline constexpr data::FieldDef PRDDep_fields[] = {
    data::field<&PRDDepRecord::Account>("Account", data::FieldType::Text, 20),
    data::field<&PRDDepRecord::BankName>("BankName", data::FieldType::Text, 40),
    data::field<&PRDDepRecord::CURRENT>("CURRENT", data::FieldType::Decimal, 15, 2),
    data::field<&PRDDepRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRDDepRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRDDepRecord::Routing>("Routing", data::FieldType::Text, 10),
    data::field<&PRDDepRecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PRDDepRecord::YTD>("YTD", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRDDep_key0[] = {{4, false}};
inline constexpr data::KeyPart PRDDep_key1[] = {{3, false}};
inline constexpr data::KeyDef PRDDep_keys[] = {
    {"KEYRECORDID", PRDDep_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PRDDep_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRDDep_file{
    "PRDDep", "PRDD", PRDDep_fields, PRDDep_keys, data::record_ops<PRDDepRecord>(), &Access_PRDDep};
inline constexpr data::Key PRDD_KEYRECORDID{&PRDDep_file, 0};
inline constexpr data::Key PRDD_KEYEMPLOYEEID{&PRDDep_file, 1};
inline thread_local PRDDepRecord PRDD;
inline data::FileManager& Access_PRDDep() {
    thread_local data::FileManager m(PRDDep_file, &PRDD, "PRDDep", "PRDD");
    return m;
}
inline data::RelationManager& Relate_PRDDep() {
    return data::relate(Access_PRDDep());
}

}  // namespace qal
