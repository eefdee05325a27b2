// The three fixed accruals: the queues the employee form fills, the list and its detail through
// the scripted session, and the write-back.
#include <thread>

#include "employees/AccrualQueue.h"
#include "employees/ShowAge.h"
#include "employees/tests/timeoff_fixture.h"
#include "platform/data/database.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

constexpr int kYear = 2026;

class FixedAccrualTest : public TimeOffTest {
  protected:
    FixedAccrualTest() {
        add_employee(7, "Smith", "Jane");
        for (int year : {kYear - 1, kYear}) {
            EXPECT_EQ(Access_PRPrior().PrimeRecord(), data::Level::Benign);
            PRP.EmployeeID = 7;
            PRP.EarningsYear = static_cast<std::uint16_t>(year);
            PRP.YTDVacHoursUser = Decimal(year == kYear ? 16 : 40);
            PRP.YTDSickDollarsUser = Decimal(year == kYear ? 100 : 0);
            EXPECT_EQ(Access_PRPrior().TryInsert(), data::Level::Benign);
        }
        EXPECT_TRUE(fetch_employee(7));
        PRE.VacType = "H";
        PRE.VacRate = 1.25;
        PRE.VacFrequency = Decimal::from_text("250000.5");  // beyond what sick and pension hold
        PRE.VacInterval = "Month";
        PRE.VacDate = today() + 10;
        PRE.VacEarned = 20;
        PRE.WTDVacDollars = Decimal::from_text("12345678.9");
        PRE.PenType = "D";
        PRE.PenLimit = Decimal::from_text("12.3456");
        PRE.PenInterval = "Pay Period";
        EXPECT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    ~FixedAccrualTest() override {
        AccrualQueue().free();
        AccrualYearQueue().free();
        AccrualOK() = 0;
    }
    int run_list() {
        EXPECT_TRUE(FillAccrualQueues(kYear));
        AccrualOK() = 0;
        return open("UpdateVacation");
    }
};

TEST_F(FixedAccrualTest, TheListShowsTheCaptionsAndEveryChangeReachesTheEmployee) {
    session.on_window("UpdateVacation", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Time Off Accrual Setup (Jane Smith)");
        ASSERT_EQ(w.rows("?LIST"), 3);
        EXPECT_EQ(w.cell("?LIST", 1, 1), "Holiday");
        EXPECT_EQ(w.cell("?LIST", 1, 2), "1.25 Hours every 250000.5 Months");
        EXPECT_EQ(w.cell("?LIST", 2, 1), "Sick Leave");
        EXPECT_EQ(w.cell("?LIST", 2, 2), "No Accrual Defined");
        EXPECT_EQ(w.cell("?LIST", 1, 4), "16.00");
        EXPECT_EQ(w.window().control("?LIST").columns[3].heading,
                  std::to_string(year_of(today())) + " Taken");
        w.select_row("?LIST", 3).press("?CHANGE");
        EXPECT_EQ(w.cell("?LIST", 3, 2), "2 Dollars per Pay Period");
        w.press("?OK");
    });
    session.next_window("UpdateVacationDetail", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Time Off Accrual Setup Detail (Jane Smith)");
        EXPECT_EQ(f.text("?AQTYPE"), "Personal");
        EXPECT_EQ(f.text("?TYPEPROMPT"), "dollars");
        EXPECT_EQ(f.text("?AQCALCONCALC"), "Accrue Personal when taking Paid Time Off");
        EXPECT_EQ(f.text("?AQLIMIT"), "12.35");  // shown in two places, kept in four
        f.type("?AQRATE", "2").press("?CLOSE");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(run_list(), RequestCompleted);
    EXPECT_EQ(AccrualOK(), 1);
    WriteBackAccrualQueues();
    EXPECT_EQ(PRE.PenRate, 2);
    EXPECT_EQ(PRE.PenLimit.to_string(), "12.3456");
    EXPECT_EQ(PRE.VacFrequency.to_string(), "250000.5");
    EXPECT_EQ(PRE.WTDVacDollars.to_string(), "12345678.9");
    EXPECT_EQ(PRE.VacRate, 1.25);
    EXPECT_EQ(PRE.PenType.clip(), "D");
}

TEST_F(FixedAccrualTest, CancelDropsTheDetailsAndAReadOnlyUserCannotKeepThem) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdateVacation", [](WindowDriver& w) {
        w.select_row("?LIST", 1).press("?CHANGE").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    session.next_window("UpdateVacationDetail",
                        [](WindowDriver& f) { f.type("?AQEARNED", "99").press("?CLOSE"); });
    EXPECT_EQ(run_list(), RequestCancelled);
    EXPECT_EQ(AccrualOK(), 0);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_DOUBLE_EQ(PRE.VacEarned, 20);
}

