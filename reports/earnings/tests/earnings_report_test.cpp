// The earnings detail report over paychecks the posting controller posted and paid: the Detail
// bands and export rows, the selections, the limit lines and the view mode that ends in the
// earnings listing; the sections under each paycheck and their totals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <set>

#include "core/ReportRun.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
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

std::vector<std::string> page_texts(const std::string& file) {
    std::vector<std::string> out;
    const auto page = report::WmfPage::load(file);
    if (!page) return out;
    for (const report::PageText& t : report::read_page_texts(*page)) out.push_back(t.text);
    return out;
}

class EarningsReportTest : public qal::testing::ModuleTest {
  protected:
    EarningsReportTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        const char* names[] = {"Ann Able", "Bob Baker", "Cy Cole"};
        for (std::uint32_t e = 1; e <= 3; ++e) {
            posting::sample::SampleEmployee emp{e, names[e - 1]};
            EXPECT_TRUE(posting::sample::write_employee(emp));
        }
        EarningsModule() = {};
        // Views that select nothing are told so before the empty listing opens.
        session.always_message("Your Limits have excluded", "Ok");
    }
    void SetUp() override {
        before_first_week();
        post_and_pay();
    }
    // What a fixture sets up before the first week is posted, and that week's lines of an employee
    // (a salary of amount by default).
    virtual void before_first_week() {}
    virtual std::vector<posting::sample::SampleLine> first_week(std::uint32_t /*employee*/,
                                                                const Decimal& amount) {
        posting::sample::SampleLine l;
        l.amount = amount;
        return {l};
    }
    ~EarningsReportTest() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PDFPATH.clear();
        RXQUEUE.free();
        POSTTYPE = 0;
        EarningsModule() = {};
    }
    // Salaries of 2000, 1500 and 1800 for the week ending 6/14/2024; Ann and Bob paid with checks
    // 1000 and 1001, Cy's paycheck left unpaid.
    void post_and_pay() {
        const Decimal amounts[] = {Decimal(2000), Decimal(1500), Decimal(1800)};
        for (std::uint32_t e = 1; e <= 3; ++e)
            ASSERT_NE(
                posting::sample::write_timesheet(1, e, make_date(6, 14, 2024), first_week(e, amounts[e - 1])),
                0u);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID != 3) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckNo = PRTR.EmployeeID == 1 ? "1000" : "1001";
            PRTR.Paid = 2;
            PRTR.CheckDate = make_date(6, 20, 2024);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = posting::sample::kPeriod;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = make_date(6, 20, 2024);
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }
    // A new definition as the form makes it, changed by the case.
    static std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Earnings Detail";
        PRLIM.ReportTitle = "Weekly";
        PRLIM.USERID = "ADM";
        PRLIM.LABELFORMAT = "D";
        PRLIM.ORIENTATION = "P";
        PRLIM.PRINTORDER = "A";
        PRLIM.PAIDEARNINGS = 1;
        PRLIM.UNPAIDEARNINGS = 1;
        PRLIM.SKIPNOEARNINGS = 1;
        PRLIM.PRINTINACTIVE = 1;
        PRLIM.WCREPORTTYPE = 1;
        PRLIM.W2Filename = "All";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    // Runs the family's server for the definition; answers the texts of the pages previewed.
    std::vector<std::vector<std::string>> print(std::uint32_t id, bool export_rows = false) {
        pages_.clear();
        session.on_window(newer_run_ ? "PrintPREarningsNew" : "PrintPREarnings", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this, export_rows](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages) pages_.push_back(page_texts(p));
            return report::PreviewAnswer{.export_rows = export_rows};
        });
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
        // The newer report is started by the host itself, never through the server.
        ProcedureTable::instance().call(newer_run_ ? "PrintPREarningsNew" : "PRINTPREARNINGSSERVER");
        return pages_;
    }
    // A view-mode run: the employees of the listed paychecks, in the listing's order.
    std::vector<std::uint32_t> view(std::uint32_t id) {
        EarningsModule().ShowEarningsList = 1;
        session.on_window("PrintPREarnings", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_window("ListPREarnings", [](WindowDriver& d) { d.close(); });
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
        ProcedureTable::instance().call("PRINTPREARNINGSSERVER");
        std::vector<std::uint32_t> ids;
        for (const auto& r : EarningsModule().EarningsListQueue) ids.push_back(r.employee_id);
        return ids;
    }
    static bool any_has(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
        for (const auto& p : pages)
            for (const auto& t : p)
                if (t.find(text) != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> split_tabs(const std::string& row) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (;;) {
            const auto tab = row.find('\t', start);
            cells.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) return cells;
            start = tab + 1;
        }
    }

    std::vector<std::vector<std::string>> pages_;
    bool newer_run_ = false;  // print() runs the newer earnings report
};

TEST_F(EarningsReportTest, DetailPrintsEveryPaycheckAndItsExportRowsFootToThePostedGross) {
    const auto id = add_definition();
    const std::string file = (company.folder() / "earnings.txt").string();
    session.on_file_dialog("Export Report", file);
    const auto pages = print(id, true);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(any_has(pages, "Earnings Detail Report"));
    EXPECT_TRUE(any_has(pages, "PAID CK# 1000"));
    EXPECT_TRUE(any_has(pages, "UNPAID"));
    EXPECT_TRUE(any_has(pages, "Report Title: Weekly"));
    EXPECT_FALSE(any_has(pages, "Tier II Tax:"));  // no railroad payroll
    Decimal exported, posted;
    int checks = 0;
    std::vector<std::string> rows;
    for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[1], "Earnings Detail Report");
    EXPECT_EQ(rows[4],
              "Check Info\tPeriod End\tHours\tHourly\tOther\tNon Tax\tGross Pay\tTaxable "
              "Gross\t\t\tWithholdings\t\tNet "
              "Pay");
    for (const auto& row : rows) {
        const auto cells = split_tabs(row);
        if (cells.size() == 13 && (cells[0].starts_with("PAID CK#") || cells[0] == "UNPAID")) {
            std::string gross = cells[6];
            std::erase(gross, ',');
            exported += Decimal::from_text(gross);
            ++checks;
        }
    }
    Access_PRTrans().Set(PRTR_KEYTRANSID);
    while (Access_PRTrans().Next() == Level::Benign) posted += PRTR.GrossPay;
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(exported, posted);
    EXPECT_EQ(exported, Decimal(5300));
    // The parameters follow the rows.
    const auto at = std::find(rows.begin(), rows.end(), "Report Parameters:");
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(*(at + 1), "Payroll > Reports > Earnings Detail");
}

TEST_F(EarningsReportTest, SelectionsKeepTheRightPaychecks) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::uint32_t> employees;
    };
    const Case cases[] = {
        {"all, by name", {}, {1, 2, 3}},
        {"id range by id",
         [] {
             PRLIM.PRINTORDER = "N";
             PRLIM.SELECTEDEMPLOYEES = 1;
             PRLIM.EMPLOYEEFROM = 2;
             PRLIM.EMPLOYEETO = 3;
         },
         {2, 3}},
        {"list", [] { PRLIM.SELECTEDEMPLOYEES = 2; }, {}},
        {"paid only", [] { PRLIM.UNPAIDEARNINGS = 0; }, {1, 2}},
        {"unpaid only", [] { PRLIM.PAIDEARNINGS = 0; }, {3}},
        {"neither paid nor unpaid: all",
         [] {
             PRLIM.PAIDEARNINGS = 0;
             PRLIM.UNPAIDEARNINGS = 0;
         },
         {1, 2, 3}},
        {"check dates with an open end",
         [] {
             PRLIM.SELECTEDCHECKDATES = 1;
             PRLIM.CHECKDATEFROM = make_date(6, 15, 2024);
         },
         {1, 2}},
        {"fiscal periods posted from 12, open end",
         [] {
             PRLIM.SELECTEDFP = 1;
             PRLIM.FPFROM = posting::sample::kPeriod;
         },
         {1, 2, 3}},
        {"fiscal periods posted past the posting",
         [] {
             PRLIM.SELECTEDFP = 1;
             PRLIM.FPFROM = posting::sample::kPeriod + 1;
         },
         {}},
        {"pay period ends before the week",
         [] {
             PRLIM.SELECTEDDATES = 1;
             PRLIM.DATEFROM = make_date(6, 1, 2024);
             PRLIM.DATETO = make_date(6, 13, 2024);
         },
         {}},
        {"state of residence elsewhere",
         [] {
             PRLIM.SELECTEDSTATE = 1;
             PRLIM.StateID = "NV";
         },
         {}},
    };
    for (const auto& c : cases) {
        const auto id = add_definition(c.change);
        EXPECT_EQ(view(id), c.employees) << c.what;
        EXPECT_EQ(EarningsModule().ShowEarningsList, 0) << c.what;
    }
}

TEST_F(EarningsReportTest, ARangeEndingAtAnEmployeeWhoIsGoneStopsWithAMessage) {
    const auto id = add_definition([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 1;
        PRLIM.EMPLOYEETO = 9;
    });
    session.expect_message("Employee Not Found", "OK");
    EXPECT_TRUE(view(id).empty());
    // With the name of the range's end stored, the employee holding it ends the range.
    const auto named = add_definition([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 1;
        PRLIM.EMPLOYEETO = 9;
        PRLIM.NameTo = "Bob Baker";
    });
    EXPECT_EQ(view(named), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(EarningsReportTest, LimitLinesShowTheDefinitionAsStoredAndItIsNotWritten) {
    const auto id = add_definition([] {
        PRLIM.LABELFORMAT = "M";
        PRLIM.PAIDEARNINGS = 0;
        PRLIM.SELECTEDFP = 1;
        PRLIM.FPFROM = 5;
        PRLIM.QUARTER = 1;
        PRLIM.INCLUDEGL = 1;
        PRLIM.PRINTORDER = "N";
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 3;
        PRLIM.EMPLOYEETO = 3;
    });
    const auto pages = print(id);
    EXPECT_TRUE(any_has(pages, "Earnings Detail Report"));
    EXPECT_EQ(EarningsModule().ReportLimitQueue,
              (std::vector<std::string>{"Payroll > Reports > Earnings Detail", "Report Title: Weekly",
                                        "Do NOT Print Paid Earnings", "Fiscal Periods from (5)P5 to (0)",
                                        "Non-Taxable Pay Excluded from Gross", "Includes Summry by Pay Type",
                                        "Voided Timesheets are excluded", "Employee: (3) Cy Cole"}));
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.LABELFORMAT.clip(), "M");
    EXPECT_EQ(PRLIM.FPTO, 0);
}

TEST_F(EarningsReportTest, ATaxStateFilterRebuildsThePaycheckFromItsLinesOfThatState) {
    const auto elsewhere = add_definition([] {
        PRLIM.INCLUDEUNIONFRINGES = 1;
        PRLIM.AccountFrom = "CA";
    });
    ASSERT_EQ(view(elsewhere).size(), 3u);
    for (const auto& r : EarningsModule().EarningsListQueue) {
        EXPECT_EQ(r.gross, Decimal(0));
        EXPECT_EQ(r.net_pay, Decimal(0));
    }
    const auto texas = add_definition([] {
        PRLIM.INCLUDEUNIONFRINGES = 1;
        PRLIM.AccountFrom = "TX";
    });
    ASSERT_EQ(view(texas).size(), 3u);
    Decimal gross;
    for (const auto& r : EarningsModule().EarningsListQueue) gross += r.gross;
    EXPECT_EQ(gross, Decimal(5300));
}

}  // namespace
}  // namespace qal::reports::earnings

