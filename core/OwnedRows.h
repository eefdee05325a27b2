#pragma once
// What a record leaves in the shared files that hold no relation to it: its notes (Notes rows by
// file name and entity id) and its attachments and pictures (Images rows by type and number, the
// stored file going with each row). A record's delete and the Cancel of its insert remove them,
// so that the next record given the same id never finds them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qal::core {

struct OwnerKind {
    std::string_view notes_file;      // NOTE:Filename
    std::string_view images[2] = {};  // IMG:Type of its attachments and pictures ("" none)
};

// Timesheets, handchecks and voids share their header's id and its rows.
inline constexpr OwnerKind kTimesheetOwner{"PRTimHd", {"PRTimHd"}};
// The attachments ("PREmp") and the photograph ("Employee").
inline constexpr OwnerKind kEmployeeOwner{"PREmp", {"PREmp", "Employee"}};

// True when any such row of the id is on file.
bool HasOwnedRows(const OwnerKind& kind, std::uint32_t id);
// Removes them; each failed delete adds "<error text> Deleting <file>" to failures (the walk goes
// on). Answers whether all went.
bool RemoveOwnedRows(const OwnerKind& kind, std::uint32_t id, std::vector<std::string>& failures);

}  // namespace qal::core