TEST_F(FixedAccrualTest, PastDatesAreRefusedWhereTheyMatter) {
    session.expect_message("The Next Accrual Date must be a future date.", "OK")
        .expect_message("The Limit Reset Date must be a future date.", "OK");
    session.on_window("UpdateVacation", [](WindowDriver& w) {
        w.select_row("?LIST", 1).press("?CHANGE").select_row("?LIST", 3).press("?CHANGE").press("?OK");
    });
    session.next_window("UpdateVacationDetail", [](WindowDriver& f) {
        f.type("?AQDATE", format_date(today() - 1, "@d1")).press("?CLOSE");
        EXPECT_TRUE(f.is_open());
        EXPECT_EQ(f.window().focus(), f.window().number("?AQDATE"));
        f.type("?AQDATE", format_date(today(), "@d1")).press("?CLOSE");  // today is accepted
        EXPECT_FALSE(f.is_open());
    });
    session.next_window("UpdateVacationDetail", [](WindowDriver& f) {
        f.check("?AQLIMITTYPE", true);
        EXPECT_EQ(f.text("?AQDATE:PROMPT"), "Limit Reset Date");
        f.press("?CLOSE");  // an empty date lies in the past
        EXPECT_TRUE(f.is_open());
        f.type("?AQDATE", format_date(today() + 30, "@d1")).press("?CLOSE");
    });
    run_list();
    WriteBackAccrualQueues();
    EXPECT_EQ(PRE.VacDate, today());
    EXPECT_EQ(PRE.PenLimitType, 1);
}

// A balance the time-off import refuses the form refuses too, with the same words.
TEST_F(FixedAccrualTest, ANegativeBalanceIsRefusedAsTheTimeOffFileIsRefusedIt) {
    session.expect_message("Holiday -80 cannot be negative.", "OK");  // the company's caption for vacation
    session.on_window("UpdateVacation",
                      [](WindowDriver& w) { w.select_row("?LIST", 1).press("?CHANGE").press("?OK"); });
    session.next_window("UpdateVacationDetail", [](WindowDriver& f) {
        f.type("?AQEARNED", "-80").press("?CLOSE");
        EXPECT_TRUE(f.is_open());
        EXPECT_EQ(f.window().focus(), f.window().number("?AQEARNED"));
        f.type("?AQEARNED", "12.5").press("?CLOSE");
        EXPECT_FALSE(f.is_open());
    });
    run_list();
    WriteBackAccrualQueues();
    EXPECT_DOUBLE_EQ(PRE.VacEarned, 12.5);
}

TEST_F(FixedAccrualTest, ChangingTheYearKeepsWhatWasTypedForEach) {
    session.on_window("UpdateVacation",
                      [](WindowDriver& w) { w.select_row("?LIST", 1).press("?CHANGE").press("?OK"); });
    session.next_window("UpdateVacationDetail", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?AYQYEAR"), std::to_string(kYear));
        EXPECT_EQ(f.text("?AQYTDHOURS"), "16.00");
        f.type("?AQYTDHOURS", "18");
        f.choose("?AYQYEAR", std::to_string(kYear - 1));
        EXPECT_EQ(f.text("?AQYTDHOURS"), "40.00");
        f.type("?AQYTDHOURS", "41");
        f.choose("?AYQYEAR", std::to_string(kYear));
        EXPECT_EQ(f.text("?AQYTDHOURS"), "18.00");
        f.press("?CLOSE");
    });
    run_list();
    WriteBackAccrualQueues();
    for (auto [year, hours] : {std::pair{kYear, "18"}, std::pair{kYear - 1, "41"}}) {
        PRP.EmployeeID = 7;
        PRP.EarningsYear = static_cast<std::uint16_t>(year);
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), data::Level::Benign);
        EXPECT_EQ(PRP.YTDVacHoursUser.to_string(), hours);
    }
}

