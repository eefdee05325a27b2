// The coverage providers' list and form and the group members' form reached from the reporting
// window: the filer row never listed, the picker's answer, captions by request, read-only refusals.
#include <gtest/gtest.h>

#include "platform/runtime/procedures.h"
#include "reports/aca/tests/aca_company.h"

namespace qal::reports::aca::testing {
namespace {

using framework::WindowDriver;

class ProvidersTest : public AcaCompanyTest {};

TEST_F(ProvidersTest, TheListShowsProvidersOnlyAndPicksOne) {
    const auto add = [this](WindowDriver& list, const char* name) {
        session.next_window("UpdatePRInsure", [name](WindowDriver& f) {
            EXPECT_EQ(f.window().title, "Adding a Coverage Provider");
            f.type("?PRIN:PROVIDERNAME", name).type("?PRIN:PROVIDEREIN", "87-1234567");
            f.press("?OK");
        });
        list.press("?INSERT");
    };
    session.next_window("BrowsePRInsure", [&](WindowDriver& w) {
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);  // the filer row is not a provider
        add(w, "Blue Mesa Health");
        add(w, "Blue Mesa Health");  // the same name twice is kept
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.select_row("?BROWSE:1", 2).press("?SELECT");
    });
    EXPECT_EQ(open("BrowsePRInsure", framework::SelectRecord), framework::RequestCompleted);
    EXPECT_GT(PRIN.RecordID, 1u);
    EXPECT_EQ(PRIN.ProviderName.clip(), "Blue Mesa Health");
}

TEST_F(ProvidersTest, AReadOnlyUserMayLookButNotAddOrSave) {
    ASSERT_EQ(Access_PRInsure().PrimeRecord(), data::Level::Benign);
    PRIN.ProviderName = "Canyon Care";
    ASSERT_EQ(Access_PRInsure().TryInsert(), data::Level::Benign);
    PRREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    session.next_window("BrowsePRInsure", [](WindowDriver& w) {
        w.press("?INSERT");  // refused at the list
        ASSERT_EQ(w.rows("?BROWSE:1"), 1);
        w.select_row("?BROWSE:1", 1);
        w.press("?CHANGE");
        w.press("?CLOSE");
    });
    session.next_window("UpdatePRInsure", [](WindowDriver& f) {
        EXPECT_EQ(f.window().title, "Changing a Coverage Provider");
        f.type("?PRIN:PROVIDERNAME", "Renamed");
        f.press("?OK");  // refused: the form stays
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    (void)open("BrowsePRInsure");
    PRIN = PRInsureRecord{};
    PRIN.RecordID = 2;
    ASSERT_EQ(Access_PRInsure().TryFetch(PRIN_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PRIN.ProviderName.clip(), "Canyon Care");
}

TEST_F(ProvidersTest, GroupMembersAreAddedFromTheReportingWindow) {
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    session.next_window("UpdateHealthCoverageReporting", [](WindowDriver& w) {
        w.choose("?SHEET", "Form 1094-C (Cont.)");
        w.press("?MEMBERADD");
        EXPECT_EQ(w.rows("?LIST:MEMBERS"), 1);
        EXPECT_EQ(w.cell("?LIST:MEMBERS", 1, 1), "West Yard LLC");
        w.press("?OK");
    });
    session.next_window("UpdatePRALE", [](WindowDriver& f) {
        EXPECT_EQ(f.window().title, "Adding a Group Member");
        f.type("?PRA:NAME", "West Yard LLC").type("?PRA:EIN", "12-7654321");
        f.press("?OK");
    });
    (void)open("UpdateHealthCoverageReporting");
    auto& ale = Access_PRALE();
    ale.Set();
    ASSERT_EQ(ale.Next(), data::Level::Benign);
    EXPECT_EQ(PRA.EIN.clip(), "12-7654321");
}

}  // namespace
}  // namespace qal::reports::aca::testing
