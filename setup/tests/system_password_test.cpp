// The system password's window: who may set it, the current one asked first, the new one typed
// twice and kept only as a hash, and every try kept in the activity log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SystemPassword.h"
#include "platform/data/globals.h"
#include "platform/data/records/CONTROL.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "testing/module/fresh_company.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

class SystemPasswordTest : public qal::testing::ModuleTest {
  protected:
    static void user(bool setup_right) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
        USR.SetupChangeRight = setup_right ? 1 : 0;
        ASSERT_EQ(found ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), data::Level::Benign);
    }
    static std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        for (Access_USERLOG().Set(USL_KEYLOGID); Access_USERLOG().Next() == data::Level::Benign;)
            out.push_back(USL.Action.clip());
        return out;
    }
};

TEST_F(SystemPasswordTest, SetThenChangedOnlyWithTheCurrentOne) {
    user(false);
    session.expect_message("insufficient to change the System Password", 1u);
    EXPECT_EQ(open("UpdateSystemPassword"), RequestCancelled);
    EXPECT_FALSE(core::system_password::IsSet());

    user(true);
    session.expect_message("was not typed the same way twice", 1u);
    session.next_window("UpdateSystemPassword", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?CURRENTPASSWORD"));
        EXPECT_TRUE(w.window().control("?NEWPASSWORD").password);
        w.type("?NEWPASSWORD", "Open Sesame").type("?CONFIRMPASSWORD", "open sesam").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?CONFIRMPASSWORD", "OPEN SESAME").press("?OK");
    });
    EXPECT_EQ(open("UpdateSystemPassword"), RequestCompleted);
    Access_CONTROL().Set();
    ASSERT_EQ(Access_CONTROL().Next(), data::Level::Benign);
    EXPECT_EQ(CTL.SystemPasswordHash.str().find("SESAME"), std::string::npos);  // only its hash
    EXPECT_TRUE(core::system_password::Check("open sesame"));

    session.expect_message("Please enter the correct System Password.", 1u);
    session.next_window("UpdateSystemPassword", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?CURRENTPASSWORD"));
        w.type("?CURRENTPASSWORD", "guess").type("?NEWPASSWORD", "mine").type("?CONFIRMPASSWORD", "mine");
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?CURRENTPASSWORD", "open sesame").press("?OK");
    });
    EXPECT_EQ(open("UpdateSystemPassword"), RequestCompleted);
    EXPECT_TRUE(core::system_password::Check("MINE"));
    EXPECT_FALSE(core::system_password::Check("open sesame"));
    EXPECT_EQ(Access_CONTROL().Records(), 1);
    // kept whatever the activity-log setting
    EXPECT_EQ(log_actions(),
              (std::vector<std::string>{"System password set", "Wrong system password entered to change it",
                                        "System password changed"}));
}

}  // namespace
}  // namespace qal::setup::testing
