// The weekly and bi-weekly grids: load from the stored hour lines, write-back, texts, counts,
// headings and buttons.
#include <gtest/gtest.h>

#include "core/DistributionText.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/Notes.h"
#include "platform/framework/window.h"
#include "timesheets/GridCells.h"
#include "timesheets/MakePRTmpDet.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/tests/grid_fixture.h"
#include "timesheets/tests/timesheet_form_fixture.h"

namespace qal::timesheets::testing {
namespace {

// Checks how stored hour lines become a grid with one row per distribution and one cell per day,
// and how the edited grid becomes lines again. A load fills the queue behind PRTempQ() and notes
// in GridLoadedLines which lines it holds; MakePRTimDet() later replaces those lines and empties
// the queue. GridMode tells which grid is loaded: 0 none, 1 weekly, 2 bi-weekly. The record
// buffers PRTH, PRTD, PRB and TMPQ are shared globals, so the header has to be set up before the
// lines, the lines before the load, and cell edits go through Get, TMPQ and Put. The later tests
// take the same path through the form's tabs, OK and Cancel.
class TimesheetGridTest : public GridFixture {};

TEST_F(TimesheetGridTest, LoadLeavesTheLinesInTheFileUntilTheWriteBack) {
    header(march(10));
    // No rate is given, so the fixture's default applies: 8 regular hours earn 160, which is 20 an
    // hour, and the one overtime hour below earns 30.
    const auto a = line({.date = march(4), .reg = "8"});
    const auto b = line({.date = march(5), .reg = "7.5", .ovt = "1"});
    MakePRTmpDetWeekly(true);

    EXPECT_EQ(TimesheetModule().GridMode, 1);
    EXPECT_EQ(stored().size(), 2u);  // nothing removed while the grid shows
    EXPECT_TRUE(GridHoldsLine(a));
    EXPECT_TRUE(GridHoldsLine(b));
    const auto rows = grid();
    // Both lines have the same distribution and so share one row. Day 1 is the period end minus
    // six days: for 10 March that is 4 March, and 5 March falls into day 2.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].QREGHOURS1, Decimal(8));
    EXPECT_EQ(rows[0].QREGHOURS2, Decimal::from_text("7.5"));
    EXPECT_EQ(rows[0].QOVTHOURS2, Decimal(1));
    EXPECT_EQ(rows[0].QDATE1, march(4));

    ASSERT_TRUE(MakePRTimDet());
    // A finished write-back leaves no trace of the grid: mode, list of loaded lines and queue are
    // all reset, so the next load starts from the file.
    EXPECT_EQ(TimesheetModule().GridMode, 0);
    EXPECT_TRUE(TimesheetModule().GridLoadedLines.empty());
    EXPECT_EQ(PRTempQ().Records(), 0u);
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Date, march(4));
    EXPECT_EQ(lines[0].REGEARNINGS, Decimal(160));
    EXPECT_EQ(lines[1].Date, march(5));
    EXPECT_EQ(lines[1].REGEARNINGS, Decimal(150));
    EXPECT_EQ(lines[1].OVTEARNINGS, Decimal(30));
    EXPECT_EQ(lines[1].BATCHID, 1);
}

TEST_F(TimesheetGridTest, LoadingTheSameGridAgainDoesNothing) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    // This line belongs to the loaded week, so a real second load would hold two lines. The count
    // of 1 below shows that a load returns early when the same grid is already up, which protects
    // cells edited since.
    line({.date = march(6), .reg = "3"});
    MakePRTmpDetWeekly(true);
    EXPECT_EQ(TimesheetModule().GridLoadedLines.size(), 1u);
}

// A period ending on Saturday 16 March: the day 13 days before lands in day 1, the day 14 days
// before stays in the file, untouched by the write-back.
TEST_F(TimesheetGridTest, BiWeeklyPeriodEndingOnSaturday) {
    // Day 1 is the end date minus 13 days, here 16 - 13 = 3 March, so 2 March is just outside.
    header(march(16));
    line({.date = march(3), .reg = "4"});
    const auto outside = line({.date = march(2), .reg = "6"});
    MakePRTmpDetBiWeekly(true);
    EXPECT_EQ(TimesheetModule().GridMode, 2);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].QREGHOURS1, Decimal(4));
    EXPECT_FALSE(GridHoldsLine(outside));

    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 2u);
    // The line outside the grid keeps its DetailID and comes first. Lines from the grid are
    // written as new records behind those that stayed, so stored() must not be read as sorted by
    // date.
    EXPECT_EQ(lines[0].DetailID, outside);
    EXPECT_EQ(lines[0].REGHOURS, Decimal(6));
    EXPECT_EQ(lines[1].Date, march(3));
}

TEST_F(TimesheetGridTest, TwoLinesOfOneDayMergeIntoOneCellAndOneLine) {
    header(march(10));
    line({.date = march(7), .reg = "3", .input_order = 5});
    line({.date = march(7), .reg = "4.25", .input_order = 9});
    MakePRTmpDetWeekly(true);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 1u);
    // 7 March is day 4 of the week from 4 to 10 March, and its cell holds 3 + 4.25 = 7.25 hours.
    EXPECT_EQ(rows[0].QREGHOURS4, Decimal::from_text("7.25"));
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].REGHOURS, Decimal::from_text("7.25"));
    // A cell has room for one input order. Of the merged lines' 5 and 9, the written line carries
    // 9.
    EXPECT_EQ(lines[0].INPUTORDER, 9);
}

