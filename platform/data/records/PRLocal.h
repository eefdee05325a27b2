/*
 * Describes a locality record of 14 fields and declares its per-thread buffer, its layout tables
 * and its managers. A caller works on PRLO, gets the manager for the current thread from the
 * accessor, and picks a lookup order with one of the two key constants. The constants hold
 * positions in PRLocal_keys, so they and that array must keep the same order.
 */
#pragma once
// Data file PRLocal (prefix PRLO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRLocalRecord {
    std::uint8_t Cumulative = 0;
    qal::FixedString<5> LocalID;
    qal::FixedString<20> LocalName;
    std::uint8_t NoStateTax = 0;
    qal::FixedString<2> StateID;
    qal::FixedString<1> TaxBase;
    // An unsigned 16-bit value: 65535 is the highest, and adding 1 to that wraps to 0 once stored
    // back.
    std::uint16_t TAXBATCH = 0;
    std::uint8_t TAXCREATENEW = 0;
    qal::FixedString<15> TaxID;
    std::uint8_t TAXTYPE = 0;
    std::uint32_t TAXVENDORID = 0;
    std::uint8_t W2BOX14 = 0;
    qal::FixedString<12> WithholdingAccount;
    qal::DecimalField<15, 2> WTDTax;

    PRLocalRecord();
    PRLocalRecord(const PRLocalRecord&);
    PRLocalRecord(PRLocalRecord&&) noexcept;
    PRLocalRecord& operator=(const PRLocalRecord&);
    PRLocalRecord& operator=(PRLocalRecord&&) noexcept;
    ~PRLocalRecord();
};

extern const data::FieldDef PRLocal_fields[14];
extern const data::FileDef PRLocal_file;
extern const data::KeyDef PRLocal_keys[2];
inline constexpr data::Key PRLO_KEYLOCALID{&PRLocal_file, 0};
inline constexpr data::Key PRLO_KEYSTATEID{&PRLocal_file, 1};
extern thread_local PRLocalRecord PRLO;
data::FileManager& Access_PRLocal();
data::RelationManager& Relate_PRLocal();

}  // namespace qal
