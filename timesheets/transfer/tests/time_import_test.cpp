// The timesheet import window on an empty batch: a file previewed and imported with the
// overtime rules and the employee's rates, the error list's Undo and Finish, a write refused
// midway leaving the batch empty, read-only users refused, the definition form's layout, and two
// imports on two threads keeping their lists apart.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRImpDig.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/tests/held_batch.h"

namespace qal::transfer {
namespace {

using framework::WindowDriver;

class TimeImportTest : public qal::testing::ModuleTest {
  protected:
    TimeImportTest() {
        ResetTransferModule();
        siblings::register_stand_ins();
        COSTCODELEN = 5;
        JOBIDLEN = 6;
        EXECPR = 0;
        PRREADONLY = 0;
        HoldImportBatch(3);
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FirstName = "Mary";
        PRE.LastName = "Smith";
        PRE.FullName = "Mary Smith";
        PRE.RegularRate = 20;
        PRE.OvertimeRate = 30;
        PRE.PremiumRate = 40;
        PRE.PayType = "Hourly";
        PRE.Status = 1;
        PRE.DefaultAccount = "6050";  // what a line the file charges to no account costs to
        EXPECT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
        GLM = GLMasterRecord{};
        GLM.Account = "6050";
        EXPECT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        JCH = JCHeaderRecord{};
        JCH.JOBID = "100";
        JCH.Active = 1;
        EXPECT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
        JCC = JCCOSTRecord{};
        JCC.JobID = "100";
        JCC.COSTCODE = "00100L";
        JCC.CurrentBudget = 100;
        JCC.CostToDate = 50;
        EXPECT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);
        file_ = (company.folder() / "week.csv").string();
    }