// The description is not part of what separates rows: "Pour" joins the row that "Forms" opened and
// its text is not shown. A different job does open a second row.
TEST_F(TimesheetGridTest, RowKeepsTheFirstLinesDescription) {
    header(march(10));
    line({.date = march(4), .reg = "8", .description = "Forms"});
    line({.date = march(5), .reg = "8", .description = "Pour"});
    line({.date = march(5), .reg = "2", .job = "200", .description = "Other"});
    MakePRTmpDetWeekly(true);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].QDESCRIPTION.clip(), "Forms");
    EXPECT_EQ(rows[1].QJOBID.clip(), "200");
}

TEST_F(TimesheetGridTest, RowsSortByDistributionWhenTheBatchSaysSo) {
    // The last argument switches the batch to sorting by distribution. Job 300 is entered first,
    // so job 200 in the first row can come only from the sort.
    header(march(10), "0", 1);
    line({.date = march(4), .reg = "8", .job = "300"});
    line({.date = march(5), .reg = "8", .job = "200"});
    MakePRTmpDetWeekly(true);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].QJOBID.clip(), "200");
}

// The orphan flag separates rows that otherwise have the same distribution. The line without a
// flag and the one flagged 2 share the row marked 2, while the line flagged 1 gets its own.
TEST_F(TimesheetGridTest, OrphanOvertimeKeepsItsOwnRow) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    line({.date = march(5), .ovt = "2", .orphan = 1});
    line({.date = march(6), .reg = "8", .orphan = 2});
    MakePRTmpDetWeekly(true);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].QORPHANOVERTIME, 2);
    EXPECT_EQ(rows[1].QORPHANOVERTIME, 1);
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].ORPHANOVERTIME, 1.0);  // overtime alone on its day
    // The grid's 2 is not stored as such: the first line, from the row marked 2, goes back to the
    // file with 0.
    EXPECT_EQ(lines[0].ORPHANOVERTIME, 0.0);
}

TEST_F(TimesheetGridTest, TargetSalarySetsOneRateOnEveryRow) {
    header(march(10), "1000");
    // Five days of 8 hours make 40 hours, so the target of 1000 gives 1000 / 40 = 25. Odd days go
    // to job 100 and even days to job 200, which shows that the rate comes from the whole
    // timesheet's hours and not from one row's.
    for (int d = 4; d <= 8; ++d) line({.date = march(d), .reg = "8", .job = d % 2 ? "100" : "200"});
    MakePRTmpDetWeekly(true);
    for (const auto& row : grid()) {
        EXPECT_DOUBLE_EQ(row.QREGRATE, 25.0);
        EXPECT_DOUBLE_EQ(row.QOVTRATE, 25.0);
        EXPECT_DOUBLE_EQ(row.QREGRATED, 25.0);
    }
}

TEST_F(TimesheetGridTest, RatesAreHiddenFromUsersWithoutTheWageRight) {
    // Replaces the user's rights before the load, because the load decides whether the shown rate
    // is filled.
    add_user("ADM", false);
    header(march(10), "1000");
    line({.date = march(4), .reg = "40"});
    MakePRTmpDetWeekly(true);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 1u);
    // The working rate QREGRATE is still computed as 1000 / 40 = 25, since earnings are calculated
    // from it at the write-back. Just the display copy QREGRATED is held at zero.
    EXPECT_DOUBLE_EQ(rows[0].QREGRATE, 25.0);
    EXPECT_DOUBLE_EQ(rows[0].QREGRATED, 0.0);
}

// 1,000.00 over 24 hours: 333.33 three times, the last line takes the missing cent.
TEST_F(TimesheetGridTest, SalarySpreadIsReconciledOnTheLastLine) {
    header(march(10), "1000");
    // The rate is 1000 / 24 = 41.666..., so 8 hours round to 333.33 and three such lines add up to
    // 999.99.
    for (int d = 4; d <= 6; ++d) line({.date = march(d), .reg = "8"});
    MakePRTmpDetWeekly(true);
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].REGEARNINGS, Decimal::from_text("333.33"));
    EXPECT_EQ(lines[1].REGEARNINGS, Decimal::from_text("333.33"));
    EXPECT_EQ(lines[2].REGEARNINGS, Decimal::from_text("333.34"));
}

TEST_F(TimesheetGridTest, DifferenceOfThreeCentsIsNotReconciled) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    // The target is set after the load on purpose. Set earlier, it would be spread into the rate
    // (160.03 / 8) and leave no difference. Here the line earns 8 x 20 = 160.00 and stays there:
    // one cent is reconciled in the test above, three cents are taken as a real difference.
    PRTH.TARGETSALARY = Decimal::from_text("160.03");
    ASSERT_TRUE(MakePRTimDet());
    EXPECT_EQ(stored().at(0).REGEARNINGS, Decimal(160));
}

// Hours and expected earnings are texts so that Decimal::from_text reads them exactly; the rate is
// a double, as it is in the grid row.
struct EarningsCase {
    const char* hours;
    double rate;
    const char* earned;
};

// WithParamInterface is used instead of TestWithParam because GridFixture already brings in
// ::testing::Test, and a second copy of that base would be ambiguous.
class GridEarningsTest : public GridFixture, public ::testing::WithParamInterface<EarningsCase> {};

// Half a cent goes away from zero, for negative hours too.
TEST_P(GridEarningsTest, EarningsAreRoundedToTheCent) {
    const auto& c = GetParam();
    header(march(10));
    line({.date = march(4), .reg = c.hours, .rate = c.rate});
    MakePRTmpDetWeekly(true);
    ASSERT_TRUE(MakePRTimDet());
    EXPECT_EQ(stored().at(0).REGEARNINGS, Decimal::from_text(c.earned));
}

// The products sit on or near a rounding edge: 7.5 x 13.333 = 99.9975 becomes 100.00, 0.01 x 0.5 =
// 0.005 becomes 0.01 and its negative -0.01, while 8 x 41.666... = 333.333 goes down to 333.33.
INSTANTIATE_TEST_SUITE_P(Cases, GridEarningsTest,
                         ::testing::Values(EarningsCase{"7.5", 13.333, "100.00"},
                                           EarningsCase{"-7.5", 13.333, "-100.00"},
                                           EarningsCase{"0.01", 0.5, "0.01"},
                                           EarningsCase{"-0.01", 0.5, "-0.01"},
                                           EarningsCase{"8", 41.666666666666664, "333.33"}));

TEST_F(TimesheetGridTest, LineWithEquipmentUnitsButNoHoursIsKept) {
    header(march(10));
    const auto units = line({.date = march(5), .units = "3", .equipment_used = "EX-1"});
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    // A line with units but no regular or overtime hours is not taken into the grid, so the
    // write-back does not replace it. That is why it still has its DetailID below and stands
    // before the rewritten line.
    EXPECT_FALSE(GridHoldsLine(units));
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].DetailID, units);
    EXPECT_EQ(lines[0].EQUIPMENTUNITS, Decimal(3));
}

TEST_F(TimesheetGridTest, EquipmentUnitsTypedOnADayWithoutHoursAreWritten) {
    header(march(10));
    line({.date = march(4), .reg = "8", .equipment_used = "EX-1"});
    MakePRTmpDetWeekly(true);
    // Get(1) copies the first row into TMPQ, the change is made there, and Put() stores it back.
    // Without the Put() the edit would stay in the buffer and the write-back would not see it.
    ASSERT_TRUE(PRTempQ().Get(1));
    // Cell 3 is 6 March, a day with no hours in this row. The units alone are enough for the
    // write-back to create a line there, with zero regular hours.
    TMPQ.QLOGHOURS3 = Decimal(2);
    PRTempQ().Put();
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Date, march(6));
    EXPECT_EQ(lines[1].EQUIPMENTUNITS, Decimal(2));
    EXPECT_TRUE(lines[1].REGHOURS.is_zero());
}

TEST_F(TimesheetGridTest, OtherLinesStayUntouched) {
    header(march(10));
    // Left out of the grid because of its type, although its date lies inside the week.
    const auto salary = line({.date = march(5), .reg = "40", .type = 6});
    // One day before day 1 of the week, so its date keeps it out of the grid.
    const auto earlier = line({.date = march(3), .reg = "8"});
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    EXPECT_EQ(grid().size(), 1u);
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].DetailID, salary);
    EXPECT_EQ(lines[1].DetailID, earlier);
}

// A line another station saves while the grid shows survives the write-back.
TEST_F(TimesheetGridTest, LineSavedMeanwhileSurvivesTheWriteBack) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    // PRTH is the shared header buffer. The form's copy is put back after the extra line is saved,
    // so that the write-back works from the header this station had and not from what adding the
    // line left behind.
    const PRTimHdRecord form = PRTH;
    const auto meanwhile = line({.date = march(8), .reg = "5", .job = "900"});
    PRTH = form;
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 2u);
    // The new line lies inside the week and still keeps its id: the write-back replaces the lines
    // noted at load time, not whatever it finds between the week's dates.
    EXPECT_EQ(lines[0].DetailID, meanwhile);
}

TEST_F(TimesheetGridTest, RowAddedWithoutItsOwnerIsWrittenToTheTimesheet) {
    header(march(10));
    // There are no lines yet, but the load still puts the weekly grid up, so a row added to it is
    // written back.
    MakePRTmpDetWeekly(true);
    PRTempQ().ClearBuffer();
    // The row is given no employee and no timesheet. The write-back has to take them from the
    // header, which is where employee 7 comes from below; cell 3 becomes 6 March, earning 5 x 20 =
    // 100.
    TMPQ.QRECORDTYPE = 1;
    TMPQ.QDETAILTYPE = "Job";
    TMPQ.QJOBID = "100";
    TMPQ.QREGHOURS3 = Decimal(5);
    TMPQ.QREGRATE = 20;
    PRTempQ().Add();
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].EmployeeID, 7u);
    EXPECT_EQ(lines[0].Date, march(6));
    EXPECT_EQ(lines[0].REGEARNINGS, Decimal(100));
}

TEST_F(TimesheetGridTest, NewRowsTakeInputOrdersFromTheBatch) {
    header(march(10));
    // The batch's last used input order is stored in the file, not just set in the buffer, because
    // the result is read back from the stored batch at the end.
    PRB.INPUTORDER = 40;
    ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
    line({.date = march(4), .reg = "8", .input_order = 3});
    MakePRTmpDetWeekly(true);
    ASSERT_TRUE(PRTempQ().Get(1));
    TMPQ.QREGHOURS2 = Decimal(6);
    PRTempQ().Put();
    ASSERT_TRUE(MakePRTimDet());
    const auto lines = stored();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].INPUTORDER, 3);
    // The typed cell on day 2 had no line behind it, so it takes the next number, 40 + 1 = 41, and
    // the batch's counter moves along. The loaded line keeps its own 3.
    EXPECT_EQ(lines[1].INPUTORDER, 41);
    EXPECT_EQ(batch(1)->INPUTORDER, 41);
}

