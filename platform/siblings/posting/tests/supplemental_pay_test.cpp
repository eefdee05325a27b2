// Supplemental pay on a paycheck of its own is withheld by the aggregate method (IRS Publication
// 15, section 7): added to the regular wages of its pay period (or the one before), figured as one
// payment, less what those wages had withheld; past a million of the year, at the highest rate.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include "platform/data/records/PREmp.h"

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

}  // namespace
}  // namespace qal::posting::testing
