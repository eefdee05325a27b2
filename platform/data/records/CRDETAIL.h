/*
 * Declares the CRDETAIL line row, with a caption and an expression grouped under a HeaderID, plus
 * its tables and per-thread managers. No field identifies a single line, since the one key allows
 * duplicates.
 */
#pragma once
// Data file CRDETAIL (prefix CRD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct CRDETAILRecord {
    std::uint32_t HeaderID = 0;
    qal::FixedString<30> LineCaption;
    qal::FixedString<700> LineExpression;

    CRDETAILRecord();
    CRDETAILRecord(const CRDETAILRecord&);
    CRDETAILRecord(CRDETAILRecord&&) noexcept;
    CRDETAILRecord& operator=(const CRDETAILRecord&);
    CRDETAILRecord& operator=(CRDETAILRecord&&) noexcept;
    ~CRDETAILRecord();
};

extern const data::FieldDef CRDETAIL_fields[3];
extern const data::FileDef CRDETAIL_file;
extern const data::KeyDef CRDETAIL_keys[1];
// Shares its suffix with CRH_KEYREPORTID but points at CRDETAIL_file, so the two constants are not
// interchangeable.
inline constexpr data::Key CRD_KEYREPORTID{&CRDETAIL_file, 0};
extern thread_local CRDETAILRecord CRD;
data::FileManager& Access_CRDETAIL();
data::RelationManager& Relate_CRDETAIL();

}  // namespace qal
