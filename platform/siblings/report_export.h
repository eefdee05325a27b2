#pragma once
// REPORTEXPORT: writes a report's export rows (tab-separated columns, one row per line) to the
// file the user chooses through the session. Lines end in CR LF, as the suite's text files do.
// The file is written whole: the rows go to a new file beside the chosen one, which then
// replaces it, so a write that fails leaves the earlier file as it was.
#include <span>
#include <string>

#include "platform/data/globals.h"

namespace qal {

struct ReportExportOptions {
    // Only the user may read the file (mode 0600): report rows hold pay. A family whose export
    // holds nothing personal may widen it: an existing file then keeps its mode and a new one
    // takes the default.
    bool owner_only = true;
};

struct ReportExportResult {
    bool written = false;  // false when the user cancelled or the file could not be written
    std::string file;
    std::string error;
};

ReportExportResult report_export(std::span<const std::string> rows, const ReportExportOptions& options = {});
// The same for rows a run kept on disk (as RXQUEUE keeps them).
ReportExportResult report_export(const SpilledQueue<ExportRow>& rows,
                                 const ReportExportOptions& options = {});

}  // namespace qal