    // A definition as the definition form stores it.
    void add_definition(const std::string& layout, bool daily = false, bool weekly = false,
                        bool budget = false) {
        PRLIM = PRLimitsRecord{};
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
        PRLIM.Report = kTimeImportFamily;
        PRLIM.ReportTitle = "Clock";
        PRLIM.REPORTTYPE = "C";
        PRLIM.JobFrom = "MM/DD/YYYY";
        StoreLayout(PRLIM, layout);
        StoreDefinitionFile(PRLIM, file_);
        PRLIM.LABOR = daily;
        PRLIM.MATERIAL = weekly;
        PRLIM.INCLUDEJOBS = budget;
        ASSERT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    }
    void write_file(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    // Opens the window, previews the definition "Clock" and imports with the period end given.
    void import(Day period_end, const std::function<void(WindowDriver&)>& after_preview = {}) {
        session.on_window("GetPeriodEndDate", [period_end](WindowDriver& w) {
            w.type("?IMPORTPERIODENDDATE", format_date(period_end, "@d2"));
            w.press("?OK");
        });
        session.next_window("ImportTimeBrowse", [&](WindowDriver& w) {
            w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Clock"));
            w.press("?PREVIEW");
            if (after_preview) after_preview(w);
            if (w.is_open() && w.enabled("?IMPORT")) w.press("?IMPORT");
            if (w.is_open()) w.close();
        });
        open("ImportTimeBrowse");
    }

    struct Line {
        Day date;
        std::string reg, ovt;
        double rate;
        std::string earnings, job;
    };
    static std::vector<Line> lines() {
        std::vector<Line> out;
        Access_PRTimDet().Set(PRTD_KEYDETAILID);
        while (Access_PRTimDet().Next() == data::Level::Benign)
            out.push_back({PRTD.Date, PRTD.REGHOURS.to_string(), PRTD.OVTHOURS.to_string(), PRTD.REGRATE,
                           (PRTD.REGEARNINGS + PRTD.OVTEARNINGS).to_string(), PRTD.JobID.clip()});
        return out;
    }

    std::string file_;
};

TEST_F(TimeImportTest, ImportsADayWithTheDailyRuleIntoOneTimesheet) {
    add_definition("E00D00R00100200b00", true, false, true);
    // the third row's own rate keeps it apart from the second (equal rows are merged first)
    write_file(
        "7,12/15/2025,6,100,100,\r\n7,12/15/2025,4,,,\r\n7,12/15/2025,3,,,20\r\n7,12/16/2025,8,,,\r\n");
    session.next_window("ViewOverBudgetQ", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(w.cell("?LIST", 1, 3), "00100L");
        w.press("?OK");
    });
    import(make_date(12, 19, 2025));
    EXPECT_EQ(Access_PRTimHd().Records(), 1);
    PRTH = PRTimHdRecord{};
    Access_PRTimHd().Set();
    ASSERT_EQ(Access_PRTimHd().Next(), data::Level::Benign);
    EXPECT_EQ(PRTH.BatchID.clip(), "3");
    EXPECT_EQ(PRTH.ENDDATE, make_date(12, 19, 2025));
    EXPECT_EQ(PRTH.TOTALHOURS.to_string(), "21");
    const auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    // 6 stay regular, the 4 cross eight hours (2 + 2 overtime), the 3 are all overtime
    EXPECT_EQ(l[0].reg, "6");
    EXPECT_EQ(l[0].job, "100");
    EXPECT_EQ(l[0].earnings, "120");
    EXPECT_EQ(l[1].reg, "2");
    EXPECT_EQ(l[1].ovt, "2");
    EXPECT_EQ(l[1].earnings, "100");  // 2 x 20 + 2 x 30
    EXPECT_EQ(l[2].reg, "0");
    EXPECT_EQ(l[2].ovt, "3");
    EXPECT_EQ(l[2].earnings, "90");  // 3 x 30, nothing left of the regular pay the hours had
    EXPECT_EQ(l[3].reg, "8");        // exactly eight stay regular
    EXPECT_EQ(Access_PRTimHdJ().Records(), 1);
    EXPECT_EQ(timesheets::RefreshBatchList, 1);
    // the job's 50 to date plus 120 passes its budget of 100
    ASSERT_EQ(TransferModule().OverBudgetQueue.size(), 1u);
    EXPECT_EQ(TransferModule().OverBudgetQueue[0].TOTALTHISBATCH.to_string(), "120");
}

TEST_F(TimeImportTest, EarningsAreWorkedOutOnceTheMergeAndTheRulesHaveSettledTheHours) {
    // A company the posting controller posts: its accounts (6000 among them) and the federal figures
    // of 2024, Mary paid weekly in Texas; the weeks of December 2024.
    posting::register_posting_control();
    ASSERT_TRUE(posting::sample::write_setup());
    PRE.EmployeeID = 7;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.FedMaritalStatus = "Single";
    PRE.PayPeriods = Decimal{52};
    PRE.W4FormYear = "2020";
    PRE.FICA = 1;
    PRE.TaxState = PRE.UnempState = "TX";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.always_message("Year-End Tax Calculation", "&December");  // paid before the year ends
    // Mary's own rates are 20 and 30; a rate of the file gives 1.5 times it for overtime
    struct Case {
        const char* name;
        const char* text;
        bool daily, weekly;
        Day period_end;
        std::vector<std::string> earnings;  // each line's regular plus overtime
        const char* gross;
    } cases[] = {
        {"two halves of a day merged",
         "7,12/16/2024,4,20.00,6000,Morning\r\n7,12/16/2024,4,20.00,6000,Afternoon\r\n",
         false,
         false,
         make_date(12, 21, 2024),
         {"160"},
         "160"},  // 8 x 20
        {"ten hours with the daily rule",
         "7,12/17/2024,10,30.00,6000,Long day\r\n",
         true,
         false,
         make_date(12, 21, 2024),
         {"330"},
         "330"},  // 8 x 30 + 2 x 45
        {"eight then three with the daily rule",
         "7,12/16/2024,8,,6000,first\r\n7,12/16/2024,3,20.00,6000,second\r\n",
         true,
         false,
         make_date(12, 21, 2024),
         {"160", "90"},
         "250"},  // 8 x 20; then 3 x 30 overtime only
        {"five days of nine with the weekly rule",
         "7,12/09/2024,9,10,6000,\r\n7,12/10/2024,9,10,6000,\r\n7,12/11/2024,9,10,6000,\r\n"
         "7,12/12/2024,9,10,6000,\r\n7,12/13/2024,9,10,6000,\r\n",
         false,
         true,
         make_date(12, 13, 2024),
         {"90", "90", "90", "90", "115"},
         "475"},  // 40 x 10 + 5 x 15
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (first) {
            add_definition("E00D00R00b00G00500", c.daily, c.weekly);
            first = false;
        } else {
            PRLIM.LABOR = c.daily;
            PRLIM.MATERIAL = c.weekly;
            ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
        }
        ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                            "DELETE FROM \"PRTimDet\"; DELETE FROM \"PRTimHd\"; "
                                            "DELETE FROM \"PRTrans\""),
                  "");
        write_file(c.text);
        import(c.period_end);
        std::vector<std::string> earnings;
        Decimal gross;
        for (const auto& x : lines()) {
            earnings.push_back(x.earnings);
            gross += Decimal::from_text(x.earnings);
        }
        EXPECT_EQ(earnings, c.earnings);
        EXPECT_EQ(gross.to_string(), c.gross);
        // Posted, the batch pays Mary the same gross on one paycheck.
        posting::sample::tag_batches({3});
        posting::PostingControl();
        EXPECT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        EXPECT_EQ(qal::testing::company_value(
                      company.folder(),
                      "SELECT COUNT(*) || ' ' || printf('%g', SUM(\"GrossPay\") / 100.0) FROM "
                      "\"PRTrans\" WHERE \"EmployeeID\" = 7"),
                  std::string("1 ") + c.gross);
        HoldImportBatch(3);  // the posting let the batch go
    }
}

