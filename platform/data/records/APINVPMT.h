/*
 * Declares the APINVPMT record, the tables describing its fields and keys, the per-thread buffer
 * APIP and the functions that give its managers. Three Key constants name the keys by position, so
 * they have to follow the order of the key table.
 */
#pragma once
// Data file APINVPMT (prefix APIP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APINVPMTRecord {
    std::uint32_t RecordID = 0;
    // Same type as InvoiceID in APINVRecord.
    std::uint32_t InvoiceID = 0;
    std::uint32_t GLTID = 0;
    // Signed, unlike the three ids above, and declared as Long instead of ULong in the field
    // table.
    std::int32_t JournalNo = 0;
    qal::FixedString<15> CheckNumber;
    qal::Day PaymentDate = 0;
    std::uint8_t PaymentType = 0;
    std::uint8_t EFT = 0;
    std::uint8_t Status = 0;
    qal::DecimalField<15, 2> AmountPaid;
    qal::DecimalField<15, 2> OtherAmount;

    APINVPMTRecord();
    APINVPMTRecord(const APINVPMTRecord&);
    APINVPMTRecord(APINVPMTRecord&&) noexcept;
    APINVPMTRecord& operator=(const APINVPMTRecord&);
    APINVPMTRecord& operator=(APINVPMTRecord&&) noexcept;
    ~APINVPMTRecord();
};

extern const data::FieldDef APINVPMT_fields[11];
extern const data::FileDef APINVPMT_file;
extern const data::KeyDef APINVPMT_keys[3];
inline constexpr data::Key APIP_KEYRECORDID{&APINVPMT_file, 0};
// Key 1 is on field 2: the number here counts keys, while the key's own part counts fields.
inline constexpr data::Key APIP_KEYGLTID{&APINVPMT_file, 1};
inline constexpr data::Key APIP_KEYCHECKNUMBER{&APINVPMT_file, 2};
extern thread_local APINVPMTRecord APIP;
data::FileManager& Access_APINVPMT();
data::RelationManager& Relate_APINVPMT();

}  // namespace qal
