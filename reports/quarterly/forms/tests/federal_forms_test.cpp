// Form 941 from a payroll the posting controller posted and paid: its lines and liabilities
// agree with sums taken from the database, the history rules hold on figures written for them,
// its figures are kept in and restored from "forms.ini", and it prints and previews its return.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <span>

#include "core/FormFiguresFile.h"
#include "core/tests/pdf_test_files.h"
#include "platform/data/backend.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/quarterly/PayPeriodTwelfth.h"
#include "reports/quarterly/forms/Build941Return.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "reports/quarterly/forms/Form944Figures.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;
using framework::WindowDriver;
namespace sample = posting::sample;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

Value SSLimit(std::span<const Value> args) {
    return Value(args.empty() || args[0].as_int() != 2024 ? 0LL : 168600LL);
}

std::string money(const Decimal& d) {
    return trim(format(Value(d), "@n-15.2"));
}

class FederalFormsTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &SSLimit});
        PDFPATH = company.folder().string();
        Forms() = FederalForms{};
        PRREADONLY = 0;
    }
    void TearDown() override {
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
    std::string sql(const std::string& query) { return qal::testing::company_value(company.folder(), query); }
    // The database keeps amounts as whole cents.
    Decimal sum(const std::string& query) { return Decimal::from_text(sql(query)) / Decimal(100); }

    static void add_employee(std::uint32_t id, int pay_periods = 0) {
        ASSERT_EQ(Access_PREmp().PrimeRecord(), Level::Benign);
        PRE.EmployeeID = id;
        PRE.PayPeriods = Decimal{pay_periods};
        PRE.LastName = "Worker" + std::to_string(id);
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    // Prior figures of 2024 with the same Social Security and Medicare wages each quarter.
    static void add_prior(std::uint32_t id, const char* ss_per_quarter, const char* mc_per_quarter) {
        ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
        PRP.EmployeeID = id;
        PRP.EarningsYear = 2024;
        for (auto f : {&PRPriorRecord::Q1SSWAGEUser, &PRPriorRecord::Q2SSWAGEUser,
                       &PRPriorRecord::Q3SSWAGEUser, &PRPriorRecord::Q4SSWAGEUser})
            PRP.*f = D(ss_per_quarter);
        for (auto f : {&PRPriorRecord::Q1MCWAGEUser, &PRPriorRecord::Q2MCWAGEUser,
                       &PRPriorRecord::Q3MCWAGEUser, &PRPriorRecord::Q4MCWAGEUser})
            PRP.*f = D(mc_per_quarter);
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    }
    static void add_paycheck(std::uint32_t id, Day check_date, Day period_end, const char* federal,
                             bool paid = true, bool voided = false) {
        ASSERT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
        PRTR.EmployeeID = id;
        PRTR.CheckDate = check_date;
        PRTR.PeriodEndDate = period_end;
        PRTR.Federal = D(federal);
        PRTR.Paid = paid ? 2 : 0;
        PRTR.Voided = voided ? 1 : 0;
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    }
    static void federal_2024() {
        ASSERT_EQ(Access_PRTAXYR().PrimeRecord(), Level::Benign);
        PRTY.YEAR = 2024;
        PRTY.SSLIMIT = D("168600");
        PRTY.MCADDITIONALRATE = D("0.9");
        PRTY.MCADDITIONALTHRESHOLD = 200'000;
        ASSERT_EQ(Access_PRTAXYR().TryInsert(), Level::Benign);
    }
    static Form941Figures& quarter(int q, const char* schedule = "S") {
        Form941Figures& f = Forms().f941;
        f.ModQuarter = static_cast<std::uint8_t>(q);
        f.DepositSchedule = schedule;
        ResetDayLists(f);
        return f;
    }

    // Posts and pays a timesheet of each sample employee for each week.
    void post_and_pay(const std::vector<Day>& weeks) {
        posting::register_posting_control();
        ASSERT_TRUE(sample::write_setup());
        sample::SampleEmployee ann{1, "Ann Archer"}, bob{2, "Bob Baker"};
        bob.k401 = true;
        ASSERT_TRUE(sample::write_employee(ann));
        ASSERT_TRUE(sample::write_employee(bob));
        std::uint16_t batch = 1;
        for (const Day week : weeks) {
            for (std::uint32_t id : {1u, 2u}) {
                sample::SampleLine l;
                l.amount = id == 1 ? D("1500.00") : D("2100.00");
                l.state = "TX";
                ASSERT_NE(sample::write_timesheet(batch, id, week, {l}), 0u);
            }
            sample::tag_batches({batch});
            posting::PostingControl();
            ASSERT_EQ(POSTTYPE, 99);
            pay(week);
            ++batch;
        }
    }
    void pay(Day date) {
        ASSERT_TRUE(
            posting::sample::pay_unpaid({.date = date, .next_check = &next_check_, .deposit_cash = "1010"}));
    }
    void read_systems() {
        Access_Systems().Set();
        if (Access_Systems().Next() != Level::Benign) Access_Systems().Clear();
    }
    std::uint32_t next_check_ = 7001;
};

// Quarter 2 of 2024: April 12, May 17 and June 14 (a pay period ending on the 12th to the 18th
// of June counts its employees on line 1).
const std::vector<Day> kWeeks = {make_date(4, 12, 2024), make_date(5, 17, 2024), make_date(6, 14, 2024)};

TEST_F(FederalFormsTest, TheQuarterFromHistoryAgreesWithTheDatabase) {
    post_and_pay(kWeeks);
    read_systems();
    Form941Figures& f = quarter(2);
    const HistoryPass pass = Compute941FromHistory(f, 2024, false);
    EXPECT_TRUE(pass.without_prior.empty());

    const std::string prior = " FROM PRPrior WHERE EarningsYear = 2024";
    const Decimal exempt =
        sum("SELECT SUM(pd.QUARTER2USER) FROM PRPriorD pd JOIN PRDed d ON d.DEDNUMBER = pd.DedNumber "
            "WHERE pd.EARNINGSYEAR = 2024 AND d.ACCRUAL = 0 AND d.EXEMPTFEDTAX = 1");
    EXPECT_FALSE(exempt.is_zero());
    EXPECT_EQ(money(f.L2), money(sum("SELECT SUM(Q2FedGrossUser)" + prior) - exempt));
    EXPECT_EQ(money(f.L3), money(sum("SELECT SUM(Federal) FROM PRTrans WHERE Paid <> 0 AND Voided = 0")));
    EXPECT_EQ(money(f.L5a1), money(sum("SELECT SUM(Q2SSWAGEUser)" + prior)));
    EXPECT_EQ(money(f.L5c1), money(sum("SELECT SUM(Q2MCWAGEUser)" + prior)));
    EXPECT_EQ(f.L1, 2u);
    EXPECT_EQ(money(f.L5a2), money((f.L5a1 * D("0.124")).rounded(2)));

    // Schedule B: each day's liability as the database sums it.
    std::map<Day, Decimal> by_day;
    for (const Day d : kWeeks)
        by_day[d] =
            sum("SELECT SUM(Federal + SSWithheld + SSAccrued + MCWithheld + MCAccrued) FROM PRTrans "
                "WHERE Paid <> 0 AND Voided = 0 AND CheckDate = " +
                std::to_string(d));
    Decimal total;
    for (std::size_t m = 0; m < 3; ++m)
        for (const DayEntry& e : f.days[m]) {
            const Day date = make_date(4 + static_cast<int>(m), e.day, 2024);
            const auto it =
                e.day <= days_in_month(4 + static_cast<int>(m), 2024) ? by_day.find(date) : by_day.end();
            EXPECT_EQ(money(e.amount), money(it == by_day.end() ? Decimal{} : it->second))
                << m << "/" << int(e.day);
            total += e.amount;
        }
    EXPECT_FALSE(total.is_zero());
    EXPECT_EQ(money(f.ABCTotal), money(total));
    EXPECT_EQ(money(f.MTotal), money(total));
    EXPECT_EQ(money(f.L13), money(total));  // semiweekly: the Schedule B total
    EXPECT_EQ(ScheduleBTitle(f),
              "ScheduleB - Daily Tax Liability (" + trim(format(Value(total), "@n-19.2b")) + ")");
}

TEST_F(FederalFormsTest, WageBasesAdditionalMedicareAndTheTwelfthByQuarter) {
    federal_2024();
    add_employee(1);
    add_prior(1, "100000.00", "150000.00");
    // Pay periods around the 12th of each quarter's last month; one employee counted once.
    for (int q = 1; q <= 4; ++q) {
        const int month = q * 3;
        add_paycheck(1, make_date(month, 20, 2024), make_date(month, 11, 2024), "10.00");
        add_paycheck(1, make_date(month, 21, 2024), make_date(month, q == 3 ? 19 : 12 + 6 * (q % 2), 2024),
                     "1.00");
    }
    struct Case {
        int quarter;
        const char* ss;  // line 5a column 1
        const char* additional;
        std::uint32_t employees;
    };
    const Case cases[] = {{1, "100000.00", "0.00", 1},
                          {2, "68600.00", "100000.00", 1},
                          {3, "0.00", "150000.00", 0},
                          {4, "0.00", "150000.00", 1}};
    read_systems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarter);
        Form941Figures& f = quarter(c.quarter);
        Compute941FromHistory(f, 2024, false);
        EXPECT_EQ(money(f.L5a1), money(D(c.ss)));
        EXPECT_EQ(money(f.L5c1), "150,000.00");  // no Medicare wage limit
        EXPECT_EQ(money(f.L5d1), money(D(c.additional)));
        EXPECT_EQ(f.L1, c.employees);
        EXPECT_EQ(money(f.L3), "0.00");  // the prior figures hold no federal tax
    }
    // The year's return: the year's Medicare wages past the threshold, the quarters' lines summed.
    Form944Figures& y = Forms().f944;
    y = Form944Figures{};
    Compute944FromHistory(y, 2024);
    EXPECT_EQ(money(y.L4d1), "400,000.00");
    EXPECT_EQ(money(y.L4d2), "3,600.00");
}

