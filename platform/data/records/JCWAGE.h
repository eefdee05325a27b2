/*
 * Keeps the regular, overtime and premium rates for a labor class under a job and certificate,
 * with two keys that share their leading fields.
 */
#pragma once
// Data file JCWAGE (prefix JCW). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCWAGERecord {
    qal::FixedString<10> JobID;
    qal::FixedString<8> CertID;
    qal::FixedString<20> LaborClass;
    // These three rates are binary floating point, unlike the decimal amounts in the job header,
    // so sums over many of them can gather small rounding errors.
    double REGRATE = 0;
    double OVTRATE = 0;
    double PREMIUMRATE = 0;
    // Unsigned 16 bits, so the range is 0 to 65535 and a larger number assigned to it wraps.
    std::uint16_t FRTable = 0;
    qal::FixedString<1> FringeSource;

    JCWAGERecord();
    JCWAGERecord(const JCWAGERecord&);
    JCWAGERecord(JCWAGERecord&&) noexcept;
    JCWAGERecord& operator=(const JCWAGERecord&);
    JCWAGERecord& operator=(JCWAGERecord&&) noexcept;
    ~JCWAGERecord();
};

extern const data::FieldDef JCWAGE_fields[8];
extern const data::FileDef JCWAGE_file;
extern const data::KeyDef JCWAGE_keys[2];
// Choose the key by how much is known: this one needs job and certificate, and the next one also
// needs the labor class.
inline constexpr data::Key JCW_KEYJOBCERT{&JCWAGE_file, 0};
inline constexpr data::Key JCW_KEYJOBCERTLABORCLASS{&JCWAGE_file, 1};
extern thread_local JCWAGERecord JCW;
data::FileManager& Access_JCWAGE();
data::RelationManager& Relate_JCWAGE();

}  // namespace qal
