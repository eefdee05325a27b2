// The certified CSV layout read back by a CSV reader: 41 columns, quoted texts with their commas
// and quotes, the last four digits of the nine-digit number, hours of 1,000 or more as numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/launch.h"
#include "reports/compliance/certified/CsvExport.h"
#include "testing/temp_folder.h"

namespace qal::reports::compliance::certified {
namespace {

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        out.push_back(line.substr(at, tab - at));
    out.push_back(line.substr(at));
    return out;
}

TEST(CertifiedCsv, AReaderGetsEveryColumnAsWritten) {
    CsvWorker w{"Ann \"Red\"", "O,B", "Lee", 12345, true, "CARP", "Carpenter, \"Rough\""};
    CraftBlock b;
    b.reg[0] = Decimal::from_text("1000.5");
    b.ovt[1] = Decimal(2);
    b.hours = Decimal::from_text("1000.5");
    b.rate_reg = Decimal::from_text("31.6700");
    PaycheckFigures f;
    f.federal = Decimal::from_text("120.10");
    f.gross = Decimal::from_text("31700.00");
    f.net = Decimal::from_text("25000.5");
    f.social_security = Decimal::from_text("7.75");
    f.medicare = Decimal(2);
    qal::testing::TempFolder folder;
    const std::string file = (folder.path() / "export.csv").string();
    {
        std::ofstream out(file);
        out << csv_header() << "\r\n" << csv_row(w, {&b, &f}) << "\r\n";
        w.may_see_ssn = false;
        out << csv_row(w, {&b, &f}) << "\r\n";
    }
    std::string output;
    const std::string script =
        (std::filesystem::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "certified/tests/csv_readback.py")
            .string();
    ASSERT_EQ(run_and_capture({"python3", script, file}, output, true), 0) << output;
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; (nl = output.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(output.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 3u) << output;
    EXPECT_EQ(lines[0], "41");
    const auto row = split_tabs(lines[1]);
    ASSERT_EQ(row.size(), 42u);  // the count, then the 41 fields
    EXPECT_EQ(row[0], "41");
    EXPECT_EQ(row[1], "Ann \"Red\"");
    EXPECT_EQ(row[2], "O,B");
    EXPECT_EQ(row[4], "000-00-2345");  // 000012345: leading zeros kept
    EXPECT_EQ(row[6], "Carpenter, \"Rough\"");
    EXPECT_EQ(row[7], "1000.5");  // never "######"
    EXPECT_EQ(row[11], "2");
    EXPECT_EQ(row[28], "31.67");
    EXPECT_EQ(row[31], "1000.5");
    EXPECT_EQ(row[35], "120.1");
    EXPECT_EQ(row[36], "7.75");
    EXPECT_EQ(row[40], "31700");
    EXPECT_EQ(row[41], "25000.5");
    EXPECT_EQ(split_tabs(lines[2])[4], "000-00-");  // without the right to see it
}

}  // namespace
}  // namespace qal::reports::compliance::certified