TEST_F(TimesheetGridTest, SwitchingGridsWritesTheFirstOneBack) {
    header(march(10));
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    ASSERT_TRUE(PRTempQ().Get(1));
    TMPQ.QREGHOURS7 = Decimal(2);
    PRTempQ().Put();
    // Loading the other grid writes the weekly one back first, so the two hours just typed are in
    // the file when the bi-weekly load reads it. Otherwise they would be lost with the old queue.
    MakePRTmpDetBiWeekly(true);
    EXPECT_EQ(TimesheetModule().GridMode, 2);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 1u);
    // Both periods end on the same day, so weekly day n is bi-weekly day n + 7: day 1 becomes 8
    // and day 7 becomes 14.
    EXPECT_EQ(rows[0].QREGHOURS8, Decimal(8));
    EXPECT_EQ(rows[0].QREGHOURS14, Decimal(2));
    EXPECT_EQ(stored().size(), 2u);
}

// ---- texts ---------------------------------------------------------------------------------

TEST_F(TimesheetGridTest, JobNamesAreShortenedByTheirCase) {
    // A name in capitals is cut after 15 characters, one in mixed case after 20, and dots are
    // added when something was cut. The third name has exactly 15 capitals and therefore stays
    // whole.
    JCH = JCHeaderRecord{};
    JCH.JOBID = "100";
    JCH.JOBNAME = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    JCH.JOBID = "200";
    JCH.JOBNAME = "Abcdefghijklmnopqrstuvwxyzabcd";
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    JCH.JOBID = "300";
    JCH.JOBNAME = "ABCDEFGHIJKLMNO";
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    JCC = JCCOSTRecord{};
    // The cost code is stored for job 100 alone. Job 200 asks for the same code below and gets no
    // description, so the lookup goes by job and code together.
    JCC.JobID = "100";
    JCC.COSTCODE = "01-100";
    JCC.CostType = "L";
    JCC.DESCRIPTION = "Concrete forms";
    ASSERT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);

    EXPECT_EQ(JobDistribution("100", "01-100", ""),
              "Job 100 (ABCDEFGHIJKLMNO...),  Code 01-100 (Concrete forms)");
    EXPECT_EQ(JobDistribution("200", "01-100", "CO7"),
              "Job 200 (Abcdefghijklmnopqrst...),  Code 01-100, ChgOrd CO7");
    // An empty cost code still leaves the word "Code" in the text, without a trailing blank.
    EXPECT_EQ(JobDistribution("300", "", ""), "Job 300 (ABCDEFGHIJKLMNO),  Code");
}

TEST_F(TimesheetGridTest, AccountAndEquipmentTexts) {
    GLM = GLMasterRecord{};
    GLM.Account = "5000";
    GLM.Description = "Shop labor";
    ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
    EXPECT_EQ(AccountDistribution("5000"), "GL Account 5000 (Shop labor)");
    EXPECT_EQ(AccountDistribution("5999"), "GL Account 5999");
    // Asked before either record exists: a missing equipment record just drops its parentheses,
    // whereas a missing category puts a fixed remark into them. The same call after the inserts
    // shows both descriptions.
    EXPECT_EQ(EquipmentDistribution("EX-1", "FUEL"), "Equip. EX-1,  Cat. FUEL (Code Not In Dictionary)");
    EQH = EQHEADERRecord{};
    EQH.EquipmentID = "EX-1";
    EQH.Description = "Excavator";
    ASSERT_EQ(Access_EQHEADER().TryInsert(), data::Level::Benign);
    EQD = EQCODERecord{};
    EQD.CategoryID = "FUEL";
    EQD.Description = "Fuel";
    ASSERT_EQ(Access_EQCODE().TryInsert(), data::Level::Benign);
    EXPECT_EQ(EquipmentDistribution("EX-1", "FUEL"), "Equip. EX-1 (Excavator),  Cat. FUEL (Fuel)");
}

// Every distribution text has one shape: the kind, the id, the description in parentheses, and no
// parentheses at all when there is no description.
struct TextCase {
    const char* kind;
    const char* id;
    const char* description;
    const char* text;
};

class DistributionTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DistributionTextTest, NamesTheDescriptionOnlyWhenThereIsOne) {
    const auto& c = GetParam();
    EXPECT_EQ(core::DistributionText(c.kind, c.id, c.description), c.text);
}

// Ids and descriptions may come padded with blanks. The padding is trimmed, and a description of
// blanks counts as none. The long account description comes through whole, so this function does
// no shortening.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistributionTextTest,
    ::testing::Values(
        TextCase{"GL Account", "6000", "Shop labor", "GL Account 6000 (Shop labor)"},
        TextCase{"GL Account", "6000", "", "GL Account 6000"},
        TextCase{"GL Account", "6000        ", "      ", "GL Account 6000"},
        TextCase{"GL Account", "100000000012", "Wages of the shop crew charged to the overhead pool, all div",
                 "GL Account 100000000012 (Wages of the shop crew charged to the overhead pool, "
                 "all div)"},
        TextCase{"Code", "01-100        ", "Concrete forms", "Code 01-100 (Concrete forms)"},
        TextCase{"Code", "01-100", "", "Code 01-100"}, TextCase{"Code", "", "", "Code"},
        TextCase{"Account", "6100", "", "Account 6100"}));

// The job number and the cost code are fixed in the test; these are the parts that may be missing
// or too long.
struct LineTextCase {
    const char* job_name;
    const char* code_description;
    const char* change_order;
    const char* text;
};

