// Supplemental pay on a paycheck of its own is withheld by the aggregate method (IRS Publication
// 15, section 7): added to the regular wages of its pay period (or the one before), figured as one
// payment, less what those wages had withheld; past a million of the year, at the highest rate.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

SampleLine bonus(const char* amount) {
    SampleLine l;
    l.type = 3;
    l.amount = D(amount);
    return l;
}

// A paycheck to post: its period end, lines, and the posting it goes in (postings in order).
struct Timesheet {
    Day period_end;
    std::vector<SampleLine> lines;
    int posting = 0;
};

struct SupplementalCase {
    const char* name;
    std::vector<Timesheet> timesheets;
    std::vector<const char*> federal;  // each paycheck's, in timesheet order
    const char* additional = "0";      // the employee's extra withholding a check
};

// 2024, single, biweekly, 2020 W-4: wages x 26 less 8,600.00, then 10% from 6,000.00, 12% from
// 17,600.00 (1,160.00 there), 22% from 53,150.00 (5,426.00 there); / 26.
// Regular 2,000.00: 43,400.00 -> 1,160.00 + 12% x 25,800.00 = 4,256.00 / 26 = 163.69.
// Bonus 1,500.00 alone: 30,400.00 -> 1,160.00 + 12% x 12,800.00 = 2,696.00 / 26 = 103.69.
// Both 3,500.00: 82,400.00 -> 5,426.00 + 22% x 29,250.00 = 11,861.00 / 26 = 456.19; the bonus
// 456.19 - 163.69 = 292.50.
// A second bonus of 500.00: 4,000.00 -> 95,400.00 -> 5,426.00 + 22% x 42,250.00 = 14,721.00 / 26
// = 566.19 - 163.69 - 292.50 = 110.00.
// Extra withholding of 20.00 goes with the regular check (183.69); on the total once: 476.19 -
// 183.69 = 292.50.
const Day kEnd = make_date(6, 14, 2024);
const Day kNext = make_date(6, 28, 2024);
const Day kMid = make_date(6, 10, 2024);  // inside the pay period ending 06/14

const SupplementalCase kCases[] = {
    {"regular posted before",
     {{kEnd, {salary("2000.00")}, 0}, {kEnd, {bonus("1500.00")}, 1}},
     {"163.69", "292.50"}},
    {"bonus first in one posting",
     {{kEnd, {bonus("1500.00")}}, {kEnd, {salary("2000.00")}}},
     {"292.50", "163.69"}},
    {"bonus in the period, another end",
     {{kEnd, {salary("2000.00")}}, {kMid, {bonus("1500.00")}}},
     {"163.69", "292.50"}},
    {"second bonus of the period",
     {{kEnd, {salary("2000.00")}, 0}, {kEnd, {bonus("1500.00")}, 1}, {kEnd, {bonus("500.00")}, 2}},
     {"163.69", "292.50", "110.00"}},
    {"no regular pay in its period: the period before",
     {{kEnd, {salary("2000.00")}, 0}, {kNext, {bonus("1500.00")}, 1}},
     {"163.69", "292.50"}},
    {"no regular pay in either period", {{kEnd, {bonus("1500.00")}}}, {"103.69"}},
    {"extra withholding once",
     {{kEnd, {salary("2000.00")}}, {kEnd, {bonus("1500.00")}}},
     {"183.69", "292.50"},
     "20.00"},
    {"one paycheck with both", {{kEnd, {salary("2000.00"), bonus("1500.00")}}}, {"456.19"}},
    // Above a million of the year's supplemental wages, 37%: 999,000.00 alone: 25,965,400.00 -
    // 615,350.00 = 25,350,050.00 x 37% + 183,647.25 = 9,563,165.75 / 26 = 367,814.07. Then
    // 2,000.00: 1,000.00 x 37% = 370.00, and 1,000.00 alone: 17,400.00 -> 10% x 11,400.00 =
    // 1,140.00 / 26 = 43.85; 413.85.
    {"past a million in the year",
     {{kEnd, {bonus("999000.00")}, 0}, {kNext, {bonus("2000.00")}, 1}},
     {"367814.07", "413.85"}},
};

class SupplementalPay : public PostTimesheets {};

TEST_F(SupplementalPay, ABonusOnItsOwnPaycheckIsWithheldWithItsPeriodsRegularPay) {
    std::uint32_t employee = 100;
    for (const SupplementalCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ++employee;
        ASSERT_TRUE(sample::write_employee({employee, c.name}));
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = employee;
        ASSERT_EQ(emp.TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.AdditionalFederal = D(c.additional);
        ASSERT_EQ(emp.Update(), Level::Benign);
        int last = 0;
        for (const Timesheet& t : c.timesheets) last = std::max(last, t.posting);
        for (int posting = 0; posting <= last; ++posting) {
            for (const Timesheet& t : c.timesheets) {
                if (t.posting != posting) continue;
                ASSERT_NE(sample::write_timesheet(1, employee, t.period_end, t.lines), 0u);
            }
            post();
            ASSERT_EQ(POSTTYPE, 99);
        }
        std::vector<PRTransRecord> mine;
        for (const auto& t : paychecks())
            if (t.EmployeeID == employee) mine.push_back(t);
        ASSERT_EQ(mine.size(), c.federal.size());
        for (std::size_t i = 0; i < mine.size(); ++i)
            EXPECT_EQ(Decimal{mine[i].Federal}, D(c.federal[i])) << "paycheck " << i + 1;
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

// Publication 15-T's annual Standard schedules of 2025 and 2026: each bracket's lower bound and the
// tentative amount there (column C), rates 10% to 37%.
struct FederalTable {
    int year;
    const char* status;
    int bounds[7];
    const char* tentative[7];
};
const FederalTable kFederal[] = {
    {2025,
     "Single",
     {6'400, 18'325, 54'875, 109'750, 203'700, 256'925, 632'750},
     {"0", "1192.50", "5578.50", "17651.00", "40199.00", "57231.00", "188769.75"}},
    {2026,
     "Single",
     {7'500, 19'900, 57'900, 113'200, 209'275, 263'725, 648'100},
     {"0", "1240.00", "5800.00", "17966.00", "41024.00", "58448.00", "192979.25"}},
    {2026,
     "Head of Household",
     {15'550, 33'250, 83'000, 121'250, 217'300, 271'750, 656'150},
     {"0", "1770.00", "7740.00", "16155.00", "39207.00", "56631.00", "191171.00"}},
};

// The year's figures as 2024's (the Step 1 amounts are the same) with the year's wage base, and
// its Standard tables.
void write_federal_year(int year, const char* ss_limit) {
    auto& y = Access_PRTAXYR();
    y.Clear();
    PRTY.YEAR = 2024;
    ASSERT_EQ(y.TryFetch(PRTY_KEYYEAR), Level::Benign);
    PRTY.YEAR = static_cast<decltype(PRTY.YEAR)>(year);
    PRTY.SSLIMIT = D(ss_limit);
    ASSERT_EQ(y.Insert(), Level::Benign);
    constexpr int kRates[] = {10, 12, 22, 24, 32, 35, 37};
    for (const FederalTable& t : kFederal) {
        if (t.year != year) continue;
        auto& tt = Access_PRTaxTbl();
        (void)tt.PrimeRecord();
        PRTT.StateID = "US";
        PRTT.Year = year;
        PRTT.TableName = t.status;
        ASSERT_EQ(tt.Insert(), Level::Benign);
        const auto id = PRTT.TABLEID;
        auto& ti = Access_PRTaxItm();
        for (int i = 0; i < 7; ++i) {
            (void)ti.PrimeRecord();
            PRTI.Type = 0;
            PRTI.TableID = id;
            PRTI.SecondaryTable = 0;
            PRTI.PayPeriod = "Annual";
            PRTI.Minimum = Decimal{t.bounds[i]};
            PRTI.TentativeAmount = D(t.tentative[i]);
            PRTI.RATE = kRates[i];
            ASSERT_EQ(ti.Insert(), Level::Benign);
        }
    }
}

struct LastPeriodCase {
    const char* name;
    int pay_periods;
    const char* marital;
    std::vector<Timesheet> timesheets;  // each in a posting of its own, in order
    std::vector<const char*> federal;
};

// Annual wage = pay x P less the 8,600.00 of Step 1; tax = column C + rate x (wage - bound), / P.
// Monthly 2026 single, 5,000.00: 51,400.00 -> 1,240.00 + 12% x 31,500.00 = 5,020.00 / 12 = 418.33.
//   A 2,000.00 bonus with it: 7,000.00 -> 75,400.00 -> 5,800.00 + 22% x 17,500.00 = 9,650.00 / 12
//   = 804.17, less 418.33 = 385.84 (alone it would be 15,400.00 -> 790.00 / 12 = 65.83).
// Semimonthly 2026 single, 2,000.00: 39,400.00 -> 1,240.00 + 12% x 19,500.00 = 3,580.00 / 24 =
//   149.17; with a 2,000.00 bonus 87,400.00 -> 5,800.00 + 22% x 29,500.00 = 12,290.00 / 24 =
//   512.08, less 149.17 = 362.91.
// Weekly 2026 head of household, 1,218.00: 54,736.00 -> 1,770.00 + 12% x 21,486.00 = 4,348.32 /
//   52 = 83.62; with a 5,000.00 bonus 314,736.00 -> 56,631.00 + 35% x 42,986.00 = 71,676.10 / 52
//   = 1,378.39, less 83.62 = 1,294.77 (alone 251,400.00 -> 39,207.00 + 32% x 34,100.00 = 50,119.00
//   / 52 = 963.83).
// Biweekly 2025 single, a 1,500.00 bonus alone: 30,400.00 -> 1,192.50 + 12% x 12,075.00 =
//   2,641.50 / 26 = 101.60 (2024's regular paycheck of 163.69 is not of its year).
// Biweekly 2024 single: as the cases above (regular 163.69, a 1,500.00 bonus with it 292.50, a
//   further 500.00 110.00).
const LastPeriodCase kLastPeriod[] = {
    {"monthly: November's pay, a bonus in December",
     12,
     "Single",
     {{make_date(11, 30, 2026), {salary("5000.00")}}, {make_date(12, 31, 2026), {bonus("2000.00")}}},
     {"418.33", "385.84"}},
    {"monthly: July's pay, a bonus in August",
     12,
     "Single",
     {{make_date(7, 31, 2026), {salary("5000.00")}}, {make_date(8, 31, 2026), {bonus("2000.00")}}},
     {"418.33", "385.84"}},
    {"semimonthly: the first half's pay, a bonus in the second",
     24,
     "Single",
     {{make_date(1, 15, 2026), {salary("2000.00")}}, {make_date(1, 31, 2026), {bonus("2000.00")}}},
     {"149.17", "362.91"}},
    {"a former employee's bonus months after the last pay",
     52,
     "Head of Household",
     {{make_date(9, 26, 2026), {salary("1218.00")}}, {make_date(12, 19, 2026), {bonus("5000.00")}}},
     {"83.62", "1294.77"}},
    {"January's bonus before January's first pay",
     26,
     "Single",
     {{make_date(12, 21, 2024), {salary("2000.00")}}, {make_date(1, 4, 2025), {bonus("1500.00")}}},
     {"163.69", "101.60"}},
    {"two periods after the last regular pay",
     26,
     "Single",
     {{make_date(6, 14, 2024), {salary("2000.00")}}, {make_date(7, 12, 2024), {bonus("1500.00")}}},
     {"163.69", "292.50"}},
    {"a second bonus after the last regular pay",
     26,
     "Single",
     {{make_date(6, 14, 2024), {salary("2000.00")}},
      {make_date(6, 28, 2024), {bonus("1500.00")}},
      {make_date(7, 12, 2024), {bonus("500.00")}}},
     {"163.69", "292.50", "110.00"}},
};

TEST_F(SupplementalPay, ABonusWithoutRegularPayInItsPeriodGoesWithTheYearsLastRegularPay) {
    write_federal_year(2025, "176100");
    write_federal_year(2026, "184500");
    std::uint32_t employee = 200;
    for (const LastPeriodCase& c : kLastPeriod) {
        SCOPED_TRACE(c.name);
        ++employee;
        sample::SampleEmployee e{employee, c.name};
        e.pay_periods = c.pay_periods;
        e.marital = c.marital;
        ASSERT_TRUE(sample::write_employee(e));
        for (const Timesheet& t : c.timesheets) {
            ASSERT_NE(sample::write_timesheet(1, employee, t.period_end, t.lines), 0u);
            // Checks of late December are dated in December, in the year of their pay.
            if (month_of(t.period_end) == 12 && day_of(t.period_end) >= 18)
                messages.expect("Year-End Tax Calculation", std::string("&December"));
            post();
            ASSERT_EQ(POSTTYPE, 99);
        }
        std::vector<PRTransRecord> mine;
        for (const auto& t : paychecks())
            if (t.EmployeeID == employee) mine.push_back(t);
        ASSERT_EQ(mine.size(), c.federal.size());
        for (std::size_t i = 0; i < mine.size(); ++i)
            EXPECT_EQ(Decimal{mine[i].Federal}, D(c.federal[i])) << "paycheck " << i + 1;
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
