/*
 * Defines a wide record of flags, codes, limits and account texts that is found by one unique
 * number, along with its constant tables and per-thread access functions. Most of the work is
 * plain storage: code reads and sets members of PRD, and the manager from Access_PRDed is bound to
 * that same object. The table bounds, the struct and the rows in the .cpp have to stay in step.
 */
#pragma once
// Data file PRDed (prefix PRD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRDedRecord {
    qal::FixedString<6> Abbreviation;
    // A byte and not a bool, as are the other uint8_t members: it can hold 0 to 255, so testing
    // for 1 and testing for non-zero may give different answers.
    std::uint8_t ACCRUAL = 0;
    std::uint16_t APBATCHID = 0;
    std::uint8_t APCREATENEW = 0;
    qal::FixedString<2> BOX12CODE;
    qal::FixedString<2> BOX12EMPLOYERCODE;
    qal::FixedString<20> Box14Description;
    qal::FixedString<20> Box14EmployerDescription;
    std::uint8_t CERTPRASSESSMENT = 0;
    // The unique key is built on this 16-bit number, so 65535 is the highest; 65536 assigned here
    // would become 0.
    std::uint16_t DEDNUMBER = 0;
    qal::FixedString<25> Description;
    std::uint8_t DIRECTDEPOSIT = 0;
    std::uint8_t EMPLOYERMATCH = 0;
    std::uint8_t EXEMPTDISABILITY = 0;
    std::uint8_t EXEMPTFEDTAX = 0;
    std::uint8_t EXEMPTFEDUNEMP = 0;
    std::uint8_t EXEMPTLIABILITY = 0;
    std::uint8_t EXEMPTLOCALTAX = 0;
    std::uint8_t EXEMPTMC = 0;
    std::uint8_t EXEMPTSS = 0;
    std::uint8_t EXEMPTSTATETAX = 0;
    std::uint8_t EXEMPTSTATEUNEMP = 0;
    std::uint8_t EXEMPTWORKCOMP = 0;
    qal::FixedString<12> GLAccount;
    qal::DecimalField<15, 2> LIMIT;
    qal::FixedString<10> LIMITBASE;
    std::uint16_t MATCHAPBATCHID = 0;
    std::uint8_t MATCHAPCREATENEW = 0;
    qal::FixedString<12> MatchGLAccount;
    // A double, whereas LIMIT is a two-place decimal, so an amount such as 0.10 is held only
    // approximately here.
    double MATCHLIMIT = 0;
    std::uint8_t MATCHLIMITCODE = 0;
    qal::DecimalField<5, 1> MATCHPERCENT;
    std::uint32_t MATCHVENDORID = 0;
    std::uint8_t REDUCELIMIT = 0;
    std::uint8_t SECTION125 = 0;
    qal::FixedString<25> TYPE;
    std::uint32_t VENDORID = 0;

    PRDedRecord();
    PRDedRecord(const PRDedRecord&);
    PRDedRecord(PRDedRecord&&) noexcept;
    PRDedRecord& operator=(const PRDedRecord&);
    PRDedRecord& operator=(PRDedRecord&&) noexcept;
    ~PRDedRecord();
};

extern const data::FieldDef PRDed_fields[37];
extern const data::FileDef PRDed_file;
extern const data::KeyDef PRDed_keys[1];
inline constexpr data::Key PRD_KEYDEDNUMBER{&PRDed_file, 0};
extern thread_local PRDedRecord PRD;
data::FileManager& Access_PRDed();
data::RelationManager& Relate_PRDed();

}  // namespace qal