// No database fixture is needed, because JobDistributionText is handed the names and descriptions
// instead of looking them up.
class JobTextTest : public ::testing::TestWithParam<LineTextCase> {};

TEST_P(JobTextTest, LeavesOutTheParenthesesOfAMissingNameOrDescription) {
    const auto& c = GetParam();
    EXPECT_EQ(
        JobDistributionText("1000000000", c.job_name, "01-100-000-00L", c.code_description, c.change_order),
        c.text);
}

// Code descriptions follow the same length rule as job names: "BRIDGE OVER THE" is 15 capitals,
// "Formwork for the foo" is 20 mixed characters, and "Main Street Garage" with 18 still fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobTextTest,
    ::testing::Values(
        LineTextCase{"Main Street Garage", "Concrete forms", "",
                     "Job 1000000000 (Main Street Garage),  Code 01-100-000-00L (Concrete forms)"},
        LineTextCase{"", "", "", "Job 1000000000,  Code 01-100-000-00L"},
        LineTextCase{"", "Concrete forms", "CO-0000007",
                     "Job 1000000000,  Code 01-100-000-00L (Concrete forms), ChgOrd CO-0000007"},
        LineTextCase{"BRIDGE OVER THE RIVER NORTH", "", "CO7",
                     "Job 1000000000 (BRIDGE OVER THE...),  Code 01-100-000-00L, ChgOrd CO7"},
        LineTextCase{"   ", "Formwork for the footings of the north wall", "",
                     "Job 1000000000,  Code 01-100-000-00L (Formwork for the foo...)"}));

// With the texts passed in, an empty category description simply drops its parentheses. The remark
// about a missing code is added by EquipmentDistribution, which does the lookup.
TEST(EquipmentText, LeavesOutTheParenthesesOfAMissingDescription) {
    EXPECT_EQ(EquipmentDistributionText("EX-1234567", "", "FUEL", "Fuel"),
              "Equip. EX-1234567,  Cat. FUEL (Fuel)");
    EXPECT_EQ(EquipmentDistributionText("EX-1", "Excavator", "FUEL", ""),
              "Equip. EX-1 (Excavator),  Cat. FUEL");
}

// The line editors' texts keep the same shape.
TEST_F(TimesheetGridTest, ALineEditorsTextLeavesOutAMissingDescription) {
    GLM = GLMasterRecord{};
    GLM.Account = "5000";
    GLM.Description = "Shop labor";
    ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
    PRTmpQRecord line{};
    line.QDETAILTYPE = "G/L Account";
    line.QGLACCOUNT = "5000";
    BuildLineTexts(line);
    EXPECT_EQ(line.QDISTRIBUTION.clip(), "GL Account 5000 (Shop labor)");
    line.QGLACCOUNT = "5999";
    BuildLineTexts(line);
    EXPECT_EQ(line.QDISTRIBUTION.clip(), "GL Account 5999");
    // The same record is reused with the account still filled in. QDETAILTYPE decides which fields
    // go into the text, so the old account does not show in the job's text.
    line.QDETAILTYPE = "Job";
    line.QJOBID = "100";
    line.QCOSTCODE = "01-100";
    line.QCHANGEORDER = "CO7";
    BuildLineTexts(line);
    EXPECT_EQ(line.QDISTRIBUTION.clip(), "Job 100,  Code 01-100, ChgOrd CO7");
}

TEST_F(TimesheetGridTest, RowNamesItsChangeOrder) {
    JCCOH = JCCOHRecord{};
    JCCOH.COID = 3;
    JCCOH.JobID = "100";
    JCCOH.ChangeOrder = "CO7";
    JCCOH.Description = "Extra footing on the north wall";
    ASSERT_EQ(Access_JCCOH().TryInsert(), data::Level::Benign);
    // The description is reached in two steps: the line's CODID 12 finds this detail record, and
    // its COID 3 finds the change order that holds the text.
    JCCOD = JCCODRecord{};
    JCCOD.CODID = 12;
    JCCOD.COID = 3;
    ASSERT_EQ(Access_JCCOD().TryInsert(), data::Level::Benign);
    header(march(10));
    line({.date = march(4), .reg = "8"});
    // line() leaves its record in PRTD, so the change order can be added there and saved with an
    // update. Both fields are needed: the number shown in the distribution is ChangeOrder, while
    // CODID leads to the description.
    PRTD.CODID = 12;
    PRTD.ChangeOrder = "CO7";
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    MakePRTmpDetWeekly(true);
    const auto rows = grid();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].QCHANGEORDERDESCRIPTION.clip(), "Extra footing on the north wall");
    EXPECT_EQ(rows[0].QDISTRIBUTION.clip(), "Job 100,  Code 01-100, ChgOrd CO7");
    // An id with no record gives an empty text instead of an error.
    EXPECT_EQ(ChangeOrderDescription(99), "");
}

TEST_F(TimesheetGridTest, InsuranceAndEquipmentLines) {
    // SetGridDistribution() reads and writes TMPQ directly, so no grid or queue is needed here.
    TMPQ = PRTmpQRecord{};
    TMPQ.QDETAILTYPE = "Job";
    TMPQ.QJOBID = "1";
    TMPQ.QWCID = "5403";
    TMPQ.QLIABID = "GL1";
    TMPQ.QCERTID = "CARP";
    TMPQ.QFRTABLE = 4;
    TMPQ.QEQUIPMENTUSED = "TRUCK";
    SetGridDistribution();
    EXPECT_EQ(TMPQ.QDISTRIBUTION2.clip(), "    WComp: 5403  Liab: GL1  Cert: CARP  Frng: 4");
    EXPECT_EQ(TMPQ.QDISTRIBUTION3.clip(), "    Equipment Used: TRUCK");
    TMPQ.QWCID = "";
    TMPQ.QCERTID = "";
    TMPQ.QFRTABLE = 0;
    TMPQ.QEQUIPMENTUSED = "";
    SetGridDistribution();
    // The line starts with four blanks, and the parts after the first bring two blanks of their
    // own. With WComp gone those two remain, which makes six before "Liab". A table number of 0
    // counts as no entry.
    EXPECT_EQ(TMPQ.QDISTRIBUTION2.clip(), "      Liab: GL1");
    // Without equipment the text is emptied altogether, label and indent included, so nothing from
    // the first call is left over.
    EXPECT_TRUE(TMPQ.QDISTRIBUTION3.empty());
}

// ---- counts, colours, headings, buttons -----------------------------------------------------

TEST_F(TimesheetGridTest, CountsAndGreenBar) {
    GLO.LISTBOXGREENBAR = 200;
    EXPECT_EQ(RecordCountText(0), "0 Records");
    EXPECT_EQ(RecordCountText(1), "1 Record");
    EXPECT_EQ(RecordCountText(2), "2 Records");
    // Odd rows get the configured colour and even rows -1, which gives the alternating bars.
    EXPECT_EQ(GridRowBackground(1), 200);
    EXPECT_EQ(GridRowBackground(2), -1);
    EXPECT_EQ(GridRowBackground(3), 200);

    header(march(10));
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true);
    EXPECT_EQ(TimesheetModule().RECORDCOUNTDISPLAYWEEKLY.clip(), "1 Record");
    // One load fills the count of both grids, whichever is shown, and the write-back sets the
    // weekly count back to zero with the queue.
    EXPECT_EQ(TimesheetModule().RECORDCOUNTDISPLAYBIWEEKLY.clip(), "1 Record");
    ASSERT_TRUE(MakePRTimDet());
    EXPECT_EQ(TimesheetModule().RECORDCOUNTDISPLAYWEEKLY.clip(), "0 Records");
}

// Builds just the controls that the heading and button code looks up by name. The columns must
// exist beforehand because headings are set by index: 6 leading columns, then 3 for each of 14
// days, 48 in all.
framework::Window grid_window() {
    framework::Window w;
    for (const char* name : {"?LIST:2", "?LIST:3"}) {
        auto& list = w.add(framework::ControlKind::List, name);
        list.columns.resize(6 + 3 * 14);
    }
    for (const char* name : {"?CHANGEWEEKLY", "?DELETEWEEKLY", "?CHANGEBIWEEKLY", "?DELETEBIWEEKLY"})
        w.add(framework::ControlKind::Button, name);
    return w;
}

TEST_F(TimesheetGridTest, WeeklyHeadingsRunFromMondayToSunday) {
    header(march(10));
    auto w = grid_window();
    SetWeeklyHeadings(w);
    const auto& columns = w.control("?LIST:2").columns;
    static constexpr const char* kNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int d = 1; d <= 7; ++d) {
        // Counted from 0, the date heading of day d is column 7 + 3 x (d - 1) and the day's name
        // is one column before it. Day 1 has 6 and 7, day 7 has 24 and 25.
        const auto c = static_cast<std::size_t>(7 + 3 * (d - 1));
        EXPECT_EQ(columns[c - 1].heading, kNames[d - 1]);
        EXPECT_EQ(columns[c].heading, "3/" + std::to_string(3 + d));
    }
    EXPECT_EQ(TimesheetModule().DAYNAME[0].clip(), "Mon");
    EXPECT_EQ(TimesheetModule().DAYDATE[6].clip(), "3/10");

    SetBiWeeklyHeadings(w);
    const auto& bi = w.control("?LIST:3").columns;
    EXPECT_EQ(bi[6].heading, "Mon");
    // Day 1 is 13 days before 10 March. The year is a leap year, so counting back over 29 February
    // gives 26 February. Day 14 starts at column 6 + 3 x 13 = 45.
    EXPECT_EQ(bi[7].heading, "2/26");
    EXPECT_EQ(bi[45].heading, "Sun");
    EXPECT_EQ(bi[46].heading, "3/10");
}

TEST_F(TimesheetGridTest, DayNamesCoverTheWeek) {
    EXPECT_EQ(GetDayName(march(10)), "Sun");
    EXPECT_EQ(GetDayName(march(16)), "Sat");
    EXPECT_EQ(GetDayName(march(13)), "Wed");
}

TEST_F(TimesheetGridTest, GridButtonsFollowTheRows) {
    header(march(10));
    auto w = grid_window();
    MakePRTmpDetWeekly(true, &w);
    EXPECT_TRUE(w.control("?CHANGEWEEKLY").disabled);
    EXPECT_TRUE(w.control("?DELETEWEEKLY").disabled);
    // The empty weekly grid counts as loaded, and loading it again would do nothing. It has to be
    // written back first so that the second load picks up the new line.
    ASSERT_TRUE(MakePRTimDet());
    line({.date = march(4), .reg = "8"});
    MakePRTmpDetWeekly(true, &w);
    EXPECT_FALSE(w.control("?CHANGEWEEKLY").disabled);
    EXPECT_FALSE(w.control("?DELETEWEEKLY").disabled);
    EXPECT_EQ(w.control("?LIST:2").choice, 1);
    EXPECT_TRUE(MakePRTimDet());
}