TEST_F(TimeImportTest, ALineWhoseEarningsTheFileGivesIsRefusedWhenTheDailyRuleMovesItsHours) {
    add_definition("E00D00R00r00", true);
    write_file("7,12/21/2026,10,300.00\r\n7,12/22/2026,8,160.00\r\n");
    session.next_window("BrowseErrQue", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(w.cell("?LIST", 1, 1), "1");
        EXPECT_NE(w.cell("?LIST", 1, 2).find("overtime rule moves hours"), std::string::npos)
            << w.cell("?LIST", 1, 2);
        w.press("?FINISH");
    });
    import(make_date(12, 26, 2026));
    const auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].reg, "8");
    EXPECT_EQ(l[0].earnings, "160");
}

TEST_F(TimeImportTest, BothImportWindowsNeedABatchThePayrollWindowHoldsOpen) {
    add_definition("E00D00R00");
    write_file("7,12/15/2025,8\r\n");
    timesheets::HeldBatchID = 0;
    for (const char* window : {"ImportTimeBrowse", "ImportCheckBrowse"}) {
        session.expect_message("Open a batch in the payroll processing window first.", "OK");
        EXPECT_EQ(open(window), framework::RequestCancelled) << window;
    }
    // held, but given up between the preview and the import
    HoldImportBatch(3);
    session.expect_message("Open a batch in the payroll processing window first.", "OK");
    import(make_date(12, 19, 2025), [](WindowDriver&) {
        PRB = PRBatchRecord{};
    PRB.BatchID = 3;
    ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
    PRB.INUSE = "";
    ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
});
EXPECT_EQ(Access_PRTimHd().Records(), 0);
EXPECT_EQ(Access_PRTimDet().Records(), 0);
}  // namespace

TEST_F(TimeImportTest, TheWeeklyRuleCountsTheLastSevenDaysAsOneWeek) {
    add_definition("E00D00R00", true, true);
    std::string text;
    for (int d = 13; d <= 18; ++d) text += "7,12/" + std::to_string(d) + "/2025,10\r\n";
    write_file(text);
    import(make_date(12, 19, 2025));
    const auto l = lines();
    ASSERT_EQ(l.size(), 6u);
    std::vector<std::string> regular;
    for (const auto& x : l) regular.push_back(x.reg);
    // the daily rule leaves 8 a day; the sixth day's 8 pass forty in the week
    EXPECT_EQ(regular, (std::vector<std::string>{"8", "8", "8", "8", "8", "0"}));
    EXPECT_EQ(l[5].ovt, "10");
}

TEST_F(TimeImportTest, UnionRatesAndTimeOffBeyondWhatIsAccruedAreTold) {
    auto& systems = Access_Systems();
    systems.Set();
    const bool found = systems.Next() == data::Level::Benign;
    if (!found) SYS = SystemsRecord{};
    SYS.VacationPay = "6100";
    SYS.VacationTitle = "Vacation";
    ASSERT_EQ(found ? systems.TryUpdate() : systems.TryInsert(), data::Level::Benign);
    GLM = GLMasterRecord{};
    GLM.Account = "6100";
    ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
    PRUT = PRUnTablRecord{};
    PRUT.TABLEID = 5;
    PRUT.REGULARRATE = 25;   // above the employee's 20
    PRUT.OVERTIMERATE = 10;  // below: the employee's stays
    ASSERT_EQ(Access_PRUnTabl().TryInsert(), data::Level::Benign);
    PRE = PREmpRecord{};
    PRE.EmployeeID = 7;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.VacEarned = 4;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    add_definition("E00D00R00G00#00");
    PRLIM.OTHERINCOME = 1;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    write_file("7,12/15/2025,8,6100,5\r\n");
    session.expect_message(
        "has only 4.00 hours of Vacation accrued.|The imported timesheet(s) include 8.00 hours", "OK");
    import(make_date(12, 19, 2025));
    const auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].rate, 25);
    EXPECT_EQ(l[0].earnings, "200");
    EXPECT_EQ(PRTD.OVTRATE, 30);
}

TEST_F(TimeImportTest, UndoInTheErrorListLeavesNothingToImportAndFinishKeepsTheGoodRows) {
    add_definition("E00D00R00");
    write_file("7,12/15/2025,8\r\n99,12/15/2025,8\r\n");
    session.next_window("BrowseErrQue", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(w.cell("?LIST", 1, 2), "Employee with Employee ID \"99\" not found");
        w.press("?UNDO");
    });
    import(make_date(12, 19, 2025), [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?IMPORT"));
    EXPECT_EQ(w.rows("?PREVIEWLIST"), 0);
});
EXPECT_EQ(Access_PRTimDet().Records(), 0);
session.next_window("BrowseErrQue", [](WindowDriver& w) { w.press("?FINISH"); });
import(make_date(12, 19, 2025));
EXPECT_EQ(Access_PRTimDet().Records(), 1);
}  // namespace qal::transfer

TEST_F(TimeImportTest, AWriteRefusedMidwayLeavesTheBatchEmpty) {
    add_definition("E00D00R00");
    write_file("7,12/15/2025,8\r\n7,12/16/2025,8\r\n7,12/17/2025,8\r\n");
    ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                        "CREATE TRIGGER refuse_third BEFORE INSERT ON \"PRTimDet\" WHEN "
                                        "(SELECT COUNT(*) FROM \"PRTimDet\") >= 2 BEGIN SELECT RAISE(ABORT, "
                                        "'the disk refused the write'); END"),
              "");
    session.expect_message("the disk refused the write", "OK");
    import(make_date(12, 19, 2025), [](WindowDriver&){});
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
    EXPECT_EQ(Access_PRTimHd().Records(), 0);
    // the wait cursor while the file is read and while the rows are written, gone after the failure
    const std::vector<std::string> cursors{"ImportTimeBrowse: busy", "ImportTimeBrowse: normal",
                                           "ImportTimeBrowse: busy", "ImportTimeBrowse: normal"};
    EXPECT_EQ(session.busy_cursors(), cursors);
}

TEST_F(TimeImportTest, ReadOnlyUsersAreRefused) {
    PRREADONLY = 1;
    session.expect_message("read only privileges", "OK");
    EXPECT_EQ(open("ImportTimeBrowse"), framework::RequestCancelled);
    session.expect_message("read only privileges", "OK");
    EXPECT_EQ(open("UpdateTimeImport", framework::InsertRecord), framework::RequestCancelled);
    PRREADONLY = 0;
}

TEST_F(TimeImportTest, TheDefinitionFormStoresItsLayout) {
    session.on_file_dialog("Select a Filename", std::string("/tmp/clock.csv"));
    session.next_window("UpdateTimeImport", [](WindowDriver& w) {
        w.type("?PRLIM:REPORTTITLE", "Clock");
        w.focus("?FILENAME").press_key(framework::key::F2);  // the file dialog, as the button
        EXPECT_EQ(w.text("?FILENAME"), "/tmp/clock.csv");
        for (int i = 0; i < 3; ++i) w.press("?ADDFIELD");
        w.press("?MOVETOP");              // the last one added is highlighted
        w.double_click("?FIELDLIST", 3);  // changed as "Change" would
        w.press("?OK");
    });
    int added = 0;
    session.on_window("UpdateTimeImportItem", [&added](WindowDriver& w) {
        const char* names[] = {"Regular Hours", "Employee ID", "Date", "Overtime Hours"};
        w.choose("?CONTENTS", names[added++ % 4]);
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdateTimeImport", framework::InsertRecord), framework::RequestCompleted);
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = kTimeImportFamily;
    PRLIM.ReportTitle = "Clock";
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYREPORT), data::Level::Benign);
    EXPECT_EQ(PRLIM.NameFrom.clip(), "D00R00O00");
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "C");
    EXPECT_EQ(PRLIM.W2Filename.clip(), "/tmp/clock.csv");
}

