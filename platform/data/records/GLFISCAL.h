/*
 * Declares a fiscal period row with its date range, status and quarter, and the tables and
 * functions for reaching it. The two key constants cover the same field in opposite directions, so
 * the choice between them sets the reading order. Buffer GLF and the manager from Access_GLFISCAL
 * are per thread.
 */
#pragma once
// Data file GLFISCAL (prefix GLF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLFISCALRecord {
    std::uint16_t FiscalPeriod = 0;
    qal::FixedString<15> Description;
    qal::Day StartDate = 0;
    qal::Day EndDate = 0;
    qal::FixedString<1> Status;
    std::uint8_t Quarter = 0;
    std::uint8_t Marker = 0;

    GLFISCALRecord();
    GLFISCALRecord(const GLFISCALRecord&);
    GLFISCALRecord(GLFISCALRecord&&) noexcept;
    GLFISCALRecord& operator=(const GLFISCALRecord&);
    GLFISCALRecord& operator=(GLFISCALRecord&&) noexcept;
    ~GLFISCALRecord();
};

extern const data::FieldDef GLFISCAL_fields[7];
extern const data::FileDef GLFISCAL_file;
extern const data::KeyDef GLFISCAL_keys[2];
// Index 0 selects the ascending, unique key; index 1 below selects the descending one.
inline constexpr data::Key GLF_KEYFISCALPERIODUP{&GLFISCAL_file, 0};
inline constexpr data::Key GLF_KEYFISCALPERIODDOWN{&GLFISCAL_file, 1};
extern thread_local GLFISCALRecord GLF;
data::FileManager& Access_GLFISCAL();
data::RelationManager& Relate_GLFISCAL();

}  // namespace qal