// ---- the grid test window -------------------------------------------------------------------

TEST_F(TimesheetGridTest, TestBoxShowsTheGridInTheWeeklyLayout) {
    int empty_rows = -1;
    // The handler has to be registered before open(), which runs it while the window is up.
    // Closing the window in the handler lets open() return.
    session.next_window("TestBox", [&](WindowDriver& w) {
        empty_rows = w.rows("?LIST:2");
        w.close();
    });
    open("TestBox");
    EXPECT_EQ(empty_rows, 0);

    header(march(10));
    line({.date = march(5), .reg = "7.5", .ovt = "1"});
    MakePRTmpDetWeekly(true);
    std::vector<std::string> cells;
    session.next_window("TestBox", [&](WindowDriver& w) {
        EXPECT_EQ(w.window().title, "Caption");
        // Columns count from 1 here: 1 is the distribution and 4 the rate. 5 March is day 2, so
        // its regular hours are in column 7 + 3 = 10 and its overtime in 11.
        for (int c : {1, 4, 10, 11}) cells.push_back(trimmed(w.cell("?LIST:2", 1, c)));
        w.close();
    });
    open("TestBox");
    EXPECT_EQ(cells, (std::vector<std::string>{"Job 100,  Code 01-100", "20.00", "7.50", "1.00"}));
}

}  // namespace
}  // namespace qal::timesheets::testing

// ---- through the form -------------------------------------------------------------------------

namespace qal::timesheets::testing {
namespace {

using framework::ChangeRecord;
using framework::RequestCompleted;

// Together with the fixture's own line of 8 hours on the period end there are three lines and 8 +
// 6 + 5 = 19 hours. The weekly grid covers 6 + 8 of them, on days 5 and 7; the tests' line counts
// and totals rest on these numbers.
class TimesheetFormGridTest : public TimesheetFormFixture {
  protected:
    // Two more lines of the week ending on the period end, on another day.
    TimesheetFormGridTest() {
        add_hours(kTimesheet, kPeriodEnd - 2, "6", "120");
        add_hours(kTimesheet, kPeriodEnd - 20, "5", "100");  // before both grids
    }
};

TEST_F(TimesheetFormGridTest, WeeklyTabLoadsTheGridAndOkWritesItBack) {
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 3);
        w.choose("?SHEET1", 2);
        EXPECT_EQ(TimesheetModule().GridMode, 1);
        EXPECT_EQ(w.rows("?LIST:2"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:2", 1, 7 + 3 * 4)), "6.00");
        EXPECT_EQ(trimmed(w.cell("?LIST:2", 1, 7 + 3 * 6)), "8.00");
        EXPECT_EQ(lines_of(kTimesheet), 3);  // still in the file while the grid shows
        // The total covers the whole timesheet, including the 5 hours the grid leaves out: 5 + 6 +
        // 8.
        EXPECT_EQ(trimmed(w.text("?GTREGHOURS")), "19.00");
        EXPECT_TRUE(w.enabled("?CHANGEWEEKLY"));
        // A failed ASSERT inside the lambda leaves the handler but not the test, so the checks
        // after open_form still run.
        ASSERT_TRUE(PRTempQ().Get(1));
        TMPQ.QREGHOURS1 = Decimal(4);
        PRTempQ().Put();
        w.press("?OK");
    });
    EXPECT_EQ(answer, RequestCompleted);
    EXPECT_EQ(TimesheetModule().GridMode, 0);
    EXPECT_EQ(lines_of(kTimesheet), 4);
    // the form's totals after the save: the grid's 4 + 6 + 8 hours and the 5 before it, once
    EXPECT_EQ(TimesheetModule().GTREGHOURS, Decimal(23));
}

TEST_F(TimesheetFormGridTest, LeavingTheGridTabWritesItBack) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", 3);
        EXPECT_EQ(TimesheetModule().GridMode, 2);
        EXPECT_EQ(w.rows("?LIST:3"), 1);
        ASSERT_TRUE(PRTempQ().Get(1));
        // Day 1 of this grid is 13 days before the period end and has no line, so the write-back
        // adds a fourth to the three stored ones.
        TMPQ.QREGHOURS1 = Decimal(2);
        PRTempQ().Put();
        // Leaving the tab is enough to write the grid back, before OK is pressed, and the single
        // day list already shows the new line.
        w.choose("?SHEET1", 1);
        EXPECT_EQ(TimesheetModule().GridMode, 0);
        EXPECT_EQ(lines_of(kTimesheet), 4);
        EXPECT_EQ(w.rows("?LIST"), 4);
        w.press("?OK");
    });
}

TEST_F(TimesheetFormGridTest, CancelKeepsTheGridsLines) {
    session.always_message("", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", 2);
        // Cancel does not throw the grid away: it is written back and unloaded, and with nothing
        // edited the file has three lines as before.
        w.press("?CANCEL");
    });
    EXPECT_EQ(TimesheetModule().GridMode, 0);
    EXPECT_EQ(lines_of(kTimesheet), 3);
}

