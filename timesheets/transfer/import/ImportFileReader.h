#pragma once
// The one reader of the time, handcheck, time-off and employee import files: the file is copied
// into a private work file of this run, loaded whole and the copy removed; its text (UTF-8, with
// or without a byte-order mark, or UTF-16 by its mark) is split into lines, each with its line
// number in the file, and each line into values (comma or tab, or fixed positions). A double
// quote opens a quoted value only at a value's start: there a separator does not split and a
// doubled quote reads as one quote; anywhere else it is a character. A line end always ends the
// line (a quote still open there is the line's fault). The value
// readers take a value only when all of it is a number, hours, a clock time, a date in one of the
// fourteen formats or a cost code; a value that is none is refused, never read as 0.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {

struct ImportLine {
    std::uint32_t number = 0;  // the file's line, from 1
    std::string text;          // UTF-8
    bool readable = true;      // false: the line is not UTF-8 text
    bool ended = true;         // false: the file's last line, without its line end (maybe cut)
    std::string fault;         // why the line cannot be read as it stands: "the quote opened in field
                               // 4 is not closed on its line"
};
inline constexpr std::string_view kUnreadableLine = "The line is not UTF-8 text";
// Why the line is refused before its values are read (not UTF-8, a quote left open), as a
// sentence; empty for a line to read.
std::string ImportLineFault(const ImportLine& line);

// The separator by which a format letter's lines are quoted: ',' for "C", tab for "T", none
// (quotes are characters) for fixed positions.
char QuoteSeparator(char format);

// The file's lines; nullopt when it cannot be read. work_name names the private copy
// ("TempTimeImport.txt"); digest, when given, receives the SHA-256 of the bytes read.
std::optional<std::vector<ImportLine>> LoadImportLines(std::string_view path, std::string_view work_name,
                                                       char separator, std::string* digest = nullptr);
// Lines of a file's bytes: CR LF, LF and lone CR end a line, inside a quoted value too: a quote
// still open at the line's end closes there, the line noted with its fault, so a quote an
// editor dropped never swallows the lines after it and no stored value holds a line break.
std::vector<ImportLine> NumberImportLines(std::string_view bytes, char separator = ',');
// The same, their texts only.
std::vector<std::string> SplitImportLines(std::string_view bytes, char separator = ',');

// The values of a line by the format letter ("C" comma, "T" tab, "F" fixed positions by the
// entries' lengths); no values for another letter. A value missing from a short line is empty.
std::vector<std::string> SplitImportValues(std::string_view line, char format,
                                           std::span<const LayoutEntry> entries);
std::vector<std::string> SplitSeparated(std::string_view line, char separator);
// The values the line holds: those separated, or the fixed-position entries it reaches.
std::size_t ImportValueCount(std::string_view line, char format, std::span<const LayoutEntry> entries);
// A line that lacks a value it needs is refused ("Line 2 has 3 of the definition's 5 values."):
// only trailing values may_lack lets go (a description) are taken as blank, and not on a last
// line without its line end, which a cut transfer leaves. Empty for a line with its values.
std::string ShortLineFault(const ImportLine& line, char format, std::span<const LayoutEntry> entries,
                           bool (*may_lack)(char code));

// A number: digits with an optional sign and one decimal point, spaces around; a blank value is
// 0. nullopt for anything else ("abc", "1e9", "12x") and for more digits than any field holds.
std::optional<Decimal> ReadImportNumber(std::string_view text);
// A number read, rounded to cents, divided by 10 to the shift and rounded again.
Decimal ShiftImportAmount(const Decimal& value, int shift);
std::optional<Decimal> ReadShiftedAmount(std::string_view text, int shift);
// Hours: "7:45" is 7.75 (minutes 00 to 59); otherwise a number; then rounded to cents and shifted.
std::optional<Decimal> ReadImportHours(std::string_view text, int shift);
// A clock time ("7:00 AM", "15:30", "12:00 AM" is midnight); 0 when the text has no time.
Time ReadImportTime(std::string_view text);
// A date in a format of ImportDateFormats(); 0 when the format is none of them or the text is no
// date of it.
Day ReadImportDate(std::string_view text, std::string_view format);
// A cost code completed to the company's width with its cost type: 100 gives 00100L (width 5).
std::string CompleteCostCode(std::string_view text, int width);

}  // namespace qal::transfer
