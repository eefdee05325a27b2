// The transaction distribution over paychecks the posting controller posted: its account, job and
// equipment sections to pages and PDF, the export re-read and cross-footed with the posted pay
// lines, and the selections of a distribution definition.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/EarningsModule.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::earnings {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

class DistributionReportTest : public qal::testing::ModuleTest {
  protected:
    DistributionReportTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        const char* names[] = {"Ann Able", "Bob Baker", "Cy Cole"};
        for (std::uint32_t e = 1; e <= 3; ++e)
            EXPECT_TRUE(posting::sample::write_employee({e, names[e - 1]}));
        post();
        // The job-cost and equipment files the group headers name.
        Access_JCHeader().UseFile();
        JCH = {};
        JCH.JOBID = "J100";
        JCH.JOBNAME = "Main Street Bridge";
        JCH.Classification = "HIGHWAY BRIDGE DECKS";
        EXPECT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
        Access_EQHEADER().UseFile();
        EQH = {};
        EQH.EquipmentID = "EQ1";
        EQH.Description = "Loader";
        EQH.ClassCode = "TRACKED LOADERS OVER 20 TONNES";
        EXPECT_EQ(Access_EQHEADER().TryInsert(), Level::Benign);
        EarningsModule() = {};
        session.always_message("Your Limits have excluded", "Ok");
    }
    ~DistributionReportTest() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PDFPATH.clear();
        RXQUEUE.free();
        POSTTYPE = 0;
        EarningsModule() = {};
    }
    // Ann: 1000 to the wages account and 500 to job J100; Bob: 700 to job J200 and 300 run on
    // equipment EQ1; Cy: 800 to job J100, left unpaid. Ann and Bob are paid.
    void post() {
        using posting::sample::SampleLine;
        const auto line = [](int amount, const std::string& job) {
            SampleLine l;
            l.amount = Decimal(amount);
            l.job = job;
            return l;
        };
        const Day week = make_date(6, 14, 2024);
        ASSERT_NE(posting::sample::write_timesheet(1, 1, week, {line(1000, ""), line(500, "J100")}), 0u);
        ASSERT_NE(posting::sample::write_timesheet(1, 2, week, {line(700, "J200"), line(300, "")}), 0u);
        ASSERT_NE(posting::sample::write_timesheet(1, 3, week, {line(800, "J100")}), 0u);
        // Bob's 300 is the clerk's equipment line.
        auto& td = Access_PRTimDet();
        std::vector<std::int64_t> rows;
        td.Set();
        while (td.Next() == Level::Benign)
            if (PRTD.EmployeeID == 2 && PRTD.AMOUNT.value() == Decimal(300)) rows.push_back(td.Position());
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(td.Reget(rows[0]), Level::Benign);
        PRTD.DETAILTYPE = "Equipment";
        PRTD.EquipmentID = "EQ1";
        PRTD.CostCategory = "OPER";
        ASSERT_EQ(td.Update(), Level::Benign);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> paid;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID != 3) paid.push_back(tr.Position());
        for (std::int64_t row : paid) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.Paid = 1;
            PRTR.CheckNo = std::to_string(1000 + PRTR.EmployeeID);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 0;
    }
    static std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Earnings Detail";
        PRLIM.ReportTitle = "Costs";
        PRLIM.USERID = "ADM";
        PRLIM.LABELFORMAT = "A";
        PRLIM.PRINTORDER = "N";
        PRLIM.PAIDEARNINGS = 1;
        PRLIM.UNPAIDEARNINGS = 1;
        PRLIM.WCREPORTTYPE = 1;
        PRLIM.W2Filename = "All";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    // Runs the family's server; answers the texts of the pages previewed.
    std::vector<std::string> print(std::uint32_t id, report::PreviewAnswer answer = {}) {
        texts_.clear();
        RXQUEUE.free();
        session.on_window("PrintTransDistribution", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this, answer](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages) {
                const auto page = report::WmfPage::load(p);
                if (page)
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            }
            return answer;
        });
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
        ProcedureTable::instance().call("PRINTPREARNINGSSERVER");
        return texts_;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        for (const auto& t : texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // The export rows of the last run (kept in RXQUEUE whether or not they were written).
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
        return out;
    }
    // The employees and targets of the detail rows: "1 J100", "2 EQ1", "1 account".
    static std::set<std::string> detail_targets(const std::vector<std::string>& rows) {
        std::set<std::string> out;
        std::string target;
        for (const auto& r : rows) {
            if (r.starts_with("Account: ")) target = "account";
            if (r.starts_with("Job: ")) target = sub(r, 6, 4);
            if (r.starts_with("Equipment: ")) target = sub(r, 12, 3);
            if (!r.empty() && std::isdigit(static_cast<unsigned char>(r[0])))
                out.insert(r.substr(0, r.find('\t')) + " " + target);
        }
        return out;
    }

    // Writes the employee's timesheet of the week into the batch and posts the batch alone.
    static void PostBatch(std::uint16_t batch, std::uint32_t employee, Day week,
                          const std::vector<posting::sample::SampleLine>& lines) {
        ASSERT_NE(posting::sample::write_timesheet(batch, employee, week, lines), 0u);
        posting::sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }

    std::vector<std::string> texts_;
};

TEST_F(DistributionReportTest, SectionsPrintToPagesAndPdfAndTheExportFootsToThePostedLines) {
    const auto id = add_definition([] { PRLIM.INCLUDEPERSONALDATA = 1; });
    const fs::path pdf = company.folder() / "distribution.pdf";
    const fs::path txt = company.folder() / "distribution.txt";
    session.on_file_dialog("PDF File Name and Location", pdf.string());
    session.expect_message("View PDF?", "No");
    const auto texts = print(id, {.make_pdf = true});
    for (const char* t :
         {"Transaction Distribution Report", "Account: ", "Job: J100 Main Street Bridge", "Cost Code ",
          "Equipment: EQ1 Loader", "Category: OPER Code Not In Dictionary", "Totals for All GL Accounts:",
          "Totals for All Jobs:", "Totals for All Equipment:", "Report Totals:", "Report Title: Costs"})
        EXPECT_TRUE(has(texts, t)) << t;
    EXPECT_FALSE(has(texts, "Executive Payroll Records Excluded"));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(read_binary(pdf.string()).bytes.starts_with("%PDF-"));

    const auto exported = rows();
    ASSERT_GE(exported.size(), 4u);
    EXPECT_EQ(exported[1], "Transaction Distribution");
    EXPECT_EQ(exported[2], "");
    EXPECT_EQ(exported[3],
              "Employee\t\tDay\tHours\tGross\tFICA\tFUTA\tSUTA\tWComp\tState\tCode\tOther\tNon-"
              "Tax\tTotal\tEquipment");
    EXPECT_EQ(detail_targets(exported),
              (std::set<std::string>{"1 account", "1 J100", "2 J200", "2 EQ1", "3 J100"}));
    ASSERT_TRUE(write_lines(txt.string(), exported, LineEnding::Lf).ok());
    std::string out;
    const std::string script = std::string(QALPR_EARNINGS_TESTS_DIR) + "/distribution_crossfoot.py";
    EXPECT_EQ(run_and_capture({"python3", script, join_path(DATAPATH, data::kDatabaseFileName), txt.string()},
                              out, true),
              0)
        << out;
}

// Two employees of one name, whose rows tie in the report's order, come by id however their
// paychecks were numbered: the one paid second has the lower paycheck id here.
TEST_F(DistributionReportTest, RowsOfEmployeesOfOneNameComeByIdWhicheverWasPaidFirst) {
    ASSERT_TRUE(posting::sample::write_employee({4, "Dee Dunn"}));
    ASSERT_TRUE(posting::sample::write_employee({5, "Dee Dunn"}));
    const Day week = make_date(6, 21, 2024);
    for (const auto& [batch, employee, amount] :
         {std::tuple<std::uint16_t, std::uint32_t, int>{2, 5, 250}, {3, 4, 400}}) {
        posting::sample::SampleLine l;
        l.amount = Decimal(amount);
        ASSERT_NO_FATAL_FAILURE(PostBatch(batch, employee, week, {l}));
    }
    std::map<std::uint32_t, std::int32_t> paycheck_of;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == Level::Benign;)
        if (PRTR.EmployeeID >= 4) paycheck_of[PRTR.EmployeeID] = PRTR.TransID;
    ASSERT_EQ(paycheck_of.size(), 2u);
    ASSERT_LT(paycheck_of[5], paycheck_of[4]);

    print(add_definition());
    std::vector<std::string> dunns;
    for (const auto& r : rows())
        if (r.find("Dee Dunn") != std::string::npos) dunns.push_back(r.substr(0, r.find('\t')));
    EXPECT_EQ(dunns, (std::vector<std::string>{"4", "5"}));
}

// Lines of one employee, day and account fall into a row a state, summed over the paychecks, the
// rows in the order of their first lines: Texas 100 + 40, then California 200 + 3,000.
TEST_F(DistributionReportTest, LinesOfOneDayAndAccountMakeARowAStateOverThePaychecks) {
    ASSERT_TRUE(posting::sample::write_employee({4, "Eve Eng"}));
    const Day week = make_date(6, 21, 2024);
    const auto line = [](int amount, const char* state) {
        posting::sample::SampleLine l;
        l.amount = Decimal(amount);
        l.state = state;
        return l;
    };
    for (const auto& [batch, lines] : {std::pair<std::uint16_t, std::vector<posting::sample::SampleLine>>{
                                           2, {line(100, "TX"), line(200, "CA")}},
                                       {3, {line(3000, "CA"), line(40, "TX")}}}) {
        ASSERT_NO_FATAL_FAILURE(PostBatch(batch, 4, week, lines));
    }
    print(add_definition());
    std::vector<std::string> gross;
    for (const auto& r : rows())
        if (r.starts_with("4\t")) {
            std::vector<std::string> cells;
            for (std::size_t from = 0, tab = 0; tab != std::string::npos; from = tab + 1) {
                tab = r.find('\t', from);
                cells.push_back(r.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            }
            ASSERT_GT(cells.size(), 4u) << r;
            gross.push_back(cells[4]);
        }
    EXPECT_EQ(gross, (std::vector<std::string>{"140.00", "3,200.00"}));
}

// A job line's row takes its cost code left-justified, cut to the code's length and the four from
// the eleventh: codes at their full 14 that differ only between those parts share a row, and a
// leading blank moves the tail: 100 + 20 under 0100-20WXYZ, then 300 + 4 under 0100-20XYZ.
TEST_F(DistributionReportTest, JobLinesMakeARowByTheirCodesShownPart) {
    struct CodeLength {
        CodeLength() { COSTCODELEN = 7; }
        ~CodeLength() { COSTCODELEN = 0; }
    } code_length;
    ASSERT_TRUE(posting::sample::write_employee({4, "Eve Eng"}));
    const Day week = make_date(6, 21, 2024);
    const auto line = [](int amount, const char* code) {
        posting::sample::SampleLine l;
        l.amount = Decimal(amount);
        l.job = "J300";
        l.cost_code = code;
        return l;
    };
    for (const auto& [batch, lines] : {std::pair<std::uint16_t, std::vector<posting::sample::SampleLine>>{
                                           2, {line(100, "0100-200  WXYZ"), line(300, " 0100-200 WXYZ")}},
                                       {3, {line(4, " 0100-201 WXYZ"), line(20, "0100-209  WXYZ")}}}) {
        ASSERT_NO_FATAL_FAILURE(PostBatch(batch, 4, week, lines));
    }
    print(add_definition());
    std::vector<std::string> shown;
    for (const auto& r : rows())
        if (r.starts_with("4\t")) {
            std::size_t tab = 0;
            for (int cell = 0; cell < 4; ++cell) tab = r.find('\t', tab) + 1;
            shown.push_back(r.substr(tab, r.find('\t', tab) - tab));
        } else if (r.find("J300") != std::string::npos || r.find("0100-20") != std::string::npos) {
            shown.push_back(r.substr(0, r.find('\t')));
        }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Job: J300", "Cost Code: 0100-20WXYZ", "120.00",
                                        "Cost Code 0100-20WXYZ Totals:", "Job: J300  Cost Code: 0100-20XYZ",
                                        "304.00", "Cost Code 0100-20XYZ Totals:", "Job J300 Totals:"}));
}

TEST_F(DistributionReportTest, SelectionsOfADistributionDefinition) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::set<std::string> targets;
        const char* limit_line;
    };
    const std::set<std::string> every = {"1 account", "1 J100", "2 J200", "2 EQ1", "3 J100"};
    const Case cases[] = {
        {"everything", {}, every, "Payroll > Reports > Earnings Detail"},
        {"an id range",
         [] {
             PRLIM.SELECTEDEMPLOYEES = 1;
             PRLIM.EMPLOYEEFROM = 2;
             PRLIM.EMPLOYEETO = 3;
         },
         {"2 J200", "2 EQ1", "3 J100"},
         "Employees: (2) Bob Baker TO (3) Cy Cole"},
        {"an id range whatever the print order",
         [] {
             PRLIM.PRINTORDER = "A";
             PRLIM.SELECTEDEMPLOYEES = 1;
             PRLIM.EMPLOYEEFROM = 1;
             PRLIM.EMPLOYEETO = 1;
             PRLIM.NameFrom = "Ann Able";
             PRLIM.NameTo = "Ann Able";
         },
         {"1 account", "1 J100"},
         "Employee: Ann Able"},
        {"a job range",
         [] {
             PRLIM.SELECTEDJOBS = 1;
             PRLIM.JobFrom = "J100";
             PRLIM.JobTo = "J100";
         },
         {"1 account", "1 J100", "2 EQ1", "3 J100"},
         "Job: J100"},
        {"a job range with an open end",
         [] {
             PRLIM.SELECTEDJOBS = 1;
             PRLIM.JobFrom = "J150";
         },
         {"1 account", "2 J200", "2 EQ1"},
         "Jobs: J150 TO "},
        // J200 is not on file, so it passes any classification.
        {"the classification of J100", [] { PRLIM.W2Filename = "HIGHWAY BRIDGE DECKS"; }, every,
         "Job Classification: HIGHWAY BRIDGE DECKS"},
        {"a classification of no job on file",
         [] { PRLIM.W2Filename = "RAILWAY TUNNEL LINES"; },
         {"1 account", "2 J200", "2 EQ1"},
         "Job Classification: RAILWAY TUNNEL LINES"},
        {"the class code of EQ1", [] { PRLIM.FieldList = "TRACKED LOADERS OVER 20 TONNES"; }, every,
         "Equipment Class Code: TRACKED LOADERS OVER 20 TONNES"},
        {"a class code of no equipment on file",
         [] { PRLIM.FieldList = "WHEELED LOADERS UNDER 9 TONNES"; },
         {"1 account", "1 J100", "2 J200", "3 J100"},
         "Equipment Class Code: WHEELED LOADERS UNDER 9 TONNES"},
        {"every class code", [] { PRLIM.FieldList = "All"; }, every, "Payroll > Reports > Earnings Detail"},
        {"no G/L account lines",
         [] { PRLIM.WCREPORTTYPE = 0; },
         {"1 J100", "2 J200", "2 EQ1", "3 J100"},
         "Report Title: Costs"},
        {"unpaid only", [] { PRLIM.PAIDEARNINGS = 0; }, {"3 J100"}, "Do NOT Print Paid Earnings"},
        {"paid only",
         [] { PRLIM.UNPAIDEARNINGS = 0; },
         {"1 account", "1 J100", "2 J200", "2 EQ1"},
         "Do NOT Print Unpaid Earnings"},
        {"pay-period dates with an open end",
         [] {
             PRLIM.SELECTEDDATES = 1;
             PRLIM.DATEFROM = make_date(6, 1, 2024);
         },
         every, "Pay Period Ending Dates: "},
        {"pay-period dates that miss",
         [] {
             PRLIM.SELECTEDDATES = 1;
             PRLIM.DATEFROM = make_date(7, 1, 2024);
             PRLIM.DATETO = make_date(7, 31, 2024);
         },
         {},
         "Pay Period Ending Dates: "},
    };
    for (const Case& c : cases) {
        const auto id = add_definition(c.change);
        const auto texts = print(id);
        EXPECT_EQ(detail_targets(rows()), c.targets) << c.what;
        if (!c.targets.empty()) {
            EXPECT_TRUE(has(texts, c.limit_line)) << c.what;
        }
        bool in_queue = false;
        for (const auto& l : EarningsModule().ReportLimitQueue)
            in_queue |= l.find(c.limit_line) != std::string::npos;
        EXPECT_TRUE(in_queue) << c.what;
    }
}

