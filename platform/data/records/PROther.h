/*
 * Describes a 32-field record of codes, accounts and one-byte settings, and declares its
 * per-thread buffer PRO, its layout tables and its managers. The accessor gives the calling
 * thread's manager, which is bound to that thread's PRO. The key constants name the file and a row
 * of PROther_keys, and must follow that array's order.
 */
#pragma once
// Data file PROther (prefix PRO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PROtherRecord {
    qal::FixedString<8> CertID;
    qal::FixedString<14> CostCode;
    qal::FixedString<40> Description;
    // This and the nine members after it are separate bytes, not bits of a mask, and all start at
    // 0.
    std::uint8_t EXEMPTFEDTAX = 0;
    std::uint8_t EXEMPTFUTA = 0;
    std::uint8_t EXEMPTLIABILITY = 0;
    std::uint8_t EXEMPTLOCALTAX = 0;
    std::uint8_t EXEMPTMEDICARE = 0;
    std::uint8_t EXEMPTSDI = 0;
    std::uint8_t EXEMPTSOCIALSECURITY = 0;
    std::uint8_t EXEMPTSTATETAX = 0;
    std::uint8_t EXEMPTSUTA = 0;
    std::uint8_t EXEMPTWCOMP = 0;
    std::uint16_t FRINGETABLE = 0;
    qal::FixedString<12> GLAccount;
    qal::FixedString<2> LBSTATE;
    qal::FixedString<8> LiabCode;
    qal::FixedString<5> Locality1;
    qal::FixedString<5> Locality2;
    std::uint8_t NODEDUCTIONS = 0;
    std::uint8_t NOFRINGES = 0;
    std::uint8_t NOPENSION = 0;
    std::uint8_t NOSICKPAY = 0;
    std::uint8_t NOVACATION = 0;
    // Backs the key flagged kAutoNumber and kUnique, so treat it as the record's identity. It is
    // 32 bits wide; a 16-bit variable would cut 65536 down to 0.
    std::uint32_t RECORDID = 0;
    qal::FixedString<1> SPECIALTYPE;
    qal::FixedString<2> TAXSTATE;
    std::uint8_t TIMESHEETTYPE = 0;
    std::uint8_t TIPTYPE = 0;
    qal::FixedString<2> UNEMPSTATE;
    qal::FixedString<8> WCompCode;
    qal::FixedString<2> WCSTATE;

    PROtherRecord();
    PROtherRecord(const PROtherRecord&);
    PROtherRecord(PROtherRecord&&) noexcept;
    PROtherRecord& operator=(const PROtherRecord&);
    PROtherRecord& operator=(PROtherRecord&&) noexcept;
    ~PROtherRecord();
};

extern const data::FieldDef PROther_fields[32];
extern const data::FileDef PROther_file;
extern const data::KeyDef PROther_keys[2];
// Position 0 is the key that admits duplicates, so one description can match several records.
inline constexpr data::Key PRO_KEYDESCRIPTION{&PROther_file, 0};
inline constexpr data::Key PRO_KEYRECORDID{&PROther_file, 1};
extern thread_local PROtherRecord PRO;
data::FileManager& Access_PROther();
data::RelationManager& Relate_PROther();

}  // namespace qal