TEST_F(TimesheetFormGridTest, SingleDayListShowsTheTabsLinesAndCount) {
    GLO.RECORDCOUNTS = 1;
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(trimmed(w.text("?LOC:RECORDCOUNTDISPLAYSINGLE")), "3 Records");
        EXPECT_EQ(trimmed(w.text("?TOTALREGHOURS")), "19.00");
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 1)).rfind("GL Account", 0), 0u);
        // This tab uses the same list control with another selection of lines, so both the rows
        // and the count have to follow the tab.
        w.choose("?SHEET1", 6);
        EXPECT_EQ(w.rows("?LIST"), 0);
        EXPECT_EQ(trimmed(w.text("?LOC:RECORDCOUNTDISPLAYSINGLE")), "0 Records");
        w.press("?OK");
    });
}

TEST_F(TimesheetFormGridTest, OvertimeRateButtonAverages) {
    add_hours(kTimesheet, kPeriodEnd - 1, "0");
    // add_hours leaves its record in PRTD, so the overtime can be added by an update. This is the
    // one line with overtime, hence "one timesheet line item" in the message.
    PRTD.OVTHOURS = Decimal(2);
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    session.expect_message("Confirm Recalculation of Overtime Rate", "&Yes");
    // The regular hours of the other lines are 5 + 6 + 8 = 19, and 330 / 19 gives the rate of
    // 17.3684. Both messages must be announced before the form opens, in the order in which they
    // appear.
    session.expect_message("The Overtime Rate was changed to $17.3684|on one timesheet line item.", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.press("?OVERTIMERATE");
        w.press("?OK");
    });
}

TEST_F(TimesheetFormGridTest, NotesAndAttachmentsListsShowTheTimesheetsOwn) {
    // Two of the three entries must not show: one has the right file but another id, the other has
    // the right id but belongs to another file. Each list has to match on both.
    for (const auto& [file, id] : {std::pair{"PRTimHd", kTimesheet}, std::pair{"PRTimHd", kTimesheet + 1},
                                   std::pair{"PREmp", kTimesheet}}) {
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = file;
        NOTE.EntityID = std::to_string(id);
        NOTE.HEADING = std::string("note of ") + file;
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
        ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = file;
        IMG.NUMERICID = id;
        IMG.CAPTION = "receipt";
        ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    }
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", 7);
        EXPECT_EQ(w.rows("?LIST:4"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:4", 1, 3)), "note of PRTimHd");
        w.choose("?SHEET1", 8);
        EXPECT_EQ(w.rows("?IMAGELIST"), 1);
        EXPECT_EQ(trimmed(w.cell("?IMAGELIST", 1, 1)), "receipt");
        w.press("?OK");
    });
}

TEST_F(TimesheetFormGridTest, SingleDayLinesFollowTheBatchsDetailOrder) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 3);
        // The 5 hour line is added after the 6 hour one but shows first, so the rows follow the
        // date and not the order of entry.
        EXPECT_EQ(trimmed(w.cell("?LIST", 1, 4)), "5.00");  // the earliest date first
        EXPECT_EQ(trimmed(w.cell("?LIST", 3, 4)), "8.00");
        w.press("?OK");
    });
}

// OK writes the grid inside the save; when the save is refused afterwards (here: another station
// deleted the header meanwhile) and undone, the grid stays loaded and Cancel writes it once.
TEST_F(TimesheetFormGridTest, RefusedSaveKeepsTheGridLoaded) {
    session.always_message("", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?SHEET1", 2);
        ASSERT_TRUE(PRTempQ().Get(1));
        TMPQ.QREGHOURS1 = Decimal(4);
        PRTempQ().Put();
        // The fetch and the delete work through the shared PRTH buffer, so the form's own values
        // are kept aside and put back before OK is pressed.
        const PRTimHdRecord mine = PRTH;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        ASSERT_EQ(Access_PRTimHd().TryDelete(), data::Level::Benign);
        PRTH = mine;
        w.press("?OK");
        ASSERT_TRUE(w.manager().is_open());
        EXPECT_EQ(TimesheetModule().GridMode, 1);
        // The lines written inside the refused save are undone with it, leaving three in the file.
        // The typed 4 hours exist only in the queue now, which is why the grid has to stay loaded.
        EXPECT_EQ(lines_of(kTimesheet), 3);
        w.press("?CANCEL");
    });
    EXPECT_EQ(TimesheetModule().GridMode, 0);
    EXPECT_EQ(lines_of(kTimesheet), 4);
}

// What the form's commands call by name after a new period end date.
TEST_F(TimesheetFormGridTest, GridRoutinesAnswerByName) {
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& table = ProcedureTable::instance();
        w.choose("?SHEET1", 2);
        // The grid is written back while the old end date still stands, and the date is moved only
        // afterwards. The result 1 reports success.
        const auto written = table.call("MakePRTimDet");
        ASSERT_TRUE(std::holds_alternative<Value>(written));
        EXPECT_EQ(std::get<Value>(written).as_int(), 1);
        EXPECT_EQ(TimesheetModule().GridMode, 0);
        PRTH.ENDDATE = kPeriodEnd + 7;
        (void)table.call("SetTimesheetHeadings");
        // Column 6 is the name of day 1, which is the new end date minus six days: 7 - 6 = one day
        // after the old period end.
        EXPECT_EQ(w.window().control("?LIST:2").columns[6].heading, GetDayName(kPeriodEnd + 1));
        (void)table.call("ReloadTimesheetGrid");
        EXPECT_EQ(TimesheetModule().GridMode, 1);
        EXPECT_EQ(w.rows("?LIST:2"), 0);  // no line in the new week
        // The old end date is put back so that OK saves the timesheet with the period its lines
        // belong to.
        PRTH.ENDDATE = kPeriodEnd;
        w.press("?OK");
    });
}

}  // namespace
}  // namespace qal::timesheets::testing
