#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/report/scripted_report_session.h"
#include "platform/siblings/report_export.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReportExport, WritesTheRowsToTheChosenFileAsTabSeparatedLines) {
    qal::testing::TempFolder dir;
    report::ScriptedReportSession session;
    SessionScope scope(session);
    std::string proposed;
    session.on_save_file([&](const report::SaveFileQuestion& q) {
        proposed = q.file_name;
        return std::optional<std::string>((dir / "export.txt").string());
    });
    const std::vector<std::string> rows = {"Dornvale Test Co",   "Time Off Report",       "",
                                           "ID\tName\tHours",    "12\tSmith, Ann\t8.00",  "",
                                           "Report Parameters:", "Employees from 1 to 99"};
    auto r = report_export(rows);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.file, (dir / "export.txt").string());
    EXPECT_FALSE(proposed.empty());
    EXPECT_EQ(read_all(dir / "export.txt"),
              "Dornvale Test Co\r\nTime Off Report\r\n\r\nID\tName\tHours\r\n12\tSmith, Ann\t8.00\r\n\r\n"
              "Report Parameters:\r\nEmployees from 1 to 99\r\n");
    // A second export replaces the file rather than adding to it.
    report_export(std::vector<std::string>{"only"});
    EXPECT_EQ(read_all(dir / "export.txt"), "only\r\n");
}

TEST(ReportExport, CancelWritesNothingAndAnUnwritableFileIsReported) {
    qal::testing::TempFolder dir;
    report::ScriptedReportSession session;
    session.expect("Export Report", "OK");
    SessionScope scope(session);
    session.on_save_file([](const report::SaveFileQuestion&) { return std::optional<std::string>(); });
    EXPECT_FALSE(report_export(std::vector<std::string>{"row"}).written);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    session.on_save_file([&](const report::SaveFileQuestion&) {
        return std::optional<std::string>((dir / "no" / "x.txt").string());
    });
    auto r = report_export(std::vector<std::string>{"row"});
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(r.error.empty());
    ASSERT_EQ(session.seen().size(), 1u);
    EXPECT_EQ(session.seen()[0].caption, "Export Report");
}

}  // namespace
}  // namespace qal
