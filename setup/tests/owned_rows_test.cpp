// The rows a set-up form shows and adds belong to the record it edits: a typed key that another
// record holds is refused, a changed key takes the rows along, and a new record cancelled after
// rows were added leaves none behind.
#include <gtest/gtest.h>

#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/framework/keys.h"
#include "setup/UnionTables.h"
#include "setup/tests/union_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

// Drives the union, fringe table and billing craft table forms through scripted windows, then
// checks what is left in the files. Handlers are registered first; the later open() runs the form,
// and a button that opens another form runs that form's handler within the first. Records travel
// in global buffers such as PRUT and PRUH. The two lookup helpers clear a buffer and fetch by id
// into it, so the tests use them both to check a row and to load the record a form is about to
// edit.
bool table_stored(std::uint16_t id) {
    PRUT = PRUnTablRecord{};
    PRUT.TABLEID = id;
    return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == data::Level::Benign;
}

bool union_stored(std::uint16_t id) {
    PRUH = PRUnHdRecord{};
    PRUH.UNIONID = id;
    return Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == data::Level::Benign;
}

TEST_F(UnionTest, CopyIntoANewTableRefusesATakenIdAndCancelLeavesNothing) {
    add_user(1);
    add_union(1, "Carpenters");
    add_table(1, "1", "Source");
    add_table(2, "1", "Other");
    add_line(1, 7, "H", 3);
    add_line(1, 8, "F", 40);
    add_line(2, 9, "H", 1);
    BuildFringeTreeQ();
    session.expect_message("Duplicate Table ID", "OK");
    session.next_window("CopyFringes", [](WindowDriver& c) { c.select_row("?LIST", 1, 2).press("?SELECT"); });
    session.on_window("UpdatePRUnTabl", [](WindowDriver& t) {
        t.type("?PRUT:TABLEID", "2");  // table 2's id: refused, its lines are not shown
        EXPECT_EQ(t.text("?PRUT:TABLEID"), "");
        EXPECT_EQ(t.rows("?BROWSE:2"), 0);
        t.type("?PRUT:TABLEID", "5").type("?PRUT:DESCRIPTION", "Copy");
        t.press("?COPYFRINGES");
        // The copied lines are already stored under table 5 while the form is open, so the cancel
        // below has real rows to remove, not just a list on screen.
        EXPECT_EQ(lines_of(5), "7:3|8:40");
        EXPECT_EQ(t.rows("?BROWSE:2"), 2);
        t.press("?CANCEL");
    });
    // Besides checking, this leaves union 1 in PRUH before the table form opens.
    ASSERT_TRUE(union_stored(1));
    EXPECT_EQ(open("UpdatePRUnTabl", InsertRecord), RequestCancelled);
    // Table 2's id was typed into the cancelled form, so a clean-up that went by the refused id
    // would turn this into an empty string.
    EXPECT_EQ(lines_of(2), "9:1");
    EXPECT_EQ(lines_of(5), "");
    EXPECT_FALSE(table_stored(5));
}

TEST_F(UnionTest, CancelledNewUnionLeavesNoTablesNorLines) {
    add_user(1);
    add_fringe(5, "Vacation");
    session.on_window("UpdatePRUnHd", [](WindowDriver& f) {
        f.type("?PRUH:UNIONID", "7").type("?PRUH:DESCRIPTION", "Masons");
        f.press("?INSERT:2");
        EXPECT_EQ(f.rows("?BROWSE:2"), 1);
        f.press("?CANCEL");
    });
    session.on_window("UpdatePRUnTabl", [](WindowDriver& t) {
        t.type("?PRUT:TABLEID", "31").type("?PRUT:DESCRIPTION", "Base");
        t.press("?INSERT:2").press("?OK");
    });
    session.on_window("UpdatePRUnDet", [](WindowDriver& d) {
        d.type("?PRUD:FRINGEID", "5").press("?PRUD:TYPE:RADIO1").type("?PRUD:RATE", "2").press("?OK");
    });
    EXPECT_EQ(open("UpdatePRUnHd", InsertRecord), RequestCancelled);
    EXPECT_FALSE(union_stored(7));
    EXPECT_FALSE(table_stored(31));
    // Checked apart from the table, because lines two levels below the cancelled union could stay
    // behind even when table 31 itself is gone.
    EXPECT_EQ(lines_of(31), "");
}

TEST_F(UnionTest, ChangedUnionIdTakesItsTablesAndATakenIdIsRefused) {
    add_user(1);
    add_union(3, "Electricians");
    add_union(4, "Plumbers");
    add_table(31, "3", "Inside");
    add_table(41, "4", "Pipe");
    session.expect_message("Duplicate Union ID", "OK");
    session.on_window("UpdatePRUnHd", [](WindowDriver& f) {
        f.type("?PRUH:UNIONID", "4");  // the plumbers' id
        EXPECT_EQ(f.text("?PRUH:UNIONID"), "3");
        f.type("?PRUH:UNIONID", "9");
        EXPECT_EQ(f.rows("?BROWSE:2"), 1);  // still the electricians' table
        f.press("?OK");
    });
    // Loads union 3 into PRUH as the record to change; the form falls back to its id when "4" is
    // refused.
    ASSERT_TRUE(union_stored(3));
    EXPECT_EQ(open("UpdatePRUnHd", ChangeRecord), RequestCompleted);
    EXPECT_FALSE(union_stored(3));
    // The fetch leaves table 31 in PRUT for the next check, and the fetch of table 41 overwrites
    // it, so each check must directly follow its own fetch.
    ASSERT_TRUE(table_stored(31));
    EXPECT_EQ(PRUT.UNIONID.clip(), "9");
    ASSERT_TRUE(table_stored(41));
    EXPECT_EQ(PRUT.UNIONID.clip(), "4");
}

class CraftKeyTest : public UnionTest {
  protected:
    static void add_craft_table(const char* id) {
        PRCT = PRCTableRecord{};
        PRCT.TableID = id;
        PRCT.Description = "Standard";
        ASSERT_EQ(Access_PRCTable().TryInsert(), data::Level::Benign);
        PRCTD = PRCTDetRecord{};
        PRCTD.TableID = id;
        PRCTD.Craft = "EL";
        ASSERT_EQ(Access_PRCTDet().TryInsert(), data::Level::Benign);
    }
    static std::string tables_of_lines() {
        std::string out;
        Access_PRCTDet().Set(PRCTD_KEYTABLEID);
        while (Access_PRCTDet().Next() == data::Level::Benign)
            out += (out.empty() ? "" : "|") + PRCTD.TableID.clip();
        return out;
    }
};

TEST_F(CraftKeyTest, ChangedBillingCraftTableIdTakesItsLines) {
    add_user(1);
    add_craft_table("T1");
    add_craft_table("T2");
    session.expect_message("Duplicate Table ID", "OK");
    session.on_window("UpdatePRCTable", [](WindowDriver& f) {
        f.type("?PRCT:TABLEID", "T2");
        EXPECT_EQ(f.text("?PRCT:TABLEID"), "T1");
        f.type("?PRCT:TABLEID", "T3");
        EXPECT_EQ(f.rows("?LIST"), 1);
        f.press("?OK");
    });
    // PRCT still holds T2, the last table added, so T1 has to be fetched before the form can
    // change it.
    PRCT.TableID = "T1";
    ASSERT_EQ(Access_PRCTable().TryFetch(PRCT_KEYTABLEID), data::Level::Benign);
    EXPECT_EQ(open("UpdatePRCTable", ChangeRecord), RequestCompleted);
    // Each table began with one line, "T1|T2" in key order. T1's line must now read T3 and sort
    // last; a line left behind would give "T1|T2" again.
    EXPECT_EQ(tables_of_lines(), "T2|T3");
}

}  // namespace
}  // namespace qal::setup::testing
