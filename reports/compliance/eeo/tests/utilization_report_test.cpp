// The monthly utilization reports over lines the posting controller posted, printed from the list
// as a clerk prints them: each figure cross-footed with the test's own sums over PRDetail and PREmp,
// the exceptions, the old import batch's "00" lines and the dispatcher's limit lines.
#include "core/ReportRun.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/tests/eeo_fixture.h"

namespace qal::reports::compliance::eeo::testing {
namespace {

const Day kWeek = make_date(6, 14, 2024);

class UtilizationReportTest : public EEOTest {
  protected:
    UtilizationReportTest() {
        const StaffMember staff[] = {
            {1, "Ann Able", "Female", "African American"},
            {2, "Bob Baker", "Male", "Hispanic", "6", 1},
            {3, "Cal Cole", "Male", "Caucasian"},
            {4, "Dee Dunn", "", "Asian"},
            {5, "Eve Egan", "Female", ""},
            {6, "Fay Ford", "Female", "Pacific"},
            {7, "Gil Gold", "Male", "Caucasian", "1.1", 0, 1},
        };
        for (const StaffMember& s : staff) add_staff(s);
        add_craft("CARP", "Carpenter");
        add_craft("LAB", "Laborer");
        post(1, kWeek,
             {{1, {hours("8", "CARP"), hours("4", "LAB")}},
              {2, {hours("10", "CARP")}},
              {3, {hours("6", "LAB")}},
              {4, {hours("5", "CARP")}},
              {5, {hours("7", "LAB")}},
              {6, {hours("3", "CARP")}},
              {7, {hours("5", "CARP")}}});
    }
    // The test's own sum of the hours of a trade's lines by the employees' sex (and ethnicity).
    std::string posted_hours(const char* craft, const char* sex, const char* ethnic = nullptr) const {
        std::string q =
            "SELECT printf('%.2f', COALESCE(SUM(d.\"RegHours\" + d.\"OvtHours\" + d.\"PremiumHours\"), 0) / "
            "100.0) "
            "FROM \"PRDetail\" d JOIN \"PREmp\" e ON e.\"EmployeeID\" = d.\"EmployeeID\" WHERE d.\"CertID\" "
            "= '" +
            std::string(craft) + "' AND e.\"Sex\" = '" + sex + "'";
        if (ethnic) q += std::string(" AND e.\"EthnicCode\" = '") + ethnic + "'";
        return sql(q);
    }
    std::string distinct_employees(const char* craft, const char* sex) const {
        return sql("SELECT COUNT(DISTINCT d.\"EmployeeID\") FROM \"PRDetail\" d JOIN \"PREmp\" e ON "
                   "e.\"EmployeeID\" = "
                   "d.\"EmployeeID\" WHERE e.\"Sex\" = '" +
                   std::string(sex) + "'" +
                   (craft ? std::string(" AND d.\"CertID\" = '") + craft + "'" : "")) +
               ".00";
    }
};

TEST_F(UtilizationReportTest, CombinedReportCrossFootsWithThePostedLines) {
    add_definition("June");
    const auto rows = print_row(1, "PrintEEO");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[1], "Monthly Employment Utilization Report");
    const auto carp = row_of(rows, "CARP");
    ASSERT_EQ(carp.size(), 20u);
    EXPECT_EQ(carp[1], "Carpenter");
    EXPECT_EQ(carp[2], posted_hours("CARP", "Male"));  // the executive's hours count in the filing
    // Dee has no sex: her 5 hours count nowhere.
    EXPECT_EQ(carp[3], posted_hours("CARP", "Female"));
    EXPECT_EQ(carp[4], posted_hours("CARP", "Male", "African American"));
    EXPECT_EQ(carp[5], posted_hours("CARP", "Female", "African American"));
    EXPECT_EQ(carp[6], posted_hours("CARP", "Male", "Hispanic"));
    EXPECT_EQ(carp[12], "10.00");   // Bob is a veteran
    EXPECT_EQ(carp[14], "69.23%");  // 18 of 26 hours
    EXPECT_EQ(carp[15], "42.31%");  // 11 of 26
    EXPECT_EQ(carp[16], distinct_employees("CARP", "Male"));
    EXPECT_EQ(carp[17], distinct_employees("CARP", "Female"));
    EXPECT_EQ(carp[18], "1.00");  // Bob
    EXPECT_EQ(carp[19], "1.00");

