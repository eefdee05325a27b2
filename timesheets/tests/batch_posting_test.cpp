// Posting the tagged batches: the hand-over to the posting controller with the announcement to
// other users, the after-posting steps on a complete posting, and the checks that stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/siblings/posting/posting_control.h"
#include "testing/module/company_sql.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class BatchPostingTest : public BatchFixture {
  protected:
    BatchPostingTest() {
        add_batch({.id = 1});
        add_employee(7, "Able", "Ann");
        add_timesheet(1, 1, 7);
        NET = NetUserRecord{};
        NET.USERID = "ADM";
        NET.COMPANYID = COMPANYID.clip();
        EXPECT_EQ(Access_NetUser().TryInsert(), data::Level::Benign);
    }
    static std::string activity() {
        NET.USERID = "ADM";
        NET.COMPANYID = COMPANYID.clip();
        return Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) == data::Level::Benign ? NET.ACTIVITY.clip()
                                                                                    : "?";
    }
    void post_highlighted() {
        session.next_window("BrowsePRBatch", [](WindowDriver& w) {
            w.press("?POST");
            w.close();
        });
        open("BrowsePRBatch");
    }
};

TEST_F(BatchPostingTest, ACompletePostingRunsTheAfterStepsAndUntags) {
    static std::string seen_activity;
    static std::vector<std::uint32_t> seen_tags;
    answers()["POSTINGCONTROL"] = [](int) {
        EXPECT_EQ(POSTTYPE, 1);
        seen_activity = activity();
        seen_tags.clear();
        for (const auto& r : TAGQUE) seen_tags.push_back(r.RecordID);
        // the controller empties the posted batch
        PRTH.TimesheetID = 1;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        EXPECT_EQ(Access_PRTimHd().TryDelete(), data::Level::Benign);
        POSTTYPE = 99;
        return 1;
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 1);
        w.press("?POST");                              // nothing tagged: the highlighted batch is
        EXPECT_EQ(w.rows("?LIST:TIMEBYEMPLOYEE"), 0);  // the posted entries are gone from the list
        EXPECT_EQ(TAGQUE.records(), 0u);
        EXPECT_EQ(batch(1)->INUSE.clip(), "");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(seen_activity, "posting Payroll Timesheets");
    EXPECT_EQ(seen_tags, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(activity(), "");
    EXPECT_EQ(POSTTYPE, 0);
    const std::vector<std::string> after = {"POSTINGCONTROL", "AttachPaycheckPDFs"};
    auto c = called();
    ASSERT_GE(c.size(), after.size());
    EXPECT_EQ(std::vector<std::string>(c.end() - static_cast<long>(after.size()), c.end()), after);
    EXPECT_EQ(IniFile(join_path(clip(CONTROLPATH), "NetNotify.ini")).read(COMPANYID.str(), "Posting Alert"),
              "0");
}

// The connection breaks after the posting's commit, in the steps after it: one sentence says the
// batch was posted, none of the reads' own boxes and no list sentence follow it.
TEST_F(BatchPostingTest, AConnectionLostAfterTheCommitIsSaidOnceAsPosted) {
    answers()["POSTINGCONTROL"] = [](int) {
        PRTH.TimesheetID = 1;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        EXPECT_EQ(Access_PRTimHd().TryDelete(), data::Level::Benign);
        POSTTYPE = 99;
        return 1;
    };
    // a read of the steps after the commit fails as a lost connection does
    const auto lost_read = [](const char* file) {
        data::set_error(data::kConnectionLost, file);
        data::error_manager().ReportFileError("Reading", file);
    };
    answers()["AttachPaycheckPDFs"] = [lost_read](int) {
        lost_read("PRTimHdJ");
        lost_read("PRBatch");
        return 1;
    };
    session.expect_message("The batch was posted; the connection was lost afterwards.", BUTTON_OK);
    std::size_t before = 0;
    session.next_window("BrowsePRBatch", [&](WindowDriver& w) {
        before = session.message_transcript().size();
        w.press("?POST");
        const auto said = session.message_transcript();
        EXPECT_EQ(std::vector<std::string>(said.begin() + static_cast<long>(before), said.end()),
                  std::vector<std::string>{"Connection Lost: The batch was posted; the connection was lost "
                                           "afterwards."});
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(POSTTYPE, 0);
    EXPECT_EQ(activity(), "");
}

TEST_F(BatchPostingTest, AnIncompletePostingKeepsTheTagsAndTheControllersAnswer) {
    answers()["POSTINGCONTROL"] = [](int) {
        POSTTYPE = 3;
        return 1;
    };
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?POST");
        EXPECT_EQ(TAGQUE.records(), 1u);
        EXPECT_EQ(batch(1)->INUSE.clip(), "ADM");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(POSTTYPE, 3);
    EXPECT_EQ(activity(), "");
    for (const auto& name : called()) EXPECT_NE(name, "AttachPaycheckPDFs");
}

TEST_F(BatchPostingTest, ChecksThatStopThePosting) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
        ScriptedMessages::Answer answer;
    };
    const Case cases[] = {
        {"read only", [] { PRREADONLY = 1; }, "has read only privileges", 1u},
        {"no posting right",
         [] {
             USR.USERID = "ADM";
             ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
             USR.PostTimesheetsRight = 0;
             ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
         },
         "This user is not allowed to post payroll timesheets.", 1u},
        {"inactive employee",
         [] {
             PRE.EmployeeID = 7;
             ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
             PRE.Status = 0;
             ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
         },
         "who has been marked as Inactive.", std::string("&No")},
        {"executive",
         [] {
             PRE.EmployeeID = 7;
             ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
             PRE.Executive = 1;
             ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
         },
         "is not authorized to post executive timesheets.", 1u},
        {"another user at work",
         [] {
             sign_in_elsewhere("BOB");
             NET.USERID = "BOB";
             NET.COMPANYID = COMPANYID.clip();
             ASSERT_EQ(Access_NetUser().TryFetch(NET_KEYUSERCOMPANY), data::Level::Benign);
             NET.ACTIVITY = "printing Paychecks";
             ASSERT_EQ(Access_NetUser().TryUpdate(), data::Level::Benign);
             add_user("BOB");
             USR.USERID = "BOB";
             ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
             USR.FirstName = "Bob";
             USR.LastName = "Smith";
             ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
         },
         "Right now Bob S. is printing Paychecks.|You may post when they are finished.", 1u},
        {"mixed period ends",
         [] {
             add_timesheet(2, 1, 7);
             PRTH.ENDDATE = 80007;
             ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
         },
         "Payroll has found that batch 1 contains |timesheets with different pay period ending dates.",
         std::string("&No")},
        // nothing tagged: the highlighted batch's states name the payables batch BOB is editing
        {"payables batch of a state's vendor in use",
         [] {
             APB = APBATCHRecord{};
             APB.BATCHID = 12;
             APB.INUSE = "BOB";
             ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
             PRS = PRStateRecord{};
             PRS.StateID = "OH";
             PRS.TAXVENDORID = 40;
             PRS.TAXBATCH = 12;
             ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
             ASSERT_EQ(Access_PRTimDet().PrimeRecord(), data::Level::Benign);
             PRTD.TIMESHEETID = 1;
             PRTD.RecordType = 1;
             PRTD.State = "OH";
             ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
         },
         "The program has detected that user BOB is currently|", 1u},
    };
    for (const auto& c : cases) {
        calls().clear();
        c.arrange();
        session.expect_message(c.message, c.answer);
        post_highlighted();
        for (const auto& name : called()) EXPECT_NE(name, "POSTINGCONTROL") << c.name;
        EXPECT_EQ(activity(), "") << c.name;
        PRREADONLY = 0;
        PRE.EmployeeID = 7;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.Status = 1;
        PRE.Executive = 0;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        add_user("ADM");
        USR.USERID = "ADM";
        ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
        USR.PostTimesheetsRight = 1;
        ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
        TAGQUE.free();
        Access_PRBatch().Set();
        while (Access_PRBatch().Next() == data::Level::Benign) {
            PRB.INUSE = "";
            (void)Access_PRBatch().TryUpdate();
        }
    }
}

// An employee of the batch the checks cannot read is never posted unchecked (here one whose status,
// inactive or not, cannot be read): the posting stops with the failure, before the controller.
TEST_F(BatchPostingTest, AnEmployeeTheChecksCannotReadStopsThePosting) {
    ASSERT_EQ(qal::testing::company_sql(
                  company.folder(), "UPDATE \"PREmp\" SET \"Status\" = 'inactive' WHERE \"EmployeeID\" = 7"),
              "");
    session.expect_message("Reading PREmp", 1u);
    post_highlighted();
    for (const auto& name : called()) EXPECT_NE(name, "POSTINGCONTROL");
    EXPECT_EQ(activity(), "");
}

TEST_F(BatchPostingTest, UnpaidCommissionsAreShownBeforePosting) {
    SYS = SystemsRecord{};
    SYS.WARNUNPAIDCOMMISSION = 1;
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    ARIC = ARInvCRecord{};
    ARIC.CommissionID = 1;
    ARIC.EMPLOYEEID = 7;
    ARIC.COMMISSIONAMOUNT = Decimal::from_text("40.25");
    ARIC.INVOICEID = 5;
    ASSERT_EQ(Access_ARInvC().TryInsert(), data::Level::Benign);
    ARIB = ARINVBRecord{};
    ARIB.INVOICEID = 5;  // the invoice is still in its batch
    ASSERT_EQ(Access_ARINVB().TryInsert(), data::Level::Benign);
    session.expect_message("(7) Ann Able: $40.25|", std::string("Cancel"));
    post_highlighted();
    for (const auto& name : called()) EXPECT_NE(name, "POSTINGCONTROL");
}

}  // namespace
}  // namespace qal::timesheets::testing
