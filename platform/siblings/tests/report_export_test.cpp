#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <optional>

#include <csignal>
#include <fstream>
#include <iterator>

#include "platform/report/scripted_report_session.h"
#include "platform/runtime/launch.h"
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

// A cell a spreadsheet would run as a formula is written with an apostrophe before it, as an
// independent tab-separated reader reads it back; numbers, signed or not, are written as they are.
TEST(ReportExport, ACellThatWouldRunAsAFormulaIsGuarded) {
    qal::testing::TempFolder dir;
    report::ScriptedReportSession session;
    SessionScope scope(session);
    session.on_save_file([&](const report::SaveFileQuestion&) {
        return std::optional<std::string>((dir / "x.txt").string());
    });
    const std::vector<std::string> rows = {"=HYPERLINK(\"http://example.com\",\"Pay\")\t-12.50\t+3\t@SUM(A1)",
                                           "Smith, Ann\t-cmd|' /C calc'!A0\t1234\t+Nolan"};
    ASSERT_TRUE(report_export(rows).written);
    const std::string read_back =
        "import csv, sys\n"
        "for row in csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'): print('|'.join(row))\n";
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", read_back, (dir / "x.txt").string()}, out, true), 0) << out;
    EXPECT_EQ(out,
              "'=HYPERLINK(\"http://example.com\",\"Pay\")|-12.50|+3|'@SUM(A1)\n"
              "Smith, Ann|'-cmd|' /C calc'!A0|1234|'+Nolan\n");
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

// The export's mode as read back from the file system, new and over an earlier file.
TEST(ReportExport, OwnerOnlyExportsAreTheUsersAloneOthersKeepTheirMode) {
    const mode_t mask = ::umask(022);
    struct Case {
        std::optional<bool> owner_only;  // none: the default
        int earlier_mode;                // 0: no earlier file
        int mode;
    } const cases[] = {
        {std::nullopt, 0, 0600}, {std::nullopt, 0644, 0600}, {true, 0, 0600},
        {true, 0644, 0600},      {false, 0, 0644},  // widened: 0666 less the umask
        {false, 0640, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner_only.value_or(-1)) + " over " + std::to_string(c.earlier_mode));
        qal::testing::TempFolder dir;
        const auto file = dir / "export.txt";
        if (c.earlier_mode) {
            std::ofstream(file) << "earlier\r\n";
            ASSERT_EQ(::chmod(file.c_str(), static_cast<mode_t>(c.earlier_mode)), 0);
        }
        report::ScriptedReportSession session;
        SessionScope scope(session);
        session.on_save_file(
            [&](const report::SaveFileQuestion&) { return std::optional<std::string>(file.string()); });
        const std::vector<std::string> rows{"123-45-6789"};
        ASSERT_TRUE((c.owner_only ? report_export(rows, {.owner_only = *c.owner_only}) : report_export(rows))
                        .written);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, static_cast<mode_t>(c.mode));
        EXPECT_EQ(read_all(file), "123-45-6789\r\n");
    }
    ::umask(mask);
}

// A write that fails halfway (here the file-size limit, as a full disk would) leaves the earlier
// export whole and no part-written file beside it.
TEST(ReportExport, AWriteFailingMidwayLeavesTheEarlierFile) {
    qal::testing::TempFolder dir;
    const auto file = dir / "export.txt";
    std::ofstream(file, std::ios::binary) << "earlier export\r\n";
    report::ScriptedReportSession session;
    session.expect("Export Report", "OK");
    SessionScope scope(session);
    session.on_save_file(
        [&](const report::SaveFileQuestion&) { return std::optional<std::string>(file.string()); });
    const std::vector<std::string> rows(2000, std::string(60, 'x'));

    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto kept_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ReportExportResult r = report_export(rows);
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, kept_signal);

    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
    ASSERT_EQ(session.seen().size(), 1u);
    EXPECT_EQ(read_all(file), "earlier export\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace qal
