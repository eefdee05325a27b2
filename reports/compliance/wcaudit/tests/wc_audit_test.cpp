// The workers-compensation audits over paychecks the posting controller posted: every report type
// through the dispatch, the exports footed against the posted lines, the selections as a table of
// cases, the week groups, the wait message's thread and the form's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/ReportRun.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRWC.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"
#include "reports/compliance/wcaudit/tests/posted_audit_fixture.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::wcaudit {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

using testing::PostedLine;

constexpr PostedLine kFixture[] = {
    {1, 0, 1, 40, 25, 1000, "J100", "100       L", "5403", "CA", "", 2.5},
    {1, 0, 1, 8, 25, 200, "", "", "5403", "TX", "", 1.75},
    {2, 1, 1, 10, 30, 300, "J100", "200       M", "8810", "TX", "", 0.3},
    {2, 1, 1, 5, 30, 150, "J100", "400", "", "TX", "", 0},
    {2, 1, 1, 4, 20, 80, "", "", "8810", "TX", "Equipment", 0.3},
    {2, 2, 1, 6, 30, 180, "J100", "300       E", "5403", "TX", "", 1.75},
    {3, 2, 6, 0, 0, 2000, "", "", "54'3", "TX", "", 1.0},
    {1, 2, 6, 0, 0, 1500, "", "", "5403", "CA", "", 2.5},  // its paycheck is of the batch left out
};

class WCAuditTest : public testing::PostedAuditTest {
  protected:
    WCAuditTest() : PostedAuditTest(kFixture, dictionaries, classify) {}
    ~WCAuditTest() override { CLOSEDATAMESSAGE = 0; }
    static void dictionaries() {
        struct Code {
            const char* id;
            const char* description;
        };
        for (const Code& c : {Code{"5403", "Carpentry"}, Code{"8810", "Clerical"}, Code{"54'3", "Quoted"}}) {
            Access_PRWC().Clear();
            PRWC.WCID = c.id;
            PRWC.DESCRIPTION = c.description;
            EXPECT_EQ(Access_PRWC().TryInsert(), Level::Benign);
        }
        struct Rate {
            const char* state;
            const char* code;
            double employer, employee;
            const char* state_code;
        };
        for (const Rate& r : {Rate{"CA", "5403", 2.5, 0.1, "CA-5403"}, Rate{"TX", "5403", 1.75, 0, ""},
                              Rate{"TX", "8810", 0.3, 0, ""}}) {
            Access_PRStWC().Clear();
            PRSW.STATEID = r.state;
            PRSW.WCID = r.code;
            PRSW.EMPLOYERRATE = r.employer;
            PRSW.EMPLOYEERATE = r.employee;
            PRSW.StateWCCode = r.state_code;
            EXPECT_EQ(Access_PRStWC().TryInsert(), Level::Benign);
        }
    }
    static void classify(const PostedLine& f) {
        PRTD.WCID = f.code;
        PRTD.WCState = f.state;
        PRTD.WCEMPLRRATE = f.employer_rate;
    }
    static std::uint32_t add_definition(std::uint8_t type, const std::function<void()>& change = {}) {
        return PostedAuditTest::add_definition("WC Audit", "Audit", type, change);
    }
    // Runs the dispatch for the definition; answers the texts of the pages previewed.
    std::vector<std::string> print(std::uint32_t id, report::PreviewAnswer answer = {}) {
        texts_.clear();
        pages_ = 0;
        RXQUEUE.free();
        session.on_preview("", [this, answer](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages) {
                ++pages_;
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            }
            return answer;
        });
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        ReportFilter = std::to_string(id);
        ProcedureTable::instance().call("PRINTWCSERVER");
        return texts_;
    }
    static std::vector<std::string> split_tabs(const std::string& row) { return cells(row); }
    // Footed by the python script against the posted lines of the company's database.
    void crossfoot(const char* kind, const std::vector<std::string>& exported) {
        const fs::path txt = company.folder() / (std::string(kind) + ".txt");
        ASSERT_TRUE(write_lines(txt.string(), exported, LineEnding::Lf).ok());
        std::string out;
        const std::string script =
            (fs::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "wcaudit/tests/wc_crossfoot.py").string();
        EXPECT_EQ(run_and_capture(
                      {"python3", script, kind, join_path(DATAPATH, data::kDatabaseFileName), txt.string()},
                      out, true),
                  0)
            << out;
    }

    std::vector<std::string> texts_;
    int pages_ = 0;
};

