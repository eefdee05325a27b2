// The definition forms of the union transaction listing and the fringe benefit listing, through
// the scripted session: the selection rules, the job entries, Load Defaults then Cancel, a lock
// held where rows are written, and Save and Print running the listing from the saved definition.
#include <gtest/gtest.h>

#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::compliance::unions::testing {
namespace {

using data::Level;
using framework::WindowDriver;

class UnionListingFormsTest : public UnionTest {
  protected:
    static PRLimitsRecord stored(std::uint32_t id) {
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        return PRLIM;
    }
    static PRLimitsRecord titled(const std::string& title) {
        Access_PRLimits().Set(PRLIM_KEYLIMITID);
        while (Access_PRLimits().Next() == Level::Benign)
            if (PRLIM.ReportTitle.clip() == title) return PRLIM;
        return PRLimitsRecord{};
    }
};

TEST_F(UnionListingFormsTest, TransactionListingFormKeepsItsUnionsTablesAndPeriodEnds) {
    session.next_window("UpdatePRUnTransListLimits", [](WindowDriver& f) {
        EXPECT_EQ(f.window().title, "Adding a Union Transaction Listing  (New)");
        f.type("?PRLIM:REPORTTITLE", "Carpenters June");
        EXPECT_FALSE(f.enabled("?PRLIM:REFFROM"));
        EXPECT_FALSE(f.enabled("?PRLIM:DATEFROM"));
        f.choose("?PRLIM:SELECTEDREF", 2);  // Range
        EXPECT_TRUE(f.enabled("?PRLIM:REFFROM"));
        EXPECT_FALSE(f.enabled("?EDITUNIONLIST"));
        f.type("?PRLIM:REFFROM", "101").focus("?PRLIM:REFTO");
        EXPECT_EQ(f.text("?PRLIM:REFTO"), "101");
        f.check("?PRLIM:SELECTEDDATES", true);
        EXPECT_TRUE(f.enabled("?PRLIM:DATEFROM"));
        f.type("?PRLIM:DATEFROM", "06/01/24").focus("?PRLIM:DATETO");
        f.type("?PRLIM:DATETO", "06/30/24");
        f.check("?PRLIM:SELECTEDFP", true).type("?PRLIM:FPFROM", "1").focus("?PRLIM:FPTO");
        f.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRUnTransListLimits", framework::InsertRecord), framework::RequestCompleted);
    const PRLimitsRecord d = titled("Carpenters June");
    EXPECT_EQ(d.Report.clip(), "Union Transaction List");
    EXPECT_EQ(d.USERID.clip(), "ADM");
    EXPECT_EQ(d.BarColor, 14155735);
    EXPECT_EQ(d.SELECTEDREF, 1);
    EXPECT_EQ(d.REFFROM.value(), Decimal(101));
    EXPECT_EQ(d.REFTO.value(), Decimal(101));
    EXPECT_EQ(d.SELECTEDFP, 1);
    EXPECT_EQ(d.FPTO, 1);
    EXPECT_EQ(d.SELECTEDDATES, 1);
    EXPECT_EQ(d.DATEFROM, make_date(6, 1, 2024));
    EXPECT_EQ(d.DATETO, make_date(6, 30, 2024));
}

TEST_F(UnionListingFormsTest, FringeListingJobEntriesFindTypedJobsAndPadOnlyToAJobOnFile) {
    JOBIDLEN = 6;
    Access_JCHeader().Clear();
    JCH.JOBID = "120000";
    JCH.JOBNAME = "Harbor Pier";
    ASSERT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
    JOBSEARCHQ.free();
    bool picker = false;
    session.next_window("BROWSEJCHEADER", [&picker](WindowDriver& d) {
        picker = true;
        d.close();
    });
    session.next_window("UpdateFringeBenefitListingLimits", [](WindowDriver& f) {
        EXPECT_FALSE(f.visible("?PRLIM:ORIENTATION"));
        f.type("?PRLIM:REPORTTITLE", "Jobs");
        f.check("?PRLIM:INCLUDEOTHER", true).choose("?PRLIM:SELECTEDJOBS", 2);
        EXPECT_TRUE(f.enabled("?PRLIM:JOBFROM"));
        EXPECT_FALSE(f.enabled("?EDITJOBLIST"));
        f.type("?PRLIM:JOBFROM", "12");  // begins one job id: taken, no picker
        EXPECT_EQ(f.text("?PRLIM:JOBFROM"), "120000");
        f.type("?PRLIM:JOBTO", "77");  // no such job, padded or not: kept as typed, the picker opens
        EXPECT_EQ(f.text("?PRLIM:JOBTO"), "77");
        f.press("?CANCEL");
    });
    session.always_message("Are you sure you want to cancel", "Yes");
    (void)open("UpdateFringeBenefitListingLimits", framework::InsertRecord);
    EXPECT_TRUE(picker);
    JOBSEARCHQ.free();
}

TEST_F(UnionListingFormsTest, LoadDefaultsThenCancelKeepsTheDefinitionAndItsLists) {
    const std::uint32_t id = write_definition("Fringe Benefit Listing", [] {
        PRLIM.SELECTEDREF = 2;
        PRLIM.INCLUDEOTHER = 1;
    });
    Access_LimList().Clear();
    ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "UnionID";
    LL.Numeric = 205;
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    session.expect_message("replace the displayed", "&Yes");
    session.always_message("Are you sure you want to cancel", "Yes");
    session.next_window("UpdateFringeBenefitListingLimits", [](WindowDriver& f) {
        f.press("?DEFAULTS");
        EXPECT_FALSE(f.checked("?PRLIM:INCLUDEOTHER"));
        f.press("?CANCEL");
    });
    (void)stored(id);
    (void)open("UpdateFringeBenefitListingLimits", framework::ChangeRecord);
    const PRLimitsRecord d = stored(id);
    EXPECT_EQ(d.SELECTEDREF, 2);
    EXPECT_EQ(d.INCLUDEOTHER, 1);
    int rows = 0;
    Access_LimList().Set(LL_KEYRECORDID);
    while (Access_LimList().Next() == Level::Benign) rows += LL.LimitID == id ? 1 : 0;
    EXPECT_EQ(rows, 1);
}

TEST_F(UnionListingFormsTest, SaveAndPrintRunsTheListingAndAnotherUsersLockWritesNothing) {
    session.on_preview("", report::PreviewAnswer{});
    // Save and Print writes the definition first, then runs the listing from it.
    session.next_window("UpdatePRUnTransListLimits", [](WindowDriver& f) {
        f.type("?PRLIM:REPORTTITLE", "All Transactions").press("?PRINT");
        EXPECT_TRUE(f.is_open());
        f.press("?OK");
    });
    (void)open("UpdatePRUnTransListLimits", framework::InsertRecord);
    EXPECT_NE(titled("All Transactions").LimitID, 0u);
    EXPECT_GT(exported().size(), 30u);  // the listing's rows

    // Another user's locked definition: Save and Print prints it as stored and writes nothing.
    Access_UserFile().Clear();
    USR.USERID = "BOB";
    ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    const std::uint32_t id = write_definition("Fringe Benefit Listing", [] {
        PRLIM.USERID = "BOB";
        PRLIM.LOCKED = 1;
    });
    session.next_window("UpdateFringeBenefitListingLimits", [](WindowDriver& f) {
        EXPECT_FALSE(f.enabled("?PRLIM:REPORTTITLE"));
        f.press("?PRINT");
        f.press("?OK");
    });
    (void)stored(id);
    (void)open("UpdateFringeBenefitListingLimits", framework::ChangeRecord);
    EXPECT_EQ(stored(id).ReportTitle.clip(), "Union Listing");
    EXPECT_EQ(stored(id).MODIFYDATE, 0);
    ASSERT_GT(exported().size(), 1u);
    EXPECT_EQ(exported()[1], "Union Fringe Listing");
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing
