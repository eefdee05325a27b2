// Tags and in-use marks of batches, the tag filter, and the manual batch order.
#include <gtest/gtest.h>

#include "platform/framework/keys.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class BatchTagsTest : public BatchFixture {};

TEST_F(BatchTagsTest, TaggingMarksTheBatchInUseAndUntaggingReleasesIt) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 2, 2).press("?DASTAG");
        EXPECT_EQ(trimmed(w.cell("?BROWSE:1", 2, 1)), "*");
        EXPECT_EQ(w.look("?BROWSE:1", 2, 1).icon, 2);
        EXPECT_EQ(batch(2)->INUSE.clip(), "ADM");
        EXPECT_TRUE(BrowsePRBatch::Tagged(2));
        w.select_row("?BROWSE:1", 1, 2).press_key(key::Space);  // the space bar tags too
        EXPECT_EQ(TAGQUE.records(), 2u);
        w.select_row("?BROWSE:1", 2, 1);  // a click on the tag column
        EXPECT_EQ(batch(2)->INUSE.clip(), "");
        EXPECT_FALSE(BrowsePRBatch::Tagged(2));
        w.close();
    });
    open("BrowsePRBatch");
    // closing releases what is still tagged
    EXPECT_EQ(batch(1)->INUSE.clip(), "");
    EXPECT_EQ(TAGQUE.records(), 0u);
}

TEST_F(BatchTagsTest, ABatchHeldAtAnotherStationIsTakenOnlyAfterTheQuestion) {
    add_batch({.id = 1, .in_use = "BOB"});
    add_batch({.id = 2, .in_use = "SUE"});  // SUE signed out: taken without asking
    sign_in_elsewhere("BOB");
    session.expect_message("in use |by user BOB", "&Cancel");
    session.expect_message("in use |by user BOB", "&Proceed");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?DASTAG");
        EXPECT_EQ(batch(1)->INUSE.clip(), "BOB");
        EXPECT_FALSE(BrowsePRBatch::Tagged(1));
        w.select_row("?BROWSE:1", 1, 2).press("?DASTAG");
        EXPECT_EQ(batch(1)->INUSE.clip(), "ADM");
        w.select_row("?BROWSE:1", 2, 2).press("?DASTAG");
        EXPECT_EQ(batch(2)->INUSE.clip(), "ADM");
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchTagsTest, TagAllIsRefusedWholeWhileAnotherUserHoldsABatch) {
    add_batch({.id = 1});
    add_batch({.id = 2, .in_use = "BOB"});
    session.expect_message("Cannot Tag All", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?DASTAGALL");
        EXPECT_EQ(TAGQUE.records(), 0u);
        EXPECT_EQ(batch(1)->INUSE.clip(), "");
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchTagsTest, TagAllLeavesOtherOwnersProtectedBatchesAloneAndReverseKeepsMarks) {
    for (std::uint16_t id = 1; id <= 12; ++id) add_batch({.id = id});  // more than a page
    add_batch({.id = 13, .owner = "BOB", .secure = 1});
    add_batch({.id = 14, .owner = "BOB", .secure = 0});
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?DASTAGALL");
        EXPECT_EQ(TAGQUE.records(), 13u);
        EXPECT_FALSE(BrowsePRBatch::Tagged(13));
        EXPECT_EQ(batch(13)->INUSE.clip(), "");
        EXPECT_EQ(batch(12)->INUSE.clip(), "ADM");  // beyond the first page too
        EXPECT_EQ(batch(14)->INUSE.clip(), "ADM");
        w.press("?DASREVTAG");
        EXPECT_EQ(TAGQUE.records(), 1u);
        EXPECT_TRUE(BrowsePRBatch::Tagged(13));
        EXPECT_EQ(batch(14)->INUSE.clip(), "ADM");  // marks stay as they were
        w.press("?DASUNTAGALL");
        EXPECT_EQ(TAGQUE.records(), 0u);
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchTagsTest, TheTagFilterCyclesThroughTaggedUntaggedAndAll) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?DASTAG");
        struct Step {
            const char* text;
            int rows;
        };
        for (const Step s : {Step{"Showing Tagged", 1}, Step{"Showing UnTagged", 1}, Step{"Show All", 2}}) {
            w.press("?DASSHOWTAG");
            EXPECT_EQ(w.text("?DASSHOWTAG"), s.text);
            EXPECT_EQ(w.rows("?BROWSE:1"), s.rows) << s.text;
        }
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(BatchTagsTest, MovingBatchesKeepsTheSameSortIds) {
    for (std::uint16_t id = 1; id <= 5; ++id) add_batch({.id = id, .sort = id * 10u});
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        const auto order = [&w] {
            std::string s;
            for (int r = 1; r <= w.rows("?BROWSE:1"); ++r) s += trimmed(w.cell("?BROWSE:1", r, 2));
            return s;
        };
        w.select_row("?BROWSE:1", 1, 2).press("?MOVEUP");  // already first: nothing
        EXPECT_EQ(order(), "12345");
        w.select_row("?BROWSE:1", 3, 2).press("?MOVEBEGIN");
        EXPECT_EQ(order(), "31245");
        w.select_row("?BROWSE:1", 1, 2).press("?MOVEDOWN");
        EXPECT_EQ(order(), "13245");
        w.select_row("?BROWSE:1", 2, 2).press("?MOVEEND");
        EXPECT_EQ(order(), "12453");
        w.close();
    });
    open("BrowsePRBatch");
    std::vector<std::uint32_t> sorts;
    Access_PRBatch().Set(PRB_KeySortID);
    while (Access_PRBatch().Next() == data::Level::Benign) sorts.push_back(PRB.SortID);
    EXPECT_EQ(sorts, (std::vector<std::uint32_t>{10, 20, 30, 40, 50}));
}

TEST_F(BatchTagsTest, AnotherUsersProtectedBatchShowsItsProtection) {
    add_batch({.id = 1, .owner = "BOB", .secure = 1});
    add_batch({.id = 2, .owner = "BOB", .secure = 2});
    add_batch({.id = 3, .owner = "BOB", .secure = 0});
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        EXPECT_EQ(w.text("?TIMESHEETGROUP"),
                  "Entries Included in Highlighted Batch can only be modified by user BOB       ");
        EXPECT_FALSE(w.enabled("?TIMESHEETGROUP"));
        EXPECT_TRUE(w.visible("?LIST:TIMEBYEMPLOYEE"));
        w.select_row("?BROWSE:1", 2, 2);
        EXPECT_EQ(w.text("?TIMESHEETGROUP"),
                  "Entries Included in Highlighted Batch can only be viewed by user BOB       ");
        EXPECT_FALSE(w.visible("?LIST:TIMEBYEMPLOYEE"));
        w.select_row("?BROWSE:1", 3, 2);
        EXPECT_EQ(w.text("?TIMESHEETGROUP"), "Entries Included in Highlighted Batch");
        EXPECT_TRUE(w.enabled("?TIMESHEETGROUP"));
        w.close();
    });
    open("BrowsePRBatch");
}

}  // namespace
}  // namespace qal::timesheets::testing
