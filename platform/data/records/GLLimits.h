/*
 * Describes one GLLimits row as a C++ struct and declares what is needed to reach it: the field,
 * key and file tables, a per-thread buffer and two accessor functions. Code picks a key through a
 * GLL_ constant, gets the manager from Access_GLLimits and finds field values in GLL. The manager
 * is bound to the calling thread's GLL, so threads do not share row contents.
 */
#pragma once
// Data file GLLimits (prefix GLL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Integer and Day members start at 0 through their initialisers; the text and decimal members rely
// on their own default constructors.
struct GLLimitsRecord {
    qal::FixedString<12> AccountFrom;
    qal::FixedString<10> CostCodeFrom;
    qal::FixedString<10> CostCodeTo;
    qal::Day DATEFROM = 0;
    qal::Day DATETO = 0;
    std::uint8_t INCLUDEMARKED = 0;
    std::uint32_t LimitID = 0;
    std::uint8_t LOCKED = 0;
    qal::Day MODIFYDATE = 0;
    qal::FixedString<30> REPORT;
    qal::FixedString<40> ReportTitle;
    std::uint8_t SELECTEDCHECKS = 0;
    std::uint8_t SELECTEDDATES = 0;
    std::uint8_t SELECTEDFP = 0;
    std::uint8_t SELECTEDJOBS = 0;
    std::uint8_t SELECTEDJOURNALS = 0;
    std::uint8_t SELECTEDREF = 0;
    std::uint8_t TYPEE = 0;
    qal::FixedString<10> USERID;
    qal::DecimalField<5, 0> FPFROM;
    qal::DecimalField<5, 0> FPTO;
    qal::DecimalField<7, 0> JOURNALFROM;
    qal::DecimalField<7, 0> JOURNALTO;

    GLLimitsRecord();
    GLLimitsRecord(const GLLimitsRecord&);
    GLLimitsRecord(GLLimitsRecord&&) noexcept;
    GLLimitsRecord& operator=(const GLLimitsRecord&);
    GLLimitsRecord& operator=(GLLimitsRecord&&) noexcept;
    ~GLLimitsRecord();
};

// The extern declarations give these const tables external linkage; without them a namespace-scope
// const would be private to its source file.
extern const data::FieldDef GLLimits_fields[23];
extern const data::FileDef GLLimits_file;
extern const data::KeyDef GLLimits_keys[2];
// The number is a position in GLLimits_keys, not a field index: LimitID is field 6 but its key is
// 0.
inline constexpr data::Key GLL_KEYLIMITID{&GLLimits_file, 0};
inline constexpr data::Key GLL_KEYREPORT{&GLLimits_file, 1};
extern thread_local GLLimitsRecord GLL;
data::FileManager& Access_GLLimits();
data::RelationManager& Relate_GLLimits();

}  // namespace qal
