// Pay packages with their items, and the pay item form.
#include <gtest/gtest.h>

#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "setup/tests/union_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

// Tests pay packages and the items they own by scripting the package browse, the package form and
// the item form, then reading both files back. An item points to its package through PAYPAKID, and
// items can be stored while their package is still being added, which is why cancelling has to
// remove them too. The walks below go through the global PRPI and PRPP buffers and overwrite them,
// so a test that needs a record afterwards must fetch it again. Job search settings are globals as
// well and outlive a single form.
class PayPackageTest : public UnionTest {
  protected:
    // "package:description:unit:rate:paytype" of every item, in key order.
    static std::string items() {
        std::string out;
        Access_PRPayItm().Set(PRPI_KEYPAYPAKID);
        while (Access_PRPayItm().Next() == data::Level::Benign)
            out += (out.empty() ? "" : "|") + std::to_string(PRPI.PAYPAKID) + ":" + PRPI.Description.clip() +
                   ":" + PRPI.UNITNAME.clip() + ":" + Value(PRPI.RATE).as_text() + ":" +
                   std::to_string(PRPI.PayType);
        return out;
    }
    static std::size_t packages() {
        std::size_t n = 0;
        Access_PRPayPak().Set(PRPP_KEYRECORDID);
        while (Access_PRPayPak().Next() == data::Level::Benign) ++n;
        return n;
    }
};

TEST_F(PayPackageTest, NewPackageKeepsItsItemsAndListsTheirRates) {
    PRO = PROtherRecord{};
    PRO.Description = "Per Diem";
    ASSERT_EQ(Access_PROther().TryInsert(), data::Level::Benign);
    // Built after the insert because RECORDID is read back from the buffer; the same number must
    // later appear as the pay type of the Truck item.
    const std::string per_diem = "Per Diem (Other Pay Type " + std::to_string(PRO.RECORDID) + ")";
    // The last figure of an item is its pay type: 0 for the default Salary, the record id for Per
    // Diem. "Nothing" shows the defaults of an untouched form, unit Hour and rate 0.
    const std::string expected =
        "1:Labor:Hour:25:0|1:Truck:Flat:1234.5:" + std::to_string(PRO.RECORDID) + "|1:Nothing:Hour:0:0";
    session.on_window("BrowsePRPayPak", [](WindowDriver& w) {
        w.press("?INSERT");
        ASSERT_EQ(w.rows("?BROWSE:1"), 1);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "Crew Week");
        w.close();
    });
    session.on_window("UpdatePRPayPak", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Pay Package");
        f.type("?PRPP:DESCRIPTION", "Crew Week");
        f.press("?INSERT").press("?INSERT").press("?INSERT");
        ASSERT_EQ(f.rows("?LIST"), 3);
        // Rows are found by description, so these checks do not depend on the order in which the
        // form lists its items.
        const int flat = f.find_row("?LIST", 1, "Truck");
        EXPECT_EQ(f.cell("?LIST", flat, 2), "Flat rate of 1,234.5");
        EXPECT_EQ(f.cell("?LIST", f.find_row("?LIST", 1, "Labor"), 2), "25.000 per Hour");
        // A zero rate reads "None" although the item's unit is Hour, so the rate is looked at
        // before the unit when the text is made.
        EXPECT_EQ(f.cell("?LIST", f.find_row("?LIST", 1, "Nothing"), 2), "None");
        f.press("?OK");
    });
    // The three item handlers answer the three Insert presses in this order. This first one also
    // checks the defaults of a new item before typing anything.
    session.next_window("UpdatePRPayItm", [](WindowDriver& i) {
        EXPECT_EQ(i.text("?PRPI:UNITNAME"), "Hour");
        EXPECT_EQ(i.text("?PAYTYPELIST"), "Salary");
        EXPECT_FALSE(i.visible("?PRPI:GLACCOUNT"));
        i.type("?PRPI:DESCRIPTION", "Labor").type("?PRPI:RATE", "25").press("?OK");
    });
    session.next_window("UpdatePRPayItm", [per_diem](WindowDriver& i) {
        i.type("?PRPI:DESCRIPTION", "Truck").choose("?PRPI:UNITNAME", "Flat");
        EXPECT_EQ(i.text("?PRPI:RATE:PROMPT"), "Flat rate");
        i.type("?PRPI:RATE", "1234.5").choose("?PAYTYPELIST", per_diem);
        // Choosing Job brings up the job field, which stays empty here, and the item is still
        // accepted.
        i.choose("?PRPI:DETAILTYPE", "Job");
        EXPECT_TRUE(i.visible("?PRPI:JOBID"));
        EXPECT_FALSE(i.visible("?PRPI:GLACCOUNT"));
        i.press("?OK");
    });
    session.next_window("UpdatePRPayItm",
                        [](WindowDriver& i) { i.type("?PRPI:DESCRIPTION", "Nothing").press("?OK"); });
    open("BrowsePRPayPak");
    EXPECT_EQ(items(), expected);
}

