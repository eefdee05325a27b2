/*
 * Declares the ARInvC commission row, its tables, and the per-thread buffer and managers. A caller
 * picks one of the ARIC_KEY constants, works through Access_ARInvC() and finds the row's values in
 * its own thread's ARIC.
 */
#pragma once
// Data file ARInvC (prefix ARIC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Members follow the same order as ARInvC_fields, which makes the indexes used by the key parts
// easy to check against this list.
struct ARInvCRecord {
    qal::DecimalField<15, 2> AMOUNTTOPAY;
    qal::DecimalField<15, 2> COMMISSIONABLE;
    qal::DecimalField<15, 2> COMMISSIONAMOUNT;
    std::uint32_t CommissionID = 0;
    qal::DecimalField<7, 4> COMMISSIONPERCENT;
    std::uint32_t EMPLOYEEID = 0;
    // Not part of a key in ARInvC_keys, so there is no key constant for finding rows by invoice.
    std::uint32_t INVOICEID = 0;
    std::uint8_t INVOICEPOSTED = 0;
    qal::FixedString<10> JobID;
    std::uint8_t Paid = 0;
    qal::DecimalField<15, 2> RECONCILEDAMOUNT;
    std::uint32_t TimDetID = 0;
    std::uint32_t TIMHDID = 0;

    ARInvCRecord();
    ARInvCRecord(const ARInvCRecord&);
    ARInvCRecord(ARInvCRecord&&) noexcept;
    ARInvCRecord& operator=(const ARInvCRecord&);
    ARInvCRecord& operator=(ARInvCRecord&&) noexcept;
    ~ARInvCRecord();
};

extern const data::FieldDef ARInvC_fields[13];
extern const data::FileDef ARInvC_file;
extern const data::KeyDef ARInvC_keys[3];
// Position 0 in ARInvC_keys, which resolves to field 3, CommissionID; key positions and field
// indexes are separate numberings.
inline constexpr data::Key ARIC_KEYCOMMISSIONID{&ARInvC_file, 0};
inline constexpr data::Key ARIC_KEYEMPLOYEEID{&ARInvC_file, 1};
inline constexpr data::Key ARIC_KEYTIMHDID{&ARInvC_file, 2};
extern thread_local ARInvCRecord ARIC;
data::FileManager& Access_ARInvC();
data::RelationManager& Relate_ARInvC();

}  // namespace qal
