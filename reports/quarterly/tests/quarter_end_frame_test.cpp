// What every quarter-end report shares: the limit lines in the family's order, the employee
// selection, the state formats' fiscal-period range turned into its quarter, and the employee
// counts on a day of the month.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/quarterly/QuarterEndRun.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::quarterly {
namespace {

using data::Level;
using framework::WindowDriver;

// A quarter-end report that prints one line per employee it takes, for the frame's sake.
class FrameProbe final : public QuarterEndRun {
  public:
    explicit FrameProbe(QuarterFamily family) : QuarterEndRun("FrameProbe", family) {}
    std::vector<std::string> lines, taken;
    QuarterPeriod seen;
    std::uint16_t year_seen = 0;
    int quarter_seen = 0;

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        add_standard_bands(l);
        l.detail("?DETAIL", 160).field("?NAME", {0, 0, 3000, 160}, "@s50", [this] {
            return Value(taken.empty() ? std::string() : taken.back());
        });
        return l;
    }
    void produce_report() override {
        lines = limit_lines();
        seen = period();
        year_seen = PRLIM.W2YEAR;
        quarter_seen = PRLIM.QUARTER;
        while (employees().next()) {
            taken.push_back(employee_name());
            print("?DETAIL");
        }
    }
};

class QuarterEndFrameTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        siblings::register_stand_ins();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        struct Person {
            std::uint32_t id;
            const char *last, *first, *suffix;
            std::uint8_t status;
        };
        for (const Person& p : {Person{1, "Able", "Ann", "", 1}, Person{2, "Baker", "Bob", "Jr", 1},
                                Person{3, "Cole", "Cy", "", 0}, Person{4, "Dunn", "Di", "", 1}}) {
            EXPECT_TRUE(posting::sample::write_employee({p.id, p.last}));
            PRE.EmployeeID = p.id;
            ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
            PRE.FirstName = p.first;
            PRE.Suffix = p.suffix;
            PRE.Status = p.status;
            ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
        }
        // The ledger's periods: one a month of 2024.
        auto& fp = Access_GLFISCAL();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF.FiscalPeriod = p;
            ASSERT_EQ(fp.TryFetch(GLF_KEYFISCALPERIODUP), Level::Benign);
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            ASSERT_EQ(fp.Update(), Level::Benign);
        }
        session.always_message("Your Limits have excluded", "Ok");
        session.on_preview("", report::PreviewAnswer{});
    }
    ~QuarterEndFrameTest() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        RXQUEUE.free();
    }
    static std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Quarter End";
        PRLIM.ReportTitle = "Quarter";
        PRLIM.STATEFEDERAL = "S";
        PRLIM.REPORTTYPE = "1";
        PRLIM.QUARTER = 2;
        PRLIM.W2YEAR = 2024;
        PRLIM.PRINTORDER = "N";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    static void add_list_row(std::uint32_t id, const char* list, std::uint32_t number,
                             const char* text = "") {
        Access_LimList().UseFile();
        EXPECT_EQ(Access_LimList().PrimeRecord(), Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.Numeric = number;
        LL.String = text;
        EXPECT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
    void run(FrameProbe& probe, std::uint32_t id) {
        session.on_window("FrameProbe", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        ReportFilter = std::to_string(id);
        probe.run();
    }
};

TEST_F(QuarterEndFrameTest, LimitLinesComeInTheFamilysOrder) {
    EXECPR = 0;
    Access_UserDef().UseFile();
    (void)Access_UserDef().PrimeRecord();
    USD.File = "PREmp";
    USD.U3 = "Crew";
    ASSERT_EQ(Access_UserDef().TryInsert(), Level::Benign);
    const auto id = add_definition([] {
        PRLIM.PRINTINACTIVE = 1;
        PRLIM.INCLUDETAXDEFERRED = 1;
        PRLIM.LABOR = 1;
        PRLIM.WCREPORTTYPE = 1;
        PRLIM.SELECTEDEMPLOYEES = 2;
    });
    add_list_row(id, "EmployeeID", 2);
    add_list_row(id, "PREmpUD", 3, "North");
    add_list_row(id, "PREmpUD", 16, "x");
    FrameProbe probe(QuarterFamily::State);
    run(probe, id);
    const std::vector<std::string> expected = {
        "Payroll > Reports > End of Quarter Reports",
        "Report Title: Quarter",
        "Print Inactive Employees",
        "Include Tax Deferred Deductions in Gross",
        "Months: April to June",
        "Year to Date Reported is Current for the Selected Quarter",
        "Executive Payroll Records Excluded",
        "Section 125 Deductions Excluded from Gross Pay",
        "Employees: (2) Bob Baker, Jr",
        "Employee User Defined: Crew = North",
        "Employee User Defined:",
    };
    EXPECT_EQ(probe.lines, expected);
    EXPECT_EQ(probe.seen.title_with_year(), "Second Quarter - 2024");
}

TEST_F(QuarterEndFrameTest, FourteenLimitLinesAreHeldAndALongEmployeeListIsCut) {
    for (std::uint32_t id = 5; id <= 30; ++id)
        ASSERT_TRUE(posting::sample::write_employee({id, "Workman" + std::to_string(id)}));
    const auto id = add_definition([] {
        PRLIM.SELECTEDEMPLOYEES = 2;
        PRLIM.PRINTINACTIVE = 1;
    });
    for (std::uint32_t e = 5; e <= 30; ++e) add_list_row(id, "EmployeeID", e);
    for (int n = 0; n < 12; ++n) add_list_row(id, "PREmpUD", 99, "");
    FrameProbe probe(QuarterFamily::State);
    run(probe, id);
    // Path, title, inactive, period, the employees and nine of the twelve user-defined lines.
    ASSERT_EQ(probe.lines.size(), 14u);
    const std::string& employees = probe.lines[4];
    EXPECT_TRUE(employees.starts_with("Employees: (5)  Workman5 (6)  Workman6")) << employees;
    EXPECT_TRUE(employees.ends_with("...")) << employees;
    EXPECT_LE(employees.size(), 100u);
    EXPECT_TRUE(employees.ends_with(" Workman10...")) << employees;  // cut at a blank, whole names kept
    EXPECT_EQ(probe.lines[13], "Employee User Defined:");
}

TEST_F(QuarterEndFrameTest, EmployeeSelectionByNameRangeListAndStatus) {
    struct Case {
        const char* what;
        std::uint8_t mode, inactive;
        const char *from, *to;
        std::vector<std::uint32_t> list;
        std::vector<std::string> taken;
    };
    const Case cases[] = {
        {"all active", 0, 0, "", "", {}, {"Able, Ann", "Baker, Bob, Jr", "Dunn, Di"}},
        {"all", 0, 1, "", "", {}, {"Able, Ann", "Baker, Bob, Jr", "Cole, Cy", "Dunn, Di"}},
        {"range, ends included", 1, 1, "Baker, Bob", "Cole, Cy", {}, {"Baker, Bob, Jr", "Cole, Cy"}},
        {"list", 2, 0, "", "", {4, 1}, {"Able, Ann", "Dunn, Di"}},
    };
    for (const Case& c : cases) {
        const auto id = add_definition([&] {
            PRLIM.SELECTEDEMPLOYEES = c.mode;
            PRLIM.PRINTINACTIVE = c.inactive;
            PRLIM.NameFrom = c.from;
            PRLIM.NameTo = c.to;
        });
        for (std::uint32_t e : c.list) add_list_row(id, "EmployeeID", e);
        FrameProbe probe(QuarterFamily::State);
        run(probe, id);
        EXPECT_EQ(probe.taken, c.taken) << c.what;
        if (c.mode == 1) {
            ASSERT_FALSE(probe.lines.empty());
            EXPECT_EQ(probe.lines.back(), "Employees: Baker, Bob to Cole, Cy");
        }
    }
}

TEST_F(QuarterEndFrameTest, FiscalRangeOfTheStateFormatsBecomesTheQuarterOfItsLastPeriod) {
    const auto id = add_definition([] {
        PRLIM.QUARTER = kFiscalRange;
        PRLIM.FPFROM = 4;
        PRLIM.FPTO = 5;
        PRLIM.W2YEAR = 2023;
    });
    FrameProbe probe(QuarterFamily::State);
    run(probe, id);
    ASSERT_GE(probe.lines.size(), 3u);
    EXPECT_EQ(probe.lines[2], "Fiscal Periods from (4)P4 to (5)P5");
    EXPECT_EQ(probe.quarter_seen, 2);
    EXPECT_EQ(probe.year_seen, 2024);
    EXPECT_TRUE(probe.seen.fiscal_run);
    EXPECT_EQ(StateDates().first, make_date(4, 1, 2024));
    EXPECT_EQ(StateDates().last, make_date(5, 31, 2024));

    // A range whose periods the ledger lacks keeps no earlier run's window.
    const auto missing = add_definition([] {
        PRLIM.QUARTER = kFiscalRange;
        PRLIM.FPFROM = 40;
        PRLIM.FPTO = 41;
    });
    FrameProbe second(QuarterFamily::State);
    run(second, missing);
    EXPECT_FALSE(second.seen.fiscal_run);
    EXPECT_EQ(StateDates().first, 0);
    EXPECT_EQ(StateDates().last, 0);
}

TEST(QuarterEndCounts, CountingWindowOfTheDay) {
    struct Case {
        int day, pay_periods, end;
    };
    // day - 1 + 365 / pay periods, between 1 and 28
    for (const Case& c : {Case{12, 52, 18}, Case{12, 12, 28}, Case{12, 0, 11}, Case{1, 0, 1},
                          Case{29, 52, 28}, Case{31, 26, 28}, Case{12, 1, 28}})
        EXPECT_EQ(EmployeeCounts::window_end(c.day, c.pay_periods), c.end) << c.day << " " << c.pay_periods;
    // A day past the 28th counts nobody as working on it.
    for (int d = 1; d <= 31; ++d)
        EXPECT_FALSE(
            EmployeeCounts::worked_on_day(make_date(1, d, 2024), 29, EmployeeCounts::window_end(29, 52)));
    EXPECT_TRUE(EmployeeCounts::worked_on_day(make_date(1, 1, 2024), 1, EmployeeCounts::window_end(1, 0)));
    EXPECT_FALSE(
        EmployeeCounts::worked_on_day(make_date(1, 12, 2024), 12, EmployeeCounts::window_end(12, 0)));

    EmployeeCounts counts;
    counts.add_month(0, 1, "CA", false, true);
    counts.add_month(0, 1, "CA", true, false);  // a later check with the flag switches it on
    counts.add_month(0, 2, "CA", false, false);
    counts.add_month(1, 2, "TX", true, false);
    counts.add_quarter(1, "CA");
    counts.add_quarter(1, "CA");
    counts.add_quarter(2, "CA");
    const auto ca = counts.of("CA");
    EXPECT_EQ(ca.employees[0], 2);
    EXPECT_EQ(ca.worked[0], 1);
    EXPECT_EQ(ca.women[0], 1);
    EXPECT_EQ(ca.employees[1], 0);
    EXPECT_EQ(ca.quarter, 2);
    EXPECT_EQ(counts.of("TX").worked[1], 1);
}

}  // namespace
}  // namespace qal::reports::quarterly
