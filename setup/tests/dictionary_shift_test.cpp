// Shift differentials: list and form through the scripted session.
#include <thread>

#include "platform/data/database.h"
#include "platform/data/records/PRShift.h"
#include "setup/tests/dictionary_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

class ShiftTest : public DictionaryTest {
  protected:
    static void add_shift(const char* id, const char* description, int type) {
        PRSH = PRShiftRecord{};
        PRSH.ShiftID = id;
        PRSH.Description = description;
        PRSH.TYPE = static_cast<std::uint8_t>(type);
        ASSERT_EQ(Access_PRShift().TryInsert(), data::Level::Benign);
    }
    static bool fetch(const char* id) {
        PRSH.ShiftID = id;
        return Access_PRShift().TryFetch(PRSH_KEYSHIFTID) == data::Level::Benign;
    }
};

TEST_F(ShiftTest, AddRequiresIdAndDescriptionWithoutAMessageAndLogs) {
    GLO.LOGUSERACTIVITY = 2;
    session.on_window("BrowsePRShift", [](WindowDriver& w) { w.press("?INSERT").press("?CLOSE"); });
    session.on_window("Adding a Shift Differential", [](WindowDriver& f) {
        f.press("?OK");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRSH:SHIFTID"));
        f.type("?PRSH:SHIFTID", "NIGHT").press("?OK");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRSH:DESCRIPTION"));
        f.type("?PRSH:DESCRIPTION", "Night Shift").type("?PRSH:REGULARAMOUNT", "1.50").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("BrowsePRShift"), RequestCompleted);
    ASSERT_TRUE(fetch("NIGHT"));
    EXPECT_EQ(PRSH.REGULARAMOUNT.to_string(), "1.5");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Added Shift (NIGHT) Night Shift"});
}

TEST_F(ShiftTest, TypeSwitchShowsItsFieldsAndKeepsTheOthers) {
    add_shift("EVE", "Evening", 0);
    GLO.LOGUSERACTIVITY = 2;
    session.on_window("BrowsePRShift", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?CHANGE").press("?CHANGE").close();
    });
    session.next_window("UpdatePRShift", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a Shift Differential");
        f.press("?OK");  // unchanged: no log line
    });
    session.next_window("UpdatePRShift", [](WindowDriver& f) {
        f.type("?PRSH:REGULARAMOUNT", "2").type("?PRSH:OVERTIMEAMOUNT", "3");
        f.choose("?PRSH:TYPE", "Additional Percent");
        EXPECT_FALSE(f.visible("?PRSH:REGULARAMOUNT"));
        EXPECT_TRUE(f.visible("?PRSH:PERCENT"));
        f.type("?PRSH:PERCENT", "10");
        f.choose("?PRSH:TYPE", "Flat Hourly Rate");
        EXPECT_EQ(f.text("?PRSH:REGULARAMOUNT:PROMPT"), "Regular Rate");
        f.choose("?PRSH:TYPE", "Additional Amount per Hour");
        EXPECT_EQ(f.text("?PRSH:REGULARAMOUNT:PROMPT"), "Amount to Add to Regular Rate");
        EXPECT_EQ(f.text("?PRSH:REGULARAMOUNT"), "2.00");
        f.press("?OK");
    });
    open("BrowsePRShift");
    ASSERT_TRUE(fetch("EVE"));
    EXPECT_EQ(PRSH.OVERTIMEAMOUNT.to_string(), "3");
    EXPECT_EQ(PRSH.PERCENT, 10.0);
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Changed Shift (EVE) Evening"});
}

TEST_F(ShiftTest, DeleteAsksThenLogsAndReadOnlyIsRefused) {
    add_shift("EVE", "Evening", 0);
    add_shift("NIGHT", "Night", 1);
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Are you sure you want to delete", "&No")
        .expect_message("Are you sure you want to delete", "&Yes");
    session.next_window("BrowsePRShift", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?SELECT"));
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        w.close();
    });
    open("BrowsePRShift");
    EXPECT_FALSE(fetch("EVE"));
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted Shift (EVE) Evening"});

    SETUPREADONLY = 1;
    session.expect_message("Insufficient Access", "OK").expect_message("Insufficient Access", "OK");
    session.next_window("BrowsePRShift",
                        [](WindowDriver& w) { w.press("?INSERT").press("?DELETE").close(); });
    open("BrowsePRShift");
    EXPECT_TRUE(fetch("NIGHT"));
}

TEST_F(ShiftTest, AFailedSaveLeavesNoLogLine) {
    add_shift("EVE", "Evening", 0);
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("This record was changed by another station.", "OK");
    session.on_window("BrowsePRShift",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.next_window("UpdatePRShift", [](WindowDriver& f) {
        f.type("?PRSH:REGULARAMOUNT", "2");
        // Another station changes the shift meanwhile.
        std::thread([] {
            ASSERT_TRUE(fetch("EVE"));
            PRSH.Description = "Late";
            EXPECT_EQ(Access_PRShift().TryUpdate(), data::Level::Benign);
            data::close_thread_connection();
        }).join();
        f.press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open("BrowsePRShift");
    ASSERT_TRUE(fetch("EVE"));
    EXPECT_EQ(PRSH.Description.clip(), "Late");
    EXPECT_TRUE(log_actions().empty());
}

TEST_F(ShiftTest, SelectModeLeavesThePickInTheBuffer) {
    add_shift("EVE", "Evening", 0);
    add_shift("NIGHT", "Night", 1);
    session.next_window("BrowsePRShift", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?SELECT"));
        w.select_row("?BROWSE:1", 2).press("?SELECT");
    });
    EXPECT_EQ(open("BrowsePRShift", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRSH.ShiftID.clip(), "NIGHT");
}

}  // namespace
}  // namespace qal::setup::testing
