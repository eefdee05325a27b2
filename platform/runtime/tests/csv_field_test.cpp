// Fields of a CSV file, as a reader that follows RFC 4180 and a spreadsheet take them.
#include "platform/runtime/csv_field.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

TEST(CsvField, QuotedWhenItMustBeAndGuardedInAFileForASpreadsheet) {
    const struct {
        const char* value;
        CsvQuote quote;
        CsvReader reader;
        const char* written;
    } cases[] = {
        {"ALVAREZ", CsvQuote::WhenNeeded, CsvReader::Program, "ALVAREZ"},
        {"", CsvQuote::WhenNeeded, CsvReader::Program, ""},
        {"", CsvQuote::Always, CsvReader::Program, "\"\""},
        {"Alvarez, Maria", CsvQuote::WhenNeeded, CsvReader::Program, "\"Alvarez, Maria\""},
        {"12\" pipe", CsvQuote::WhenNeeded, CsvReader::Program, "\"12\"\" pipe\""},
        {"line one\r\nline two", CsvQuote::WhenNeeded, CsvReader::Program, "\"line one\r\nline two\""},
        {"lone\rreturn", CsvQuote::WhenNeeded, CsvReader::Program, "\"lone\rreturn\""},
        {"lone\nfeed", CsvQuote::WhenNeeded, CsvReader::Program, "\"lone\nfeed\""},
        {"Chen", CsvQuote::Always, CsvReader::Program, "\"Chen\""},
        {"=HYPERLINK(\"http://x\")", CsvQuote::WhenNeeded, CsvReader::Program,
         "\"=HYPERLINK(\"\"http://x\"\")\""},
        {"=HYPERLINK(\"http://x\")", CsvQuote::WhenNeeded, CsvReader::Spreadsheet,
         "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1-555-0100", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "'+1-555-0100"},
        {"-2+3", CsvQuote::Always, CsvReader::Spreadsheet, "\"'-2+3\""},
        {"@SUM(A1:A9)", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "'@SUM(A1:A9)"},
        {"\t=1", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "'\t=1"},
        {"-12.50", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "-12.50"},
        {"-1,234.50", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "\"-1,234.50\""},
        {"-10%", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "-10%"},
        {"-,5", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "\"'-,5\""},
        {"-1.5,0", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "\"'-1.5,0\""},
        {"-%", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "'-%"},
        {"+3", CsvQuote::Always, CsvReader::Spreadsheet, "\"+3\""},
        {"-", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "'-"},
        {"900-00-0201", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "900-00-0201"},
        {"O'Neil", CsvQuote::WhenNeeded, CsvReader::Spreadsheet, "O'Neil"},
    };
    for (const auto& c : cases) EXPECT_EQ(csv_field(c.value, c.quote, c.reader), c.written) << c.value;
}

}  // namespace
}  // namespace qal
