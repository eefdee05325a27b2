// Numbers the set-up windows cannot show or store are refused at the entry, the old value kept.
#include <gtest/gtest.h>

#include "platform/data/records/PRUnHd.h"
#include "setup/tests/setup_options_fixture.h"
#include "setup/tests/state_fixture.h"
#include "setup/tests/union_fixture.h"

namespace qal::setup::testing {
namespace {

using framework::ChangeRecord;
using framework::RequestCompleted;

class OptionsEntryRefusal : public SetupOptionsTest {};

TEST_F(OptionsEntryRefusal, LimitForRegularHoursRefusesWhatItsSpinCannotShow) {
    for (const char* typed : {"1040", "2500"})
        session.expect_message(std::string("\"") + typed + "\" is not a valid entry for this field.", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3");
        for (const char* typed : {"1040", "2500"}) {
            w.type("?SYS:REGULARHOURLIMIT", typed);
            EXPECT_EQ(w.text("?SYS:REGULARHOURLIMIT"), "40") << typed;
        }
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRSetup", ChangeRecord), RequestCompleted);
    EXPECT_EQ(stored().REGULARHOURLIMIT, Decimal(40));
}

TEST_F(UnionTest, UnionIdRefusesWhatItsPictureOrFieldCannotHold) {
    add_user(1);
    add_union(3, "Electricians");
    for (const char* typed : {"65638", "1000"})
        session.expect_message(std::string("\"") + typed + "\" is not a valid entry for this field.", "OK");
    session.on_window("BrowsePRUnHd",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.on_window("UpdatePRUnHd", [](WindowDriver& f) {
        for (const char* typed : {"65638", "1000"}) {
            f.type("?PRUH:UNIONID", typed);
            EXPECT_EQ(f.text("?PRUH:UNIONID"), "3") << typed;
        }
        f.press("?OK");
    });
    open("BrowsePRUnHd");
    PRUH = PRUnHdRecord{};
    PRUH.UNIONID = 3;
    EXPECT_EQ(Access_PRUnHd().TryFetch(PRUH_KEYUNIONID), data::Level::Benign);
}

TEST_F(StateTest, DisabilityRateRefusesWhatItsPictureCannotShow) {
    add_state("NY", "New York");
    session.expect_message("\"12345.6789\" is not a valid entry for this field.", "OK");
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "?TAB2");
        const std::string before = f.text("?PRS:SDIRATE");
        f.type("?PRS:SDIRATE", "12345.6789");
        EXPECT_EQ(f.text("?PRS:SDIRATE"), before);
        f.type("?PRS:SDIRATE", "1.25").press("?OK");
    });
    ASSERT_TRUE(load_state("NY"));
    EXPECT_EQ(open("UpdatePRState", ChangeRecord), RequestCompleted);
    ASSERT_TRUE(load_state("NY"));
    EXPECT_EQ(PRS.SDIRate, *Decimal::parse("1.25"));
}

}  // namespace
}  // namespace qal::setup::testing
