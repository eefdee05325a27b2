// The month-end and weekly definition forms through the scripted session: what a new definition
// holds, the selection rules, the union list, Load Defaults then Cancel or OK, another user's lock
// and a read-only user where lists are written, the weekly form's From that sets its To.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/event.h"
#include "platform/framework/window_driver.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::compliance::unions::testing {
namespace {

using data::Level;
using framework::WindowDriver;

class UnionFormsTest : public UnionTest {
  protected:
    static std::uint32_t add_definition(const char* report, const std::function<void()>& change = {}) {
        Access_PRLimits().Clear();
        EXPECT_EQ(Access_PRLimits().TryPrimeAutoInc(), Level::Benign);
        PRLIM.Report = report;
        PRLIM.ReportTitle = "Stored";
        PRLIM.USERID = "ADM";
        PRLIM.REPORTTYPE = "D";
        PRLIM.PRINTORDER = "F";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    static void add_list_row(std::uint32_t id, const char* list, std::uint32_t n) {
        Access_LimList().Clear();
        EXPECT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.Numeric = n;
        EXPECT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
    static int list_rows(std::uint32_t id) {
        int n = 0;
        for (Access_LimList().Set(LL_KEYRECORDID); Access_LimList().Next() == Level::Benign;)
            if (LL.LimitID == id) ++n;
        return n;
    }
    static void load(std::uint32_t id) {
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    }
    static void add_user(const char* id) {
        Access_UserFile().Clear();
        USR.USERID = id;
        ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    }
};

TEST_F(UnionFormsTest, MonthEndDefinitionStartsAsTheSummaryAndFollowsItsSwitches) {
    session.next_window("UpdatePRUnionReportLimits", [](WindowDriver& f) {
        f.type("?PRLIM:REPORTTITLE", "June");
        EXPECT_FALSE(f.enabled("?PRLIM:FPFROM"));
        EXPECT_FALSE(f.enabled("?EDITUNIONLIST"));
        EXPECT_FALSE(f.enabled("?PRLIM:REFFROM"));
        EXPECT_FALSE(f.enabled("?PRLIM:DATEFROM"));
        f.choose("?PRLIM:REPORTTYPE", "Detail");
        EXPECT_TRUE(f.enabled("?PRLIM:PRINTORDER:RADIO2"));
        f.choose("?PRLIM:PRINTORDER", "By Fringe");
        f.choose("?PRLIM:REPORTTYPE", "Summary");
        EXPECT_FALSE(f.enabled("?PRLIM:PRINTORDER:RADIO2"));
        f.choose("?PRLIM:SELECTEDFP", "Range");
        EXPECT_TRUE(f.enabled("?PRLIM:FPFROM"));
        f.type("?PRLIM:FPFROM", "101");
        f.focus("?PRLIM:FPTO");
        EXPECT_EQ(f.text("?PRLIM:FPTO"), "101");
        f.choose("?PRLIM:SELECTEDFP", "List");
        EXPECT_FALSE(f.enabled("?PRLIM:FPFROM"));
        f.press("?EDITUNIONLIST");
        f.check("?PRLIM:SELECTEDREF", true);
        EXPECT_TRUE(f.enabled("?PRLIM:REFFROM"));
        f.check("?PRLIM:SELECTEDDATES", true);
        EXPECT_TRUE(f.enabled("?PRLIM:GROUPS"));
        f.press("?OK");
    });
    session.next_window("UPDATELIMLIST", [](WindowDriver& d) {
        d.type("?LOC:VALUE", "205");
        d.press("?INSERT");
        d.close();
    });
    EXPECT_EQ(open("UpdatePRUnionReportLimits", framework::InsertRecord), framework::RequestCompleted);
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.Report.clip(), "Union Report");
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "S");
    EXPECT_EQ(PRLIM.PRINTORDER.clip(), "E");
    EXPECT_EQ(PRLIM.REPORTBASEDON.clip(), "N");
    EXPECT_EQ(PRLIM.Groups.clip(), "Period End Date");
    EXPECT_EQ(PRLIM.ORIENTATION.clip(), "P");
    EXPECT_EQ(PRLIM.BarColor, 14155735);
    EXPECT_EQ(PRLIM.USERID.clip(), "ADM");
    EXPECT_EQ(PRLIM.SELECTEDFP, 2);
    EXPECT_EQ(PRLIM.SELECTEDREF, 1);
    Access_LimList().Set(LL_KEYRECORDID);
    ASSERT_EQ(Access_LimList().Next(), Level::Benign);
    EXPECT_EQ(LL.ListName.clip(), "UnionID");
    EXPECT_EQ(LL.Numeric, 205u);
    EXPECT_EQ(LL.LimitID, PRLIM.LimitID);
}

TEST_F(UnionFormsTest, LoadDefaultsThenCancelKeepsTheDefinitionAndItsListsOkRemovesThem) {
    const auto id = add_definition("Union Report", [] {
        PRLIM.SELECTEDFP = 2;
        PRLIM.SELECTEDEMPLOYEES = 2;
    });
    add_list_row(id, "UnionID", 101);
    add_list_row(id, "EmployeeID", 1);
    for (const char* finish : {"?CANCEL", "?OK"}) {
        load(id);
        session.next_window("UpdatePRUnionReportLimits", [finish](WindowDriver& f) {
            f.press("?DEFAULTS");
            EXPECT_EQ(f.text("?PRLIM:REPORTTITLE"), "Stored");
            f.press(finish);
        });
        session.expect_message("Are you sure you want to replace the displayed", "&Yes");
        if (std::string(finish) == "?CANCEL")
            session.always_message("Are you sure you want to cancel", "&Yes");
        (void)open("UpdatePRUnionReportLimits", framework::ChangeRecord);
        load(id);
        if (std::string(finish) == "?CANCEL") {
            EXPECT_EQ(list_rows(id), 2);
            EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "D");
        } else {
            EXPECT_EQ(list_rows(id), 0);
            EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "S");
            EXPECT_EQ(PRLIM.PRINTORDER.clip(), "E");
            EXPECT_EQ(PRLIM.SELECTEDFP, 0);
            EXPECT_EQ(PRLIM.ReportTitle.clip(), "Stored");
        }
    }
}

