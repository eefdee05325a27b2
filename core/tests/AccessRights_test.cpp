#include "core/AccessRights.h"

#include <gtest/gtest.h>

#include "core/UserActivityLog.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/USERLOG.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

class SetupAccessTest : public ::testing::Test {
  protected:
    SetupAccessTest() : scope_(messages_) {
        SignIn who;
        who.user_id = "AB";
        who.company_id = "DEMO";
        who.data_path = folder_.path().string();
        EXPECT_EQ(sign_in(who), 0);
    }
    ~SetupAccessTest() override {
        SETUPREADONLY = PRREADONLY = 0;
        GLO.LOGUSERACTIVITY = 0;
        data::close_thread_connection();
    }

    std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        Access_USERLOG().Set(USL_KEYLOGID);
        while (Access_USERLOG().Next() == data::Level::Benign) out.push_back(USL.Action.clip());
        return out;
    }

    qal::testing::TempFolder folder_;
    ScriptedMessages messages_;
    SessionScope scope_;
};

TEST_F(SetupAccessTest, ReadOnlyUsersAreRefusedWithTheirIdClipped) {
    EXPECT_FALSE(RefuseSetupReadOnly());
    SETUPREADONLY = 1;
    messages_.expect("Insufficient Access", "OK");
    EXPECT_TRUE(RefuseSetupReadOnly());
    ASSERT_EQ(messages_.seen().size(), 1u);
    EXPECT_EQ(messages_.seen()[0].text, "User AB has read only privileges|in System Setup.");
    PRREADONLY = 1;
    messages_.expect("Insufficient Access", "OK");
    EXPECT_TRUE(RefusePayrollReadOnly());
    EXPECT_EQ(messages_.seen()[1].text, "User AB has read only privileges|in the Payroll module.");
}

TEST_F(SetupAccessTest, RightsComeFromAFreshReadAndAMissingUserHasNone) {
    USR.USERID = "AB";
    USR.SetupChangeRight = 1;
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    EXPECT_TRUE(UserHasRight(&UserFileRecord::SetupChangeRight));
    EXPECT_FALSE(UserHasRight(&UserFileRecord::WCCodeRight));
    // The buffer still says yes; the row is gone, so the answer is no.
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
    ASSERT_EQ(Access_UserFile().TryDelete(), data::Level::Benign);
    USR.SetupChangeRight = 1;
    EXPECT_FALSE(UserHasRight(&UserFileRecord::SetupChangeRight));
}

TEST_F(SetupAccessTest, LogLinesAreWrittenOnlyWhenAskedAndOnlyAfterTheSave) {
    WriteUserLog("Setup Payroll Options", "not logged");
    EXPECT_TRUE(log_actions().empty());

    GLO.LOGUSERACTIVITY = 2;
    WriteUserLog("Setup Payroll Options", "Turned on 'Track Premium Hours'");
    PendingUserLog pending("Setup Payroll Options");
    pending.Add("Changed Limit for Regular Hours from 40 to 45");
    pending.Discard();  // the save failed
    pending.Add(std::string(150, 'x'));
    pending.Flush();
    const auto actions = log_actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], "Turned on 'Track Premium Hours'");
    EXPECT_EQ(actions[1], std::string(100, 'x'));
    EXPECT_EQ(USL.Area.clip(), "Setup Payroll Options");
    EXPECT_EQ(USL.UserID.clip(), "AB");
}

}  // namespace
}  // namespace qal::core