TEST_F(DistributionReportTest, ListsAndExecutivesLeftOut) {
    auto& emp = Access_PREmp();
    PRE.EmployeeID = 3;
    ASSERT_EQ(emp.TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(emp.Update(), Level::Benign);
    const auto id = add_definition([] {
        PRLIM.SELECTEDJOBS = 2;
        PRLIM.SELECTEDEQUIPMENT = 2;
    });
    Access_LimList().UseFile();
    for (const char* job : {"J100"}) {
        LL = {};
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "JobID";
        LL.String = job;
        ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
    EXECPR = 0;
    const auto texts = print(id);
    // No equipment is listed, so no equipment line is kept; Cy is an executive.
    EXPECT_EQ(detail_targets(rows()), (std::set<std::string>{"1 account", "1 J100"}));
    EXPECT_TRUE(has(texts, "Executive Payroll Records Excluded"));
    EXPECT_TRUE(has(texts, "Jobs: J100"));
}

// A year's hours and pay, past what the detail's pictures hold: the export's report totals, read
// as a spreadsheet reads them, and the page's "Report Totals:" band carry every figure whole.
TEST_F(DistributionReportTest, AYearsReportTotalsAreWholeInTheExportAndOnThePage) {
    // Twenty-five more employees, each with a year's hours on one line: 83,200 at 27.50, whose FICA
    // passes a million too.
    posting::sample::SampleLine year;
    year.type = 1;
    year.hours = Decimal(83200);
    year.rate = Decimal::from_text("27.5");
    for (std::uint32_t e = 4; e < 29; ++e) {
        ASSERT_TRUE(posting::sample::write_employee({e, "Year Worker " + std::to_string(e)}));
        ASSERT_NE(posting::sample::write_timesheet(2, e, make_date(6, 21, 2024), {year}), 0u);
    }
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
    std::vector<std::string> texts = print(add_definition());
    const fs::path txt = company.folder() / "distribution.txt";
    ASSERT_TRUE(write_lines(txt.string(), rows(), LineEnding::Lf).ok());
    // The cells of the totals row as Python's csv module reads the tab-separated file.
    const std::string reader =
        "import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline=''), delimiter='\\t', quoting=csv.QUOTE_NONE))\n"
        "print('|'.join(next(r for r in rows if r and r[0] == 'Report Totals:')))\n";
    std::string out;
    ASSERT_EQ(run_and_capture({"python3", "-c", reader, txt.string()}, out, true), 0) << out;
    std::vector<std::string> cells;
    for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1) {
        bar = out.find('|', from);
        cells.push_back(
            trim(out.substr(from, bar == std::string::npos ? std::string::npos : bar - from), " \n"));
    }
    ASSERT_EQ(cells.size(), 14u) << out;
    EXPECT_EQ(cells[3], "2,080,000.00");
    EXPECT_EQ(cells[4], "57,203,300.00");
    EXPECT_EQ(out.find('#'), std::string::npos) << out;
    // The page's band: its caption, then the nine figures in the export's order, each whole.
    for (std::string& t : texts) t = trim(t);
    const auto at = std::find(texts.begin(), texts.end(), "Report Totals:");
    ASSERT_GE(texts.end() - at, 10);
    const std::vector<std::string> page(at + 1, at + 10);
    EXPECT_EQ(page, (std::vector<std::string>{cells[3], cells[4], cells[5], cells[6], cells[7], cells[8],
                                              cells[11], cells[12], cells[13]}));
    // The export foots to the posted lines.
    const std::string script = std::string(QALPR_EARNINGS_TESTS_DIR) + "/distribution_crossfoot.py";
    EXPECT_EQ(run_and_capture({"python3", script, join_path(DATAPATH, data::kDatabaseFileName), txt.string()},
                              out, true),
              0)
        << out;
}

TEST_F(DistributionReportTest, SaveAndPrintPrintsTheFormsValues) {
    add_definition();
    std::vector<std::string> texts;
    session.on_window("PrintTransDistribution", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&texts](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) texts.push_back(t.text);
        return report::PreviewAnswer{};
    });
    session.next_window("UpdateEarningsDetailLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Costs by job");
        d.press("?PRINT");
        d.press("?CANCEL");
    });
    session.next_window("BrowseEarningsDetailLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    (void)open("BrowseEarningsDetailLimits");
    EXPECT_TRUE(has(texts, "Report Title: Costs by job"));
    EXPECT_TRUE(has(texts, "Transaction Distribution Report"));
}

}  // namespace
}  // namespace qal::reports::earnings
