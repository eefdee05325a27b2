#pragma once
// Data file GLBank (prefix GLBK). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLBankRecord {
    qal::FixedString<12> Account;
    qal::FixedString<10> CheckFormat;
    qal::FixedString<250> LayoutFile;
    qal::FixedString<40> BankLine1;
    qal::FixedString<40> BankLine2;
    qal::FixedString<40> BankLine3;
    qal::FixedString<30> City;
    qal::FixedString<2> State;
    qal::FixedString<10> ZIP;
    qal::FixedString<20> RoutingNumber;
    qal::FixedString<20> BankAccount;
};

data::FileManager& Access_GLBank();
inline constexpr data::FieldDef GLBank_fields[] = {
    data::field<&GLBankRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLBankRecord::CheckFormat>("CheckFormat", data::FieldType::Text, 10),
    data::field<&GLBankRecord::LayoutFile>("LayoutFile", data::FieldType::Text, 250),
    data::field<&GLBankRecord::BankLine1>("BankLine1", data::FieldType::Text, 40),
    data::field<&GLBankRecord::BankLine2>("BankLine2", data::FieldType::Text, 40),
    data::field<&GLBankRecord::BankLine3>("BankLine3", data::FieldType::Text, 40),
    data::field<&GLBankRecord::City>("City", data::FieldType::Text, 30),
    data::field<&GLBankRecord::State>("State", data::FieldType::Text, 2),
    data::field<&GLBankRecord::ZIP>("ZIP", data::FieldType::Text, 10),
    data::field<&GLBankRecord::RoutingNumber>("RoutingNumber", data::FieldType::Text, 20),
    data::field<&GLBankRecord::BankAccount>("BankAccount", data::FieldType::Text, 20),
};
inline constexpr data::KeyPart GLBank_key0[] = {{0, false}};
inline constexpr data::KeyDef GLBank_keys[] = {
    {"KEYACCOUNT", GLBank_key0, data::kUnique},
};
inline constexpr data::FileDef GLBank_file{
    "GLBank", "GLBK", GLBank_fields, GLBank_keys, data::record_ops<GLBankRecord>(), &Access_GLBank};
inline constexpr data::Key GLBK_KEYACCOUNT{&GLBank_file, 0};
inline thread_local GLBankRecord GLBK;
inline data::FileManager& Access_GLBank() {
    thread_local data::FileManager m(GLBank_file, &GLBK, "GLBank", "GLBK");
    return m;
}
inline data::RelationManager& Relate_GLBank() {
    return data::relate(Access_GLBank());
}

}  // namespace qal
