/*
 * Declares the CONTACT row, which links a person to a vendor through VendorID, plus its tables,
 * key constants and per-thread managers. CON is the buffer that the calling thread's manager is
 * bound to.
 */
#pragma once
// Data file CONTACT (prefix CON). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Both ids start at 0 in a new record, so 0 is what a reader sees until a value is assigned or
// loaded.
struct CONTACTRecord {
    std::uint32_t ContactID = 0;
    std::uint32_t VendorID = 0;
    qal::FixedString<20> FirstName;
    qal::FixedString<30> LastName;
    qal::FixedString<60> Email;

    CONTACTRecord();
    CONTACTRecord(const CONTACTRecord&);
    CONTACTRecord(CONTACTRecord&&) noexcept;
    CONTACTRecord& operator=(const CONTACTRecord&);
    CONTACTRecord& operator=(CONTACTRecord&&) noexcept;
    ~CONTACTRecord();
};

extern const data::FieldDef CONTACT_fields[5];
extern const data::FileDef CONTACT_file;
extern const data::KeyDef CONTACT_keys[2];
inline constexpr data::Key CON_KEYCONTACTID{&CONTACT_file, 0};
// Position 1 in CONTACT_keys, the key to use for gathering a vendor's contacts.
inline constexpr data::Key CON_KEYVENDORID{&CONTACT_file, 1};
extern thread_local CONTACTRecord CON;
data::FileManager& Access_CONTACT();
data::RelationManager& Relate_CONTACT();

}  // namespace qal