// IRS Instructions for Form 941, line 1: the employees paid for the pay period including the 12th
// of the quarter's last month. A period is the whole days of the year's share of the frequency
// ending on its end date; without a frequency a period ending the 12th to the 18th counts.
struct TwelfthCase {
    int pay_periods;
    int month, day;  // the period's end, in 2024, paid that day
    bool counted;
};
const TwelfthCase kTwelfthCases[] = {
    {52, 6, 12, true},    // weekly 06/06-06/12
    {52, 6, 18, true},    // 06/12-06/18
    {52, 6, 19, false},   // 06/13-06/19
    {26, 6, 22, true},    // biweekly 06/09-06/22
    {26, 6, 26, false},   // 06/13-06/26
    {26, 12, 21, true},   // 12/08-12/21
    {26, 12, 7, false},   // 11/24-12/07
    {24, 6, 15, true},    // semimonthly 06/01-06/15
    {24, 6, 30, false},   // 06/16-06/30
    {24, 12, 31, false},  // 12/17-12/31
    {12, 6, 30, true},    // monthly 06/01-06/30
    {12, 12, 31, true},   // 12/02-12/31
    {0, 6, 18, true},     // no frequency: the 12th to the 18th
    {0, 12, 19, false},  {0, 12, 11, false},
};

TEST_F(FederalFormsTest, LineOneCountsThePayPeriodIncludingTheTwelfth) {
    federal_2024();
    std::uint32_t june = 0, december = 0;
    for (std::size_t i = 0; i < std::size(kTwelfthCases); ++i) {
        const TwelfthCase& c = kTwelfthCases[i];
        const auto id = static_cast<std::uint32_t>(i + 1);
        add_employee(id, c.pay_periods);
        add_prior(id, "100.00", "100.00");
        add_paycheck(id, make_date(c.month, c.day, 2024), make_date(c.month, c.day, 2024), "1.00");
        EXPECT_EQ(
            quarterly::PeriodIncludesTwelfth(make_date(c.month, c.day, 2024), c.pay_periods, c.month, 2024),
            c.counted)
            << c.pay_periods << " " << c.month << "/" << c.day;
        if (c.counted) ++(c.month == 6 ? june : december);
    }
    read_systems();
    Form941Figures& q2 = quarter(2);
    Compute941FromHistory(q2, 2024, false);
    EXPECT_EQ(q2.L1, june);
    Form941Figures& q4 = quarter(4);
    Compute941FromHistory(q4, 2024, false);
    EXPECT_EQ(q4.L1, december);
    EXPECT_EQ(june, 6u);
    EXPECT_EQ(december, 2u);
}

