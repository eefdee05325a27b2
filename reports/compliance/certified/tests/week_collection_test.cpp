// The week collection of a certified job over lines the posting controller posted: day lines
// merged by worker, paycheck, craft and day, lines without a craft left out, the week's
// statement entry with its payment date and the job's exceptions, and the fringe types.
#include <algorithm>
#include <vector>

#include "platform/data/records/JCEXCEPT.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/CertifiedWeek.h"
#include "reports/compliance/certified/PaycheckFigures.h"
#include "reports/compliance/certified/Statements.h"
#include "reports/compliance/certified/tests/certified_fixture.h"
#include "testing/module/company_sql.h"

namespace qal::reports::compliance::certified::testing {
namespace {

using posting::sample::SampleLine;

TEST(CertifiedFringeAmounts, EachTypeOwesItsShare) {
    struct Case {
        char type;
        double rate;
        const char *reg, *ovt, *prem, *amount;
    };
    // 8 regular, 2 overtime and 1 premium hours; 400.00 of pay at a regular rate of 40.00.
    const Case cases[] = {
        {'W', 2.0, "16.00", "6.00", "5.00", "27.00"},  // overtime at 3.00, premium at 5.00
        {'H', 2.0, "16.00", "6.00", "4.00", "26.00"}, {'F', 12.5, "0.00", "0.00", "0.00", "12.50"},
        {'P', 5.0, "0.00", "0.00", "0.00", "20.00"},  {'R', 10.0, "0.00", "0.00", "0.00", "44.00"},
        {'X', 10.0, "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        const FringeAmount f =
            fringe_amount(c.type, c.rate, 3.0, 5.0, Decimal(8), Decimal(2), Decimal(1), Decimal(400), 40.0);
        EXPECT_EQ(f.reg.to_string(2), c.reg) << c.type;
        EXPECT_EQ(f.ovt.to_string(2), c.ovt) << c.type;
        EXPECT_EQ(f.prem.to_string(2), c.prem) << c.type;
        EXPECT_EQ(f.amount.to_string(2), c.amount) << c.type;
    }
}

class WeekCollectionTest : public CertifiedTest {
  protected:
    WeekCollectionTest() {
        posting::register_posting_control();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(
            posting::sample::write_employee({.id = 1, .name = "Ann Able", .k401 = true, .union_dues = true}));
        EXPECT_TRUE(posting::sample::write_employee({.id = 2, .name = "Bob Baker", .union_dues = true}));
        for (const auto& [number, abbreviation] : {std::pair{1, "401k"}, std::pair{2, "Union"}}) {
            PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
            EXPECT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
            PRD.Abbreviation = abbreviation;
            EXPECT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
        }
        add_job({"1000", "Harbor Pier"});
        const auto hours = [](int h, const char* craft, const char* job = "1000") {
            SampleLine l;
            l.type = 1;
            l.hours = Decimal(h);
            l.rate = Decimal(30);
            l.amount = Decimal(h * 30);
            l.job = job;
            l.craft = craft;
            return l;
        };
        // Ann's two CARP lines of the same day make one day line; her line without a craft and
        // Bob's line of another job are not collected.
        EXPECT_NE(posting::sample::write_timesheet(
                      1, 1, week_end(),
                      {hours(6, "CARP"), hours(2, "CARP"), hours(3, ""), hours(4, "LAB", "2000")}),
                  0u);
        EXPECT_NE(posting::sample::write_timesheet(1, 2, week_end(), {hours(10, "LAB")}), 0u);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        for (int n = 1; n <= 20; ++n) {
            Access_JCEXCEPT().Clear();
            EXPECT_EQ(Access_JCEXCEPT().TryPrimeAutoInc(), data::Level::Benign);
            JCE.JOBID = "1000";
            JCE.Craft = "Craft " + std::to_string(n);
            JCE.Explanation = "Reason " + std::to_string(n);
            EXPECT_EQ(Access_JCEXCEPT().TryInsert(), data::Level::Benign);
        }
        CertifiedModule() = {};
    }
    ~WeekCollectionTest() override {
        EXECPR = 0;
        POSTTYPE = 0;
        CertifiedModule() = {};
    }
    static Day week_end() { return make_date(6, 14, 2024); }
};

TEST_F(WeekCollectionTest, TheWeeksLinesAreMergedAndItsStatementEntryMade) {
    PRLIM = PRLimitsRecord{};
    PRLIM.REPORTTYPE = "W";
    const LineSelection selection = LineSelection::of_definition();
    WeekCollection week(selection, {.deduction_columns = true});
    week.start_job("1000");
    ASSERT_TRUE(week.collect("1000", week_end()));
    ASSERT_EQ(week.day_lines().size(), 2u);
    const DayLine& ann = week.day_lines()[0];
    EXPECT_EQ(ann.name, "Ann Able");
    EXPECT_EQ(ann.craft, "CARP");
    EXPECT_EQ(ann.reg_hours.to_string(2), "8.00");
    EXPECT_EQ(ann.gross.to_string(2), "240.00");
    EXPECT_EQ(week.day_lines()[1].reg_hours.to_string(2), "10.00");
    ASSERT_EQ(week.workers().size(), 2u);
    EXPECT_EQ(week.craft_rates().size(), 2u);

    const auto& statements = CertifiedModule().SCQ;
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0].job, "1000");
    EXPECT_EQ(statements[0].first_day, week_end() - 6);
    EXPECT_EQ(statements[0].crafts[15], "Craft 16");  // the first sixteen exceptions
    PRTR.TransID = ann.trans;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), data::Level::Benign);
    EXPECT_EQ(statements[0].payment_date, PRTR.CheckDate);
    EXPECT_EQ(CertifiedModule().PAYMENTDATE, PRTR.CheckDate);

    // Union dues are on both paychecks, the 401(k) on Ann's only: the dues head the first column.
    EXPECT_EQ(week.column_deductions(), (std::pair<std::uint16_t, std::uint16_t>{2, 1}));
    EXPECT_EQ(week.column_captions(), (std::pair<std::string, std::string>{"UNION", "401K"}));
    // Chosen deductions head the columns whatever the counts.
    PRLIM.Filename = "0000100002";
    WeekCollection chosen(selection, {.deduction_columns = true});
    chosen.start_job("1000");
    ASSERT_TRUE(chosen.collect("1000", week_end()));
    EXPECT_EQ(chosen.column_deductions(), (std::pair<std::uint16_t, std::uint16_t>{1, 2}));
    // A week without lines collects nothing.
    EXPECT_FALSE(week.collect("1000", week_end() + 7));
    EXPECT_TRUE(week.day_lines().empty());
}

TEST_F(WeekCollectionTest, APaychecksFiguresCrossFootWithWhatWasPosted) {
    PRLIM = PRLimitsRecord{};
    const LineSelection selection = LineSelection::of_definition();
    WeekCollection week(selection, {});
    ASSERT_TRUE(week.collect("1000", week_end()));
    const std::uint32_t ann = week.day_lines()[0].trans;
    const auto f = paycheck_figures(ann, 2, 1);
    ASSERT_TRUE(f);
    // The test's own sum of what the controller posted (amounts are kept in cents).
    const auto sql = [this, ann](const std::string& q) {
        return qal::testing::company_value(company.folder(),
                                           q + " WHERE \"TRANSID\" = " + std::to_string(ann));
    };
    const std::string deducted = sql("SELECT printf('%.2f', SUM(\"AMOUNT\") / 100.0) FROM \"PRTDed\"");
    EXPECT_EQ(f->deductions.to_string(2), deducted);
    EXPECT_EQ((f->deduction3 + f->deduction4).to_string(2), deducted);  // dues and 401(k) only
    EXPECT_TRUE(f->other_deductions.is_zero());
    EXPECT_EQ(f->gross - f->fica - f->federal - f->state - f->local_sdi - f->deductions, f->net);
    EXPECT_EQ(f->check_number, "Not Yet Paid");  // posted, not yet paid
    EXPECT_EQ(f->local_caption, "Local");        // neither local tax nor disability insurance
    EXPECT_FALSE(paycheck_figures(999999));
}

// A run reads a paycheck's deductions with those of the next paychecks: each paycheck still has
// its own lines, whichever is asked for first.
TEST_F(WeekCollectionTest, NearPaychecksKeepTheirOwnDeductions) {
    PRLIM = PRLimitsRecord{};
    const LineSelection selection = LineSelection::of_definition();
    WeekCollection week(selection, {});
    ASSERT_TRUE(week.collect("1000", week_end()));
    const std::uint32_t ann = week.day_lines()[0].trans, bob = week.day_lines()[1].trans;
    const auto numbers = [](std::uint32_t trans) {
        std::vector<std::uint16_t> out;
        for (const PaycheckDeduction& d : paycheck_deductions(trans)) out.push_back(d.number);
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::uint16_t> anns{1, 2}, bobs{2};  // the 401(k) is Ann's alone
    for (const bool ann_first : {true, false}) {
        const PaychecksReadOnce once;
        for (const std::uint32_t trans : ann_first ? std::vector{ann, bob, ann} : std::vector{bob, ann, bob})
            EXPECT_EQ(numbers(trans), trans == ann ? anns : bobs) << "ann first: " << ann_first;
        EXPECT_TRUE(paycheck_deductions(999999).empty());
    }
}

TEST_F(WeekCollectionTest, TheStatementKeepsAssessmentsDeductionsAndWeeksWithoutWork) {
    PRD.DEDNUMBER = 2;  // union dues count as the job's assessments
    ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
    PRD.CERTPRASSESSMENT = 1;
    ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    PRLIM = PRLimitsRecord{};
    const LineSelection selection = LineSelection::of_definition();
    WeekCollection week(selection, {});
    ASSERT_TRUE(week.collect("1000", week_end()));
    for (const CraftRates& c : week.craft_rates()) add_statement_deductions(c.trans, "1000");
    close_worked_week("1000", Decimal(10), Decimal(20), Decimal(3), Decimal::from_text("1.50"));
    close_week_without_work("1000", week_end() + 1, week_end() + 7);

    const auto& mod = CertifiedModule();
    ASSERT_EQ(mod.SCQ.size(), 2u);
    EXPECT_TRUE(mod.WorkedJobs.has("1000"));
    EXPECT_TRUE(mod.NoWorkJobs.has("1000"));
    EXPECT_TRUE(mod.SCQ[1].no_work);
    EXPECT_EQ(mod.SCQ[1].id, mod.SCQ[0].id + 1);
    const auto lines = statement_lines(mod.SCQ[0]);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0].text, "LOCAL WH");
    EXPECT_EQ(lines[1].text, "ASSESMENTS");
    EXPECT_EQ(lines[1].amount.to_string(2), "50.00");  // both workers' dues
    EXPECT_EQ(lines[2].text, "401(k)");
    EXPECT_EQ(lines[3].text, "");  // a free line, drawn blank by the page

    // More deductions than a Florida page's fifteen lines: the rest is summed into the last.
    StatementEntry many;
    many.job = "2000";
    many.id = 99;
    for (std::uint16_t d = 1; d <= 20; ++d) CertifiedModule().DQ.push_back({d, "2000", Decimal(d), 99});
    const auto florida = statement_lines(many, 15);
    ASSERT_EQ(florida.size(), 15u);
    EXPECT_EQ(florida[14].text, "OTHER DEDUCTIONS");
    Decimal all;
    for (const StatementLine& l : florida) all += l.amount;
    EXPECT_EQ(all, Decimal(210));  // 1 + 2 + ... + 20: nothing dropped
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing
