/*
 * Declares one bank row per account, with the check layout and address texts, plus the tables and
 * functions that open it to callers. Access_GLBank binds its manager to the GLBK buffer of the
 * calling thread. GLBK_KEYACCOUNT is the only key, so other fields serve as data and not as lookup
 * paths.
 */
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
    // Width 12, as for Account in GLBal, so a value from either file fits the other.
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

    GLBankRecord();
    GLBankRecord(const GLBankRecord&);
    GLBankRecord(GLBankRecord&&) noexcept;
    GLBankRecord& operator=(const GLBankRecord&);
    GLBankRecord& operator=(GLBankRecord&&) noexcept;
    ~GLBankRecord();
};

extern const data::FieldDef GLBank_fields[11];
extern const data::FileDef GLBank_file;
extern const data::KeyDef GLBank_keys[1];
inline constexpr data::Key GLBK_KEYACCOUNT{&GLBank_file, 0};
extern thread_local GLBankRecord GLBK;
data::FileManager& Access_GLBank();
data::RelationManager& Relate_GLBank();

}  // namespace qal
