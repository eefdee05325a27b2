#pragma once
// REPORTEXPORT: writes a report's export rows (tab-separated columns, one row per line) to the
// file the user chooses through the session. Lines end in CR LF, as the suite's text files do.
#include <span>
#include <string>

namespace qal {

struct ReportExportResult {
    bool written = false;  // false when the user cancelled or the file could not be written
    std::string file;
    std::string error;
};

ReportExportResult report_export(std::span<const std::string> rows);

}  // namespace qal