    const auto totals = [&] {
        for (const std::string& r : rows)
            if (cells(r).size() > 1 && cells(r)[1] == "Total:") return cells(r);
        return std::vector<std::string>{};
    }();
    ASSERT_EQ(totals.size(), 20u);
    EXPECT_EQ(totals[2],
              sql("SELECT printf('%.2f', SUM(d.\"RegHours\") / 100.0) FROM \"PRDetail\" d JOIN \"PREmp\" "
                  "e ON e.\"EmployeeID\" = d.\"EmployeeID\" WHERE e.\"Sex\" = 'Male'"));
    // Ann worked in both trades and counts once in the total line.
    EXPECT_EQ(totals[17], distinct_employees(nullptr, "Female"));
    // Dee (no sex) and Eve (no ethnicity) are listed; Fay (Pacific) is not.
    EXPECT_NE(std::find(rows.begin(), rows.end(), " (4) Dee Dunn; (5) Eve Egan"), rows.end());
    // The limit lines close the export.
    const auto params = std::find(rows.begin(), rows.end(), "Report Parameters:");
    ASSERT_NE(params, rows.end());
    EXPECT_EQ(*(params + 1), "Report Title: June");
    EXPECT_EQ(*(params + 2), "Base Report On Certified Codes");
}

TEST_F(UtilizationReportTest, OldImportBatchCodeZeroZeroLinesNeverCount) {
    add_craft("00", "Old import");
    post(2, kWeek + 7, {{3, {hours("9", "00")}}});
    ASSERT_EQ(
        qal::testing::company_sql(
            company.folder(),
            "UPDATE \"PRTrans\" SET \"BatchID\" = 'DO3 v12.3' WHERE \"TRANSID\" = (SELECT MAX(\"TRANSID\") "
            "FROM \"PRTrans\")"),
        "");
    add_definition("With old batch");
    const auto rows = print_row(1, "PrintEEO");
    EXPECT_TRUE(row_of(rows, "00").empty());
    EXPECT_FALSE(row_of(rows, "CARP").empty());
}

// Every report reads only the fields it uses of the lines: a job range still sees the lines' jobs.
TEST_F(UtilizationReportTest, AJobRangeCountsTheLinesOfItsJobsAlone) {
    for (const char* job : {"J1", "J2"}) {
        Access_JCHeader().Clear();
        JCH.JOBID = job;
        JCH.JOBNAME = std::string("Job ") + job;
        JCH.Active = 1;
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    post(2, kWeek + 7,
         {{2, {hours("4", "CARP", "J1"), hours("9", "CARP", "J2")}}, {3, {hours("2", "LAB", "J2")}}});
    add_definition("Job J1", [](WindowDriver& d) {
        d.choose("?PRLIM:SELECTEDJOBS", "Range");
        d.type("?PRLIM:JOBFROM", "J1");
        d.type("?PRLIM:JOBTO", "J1");
    });
    ASSERT_EQ(stored("Job J1").SELECTEDJOBS, 1);
    const auto rows = print_row(1, "PrintEEO");
    const auto carp = row_of(rows, "CARP");
    ASSERT_EQ(carp.size(), 20u);
    EXPECT_EQ(carp[2], "4.00");   // Bob's J1 hours alone
    EXPECT_EQ(carp[12], "4.00");  // a veteran's
    EXPECT_TRUE(row_of(rows, "LAB").empty());
}

TEST_F(UtilizationReportTest, FormCC257SplitsEachTradeByLevelOfTraining) {
    for (const auto& [id, level] : {std::pair{2u, "journeyman"}, std::pair{1u, "Apprentice 2"}}) {
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.Classification = level;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    add_definition("CC-257", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "USDL Form CC-257");
        EXPECT_TRUE(d.visible("?LOC:CLASSIFICATION"));
        d.choose("?LOC:CLASSIFICATION", "Classification");
        d.type("?LOC:COVEREDAREA", "Sacramento").type("?PRLIM:REFFROM", "12.5");
    });
    EXPECT_EQ(stored("CC-257").QUARTER, 16);
    const auto rows = print_row(1, "PrintEEO");
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_TRUE(page_has(0, "Sacramento"));
    EXPECT_TRUE(page_has(0, "Journey Worker"));
    EXPECT_TRUE(page_has(0, "Total Journey Worker"));
    // Bob's 10 carpentry hours are journey-level, Ann's 8 an apprentice's; the sub-total has every
    // carpenter's: 15 hours of men (Bob, Gil), 11 of women (Ann, Fay).
    EXPECT_TRUE(page_has(0, "10.00"));
    EXPECT_TRUE(page_has(0, "8.00"));
    EXPECT_TRUE(page_has(0, posted_hours("CARP", "Male")));
    EXPECT_TRUE(page_has(0, posted_hours("CARP", "Female")));
    // The form exports its header rows and parameters only.
    EXPECT_TRUE(row_of(rows, "CARP").empty());

    // Line for line on the form (landscape, thousandths of an inch): five ruled blocks of four
    // rows 0.135 inch high from 2.8 inches down, the total rows from 5.5 inches, and the columns
    // 6a M 2.87-3.35 and 6a F 3.35-3.83 inches across.
    const auto& placed = placed_[0];
    const auto all_of = [&](const std::string& text) {
        std::vector<report::PageText> found;
        for (const report::PageText& t : placed)
            if (t.text == text) found.push_back(t);
        return found;
    };
    EXPECT_EQ(all_of("Journey Worker").size(), 5u);
    const auto in_cell = [&](const std::string& text, int top, int column_left) {
        for (const report::PageText& t : all_of(text))
            if (t.y >= top && t.y < top + 135 && t.x > column_left && t.x <= column_left + 480) return true;
        return false;
    };
    const auto carp = all_of("CARP");
    ASSERT_EQ(carp.size(), 1u);
    const int block = 2800 + (carp[0].y - 2800) / 540 * 540;
    EXPECT_LT(carp[0].x, 2070);                                                 // the trade column
    EXPECT_TRUE(in_cell("10.00", block, 2870));                                 // Bob, journey worker, 6a M
    EXPECT_TRUE(in_cell("8.00", block + 135, 3350));                            // Ann, apprentice, 6a F
    EXPECT_TRUE(in_cell(posted_hours("CARP", "Male"), block + 3 * 135, 2870));  // the sub-total
    EXPECT_TRUE(in_cell(posted_hours("CARP", "Female"), block + 3 * 135, 3350));
    const auto grand = all_of("Grand Total");
    ASSERT_EQ(grand.size(), 1u);
    EXPECT_GE(grand[0].y, 5500 + 3 * 135);
    EXPECT_LT(grand[0].y, 5500 + 4 * 135);
    EXPECT_TRUE(in_cell("10.00", 5500, 2870));  // Total Journey Worker
    const auto area = all_of("Sacramento");
    ASSERT_EQ(area.size(), 1u);
    EXPECT_TRUE(area[0].x >= 1070 && area[0].x < 3070 && area[0].y > 1000 && area[0].y < 1450);
}

// A sixth trade starts a second page of the form; the totals print once, on the last page's
// total rows, after its empty blocks.
TEST_F(UtilizationReportTest, FormCC257FlowsTradesOntoFurtherPagesWithTheTotalsOnTheLast) {
    const char* kMore[][2] = {
        {"ELEC", "Electrician"}, {"IRON", "Ironworker"}, {"MASN", "Mason"}, {"PAIN", "Painter"}};
    for (const auto& [id, description] : kMore) add_craft(id, description);
    post(2, kWeek + 7,
         {{3, {hours("1", "ELEC"), hours("2", "IRON"), hours("3", "MASN"), hours("4.5", "PAIN")}}});
    add_definition("CC-257", [](WindowDriver& d) { d.choose("?PRLIM:REPORTTYPE", "USDL Form CC-257"); });
    (void)print_row(1, "PrintEEO");
    ASSERT_EQ(pages_.size(), 2u);
    for (const auto& page : placed_) {
        int blocks = 0;
        for (const report::PageText& t : page) blocks += t.text == "Sub-Total" ? 1 : 0;
        EXPECT_EQ(blocks, 5);  // the ruled form on every page
    }
    const auto on_page = [&](std::size_t page, const std::string& text) -> const report::PageText* {
        for (const report::PageText& t : placed_[page])
            if (t.text == text) return &t;
        return nullptr;
    };
    for (const char* trade : {"CARP", "ELEC", "IRON", "LAB", "MASN"}) EXPECT_TRUE(on_page(0, trade)) << trade;
    const report::PageText* painter = on_page(1, "PAIN");
    ASSERT_TRUE(painter);
    EXPECT_LT(painter->y, 2800 + 540);  // the first block of the second page
    // The grand total of men's hours (Bob, Cal, Gil) in 6a M of the Grand Total row, page 2 only.
    const std::string men = sql(
        "SELECT printf('%.2f', SUM(d.\"RegHours\" + d.\"OvtHours\" + d.\"PremiumHours\") / 100.0) FROM "
        "\"PRDetail\" d JOIN \"PREmp\" e ON e.\"EmployeeID\" = d.\"EmployeeID\" WHERE e.\"Sex\" = 'Male'");
    const report::PageText* total = nullptr;
    for (const report::PageText& t : placed_[1])
        if (t.text == men && t.y >= 5500 + 3 * 135 && t.y < 5500 + 4 * 135) total = &t;
    ASSERT_TRUE(total) << men;
    EXPECT_TRUE(total->x > 2870 && total->x <= 3350);
    for (const report::PageText& t : placed_[0]) EXPECT_NE(t.text, men);
}

TEST_F(UtilizationReportTest, SeparateSectionsKeepRegularHoursAndCountEmployeesWithOvertime) {
    add_definition("Separate", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Separate Overtime from Regular Hours");
    });
    const auto rows = print_row(1, "PrintEEOS");
    const auto regular =
        std::find(rows.begin(), rows.end(), "---- Regular Hours ---------------------------------");
    const auto overtime =
        std::find(rows.begin(), rows.end(), "---- Overtime Hours ---------------------------------");
    ASSERT_NE(regular, rows.end());
    ASSERT_NE(overtime, rows.end());
    const auto carp = cells(*(regular + 1));
    EXPECT_EQ(carp[0], "CARP");
    EXPECT_EQ(carp[2], posted_hours("CARP", "Male"));
    EXPECT_EQ(carp[12], "10.00");
    const auto carp_overtime = cells(*(overtime + 1));
    EXPECT_EQ(carp_overtime[2], "0.00");
    EXPECT_EQ(carp_overtime[12], "0.00");  // veterans' hours are regular hours only
    EXPECT_EQ(carp_overtime[16], "0.00");  // nobody worked overtime
    const auto params = std::find(rows.begin(), rows.end(), "Report Parameters:");
    ASSERT_NE(params, rows.end());
    EXPECT_NE(std::find(params, rows.end(), "Separate Overtime from Regular Hours"), rows.end());
}

TEST_F(UtilizationReportTest, EmployeeDetailLeavesExecutivesOutWithoutTheRightAndShowsTheLastFourDigits) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.SSN = 12345678;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    Access_UserFile().UseFile();
    (void)Access_UserFile().PrimeRecord();
    USR.USERID = UserID.view();
    USR.ViewConfidential = 1;
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    add_definition("By employee", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Employee Detail");
        EXPECT_TRUE(d.enabled("?PRLIM:INCLUDEPERSONALDATA"));
        d.choose("?PRLIM:INCLUDEPERSONALDATA", "Last 4 Digits");
    });
    for (const bool executive_right : {false, true}) {
        EXECPR = executive_right ? 1 : 0;
        const auto rows = print_row(1, "PrintEEOE");
        ASSERT_GT(rows.size(), 5u);
        EXPECT_EQ(rows[4], "Employee Name\tEmp SSN\tClassification\tM\tF\tM\tF\tM\tF\tM\tF\tM\tF\t");
        const auto ann = row_of(rows, "Ann Able");
        ASSERT_EQ(ann.size(), 13u);
        EXPECT_EQ(ann[1], "5678");
        EXPECT_EQ(ann[6], "8.00");                        // African American female
        EXPECT_TRUE(row_of(rows, "Dee Dunn").empty());    // no sex: no line
        EXPECT_EQ(row_of(rows, "Fay Ford").size(), 13u);  // Pacific: a line of zeros
        EXPECT_EQ(row_of(rows, "Gil Gold").empty(), !executive_right);
        const auto totals = row_with(rows, 2, "Totals:");
        ASSERT_GE(totals.size(), 4u);
        EXPECT_EQ(totals[3],
                  executive_right ? "11.00" : "6.00");  // Cal's 6 hours, and Gil's 5 with the right
        EXPECT_EQ(std::find(rows.begin(), rows.end(), "Executive Payroll Records Excluded") != rows.end(),
                  !executive_right);
    }
}

TEST_F(UtilizationReportTest, WorkforceCountsHoursAndWagesPerTradeAndGroup) {
    add_definition("Workforce",
                   [](WindowDriver& d) { d.choose("?PRLIM:REPORTTYPE", "Workforce Utilization"); });
    const auto rows = print_row(1, "PrintEEOWorkforce");
    const auto carp = row_of(rows, "CARP");
    ASSERT_EQ(carp.size(), 32u);
    // White male: Gil (executive, counted in the filing); Black female: Ann.
    EXPECT_EQ(carp[2], "1");
    EXPECT_EQ(carp[3], posted_hours("CARP", "Male", "Caucasian"));
    EXPECT_EQ(
        carp[4],
        sql("SELECT printf('%.2f', SUM(d.\"RegEarnings\" + d.\"OvtEarnings\" + d.\"PremiumEarnings\") / "
            "100.0) FROM \"PRDetail\" d JOIN \"PREmp\" e ON e.\"EmployeeID\" = d.\"EmployeeID\" WHERE "
            "d.\"CertID\" = 'CARP' AND e.\"Sex\" = 'Male' AND e.\"EthnicCode\" = 'Caucasian'"));
    EXPECT_EQ(carp[11], "1");  // Ann, Black female
    EXPECT_EQ(carp[12], "8.00");
    const auto lab = row_of(rows, "LAB");
    ASSERT_EQ(lab.size(), 32u);
    EXPECT_EQ(lab[2], "1");  // Cal
    // Ann worked in both trades: once in each row, twice in the totals.
    const auto totals = row_with(rows, 1, "Totals");
    ASSERT_EQ(totals.size(), 32u);
    EXPECT_EQ(totals[1], "Totals");
    EXPECT_EQ(totals[11], "2");
}

