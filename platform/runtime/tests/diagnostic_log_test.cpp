// The failures a user is shown are kept in a log of the user's own, for support.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

class DiagnosticLogTest : public ::testing::Test {
  protected:
    DiagnosticLogTest() : scope_(messages_) {
        const char* was = std::getenv("XDG_STATE_HOME");
        before_ = was ? was : "";
        ::setenv("XDG_STATE_HOME", state_.path().c_str(), 1);
        messages_.always("", "OK");
    }
    ~DiagnosticLogTest() override {
        if (before_.empty())
            ::unsetenv("XDG_STATE_HOME");
        else
            ::setenv("XDG_STATE_HOME", before_.c_str(), 1);
    }
    std::string log(const std::string& suffix = "") const {
        return read_binary((state_ / "qalpr" / ("qalpr.log" + suffix)).string()).bytes;
    }

    qal::testing::TempFolder state_;
    ScriptedMessages messages_;
    SessionScope scope_;
    std::string before_;
};

// The log holds what failed, not whose pay: social security numbers keep their last four digits,
// amounts are left out, and a reminder shown with the exclamation icon is no failure.
TEST_F(DiagnosticLogTest, NumbersOfPeopleAndTheirPayStayOutOfTheLog) {
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"Line 1: Employee NEW1: Social Security Number 900-00-0201 has already been entered for employee "
         "number 201, Maria Alvarez.",
         "Line 1: Employee NEW1: Social Security Number XXX-XX-0201 has already been entered for employee "
         "number 201, Maria Alvarez."},
        {"SSN 900000203 is not valid", "SSN XXX-XX-0203 is not valid"},
        {"This brings the employee's 2026 Social Security to 11909.87, past the limit of $176,100.00.",
         "This brings the employee's 2026 Social Security to (amount), past the limit of (amount)."},
        {"Net pay -1,234.56 on check 100234", "Net pay (amount) on check 100234"},
        {"EIN 12-3456789, period 12/30/26, employee 1000000001",
         "EIN 12-3456789, period 12/30/26, employee 1000000001"},
    };
    for (const auto& c : cases) message(c.text, "Import", Icon::Exclamation);
    message("Before filing this 941 Form, check every figure against the payroll 11909.87.",
            "Remember to Verify", Icon::Exclamation);
    const std::string text = log();
    for (const auto& c : cases)
        EXPECT_NE(text.find(std::string("] Import: ") + c.logged + "\n"), std::string::npos)
            << c.logged << "\n"
            << text;
    for (const char* secret : {"900-00-0201", "900000203", "11909.87", "176,100", "1,234.56"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_EQ(text.find("Remember to Verify"), std::string::npos);
}

// A failure shown while a procedure runs by name is logged with the procedure, the innermost when
// one calls another; outside every procedure the line names none.
Value shows_a_failure(std::span<const Value> args) {
    if (!args.empty()) (void)ProcedureTable::instance().call("DiagnosticLogInner");
    message("The run could not be recorded.", "Error", Icon::Hand);
    return Value{};
}

TEST_F(DiagnosticLogTest, TheLineNamesTheProcedureThatShowedTheFailure) {
    auto& table = ProcedureTable::instance();
    ASSERT_TRUE(table.add({"DiagnosticLogOuter", ProcedureKind::Process, "", &shows_a_failure}));
    ASSERT_TRUE(table.add({"DiagnosticLogInner", ProcedureKind::Process, "", &shows_a_failure}));
    const Value nested[] = {Value(1)};
    (void)table.call("diagnosticlogouter", nested);
    message("Nothing to post.", "Posting", Icon::Exclamation);
    (void)table.remove("DiagnosticLogOuter");
    (void)table.remove("DiagnosticLogInner");
    std::vector<std::string> lines;
    std::istringstream in(log());
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find("] ") + 2));
    EXPECT_EQ(lines, (std::vector<std::string>{"DiagnosticLogInner: Error: The run could not be recorded.",
                                               "DiagnosticLogOuter: Error: The run could not be recorded.",
                                               "Posting: Nothing to post."}));
    EXPECT_TRUE(current_procedure().empty());
}

// A pipe at the log's name never holds the program that shows a failure.
TEST_F(DiagnosticLogTest, APipeAtTheLogsNameHoldsNobody) {
    std::filesystem::create_directories(state_ / "qalpr");
    ASSERT_EQ(::mkfifo(diagnostic_log_path().c_str(), 0600), 0);
    message("The run could not be recorded.", "Error", Icon::Hand);
    struct stat st {};
    ASSERT_EQ(::lstat(diagnostic_log_path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DiagnosticLogTest, FailuresShownAreLoggedAndNothingElse) {
    message("Saved.", "Process Complete");
    message("Nothing newer was found.", "Refresh", Icon::Information);
    message("Could not reach /no/such/folder.|The tax tables are as they were.", "Refresh Failed",
            Icon::Exclamation);
    message("The run could not be recorded.", "Error", Icon::Hand, "&OK");
    EXPECT_EQ(diagnostic_log_path(), (state_ / "qalpr" / "qalpr.log").string());
    const std::string text = log();
    EXPECT_NE(
        text.find("] Refresh Failed: Could not reach /no/such/folder. / The tax tables are as they were.\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("] Error: The run could not be recorded.\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Saved."), std::string::npos);
    EXPECT_EQ(text.find("Nothing newer"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(diagnostic_log_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DiagnosticLogTest, AFullLogIsRotatedAndFiveFilesAreKept) {
    ASSERT_TRUE(make_folder((state_ / "qalpr").string()).ok());
    const auto path = [&](const std::string& suffix) {
        return (state_ / "qalpr" / ("qalpr.log" + suffix)).string();
    };
    ASSERT_TRUE(qal::testing::plant_file(path(""), std::string(1024 * 1024, 'x')).ok());
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(qal::testing::plant_file(path("." + std::to_string(n)), "old " + std::to_string(n)).ok());
    message("The disk is full.", "Error", Icon::Exclamation);
    EXPECT_NE(log().find("] Error: The disk is full.\n"), std::string::npos);
    EXPECT_EQ(log(".1"), std::string(1024 * 1024, 'x'));
    EXPECT_EQ(log(".2"), "old 1");
    EXPECT_EQ(log(".4"), "old 3");  // "old 4" is gone
    EXPECT_FALSE(file_exists(path(".5")));
}

}  // namespace
}  // namespace qal