TEST_F(PayPackageTest, CancelledNewPackageTakesItsItemsAlong) {
    GLO.CONFIRMCANCEL = 1;
    session.expect_message("Are you sure you want to cancel", "Yes");
    session.on_window("UpdatePRPayPak", [](WindowDriver& f) {
        // The item form is saved with OK before the package is cancelled, so a stored item exists
        // at that moment and the confirmation comes from the package form.
        f.type("?PRPP:DESCRIPTION", "Dropped").press("?INSERT").press("?CANCEL");
    });
    session.on_window("UpdatePRPayItm",
                      [](WindowDriver& i) { i.type("?PRPI:DESCRIPTION", "Lost").press("?OK"); });
    EXPECT_EQ(open("UpdatePRPayPak", InsertRecord), RequestCancelled);
    EXPECT_EQ(packages(), 0u);
    EXPECT_EQ(items(), "");
}

TEST_F(PayPackageTest, ReadOnlyUserMayLookButSavesNothing) {
    PRPP = PRPayPakRecord{};
    PRPI = PRPayItmRecord{};
    PRPP.Description = "Base";
    ASSERT_EQ(Access_PRPayPak().TryInsert(), data::Level::Benign);
    // The insert above has filled in RECORDID, so the package must be stored before its item can
    // point to it.
    PRPI.PAYPAKID = PRPP.RECORDID;
    PRPI.Description = "Labor";
    ASSERT_EQ(Access_PRPayItm().TryInsert(), data::Level::Benign);
    PRREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    session.on_window("BrowsePRPayPak", [](WindowDriver& w) {
        w.press("?INSERT");
        w.select_row("?BROWSE:1", 1, 2).press("?CHANGE").close();
    });
    session.on_window("UpdatePRPayPak", [](WindowDriver& f) {
        f.type("?PRPP:DESCRIPTION", "Changed").press("?INSERT").press("?CHANGE").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.close();
    });
    session.on_window("UpdatePRPayItm", [](WindowDriver& i) {
        i.type("?PRPI:DESCRIPTION", "Changed").press("?OK");
        EXPECT_TRUE(i.is_open());
        i.close();
    });
    // Answers the question that closing a form with typed changes can bring up, so that the
    // read-only forms can be left.
    session.always_message("Are you sure you want to cancel", "Yes");
    open("BrowsePRPayPak");
    // The unit is blank because the item was inserted directly; the item form would have filled in
    // "Hour". An added item would show as a second entry.
    EXPECT_EQ(items(), "1:Labor::0:0");
    // Fetched afresh, as the buffer may still hold the "Changed" typed into the form.
    PRPP.RECORDID = 1;
    ASSERT_EQ(Access_PRPayPak().TryFetch(PRPP_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PRPP.Description.clip(), "Base");
}

TEST_F(PayPackageTest, TypedJobIsCompletedFromTheJobList) {
    for (auto [id, name] : {std::pair{"120000", "Harbor Bridge"}, std::pair{"130000", "City Hall"},
                            std::pair{"131000", "City Park"}, std::pair{"1001", "Lakeside Clinic"}}) {
        JCH.JOBID = id;
        JCH.JOBNAME = name;
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    JOBIDLEN = 6;
    // Empties the search queue so that rows from an earlier job list cannot answer for the four
    // jobs just added.
    JOBSEARCHQ.free();
    // Stands in for an open package: the item form takes its package id from here, which gives the
    // leading 5 in the stored item.
    PRPP.RECORDID = 5;
    // Needed for "13" alone, which fits 130000 and 131000; row 2 is the latter. "12", "harbor" and
    // "lakeside" each fit one job and are completed without a list.
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& s) {
        EXPECT_EQ(s.rows("?LIST"), 2);
        s.select_row("?LIST", 2).press("?SELECT");
    });
    session.on_window("UpdatePRPayItm", [](WindowDriver& i) {
        i.choose("?PRPI:DETAILTYPE", "Job");
        i.type("?PRPI:JOBID", "12");  // the start of one id
        EXPECT_EQ(i.text("?PRPI:JOBID"), "120000");
        i.type("?PRPI:JOBID", "harbor");  // a part of one name
        EXPECT_EQ(i.text("?PRPI:JOBID"), "120000");
        i.type("?PRPI:JOBID", "13");  // two ids begin so: the user picks
        EXPECT_EQ(i.text("?PRPI:JOBID"), "131000");
        JOBIDLEN = 0;  // no set width: the id is the search row's up to its name
        i.type("?PRPI:JOBID", "lakeside");
        EXPECT_EQ(i.text("?PRPI:JOBID"), "1001");
        JOBIDLEN = 6;
        i.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRPayItm", InsertRecord), RequestCompleted);
    // The width is a global, so it is put back to 0 for whatever runs next.
    JOBIDLEN = 0;
    EXPECT_EQ(items(), "5::Hour:0:0");
}

}  // namespace
}  // namespace qal::setup::testing

#include "setup/DemoUnionsAndPackages.h"

namespace qal::setup::testing {
namespace {

TEST_F(PayPackageTest, DemoSetsUpAUnionTableAndPackage) {
    add_user(1);
    // The demo's table line refers to fringe 3, seen below as "3:4.25", so that fringe is added
    // first.
    add_fringe(3, "Health");
    std::string report;
    // The report text is printed just when the demo returns false, to tell which step failed.
    EXPECT_TRUE(DemoUnionsAndPackages(report)) << report;
    EXPECT_EQ(items(), "1:Regular Hours:Hour:32.5:0|1:Truck Allowance:Flat:75:0");
    EXPECT_EQ(lines_of(1), "3:4.25");
    EXPECT_EQ(packages(), 1u);
}

}  // namespace
}  // namespace qal::setup::testing
