// The stand-ins the paycheck run calls: the reconciliation file name test, the posting
// clearance and the fiscal-period picker.
#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/NetUser.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/paycheck_run_stand_ins.h"
#include "platform/siblings/stand_ins.h"
#include "testing/temp_folder.h"

namespace qal::siblings {
namespace {

using framework::WindowDriver;

class PaycheckRunStandInsTest : public ::testing::Test {
  protected:
    PaycheckRunStandInsTest() : scope_(session) {
        register_stand_ins();
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "TEST";
        who.data_path = folder.path().string();
        EXPECT_EQ(sign_in(who), 0);
    }
    ~PaycheckRunStandInsTest() override { data::close_thread_connection(); }
    void TearDown() override {
        EXPECT_TRUE(session.problems().empty());
        EXPECT_TRUE(session.unused_expectations().empty());
    }
    static void user(const char* id, const char* activity) {
        NET = NetUserRecord{};
        NET.USERID = id;
        NET.COMPANYID = "TEST";
        NET.ACTIVITY = activity;
        ASSERT_EQ(Access_NetUser().TryInsert(), data::Level::Benign);
    }

    qal::testing::TempFolder folder;
    framework::ScriptedSession session;
    SessionScope scope_;
};

TEST_F(PaycheckRunStandInsTest, ReconciliationFileNamesAreJudgedByFolderNameAndExtension) {
    const std::string dir = folder.path().string();
    const struct {
        std::string name;
        const char* answer;
    } cases[] = {
        {dir + "/recon.txt", "OK"}, {dir + "/recon", "AddExtension"},       {dir + "/", "NoFilename"},
        {dir, "NoFilename"},        {dir + "/none/recon.txt", "BadFolder"}, {dir + "/re?con.txt", "Invalid"},
        {"", "NoFilename"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TestAccountReconciliationSetup(c.name), c.answer) << c.name;
        const Value arg(c.name);
        const auto r = ProcedureTable::instance().call("TESTACCOUNTRECONCILIATIONSETUP",
                                                       std::span<const Value>(&arg, 1));
        EXPECT_EQ(std::get<Value>(r).as_text(), c.answer) << c.name;
    }
}

TEST_F(PaycheckRunStandInsTest, ClearanceIsRefusedWhileAnotherUserIsBusy) {
    user("ADM", "");
    user("BOB", "");
    PERMISSIONGRANTED = 0;
    (void)ProcedureTable::instance().call("GETPOSTINGCLEARANCE");
    EXPECT_EQ(PERMISSIONGRANTED, 1);
    NET.USERID = "BOB";
    NET.COMPANYID = "TEST";
    ASSERT_EQ(Access_NetUser().TryFetch(NET_KEYUSERCOMPANY), data::Level::Benign);
    NET.ACTIVITY = "posting Timesheets";
    ASSERT_EQ(Access_NetUser().TryUpdate(), data::Level::Benign);
    (void)ProcedureTable::instance().call("GETPOSTINGCLEARANCE");
    EXPECT_EQ(PERMISSIONGRANTED, 0);
}

TEST_F(PaycheckRunStandInsTest, TheFiscalPeriodPickerAnswersTheChosenPeriod) {
    for (std::uint16_t p : {1, 2, 3}) {
        GLF = GLFISCALRecord{};
        GLF.FiscalPeriod = p;
        GLF.Description = "P" + std::to_string(p);
        GLF.Status = "O";
        ASSERT_EQ(Access_GLFISCAL().TryInsert(), data::Level::Benign);
    }
    session.next_window("BROWSEGLFISCAL",
                        [](WindowDriver& w) { w.select_row("?BROWSE:1", 2).press("?SELECT"); });
    framework::global_request() = framework::SelectRecord;
    (void)ProcedureTable::instance().call("BROWSEGLFISCAL");
    EXPECT_EQ(framework::global_response(), framework::RequestCompleted);
    EXPECT_EQ(GLF.FiscalPeriod, 2);
    CLOSEALL = 0;
    (void)ProcedureTable::instance().call("DATAINTEGRITYPROGRESS");
    EXPECT_EQ(CLOSEALL, 0);
}

}  // namespace
}  // namespace qal::siblings