// Three weekly paychecks of 1,234.57 in June 2024, each withholding and accruing the taxes rounded
// to the cent: social security 76.54 (76.543...), Medicare 17.90 (17.901...).
//   wages 3,703.71; 6.2% = 229.63 against 229.62 withheld, 1.45% = 53.70 against 53.70:
//   the employee share's fractions of cents (941 line 7, 944 line 6) are -0.01.
//   12.4% = 459.26, 2.9% = 107.41: line 5e / 4e 566.67; with -0.01, 566.66 owed.
//   The paychecks' liabilities are 3 x (2 x 76.54 + 2 x 17.90) = 566.64: the employer shares'
//   rounding of 0.02 (within half a cent per paycheck per share) goes onto June 28.
TEST_F(FederalFormsTest, FractionsOfCentsAreTheEmployeeSharesAndTheLiabilitiesTotalTheReturn) {
    federal_2024();
    add_employee(1, 52);
    ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    PRP.Q2FedGrossUser = PRP.Q2SSWAGEUser = PRP.Q2MCWAGEUser = D("3703.71");
    PRP.YTDFedGrossUser = PRP.YTDSSWAGEUser = PRP.YTDMCWAGEUser = D("3703.71");
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    for (const int day : {14, 21, 28}) {
        ASSERT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
        PRTR.EmployeeID = 1;
        PRTR.CheckDate = PRTR.PeriodEndDate = make_date(6, day, 2024);
        PRTR.SSWithheld = PRTR.SSAccrued = D("76.54");
        PRTR.MCWithheld = PRTR.MCAccrued = D("17.90");
        PRTR.Paid = 2;
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    }
    read_systems();
    for (const char* schedule : {"S", "M"}) {
        SCOPED_TRACE(schedule);
        Form941Figures& f = quarter(2, schedule);
        f.L7 = Decimal{};
        Compute941FromHistory(f, 2024, false);
        EXPECT_EQ(money(f.L7), "-0.01");
        EXPECT_EQ(money(f.L5e), "566.67");
        EXPECT_EQ(money(f.L12), "566.66");
        EXPECT_EQ(money(f.M3), "566.66");
        EXPECT_EQ(money(f.days[2][13].amount), "188.88");
        EXPECT_EQ(money(f.days[2][27].amount), "188.90");
        EXPECT_EQ(money(f.ABCTotal), "566.66");
        EXPECT_FALSE(Check941Liability(f).has_value());
    }

    Form944Figures& y = Forms().f944;
    y = Form944Figures{};
    y.SSWageBase = D("168600");
    Compute944FromHistory(y, 2024);
    EXPECT_EQ(money(y.L6), "-0.01");
    EXPECT_EQ(money(y.L9), "566.66");
    EXPECT_EQ(money(y.L13[5]), "566.66");
    EXPECT_EQ(money(y.L13[12]), "566.66");
}

// A gap beyond the paychecks' rounding is not the return's to hide: it stays for the question.
TEST_F(FederalFormsTest, AGapBeyondTheRoundingIsLeftForTheQuestion) {
    federal_2024();
    add_employee(1, 52);
    add_prior(1, "1000.00", "1000.00");
    ASSERT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
    PRTR.EmployeeID = 1;
    PRTR.CheckDate = PRTR.PeriodEndDate = make_date(6, 14, 2024);
    PRTR.SSWithheld = PRTR.SSAccrued = D("60.00");  // 62.00 at 6.2%
    PRTR.MCWithheld = PRTR.MCAccrued = D("14.50");
    PRTR.Paid = 2;
    ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    read_systems();
    Form941Figures& f = quarter(2);
    f.L7 = Decimal{};
    Compute941FromHistory(f, 2024, false);
    EXPECT_EQ(money(f.L7), "0.00");
    EXPECT_EQ(money(f.ABCTotal), "149.00");
    EXPECT_EQ(money(f.L12), "153.00");
    const auto asked = Check941Liability(f);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(money(asked->difference), "-4.00");
}

