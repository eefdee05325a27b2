// The failures a user is shown are kept in a log of the user's own, for support.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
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
