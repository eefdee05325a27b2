// The general-liability audits over paychecks the posting controller posted: every report type
// through the dispatch, the liability rows of the rule table, the limit lines, the taxable-fringe
// shares, the exports footed against the posted lines, and the list's read-only rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/glaudit/LBAuditFamily.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"
#include "reports/compliance/wcaudit/tests/posted_audit_fixture.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::glaudit {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

using wcaudit::testing::PostedLine;

constexpr PostedLine kLbFixture[] = {
    {1, 0, 1, 40, 25, 1000, "J100", "100       L", "L100", "CA", "", 2.0},
    {1, 0, 1, 8, 25, 200, "", "", "L100", "TX", "", 0.5},
    {2, 1, 1, 10, 30, 300, "J100", "200       M", "L200", "TX", "", 0.25},
    {2, 1, 1, 5, 30, 150, "J100", "400", "", "TX", "", 0},  // no liability code
    {2, 1, 1, 4, 20, 80, "", "", "L200", "TX", "Equipment", 0.25},
    {2, 2, 1, 6, 30, 180, "J100", "E100", "L100", "TX", "", 0.5},
    {2, 2, 1, 3, 30, 90, "J100", "300", "L200", "NV", "", 0},  // a state not set up
    {3, 2, 6, 0, 0, 2000, "", "", "L'3", "TX", "", 0},
    {1, 2, 6, 0, 0, 1500, "", "", "L100", "CA", "", 2.0},  // its paycheck is of the batch left out
};

class LBAuditTest : public wcaudit::testing::PostedAuditTest {
  protected:
    LBAuditTest() : PostedAuditTest(kLbFixture, dictionaries, classify) {}
    static void dictionaries() {
        for (const auto& [id, description] :
             {std::pair{"L100", "Carpenters"}, std::pair{"L200", "Clerical"}, std::pair{"L'3", "Quoted"}}) {
            Access_PRLiab().Clear();
            PRL.LBID = id;
            PRL.Description = description;
            EXPECT_EQ(Access_PRLiab().TryInsert(), Level::Benign);
        }
        struct Rate {
            const char* state;
            const char* code;
            double employer, employee;
        };
        for (const Rate& r :
             {Rate{"CA", "L100", 2.0, 0.1}, Rate{"TX", "L100", 0.5, 0}, Rate{"TX", "L200", 0.25, 0}}) {
            Access_PRStLiab().Clear();
            EXPECT_EQ(Access_PRStLiab().PrimeRecord(), Level::Benign);
            PRSL.STATEID = r.state;
            PRSL.LBID = r.code;
            PRSL.EMPLOYERRATE = r.employer;
            PRSL.EMPLOYEERATE = r.employee;
            PRSL.StateLBCode = std::string("ST-") + r.code;
            EXPECT_EQ(Access_PRStLiab().TryInsert(), Level::Benign);
        }
        // Texas charges liability as an amount per hour.
        Access_PRState().Clear();
        PRS.StateID = "TX";
        ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), Level::Benign);
        PRS.LBBase = 3;
        ASSERT_EQ(Access_PRState().TryUpdate(), Level::Benign);
    }
    static void classify(const PostedLine& f) {
        PRTD.LiabID = f.code;
        PRTD.LBState = f.state;
        PRTD.LBEMPLRRATE = f.employer_rate;
    }
    static std::uint32_t add_definition(std::uint8_t type, const std::function<void()>& change = {}) {
        return PostedAuditTest::add_definition("LB Audit", "Liability", type, change);
    }
    std::vector<std::string> print(std::uint32_t id, report::PreviewAnswer answer = {}) {
        texts_.clear();
        RXQUEUE.free();
        session.on_preview("", [this, answer](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            return answer;
        });
        ReportFilter = std::to_string(id);
        ProcedureTable::instance().call("PRINTLBSERVER");
        return texts_;
    }
    // The cell of the row whose second cell is label ("Grand Totals:"), commas dropped.
    static std::string total_cell(const std::string& label, std::size_t at, std::size_t label_at = 1) {
        std::string v;
        for (const auto& r : rows()) {
            const auto cs = cells(r);
            if (cs.size() > std::max(at, label_at) && cs[label_at] == label) v = cs[at];
        }
        std::erase(v, ',');
        return v;
    }
    void crossfoot(const char* kind, const std::vector<std::string>& exported) {
        const fs::path txt = company.folder() / (std::string(kind) + ".txt");
        ASSERT_TRUE(write_lines(txt.string(), exported, LineEnding::Lf).ok());
        std::string out;
        const std::string script =
            (fs::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "glaudit/tests/lb_crossfoot.py").string();
        EXPECT_EQ(run_and_capture(
                      {"python3", script, kind, join_path(DATAPATH, data::kDatabaseFileName), txt.string()},
                      out, true),
                  0)
            << out;
    }

    std::vector<std::string> texts_;
};

TEST_F(LBAuditTest, StateAuditTotalsEachStateAndCodeAsPostedAndFootsToThePostedLines) {
    const auto id = add_definition(3);
    const fs::path pdf = company.folder() / "state.pdf";
    session.on_file_dialog("PDF File Name and Location", pdf.string());
    session.expect_message("View PDF?", "No");
    const auto texts = print(id, {.make_pdf = true});
    for (const char* t :
         {"General Liability Audit by State", "Carpenters", "Clerical", "Quoted", "NV (not on file)",
          "GL Wages", "Grand Totals:", "Payroll > Reports > General Liability Audit",
          "Report Title: Liability", "$0.500", "2.000%"})
        EXPECT_TRUE(has(texts, t)) << t;
    // Each state's totals print as "Totals:", in the export as on the page.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Totals:"), texts.end());
    EXPECT_FALSE(has(texts, "State Totals:"));
    ASSERT_TRUE(fs::exists(pdf));
    const auto exported = rows();
    EXPECT_TRUE(std::any_of(exported.begin(), exported.end(),
                            [](const std::string& r) { return r.starts_with("\tTotals:\t"); }));
    EXPECT_TRUE(std::none_of(exported.begin(), exported.end(), [](const std::string& r) {
        return r.find("State Totals:") != std::string::npos;
    }));
    ASSERT_GE(exported.size(), 5u);
    EXPECT_EQ(exported[1], "General Liability Audit by State");
    EXPECT_EQ(exported[4],
              "ID\tName\tRegular\tOvertime\tPremium\tTotal\tRegular\tOvertime\tPremium\tTax "
              "Fringes\tGL Wages\tRate\tAmount\tRate\tAmount");
    // Employer liability as posted: 2% of California's wages, Texas by the hour.
    std::set<std::string> employer;
    for (const auto& r : exported)
        if (r.starts_with("L100\tCarpenters\t")) employer.insert(cells(r)[12]);
    EXPECT_EQ(employer, (std::set<std::string>{"20.00", "7.00"}));
    // The liability audit names the code's description alone, not the state's code of it.
    EXPECT_FALSE(has(texts, "ST-L100"));
    crossfoot("state", exported);
}

TEST_F(LBAuditTest, LiabilityRulesOfTheReportsAsTheyDifferFromTheWorkersCompensationTwins) {
    // The overtime-by-job audit's total paid (column 7) and the job audit's regular gross, for
    // definitions that show where the liability rows differ.
    struct Case {
        const char* what;
        std::uint8_t type;
        std::function<void()> change;
        const char* label;
        std::size_t at;
        const char* expected;
    };
    const Case cases[] = {
        {"a line without a liability code is never counted", 5, {}, "Grand Totals:", 7, "3850.00"},
        {"labour off drops \"100       L\" and keeps \"E100\" with equipment off", 5,
         [] { PRLIM.LABOR = PRLIM.EQUIPMENT = 0; }, "Grand Totals:", 7, "2850.00"},
        {"the cost type counts on a non-job line too", 3, [] { PRLIM.LABOR = PRLIM.MATERIAL = 0; },
         "Grand Totals:", 6, "2550.00"},
        {"a salary line with no earnings puts its amount into regular gross", 1, [] { PRLIM.QUARTER = 3; },
         "Grand Totals:", 6, "2280.00"},
        {"a blank upper code bound is no bound", 5,
         [] {
             PRLIM.SELECTEDWCID = 1;
             PRLIM.WCIDFrom = "L2";
         },
         "Grand Totals:", 7, "470.00"},
        {"a state id holding a quote selects nothing", 3,
         [] {
             PRLIM.SELECTEDSTATE = 1;
             PRLIM.StateID = "T'";
         },
         "Grand Totals:", 6, ""},
    };
    for (const Case& c : cases) {
        (void)print(add_definition(c.type, c.change));
        EXPECT_EQ(total_cell(c.label, c.at, c.type == 1 ? 2 : 1), c.expected) << c.what;
    }
    // The rows themselves, beside the twins'.
    struct Row {
        std::uint8_t type;
        bool monthly;
        const char* procedure;
        int percent;
        bool blank_counts;
    };
    for (const Row& r :
         {Row{1, false, "PrintLBAuditJob", 130, false}, Row{2, false, "PrintLBAuditEmployee", 130, false},
          Row{2, true, "PrintLBAuditEmployee30", 125, true}, Row{3, false, "PrintLBAuditState", 0, false},
          Row{4, false, "PrintLBAuditOverEmployee", 130, false},
          Row{5, false, "PrintLBAuditOverJob", 130, false}}) {
        const AuditRules* gl = rules_for(lb_audit_family(), r.type, r.monthly);
        const AuditRules* wc = rules_for(wcaudit::wc_audit_family(), r.type, r.monthly);
        ASSERT_NE(gl, nullptr);
        ASSERT_NE(wc, nullptr);
        EXPECT_EQ(gl->procedure, r.procedure);
        EXPECT_EQ(gl->pdf_name, "General Liability Audit Report");
        EXPECT_EQ(gl->landscape_percent, r.percent) << r.procedure;
        EXPECT_EQ(gl->blank_class_counts, r.blank_counts) << r.procedure;
        EXPECT_TRUE(wc->blank_class_counts) << r.procedure;
        EXPECT_TRUE(gl->salary_batch_rule) << r.procedure;
        EXPECT_FALSE(gl->bounds_as_stored) << r.procedure;
    }
    EXPECT_EQ(rules_for(lb_audit_family(), 0, false), nullptr);
    EXPECT_EQ(rules_for(lb_audit_family(), 6, false), nullptr);
}

TEST_F(LBAuditTest, EveryReportTypeRunsThroughTheDispatchUnderOnePdfName) {
    struct Case {
        std::uint8_t type;
        bool monthly;
        const char* title;
    };
    for (const Case& c :
         {Case{1, false, "General Liability Audit by Job"},
          Case{2, false, "General Liability Audit by Employee"},
          Case{2, true, "General Liability Audit by Employee"},
          Case{3, false, "General Liability Audit by State"}, Case{4, false, "Overtime Report by Employee"},
          Case{5, false, "Overtime Report by Job"}}) {
        PDFFILENAME = "unchanged";
        const auto texts = print(add_definition(c.type, [&] { PRLIM.INCLUDEEQUIPMENT = c.monthly; }));
        EXPECT_TRUE(has(texts, c.title)) << int(c.type);
        EXPECT_TRUE(clip(PDFFILENAME).ends_with("General Liability Audit Report.pdf")) << int(c.type);
        if (c.type == 2) crossfoot(c.monthly ? "employee30" : "employee", rows());
        if (c.type == 1) {
            // A non-job line is listed under its ledger account.
            const auto exported = rows();
            EXPECT_NE(std::find(exported.begin(), exported.end(), std::string(" - Non-Job Timesheets")),
                      exported.end());
            EXPECT_TRUE(std::any_of(exported.begin(), exported.end(), [](const std::string& r) {
                return r.starts_with("\t6000\tG/L Account\t");
            }));
        }
    }
    // Type 6 runs nothing, and a workers-compensation definition is not this family's.
    PDFFILENAME = "unchanged";
    (void)print(add_definition(6));
    EXPECT_EQ(clip(PDFFILENAME), "unchanged");
    const auto wc = add_definition(3, [] { PRLIM.Report = "WC Audit"; });
    (void)print(wc);
    EXPECT_EQ(clip(PDFFILENAME), "unchanged");
}

TEST_F(LBAuditTest, LimitLinesOfADefinition) {
    const auto lines_of = [](const std::function<void()>& change) {
        add_definition(1, change);
        return build_audit_limits(lb_audit_family()).limit_lines;
    };
    const auto contains = [](const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* line;
    };
    const Case cases[] = {
        {"fiscal periods",
         [] {
             PRLIM.SELECTEDFP = 1;
             PRLIM.FPFROM = 1;
             PRLIM.FPTO = 3;
         },
         "Fiscal Periods from (1)P1 to (3)P3"},
        {"one fiscal period",
         [] {
             PRLIM.SELECTEDFP = 1;
             PRLIM.FPFROM = PRLIM.FPTO = 3;
         },
         "Fiscal Period (3)P3"},
        {"no cost type",
         [] {
             PRLIM.LABOR = PRLIM.MATERIAL = PRLIM.SUBCONTRACT = PRLIM.EQUIPMENT = PRLIM.GENERAL =
                 PRLIM.BURDEN = 0;
         },
         "Cost Types: None"},
        {"some cost types", [] { PRLIM.SUBCONTRACT = PRLIM.EQUIPMENT = PRLIM.GENERAL = PRLIM.BURDEN = 0; },
         "Cost Types: LM"},
        {"liability codes",
         [] {
             PRLIM.SELECTEDWCID = 1;
             PRLIM.WCIDFrom = "L100";
             PRLIM.WCIDTo = "L200";
         },
         "General Liability Craft Codes: L100 TO L200"},
    };
    for (const Case& c : cases) {
        const auto lines = lines_of(c.change);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Payroll > Reports > General Liability Audit");
        EXPECT_TRUE(contains(lines, c.line)) << c.what;
    }
    // An employee list cut with "..." near 100 characters; many user-defined tests: fourteen lines.
    const auto id = add_definition(1, [] { PRLIM.SELECTEDEMPLOYEES = 2; });
    const auto add_row = [id](const char* list, std::uint32_t n, const char* text) {
        Access_LimList().Clear();
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.Numeric = n;
        LL.String = text;
        EXPECT_EQ(Access_LimList().TryInsert(), Level::Benign);
    };
    for (std::uint32_t e = 100001; e < 100020; ++e) add_row("EmployeeID", e, "");
    for (std::uint32_t u = 1; u <= 15; ++u) add_row("PREmpUD", u, "X");
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    const auto h = build_audit_limits(lb_audit_family());
    EXPECT_EQ(h.limit_lines.size(), 14u);
    EXPECT_TRUE(h.user_tests);
    const auto list = std::find_if(h.limit_lines.begin(), h.limit_lines.end(),
                                   [](const std::string& l) { return l.starts_with("Employees:"); });
    ASSERT_NE(list, h.limit_lines.end());
    EXPECT_TRUE(list->ends_with("...")) << *list;
    EXPECT_LE(list->size(), 103u);
}

TEST(LBAuditFringes, APaychecksTaxableFringesAreSharedToTheCent) {
    struct Case {
        const char* total;
        std::vector<const char*> weights;
        std::vector<const char*> shares;
    };
    const Case cases[] = {
        {"100.00", {"1", "1", "1"}, {"33.34", "33.33", "33.33"}},
        {"10.00", {"300", "100"}, {"7.50", "2.50"}},
        {"0.05", {"0", "0"}, {"0.05", "0"}},
        {"-1.00", {"2", "1"}, {"-0.67", "-0.33"}},
    };
    for (const Case& c : cases) {
        std::vector<Decimal> w;
        for (const char* x : c.weights) w.push_back(Decimal::from_text(x));
        const auto shares = share_in_proportion(Decimal::from_text(c.total), w);
        Decimal sum;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i], Decimal::from_text(c.shares[i])) << c.total << " " << i;
            sum += shares[i];
        }
        EXPECT_EQ(sum, Decimal::from_text(c.total));
    }
}

