#pragma once
// One field of a comma-separated file, the one rule every CSV writer of the suite takes (RFC 4180):
// a field holding a comma, a quote, a carriage return or a line feed is written in quotes, its
// quotes doubled; any other is written as it is, unless the file's layout quotes every field.
#include <string>
#include <string_view>

namespace qal {

enum class CsvQuote { WhenNeeded, Always };
// Who opens the file. A spreadsheet runs a cell that starts with "=", "+", "-" or "@" (or a tab
// or carriage return before one) as a formula: in a file meant for one, such a text (a name, a
// description; never a number such as -12.50) is written with an apostrophe before it, which the
// spreadsheet shows as text and does not run.
enum class CsvReader { Program, Spreadsheet };

std::string csv_field(std::string_view value, CsvQuote quote = CsvQuote::WhenNeeded,
                      CsvReader reader = CsvReader::Program);

// The spreadsheet's guard alone, for a file of another separator (a tab-separated export): the
// value with an apostrophe before it when a spreadsheet would run it as a formula.
std::string spreadsheet_text(std::string_view value);

}  // namespace qal
