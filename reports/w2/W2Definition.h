#pragma once
// The W-2 run definitions: rows of PRLimits whose report is "W2". What their fields mean for the
// run, the forms and the files, shared by the list, the form, the run and its reports.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ReportLimitsList.h"

namespace qal::reports::w2 {

inline constexpr const char* kW2Report = "W2";
extern const core::ReportFamily kW2Family;

// The export path of a definition as PRLIM:W2Filename keeps it: folder, "^", file name. An older
// path without "^" is split at its last "\" or "/" when it ends in a file name.
struct ExportPath {
    std::string folder, file;
    std::string whole() const;  // folder, its own separator, file: as the user sees it
};
ExportPath SplitExportPath(std::string_view stored);
// The stored form; "" when both are blank; nullopt-like empty answer with `fits` false when the
// joined path is wider than the field.
std::string JoinExportPath(const ExportPath& path, bool& fits);
inline constexpr std::size_t kExportPathWidth = 60;
// A year kept as two digits belongs to this century (26 is 2026); others stay.
std::uint16_t FourDigitYear(std::uint16_t year);
// "W2Report2024.txt".
std::string DefaultExportFile(std::uint16_t year);

// The print height a definition asks for ("Highest" ... "Lowest"; blank is "Normal"), and the
// spacer bands that move the first form of a page down by it.
std::string PrintHeight(std::string_view stored);
struct SpacerBands {
    int space = 0;       // ?SPACE, 0.125 in each
    int half_space = 0;  // ?HALFSPACE, 0.063 in
    bool page_break = true;
};
SpacerBands SpacersFor(std::string_view height);

// The definition with that id into the PRLIM buffer; false when there is none (or it is not a
// W-2 definition).
bool ReadW2Definition(std::uint32_t id);
// The id the run was handed in ReportFilter (0 when it holds no number).
std::uint32_t HandedId();

}  // namespace qal::reports::w2
