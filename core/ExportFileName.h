#pragma once
// Names of PDF files written for a person (an employee's stubs, vouchers or W-2 exported to a
// folder the user chose): made from names typed into the data, so they are cleaned before they
// become a path. No "/", "\", "..", control characters or leading dots survive, and the file
// always lies directly in the chosen folder.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/text.h"

namespace qal::core {

// The name cleaned: separators and control characters become "_", runs of dots one dot, no
// leading dots or blanks, at most 100 characters; "Employee" when nothing is left.
std::string SafeFileName(std::string_view name);
// folder + the cleaned name + ".pdf" (unless it already ends so).
std::string ExportPdfPath(std::string_view folder, std::string_view name);

// Where a file handed to another program or an agency goes: folder + name. A blank or relative
// folder (which would put the file wherever the program happened to start) or a missing one is
// refused: path empty, error the sentence to tell.
struct ExportTarget {
    std::string path;
    std::string error;
    bool ok() const { return error.empty(); }
};
ExportTarget export_target(std::string_view folder, std::string_view name);

// A path chosen in a file dialog for a field of width characters: one longer is refused with a
// message naming it (a cut path names another file), and the field keeps what it had.
bool PathFitsField(std::string_view path, std::size_t width);
template <std::size_t N>
bool KeepChosenPath(FixedString<N>& field, std::string_view path) {
    if (!PathFitsField(path, N)) return false;
    field = path;
    return true;
}

}  // namespace qal::core