TEST_F(FederalFormsTest, UnpaidVoidedAndPriorlessPaychecksCountNowhere) {
    federal_2024();
    add_employee(1);
    add_employee(2);
    add_prior(1, "1000.00", "1000.00");
    add_paycheck(1, make_date(3, 31, 2024), make_date(3, 15, 2024), "7.00");
    add_paycheck(1, make_date(4, 1, 2024), make_date(3, 29, 2024), "5.00");
    add_paycheck(1, make_date(2, 15, 2024), make_date(2, 10, 2024), "3.00", false);
    add_paycheck(1, make_date(2, 16, 2024), make_date(2, 10, 2024), "4.00", true, true);
    add_paycheck(2, make_date(1, 19, 2024), make_date(1, 12, 2024), "9.00");
    read_systems();
    Form941Figures& f = quarter(1, "M");
    const HistoryPass pass = Compute941FromHistory(f, 2024, false);
    ASSERT_EQ(pass.without_prior, std::vector<std::uint32_t>{2});
    EXPECT_EQ(money(f.M3), "7.00");
    EXPECT_EQ(money(f.days[2][30].amount), "7.00");
    EXPECT_EQ(money(f.M1 + f.M2), "0.00");
    EXPECT_EQ(money(f.L13), "7.00");  // monthly: the month total
    EXPECT_EQ(f.L1, 1u);
}

TEST_F(FederalFormsTest, DerivedLinesAndTheLiabilityCheck) {
    Form941Figures& f = quarter(1, "M");
    f.L3 = D("1000.00");
    f.L5a1 = D("10000.00");
    f.L5c1 = D("10000.00");
    f.L13 = D("2530.01");
    Recompute941Lines(f);
    EXPECT_EQ(money(f.L5a2), "1,240.00");
    EXPECT_EQ(money(f.L5c2), "290.00");
    EXPECT_EQ(money(f.L12), "2,530.00");
    EXPECT_EQ(money(f.L14), "0.00");
    EXPECT_EQ(money(f.L15), "0.01");
    f.L13 = f.L12;
    Recompute941Lines(f);
    EXPECT_TRUE(f.L14.is_zero() && f.L15.is_zero());

    f.M1 = D("2530.01");
    Recompute941Lines(f);
    const auto d = Check941Liability(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(money(d->difference), "0.01");
    EXPECT_NE(d->text.find("difference of $0.01 into |Line 7"), std::string::npos) << d->text;
    f.DepositSchedule = "L";
    EXPECT_FALSE(Check941Liability(f));
}

TEST_F(FederalFormsTest, FiguresAreKeptByKeyAndThePinSealed) {
    FederalForms& g = Forms();
    Form941Figures& f = quarter(3);
    // No file yet: every kept figure reads blank or zero.
    g.ModYear = 2025;
    g.ModCompanyName = "Kept Co";
    Restore941Figures();
    EXPECT_EQ(g.ModYear, 0);
    EXPECT_EQ(f.ModQuarter, 0);
    EXPECT_EQ(g.ModCompanyName.clip(), "");

    g.ModCompanyName = "Dornvale & Sons";
    g.ModYear = 2025;
    f.ModQuarter = 3;
    f.L7 = D("-0.03");
    f.M1 = D("1.10");
    f.M2 = D("2.20");
    f.M3 = D("3.30");
    f.MTotal = D("99.99");
    f.days[1][14].amount = D("12.34");
    f.ModFinalWageDate = make_date(9, 30, 2025);
    g.DesigneePIN = "12345";
    f.L11 = D("5.00");  // not kept
    ASSERT_TRUE(Save941Figures().ok());
    ASSERT_TRUE(Save941Figures().ok());  // a second save replaces the values

    const std::string file = core::FormsIniFile();
    const std::string text = read_binary(file).bytes;
    EXPECT_EQ(text.find("12345"), std::string::npos) << "the PIN is sealed";
    IniFile ini(file);
    const auto keys = ini.keys("941");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "ModYear"), 1);
    EXPECT_EQ(ini.read("941", "ModFinalWageDate"), std::to_string(make_date(9, 30, 2025)));
    EXPECT_EQ(ini.read("941", "BQBAmount15"), "12.34");
    EXPECT_EQ(ini.read("941", "Mod941_16T"), "99.99");
    EXPECT_EQ(ini.find("941", "Mod941_11"), std::nullopt);

    Forms() = FederalForms{};
    ResetDayLists(Forms().f941);
    Restore941Figures();
    EXPECT_EQ(Forms().ModCompanyName.clip(), "Dornvale & Sons");
    EXPECT_EQ(Forms().ModYear, 2025);
    EXPECT_EQ(money(Forms().f941.L7), "-0.03");
    EXPECT_EQ(money(Forms().f941.days[1][14].amount), "12.34");
    EXPECT_EQ(Forms().f941.ModFinalWageDate, make_date(9, 30, 2025));
    EXPECT_EQ(Forms().DesigneePIN.clip(), "12345");
    EXPECT_TRUE(Forms().f941.MTotal.is_zero()) << "the total is not read back";

    // A PIN found in the clear is read, and sealed again by the next save.
    ASSERT_TRUE(ini.write("941", "DesigneePIN", "54321").ok());
    Restore941Figures();
    EXPECT_EQ(Forms().DesigneePIN.clip(), "54321");
    ASSERT_TRUE(Save941Figures().ok());
    EXPECT_EQ(read_binary(file).bytes.find("54321"), std::string::npos);
}