TEST_F(WCAuditTest, StateAuditTotalsEachStateAndClassAsPostedAndFootsToThePostedLines) {
    const auto id = add_definition(3);
    const fs::path pdf = company.folder() / "state.pdf";
    session.on_file_dialog("PDF File Name and Location", pdf.string());
    session.expect_message("View PDF?", "No");
    const auto texts = print(id, {.make_pdf = true});
    for (const char* t : {"Workers Compensation Audit by State", "CA", "TX", "Carpentry  (CA-5403)",
                          "No Workers Comp Craft Code", "Quoted", "State Totals:", "Grand Totals:",
                          "Payroll > Reports > Workers Compensation Audit", "Report Title: Audit"})
        EXPECT_TRUE(has(texts, t)) << t;
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(CLOSEDATAMESSAGE.load(), 0);  // the wait thread was closed, joined and the flag put back
    const auto exported = rows();
    ASSERT_GE(exported.size(), 5u);
    EXPECT_EQ(exported[1], "Workers Compensation Audit by State");
    crossfoot("state", exported);
}

TEST_F(WCAuditTest, StateAuditHeadsLinesWithoutAStateAsSuch) {
    // One more week for Bob, its line given a class but no state, posted as the others.
    posting::sample::SampleLine l;
    l.type = 1;
    l.hours = Decimal(7);
    l.rate = Decimal(10);
    l.amount = Decimal(70);
    ASSERT_NE(posting::sample::write_timesheet(5, 2, make_date(7, 5, 2024), {l}), 0u);
    auto& td = Access_PRTimDet();
    std::vector<std::int64_t> lines;
    td.Set();
    while (td.Next() == Level::Benign)
        if (PRTD.BATCHID == 5) lines.push_back(td.Position());
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(td.Reget(lines[0]), Level::Benign);
    PRTD.WCID = "8810";
    PRTD.WCState = "";
    ASSERT_EQ(td.Update(), Level::Benign);
    posting::sample::tag_batches({5});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
    const auto texts = print(add_definition(3));
    EXPECT_TRUE(has(texts, "No State"));
    const auto exported = rows();
    std::vector<std::string> headings;
    for (const std::string& r : exported) {
        const auto cs = cells(r);
        if (cs.size() == 7 &&
            std::all_of(cs.begin(), cs.begin() + 6, [](const std::string& c) { return c.empty(); }))
            headings.push_back(cs[6]);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"CA", "No State", "TX"}));
    crossfoot("state", exported);
}

TEST_F(WCAuditTest, StateAuditWithEmployeeDetailPrintsAPeriodLineUnderEachClass) {
    const auto id = add_definition(3, [] { PRLIM.PRINTINACTIVE = 1; });
    const auto texts = print(id);
    EXPECT_TRUE(has(texts, "Pay Period"));
    EXPECT_TRUE(has(texts, "Ann Able"));
    const auto exported = rows();
    EXPECT_NE(std::find_if(exported.begin(), exported.end(),
                           [](const std::string& r) { return r.starts_with("\t(1) Ann Able\t"); }),
              exported.end());
    EXPECT_NE(
        std::find_if(exported.begin(), exported.end(),
                     [](const std::string& r) { return r.starts_with("\tTotal for Carpentry  (CA-5403):"); }),
        exported.end());
}

TEST_F(WCAuditTest, SelectionsOfADefinitionAsTheReportsApplyThem) {
    // The amounts (wages) of the lines each definition keeps, read from the state audit's class rows
    // and the overtime-by-job totals.
    struct Case {
        const char* what;
        std::uint8_t type;
        std::function<void()> change;
        const char* grand_paid;  // the overtime audit's total paid, or the state audit's total earnings
    };
    const Case cases[] = {
        {"every line but the left-out salary", 5, {}, "3910.00"},
        {"the executive left out", 5, [] { EXECPR = 0; }, "1910.00"},
        {"job lines only", 5, [] { PRLIM.QUARTER = 2; }, "1630.00"},
        {"non-job lines only", 5, [] { PRLIM.QUARTER = 3; }, "2280.00"},
        {"labour and material: the blank type stays, equipment goes", 5,
         [] { PRLIM.SUBCONTRACT = PRLIM.EQUIPMENT = PRLIM.GENERAL = PRLIM.BURDEN = 0; }, "3730.00"},
        {"state audit: labour off drops only the letter L", 3, [] { PRLIM.LABOR = 0; }, "2910.00"},
        {"a state id holding a quote selects nothing extra", 3,
         [] {
             PRLIM.SELECTEDSTATE = 1;
             PRLIM.StateID = "T'";
         },
         ""},
        {"a class code holding a quote", 5,
         [] {
             PRLIM.SELECTEDWCID = 1;
             PRLIM.WCIDFrom = "54'3";
             PRLIM.WCIDTo = "54'3";
         },
         "2000.00"},
        {"an open upper employee bound reaches every id", 5,
         [] {
             PRLIM.SELECTEDEMPLOYEES = 1;
             PRLIM.EMPLOYEEFROM = 2;
         },
         "2710.00"},
        {"one state", 5,
         [] {
             PRLIM.SELECTEDSTATE = 1;
             PRLIM.StateID = "CA";
         },
         "1000.00"},
    };
    for (const Case& c : cases) {
        EXECPR = 1;
        const auto id = add_definition(c.type, c.change);
        EXECPR = 1;
        if (c.what == std::string("the executive left out")) EXECPR = 0;
        (void)print(id);
        const auto exported = rows();
        std::string total;
        for (const auto& r : exported) {
            const auto cs = cells(r);
            if (c.type == 5 && cs.size() == 9 && cs[1] == "Grand Totals:") total = cs[7];
            if (c.type == 3 && cs.size() > 10 && cs[1] == "Grand Totals:") total = cs[10];
        }
        std::erase(total, ',');
        EXPECT_EQ(total, c.grand_paid) << c.what;
    }
}

TEST_F(WCAuditTest, LinesFindTheirPaychecksAndEmployeesHoweverFarApartTheirIdsLie) {
    // The paycheck of the 300.00 line numbered far past the others, the paycheck of the 180.00 line
    // gone, and Ann no longer on file.
    const auto paycheck_of = [](int amount) {
        auto& det = Access_PRDetail();
        det.Set();
        while (det.Next() == Level::Benign)
            if (PRDET.Amount.value() == Decimal(amount)) return PRDET.TransID;
        return std::int32_t{0};
    };
    const std::int32_t far = paycheck_of(300), gone = paycheck_of(180);
    ASSERT_NE(far, 0);
    ASSERT_NE(gone, 0);
    auto& det = Access_PRDetail();
    std::vector<std::int64_t> lines;
    det.Set();
    while (det.Next() == Level::Benign)
        if (PRDET.TransID == far) lines.push_back(det.Position());
    for (std::int64_t row : lines) {
        ASSERT_EQ(det.Reget(row), Level::Benign);
        PRDET.TransID = 100000;
        ASSERT_EQ(det.TryUpdate(), Level::Benign);
    }
    PRTR.TransID = far;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    PRTR.TransID = 100000;
    ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
    PRTR.TransID = gone;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    ASSERT_EQ(Access_PRTrans().TryDelete(), Level::Benign);
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    ASSERT_EQ(Access_PREmp().TryDelete(), Level::Benign);

    // Fiscal periods from the first: the state audit reads every paycheck; the line without one
    // has no period and drops out, Ann's lines stay.
    (void)print(add_definition(3, [] {
        PRLIM.SELECTEDFP = 1;
        PRLIM.FPFROM = 1;
    }));
    std::string total;
    for (const auto& r : rows())
        if (const auto cs = cells(r); cs.size() > 10 && cs[1] == "Grand Totals:") total = cs[10];
    std::erase(total, ',');
    EXPECT_EQ(total, "3730.00");
    // Overtime by employee: Ann under her id alone.
    (void)print(add_definition(4));
    const auto exported = rows();
    EXPECT_NE(std::find_if(exported.begin(), exported.end(),
                           [](const std::string& r) { return r.starts_with("1\t\t"); }),
              exported.end());
}

TEST_F(WCAuditTest, EmployeeAuditPrintsWeekGroupsThatAddUpToTheWholePeriod) {
    const auto id = add_definition(2);
    const auto texts = print(id);
    EXPECT_TRUE(has(texts, "Workers Compensation Audit by Employee"));
    EXPECT_TRUE(has(texts, "Ann Able (1)"));
    const auto exported = rows();
    // 1 March to 21 June is seventeen weeks: two groups, each with its own grand totals.
    std::vector<std::string> grand_gross;
    std::map<std::string, int> ann_rows;
    std::string craft;
    bool in_grand = false;
    for (const auto& r : exported) {
        const auto cs = cells(r);
        if (cs.size() == 7 && cs[0].empty()) craft = cs[6];
        if (r == "Ann Able (1)") ++ann_rows[craft];
        if (cs.size() == 7 && cs[0].empty()) in_grand = cs[6] == "Grand Totals";
        if (cs.size() == 1 && !r.empty()) in_grand = false;
        if (in_grand && cs.size() == 15 && cs[0] == "Total Gross:") grand_gross.push_back(cs[14]);
    }
    // Ann's class in two states is a row under each state, each heading naming its state.
    EXPECT_EQ(ann_rows.size(), 2u);
    for (const auto& [heading, n] : ann_rows)
        EXPECT_TRUE(heading.find(" - CA") != std::string::npos || heading.find(" - TX") != std::string::npos)
            << heading;
    crossfoot("employee", exported);
    // Each group holds its own weeks: 1 March's 1,000.00 and 200.00 in the first, 14 June's
    // 300.00, 150.00 and 80.00 and 21 June's 180.00, 2,000.00 and 1,500.00 in the second (the
    // weekly audit keeps the converted batch's salary).
    ASSERT_EQ(grand_gross.size(), 2u);
    EXPECT_EQ(grand_gross[0], "1,200.00");
    EXPECT_EQ(grand_gross[1], "4,210.00");
}

TEST_F(WCAuditTest, MonthlyEmployeeAuditTakesCalendarMonths) {
    const auto id = add_definition(2, [] { PRLIM.INCLUDEEQUIPMENT = 1; });
    const auto texts = print(id);
    EXPECT_TRUE(has(texts, "Month Ending"));
    const auto exported = rows();
    ASSERT_GE(exported.size(), 5u);
    const auto dates = cells(exported[4]);
    ASSERT_EQ(dates.size(), 14u);
    EXPECT_NE(dates[1].find("31"), std::string::npos) << dates[1];
    EXPECT_NE(dates[4].find("30"), std::string::npos) << dates[4];
    EXPECT_TRUE(dates[5].empty());
    crossfoot("employee30", exported);

    // A span past twelve months prints a further group of months, each holding its own months.
    (void)print(add_definition(2, [] {
        PRLIM.INCLUDEEQUIPMENT = 1;
        PRLIM.SELECTEDDATES = 1;
        PRLIM.DATEFROM = make_date(1, 1, 2024);
        PRLIM.DATETO = make_date(3, 31, 2025);
    }));
    const auto longer = rows();
    EXPECT_EQ(std::count(longer.begin(), longer.end(), "\t\t\t\t\t\tGrand Totals"), 2);
    crossfoot("employee30", longer);
    // The second group has three months: its nine columns without a heading hold no figures.
    std::vector<std::size_t> headings;
    for (std::size_t r = 0; r < longer.size(); ++r)
        if (longer[r].ends_with("\tTotal")) headings.push_back(r);
    ASSERT_EQ(headings.size(), 2u);
    int figure_rows = 0;
    for (std::size_t r = headings[1] + 1; r < longer.size(); ++r) {
        const auto c = cells(longer[r]);
        if (c.size() != 14u || c[0].empty()) continue;
        ++figure_rows;
        EXPECT_FALSE(c[3].empty()) << longer[r];
        for (std::size_t k = 4; k <= 12; ++k) EXPECT_TRUE(c[k].empty()) << k << ": " << longer[r];
    }
    EXPECT_GT(figure_rows, 0);
}

TEST_F(WCAuditTest, JobAndOvertimeAuditsGroupByJobClassAndCode) {
    {
        const auto texts = print(add_definition(1));
        for (const char* t : {"Workers Compensation Audit by Job", "Main Street Bridge", "Non-Job Timesheets",
                              "Framing", "Craft Total:", "Job Total:", "Grand Totals:"})
            EXPECT_TRUE(has(texts, t)) << t;
        const auto exported = rows();
        EXPECT_NE(std::find(exported.begin(), exported.end(), "J100 - Main Street Bridge"), exported.end());
    }
    {
        const auto texts = print(add_definition(4));
        EXPECT_TRUE(has(texts, "Overtime Report by Employee"));
        const auto exported = rows();
        // The equipment line goes under its own equipment, not under the line before it.
        EXPECT_NE(std::find_if(exported.begin(), exported.end(),
                               [](const std::string& r) {
                                   return r.find("\tEQ1\tG/L Account\t") != std::string::npos;
                               }),
                  exported.end());
    }
}

TEST_F(WCAuditTest, DispatchRunsOnlyAFamilyDefinitionAndNamesThePdfByType) {
    // A forms-vendor definition in the buffer and no id: nothing runs.
    Access_PRLimits().Clear();
    PRLIM.Report = "Aatrix";
    ReportFilter = "EmployeeID";
    PDFFILENAME = "unchanged";
    ProcedureTable::instance().call("PRINTWCSERVER");
    EXPECT_EQ(clip(PDFFILENAME), "unchanged");
    struct Case {
        std::uint8_t type;
        const char* pdf;
    };
    for (const Case& c : {Case{1, "Workers Comp Audit Report.pdf"}, Case{4, "Overtime Report.pdf"},
                          Case{5, "Overtime Report.pdf"}}) {
        (void)print(add_definition(c.type));
        EXPECT_TRUE(clip(PDFFILENAME).ends_with(c.pdf)) << int(c.type) << " " << clip(PDFFILENAME);
    }
    // A definition that is not found still closes the wait message.
    PDFFILENAME = "unchanged";
    ReportFilter = "999";
    (void)ProcedureTable::instance().call("PrintWCAuditState");
    EXPECT_EQ(CLOSEDATAMESSAGE.load(), 0);
}

TEST(WCAuditRules, EachReportTypeHasItsRowAndLandscapeTakesTheReportsFactor) {
    struct Case {
        std::uint8_t type;
        bool monthly;
        const char* procedure;
        const char* pdf;
        int percent;
    };
    const Case cases[] = {
        {1, false, "PrintWCAuditJob", "Workers Comp Audit Report", 130},
        {2, false, "PrintWCAuditEmployee", "Workers Comp Audit Report", 125},
        {2, true, "PrintWCAuditEmployee30", "Workers Comp Audit Report", 125},
        {3, false, "PrintWCAuditState", "Workers Comp Audit Report", 0},
        {4, false, "PrintWCAuditOverEmployee", "Overtime Report", 130},
        {5, false, "PrintWCAuditOverJob", "Overtime Report", 130},
    };
    for (const Case& c : cases) {
        const glaudit::AuditRules* r = glaudit::rules_for(wc_audit_family(), c.type, c.monthly);
        ASSERT_NE(r, nullptr) << c.procedure;
        EXPECT_EQ(r->procedure, c.procedure);
        EXPECT_EQ(r->pdf_name, c.pdf);
        EXPECT_EQ(r->landscape_percent, c.percent) << c.procedure;
        // The weekly audit alone keeps the converted batch's salary lines; every report counts
        // lines without a class code.
        EXPECT_EQ(r->salary_batch_rule, !(c.type == 2 && !c.monthly)) << c.procedure;
        EXPECT_TRUE(r->blank_class_counts);
    }
    EXPECT_EQ(glaudit::rules_for(wc_audit_family(), 0, false), nullptr);
    EXPECT_EQ(glaudit::rules_for(wc_audit_family(), 6, false), nullptr);
    for (int percent : {125, 130}) {
        report::ReportLayout l;
        core::ReportRun::add_standard_bands(l);
        report::Band& b = l.detail("?D", 100);
        b.string("?WIDE", {1000, 0, 500, 100}, "x");
        b.string("?NARROW", {1000, 0, 10, 100}, "x");
        core::ReportRun::turn_to_landscape(l, percent);
        EXPECT_EQ(l.band("?D")->control("?WIDE")->at.x, 10 * percent);
        EXPECT_EQ(l.band("?D")->control("?WIDE")->at.w, 5 * percent);
        EXPECT_EQ(l.band("?D")->control("?NARROW")->at.w, 10);
    }
}

