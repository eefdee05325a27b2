// Yearly and monthly limits hold across postings: each case posts one employee's checks in
// separate postings, paid in between or left unpaid, and reads one figure of each check.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <functional>

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/gross_to_net.h"
#include "platform/siblings/posting/prior_figures.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

constexpr std::uint32_t kExemptPay = 1;  // other pay exempt from FUTA

SampleLine other_pay(const char* amount) {
    SampleLine l;
    l.type = 3;
    l.amount = D(amount);
    l.other_pay = kExemptPay;
    return l;
}

SampleLine suta_line(const char* amount) {
    SampleLine l = salary(amount);
    l.suta_rate = D("2.7");
    return l;
}

void add_deduction(std::uint32_t employee, std::uint16_t number, const char* limit, const char* monthly) {
    auto& ed = Access_PREmpD();
    (void)ed.PrimeRecord();
    PRED.EmployeeID = employee;
    PRED.DedNumber = number;
    PRED.RATE = 100.0;
    PRED.PRIORITY = 1;
    PRED.LIMIT = D(limit);
    PRED.MONTHLYLIMIT = D(monthly);
    ASSERT_EQ(ed.Insert(), Level::Benign);
}

Decimal deducted(const PRTransRecord& t, std::uint16_t number, bool employer) {
    Decimal sum;
    auto& f = Access_PRTDed();
    f.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(t.TransID);
    f.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (f.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(t.TransID))
        if (PRTRD.DEDNUMBER == number)
            sum += employer ? Decimal{PRTRD.EMPLOYERAMOUNT} : Decimal{PRTRD.AMOUNT};
    return sum;
}

struct LimitCase {
    const char* name;
    std::function<void(std::uint32_t employee)> setup;
    std::vector<std::vector<SampleLine>> checks;  // one posting each
    std::function<Decimal(const PRTransRecord&)> figure;
    std::vector<const char*> expected;
};

class YearToDateLimits : public PostTimesheets {
  protected:
    // Company-wide set-up the cases share: Texas disability 1% up to 5,000.00; deduction 3 flat
    // with limits, deduction 4 flat with a 50% match limited to 120.00 a year; other pay exempt
    // from FUTA; Social Security trued up over the year.
    void SetUp() override {
        PostTimesheets::SetUp();
        auto& st = Access_PRState();
        st.Clear();
        PRS.StateID = "TX";
        ASSERT_EQ(st.Fetch(PRS_KEYSTATEID), Level::Benign);
        PRS.SDIRate = D("1");
        PRS.SDIWageLimit = D("5000");
        ASSERT_EQ(st.Update(), Level::Benign);
        auto& d = Access_PRDed();
        for (std::uint16_t number : {3, 4}) {
            (void)d.PrimeRecord();
            PRD.DEDNUMBER = number;
            PRD.Description = "Limited";
            PRD.TYPE = "Flat Amount";
            PRD.LIMITBASE = "Deduction";
            PRD.GLAccount = "2180";
            PRD.MatchGLAccount = "2180";
            if (number == 4) {
                PRD.EMPLOYERMATCH = 1;
                PRD.MATCHPERCENT = D("50");
                PRD.MATCHLIMITCODE = 3;
                PRD.MATCHLIMIT = 120.0;
            }
            ASSERT_EQ(d.Insert(), Level::Benign);
        }
        auto& o = Access_PROther();
        (void)o.PrimeRecord();
        PRO.Description = "Exempt from FUTA";
        PRO.EXEMPTFUTA = 1;
        PRO.GLAccount = "6000";
        ASSERT_EQ(o.Insert(), Level::Benign);
        ASSERT_EQ(PRO.RECORDID, kExemptPay);
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), Level::Benign);
        SYS.ADJUSTSS = 1;
        ASSERT_EQ(sys.Update(), Level::Benign);
    }
    // Prints the employee's unpaid paychecks as checks dated date and posts the run.
    void pay(std::uint32_t employee, Day date) {
        ASSERT_TRUE(sample::pay_unpaid({.date = date, .next_check = &next_check_, .employee = employee}));
    }
    PRTransRecord last_paycheck(std::uint32_t employee) {
        PRTransRecord last;
        for (const auto& t : paychecks())
            if (t.EmployeeID == employee) last = t;
        return last;
    }
    std::uint32_t next_check_ = 7001;
};

// Figures worked by hand, biweekly checks ending 06/07, 06/14 and 06/21/2024 (all in June).
TEST_F(YearToDateLimits, LimitsHoldAcrossPostingsPaidOrNot) {
    const LimitCase cases[] = {
        // SUTA 2.7% up to 7,000.00: 3,000 x 2.7% = 81.00; 81.00; 1,000 left x 2.7% = 27.00.
        {"SUTA",
         {},
         {{suta_line("3000.00")}, {suta_line("3000.00")}, {suta_line("3000.00")}},
         [](const PRTransRecord& t) { return t.StateUnempAccr; },
         {"81.00", "81.00", "27.00"}},
        // Disability 1% up to 5,000.00: 4,000 x 1% = 40.00; 1,000 left x 1% = 10.00.
        {"disability",
         {},
         {{salary("4000.00")}, {salary("4000.00")}},
         [](const PRTransRecord& t) { return t.SDIWithheld; },
         {"40.00", "10.00"}},
        // 100.00 a check, 150.00 a year: 100.00; 50.00 left; nothing left.
        {"deduction year",
         [](std::uint32_t e) { add_deduction(e, 3, "150", "0"); },
         {{salary("2000.00")}, {salary("2000.00")}, {salary("2000.00")}},
         [](const PRTransRecord& t) { return deducted(t, 3, false); },
         {"100.00", "50.00", "0.00"}},
        // 100.00 a check, 150.00 a month, every check in June: 100.00; 50.00; 0.00.
        {"deduction month",
         [](std::uint32_t e) { add_deduction(e, 3, "0", "150"); },
         {{salary("2000.00")}, {salary("2000.00")}, {salary("2000.00")}},
         [](const PRTransRecord& t) { return deducted(t, 3, false); },
         {"100.00", "50.00", "0.00"}},
        // Match 50% of 100.00 = 50.00, at most 120.00 a year: 50.00; 50.00; 20.00 left.
        {"match year",
         [](std::uint32_t e) { add_deduction(e, 4, "0", "0"); },
         {{salary("2000.00")}, {salary("2000.00")}, {salary("2000.00")}},
         [](const PRTransRecord& t) { return deducted(t, 4, true); },
         {"50.00", "50.00", "20.00"}},
        // 8,000.00 of pay exempt from FUTA leaves the 7,000.00 limit whole: 0.00; then 2,000.00 x
        // (6.0% - 5.4% credit) = 12.00.
        {"FUTA after exempt pay",
         {},
         {{other_pay("8000.00")}, {salary("2000.00")}},
         [](const PRTransRecord& t) { return t.FedUnemp; },
         {"0.00", "12.00"}},
        // Social Security trued up to 6.2% of the year's wages: 1,000.05 x 6.2% = 62.0031 -> 62.00;
        // 2,000.10 -> 124.0062 -> 124.01 - 62.00 = 62.01; 3,000.15 -> 186.0093 -> 186.01 - 124.01 = 62.00.
        {"Social Security adjusted",
         {},
         {{salary("1000.05")}, {salary("1000.05")}, {salary("1000.05")}},
         [](const PRTransRecord& t) { return t.SSWithheld; },
         {"62.00", "62.01", "62.00"}},
    };
    const Day ends[] = {make_date(6, 7, 2024), make_date(6, 14, 2024), make_date(6, 21, 2024)};
    std::uint32_t employee = 10;
    for (const LimitCase& c : cases)
        for (const bool paid : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (paid ? ", paid" : ", unpaid"));
            ++employee;
            ASSERT_TRUE(sample::write_employee({employee, c.name}));
            if (c.setup) c.setup(employee);
            for (std::size_t i = 0; i < c.checks.size(); ++i) {
                ASSERT_NE(sample::write_timesheet(1, employee, ends[i], c.checks[i]), 0u);
                post();
                ASSERT_EQ(POSTTYPE, 99);
                EXPECT_EQ(R(c.figure(last_paycheck(employee))), D(c.expected[i])) << "check " << i + 1;
                if (paid) pay(employee, ends[i] + 3);
            }
        }
    EXPECT_EQ(ledger_total(), Decimal{});
}

// The year's Social Security stops at 6.2% of the 168,600.00 wage base = 10,453.20 on each side,
// though each check rounds on its own: 84,297.50 x 6.2% = 5,226.445 -> 5,226.45 twice, 10,452.90
// for 168,595.00 of wages; the third check's 5.00 left of the base gives 0.31, one cent over the
// maximum, so it takes the 0.30 left. Trued up, the employee's second check is 168,595.00 x 6.2% =
// 10,452.889 -> 10,452.89 - 5,226.45 = 5,226.44 and the third 0.31; the employer's is not trued up.
// Posted apart (paid or unpaid) or together.
TEST_F(YearToDateLimits, SocialSecurityStopsAtTheYearsMaximum) {
    const Day ends[] = {make_date(6, 7, 2024), make_date(6, 14, 2024), make_date(6, 21, 2024)};
    const char* amounts[] = {"84297.50", "84297.50", "5000.00"};
    const char* rounded[] = {"5226.45", "5226.45", "0.30"};
    const char* trued_up[] = {"5226.45", "5226.44", "0.31"};
    enum class Posted { Paid, Unpaid, Together };
    std::uint32_t employee = 40;
    for (const int adjust : {0, 1})
        for (const Posted how : {Posted::Paid, Posted::Unpaid, Posted::Together}) {
            SCOPED_TRACE("adjust " + std::to_string(adjust) + ", posted " +
                         std::to_string(static_cast<int>(how)));
            auto& sys = Access_Systems();
            sys.Set();
            ASSERT_EQ(sys.Next(), Level::Benign);
            SYS.ADJUSTSS = static_cast<decltype(SYS.ADJUSTSS)>(adjust);
            ASSERT_EQ(sys.Update(), Level::Benign);
            ++employee;
            ASSERT_TRUE(sample::write_employee({employee, "Over the base"}));
            for (std::size_t i = 0; i < 3; ++i) {
                ASSERT_NE(sample::write_timesheet(1, employee, ends[i], {salary(amounts[i])}), 0u);
                if (how == Posted::Together) continue;
                post();
                ASSERT_EQ(POSTTYPE, 99);
                if (how == Posted::Paid) pay(employee, ends[i] + 3);
            }
            if (how == Posted::Together) {
                post();
                ASSERT_EQ(POSTTYPE, 99);
            }
            std::vector<PRTransRecord> mine;
            for (const auto& t : paychecks())
                if (t.EmployeeID == employee) mine.push_back(t);
            ASSERT_EQ(mine.size(), 3u);
            Decimal wages, withheld, accrued;
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(R(mine[i].SSWithheld), D((adjust ? trued_up : rounded)[i])) << "check " << i + 1;
                EXPECT_EQ(R(mine[i].SSAccrued), D(rounded[i])) << "check " << i + 1;
                wages += mine[i].SSWages;
                withheld += mine[i].SSWithheld;
                accrued += mine[i].SSAccrued;
            }
            EXPECT_EQ(R(wages), D("168600.00"));
            EXPECT_EQ(R(withheld), D("10453.20"));
            EXPECT_EQ(R(accrued), D("10453.20"));
        }
    EXPECT_EQ(ledger_total(), Decimal{});
}

// Employer accruals reach the year's maximum to the cent: each check accrues the rate of the year's
// taxable wages to date, rounded once, less the checks before. Six weeks of 1,234.56 against the
// 7,000.00 bases: FUTA 0.6% of 1,234.56 x k rounds to 7.41, 14.81, 22.22, 29.63, 37.04 and, at the
// base, 42.00 (each check rounded alone: 7.41 x 5 + 4.96 = 42.01); SUTA 3.4% to 41.98, 83.95,
// 125.93, 167.90, 209.88 and 238.00 (41.98 x 5 + 28.12 = 238.02). The employer's disability, 0.6%
// against Texas's 5,000.00 base here: 7.41, 14.81, 22.22, 29.63 and 30.00 (7.41 x 4 + 0.37 =
// 30.01 rounded alone). Posted apart (paid or unpaid) or together.
TEST_F(YearToDateLimits, EmployerAccrualsAccrueTheRateOfTheYearsWages) {
    const char* futa[] = {"7.41", "7.40", "7.41", "7.41", "7.41", "4.96"};
    const char* suta[] = {"41.98", "41.97", "41.98", "41.97", "41.98", "28.12"};
    const char* sdi[] = {"7.41", "7.40", "7.41", "7.41", "0.37", "0.00"};
    auto& st = Access_PRState();
    st.Clear();
    PRS.StateID = "TX";
    ASSERT_EQ(st.Fetch(PRS_KEYSTATEID), Level::Benign);
    PRS.SDIEMPLRRATE = D("0.6");
    ASSERT_EQ(st.Update(), Level::Benign);
    enum class Posted { Paid, Unpaid, Together };
    std::uint32_t employee = 60;
    for (const Posted how : {Posted::Paid, Posted::Unpaid, Posted::Together}) {
        SCOPED_TRACE("posted " + std::to_string(static_cast<int>(how)));
        ++employee;
        ASSERT_TRUE(sample::write_employee({employee, "To the base"}));
        for (int week = 0; week < 6; ++week) {
            sample::SampleLine l = salary("1234.56");
            l.suta_rate = D("3.4");
            const Day end = make_date(6, 7, 2024) + 7 * week;
            ASSERT_NE(sample::write_timesheet(1, employee, end, {l}), 0u);
            if (how == Posted::Together) continue;
            post();
            ASSERT_EQ(POSTTYPE, 99);
            if (how == Posted::Paid) pay(employee, end + 3);
        }
        if (how == Posted::Together) {
            post();
            ASSERT_EQ(POSTTYPE, 99);
        }
        std::vector<PRTransRecord> mine;
        for (const auto& t : paychecks())
            if (t.EmployeeID == employee) mine.push_back(t);
        ASSERT_EQ(mine.size(), 6u);
        Decimal futa_total, suta_total, sdi_total;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(R(mine[i].FedUnemp), D(futa[i])) << "check " << i + 1;
            EXPECT_EQ(R(mine[i].StateUnempAccr), D(suta[i])) << "check " << i + 1;
            Decimal disability;
            for (const auto& l : read_paycheck_rows(static_cast<std::uint32_t>(mine[i].TransID)).lines)
                disability += l.SDIEmplr;
            EXPECT_EQ(R(disability), D(sdi[i])) << "check " << i + 1;
            futa_total += mine[i].FedUnemp;
            suta_total += mine[i].StateUnempAccr;
            sdi_total += disability;
        }
        EXPECT_EQ(R(futa_total), D("42.00"));
        EXPECT_EQ(R(suta_total), D("238.00"));
        EXPECT_EQ(R(sdi_total), D("30.00"));
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

// A check voided in full and its new paycheck posted together: the new paycheck's limits count
// the year without the voided check. SUTA 2.7% of 7,000.00 and 100.00 a check of 150.00 a year:
// 3,000.00 -> 81.00 and 100.00; 81.00 and 50.00; the second voided, its new 3,000.00 again 81.00
// and 50.00 (the voided check still counted would leave 1,000.00 -> 27.00 and 0.00).
TEST_F(YearToDateLimits, AVoidPostedWithTheNewPaycheckGivesBackItsLimits) {
    const std::uint32_t employee = 60;
    ASSERT_TRUE(sample::write_employee({employee, "Voided and paid again"}));
    add_deduction(employee, 3, "150", "0");
    const Day ends[] = {make_date(6, 7, 2024), make_date(6, 14, 2024)};
    for (const Day end : ends) {
        ASSERT_NE(sample::write_timesheet(1, employee, end, {suta_line("3000.00")}), 0u);
        post();
        ASSERT_EQ(POSTTYPE, 99);
        pay(employee, end + 3);
    }
    const PRTransRecord second = last_paycheck(employee);
    ASSERT_EQ(R(second.StateUnempAccr), D("81.00"));
    ASSERT_EQ(deducted(second, 3, false), D("50.00"));
    // The new paycheck's timesheet first, so the void comes later in the posting.
    ASSERT_NE(sample::write_timesheet(1, employee, ends[1], {suta_line("3000.00")}), 0u);
    const auto void_id = sample::write_timesheet(1, employee, ends[1], {}, "V");
    ASSERT_NE(void_id, 0u);
    auto& hd = Access_PRTimHd();
    hd.Clear();
    PRTH.TimesheetID = void_id;
    ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
    PRTH.CheckNo = second.CheckNo.clip();
    PRTH.VOIDTYPE = "B";
    ASSERT_EQ(hd.Update(), Level::Benign);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    PRTransRecord again;
    for (const auto& t : paychecks())
        if (t.EmployeeID == employee && t.Paid == 0 && t.Voided == 0) again = t;
    ASSERT_NE(again.TransID, 0);
    EXPECT_EQ(R(again.StateUnempAccr), D("81.00"));
    EXPECT_EQ(deducted(again, 3, false), D("50.00"));
    EXPECT_EQ(ledger_total(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
