// The employee's time-off plans: list and form through the scripted session.
#include <vector>

#include "employees/AccrualSetup.h"
#include "employees/tests/timeoff_fixture.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

class PlansTest : public TimeOffTest {
  protected:
    PlansTest() {
        add_employee(7, "Smith", "Jane");
        vacation = add_category("Vacation");
        sick = add_category("Sick");
    }
    static void add_plan(std::uint32_t category, double rate, int frequency, const char* interval) {
        ASSERT_EQ(Access_PREmpTO().PrimeRecord(), data::Level::Benign);
        PRETO.EMPLOYEEID = 7;
        PRETO.TIMEOFFID = category;
        PRETO.TYPE = "H";
        PRETO.RATE = rate;
        PRETO.FREQUENCY = frequency;
        PRETO.INTERVAL = interval;
        ASSERT_EQ(Access_PREmpTO().TryInsert(), data::Level::Benign);
    }
    static std::vector<PREmpTORecord> plans() {
        std::vector<PREmpTORecord> out;
        Access_PREmpTO().Set(PRETO_KEYRECORDID);
        while (Access_PREmpTO().Next() == data::Level::Benign) out.push_back(PRETO);
        return out;
    }
    int open_list() {
        (void)fetch_employee(7);
        return open("BrowsePREmpTO");
    }
    std::uint32_t vacation = 0, sick = 0;
};

struct MethodCase {
    double rate;
    const char* basis;
    int frequency;
    const char* interval;
    const char* text;
};

TEST(AccrualMethod, ReadsAsTheListShowsIt) {
    const MethodCase cases[] = {
        {0, "H", 3, "Month", "No Accrual Defined"},     {1, "H", 1, "Month", "1 Hour per Month"},
        {1.5, "H", 0, "Month", "1.5 Hours per Month"},  {8, "D", 1, "Pay Period", "8 Dollars per Pay Period"},
        {1, "H", 2, "Month", "1 Hour every 2 Months"},  {0.025, "H", 1, "Hour", "0.025 Hour per Hour"},
        {2, "H", 3, "Month", "2 Hours every 3 Months"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccrualMethodText(c.rate, std::string(c.basis) == "H", Decimal(c.frequency), c.interval),
                  c.text);
}

TEST_F(PlansTest, AddChangeAndDeleteAPlan) {
    session.expect_message("Are you sure you want to delete", "&Yes");
    session.on_window("BrowsePREmpTO", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Browse the PREmpTO file");
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);
        w.press("?INSERT");
        ASSERT_EQ(w.rows("?BROWSE:1"), 1);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Sick");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "8 Hours per Month");
        w.select_row("?BROWSE:1", 1).press("?CHANGE");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "1 Hour every 2 Months");
        w.press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);
        w.press("?CLOSE");
    });
    session.next_window("UpdatePREmpTO", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?PRTO:DESCRIPTION"), "");  // no category chosen for the person
        EXPECT_EQ(f.window().focus(), f.window().number("?PRETO:TYPE"));
        EXPECT_EQ(f.text("?TYPEPROMPT"), "hours");
        f.choose("?PRTO:DESCRIPTION", "Sick");
        EXPECT_EQ(f.title(), "Sick Accrual Setup Detail (Jane Smith)");
        EXPECT_EQ(f.text("?PRETO:TOCALCONTOHOURS"), "Accrue Sick when taking Paid Time Off");
        EXPECT_FALSE(f.enabled("?PRETO:FREQUENCY"));  // no interval yet
        f.type("?PRETO:RATE", "8").choose("?PRETO:INTERVAL", "Month").type("?PRETO:FREQUENCY", "1");
        f.type("?PRETO:DATE", format_date(today() - 30, "@d1"));  // a past date is taken as it is
        f.press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    session.next_window("UpdatePREmpTO", [](WindowDriver& f) {
        EXPECT_FALSE(f.enabled("?PRTO:DESCRIPTION"));  // a plan keeps its category
        f.choose("?PRETO:TYPE", "Dollars");
        EXPECT_EQ(f.text("?TYPEPROMPT"), "dollars");
        f.choose("?PRETO:TYPE", "Hours").type("?PRETO:RATE", "1").type("?PRETO:FREQUENCY", "2").press("?OK");
    });
    EXPECT_EQ(open_list(), RequestCompleted);
    EXPECT_TRUE(plans().empty());
}

// What is left to use of a plan is refused as the time-off detail and the time-off import refuse
// a balance, the form kept open on it.
TEST_F(PlansTest, ANegativeRemainderIsRefusedAsTheTimeOffFileIsRefusedIt) {
    add_plan(vacation, 1, 1, "Month");
    session.expect_message("Vacation -5 cannot be negative.", "OK");
    session.on_window("BrowsePREmpTO",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").press("?CLOSE"); });
    session.next_window("UpdatePREmpTO", [](WindowDriver& f) {
        f.type("?PRETO:EARNED", "-5").press("?OK");
        EXPECT_TRUE(f.is_open());
        EXPECT_EQ(f.window().focus(), f.window().number("?PRETO:EARNED"));
        f.type("?PRETO:EARNED", "5").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    open_list();
    ASSERT_EQ(plans().size(), 1u);
    EXPECT_DOUBLE_EQ(plans()[0].EARNED, 5);
}

TEST_F(PlansTest, TheIntervalSpreadsTheRateAndShowsItsFields) {
    add_plan(vacation, 1, 40, "Month");
    session.on_window("BrowsePREmpTO",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.next_window("UpdatePREmpTO", [](WindowDriver& f) {
        EXPECT_TRUE(f.enabled("?PRETO:FREQUENCY"));
        EXPECT_FALSE(f.visible("?PRETO:LIMITTYPE"));
        EXPECT_TRUE(f.visible("?PRETO:HOURSACCRUED"));
        EXPECT_FALSE(f.visible("?PRETO:CARRYOVER"));
        EXPECT_FALSE(f.visible("?PRETO:TOCALCONTOHOURS"));
        f.choose("?PRETO:INTERVAL", "Hour");
        EXPECT_EQ(f.text("?PRETO:FREQUENCY"), "1");
        EXPECT_FALSE(f.enabled("?PRETO:FREQUENCY"));
        EXPECT_FALSE(f.enabled("?PRETO:DATE"));
        EXPECT_TRUE(f.visible("?PRETO:LIMITTYPE"));
        EXPECT_FALSE(f.visible("?PRETO:RESET"));
        EXPECT_TRUE(f.visible("?PRETO:TOCALCONTOHOURS"));
        f.check("?PRETO:LIMITTYPE", true);
        EXPECT_TRUE(f.enabled("?PRETO:DATE"));
        EXPECT_EQ(f.text("?PRETO:DATE:PROMPT"), "Limit Reset Date");
        EXPECT_EQ(f.text("?PRETO:RESET"), "Reset 'Remaining to be used' to zero on 'Limit Reset Date'");
        EXPECT_TRUE(f.visible("?PRETO:CARRYOVER"));
        f.check("?PRETO:RESET", true);
        EXPECT_FALSE(f.visible("?PRETO:CARRYOVER"));
        f.choose("?PRETO:INTERVAL", "Month");  // the annual limit means nothing by the month
        EXPECT_FALSE(f.visible("?PRETO:LIMITTYPE"));
        EXPECT_FALSE(f.checked("?PRETO:LIMITTYPE"));
        EXPECT_EQ(f.text("?PRETO:DATE:PROMPT"), "Next Accrual Date");
        f.press("?OK");
    });
    open_list();
    const auto p = plans();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].RATE, 0.025);
    EXPECT_EQ(p[0].FREQUENCY.to_string(), "1");  // back on "Month" the 40 does not return
    EXPECT_EQ(p[0].LIMITTYPE, 0);
    EXPECT_EQ(p[0].INTERVAL.clip(), "Month");
}

TEST_F(PlansTest, AZeroFrequencyKeepsTheRateOnAnHourlyInterval) {
    add_plan(vacation, 3, 0, "Month");
    session.on_window("BrowsePREmpTO",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.next_window("UpdatePREmpTO",
                        [](WindowDriver& f) { f.choose("?PRETO:INTERVAL", "Reg. Hour").press("?OK"); });
    open_list();
    const auto p = plans();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].RATE, 3);
    EXPECT_EQ(p[0].FREQUENCY.to_string(), "1");
}

TEST_F(PlansTest, TakenFiguresFollowTheYearAndAreNotSaved) {
    add_plan(vacation, 1, 1, "Month");
    PRETO.WTDHOURS = Decimal(4);
    PRETO.MTDHOURS = Decimal(12);
    PRETO.MTDDOLLARS = Decimal(240);
    ASSERT_EQ(Access_PREmpTO().TryUpdate(), data::Level::Benign);
    const int year = year_of(today());
    for (int y : {year, year - 2}) {
        PRPTO = PRPRIORTORecord{};
        PRPTO.EMPLOYEEID = 7;
        PRPTO.EARNINGSYEAR = static_cast<std::uint16_t>(y);
        PRPTO.TIMEOFFID = vacation;
        PRPTO.YTDHOURS = Decimal(y == year ? 40 : 16);
        PRPTO.YTDDOLLARS = Decimal(y == year ? 800 : 320);
        ASSERT_EQ(Access_PRPRIORTO().TryInsert(), data::Level::Benign);
    }
    session.on_window("BrowsePREmpTO",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.next_window("UpdatePREmpTO", [year](WindowDriver& f) {
        EXPECT_EQ(f.text("?SELECTEDYEAR"), std::to_string(year));
        EXPECT_EQ(f.window().control("?SELECTEDYEAR").items.size(), 10u);
        EXPECT_EQ(f.text("?LOC:WTDHOURS"), "4.00");
        EXPECT_EQ(f.text("?LOC:MTDDOLLARS"), "240.00");
        EXPECT_EQ(f.text("?LOC:YTDHOURS"), "40.00");
        f.choose("?SELECTEDYEAR", std::to_string(year - 2));
        EXPECT_EQ(f.text("?LOC:WTDHOURS"), "");  // past years show only the year's figures
        EXPECT_EQ(f.text("?LOC:YTDDOLLARS"), "320.00");
        f.choose("?SELECTEDYEAR", std::to_string(year - 1));
        EXPECT_EQ(f.text("?LOC:YTDHOURS"), "");
        f.type("?LOC:YTDHOURS", "99").press("?OK");
    });
    open_list();
    PRPTO.EMPLOYEEID = 7;
    PRPTO.EARNINGSYEAR = static_cast<std::uint16_t>(year - 1);
    PRPTO.TIMEOFFID = vacation;
    EXPECT_NE(Access_PRPRIORTO().TryFetch(PRPTO_KEYEMPLOYEEYEARTIMEOFFID), data::Level::Benign);
}

TEST_F(PlansTest, AReadOnlyUserOpensAPlanButSavesNothing) {
    add_plan(vacation, 1, 1, "Month");
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK")
        .expect_message("Insufficient Access", "OK")
        .expect_message("Insufficient Access", "OK");
    session.on_window("BrowsePREmpTO", [](WindowDriver& w) {
        w.press("?INSERT").select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        w.press("?CHANGE").close();
    });
    session.next_window("UpdatePREmpTO", [](WindowDriver& f) {
        f.type("?PRETO:RATE", "5").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open_list();
    const auto p = plans();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].RATE, 1);
}

TEST_F(PlansTest, OnlyTheEmployeesOwnPlansAreListed) {
    add_plan(vacation, 1, 1, "Month");
    add_plan(sick, 2, 1, "Year");
    PRETO.EMPLOYEEID = 8;
    ASSERT_EQ(Access_PREmpTO().TryUpdate(), data::Level::Benign);
    session.on_window("BrowsePREmpTO", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?BROWSE:1"), 1);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Vacation");
        w.press("?CLOSE");
    });
    EXPECT_EQ(open_list(), RequestCompleted);
}

}  // namespace
}  // namespace qal::employees::testing
