#pragma once
// The one reader of the time, handcheck and time-off import files: the file is copied into a
// private work file of this run, loaded whole and the copy removed; its text is split into lines
// (a line end inside double quotes does not split) and each line into values (comma or tab, a
// quoted value keeps its separators and a doubled quote inside it reads as one quote; or fixed
// positions). The value readers turn a value into a number, hours, a clock time, a date in one
// of the fourteen formats or a completed cost code.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {

// The file's lines; nullopt when it cannot be read. work_name names the private copy
// ("TempTimeImport.txt").
std::optional<std::vector<std::string>> LoadImportLines(std::string_view path, std::string_view work_name);
// Lines of a text: CR LF, LF and lone CR end a line, except between double quotes.
std::vector<std::string> SplitImportLines(std::string_view text);

// The values of a line by the format letter ("C" comma, "T" tab, "F" fixed positions by the
// entries' lengths); no values for another letter. A value missing from a short line is empty.
std::vector<std::string> SplitImportValues(std::string_view line, char format,
                                           std::span<const LayoutEntry> entries);
std::vector<std::string> SplitSeparated(std::string_view line, char separator);

// A number as the runtime reads one: the leading number of the text, else 0.
Decimal ReadImportNumber(std::string_view text);
// A number read, rounded to cents, divided by 10 to the shift and rounded again.
Decimal ShiftImportAmount(const Decimal& value, int shift);
Decimal ReadShiftedAmount(std::string_view text, int shift);
// Hours: "7:45" is 7.75; otherwise a number; then rounded to cents and shifted.
Decimal ReadImportHours(std::string_view text, int shift);
// A clock time ("7:00 AM", "15:30", "12:00 AM" is midnight); 0 when the text has no time.
Time ReadImportTime(std::string_view text);
// A date in a format of ImportDateFormats(); 0 when the format is none of them or the text is no
// date of it.
Day ReadImportDate(std::string_view text, std::string_view format);
// A cost code completed to the company's width with its cost type: 100 gives 00100L (width 5).
std::string CompleteCostCode(std::string_view text, int width);

}  // namespace qal::transfer