namespace qal::reports::earnings {
namespace {

class EarningsDefinitionsTest : public EarningsReportTest {
  protected:
    void open_list(framework::ScriptedSession::Handler h) {
        session.next_window("BrowseEarningsDetailLimits", std::move(h));
        (void)open("BrowseEarningsDetailLimits");
    }
    static PRLimitsRecord stored(std::uint32_t id) {
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        return PRLIM;
    }
};

TEST_F(EarningsDefinitionsTest, ANewDefinitionTakesTheFamilysDefaultsAndAnIdRangeIsKeptInOrder) {
    session.next_window("UpdateEarningsDetailLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding an Earnings Detail Report  (New)");
        EXPECT_TRUE(d.checked("?PRLIM:PAIDEARNINGS"));
        EXPECT_TRUE(d.checked("?PRLIM:UNPAIDEARNINGS"));
        EXPECT_TRUE(d.checked("?PRLIM:PRINTINACTIVE"));
        d.type("?PRLIM:REPORTTITLE", "By Id");
        d.choose("?PRLIM:PRINTORDER", "By Employee ID");
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        d.type("?PRLIM:EMPLOYEEFROM", "3").type("?PRLIM:EMPLOYEETO", "1");
        d.press("?OK");
    });
    open_list([](WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    const PRLimitsRecord def = stored(1);
    EXPECT_EQ(def.Report.clip(), "Earnings Detail");
    EXPECT_EQ(def.USERID.clip(), "ADM");
    EXPECT_EQ(def.LABELFORMAT.clip(), "D");
    EXPECT_EQ(def.ORIENTATION.clip(), "P");
    EXPECT_EQ(def.SKIPNOEARNINGS, 1);
    EXPECT_EQ(def.WCREPORTTYPE, 1);
    EXPECT_EQ(def.W2Filename.clip(), "");  // kept only by the distribution format
    EXPECT_EQ(def.EMPLOYEEFROM, 1u);
    EXPECT_EQ(def.EMPLOYEETO, 3u);
    EXPECT_EQ(def.MODIFYDATE, today());
}

TEST_F(EarningsDefinitionsTest, ViewFromTheListEndsInTheListingAndAnOlderFormatStaysAsStored) {
    add_definition([] { PRLIM.LABELFORMAT = "M"; });
    int rows = -1;
    session.next_window("PrintPREarnings", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.next_window("ListPREarnings", [&rows](WindowDriver& d) {
        rows = d.rows("?EARNINGSLIST");
        d.close();
    });
    open_list([](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?VIEW");
        d.close();
    });
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(EarningsModule().ShowEarningsList, 0);
    EXPECT_EQ(stored(1).LABELFORMAT.clip(), "M");
    // An empty list views nothing and leaves no request behind.
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    ASSERT_EQ(Access_PRLimits().TryDelete(), Level::Benign);
    session.expect_message("No Report Format Selected", "OK");
    open_list([](WindowDriver& d) {
        d.press("?VIEW");
        d.close();
    });
    EXPECT_EQ(EarningsModule().ShowEarningsList, 0);
}

TEST_F(EarningsDefinitionsTest, TheDistributionSettingsPeriodPickersAndDatesAreKept) {
    // What the job and equipment modules and the suite's drop lists hold.
    Access_JCHeader().Clear();
    JCH.JOBID = "J100";
    ASSERT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
    for (const char* value : {"Commercial", "Residential"}) {
        Access_DROPLIST().Clear();
        DPL.FIELDNAME = "JCH Classification";
        DPL.STRINGVAL = value;
        ASSERT_EQ(Access_DROPLIST().TryInsert(), Level::Benign);
    }
    session.on_date("Select a Date", make_date(6, 3, 2024));
    session.next_window("BROWSEGLFISCAL",
                        [](WindowDriver& w) { w.select_row("?BROWSE:1", 2).press("?SELECT"); });
    session.next_window("BROWSEJCHEADER",
                        [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?SELECT"); });
    session.next_window("UpdateEarningsDetailLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Jobs");
        EXPECT_FALSE(d.visible("?DISTRIBUTIONGROUP"));
        d.choose("?PRLIM:LABELFORMAT", "Transaction Distribution");
        EXPECT_TRUE(d.visible("?DISTRIBUTIONGROUP"));
        EXPECT_FALSE(d.visible("?PRLIM:JOBFROM"));
        d.choose("?PRLIM:SELECTEDJOBS", "Range");
        d.press("?CALLLOOKUP:JOBFROM");
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "J100");
        EXPECT_EQ(d.rows("?CLASSLIST"), 3);
        d.select_row("?CLASSLIST", 3);
        d.check("?PRLIM:SELECTEDREF", true);
        d.press("?CALLLOOKUP:REFFROM");
        EXPECT_FALSE(d.text("?REFFROMDESC").empty());
        d.check("?PRLIM:SELECTEDCHECKDATES", true);
        d.press("?CALENDAR:CHECKDATEFROM");
        d.focus("?PRLIM:CHECKDATETO").press_key(framework::key::F2).press_key('H');
        d.press("?OK");
    });
    open_list([](WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    const PRLimitsRecord def = stored(1);
    EXPECT_EQ(def.SELECTEDJOBS, 1);
    EXPECT_EQ(def.JobFrom.clip(), "J100");
    EXPECT_EQ(def.W2Filename.clip(), "Residential");
    EXPECT_EQ(def.FieldList.clip(), "All");
    Access_GLFISCAL().Set(GLF_KEYFISCALPERIODUP);
    ASSERT_EQ(Access_GLFISCAL().Next(), Level::Benign);
    ASSERT_EQ(Access_GLFISCAL().Next(), Level::Benign);
    EXPECT_EQ(def.REFFROM.value(), Decimal(GLF.FiscalPeriod));
    EXPECT_EQ(def.CHECKDATEFROM, make_date(6, 3, 2024));
    EXPECT_EQ(def.CHECKDATETO, make_date(6, 30, 2024));
}

// A job entry left with text that is no job id finds the job by the start of its id or a part of
// its name; several matches are offered, and choosing none leaves the entry blank.
TEST_F(EarningsDefinitionsTest, JobEntriesFindTheJobByTheStartOfItsIdOrAPartOfItsName) {
    for (const auto& [id, name] : {std::pair{"J100", "Main Street Bridge"}, std::pair{"J150", "Harbor Wall"},
                                   std::pair{"K200", "Mill Road"}}) {
        Access_JCHeader().Clear();
        JCH.JOBID = id;
        JCH.JOBNAME = name;
        ASSERT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
    }
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?LIST"), 2);  // J100 and J150 begin with J1
        d.select_row("?LIST", 2);
        d.press("?SELECT");
    });
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?LIST"), 3);  // no id begins with "a"; every name holds one
        d.press("?CANCEL");
    });
    session.next_window("UpdateEarningsDetailLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Jobs");
        d.choose("?PRLIM:LABELFORMAT", "Transaction Distribution");
        d.choose("?PRLIM:SELECTEDJOBS", "Range");
        d.type("?PRLIM:JOBFROM", "J1");
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "J150");
        d.type("?PRLIM:JOBTO", "MILL");  // one name holds it, in any case: taken at once
        EXPECT_EQ(d.text("?PRLIM:JOBTO"), "K200");
        d.type("?PRLIM:JOBTO", "a");  // several, none chosen: blank, the focus kept
        EXPECT_EQ(d.text("?PRLIM:JOBTO"), "");
        EXPECT_EQ(d.window().focus(), d.window().number("?PRLIM:JOBTO"));
        d.type("?PRLIM:JOBTO", "K200");  // a job id is kept as typed
        d.press("?OK");
    });
    open_list([](WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    const PRLimitsRecord def = stored(1);
    EXPECT_EQ(def.JobFrom.clip(), "J150");
    EXPECT_EQ(def.JobTo.clip(), "K200");
}

TEST_F(EarningsDefinitionsTest, TheRepairChordOfTheListFindsNoZeroLinesHere) {
    open_list([](WindowDriver& d) {
        d.press_key(framework::key::Shift + framework::key::Alt + 'W');
        d.close();
    });
}

}  // namespace
}  // namespace qal::reports::earnings

namespace qal::reports::earnings {
namespace {

TEST_F(EarningsReportTest, EachFormatPrintsItsTotalsAndTheW2SummaryFootsToThePostedWages) {
    Decimal fed_wages, federal, ss, mc, gross, net;
    Access_PRTrans().Set(PRTR_KEYTRANSID);
    while (Access_PRTrans().Next() == Level::Benign) {
        fed_wages += PRTR.FedWages;
        federal += PRTR.Federal;
        ss += PRTR.SSWithheld;
        mc += PRTR.MCWithheld;
        gross += PRTR.GrossPay;
        net += PRTR.NetPay;
    }
    const auto money = [](const Decimal& v) { return trim(format(v, "@n-19.2")); };
    const std::string file = (company.folder() / "earnings.txt").string();
    session.on_file_dialog("Export Report", file);
    const auto rows_of = [] {
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    };
    const auto has_row_starting = [](const std::vector<std::string>& rows, const std::string& start) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const std::string& r) { return r.starts_with(start); });
    };

    const auto w2 = add_definition([] { PRLIM.LABELFORMAT = "W"; });
    auto pages = print(w2, true);
    EXPECT_TRUE(any_has(pages, "Earnings W-2 Summary Report"));
    EXPECT_TRUE(any_has(pages, "Report Total"));
    auto rows = rows_of();
    EXPECT_EQ(
        rows[3],
        "Emp ID\tEmployee Name\tCheck #\tPeriod End\tReg Hrs\tOvtHrs\tGross Pay\tFederal\tState\tLocal\tSoc "
        "Sec\tMedicare\tNet Pay");
    const auto total = std::find_if(rows.begin(), rows.end(),
                                    [](const std::string& r) { return r.starts_with("\t\tReport Total"); });
    ASSERT_NE(total, rows.end());
    const auto cells = split_tabs(*total);
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(cells[6], money(fed_wages));
    EXPECT_EQ(cells[7], money(federal));
    EXPECT_EQ(cells[10], money(ss));
    EXPECT_EQ(cells[11], money(mc));
    EXPECT_EQ(cells[12], money(net));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& r) { return r.starts_with("\t\tEmployee Total"); }),
              3);

    const auto summary = add_definition([] {
        PRLIM.LABELFORMAT = "S";
        PRLIM.SELECTEDWCID = 1;
    });
    pages = print(summary, true);
    EXPECT_TRUE(any_has(pages, "Earnings Summary Report"));
    EXPECT_TRUE(any_has(pages, "Totals for"));
    EXPECT_FALSE(any_has(pages, "PAID CK#"));  // no paycheck bands in the summary
    EXPECT_TRUE(any_has(pages, "Employee Count"));
    rows = rows_of();
    EXPECT_TRUE(has_row_starting(rows, "(2) Bob Baker"));
    const auto grand = std::find_if(rows.begin(), rows.end(),
                                    [](const std::string& r) { return r.starts_with("Grand Totals\t"); });
    ASSERT_NE(grand, rows.end());
    EXPECT_EQ(split_tabs(*grand)[6], money(gross));
    EXPECT_EQ(split_tabs(*grand)[12], money(net));
    // Salaried staff without hours count in no pay period.
    EXPECT_FALSE(has_row_starting(rows, "\t06/14/24"));

    const auto totals = add_definition([] {
        PRLIM.LABELFORMAT = "T";
        PRLIM.NONTAXDEDUCTIONS = 1;
    });
    pages = print(totals, true);
    EXPECT_TRUE(any_has(pages, "Earnings Total Report"));
    EXPECT_FALSE(any_has(pages, "Totals for"));
    rows = rows_of();
    const auto bare = std::find_if(rows.begin(), rows.end(),
                                   [](const std::string& r) { return r.starts_with("Grand Totals\t"); });
    ASSERT_NE(bare, rows.end());
    EXPECT_EQ(*bare, "Grand Totals\t\t\tGross:\t" + money(gross) + "\tNet:\t" + money(net));
}

}  // namespace
}  // namespace qal::reports::earnings