TEST_F(UnionFormsTest, AnotherUsersLockAndAReadOnlyUserWriteNoLists) {
    add_user("BOB");
    const auto locked = add_definition("Weekly Union Report", [] {
        PRLIM.USERID = "BOB";
        PRLIM.LOCKED = 1;
        PRLIM.SELECTEDFP = 2;
    });
    for (const char* form : {"UpdatePRWeeklyUnionReportLimits"}) {
        load(locked);
        session.next_window(form, [](WindowDriver& f) {
            EXPECT_FALSE(f.enabled("?PRLIM:REPORTTITLE"));
            // Pressed by a script past the disabled group: the lock still holds.
            f.post(framework::event::Accepted, "?EDITUNIONLIST");
            f.post(framework::event::Accepted, "?USERDEFINED");
            f.press("?CANCEL");
        });
        (void)open(form, framework::ChangeRecord);
    }
    EXPECT_EQ(list_rows(locked), 0);
    const auto own = add_definition("Union Report", [] { PRLIM.SELECTEDFP = 2; });
    PRREADONLY = 1;
    load(own);
    session.next_window("UpdatePRUnionReportLimits", [](WindowDriver& f) {
        f.press("?EDITUNIONLIST");
        f.press("?DEFAULTS");
        f.press("?CANCEL");
    });
    session.expect_message("read only privileges", "Ok");
    session.expect_message("read only privileges", "Ok");
    (void)open("UpdatePRUnionReportLimits", framework::ChangeRecord);
    PRREADONLY = 0;
    EXPECT_EQ(list_rows(own), 0);
}

TEST_F(UnionFormsTest, WeeklyFromSetsItsToAndNamesTheUnions) {
    session.next_window("UpdatePRWeeklyUnionReportLimits", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Weekly Union Report  (New)");
        EXPECT_FALSE(f.visible("?PRLIM:EMPLOYEEFROM"));
        f.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        EXPECT_TRUE(f.visible("?PRLIM:EMPLOYEEFROM"));
        EXPECT_FALSE(f.visible("?EDITLIST"));
        f.choose("?PRLIM:SELECTEDFP", "Range");
        f.type("?PRLIM:FPTO", "205");
        f.type("?PRLIM:FPFROM", "101");
        EXPECT_EQ(f.text("?PRLIM:FPTO"), "101");
        EXPECT_EQ(f.text("?FPFROMNAME"), "Carpenters Local 101");
        EXPECT_EQ(f.text("?FPTONAME"), "Carpenters Local 101");
        f.type("?PRLIM:EMPLOYEEFROM", "4");
        EXPECT_EQ(f.text("?PRLIM:EMPLOYEETO"), "4");
        f.type("?PRLIM:DATEFROM", "6/14/2024");
        f.choose("?PRLIM:INCLUDEOTHER", "Last Four Digits");
        f.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRWeeklyUnionReportLimits", framework::InsertRecord), framework::RequestCompleted);
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.Report.clip(), "Weekly Union Report");
    EXPECT_EQ(PRLIM.PRINTORDER.clip(), "E");
    EXPECT_EQ(PRLIM.FPFROM, 101);
    EXPECT_EQ(PRLIM.FPTO, 101);
    EXPECT_EQ(PRLIM.EMPLOYEETO, 4u);
    EXPECT_EQ(PRLIM.DATEFROM, week_end(1));
    EXPECT_EQ(PRLIM.INCLUDEOTHER, 1);
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing
