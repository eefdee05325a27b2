/*
 * Declares the CRHeader report row, its tables and its per-thread managers. ReportID is the unique
 * key, and the name and text are plain data that no key covers.
 */
#pragma once
// Data file CRHeader (prefix CRH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Holds its text in fixed-size fields of 30 and 2000, so prefer passing it by reference over
// copying it.
struct CRHeaderRecord {
    std::uint32_t ReportID = 0;
    qal::FixedString<30> ReportName;
    qal::FixedString<2000> ReportText;

    CRHeaderRecord();
    CRHeaderRecord(const CRHeaderRecord&);
    CRHeaderRecord(CRHeaderRecord&&) noexcept;
    CRHeaderRecord& operator=(const CRHeaderRecord&);
    CRHeaderRecord& operator=(CRHeaderRecord&&) noexcept;
    ~CRHeaderRecord();
};

extern const data::FieldDef CRHeader_fields[3];
extern const data::FileDef CRHeader_file;
extern const data::KeyDef CRHeader_keys[1];
inline constexpr data::Key CRH_KEYREPORTID{&CRHeader_file, 0};
extern thread_local CRHeaderRecord CRH;
data::FileManager& Access_CRHeader();
data::RelationManager& Relate_CRHeader();

}  // namespace qal