TEST_F(FederalFormsTest, CoverageZipCodesByEmployee) {
    core::CoverageZipCodes zips;
    EXPECT_EQ(core::ReadCoverageZipCodes(7), zips);
    zips[0] = "43004";
    zips[12] = "43004-1234";
    ASSERT_TRUE(core::WriteCoverageZipCodes(7, zips).ok());
    EXPECT_EQ(IniFile(core::FormsIniFile()).read("1094C_ZipCodes", "Emp7"), "43004,,,,,,,,,,,,43004-1234");
    EXPECT_EQ(core::ReadCoverageZipCodes(7), zips);
}

TEST_F(FederalFormsTest, TheReturnPreviewIsWellFormedWithTheCompanysOwnCharacters) {
    ASSERT_EQ(Access_Systems().PrimeRecord(), Level::Benign);
    SYS.COMPANYNAME = "Dornvale & <Sons>";
    SYS.FedTaxID = "12-3456789";
    SYS.ADDRESS1 = "1 Main St";
    SYS.CITY = "Columbus";
    FederalForms& g = Forms();
    g.ModYear = 2025;
    Form941Figures& f = quarter(3);
    f.L1 = 12;
    f.L3 = Decimal::from_text("26834.02");  // a plain decimal, never grouped
    QuarterEndText end;
    const std::string xml = Form941ReturnText(end);
    EXPECT_NE(xml.find("<FederalIncomeTaxWithheld>26834.02</FederalIncomeTaxWithheld>"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<EIN>123456789</EIN>"), std::string::npos);
    EXPECT_NE(xml.find("<BusinessNameLine1>Dornvale &amp; &lt;Sons&gt;</BusinessNameLine1>"),
              std::string::npos);
    EXPECT_EQ(xml.find("<AddressLine2>"), std::string::npos);
    EXPECT_EQ(xml.find("<State>"), std::string::npos);
    EXPECT_NE(xml.find("<QuarterEndingDate>2025-09-30</QuarterEndingDate>"), std::string::npos);
    EXPECT_NE(xml.find("<NumberOfEmployees>12</NumberOfEmployees>"), std::string::npos);
    EXPECT_NE(xml.find("<TotalWages>0.00</TotalWages>"), std::string::npos);
    EXPECT_NE(xml.find("<TotalDeposits>4530.00</TotalDeposits>"), std::string::npos);
    EXPECT_NE(xml.find("<PIN>84096</PIN>"), std::string::npos);
    EXPECT_EQ(xml.substr(xml.size() - 9), "</Return>");

    // Checked by xmllint against a schema of the element table.
    const std::string folder = company.folder().string();
    {
        std::ofstream(folder + "/941.xml") << xml;
        std::ofstream xsd(folder + "/941.xsd");
        xsd << R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:us:gov:treasury:irs:efile:Return"
  xmlns="urn:us:gov:treasury:irs:efile:Return" elementFormDefault="qualified">
 <xs:element name="Return"><xs:complexType><xs:sequence>
  <xs:element name="ReturnHeader"><xs:complexType><xs:sequence>
   <xs:element name="Filer"><xs:complexType><xs:sequence>
    <xs:element name="EIN" type="xs:string"/>
    <xs:element name="Name"><xs:complexType><xs:sequence>
     <xs:element name="BusinessNameLine1" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
    <xs:element name="USAddress"><xs:complexType><xs:sequence>
     <xs:element name="AddressLine1" type="xs:string"/>
     <xs:element name="AddressLine2" type="xs:string" minOccurs="0"/>
     <xs:element name="City" type="xs:string" minOccurs="0"/>
     <xs:element name="State" type="xs:string" minOccurs="0"/>
     <xs:element name="ZIPCode" type="xs:string" minOccurs="0"/></xs:sequence></xs:complexType></xs:element>
   </xs:sequence></xs:complexType></xs:element>
   <xs:element name="TaxPeriodEndDate" type="xs:date"/>
   <xs:element name="ReturnType" type="xs:string"/>
   <xs:element name="TaxYear" type="xs:gYear"/>
   <xs:element name="SoftwareId" type="xs:string"/>
   <xs:element name="BinaryAttachmentCnt" type="xs:integer"/>
  </xs:sequence></xs:complexType></xs:element>
  <xs:element name="ReturnData"><xs:complexType><xs:sequence>
   <xs:element name="IRS941"><xs:complexType><xs:sequence>
    <xs:element name="QuarterEndingDate" type="xs:date"/>
    <xs:element name="NumberOfEmployees" type="xs:integer"/>
    <xs:element name="TotalWages" type="xs:decimal"/>
    <xs:element name="FederalIncomeTaxWithheld" type="xs:decimal"/>
    <xs:element name="SocialSecurityTax" type="xs:decimal"/>
    <xs:element name="MedicareTax" type="xs:decimal"/>
    <xs:element name="TaxOnTips" type="xs:decimal"/>
    <xs:element name="COBRAPremiumCredit" type="xs:decimal"/>
    <xs:element name="NonRefundablePortion" type="xs:decimal"/>
    <xs:element name="RefundablePortion" type="xs:decimal"/>
    <xs:element name="TotalTaxAfterAdjustments" type="xs:decimal"/>
    <xs:element name="TotalDeposits" type="xs:decimal"/>
    <xs:element name="Overpayment" type="xs:decimal"/>
    <xs:element name="Underpayment" type="xs:decimal"/>
    <xs:element name="ThirdPartyDesigneeInd" type="xs:boolean"/>
    <xs:element name="Signature"><xs:complexType><xs:sequence>
     <xs:element name="Name" type="xs:string"/>
     <xs:element name="Title" type="xs:string"/>
     <xs:element name="DateSigned" type="xs:date"/>
     <xs:element name="PIN" type="xs:string"/></xs:sequence></xs:complexType></xs:element>
   </xs:sequence></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element>
 </xs:sequence><xs:attribute name="returnVersion" type="xs:string"/></xs:complexType></xs:element>
</xs:schema>
)";
    }
    if (!file_exists("/usr/bin/xmllint")) GTEST_SKIP() << "xmllint is not installed";
    const std::string cmd =
        "xmllint --noout --schema '" + folder + "/941.xsd' '" + folder + "/941.xml' 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << xml;
}

}  // namespace
}  // namespace qal::reports::quarterly::forms
