// Billing craft tables with their craft lines, and the billing craft picker of a job.
#include <gtest/gtest.h>

#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/framework/keys.h"
#include "setup/tests/union_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

// Runs the billing craft table browse, its form, the craft line form and the pickers against one
// stored table, T1, and one craft, EL at 85, which the constructor adds for each test. A test
// scripts its windows, opens the first one and then compares the stored lines, the activity log or
// the list of opened windows. Handlers given with next_window are used up in the order they were
// added, one per opening, while on_window serves repeated openings. The constructor uses EXPECT
// because a fatal ASSERT cannot be used in a constructor.
class CraftTableTest : public UnionTest {
  protected:
    CraftTableTest() {
        PRCT = PRCTableRecord{};
        PRCT.TableID = "T1";
        PRCT.Description = "Standard";
        EXPECT_EQ(Access_PRCTable().TryInsert(), data::Level::Benign);
        PRBC = PRBCraftRecord{};
        PRBC.Craft = "EL";
        PRBC.Description = "Electrician";
        PRBC.BILLRATE = Decimal(85);
        EXPECT_EQ(Access_PRBCraft().TryInsert(), data::Level::Benign);
    }
    // Walks the file in table key order and gives "table:craft:description:rate" per line, joined
    // by "|". The walk reads through PRCTD, so whatever that buffer held before is lost.
    static std::string lines() {
        std::string out;
        Access_PRCTDet().Set(PRCTD_KEYTABLEID);
        while (Access_PRCTDet().Next() == data::Level::Benign)
            out += (out.empty() ? "" : "|") + PRCTD.TableID.clip() + ":" + PRCTD.Craft.clip() + ":" +
                   PRCTD.Description.clip() + ":" + PRCTD.BILLRATE.to_string();
        return out;
    }
};