// A year of a large group: 50 white men on a trade of their own, one timesheet each of 2,080 hours
// at 25.00. Worked by hand: the row 50, 104,000 hours, 50 x 52,000.00 = 2,600,000.00; the totals
// add Gil's 5 hours (125.00) and Cal's 6 (150.00): 52, 104,011 hours, 2,600,275.00. Printed whole
// under the layout check.
TEST_F(UtilizationReportTest, WorkforcePrintsAYearOfALargeGroupWhole) {
    add_craft("IRON", "Ironworker");
    std::vector<std::string> names;
    for (std::uint32_t n = 0; n < 50; ++n) names.push_back("Walt W" + std::to_string(n));
    std::vector<std::pair<std::uint32_t, std::vector<SampleLine>>> sheets;
    for (std::uint32_t n = 0; n < 50; ++n) {
        add_staff({100 + n, names[n].c_str(), "Male", "Caucasian"});
        sheets.push_back({100 + n, {hours("2080", "IRON")}});
    }
    post(2, kWeek, sheets);
    add_definition("Workforce",
                   [](WindowDriver& d) { d.choose("?PRLIM:REPORTTYPE", "Workforce Utilization"); });
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const auto rows = print_row(1, "PrintEEOWorkforce");
    ::unsetenv("QALPR_LAYOUT_CHECK");
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    ASSERT_FALSE(pages_.empty());
    for (const auto& page : pages_)
        for (const std::string& t : page) EXPECT_EQ(t.find('#'), std::string::npos) << t;
    for (const char* whole : {"104,000", "2,600,000.00", "104,011", "2,600,275.00"})
        EXPECT_TRUE(page_has(0, whole)) << whole;
    const auto iron = row_of(rows, "IRON");
    ASSERT_EQ(iron.size(), 32u);
    EXPECT_EQ(iron[2], "50");
    EXPECT_EQ(iron[3], "104,000.00");
    EXPECT_EQ(iron[4], "2,600,000.00");
    const auto totals = row_with(rows, 1, "Totals");
    ASSERT_EQ(totals.size(), 32u);
    EXPECT_EQ(totals[2], "52");
    EXPECT_EQ(totals[3], "104,011.00");
    EXPECT_EQ(totals[4], "2,600,275.00");
}

}  // namespace
}  // namespace qal::reports::compliance::eeo::testing
