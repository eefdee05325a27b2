#pragma once
// The posted-timesheet export: the posted, unpaid paychecks of the check run's employees as a
// comma-separated file for the outside HR system, in the user's column layout.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "paychecks/run/CreateExportFileSetup.h"
#include "platform/runtime/datetime.h"

namespace qal::paychecks {

// The lines of the file for these employees (each once, in first-seen order) and check date,
// without line ends: the heading line, then per unpaid paycheck its paycheck line followed by
// that paycheck's distribution lines.
std::vector<std::string> posted_timesheet_export_lines(const std::vector<ExportColumn>& columns,
                                                       const std::vector<std::uint32_t>& employees,
                                                       Day check_date);

// True when the last posted_timesheet_export_lines met a read error (its lines are incomplete).
bool export_read_failed();

// "Next HR Export 03-07-2025.csv" in folder, or the first free " (n)" name after it.
std::string export_file_name(const std::string& folder, Day day);

// Writes the lines into a new file of folder (never replacing one); the path written, or nullopt
// with the reason in error.
std::optional<std::string> write_export_file(const std::string& folder, const std::vector<std::string>& lines,
                                             std::string& error);

// The procedure: reads the settings, the paycheck window's lists and check date, writes the file,
// shows the folder and says so; every failure is told and no "File Created" follows it.
void CREATEEXPORTFILE();

}  // namespace qal::paychecks