TEST_F(TimeImportTest, TwoThreadsKeepTheirErrorListsApart) {
    std::thread other([] {
        AddImportError(1, "elsewhere");
        EXPECT_EQ(TransferModule().ErrQue.size(), 1u);
    });
    other.join();
    EXPECT_TRUE(TransferModule().ErrQue.empty());
}

}  // namespace qal::transfer
}  // namespace qal::transfer

namespace qal::transfer {
namespace {

// A line whose external id or name more than one employee holds names none of them: it is refused
// with its line and the employees it could be; the line naming one employee is imported.
TEST_F(TimeImportTest, AnIdOrNameTwoEmployeesShareIsRefusedWithItsLineAndTheEmployees) {
    for (auto [id, external, first, last] :
         {std::tuple{8u, "SHARED", "Jennifer", "Garcia"}, std::tuple{9u, "SHARED", "Paul", "Nguyen"},
          std::tuple{10u, "ALONE", "Mary", "Smith"}, std::tuple{11u, "", "Rita", "Kowalczyk-Abernathy"}}) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.ExternalID = external;
        PRE.FirstName = first;
        PRE.LastName = last;
        PRE.FullName = std::string(first) + " " + last;
        PRE.RegularRate = 22.5;
        PRE.PayType = "Hourly";
        PRE.Status = 1;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    add_definition("X00<00>00D00R00G00500");
    write_file(
        "SHARED,,,12/21/2026,8,6050,pxp shared\r\n"
        ",Mary,Smith,12/21/2026,8,6050,by name\r\n"
        "ALONE,,,12/22/2026,7.5,6050,one holder\r\n"
        ",Rita,Kowalczyk-Abernathy,12/22/2026,6,6050,one name\r\n");
    session.next_window("BrowseErrQue", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 2);
        EXPECT_EQ(w.cell("?LIST", 1, 1), "1");
        EXPECT_EQ(w.cell("?LIST", 1, 2), "The external id SHARED is shared by employees 8 and 9.");
        EXPECT_EQ(w.cell("?LIST", 2, 1), "2");
        EXPECT_EQ(w.cell("?LIST", 2, 2), "The name Mary Smith is shared by employees 7 and 10.");
        w.press("?FINISH");
    });
    import(make_date(12, 26, 2026));
    std::vector<std::string> got;
    for (Access_PRTimDet().Set(PRTD_KEYDETAILID); Access_PRTimDet().Next() == data::Level::Benign;)
        got.push_back(std::to_string(PRTD.EmployeeID) + " " + PRTD.REGHOURS.to_string(2) + " " +
                      PRTD.REGEARNINGS.to_string(2));
    // 7.5 x 22.50 = 168.75; 6 x 22.50 = 135.00
    EXPECT_EQ(got, (std::vector<std::string>{"10 7.50 168.75", "11 6.00 135.00"}));
}

}  // namespace
}  // namespace qal::transfer