struct RemainingCase {
    const char* name;
    bool paid;           // the last paycheck has been paid
    bool show_negative;  // SYS:SHOWZEROSICKPAYONSTUB
    const char* earned;
    const char* annual_max;
    const char* remaining;
    const char* label;
};

class RemainingTest : public FixedAccrualTest, public ::testing::WithParamInterface<RemainingCase> {};

TEST_P(RemainingTest, IsWhatTheStubWouldShow) {
    const auto& c = GetParam();
    // 10 hours taken this week, 6 of them on the last paycheck.
    ASSERT_TRUE(fetch_employee(7));
    PRE.WTDVacHours = Decimal(10);
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    set_systems([](SystemsRecord& s) { s.VacationPay = "6100"; });
    if (c.show_negative) set_systems([](SystemsRecord& s) { s.SHOWZEROSICKPAYONSTUB = 1; });
    PRTR = PRTransRecord{};
    PRTR.EmployeeID = 7;
    PRTR.TransID = 55;
    PRTR.FPPaid = c.paid ? 3 : 0;
    ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    for (const char* account : {"6100", "5000"}) {
        PRDET = PRDetailRecord{};
        PRDET.TransID = 55;
        PRDET.DETAILID = std::string(account) == "6100" ? 1 : 2;
        PRDET.DetailType = "G/L Account";
        PRDET.GLAccount = account;
        PRDET.RegHours = Decimal(6);
        ASSERT_EQ(Access_PRDetail().TryInsert(), data::Level::Benign);
    }
    session.on_window("UpdateVacation",
                      [](WindowDriver& w) { w.select_row("?LIST", 1).press("?CHANGE").press("?OK"); });
    session.next_window("UpdateVacationDetail", [&c](WindowDriver& f) {
        f.type("?AQEARNED", c.earned).type("?AQANNUALMAX", c.annual_max);
        EXPECT_EQ(f.text("?AQREMAINING"), c.remaining);
        EXPECT_EQ(f.text("?AQREMAINING:PROMPT"), c.label);
        f.press("?CLOSE");
    });
    run_list();
}

INSTANTIATE_TEST_SUITE_P(Cases, RemainingTest,
                         ::testing::Values(RemainingCase{"WeekNotYetPaid", true, false, "20", "0", "16.00",
                                                         "Remaining (Accrued less WTD Taken)"},
                                           RemainingCase{"UnpaidCheckCountsAll", false, false, "20", "0",
                                                         "10.00", "Remaining (Accrued less WTD Taken)"},
                                           RemainingCase{"AnnualMax", true, false, "20", "30", "10.00",
                                                         "Remaining (Annual Max less YTD Taken)"},
                                           RemainingCase{"NegativeHidden", true, false, "1", "0", "0.00",
                                                         "Remaining (Negative, no display)"},
                                           RemainingCase{"NegativeShown", true, true, "1", "0", "-3.00",
                                                         "Remaining (Accrued less WTD Taken)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixedAccrualTest, EachThreadHasItsOwnQueues) {
    AccrualQueue().buffer().AQTYPE = "mine";
    AccrualQueue().add();
    AccrualOK() = 1;
    std::size_t other_rows = 99;
    int other_ok = 99;
    std::thread([&] {
        other_rows = AccrualQueue().records();
        other_ok = AccrualOK();
        AccrualQueue().add();
    }).join();
    EXPECT_EQ(other_rows, 0u);
    EXPECT_EQ(other_ok, 0);
    EXPECT_EQ(AccrualQueue().records(), 1u);
}

TEST(ShowAge, CountsWholeYearsAndNeverGoesNegative) {
    const Day on = make_date(6, 15, 2026);
    EXPECT_EQ(AgeText(0, on), "");
    EXPECT_EQ(AgeText(make_date(6, 15, 1980), on), "(Age: 46)");
    EXPECT_EQ(AgeText(make_date(6, 16, 1980), on), "(Age: 45)");
    EXPECT_EQ(AgeText(make_date(7, 1, 1980), on), "(Age: 45)");
    EXPECT_EQ(AgeText(make_date(6, 16, 2026), on), "");  // not born yet
    EXPECT_EQ(AgeText(make_date(1, 1, 2030), on), "");
}

}  // namespace
}  // namespace qal::employees::testing
