/*
 * Declares the ARINVCP row, its field, key and file tables, and the accessors for its managers.
 * The tables are constants shared by all threads, while ARICP and the manager behind
 * Access_ARINVCP() exist once per thread.
 */
#pragma once
// Data file ARINVCP (prefix ARICP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The declared constructors keep this from being an aggregate, so it cannot be brace-initialized
// with field values; create it first, then assign the fields.
struct ARINVCPRecord {
    qal::DecimalField<15, 2> AMOUNT;
    std::uint32_t RECORDID = 0;
    std::uint32_t COMMISSIONID = 0;
    std::uint32_t TRANSID = 0;
    std::uint32_t PRDETAILID = 0;

    ARINVCPRecord();
    ARINVCPRecord(const ARINVCPRecord&);
    ARINVCPRecord(ARINVCPRecord&&) noexcept;
    ARINVCPRecord& operator=(const ARINVCPRecord&);
    ARINVCPRecord& operator=(ARINVCPRecord&&) noexcept;
    ~ARINVCPRecord();
};

extern const data::FieldDef ARINVCP_fields[5];
extern const data::FileDef ARINVCP_file;
extern const data::KeyDef ARINVCP_keys[3];
inline constexpr data::Key ARICP_KEYRECORDID{&ARINVCP_file, 0};
// Position 1 in ARINVCP_keys, which leads through ARINVCP_key1 to field 2, COMMISSIONID.
inline constexpr data::Key ARICP_KEYCOMMISSIONID{&ARINVCP_file, 1};
inline constexpr data::Key ARICP_KEYPRDETAILID{&ARINVCP_file, 2};
extern thread_local ARINVCPRecord ARICP;
data::FileManager& Access_ARINVCP();
data::RelationManager& Relate_ARINVCP();

}  // namespace qal