namespace qal::transfer {
namespace {

// A file is taken once: the same bytes again, into another batch, are refused as a whole unless
// the person answers Yes to "Import it again?", and then the batch's "Warn of Timesheets Already
// Entered" names each employee with a timesheet of the period in the first batch.
TEST_F(TimeImportTest, AFileImportedOnceIsRefusedAgainUnlessThePersonWantsItAgain) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 8;
    PRE.FirstName = "Jennifer";
    PRE.LastName = "Garcia";
    PRE.FullName = "Jennifer Garcia";
    PRE.RegularRate = 22.5;
    PRE.PayType = "Hourly";
    PRE.Status = 1;
    ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    add_definition("E00D00R00G00500");
    write_file("7,12/21/2026,8,6050,again\r\n8,12/21/2026,8,6050,again\r\n");
    const Day end = make_date(12, 26, 2026);
    import(end);
    EXPECT_EQ(Access_PRTimDet().Records(), 2);
    EXPECT_EQ(Access_PRImpDig().Records(), 1);
    auto in_batch = [](std::uint16_t batch) {
        int n = 0;
        for (Access_PRTimDet().Set(PRTD_KEYDETAILID); Access_PRTimDet().Next() == data::Level::Benign;)
            n += PRTD.BATCHID == batch;
        return n;
    };
    // a second batch that asks for the warning
    HoldImportBatch(4);
    PRB.WARNALREADYENTERED = 1;
    ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
    const std::string taken =
        "This file was imported into batch 3 on " + format_date(today(), "@d2") + ".|Import it again?";
    session.expect_message(taken, "&No");
    import(end);
    EXPECT_EQ(in_batch(4), 0);
    // the same bytes under another name are the same file
    file_ = (company.folder() / "week-copy.csv").string();
    write_file("7,12/21/2026,8,6050,again\r\n8,12/21/2026,8,6050,again\r\n");
    StoreDefinitionFile(PRLIM, file_);
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session.expect_message(taken, "&No");
    import(end);
    EXPECT_EQ(in_batch(4), 0);
    // wanted again: each employee's timesheet in batch 3 is told, and the file is taken
    session.expect_message(taken, "&Yes");
    session.expect_message(
        "A timesheet for Employee (7) Mary Smith|has already been entered in batch (3) Batch 3.", "OK");
    session.expect_message(
        "A timesheet for Employee (8) Jennifer Garcia|has already been entered in batch (3) Batch 3.", "OK");
    import(end);
    EXPECT_EQ(in_batch(4), 2);
    EXPECT_EQ(in_batch(3), 2);
    EXPECT_EQ(Access_PRImpDig().Records(), 2);
    // a file of other bytes is taken without a question
    write_file("7,12/22/2026,4,6050,new day\r\n");
    session.expect_message("A timesheet for Employee (7) Mary Smith|has already been entered in batch (3)",
                           "OK");
    import(end);
    EXPECT_EQ(in_batch(4), 3);
}

}  // namespace
}  // namespace qal::transfer

namespace qal::transfer {
namespace {

// The preview lists the lines as Import writes them: a 9-hour day split by the daily rule, two
// equal lines of a day merged, the sixth 8-hour day moved whole to overtime by the weekly rule,
// each with its earnings; Import writes exactly those lines.
TEST_F(TimeImportTest, ThePreviewShowsTheLinesAsImportWritesThem) {
    add_definition("E00D00R00G00500", true, true);
    write_file(
        "7,12/21/2026,9,6050,long day\r\n"
        "7,12/22/2026,4,6050,morning\r\n"
        "7,12/22/2026,4,6050,morning\r\n"
        "7,12/23/2026,8,6050,\r\n"
        "7,12/24/2026,8,6050,\r\n"
        "7,12/25/2026,8,6050,\r\n"
        "7,12/26/2026,8,6050,sixth day\r\n");
    std::vector<std::string> shown;
    import(make_date(12, 26, 2026), [&shown](WindowDriver& w) {
        // Employee Name, Employee ID, Date, Regular Hours, G/L Account, Description, then the
        // overtime and premium hours and the three earnings Import writes
        for (int r = 1;
    r <= w.rows("?PREVIEWLIST"); ++r)
            shown.push_back(w.cell("?PREVIEWLIST", r, 4) + " " + w.cell("?PREVIEWLIST", r, 7) + " " +
                            w.cell("?PREVIEWLIST", r, 9) + " " + w.cell("?PREVIEWLIST", r, 10));
});
// Mary's 20.00 and 30.00: 8 x 20 + 1 x 30 = 190; 8 x 20 = 160; the sixth day 8 x 30 = 240
const std::vector<std::string> expected{"8.00 1.00 160.00 30.00", "8.00 0.00 160.00 0.00",
                                        "8.00 0.00 160.00 0.00",  "8.00 0.00 160.00 0.00",
                                        "8.00 0.00 160.00 0.00",  "0.00 8.00 0.00 240.00"};
EXPECT_EQ(shown, expected);
std::vector<std::string> written;
for (Access_PRTimDet().Set(PRTD_KEYDETAILID); Access_PRTimDet().Next() == data::Level::Benign;)
    written.push_back(PRTD.REGHOURS.to_string(2) + " " + PRTD.OVTHOURS.to_string(2) + " " +
                      PRTD.REGEARNINGS.to_string(2) + " " + PRTD.OVTEARNINGS.to_string(2));
EXPECT_EQ(written, expected);
}  // namespace

}  // namespace qal::transfer
}  // namespace qal::transfer
