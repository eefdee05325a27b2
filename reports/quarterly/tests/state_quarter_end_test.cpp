// The five state formats through the scripted session on a posted quarter: titles, heading and
// detail rows of the text export cross-footed with the prior figures in the database, the
// standard format's CSV read back by Python's csv module, format 3's ICESA-style file re-read by
// Python, and the formats' own figures (format 5's split at the annual limit).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/data/database.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/report/previewer.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/tests/state_quarter_fixture.h"

namespace qal::reports::quarterly::testing {
namespace {

namespace fs = std::filesystem;
using framework::WindowDriver;

// Keeps empty cells, so a row always gives one more cell than it has tabs and a column keeps its
// index: "\t\t\t5" gives four cells with the 5 at index 3. The tests rely on this both for their
// cell counts and for reading columns by number.
std::vector<std::string> split_tabs(const std::string& row) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : row) {
        if (c == '\t') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no tab after it, so it is added here even when empty; a trailing tab
    // therefore counts as one more column, and an empty row gives a single empty cell.
    cells.push_back(cell);
    return cells;
}

using PriorField = DecimalField<15, 2> PRPriorSRecord::*;

// A printed amount ("1,234.56") as the file's zero-filled cents of a 14-wide field.
std::string file_cents(const std::string& printed) {
    // Only commas and points are dropped, so the amount must be printed with both decimals for the
    // digits to be cents: "1,234.56" becomes "123456", while "1,234" would come out as 1234 cents.
    std::string digits;
    for (char c : printed)
        if (c != ',' && c != '.') digits += c;
    // "123456" gets eight zeros in front, "00000000123456". The minimum keeps the unsigned
    // subtraction from wrapping round when there are more than 14 digits; such a number comes back
    // whole, longer than the field.
    return std::string(14 - std::min<std::size_t>(14, digits.size()), '0') + digits;
}

// Gives an amount as the text of an export cell. The picture pads the number to a fixed width, so
// the blanks must be trimmed before it can equal a cell.
std::string money(const Decimal& d) {
    return trim(format(d, "@n-19.2"));
}

// Posts one quarter for each test and offers the steps the tests share: add_definition stores a
// report definition and returns its id, run prints that definition and returns the exported rows,
// and prior reads the posted figures the rows are compared with. The two flags are read once, in
// SetUp, so a derived fixture must set them before calling it.
class StateQuarterEndTest : public StateQuarterTest {
  protected:
    // The order matters: the base fixture comes first, the deduction edits next, and the posting
    // after them, so that the posted checks and prior figures already follow the edited
    // deductions.
    void SetUp() override {
        StateQuarterTest::SetUp();
        GLO.PRINTPREVIEW = 1;
        if (exempt_401k_) edit_deduction(1, [] { PRD.EXEMPTSTATETAX = 1; });
        if (accruing_dues_)
            edit_deduction(2, [] {
                PRD.ACCRUAL = 1;
                PRD.MatchGLAccount = sample::kWagesExpense;
            });
        post_quarter();
        // The buffer is cleared before the key field is set, so nothing from an earlier record
        // takes part. The fetch then fills in the stored row, and the update changes just the
        // three fields assigned below.
        PRS = PRStateRecord{};
        PRS.StateID = "CA";
        ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), Level::Benign);
        // Titles and footnotes show this name, as in "State (California)". Texas gets no name
        // here, and its title is expected to begin with the bare code "TX".
        PRS.StateName = "California";
        PRS.UnempEmployerRate = 3.4;
        PRS.UnempWageLimit = Decimal(7000);
        ASSERT_EQ(Access_PRState().TryUpdate(), Level::Benign);
        session.always_message("Your Limits have excluded", "Ok");
    }
    // These are globals that outlive a test, so they are put back here, where it also happens when
    // an ASSERT has left the test early. PRREADONLY is changed by the accrual test.
    void TearDown() override {
        GLO.PRINTPREVIEW = 0;
        PRREADONLY = 0;
        RXQUEUE.free();
        StateQuarterTest::TearDown();
    }
    // Fills a California second-quarter 2024 definition, lets the caller alter it, inserts it and
    // returns its id. It uses EXPECT because googletest's ASSERT macros can't be used in a
    // function that returns a value. Every call adds a new record, so a test can run several
    // definitions side by side.
    static std::uint32_t add_definition(const char* format, const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Quarter End";
        PRLIM.ReportTitle = "Q2 state";
        // Together with REPORTTYPE this is the pair by which run looks up the report table: "S"
        // and the format's number.
        PRLIM.STATEFEDERAL = "S";
        PRLIM.REPORTTYPE = format;
        PRLIM.StateID = "CA";
        PRLIM.QUARTER = 2;
        PRLIM.W2YEAR = 2024;
        PRLIM.PRINTORDER = "N";
        // The change runs after the defaults and before the insert, so it can override any of
        // them. An empty std::function tests false; calling it would throw.
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    // Runs a state format by name through the report table; the export rows and the pages' texts.
    std::vector<std::string> run(const char* procedure, std::uint32_t id) {
        // The row is found by procedure name and then looked up again by its format, and both ways
        // must lead to the same entry. With an unknown name the row stays null and the format
        // falls back to an empty text, so nothing is dereferenced.
        const QuarterEndReportRow* row = nullptr;
        for (const QuarterEndReportRow& r : reports::quarterly::quarter_end_reports())
            if (std::string_view(r.name) == procedure) row = &r;
        EXPECT_NE(row, nullptr) << procedure;
        EXPECT_EQ(reports::quarterly::quarter_end_report("S", row ? row->format : ""), row);
        // The handler ticks the report's window until it closes.
        session.on_window(procedure, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        // The handler replaces the texts of the previous run, so page_has speaks of the latest
        // preview only. Its answer asks for the export rows, which are what run returns.
        session.on_preview("", [this](const report::PreviewRequest& r) {
            pages_.clear();
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) pages_.push_back(t.text);
            return report::PreviewAnswer{.export_rows = true};
        });
        session.on_file_dialog("Export Report", (company.folder() / "export.txt").string());
        // The definition's id reaches the report as text in this global, not as an argument, so it
        // must be set before the procedure is opened.
        ReportFilter = std::to_string(id);
        RXQUEUE.free();
        (void)open(procedure);
        return read_lines((company.folder() / "export.txt").string()).lines;
    }
    // Reads one 2024 figure of an employee in a state; the member pointer picks the field. A
    // missing record counts as zero, so figures of several states can be added without asking
    // first. The call overwrites the PRPS buffer, so a caller that is editing a record must fetch
    // it again afterwards.
    static Decimal prior(std::uint32_t employee, const char* state, PriorField f) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != Level::Benign) return Decimal();
        return PRPS.*f;
    }
    // Returns the first row that begins with the text, or null. The pointer leads into the
    // caller's vector, so the rows must be kept in a variable while it is used. Callers end a name
    // with a tab so that a longer name with the same beginning doesn't match.
    static const std::string* row_of(const std::vector<std::string>& rows, const std::string& start) {
        for (const std::string& r : rows)
            if (r.rfind(start, 0) == 0) return &r;
        return nullptr;
    }
    // The limit lines the export ends with, after "Report Parameters:".
    static std::vector<std::string> limit_rows(const std::vector<std::string>& rows) {
        // The marker must be a whole row. Without it the result is empty, so a search for a limit
        // line then fails in the test instead of reading past the end.
        const auto at = std::find(rows.begin(), rows.end(), "Report Parameters:");
        return at == rows.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, rows.end());
    }
    // Looks for the text inside each single piece of page text; words that the page draws as
    // separate pieces are not joined.
    bool page_has(const std::string& text) const {
        return std::any_of(pages_.begin(), pages_.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    std::vector<std::string> pages_;
    std::vector<LaunchRequest> launched_;
    bool accruing_dues_ = false;  // the union dues posted as the employer's accrual
    bool exempt_401k_ = false;    // the 401(k) escapes state tax
};

// The quarter is posted with deduction 2 as an accrual matched to a wages expense account. The
// flag comes before the base SetUp, which edits the deduction and then posts.
class StateQuarterEndAccrualTest : public StateQuarterEndTest {
  protected:
    void SetUp() override {
        accruing_dues_ = true;
        StateQuarterEndTest::SetUp();
    }
};

TEST_F(StateQuarterEndTest, StandardFormatCrossFootsWithThePriorFiguresAndWritesItsCsv) {
    // Takes the place of the real launcher while in scope and notes each request, so nothing is
    // opened and the test can count the launches at its end.
    LauncherScope launcher([this](const LaunchRequest& r) {
        launched_.push_back(r);
        return LaunchResult{};
    });
    session.expect_message("Export File Created", 1u);
    // Every test here that looks for the CSV or for Wages_Q2.txt sets PRIORYEAR in its definition.
    const auto id = add_definition("1", [] { PRLIM.PRIORYEAR = 1; });
    const auto rows = run("PrintStateEndofQuarter", id);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(page_has("State (California) End-of-Quarter Report  -  Second Quarter - 2024"));
    ASSERT_NE(row_of(rows, "State (California) End-of-Quarter Report  -  Second Quarter - 2024"), nullptr)
        << ::testing::PrintToString(rows);
    ASSERT_NE(row_of(rows, "Employee\t\t\tState Gross Wages\t\tState Unemployment\tState\tSDI"), nullptr);
    ASSERT_NE(row_of(rows, "Name\tID\tSSN\tYear\tQuarter\tTaxable Wages\tWithholding\tWithholding"), nullptr);
    Decimal total_gross, total_tax;
    // The printed columns are compared with the database employee by employee, while the sums kept
    // here are later compared with the totals row.
    for (std::uint32_t e : {1u, 2u}) {
        const std::string name = e == 1 ? "Able, Ann Q" : "Baker, Bob";
        const std::string* r = row_of(rows, name + "\t");
        ASSERT_NE(r, nullptr) << name;
        const auto cells = split_tabs(*r);
        ASSERT_EQ(cells.size(), 8u) << *r;
        const Decimal gross = prior(e, "CA", &PRPriorSRecord::Q2StateGrossUser);
        const Decimal tax = prior(e, "CA", &PRPriorSRecord::Q2StateTaxUser);
        EXPECT_FALSE(gross.is_zero());
        EXPECT_EQ(cells[2], e == 1 ? "123-45-6789" : "987-65-4321");
        EXPECT_EQ(cells[3], money(gross)) << "first quarter empty: the year is the quarter";
        EXPECT_EQ(cells[4], money(gross));
        EXPECT_EQ(cells[5], money(prior(e, "CA", &PRPriorSRecord::Q2UnemploymentWagesUser)));
        EXPECT_EQ(cells[6], money(tax));
        EXPECT_EQ(cells[7], money(prior(e, "CA", &PRPriorSRecord::Q2DisabilityUser)));
        total_gross += gross;
        total_tax += tax;
    }
    // The three leading tabs are the empty name, ID and SSN cells. The same gross stands in the
    // year and the quarter column because the first quarter has no wages.
    const std::string* totals =
        row_of(rows, "\t\t\t" + money(total_gross) + "\t" + money(total_gross) + "\t");
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(split_tabs(*totals)[6], money(total_tax));
    // Counts state titles: Bob also has Texas wages, but a definition for CA must print a single
    // state block.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.rfind("State (", 0) == 0; }),
              1)
        << "Texas is not the definition's state";

    const fs::path csv = company.folder() / "State_Wages_Q2_2024.csv";
    ASSERT_TRUE(fs::exists(csv));
    std::string out;
    // A reader independent of the program takes the fields apart, so wrong quoting would show as
    // shifted fields. The empty newline argument leaves line ends to the csv module. Bob has no
    // middle name, which gives the empty field in "Bob||Baker".
    ASSERT_EQ(run_python({"-c",
                          "import csv,sys\n"
                          "for r in csv.reader(open(sys.argv[1], newline='')): print('|'.join(r))",
                          csv.string()},
                         out),
              0)
        << out;
    // The CSV carries plain amounts without thousands separators, so the expected text comes from
    // to_string and not from money.
    const std::string ann_gross = prior(1, "CA", &PRPriorSRecord::Q2StateGrossUser).to_string(2);
    const std::string bob_gross = prior(2, "CA", &PRPriorSRecord::Q2StateGrossUser).to_string(2);
    EXPECT_EQ(out, "123456789|Ann|Q|Able|" + ann_gross + "|" + ann_gross + "|" +
                       prior(1, "CA", &PRPriorSRecord::Q2StateTaxUser).to_string(2) + "|S\n" +
                       "987654321|Bob||Baker|" + bob_gross + "|" + bob_gross + "|" +
                       prior(2, "CA", &PRPriorSRecord::Q2StateTaxUser).to_string(2) + "|S\n");
    ASSERT_EQ(launched_.size(), 1u);
}

// More lines than the run keeps in memory (they go to the spill file and come back in name
// order): names and figures at their fields' full widths, the name order the reverse of the ids'.
TEST_F(StateQuarterEndTest, ThousandsOfLinesComeBackWholeInNameOrder) {
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    constexpr int kMore = 2000;
    // One letter, five digits and fourteen x make 20 characters. The number always has five
    // digits, so text order is number order: i = 1 gives Q89999 and i = 2000 gives Q88000, which
    // puts the highest id first. All of them sort after Able and Baker.
    const auto last_of = [](int i) { return "Q" + std::to_string(90000 - i) + std::string(14, 'x'); };
    // Fifteen digits of cents, the whole width of the field: i = 1 is 9,999,999,999,900.01. Adding
    // i makes each amount different, so a line that came back with another's figures would be
    // noticed.
    const auto gross_cents = [](int i) { return 999'999'999'990'000 + i; };
    auto* backend = data::thread_backend();
    // The 6,000 inserts, three for each employee, go into one transaction, which must be committed
    // before the report runs.
    ASSERT_TRUE(backend->begin(60000).ok());
    for (int i = 1; i <= kMore; ++i) {
        // Ids 1001 to 3000 stay clear of the fixture's employees 1 and 2.
        const auto id = static_cast<std::uint32_t>(1000 + i);
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last_of(i);
        PRE.FirstName = "Firstnamefirstnamefi";
        PRE.Middle = "Mmmmmmmmmmmmmmmmmmmm";
        PRE.SSN = 500'000'000 + i;
        PRE.Status = 1;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        PRES = PREmpSRecord{};
        PRES.EmployeeID = id;
        PRES.StateID = "CA";
        ASSERT_EQ(Access_PREmpS().TryInsert(), Level::Benign);
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = id;
        PRPS.StateID = "CA";
        PRPS.EarningsYear = 2024;
        PRPS.Q2StateGrossUser = Decimal::from_parts(gross_cents(i), 2);
        PRPS.Q2StateTaxUser = Decimal::from_parts(99'999'999'999'000 + i, 2);
        ASSERT_EQ(Access_PRPriorS().TryInsert(), Level::Benign);
    }
    ASSERT_TRUE(backend->commit().ok());
    session.expect_message("Export File Created", 1u);
    (void)run("PrintStateEndofQuarter", add_definition("1", [] { PRLIM.PRIORYEAR = 1; }));
    const auto lines = read_lines((company.folder() / "State_Wages_Q2_2024.csv").string()).lines;
    // The added employees plus Ann and Bob, who sort first; the file has no heading line.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMore) + 2);
    EXPECT_EQ(lines[0].rfind("123456789,Ann,Q,Able,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("987654321,Bob,,Baker,", 0), 0u) << lines[1];
    // Whole dollars plus i cents.
    const auto plus_cents = [](long long dollars, int i) {
        const int c = i % 100;
        return std::to_string(dollars + i / 100) + "." + (c < 10 ? "0" : "") + std::to_string(c);
    };
    // Goes down in i because the names do: i = 2000 is expected at index 2, right after Ann and
    // Bob, and i = 1 at index 2001. The 20-letter middle name appears as its first letter.
    for (int i = kMore; i >= 1; --i) {
        const std::string gross = plus_cents(9'999'999'999'900, i);
        const std::string want = std::to_string(500'000'000 + i) + ",Firstnamefirstnamefi,M," + last_of(i) +
                                 "," + gross + "," + gross + "," + plus_cents(999'999'999'990, i) + ",S";
        ASSERT_EQ(lines[static_cast<std::size_t>(kMore - i + 2)], want) << i;
    }
}

TEST_F(StateQuarterEndTest, WithoutTheSocialSecurityRightTheCsvKeepsZeroAndNoIcesaFileIsMade) {
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    // Takes the right away before both runs. The CSV is still written, with 0 as the number, and
    // format 3 still prints with a zeroed number, but its file is refused with a message of its
    // own.
    user_right(0);
    session.expect_message("Export File Created", 1u);
    (void)run("PrintStateEndofQuarter", add_definition("1", [] { PRLIM.PRIORYEAR = 1; }));
    const auto lines = read_lines((company.folder() / "State_Wages_Q2_2024.csv").string()).lines;
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("0,", 0), 0u) << l;

    session.expect_message("ICESA File Not Created", 1u);
    const auto rows = run("PrintStateEndofQuarter3", add_definition("3", [] { PRLIM.PRIORYEAR = 1; }));
    // The prefix covers the name, ID and SSN cells together, so it proves that the number is
    // masked on Ann's own row.
    EXPECT_NE(row_of(rows, "Able, Ann Q\t1\t000-00-0000"), nullptr) << "the report still prints";
    EXPECT_FALSE(fs::exists(company.folder() / "Wages_Q2.txt"));
}

TEST_F(StateQuarterEndTest, UnemploymentFormatWritesTheIcesaFileOfWhatItPrinted) {
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    session.expect_message("Export File Created", 1u);
    const auto id = add_definition("3", [] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.AccountFrom = "55-1234";
        // Adds the Payments column, which moves the gross from index 3 to index 4 and makes ten
        // cells; the heading without it is checked in EachFormatTitlesItsStateAndHeadsItsColumns.
        PRLIM.INCLUDEEQUIPMENT = 1;
    });
    const auto rows = run("PrintStateEndofQuarter3", id);
    ASSERT_NE(row_of(rows, "Employee\t\t\t\t\tWages Subject\tSUI Exempt"), nullptr);
    ASSERT_NE(row_of(rows, "Name\tID\tSSN\tPayments\tGross Wages\tto SDI"), nullptr);
    const std::string* ann = row_of(rows, "Able, Ann Q\t");
    ASSERT_NE(ann, nullptr);
    const auto cells = split_tabs(*ann);
    ASSERT_EQ(cells.size(), 10u) << *ann;
    EXPECT_EQ(cells[3], "3") << "three paychecks in the quarter";
    const Decimal gross = prior(1, "CA", &PRPriorSRecord::Q2StateGrossUser);
    EXPECT_EQ(cells[4], money(gross));
    const fs::path file = company.folder() / "Wages_Q2.txt";
    ASSERT_TRUE(fs::exists(file));
    std::string out;
    // The script must exit with 0, and its output is shown if it doesn't. The last argument is the
    // employer rate that SetUp stored for California.
    ASSERT_EQ(
        run_python({std::string(QALPR_QUARTERLY_TESTS_DIR) + "/icesa_parse.py", file.string(), "3.4"}, out),
        0)
        << out;
    EXPECT_NE(out.find("S.1.ssn=123456789"), std::string::npos) << out;
    // Compares the file with the printed row rather than with the database. The line end closes
    // the value, so it is compared in full: a cell of "3,000.00" is looked for as 00000000300000.
    EXPECT_NE(out.find("S.1.excess=" + file_cents(cells[9]) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("S.1.gross=" + file_cents(cells[4]) + "\n"), std::string::npos) << out;
    // The account is expected filled with blanks on the right: seven characters and five blanks
    // make twelve.
    EXPECT_NE(out.find("E.1.account=55-1234     "), std::string::npos) << out;
}

TEST_F(StateQuarterEndTest, EachFormatTitlesItsStateAndHeadsItsColumns) {
    // One row for each format: the procedure, the number stored in the definition, the title, and
    // the second heading line as tab-separated cells.
    struct Case {
        const char *procedure, *format, *title, *heading;
    };
    const Case cases[] = {
        {"PrintStateEndofQuarter2", "2", "State (California) Earnings Register  -  Second Quarter - 2024",
         "Name\tID\tSSN\tGross Wages\tTaxable\tNon-Taxable\tTaxable\tNon-Taxable\tWages\tWithholding"},
        {"PrintStateEndofQuarter3", "3",
         "State (California) Unemployment Tax Report  -  Second Quarter - 2024",
         "Name\tID\tSSN\tGross Wages\tto SDI\tDeductions\tto SUI\tBelow SUI Limit\tof SUI Limit"},
        {"PrintStateEndofQuarter4", "4", "California Quarterly Wage Report  -  Second Quarter - 2024",
         "Name\tID\tSSN\tCA Resident\tYear\tQuarter\tWithholding\tWithholding"},
        {"PrintStateEndofQuarter5", "5",
         "California Health Insurance Contribution Report  -  Second Quarter - 2024",
         "Name\tID\tSSN\tGross Wages\tOther Pay\tDeductions\tto HIC\tSubject to HIC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        const auto rows = run(c.procedure, add_definition(c.format));
        EXPECT_NE(row_of(rows, c.title), nullptr);
        EXPECT_NE(row_of(rows, c.heading), nullptr);
        EXPECT_NE(row_of(rows, "Able, Ann Q\t1\t123-45-6789"), nullptr);
    }
}

TEST_F(StateQuarterEndTest, HealthInsuranceSplitsThePeriodAtTheAnnualLimit) {
    // A limit of 0 means no limit, so all 3,000.00 is subject. At 2,000.00 the rest, 1,000.00,
    // moves to the other column. At 3,000.00 the wages just reach the limit and nothing is left
    // over.
    struct Case {
        const char* limit;
        const char *subject, *not_subject;  // Ann: 3,000.00 in the quarter, nothing before
    };
    const Case cases[] = {
        {"0", "3,000.00", "0.00"}, {"2000", "2,000.00", "1,000.00"}, {"3000", "3,000.00", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const auto rows = run("PrintStateEndofQuarter5",
                              add_definition("5", [&] { PRLIM.REFFROM = Decimal::from_text(c.limit); }));
        const std::string* ann = row_of(rows, "Able, Ann Q\t");
        ASSERT_NE(ann, nullptr);
        const auto cells = split_tabs(*ann);
        ASSERT_EQ(cells.size(), 8u) << *ann;
        EXPECT_EQ(cells[3], "3,000.00");
        EXPECT_EQ(cells[6], c.subject);
        EXPECT_EQ(cells[7], c.not_subject);
    }
}

TEST_F(StateQuarterEndAccrualTest, StandardGrossAddsTheAccrualsWhichAReadOnlyUserNeverWrites) {
    Decimal per_check;
    auto& d = Access_PRTDed();
    // Reads through the whole deduction table in key order and keeps the employer amount of the
    // last record with deduction 2, as the amount of one check.
    d.Set(PRTRD_KEYTRANSID);
    while (d.Next() == Level::Benign)
        if (PRTRD.DEDNUMBER == 2) per_check = PRTRD.EMPLOYERAMOUNT;
    // With a zero amount the comparisons below would hold even if no accrual were added.
    ASSERT_FALSE(per_check.is_zero());
    // Bob's California share of each check: 600.00 of 900.00.
    const Decimal accrued = (per_check * Decimal(600) / Decimal(900)).rounded(2) * Decimal(3);
    const Decimal gross = prior(2, "CA", &PRPriorSRecord::Q2StateGrossUser);
    // A figure typed over the posted one: the rebuild replaces it, a read-only run only in memory.
    const Decimal typed = Decimal::from_text("12.34");
    // The calls to prior have used this buffer, so the record is fetched afresh before the typed
    // figure is stored in it.
    PRPS = PRPriorSRecord{};
    PRPS.EmployeeID = 2;
    PRPS.StateID = "CA";
    PRPS.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
    PRPS.Q2TaxableAccrualUser = typed;
    ASSERT_EQ(Access_PRPriorS().TryUpdate(), Level::Benign);
    // The read-only run must come first, while the typed figure is still stored. Both runs print
    // the rebuilt accrual, but only the second writes it, so afterwards the database holds 12.34
    // after the first and the accrued amount after the second.
    for (std::uint8_t read_only : {1, 0}) {
        SCOPED_TRACE(int{read_only});
        PRREADONLY = read_only;
        const auto rows = run("PrintStateEndofQuarter", add_definition("1"));
        const std::string* bob = row_of(rows, "Baker, Bob\t");
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(split_tabs(*bob)[4], money(gross + accrued));
        EXPECT_EQ(prior(2, "CA", &PRPriorSRecord::Q2TaxableAccrualUser), read_only ? typed : accrued);
    }
}

TEST_F(StateQuarterEndTest, AllStatesGrossAndEmployeeCounts) {
    // INCLUDEGL asks for the gross of all states, and OTHERINCOME for the row with the number of
    // employees.
    const auto rows = run("PrintStateEndofQuarter", add_definition("1", [] {
                              PRLIM.INCLUDEGL = 1;
                              PRLIM.OTHERINCOME = 1;
                          }));
    const std::string* bob = row_of(rows, "Baker, Bob\t");
    ASSERT_NE(bob, nullptr);
    const Decimal all =
        prior(2, "CA", &PRPriorSRecord::Q2StateGrossUser) + prior(2, "TX", &PRPriorSRecord::Q2StateGrossUser);
    EXPECT_EQ(split_tabs(*bob)[4], money(all)) << "California's line carries Texas's wages too";
    // The all-states option widens only the gross; the withholding stays California's own.
    EXPECT_EQ(split_tabs(*bob)[6], money(prior(2, "CA", &PRPriorSRecord::Q2StateTaxUser)));
    const auto limits = limit_rows(rows);
    EXPECT_NE(std::find(limits.begin(), limits.end(),
                        "Year to date and Quarter to date Gross Wages include wages earned in ALL STATES"),
              limits.end());
    EXPECT_NE(row_of(rows, "\tTotal Number of Employees:\t"), nullptr);
    EXPECT_TRUE(page_has("Gross Wages - All States"));
}

TEST_F(StateQuarterEndTest, WageReportResidentRowCarriesEveryStatesWagesAndTheStatesWithholding) {
    // Bob becomes a California resident and Ann a Texan, so one run shows both kinds of row. Each
    // record is fetched before the change so that the update keeps its other fields.
    for (std::uint32_t id : {1u, 2u}) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.TaxState = id == 2 ? "CA" : "TX";
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    const auto rows = run("PrintStateEndofQuarter4", add_definition("4"));
    const std::string* bob = row_of(rows, "Baker, Bob\t");
    const std::string* ann = row_of(rows, "Able, Ann Q\t");
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(ann, nullptr);
    const auto b = split_tabs(*bob), a = split_tabs(*ann);
    ASSERT_EQ(b.size(), 8u) << *bob;
    EXPECT_EQ(b[3], "Yes");
    EXPECT_EQ(a[3], "No");
    const Decimal bob_all =
        prior(2, "CA", &PRPriorSRecord::Q2StateGrossUser) + prior(2, "TX", &PRPriorSRecord::Q2StateGrossUser);
    // A resident's quarter wages add up both states, while the withholding beside them is
    // California's alone.
    EXPECT_EQ(b[5], money(bob_all));
    EXPECT_EQ(b[6], money(prior(2, "CA", &PRPriorSRecord::Q2StateTaxUser)));
    EXPECT_EQ(a[5], money(prior(1, "CA", &PRPriorSRecord::Q2StateGrossUser)));
    EXPECT_NE(
        row_of(rows, "\t**\tIf Employee is a Resident of California, then Wage amounts include all states."),
        nullptr);
}

TEST_F(StateQuarterEndTest, MonthToDateAndFiscalRangeRunsReportTheirOwnPeriodAndQuarter) {
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    // The kind goes into the definition's QUARTER field, which holds either a quarter or one of
    // these period choices; from and to matter for the fiscal range. Ann is paid once in each of
    // periods 4, 5 and 6, so periods 5 to 6 count two checks and May counts one.
    struct Case {
        const char* what;
        std::uint8_t kind;
        std::uint16_t from, to;
        const char* title;
        const char* payments;  // Ann's paychecks counted
    };
    const Case cases[] = {
        {"fiscal periods 5 to 6", 6, 5, 6, "State (California) Unemployment Tax Report", "2"},
        {"current month (May)", 5, 0, 0,
         "State (California) Unemployment Tax Report for Current Month to Date", "1"},
    };
    // Tells the month-to-date case which period is current; it is a global, so it is cleared after
    // the loop.
    CURRENTFISCALPERIOD = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases write the same file name, so the earlier file is removed to make sure that
        // the one found below comes from this case.
        fs::remove(company.folder() / "Wages_Q2.txt");
        session.expect_message("Export File Created", 1u);
        const auto rows = run("PrintStateEndofQuarter3", add_definition("3", [&] {
                                  PRLIM.QUARTER = c.kind;
                                  PRLIM.FPFROM = c.from;
                                  PRLIM.FPTO = c.to;
                                  PRLIM.PRIORYEAR = 1;
                                  PRLIM.INCLUDEEQUIPMENT = 1;
                              }));
        EXPECT_NE(row_of(rows, c.title), nullptr);
        const std::string* ann = row_of(rows, "Able, Ann Q\t");
        ASSERT_NE(ann, nullptr);
        EXPECT_EQ(split_tabs(*ann)[3], c.payments);
        // The file carries the quarter the run reported: the second.
        const fs::path file = company.folder() / "Wages_Q2.txt";
        ASSERT_TRUE(fs::exists(file));
        std::string out;
        ASSERT_EQ(
            run_python({std::string(QALPR_QUARTERLY_TESTS_DIR) + "/icesa_parse.py", file.string()}, out), 0)
            << out;
        // The second quarter is given by its last month, June, although neither definition names a
        // quarter.
        EXPECT_NE(out.find("E.1.qmonth=06"), std::string::npos) << out;
    }
    CURRENTFISCALPERIOD = 0;
}

TEST_F(StateQuarterEndTest, TwoFormatsOnTwoThreadsKeepTheirTitlesAndPdfsApart) {
    // Both definitions are stored before the second thread starts, so the threads only have to run
    // their reports.
    const auto standard = add_definition("1");
    const auto unemployment = add_definition("3");
    const std::string pdf_a = (company.folder() / "standard.pdf").string(),
                      pdf_b = (company.folder() / "unemployment.pdf").string();
    // The second run starts once the first has taken its values, and the first goes on once both run.
    std::atomic<bool> a_running = false, b_running = false;
    // Only the second thread fills these, and they are read after the join, so they need no lock.
    std::vector<std::string> b_texts, b_problems;
    std::thread other([&] {
        while (!a_running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The second thread brings its own scripted session and makes it current with the scope,
        // so its answers and problems don't mix with those of the fixture's session.
        framework::ScriptedSession s;
        s.on_window("PrintStateEndofQuarter3", [&](WindowDriver& d) {
            b_running = true;
            while (d.is_open()) d.tick();
        });
        s.on_preview("", [&](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page))
                        b_texts.push_back(t.text);
            return report::PreviewAnswer{.make_pdf = true};
        });
        s.on_file_dialog("PDF File Name and Location", pdf_b);
        s.always_message("View PDF?", "No");
        SessionScope scope(s);
        // The filter and the PDF name are set on this thread too. The first thread sets the same
        // two names to other values, so the reports stay apart only if each thread keeps its own.
        ReportFilter = std::to_string(unemployment);
        PDFFILENAME = pdf_b;
        ProcedureTable::instance().call("PrintStateEndofQuarter3");
        // Copied out before the session ends with the thread, to be checked after the join.
        b_problems = s.problems();
        // The thread opened its own database connection by running the report, and gives it up
        // before it ends.
        data::close_thread_connection();
    });
    std::vector<std::string> a_texts;
    // Reports that the first run is open and holds it there until the second is open as well, so
    // that the two really overlap. Without the wait one could finish before the other began.
    session.on_window("PrintStateEndofQuarter", [&](WindowDriver& d) {
        a_running = true;
        while (!b_running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) a_texts.push_back(t.text);
        return report::PreviewAnswer{.make_pdf = true};
    });
    session.on_file_dialog("PDF File Name and Location", pdf_a);
    session.always_message("View PDF?", "No");
    ReportFilter = std::to_string(standard);
    PDFFILENAME = pdf_a;
    (void)open("PrintStateEndofQuarter");
    // Must come before the checks: the second thread writes the texts, the problems and its PDF
    // until then.
    other.join();
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(b_problems.empty()) << b_problems.front();
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& x) { return x.find(t) != std::string::npos; });
    };
    // Each report must show its own title and not the other's, so a mix-up in either direction is
    // caught.
    EXPECT_TRUE(has(a_texts, "End-of-Quarter Report"));
    EXPECT_FALSE(has(a_texts, "Unemployment Tax Report"));
    EXPECT_TRUE(has(b_texts, "Unemployment Tax Report"));
    EXPECT_FALSE(has(b_texts, "End-of-Quarter Report"));
    // Every PDF begins with this mark, so this shows that each thread wrote a PDF under its own
    // name.
    EXPECT_TRUE(read_binary(pdf_a).bytes.starts_with("%PDF-"));
    EXPECT_TRUE(read_binary(pdf_b).bytes.starts_with("%PDF-"));
}

// The all-states gross over a fiscal-period range, format 5 over every state and with the
// all-states gross, and Section 125 deductions out of the gross. Bob earns 600.00 in California and
// 300.00 in Texas a week (paid in periods 4, 5 and 6), his 401(k) 5 % of 900.00 (45.00) and union
// dues 25.00 taken from each check; Ann 1,000.00 a week in California. Figures worked by hand.
TEST_F(StateQuarterEndTest, AllStatesFiscalRangeFormatFiveOverEveryStateAndSection125) {
    // The column is the zero-based index that split_tabs gives.
    struct Cell {
        const char* name;
        std::size_t column;
        const char* value;
    };
    struct Case {
        const char* what;
        const char *procedure, *format;
        std::function<void()> change;
        const char* block;  // the title of the state block the rows are read from
        std::vector<Cell> cells;
        const char* limit_line;  // nullptr: none asked
    };
    const Case cases[] = {
        {"all states over fiscal periods 5 to 6",
         "PrintStateEndofQuarter",
         "1",
         [] {
             // The range narrows the quarter column but not the year column: Bob has three checks
             // of 900.00, 2,700.00, for the year and two, 1,800.00, for periods 5 and 6.
             PRLIM.INCLUDEGL = 1;
             PRLIM.QUARTER = 6;
             PRLIM.FPFROM = 5;
             PRLIM.FPTO = 6;
         },
         "State (California) Tax Report",
         {{"Baker, Bob", 3, "2,700.00"},
          {"Baker, Bob", 4, "1,800.00"},
          {"Able, Ann Q", 3, "3,000.00"},
          {"Able, Ann Q", 4, "2,000.00"}},
         "Year to date and Quarter to date Gross Wages include wages earned in ALL STATES"},
        {"format 5 over every state: Texas",
         "PrintStateEndofQuarter5",
         "5",
         [] { PRLIM.StateID = ""; },
         "TX Health Insurance Contribution Report  -  Second Quarter - 2024",
         {{"Baker, Bob", 3, "900.00"}, {"Baker, Bob", 6, "900.00"}, {"Baker, Bob", 7, "0.00"}},
         nullptr},
        {"format 5 over every state: California",
         "PrintStateEndofQuarter5",
         "5",
         [] { PRLIM.StateID = ""; },
         "California Health Insurance Contribution Report  -  Second Quarter - 2024",
         {{"Baker, Bob", 3, "1,800.00"}, {"Able, Ann Q", 3, "3,000.00"}},
         nullptr},
        {"format 5 with the all-states gross at a limit of 2,000.00",
         "PrintStateEndofQuarter5",
         "5",
         [] {
             // Bob's gross of both states, 2,700.00, is what the limit splits: 2,000.00 is subject
             // and 700.00 lies above it. California's 1,800.00 alone would stay below the limit.
             PRLIM.INCLUDEGL = 1;
             PRLIM.REFFROM = Decimal(2000);
         },
         "California Health Insurance Contribution Report  -  Second Quarter - 2024",
         {{"Baker, Bob", 3, "2,700.00"}, {"Baker, Bob", 6, "2,000.00"}, {"Baker, Bob", 7, "700.00"}},
         nullptr},
        {"Section 125 401(k) out of the gross",
         "PrintStateEndofQuarter",
         "1",
         [] {
             // Bob's California gross of 1,800.00 loses the full 45.00 of each of three checks,
             // 135.00, which leaves 1,665.00. Ann's gross is unchanged.
             PRLIM.WCREPORTTYPE = 1;
             // This edit stays in the database for the rest of the test, so the cases before it
             // run without it.
             edit_deduction(1, [] { PRD.SECTION125 = 1; });
         },
         "State (California) End-of-Quarter Report  -  Second Quarter - 2024",
         {{"Baker, Bob", 3, "1,665.00"}, {"Baker, Bob", 4, "1,665.00"}, {"Able, Ann Q", 4, "3,000.00"}},
         "Section 125 Deductions Excluded from Gross Pay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = run(c.procedure, add_definition(c.format, c.change));
        // An export over every state holds one block for each state, and Bob has a row in both, so
        // the rows are looked up only between this title and the next.
        const auto block = std::find(rows.begin(), rows.end(), c.block);
        ASSERT_NE(block, rows.end()) << ::testing::PrintToString(rows);
        // A title is a row with the word Report after a blank and with no tab; headings and detail
        // rows have tabs. The search starts one row on, or it would stop at the block's own title.
        const auto block_end = std::find_if(block + 1, rows.end(), [](const std::string& r) {
            return r.find(" Report") != std::string::npos && r.find('\t') == std::string::npos;
        });
        const std::vector<std::string> own(block, block_end);
        for (const Cell& cell : c.cells) {
            const std::string* r = row_of(own, std::string(cell.name) + "\t");
            ASSERT_NE(r, nullptr) << cell.name;
            const auto cells = split_tabs(*r);
            // Stops the case before the index below could run past the end of a short row.
            ASSERT_GT(cells.size(), cell.column) << *r;
            EXPECT_EQ(cells[cell.column], cell.value) << cell.name << " column " << cell.column;
        }
        if (c.limit_line) {
            const auto limits = limit_rows(rows);
            EXPECT_NE(std::find(limits.begin(), limits.end(), c.limit_line), limits.end());
        }
    }
    // Over every state, each check's taxable deductions are shared between its states to the cent.
    const auto rows = run("PrintStateEndofQuarter5", add_definition("5", [] { PRLIM.StateID = ""; }));
    // Adds up the deductions column of Bob's rows in both states. Of 25.00, California takes 16.67
    // and Texas 8.33, and the parts must add up to the whole again: three times 70.00.
    Decimal shared;
    for (const std::string& r : rows)
        if (r.rfind("Baker, Bob\t", 0) == 0) {
            std::string amount = split_tabs(r)[5];
            // The cell is printed with thousands separators, which are removed before it is read
            // as a number.
            std::erase(amount, ',');
            shared += Decimal::from_text(amount);
        }
    EXPECT_EQ(shared, Decimal::from_text("210.00")) << "three checks of 45.00 and 25.00";
}

// The run reads only the employee fields it shows, but a user-defined test may ask about any.
TEST_F(StateQuarterEndTest, UserDefinedTestsSeeFieldsTheLinesNeverShow) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    // Only Bob gets the value, so the test below must keep him and leave Ann out.
    PRE.UD3 = "North";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    const auto id = add_definition("1");
    Access_LimList().UseFile();
    ASSERT_EQ(Access_LimList().PrimeRecord(), Level::Benign);
    // Ties the test to the definition by table name and id, so the definition has to be stored
    // first. The 3 selects the field UD3, and the text is the value it must have.
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "PREmpUD";
    LL.Numeric = 3;
    LL.String = "North";
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    const auto rows = run("PrintStateEndofQuarter", id);
    const std::string* bob = row_of(rows, "Baker, Bob\t");
    ASSERT_NE(bob, nullptr) << ::testing::PrintToString(rows);
    // The columns the report does show must still be filled when the test asks for a field outside
    // them.
    EXPECT_EQ(split_tabs(*bob)[2], "987-65-4321");
    EXPECT_EQ(row_of(rows, "Able, Ann Q\t"), nullptr);
}

// Posts the quarter with deduction 1 free of state tax, so that a non-taxable deduction exists for
// the earnings register to split off.
class StateQuarterEndExemptTest : public StateQuarterEndTest {
  protected:
    void SetUp() override {
        exempt_401k_ = true;
        StateQuarterEndTest::SetUp();
    }
};

TEST_F(StateQuarterEndExemptTest, EarningsRegisterSplitsTaxableFromNonTaxable) {
    const Decimal gross = prior(2, "CA", &PRPriorSRecord::Q2StateGrossUser);
    const Decimal exempt = prior(2, "CA", &PRPriorSRecord::Q2StateNonTaxableDedUser);
    // A zero here would make both cases below expect the same taxable wages, and the option would
    // go untested.
    ASSERT_FALSE(exempt.is_zero());
    // The union dues (taxable by the state) of Bob's three paychecks, California's 600.00 of 900.00.
    Decimal dues;
    auto& d = Access_PRTDed();
    d.Set(PRTRD_KEYTRANSID);
    // Selects by deduction number alone, so the sum is Bob's only as long as nobody else has
    // deduction 2. Each check's share is rounded before it is added, to match amounts shared out
    // check by check.
    while (d.Next() == Level::Benign)
        if (PRTRD.DEDNUMBER == 2) dues += (Decimal(PRTRD.AMOUNT) * Decimal(600) / Decimal(900)).rounded(2);
    struct Case {
        std::uint8_t deferred;
        Decimal taxable;
    };
    // With the option off, the exempt 401(k) is taken out of the taxable wages; with it on, they
    // equal the whole gross. The other columns must be the same in both runs.
    for (const Case& c : {Case{0, gross - exempt}, Case{1, gross}}) {
        SCOPED_TRACE(int{c.deferred});
        const auto rows = run("PrintStateEndofQuarter2",
                              add_definition("2", [&] { PRLIM.INCLUDETAXDEFERRED = c.deferred; }));
        const std::string* bob = row_of(rows, "Baker, Bob\t");
        ASSERT_NE(bob, nullptr);
        const auto cells = split_tabs(*bob);
        ASSERT_EQ(cells.size(), 10u) << *bob;
        EXPECT_EQ(cells[3], money(gross)) << "the gross column keeps the whole gross";
        EXPECT_EQ(cells[4], "0.00") << "no taxable other pay posted";
        // The dues appear as a taxable deduction but do not lower the taxable wages two columns
        // on; only the exempt amount does that.
        EXPECT_EQ(cells[6], money(dues));
        EXPECT_EQ(cells[7], money(exempt));
        EXPECT_EQ(cells[8], money(c.taxable));
        EXPECT_EQ(cells[9], money(prior(2, "CA", &PRPriorSRecord::Q2StateTaxUser)));
    }
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