// Ann's first paycheck pays 1,000.00 under CA L100 and 200.00 under TX L100: its 100.00 of taxable
// fringes are 83.33 and 16.67 of them, whichever state the definition selects.
TEST_F(LBAuditTest, APaychecksFringesAreSharedOverAllItsLinesWhateverTheSelection) {
    auto& det = Access_PRDetail();
    std::int32_t paycheck = 0;
    for (det.Set(); det.Next() == Level::Benign;)
        if (PRDET.Amount.value() == Decimal(1000)) paycheck = PRDET.TransID;
    ASSERT_NE(paycheck, 0);
    PRTR.TransID = paycheck;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    PRTR.TXFringes = Decimal(100);
    ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
    struct Case {
        const char* state;
        std::map<std::string, std::string> fringes;  // state name and code, its fringes
    };
    const Case cases[] = {
        {"", {{"CA L100", "83.33"}, {"TX L100", "16.67"}}},
        {"CA", {{"CA L100", "83.33"}}},
        {"TX", {{"TX L100", "16.67"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        (void)print(add_definition(3, [&] {
            PRLIM.SELECTEDSTATE = *c.state ? 1 : 0;
            PRLIM.StateID = c.state;
        }));
        std::map<std::string, std::string> got;
        std::string state;
        for (const std::string& r : rows()) {
            const auto cs = cells(r);
            if (cs.size() == 7 && cs[0].empty()) state = cs[6];
            if (cs.size() == 15 && cs[0] == "L100" && trim(cs[9]) != "0.00" && !trim(cs[9]).empty())
                got[state + " " + cs[0]] = trim(cs[9]);
        }
        EXPECT_EQ(got, c.fringes);
    }
}

// Job J100 pays L100 in California and in Texas: one block of the code, whatever the states; a
// code gone from the dictionary is headed "No Name".
TEST_F(LBAuditTest, TheJobAuditKeepsOneBlockPerCodeAcrossStatesAndNamesAMissingCode) {
    PRL.LBID = "L200";
    ASSERT_EQ(Access_PRLiab().TryFetch(PRL_KEYLBID), Level::Benign);
    ASSERT_EQ(Access_PRLiab().TryDelete(), Level::Benign);
    (void)print(add_definition(1));
    std::map<std::string, int> headings;  // job and class heading, how often
    std::string job;
    for (const std::string& r : rows()) {
        if (r.starts_with("J100 - ") || r.starts_with(" - Non-Job")) job = r;
        if (r.starts_with("L100 - ") || r.starts_with("L200 - ")) ++headings[job + " / " + r];
    }
    EXPECT_EQ(headings, (std::map<std::string, int>{{"J100 - Main Street Bridge / L100 - Carpenters", 1},
                                                    {"J100 - Main Street Bridge / L200 - No Name", 1},
                                                    {" - Non-Job Timesheets / L100 - Carpenters", 1},
                                                    {" - Non-Job Timesheets / L200 - No Name", 1}}));
}

TEST_F(LBAuditTest, ReadOnlyUserPrintsButWritesNothing) {
    add_definition(5);
    PRREADONLY = 1;
    bool previewed = false;
    session.on_preview("", [&](const report::PreviewRequest&) {
        previewed = true;
        return report::PreviewAnswer{};
    });
    session.next_window("BrowseLBAuditLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    session.expect_message("read only privileges", "Ok");
    (void)open("BrowseLBAuditLimits");
    PRREADONLY = 0;
    EXPECT_TRUE(previewed);
    EXPECT_EQ(Access_PRLimits().Records(), 1);
}

TEST_F(LBAuditTest, FormRules) {
    // A new definition: job audit, all timesheets, portrait, every cost type, no bars; the fiscal
    // spin boxes run over the periods on file; "30 Day Version" only with the employee audit.
    int first = 0, last = 0;
    Access_GLFISCAL().Set();
    while (Access_GLFISCAL().Next() == Level::Benign) {
        if (!first) first = GLF.FiscalPeriod;
        last = GLF.FiscalPeriod;
    }
    ASSERT_GT(last, first);
    session.next_window("UpdateLBAuditLimits", [&](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding a General Liability Audit Report  (New)");
        EXPECT_TRUE(d.checked("?PRLIM:LABOR"));
        EXPECT_FALSE(d.visible("?PRLIM:COLORBARS"));
        EXPECT_FALSE(d.enabled("?PRLIM:INCLUDEEQUIPMENT"));
        EXPECT_FALSE(d.visible("?STRING1"));
        EXPECT_EQ(d.window().control("?PRLIM:FPFROM").low.as_int(), first);
        EXPECT_EQ(d.window().control("?PRLIM:FPTO").high.as_int(), last);
        EXPECT_FALSE(d.enabled("?PRLIM:JOBFROM"));
        d.check("?PRLIM:SELECTEDJOBS", true);
        EXPECT_TRUE(d.enabled("?PRLIM:JOBFROM"));
        d.type("?PRLIM:REPORTTITLE", "Quarter");
        d.choose("?PRLIM:WCREPORTTYPE", "Liab Audit by Employee");
        EXPECT_TRUE(d.enabled("?PRLIM:INCLUDEEQUIPMENT"));
        EXPECT_TRUE(d.visible("?STRING1"));
        d.check("?PRLIM:INCLUDEEQUIPMENT", true);
        d.choose("?PRLIM:WCREPORTTYPE", "Overtime by Job");
        EXPECT_FALSE(d.enabled("?PRLIM:INCLUDEEQUIPMENT"));
        EXPECT_TRUE(d.checked("?PRLIM:INCLUDEEQUIPMENT"));  // kept while disabled
        d.choose("?PRLIM:QUARTER", "Non-Job Timesheets");
        EXPECT_FALSE(d.checked("?PRLIM:LABOR"));
        EXPECT_FALSE(d.checked("?PRLIM:SELECTEDJOBS"));
        d.choose("?PRLIM:QUARTER", "Job Timesheets");
        d.press("?OK");
        EXPECT_TRUE(d.is_open());
        d.check("?PRLIM:MATERIAL", true);
        d.press("?OK");
    });
    session.expect_message("If you want to print job timesheets only, you must select some cost types", "Ok");
    EXPECT_EQ(open("UpdateLBAuditLimits", framework::InsertRecord), framework::RequestCompleted);
    bool found = false;
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    while (Access_PRLimits().Next() == Level::Benign)
        if (PRLIM.ReportTitle.clip() == "Quarter") {
            found = true;
            EXPECT_EQ(PRLIM.Report.clip(), "LB Audit");
            EXPECT_EQ(PRLIM.WCREPORTTYPE, 5);
            EXPECT_EQ(PRLIM.QUARTER, 2);
            EXPECT_EQ(PRLIM.ORIENTATION.clip(), "P");
            EXPECT_EQ(PRLIM.MATERIAL, 1);
            EXPECT_EQ(PRLIM.LABOR, 0);
            EXPECT_EQ(PRLIM.BarColor, 0);
        }
    EXPECT_TRUE(found);
}

TEST_F(LBAuditTest, LoadDefaultsKeepsTheListsAndSaveAndPrintWritesFirst) {
    // Load Defaults on a saved definition keeps its id, title and lists.
    const auto id = add_definition(3, [] {
        PRLIM.SELECTEDEMPLOYEES = 2;
        PRLIM.QUARTER = 3;
        PRLIM.ORIENTATION = "L";
    });
    Access_LimList().Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "EmployeeID";
    LL.Numeric = 2;
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    session.next_window("UpdateLBAuditLimits", [](WindowDriver& d) {
        d.press("?DEFAULTS");
        d.press("?OK");
    });
    session.expect_message("Are you sure you want to replace the displayed", "Yes");
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(open("UpdateLBAuditLimits", framework::ChangeRecord), framework::RequestCompleted);
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Liability");
    EXPECT_EQ(PRLIM.WCREPORTTYPE, 1);
    EXPECT_EQ(PRLIM.QUARTER, 1);
    EXPECT_EQ(PRLIM.ORIENTATION.clip(), "P");
    EXPECT_EQ(Access_LimList().Records(), 1);

    // Save and Print on a new definition writes it first and prints it; the form then holds a change.
    bool previewed = false;
    session.on_preview("", [&](const report::PreviewRequest&) {
        previewed = true;
        return report::PreviewAnswer{};
    });
    const auto before = Access_PRLimits().Records();
    session.next_window("UpdateLBAuditLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Printed new");
        d.choose("?PRLIM:WCREPORTTYPE", "Overtime by Job");
        d.press("?PRINT");
        d.press("?OK");
    });
    EXPECT_EQ(open("UpdateLBAuditLimits", framework::InsertRecord), framework::RequestCompleted);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(Access_PRLimits().Records(), before + 1);

    // Another user's locked definition prints from the form and is never written.
    Access_UserFile().Clear();
    USR.USERID = "XYZ";
    ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    const auto theirs = add_definition(5, [] {
        PRLIM.USERID = "XYZ";
        PRLIM.LOCKED = 1;
        PRLIM.MODIFYDATE = 1000;
        PRLIM.ReportTitle = "Theirs";
    });
    previewed = false;
    session.next_window("UpdateLBAuditLimits", [](WindowDriver& d) {
        EXPECT_FALSE(d.enabled("?PRLIM:REPORTTITLE"));
        d.press("?PRINT");
        d.press("?CANCEL");
    });
    PRLIM.LimitID = theirs;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    (void)open("UpdateLBAuditLimits", framework::ChangeRecord);
    EXPECT_TRUE(previewed);
    PRLIM.LimitID = theirs;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.MODIFYDATE, 1000);
    EXPECT_EQ(PRLIM.USERID.clip(), "XYZ");
}

}  // namespace
}  // namespace qal::reports::compliance::glaudit