TEST_F(WCAuditTest, ReadOnlyUserPrintsButWritesNothing) {
    add_definition(5);
    PRREADONLY = 1;
    bool previewed = false;
    session.on_preview("", [&](const report::PreviewRequest&) {
        previewed = true;
        return report::PreviewAnswer{};
    });
    session.next_window("BrowseWCAuditLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    session.expect_message("read only privileges", "Ok");
    (void)open("BrowseWCAuditLimits");
    PRREADONLY = 0;
    EXPECT_TRUE(previewed);
    EXPECT_EQ(Access_PRLimits().Records(), 1);
}

TEST_F(WCAuditTest, FormRules) {
    // A new definition: job audit, all timesheets, every cost type; Non-Job clears jobs and cost
    // types; Job Timesheets without a cost type is refused at OK with the note.
    session.next_window("UpdateWCAuditLimits", [](WindowDriver& d) {
        EXPECT_TRUE(d.checked("?PRLIM:LABOR"));
        EXPECT_FALSE(d.visible("?PRLIM:PRINTINACTIVE"));
        d.type("?PRLIM:REPORTTITLE", "Quarter");
        d.choose("?PRLIM:WCREPORTTYPE", "WC Audit by State");
        EXPECT_TRUE(d.visible("?PRLIM:PRINTINACTIVE"));
        d.choose("?PRLIM:QUARTER", "Non-Job Timesheets");
        EXPECT_FALSE(d.checked("?PRLIM:LABOR"));
        d.choose("?PRLIM:QUARTER", "Job Timesheets");
        d.press("?OK");
        EXPECT_TRUE(d.is_open());
        d.check("?PRLIM:MATERIAL", true);
        d.press("?OK");
    });
    session.expect_message("If you want to print job timesheets only, you must select some cost types", "Ok");
    EXPECT_EQ(open("UpdateWCAuditLimits", framework::InsertRecord), framework::RequestCompleted);
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    bool found = false;
    while (Access_PRLimits().Next() == Level::Benign)
        if (PRLIM.ReportTitle.clip() == "Quarter") {
            found = true;
            EXPECT_EQ(PRLIM.Report.clip(), "WC Audit");
            EXPECT_EQ(PRLIM.WCREPORTTYPE, 3);
            EXPECT_EQ(PRLIM.QUARTER, 2);
            EXPECT_EQ(PRLIM.MATERIAL, 1);
            EXPECT_EQ(PRLIM.LABOR, 0);
        }
    EXPECT_TRUE(found);
}

// Counts the rectangles a page fills with one colour.
struct FillCounter : report::WmfVisitor {
    report::Color colour;
    int filled = 0;
    explicit FillCounter(report::Color c) : colour(c) {}
    void text(const report::DrawState&, report::Mils, report::Mils, const report::Rect*, std::string_view,
              bool) override {}
    void line(const report::DrawState&, report::Mils, report::Mils, report::Mils, report::Mils) override {}
    void rectangle(const report::DrawState& s, const report::Rect&) override { filled += s.brush == colour; }
    void ellipse(const report::DrawState&, const report::Rect&) override {}
    void image(const report::DrawState&, const report::Rect&, std::span<const std::uint8_t>) override {}
};

TEST_F(WCAuditTest, LoadDefaultsGivesANewDefinitionsIncludeOrientationAndBarColour) {
    session.next_window("UpdateWCAuditLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Defaults");
        d.press("?DEFAULTS");
        d.choose("?PRLIM:WCREPORTTYPE", "WC Audit by State");
        d.check("?PRLIM:COLORBARS", true);
        d.press("?OK");
    });
    session.expect_message("Confirm Loading Default Limits", "&Yes");
    ASSERT_EQ(open("UpdateWCAuditLimits", framework::InsertRecord), framework::RequestCompleted);
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Defaults");
    EXPECT_EQ(PRLIM.QUARTER, 1);
    EXPECT_EQ(PRLIM.ORIENTATION.clip(), "P");
    EXPECT_EQ(PRLIM.BarColor, 14155735);
    EXPECT_EQ(PRLIM.PRINTINACTIVE, 0);
    // The print shades its rows in that colour.
    int shaded = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p)) {
                FillCounter bars(0xD7FFD7);
                EXPECT_TRUE(report::play(*page, bars));
                shaded += bars.filled;
            }
        return report::PreviewAnswer{};
    });
    ReportFilter = std::to_string(PRLIM.LimitID);
    ProcedureTable::instance().call("PRINTWCSERVER");
    EXPECT_GT(shaded, 0);
}

}  // namespace
}  // namespace qal::reports::compliance::wcaudit