namespace qal::reports::earnings {
namespace {

// A paid-only W-2 summary's employee totals are the W-2 boxes 1, 2, 4 and 6 the employee's W-2
// preview shows for that year.
TEST_F(EarningsReportTest, TheW2SummaryOfPaidEarningsAgreesWithEachW2Preview) {
    const auto w2 = add_definition([] {
        PRLIM.LABELFORMAT = "W";
        PRLIM.UNPAIDEARNINGS = 0;
    });
    session.on_file_dialog("Export Report", (company.folder() / "w2.txt").string());
    (void)print(w2, true);
    std::vector<std::vector<std::string>> totals;  // Ann's, then Bob's (by name)
    for (const ExportRow& r : RXQUEUE)
        if (std::string(r.Line).starts_with("\t\tEmployee Total")) totals.push_back(split_tabs(r.Line));
    ASSERT_EQ(totals.size(), 2u);
    const auto amount = [](std::string text) {
        std::erase(text, ',');
        return Decimal::parse(trim(text)).value_or(Decimal(-1));
    };
    for (std::uint32_t e = 1; e <= 2; ++e) {
        SCOPED_TRACE(e);
        const auto& cells = totals[e - 1];
        ASSERT_EQ(cells.size(), 13u);
        PRE = PREmpRecord{};
        PRE.EmployeeID = e;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRP = PRPriorRecord{};
        PRP.EmployeeID = e;
        PRP.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
        session.next_window("UpdatePRPriorW2", [&](WindowDriver& w) {
            EXPECT_EQ(amount(w.text("?FEDWAGES")), amount(cells[6]));
            EXPECT_EQ(amount(w.text("?PRP:YTDFEDTAXUSER")), amount(cells[7]));
            EXPECT_EQ(amount(w.text("?PRP:YTDSOCIALSECURITYUSER")), amount(cells[10]));
            EXPECT_EQ(amount(w.text("?PRP:YTDMEDICAREUSER")), amount(cells[11]));
            EXPECT_GT(amount(cells[6]), Decimal(0));
            w.press("?CLOSE");
        });
        (void)open("UpdatePRPriorW2");
    }
}

TEST_F(EarningsReportTest, EmployeeCountsSplitEachPayPeriodAtThirtyHours) {
    // A second week paid by the hour: 30.00 hours, 29.99 hours, and two timesheets of 20.
    const Day week = make_date(6, 21, 2024);
    const auto hours = [](const char* h) {
        posting::sample::SampleLine l;
        l.type = 1;
        l.hours = Decimal::from_text(h);
        l.rate = Decimal(20);
        l.amount = l.hours * l.rate;
        return l;
    };
    ASSERT_NE(posting::sample::write_timesheet(2, 1, week, {hours("30.00")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(2, 2, week, {hours("29.99")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(2, 3, week, {hours("20.00")}), 0u);
    ASSERT_NE(posting::sample::write_timesheet(2, 3, week, {hours("20.00")}), 0u);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
    const std::string file = (company.folder() / "earnings.txt").string();
    session.on_file_dialog("Export Report", file);
    const auto id = add_definition([] {
        PRLIM.LABELFORMAT = "T";
        PRLIM.SELECTEDWCID = 1;
    });
    const auto pages = print(id, true);
    EXPECT_TRUE(any_has(pages, "Employee Count"));
    std::vector<std::string> counts;
    for (const ExportRow& r : RXQUEUE)
        if (r.Line.starts_with("\t06/")) counts.push_back(r.Line);
    // The salaried week has no hours and no line.
    EXPECT_EQ(counts, (std::vector<std::string>{"\t06/21/2024\t\t2\t\t1"}));
}

}  // namespace
}  // namespace qal::reports::earnings

namespace qal::reports::earnings {
namespace {

// The sections under each paycheck and their totals, over the posted week with deductions,
// employer accruals, union fringes, workers comp withheld and time off added to its paychecks,
// and a second week for Ann with a line that is not pay.
class EarningsSectionsTest : public EarningsReportTest {
  protected:
    // The first week's deductions, accruals and time off come from the posting: Ann has two
    // employer accruals (one exempt from federal tax), Bob deductions numbered like the computed
    // lines and his 401(k) both standing (5 % of 1,500.00) and typed on his timesheet (25.00), which
    // the posting writes as one row; Cy a savings
    // plan and a day of vacation and half a day sick within his 1,800.00.
    void before_first_week() override {
        deduction(7, "Pension match", 1);
        deduction(8, "Exempt match", 1, 1);
        deduction(255, "Savings bond");
        deduction(258, "Garnishment");
        deduction(9, "Retirement savings plan A");  // fills its 25 characters
        employee_deduction(1, 7, 20.10);
        employee_deduction(1, 8, 5.00);
        employee_deduction(2, 255, 12.00);
        employee_deduction(2, 1, 5.0);
        employee_deduction(2, 258, 7.00);
        employee_deduction(3, 9, 15.00);
        // Union fringes: Ann's wage table pays Health and a fringe later taken off the list; Bob's
        // two crafts each pay a craft fringe, the carpenters' table Health too.
        for (auto [id, name] : {std::pair{4u, "Health"}, std::pair{7u, "Dental"}, std::pair{0u, "Craft"}}) {
            Access_PRFringe().Clear();
            PRF.FRINGEID = id;
            PRF.Description = name;
            PRF.Account = "2180";
            ASSERT_EQ(Access_PRFringe().TryInsert(), Level::Benign);
        }
        union_fringe(1, 4, 30);
        union_fringe(1, 7, 5);
        union_fringe(2, 0, 8);
        union_fringe(2, 4, 12);
        union_fringe(3, 0, 9);
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), Level::Benign);
        SYS.VACATIONPAYCOSTCODE = "VAC";
        SYS.SICKPAYCOSTCODE = "SICK";
        ASSERT_EQ(sys.Update(), Level::Benign);
    }
    std::vector<posting::sample::SampleLine> first_week(std::uint32_t employee,
                                                        const Decimal& amount) override {
        auto lines = EarningsReportTest::first_week(employee, amount);
        if (employee == 1) lines.front().fringe_table = 1;
        if (employee == 2) {
            lines.front().amount = Decimal(1000);
            lines.front().craft = "CARP";
            lines.front().fringe_table = 2;
            lines.push_back(lines.front());
            lines.back().amount = Decimal(500);
            lines.back().craft = "ELEC";
            lines.back().fringe_table = 3;
            posting::sample::SampleLine typed;
            typed.type = 5;
            typed.amount = Decimal(25);
            typed.deduction = 1;
            lines.push_back(typed);
        }
        if (employee == 3) {
            lines.front().amount = Decimal(1650);
            for (auto [hours, code] : {std::pair{8, "VAC"}, std::pair{4, "SICK"}}) {
                posting::sample::SampleLine off;
                off.type = 1;
                off.hours = Decimal(hours);
                off.rate = Decimal::from_text("12.50");
                off.cost_code = code;
                lines.push_back(off);
            }
        }
        return lines;
    }
    void SetUp() override {
        EarningsReportTest::SetUp();
        ann_ = first_paycheck(1);
        bob_ = first_paycheck(2);
        cy_ = first_paycheck(3);
        // Fringe 7 and the craft fringes' entry leave the fringe list after the first week.
        for (std::uint32_t id : {7u, 0u}) {
            Access_PRFringe().Clear();
            PRF.FRINGEID = id;
            ASSERT_EQ(Access_PRFringe().TryFetch(PRF_KEYFRINGEID), Level::Benign);
            ASSERT_EQ(Access_PRFringe().Delete(), Level::Benign);
        }
        // Ann's accruals stop after the first week.
        auto& ed = Access_PREmpD();
        std::vector<std::int64_t> rows;
        for (ed.Set(); ed.Next() == Level::Benign;)
            if (PRED.EmployeeID == 1) rows.push_back(ed.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(ed.Reget(row), Level::Benign);
            ASSERT_EQ(ed.Delete(), Level::Benign);
        }
        post_second_week();
        add_section_rows();
    }
    void post_second_week() {
        posting::sample::SampleLine salary;
        salary.amount = Decimal(500);
        posting::sample::SampleLine other;
        other.type = 5;
        other.amount = Decimal(10);
        other.deduction = 2;
        ASSERT_NE(posting::sample::write_timesheet(2, 1, make_date(6, 21, 2024), {salary, other}), 0u);
        posting::sample::tag_batches({2});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        // The line that is not pay carries an employer cost of its own.
        change_lines([] { return PRDET.RecordType == 5 && PRDET.EmployeeID == 1; },
                     [] { PRDET.LBEmplr = Decimal::from_text("1.50"); });
    }
    static void change_lines(const std::function<bool()>& which, const std::function<void()>& change) {
        auto& lines = Access_PRDetail();
        std::vector<std::int64_t> rows;
        for (lines.Set(); lines.Next() == Level::Benign;)
            if (which()) rows.push_back(lines.Position());
        ASSERT_FALSE(rows.empty());
        for (std::int64_t row : rows) {
            ASSERT_EQ(lines.Reget(row), Level::Benign);
            change();
            ASSERT_EQ(lines.Update(), Level::Benign);
        }
    }
    static std::uint32_t first_paycheck(std::uint32_t employee) {
        auto& tr = Access_PRTrans();
        for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;)
            if (PRTR.EmployeeID == employee) return static_cast<std::uint32_t>(PRTR.TransID);
        return 0;
    }
    static void deduction(std::uint16_t number, const char* description, std::uint8_t accrual = 0,
                          std::uint8_t exempt = 0) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = number;
        PRD.Description = description;
        PRD.TYPE = "Flat Amount";
        PRD.ACCRUAL = accrual;
        PRD.EXEMPTFEDTAX = exempt;
        PRD.GLAccount = "2180";
        PRD.MatchGLAccount = posting::sample::kWagesExpense;
        ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    }
    static void union_fringe(std::uint16_t table, std::uint16_t fringe, int amount) {
        ASSERT_EQ(Access_PRUnDet().PrimeRecord(), Level::Benign);
        PRUD.TABLEID = table;
        PRUD.FRINGEID = fringe;
        PRUD.TYPE = "F";  // a flat amount a paycheck
        PRUD.RATE = amount;
        ASSERT_EQ(Access_PRUnDet().TryInsert(), Level::Benign);
    }
    static void employee_deduction(std::uint32_t employee, std::uint16_t number, double rate) {
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), Level::Benign);
        PRED.EmployeeID = employee;
        PRED.DedNumber = number;
        PRED.RATE = rate;
        ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
    }
    static void withheld(std::uint32_t check, std::uint16_t number, const char* amount,
                         const char* employer = "0") {
        Access_PRTDed().Clear();
        PRTRD.TRANSID = check;
        PRTRD.DEDNUMBER = number;
        PRTRD.AMOUNT = Decimal::from_text(amount);
        PRTRD.EMPLOYERAMOUNT = Decimal::from_text(employer);
        ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    }
    static void fringe(std::uint32_t check, std::uint16_t id, const char* craft, const char* amount) {
        Access_PRUnTran().Clear();
        PRUNTR.TRANSID = check;
        PRUNTR.FringeID = id;
        PRUNTR.CertifiedCraft = craft;
        PRUNTR.AMOUNT = Decimal::from_text(amount);
        ASSERT_EQ(Access_PRUnTran().TryInsert(), Level::Benign);
    }
    void add_section_rows() {
        const auto pay_of = [](std::uint32_t check) {
            return [check] {
                return PRDET.TransID == static_cast<std::int32_t>(check) && PRDET.RecordType == 6;
            };
        };
        change_lines(pay_of(ann_), [] {
            PRDET.WCEmple = Decimal::from_text("3.50");
            PRDET.AddWCEmple = Decimal::from_text("0.25");
        });
        change_lines(pay_of(bob_), [] {
            const bool carpenter = PRDET.CertID.clip() == "CARP";
            PRDET.WCEmple = Decimal::from_text(carpenter ? "2.00" : "0");
            PRDET.LBEmple = Decimal::from_text(carpenter ? "1.10" : "0");
            PRDET.GLAccount = "8888";  // not in the chart of accounts
        });
    }
    // A run of every section; answers its export rows, the file kept as `copy`.
    std::vector<std::string> run(const std::function<void()>& change, const std::string& copy = {}) {
        const auto id = add_definition([&change] {
            PRLIM.INCLUDEDEDUCTIONSUMMARY = 1;
            PRLIM.INCLUDEOTHER = 1;
            PRLIM.INCLUDEFRINGES = 1;
            PRLIM.DEFERREDCOMPENSATION = 1;
            PRLIM.QUARTER = 1;
            if (change) change();
        });
        const std::string file = (company.folder() / "earnings.txt").string();
        session.on_file_dialog("Export Report", file);
        pages_of_run_ = print(id, true);
        if (!copy.empty())
            std::filesystem::copy_file(file, company.folder() / copy,
                                       std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    static bool has(const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static bool any_contains(const std::vector<std::string>& rows, const std::string& text) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const std::string& r) { return r.find(text) != std::string::npos; });
    }
    // The rows from the first that starts with `from` to the next that starts with `to`.
    static std::vector<std::string> between(const std::vector<std::string>& rows, const std::string& from,
                                            const std::string& to) {
        auto start =
            std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(from); });
        if (start == rows.end()) return {};
        auto end =
            std::find_if(start + 1, rows.end(), [&](const std::string& r) { return r.starts_with(to); });
        return {start, end};
    }

    std::uint32_t ann_ = 0, bob_ = 0, cy_ = 0;
    std::vector<std::vector<std::string>> pages_of_run_;
};

// The rows the sections read are the posting's: deductions, accruals, fringes and time off.
TEST_F(EarningsSectionsTest, ThePostingWroteTheDeductionsAccrualsFringesAndTimeOff) {
    struct Row {
        std::uint32_t check;
        std::uint16_t number;
        const char *amount, *employer;
    };
    const Row expected[] = {
        {ann_, 7, "0.00", "20.10"},   {ann_, 8, "0.00", "5.00"},   {bob_, 1, "100.00", "0.00"},
        {bob_, 255, "12.00", "0.00"}, {bob_, 258, "7.00", "0.00"}, {cy_, 9, "15.00", "0.00"},
    };
    std::vector<std::string> posted;
    for (Access_PRTDed().Set(); Access_PRTDed().Next() == Level::Benign;)
        if (PRTRD.TRANSID == ann_ || PRTRD.TRANSID == bob_ || PRTRD.TRANSID == cy_)
            posted.push_back(std::to_string(PRTRD.TRANSID) + " " + std::to_string(PRTRD.DEDNUMBER) + " " +
                             Decimal(PRTRD.AMOUNT).to_string(2) + " " +
                             Decimal(PRTRD.EMPLOYERAMOUNT).to_string(2));
    std::vector<std::string> wanted;
    for (const Row& r : expected)
        wanted.push_back(std::to_string(r.check) + " " + std::to_string(r.number) + " " + r.amount + " " +
                         r.employer);
    std::sort(posted.begin(), posted.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(posted, wanted);
    std::vector<std::string> fringes;
    for (Access_PRUnTran().Set(); Access_PRUnTran().Next() == Level::Benign;)
        fringes.push_back(std::to_string(PRUNTR.TRANSID) + " " + std::to_string(PRUNTR.FringeID) + " " +
                          PRUNTR.CertifiedCraft.clip() + " " + Decimal(PRUNTR.AMOUNT).to_string(2));
    std::sort(fringes.begin(), fringes.end());
    const auto at = [](std::uint32_t check, const char* rest) { return std::to_string(check) + " " + rest; };
    std::vector<std::string> wanted_fringes = {at(ann_, "4  30.00"), at(ann_, "7  5.00"),
                                               at(bob_, "0 CARP 8.00"), at(bob_, "0 ELEC 9.00"),
                                               at(bob_, "4 CARP 12.00")};
    std::sort(wanted_fringes.begin(), wanted_fringes.end());
    EXPECT_EQ(fringes, wanted_fringes);
    PRTR.TransID = static_cast<std::int32_t>(cy_);
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    EXPECT_EQ(Decimal(PRTR.VacationHours), Decimal(8));
    EXPECT_EQ(Decimal(PRTR.VacationPay), Decimal(100));
    EXPECT_EQ(Decimal(PRTR.SickHours), Decimal(4));
    EXPECT_EQ(Decimal(PRTR.SickPay), Decimal(50));
    EXPECT_EQ(Decimal(PRTR.GrossPay), Decimal(1800));
}

TEST_F(EarningsSectionsTest, TheSectionsCrossFootWithThePostedRows) {
    // Every section under the layout check: headings, prompts and class codes in their columns.
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const auto rows = run({}, "sections.txt");
    unsetenv("QALPR_LAYOUT_CHECK");
    std::string findings;
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) findings += f.line() + "\n";
    EXPECT_EQ(findings, "");
    ASSERT_FALSE(pages_of_run_.empty());
    EXPECT_TRUE(any_has(pages_of_run_, "Transaction Detail"));
    EXPECT_TRUE(any_has(pages_of_run_, "Taxable Employer Accruals"));
    EXPECT_TRUE(any_has(pages_of_run_, "Summary by Pay Type"));
    std::string out;
    const std::string script = std::string(QALPR_EARNINGS_TESTS_DIR) + "/earnings_sections_crossfoot.py";
    const int rc = run_and_capture({"python3", script, join_path(DATAPATH, data::kDatabaseFileName),
                                    (company.folder() / "sections.txt").string()},
                                   out, true);
    EXPECT_EQ(rc, 0) << out;
    for (const char* figure : {"deduction Workers Comp Deduction: report total",
                               "employer accrual Pension match:", "fringe CARP Fringe: report total",
                               "distribution G/L Accounts: report totals",
                               "accrual Social Security: report total", "time off used report totals"})
        EXPECT_NE(out.find(figure), std::string::npos) << figure << "\n" << out;
}

TEST_F(EarningsSectionsTest, TheFaultsOfTheSectionsStayMended) {
    const auto rows = run({});
    const auto ann = between(rows, "(1) Ann Able", "(2) Bob Baker");
    const auto bob = between(rows, "(2) Bob Baker", "(3) Cy Cole");
    const auto cy = between(rows, "(3) Cy Cole", "Grand Totals");
    const auto bob_totals = between(bob, "Totals for", std::string(140, '='));
    const auto grand = between(rows, "Grand Totals", "Report Parameters:");
    const auto simplified = run([] { PRLIM.NONTAXDEDUCTIONS = 1; });
    const auto without_deductions = run([] { PRLIM.INCLUDEDEDUCTIONSUMMARY = 0; });
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.PAYROLLTYPE = 1;
    ASSERT_EQ(sys.Update(), Level::Benign);
    const auto railroad = run({});
    const auto railroad_ann = between(railroad, "(1) Ann Able", "Totals for");
    struct Case {
        const char* what;
        bool holds;
    };
    const Case cases[] = {
        {"an employer accrual of a paycheck without employee deductions prints under the paycheck",
         has(ann, "\tPension match:\t\t\t20.10")},
        {"... and in the report's totals", has(grand, "\tPension match:\t\t\t20.10")},
        {"an employer accrual exempt from federal tax prints nowhere", !any_contains(rows, "Exempt match")},
        {"a deduction both standing and typed on the paycheck prints as one line",
         has(bob, "\t401(k):\t\t\t100.00")},
        {"time off used prints for a paycheck without fringes", any_contains(cy, "Hours Used:\t\t8.00")},
        {"crafts without digits keep lines of their own",
         has(bob_totals, "\tCARP Fringe:\t\t\t8.00") && has(bob_totals, "\tELEC Fringe:\t\t\t9.00")},
        {"a fringe not defined is named so", has(grand, "\tFringe 7 (Not Defined):\t\t\t5.00")},
        {"a standard deduction 255 keeps its own employee line",
         has(bob_totals, "\tSavings bond:\t\t\t12.00") &&
             has(bob_totals, "\tWorkers Comp Deduction:\t\t\t2.00")},
        {"a standard deduction 258 keeps its own report line",
         has(grand, "\tGarnishment:\t\t\t7.00") && has(grand, "\tWorkers Comp Deduction:\t\t\t5.75")},
        {"one Deductions heading over deductions and computed lines",
         std::count(bob.begin(), bob.end(), std::string(41, '-') + " Deductions " + std::string(41, '-')) ==
             2},
        {"a description of 25 characters prints on the paycheck without its colon",
         has(cy, "\tRetirement savings plan A\t\t\t15.00")},
        {"... and with it in the report's totals", has(grand, "\tRetirement savings plan A:\t\t\t15.00")},
        {"with Deductions off no deduction prints",
         !any_contains(without_deductions, std::string(41, '-') + " Deductions ") &&
             !any_contains(without_deductions, "Savings bond")},
        {"simplified deduction lines have their export rows",
         any_contains(simplified, "\tSavings bond:\t\t\t12.00")},
        {"simplified computed lines have their export rows",
         any_contains(simplified, "\tLiability Ins. Deduction\t\t\t1.10")},
        {"a line whose account is missing shows no stale description",
         any_contains(simplified, "\t8888 - \t\t\t1,000.00") &&
             any_contains(simplified, "\t8888 - \t\t\t500.00")},
        {"a found account shows its description", any_contains(simplified, "\t6000 - Wages\t\t\t2,000.00")},
        {"the railroad paycheck accruals have their Tier II row",
         any_contains(railroad_ann, "\tTier II Tax:\t\t\t")},
        {"the railroad accrual rows are renamed",
         any_contains(railroad_ann, "\tTier I Tax:\t\t\t") && any_contains(railroad_ann, "\tRUIA:\t\t\t")},
        {"the summary by pay type lists Ann's salary of both weeks",
         any_contains(ann, "Salary\t\tHours:") && any_contains(rows, "\t\tPay:\t0.00\t0.00\t0.00\t2,500.00")},
        {"a line that is not pay keeps its employer cost in the totals with the summary on",
         any_contains(ann, "\tTotals:\t") && std::any_of(ann.begin(), ann.end(),
                                                         [](const std::string& r) {
                                                             return r.starts_with("\tTotals:\t") &&
                                                                    r.find("\t1.50\t") != std::string::npos;
                                                         })},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.what;
}

TEST_F(EarningsSectionsTest, DistributionLinesShowWhereTheyWereChargedAndTheirLayout) {
    // Ann's second week: the line that is not pay has premium hours and lies in another state.
    change_lines([] { return PRDET.RecordType == 5 && PRDET.EmployeeID == 1; },
                 [] {
                     PRDET.PremiumHours = Decimal(1);
                     PRDET.State = "CA";
                 });
    change_lines([this] { return PRDET.TransID == static_cast<std::int32_t>(bob_); },
                 [] {
                     PRDET.WCID = "5403";
                     PRDET.WCState = "CA";
                     PRDET.WCEmplrRate = 3.5;
                 });
    change_lines([this] { return PRDET.TransID == static_cast<std::int32_t>(cy_); },
                 [] {
                     PRDET.WCID = "8810";
                     PRDET.WCState = "TX";
                     PRDET.WCEmplrRate = 0.25;
                 });
    auto& states = Access_PRState();
    PRS.StateID = "TX";
    ASSERT_EQ(states.TryFetch(PRS_KEYSTATEID), Level::Benign);
    PRS.WCBase = 3;  // an amount per hour
    ASSERT_EQ(states.Update(), Level::Benign);
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.SickTitle = "Sick";
    SYS.SICKPAY2 = "8888";
    ASSERT_EQ(sys.Update(), Level::Benign);
    fringe(cy_, 4, "", "5.00");
    fringe(cy_, 4, "", "-5.00");

    const auto texas = run([] {
        PRLIM.INCLUDEUNIONFRINGES = 1;
        PRLIM.AccountFrom = "TX";
    });
    const auto rows = run({});
    const auto summary_alone = run([] { PRLIM.DEFERREDCOMPENSATION = 0; });
    const auto neither = run([] {
        PRLIM.DEFERREDCOMPENSATION = 0;
        PRLIM.QUARTER = 0;
    });
    const auto ann_week2 = between(texas, "UNPAID\t6/21/24", "PAID CK# 1000");
    const auto cy = between(rows, "(3) Cy Cole", "Totals for");
    const auto count_rows = [](const std::vector<std::string>& r, const std::string& start) {
        return std::count_if(r.begin(), r.end(), [&](const std::string& x) { return x.starts_with(start); });
    };
    struct Case {
        const char* what;
        bool holds;
    };
    const Case cases[] = {
        {"a premium line filtered out by the state still turns the paycheck to the premium layout",
         has(ann_week2,
             "\t\tRegular\t\tOvertime\t\tPremium\t\t\t\t\tUnemployment\t\t\t\t\tUnion\t\t\tCraft\tTotal")},
        {"... its totals carry the premium column and leave the filtered line out",
         has(ann_week2,
             "\tTotals:\t0.00\t\t0.00\t\t0.00\t\t500.00\t\t38.25\t3.00\t0.00\t\t0.00\t\t\t0.00\t0.00\t\t41."
             "25")},
        {"a rate per hundred dollars is a percentage", any_contains(rows, "\t(5403 - 3.5%)\t")},
        {"a rate per hour is in dollars", any_contains(rows, "\t(8810 - $0.25)\t")},
        {"a line charged to the second sick pay account is named by the sick title",
         any_contains(rows, "\tSick 8888A\t")},
        {"a salary line exports no date", any_contains(rows, "\t6000A\t0.00\tSalary\t")},
        {"union transactions adding up to nothing print no fringes",
         std::find(cy.begin(), cy.end(), std::string(41, '-') + " Fringes " + std::string(41, '-')) ==
             cy.end()},
        {"the summary by pay type alone prints a totals row of zeros under each paycheck",
         count_rows(summary_alone, "\tTotals:\t0.00\t\t0.00\t\t0.00\t") == 4 &&
             !any_contains(summary_alone, "Date\tJob Account")},
        {"with neither option no totals row prints", count_rows(neither, "\tTotals:\t") == 0},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.what;
}

// A line charged to nothing (the line that is not pay, without a detail type) and with no cost of
// its own adds no row of zeros, titled by its empty type, to the distribution.
TEST_F(EarningsSectionsTest, ALineChargedToNothingAddsNoDistributionRowOfZeros) {
    change_lines([] { return PRDET.RecordType == 5 && PRDET.EmployeeID == 1; },
                 [] {
                     PRDET.DetailType = "";
                     PRDET.LBEmplr = Decimal(0);
                 });
    const auto rows = run({});
    const auto starts = [&rows](const std::string& start) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const std::string& r) { return r.starts_with(start); });
    };
    EXPECT_TRUE(starts("G/L Accounts:\t"));
    EXPECT_FALSE(starts(":\t"));
}

TEST_F(EarningsSectionsTest, EachFormatPrintsTheSectionsItKeeps) {
    const std::string fringes = std::string(41, '-') + " Fringes " + std::string(41, '-');
    const std::string deductions = std::string(41, '-') + " Deductions " + std::string(41, '-');
    const auto summary = run([] { PRLIM.LABELFORMAT = "S"; });
    const auto totals = run([] { PRLIM.LABELFORMAT = "T"; });
    const auto simplified = run([] {
        PRLIM.LABELFORMAT = "T";
        PRLIM.NONTAXDEDUCTIONS = 1;
    });
    const auto summary_bob = between(summary, "(2) Bob Baker", "(3) Cy Cole");
    const auto simplified_grand = between(simplified, "Grand Totals", "Report Parameters:");
    struct Case {
        const char* what;
        bool holds;
    };
    const Case cases[] = {
        {"the summary prints no paycheck lines",
         !any_contains(summary, "PAID CK#") && !any_contains(summary, "Date\tJob Account")},
        {"... but each employee's deduction and fringe totals",
         has(summary_bob, "\tSavings bond:\t\t\t12.00") && has(summary_bob, "\tCARP Fringe:\t\t\t8.00")},
        {"grand totals print only the report's sections", !any_contains(totals, "Totals for") &&
                                                              has(totals, "\tGarnishment:\t\t\t7.00") &&
                                                              has(totals, "\tPension match:\t\t\t20.10")},
        {"the simplified grand totals print no deduction totals",
         std::find(simplified_grand.begin(), simplified_grand.end(), deductions) == simplified_grand.end() &&
             !any_contains(simplified_grand, "\tGarnishment:")},
        {"... but export the fringe totals without their heading",
         has(simplified_grand, "\tHealth:\t\t\t42.00") &&
             std::find(simplified_grand.begin(), simplified_grand.end(), fringes) == simplified_grand.end()},
        {"... and the distribution with its gross", has(simplified_grand, "\tG/L Accounts:\t\t\t5,800.00")},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.what;
}

TEST_F(EarningsSectionsTest, TheNewerReportKeepsItsOwnOrderLabelsAndRows) {
    // Deductions numbered 2, 9 and 10 on Cy's paycheck; Cy's paycheck voided; a job line charged to
    // the vacation cost code on Ann's first week.
    deduction(10, "Uniforms");
    withheld(cy_, 2, "3.00");
    withheld(cy_, 10, "4.00");
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.VacationTitle = "Vacation";
    SYS.VACATIONPAYCOSTCODE = "100-200";
    ASSERT_EQ(sys.Update(), Level::Benign);
    change_lines([this] { return PRDET.TransID == static_cast<std::int32_t>(ann_); },
                 [] {
                     PRDET.DetailType = "Job";
                     PRDET.JobID = "J1";
                     PRDET.CostCode = "100-200";
                 });
    auto& tr = Access_PRTrans();
    PRTR.TransID = static_cast<std::int32_t>(cy_);
    ASSERT_EQ(tr.TryFetch(PRTR_KEYTRANSID), Level::Benign);
    PRTR.Voided = 1;
    ASSERT_EQ(tr.Update(), Level::Benign);
    const auto older = run([] { PRLIM.INCLUDEGL = 1; });
    // A view request stays for the older report: the newer one neither reads nor clears it.
    EarningsModule().ShowEarningsList = 1;
    EarningsModule().EarningsListQueue.push_back({});
    newer_run_ = true;
    const auto rows = run([] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.LABELFORMAT = "W";
        PRLIM.SELECTEDWCID = 1;
    });
    const auto newer_pages = pages_of_run_;
    const auto simplified = run([] { PRLIM.NONTAXDEDUCTIONS = 1; });
    const auto simplified_pages = pages_of_run_;
    newer_run_ = false;
    const auto cy = between(rows, "(3) Cy Cole", "Employee Totals:");
    const auto bob = between(rows, "(2) Bob Baker", "(3) Cy Cole");
    const auto grand = between(rows, "Grand Totals", "Report Parameters:");
    const auto index = [](const std::vector<std::string>& r, const std::string& row) {
        return std::find(r.begin(), r.end(), row) - r.begin();
    };
    PRLIM.Report = "Earnings Detail";
    bool stored_w = false;
    for (Access_PRLimits().Set(); Access_PRLimits().Next() == Level::Benign;)
        if (PRLIM.LABELFORMAT == "W" && PRLIM.SELECTEDWCID == 1) stored_w = true;
    struct Case {
        const char* what;
        bool holds;
    };
    const Case cases[] = {
        {"the older report leaves the voided paycheck out", !any_contains(older, "(3) Cy Cole")},
        {"the newer report keeps it and says nothing of voids",
         !cy.empty() && !any_has(newer_pages, "Voided Timesheets are excluded")},
        {"a W-2 Summary definition runs as a detail report",
         rows.size() > 4 && rows[1] == "Earnings Detail Report" && rows[2].empty() &&
             rows[3] == "\t\t\tEarnings" && any_has(newer_pages, "Employee Totals:")},
        {"... and stays a W-2 Summary definition for the older report", stored_w},
        {"deductions 2, 9 and 10 of a paycheck print in text order 10, 2, 9",
         has(cy, "Uniforms:\t4.00") && index(cy, "Uniforms:\t4.00") < index(cy, "Union dues:\t3.00") &&
             index(cy, "Union dues:\t3.00") < index(cy, "Retirement savings plan A\t15.00")},
        {"... and in the report totals",
         index(grand, "Uniforms:\t4.00") < index(grand, "Union dues:\t13.00") &&
             index(grand, "Union dues:\t13.00") < index(grand, "Retirement savings plan A:\t15.00") &&
             has(grand, "Uniforms:\t4.00")},
        {"section headings use short rules", has(bob, "-------- Deductions --------") &&
                                                 has(bob, "-------- Fringes --------") &&
                                                 has(bob, "-------- Accruals --------")},
        {"a fringe found on file has no colon, crafts keep rows of their own",
         has(bob, "Health\t12.00") && has(bob, "CARP Fringe:\t8.00") && has(bob, "ELEC Fringe:\t9.00")},
        {"employee totals are not named",
         any_contains(rows, "Employee Totals:\t\t") && !any_contains(rows, "Totals for")},
        {"the summary by pay type prints without export rows",
         any_has(newer_pages, "Summary by Pay Type") && !any_contains(rows, "Summary by Pay Type")},
        {"a job line on a time-off cost code shows no title and the whole code",
         any_contains(rows, "\tJ1 100-200\t") && !any_contains(rows, "\tVacation J1")},
        {"the employee count headings start with the period",
         has(rows, "Pay Period\t\tFull-Time Employees\t\tPart-Time Employees")},
        {"the simplified layout exports no paycheck, line or totals rows",
         !any_contains(simplified, "Gross:") && !any_contains(simplified, "Total:") &&
             !any_contains(simplified, "Transaction Detail") && !any_contains(simplified, "Savings bond")},
        {"... and ends without distribution totals and grand total",
         !any_has(simplified_pages, "Grand Totals") && !any_has(simplified_pages, "G/L Accounts")},
        {"the view request and the listing's rows are left as they were",
         EarningsModule().ShowEarningsList == 1 && EarningsModule().EarningsListQueue.size() == 1},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds) << c.what;
}

}  // namespace
}  // namespace qal::reports::earnings