TEST_F(CraftTableTest, ReadOnlyUserCannotSaveATableNorAddLines) {
    add_user(1);
    PRREADONLY = 1;
    // Logging is switched on so that the empty log at the end shows that nothing was saved, not
    // that nothing was being logged.
    GLO.LOGUSERACTIVITY = 2;
    session.always_message("Insufficient Access", "OK");
    session.on_window("BrowsePRCTable", [](WindowDriver& w) {
        w.press("?INSERT");
        w.select_row("?BROWSE:1", 1).press("?CHANGE").close();
    });
    session.on_window("UpdatePRCTable", [](WindowDriver& f) {
        // This title also guards the refused insert in the browse: had that opened the form, the
        // handler would meet a different title.
        EXPECT_EQ(f.title(), "Changing a Billing Craft Table  (Standard)");
        f.type("?PRCT:DESCRIPTION", "Renamed").press("?INSERT").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open("BrowsePRCTable");
    // Reads the table back from the file, since the buffer may still carry the "Renamed" typed
    // into the form.
    PRCT.TableID = "T1";
    ASSERT_EQ(Access_PRCTable().TryFetch(PRCT_KEYTABLEID), data::Level::Benign);
    EXPECT_EQ(PRCT.Description.clip(), "Standard");
    EXPECT_TRUE(log_actions().empty());
}

TEST_F(CraftTableTest, WithoutTheBillingCraftRightNothingOpens) {
    add_user(1, 1, 0);
    session.always_message("Access Denied", "OK");
    session.on_window("BrowsePRCTable", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?CHANGE").press("?INSERT").close();
    });
    open("BrowsePRCTable");
    // Both buttons were pressed, so a list holding just the browse shows that neither of them got
    // as far as the form.
    EXPECT_EQ(session.windows(), std::vector<std::string>{"BrowsePRCTable"});
}

TEST_F(CraftTableTest, CraftLinesTakeTheCraftsRateAndAChangedTableIsLogged) {
    add_user(1);
    GLO.LOGUSERACTIVITY = 2;
    session.on_window("BrowsePRCTable", [](WindowDriver& w) {
        // The two presses of Change take the two UpdatePRCTable handlers in turn: the first adds
        // lines, the second renames the table.
        w.select_row("?BROWSE:1", 1).press("?CHANGE").press("?CHANGE").close();
    });
    session.next_window("UpdatePRCTable", [](WindowDriver& f) {
        f.press("?INSERT").press("?INSERT");
        EXPECT_EQ(f.rows("?LIST"), 2);
        // Two craft lines have just been added, yet the table's own fields are the same, and that
        // is what decides about logging.
        f.press("?OK");  // unchanged: no log line
    });
    session.next_window("UpdatePRCTDet", [](WindowDriver& d) {
        d.type("?PRCTD:DESCRIPTION", "typed").type("?PRCTD:BILLRATE", "10");
        d.type("?PRCTD:CRAFT", "EL");  // an existing craft replaces what was typed
        EXPECT_EQ(d.text("?PRCTD:DESCRIPTION"), "Electrician");
        d.type("?PRCTD:BILLRATE", "90").press("?OK");  // typed after the craft: kept
    });
    session.next_window("UpdatePRCTDet", [](WindowDriver& d) {
        d.type("?PRCTD:DESCRIPTION", "Helper").type("?PRCTD:BILLRATE", "20");
        d.type("?PRCTD:CRAFT", "ZZ");  // not in the dictionary: the lookup opens and is cancelled
        EXPECT_EQ(d.text("?PRCTD:CRAFT"), "ZZ");
        EXPECT_EQ(d.text("?PRCTD:DESCRIPTION"), "");
        d.press("?OK");
    });
    session.on_window("BrowsePRBCraft", [](WindowDriver& p) { p.close(); });
    session.next_window("UpdatePRCTable",
                        [](WindowDriver& f) { f.type("?PRCT:DESCRIPTION", "Union Scale").press("?OK"); });
    open("BrowsePRCTable");
    // EL keeps the 90 typed after the craft, not the craft's 85 or the earlier 10. ZZ was not
    // found, so the typed "Helper" and 20 were cleared, which leaves an empty description between
    // two colons and a rate of 0.
    EXPECT_EQ(lines(), "T1:EL:Electrician:90|T1:ZZ::0");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Changed Billing Craft Table (T1) Union Scale"});
}

// F2 in the craft presses the lookup button; a craft chosen there brings its description and
// rate, a cancelled choice changes nothing.
TEST_F(CraftTableTest, CraftLookupButtonAndF2ChooseACraft) {
    add_user(1);
    // The line form is opened here without its table form, so the table id comes from this buffer
    // and returns as the T1 of the stored line.
    PRCT.TableID = "T1";
    int picks = 0;
    session.on_window("BrowsePRBCraft", [&picks](WindowDriver& p) {
        // One handler serves both openings: the first, from F2, selects EL, and the second, from
        // the button, closes without a choice.
        if (++picks == 2) {
            p.close();
            return;
        }
        p.select_row("?BROWSE:1", 1).press("?SELECT");
    });
    session.next_window("UpdatePRCTDet", [](WindowDriver& d) {
        d.type("?PRCTD:DESCRIPTION", "typed").type("?PRCTD:BILLRATE", "10");
        d.focus("?PRCTD:CRAFT").press_key(key::F2);
        EXPECT_EQ(d.text("?PRCTD:CRAFT"), "EL");
        EXPECT_EQ(d.text("?PRCTD:DESCRIPTION"), "Electrician");
        d.type("?PRCTD:BILLRATE", "90").press("?CALLLOOKUP");  // cancelled: the typed rate stays
        EXPECT_EQ(d.text("?PRCTD:BILLRATE"), "90.00");
        d.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRCTDet", InsertRecord), RequestCompleted);
    // Exactly two openings also shows that typing the rate and saving did not bring up the picker
    // again.
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(lines(), "T1:EL:Electrician:90");
}

TEST_F(CraftTableTest, JobPickerShowsTheJobsTableOrSaysWhyNone) {
    PRCTD = PRCTDetRecord{};
    PRCTD.TableID = "T1";
    PRCTD.Craft = "EL";
    ASSERT_EQ(Access_PRCTDet().TryInsert(), data::Level::Benign);
    JCH.JOBID = "1001";
    JCH.JOBNAME = "Harbor Bridge";
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    JOBFIELD = "1001";
    // ACCOUNTFIELD carries the craft table id here: "T1" is what the picker shows as "Craft Table:
    // T1 - Standard".
    ACCOUNTFIELD = "T1";
    session.next_window("BrowsePRCTDet", [](WindowDriver& p) {
        EXPECT_EQ(p.text("?JOBSTRING"), "Job: 1001 - Harbor Bridge");
        EXPECT_EQ(p.text("?TABLESTRING"), "Craft Table: T1 - Standard");
        p.select_row("?BROWSE:1", 1).press("?SELECT");
    });
    EXPECT_EQ(open("BrowsePRCTDet", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRCTD.Craft.clip(), "EL");
    ACCOUNTFIELD = "";
    session.next_window("BrowsePRCTDet", [](WindowDriver& p) {
        EXPECT_EQ(p.text("?TABLESTRING"),
                  "No billing craft table has been set up for this job, so no crafts are available.");
        EXPECT_EQ(p.rows("?BROWSE:1"), 0);
        p.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowsePRCTDet", SelectRecord), RequestCancelled);
    // Both fields are empty by now, and the missing job has its own text, apart from that of a job
    // without a table.
    JOBFIELD = "";
    session.next_window("BrowsePRCTDet", [](WindowDriver& p) {
        EXPECT_EQ(p.text("?JOBSTRING"),
                  "No job has been assigned to this timesheet, no crafts are available.");
        p.press("?CLOSE");
    });
    open("BrowsePRCTDet", SelectRecord);
}

}  // namespace
}  // namespace qal::setup::testing
