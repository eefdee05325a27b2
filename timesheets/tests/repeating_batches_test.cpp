// After-posting routines: repeating batches rolled forward a period, job timesheet headers
// rebuilt, jobs' last payroll dates, and the fiscal-period check of voids.
#include <gtest/gtest.h>

#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/posting_control.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/RepeatingBatchDates.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Day d(int month, int day, int year) {
    return make_date(month, day, year);
}

TEST(RepeatingBatchDates, FollowTheFrequency) {
    struct Case {
        Day from;
        std::uint8_t type;
        int days;
        Day to;
    };
    const Case cases[] = {
        {d(1, 15, 2025), 1, 0, d(1, 31, 2025)},  {d(1, 31, 2025), 1, 0, d(2, 15, 2025)},
        {d(1, 5, 2025), 1, 0, d(1, 20, 2025)},   {d(1, 20, 2025), 1, 0, d(2, 5, 2025)},
        {d(1, 30, 2025), 1, 0, d(2, 15, 2025)},  {d(1, 28, 2025), 1, 0, d(2, 13, 2025)},
        {d(2, 28, 2024), 1, 0, d(3, 13, 2024)},  {d(2, 29, 2024), 1, 0, d(3, 15, 2024)},
        {d(12, 31, 2024), 1, 0, d(1, 15, 2025)}, {d(12, 20, 2024), 1, 0, d(1, 5, 2025)},
        {d(1, 31, 2025), 2, 0, d(2, 28, 2025)},  {d(1, 31, 2024), 2, 0, d(2, 29, 2024)},
        {d(3, 28, 2025), 2, 0, d(4, 30, 2025)},  {d(12, 10, 2024), 2, 0, d(1, 10, 2025)},
        {d(1, 29, 2025), 2, 0, d(2, 28, 2025)},  {d(11, 30, 2025), 2, 0, d(12, 31, 2025)},
        {d(12, 28, 2024), 2, 0, d(1, 31, 2025)}, {d(3, 3, 2025), 0, 14, d(3, 17, 2025)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextRepeatDate(c.from, c.type, c.days), c.to) << c.from << " type " << int(c.type);
}

class RepeatingBatchesTest : public BatchFixture {
  protected:
    static void set_repeat(std::uint16_t id, std::uint8_t type, int days) {
        PRB.BatchID = id;
        ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
        PRB.REPEATING = 1;
        PRB.FREQUENCYTYPE = type;
        PRB.FREQUENCY = Decimal(days);
        ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
    }
    static void date_header(std::uint32_t id, Day end) {
        PRTH.TimesheetID = id;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        PRTH.ENDDATE = end;
        ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    }
    static std::uint32_t dated_line(std::uint32_t timesheet, Day date, const char* type = "G/L Account",
                                    const char* job = "") {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = timesheet;
        PRTD.RecordType = 1;
        PRTD.Date = date;
        PRTD.DETAILTYPE = type;
        PRTD.JobID = job;
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRTD.DetailID;
    }
    static Day header_end(std::uint32_t id) {
        PRTH.TimesheetID = id;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        return PRTH.ENDDATE;
    }
    static PRTimDetRecord line(std::uint32_t id) {
        PRTD.DetailID = id;
        EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        return PRTD;
    }
    static void call(const char* name) { (void)ProcedureTable::instance().call(name); }
};

TEST_F(RepeatingBatchesTest, TaggedRepeatingBatchesMoveOnAPeriodWithTheirDatedLines) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    add_batch({.id = 3});
    set_repeat(1, 1, 0);  // twice a month
    set_repeat(3, 0, 0);  // every 0 days: not rolled
    add_timesheet(10, 1, 7);
    add_timesheet(11, 1, 8, "H");
    add_timesheet(20, 2, 7);  // not repeating
    add_timesheet(30, 3, 7);
    date_header(10, d(1, 15, 2025));
    date_header(11, d(1, 31, 2025));
    date_header(20, d(1, 15, 2025));
    date_header(30, d(1, 15, 2025));
    const auto dated = dated_line(10, d(1, 13, 2025));
    const auto undated = dated_line(10, 0);
    PRTHJ = PRTimHdJRecord{};
    ASSERT_EQ(Access_PRTimHdJ().PrimeRecord(), data::Level::Benign);
    PRTHJ.BATCHID = "1";
    PRTHJ.ENDDATE = d(1, 15, 2025);
    PRTHJ.LastTimesheetDate = d(1, 14, 2025);
    ASSERT_EQ(Access_PRTimHdJ().TryInsert(), data::Level::Benign);
    const auto job_header = PRTHJ.RECORDID;
    for (std::uint32_t b : {1u, 2u, 3u}) BrowsePRBatch::Tag(b);
    call("RollRepeatingBatches");
    EXPECT_EQ(header_end(10), d(1, 31, 2025));
    EXPECT_EQ(header_end(11), d(2, 15, 2025));  // handchecks roll too
    EXPECT_EQ(header_end(20), d(1, 15, 2025));
    EXPECT_EQ(header_end(30), d(1, 15, 2025));
    EXPECT_EQ(line(dated).Date, d(1, 29, 2025));
    EXPECT_EQ(line(undated).Date, 0);
    PRTHJ.RECORDID = job_header;
    ASSERT_EQ(Access_PRTimHdJ().TryFetch(PRTHJ_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PRTHJ.ENDDATE, d(1, 31, 2025));
    EXPECT_EQ(PRTHJ.LastTimesheetDate, d(1, 30, 2025));
    EXPECT_EQ(batch(1)->REPEATING, 1);
}

TEST_F(RepeatingBatchesTest, JobLinesBelongToTheirBatchsJobHeadersWithFreshNumbers) {
    add_batch({.id = 1});
    add_timesheet(10, 1, 7);
    date_header(10, d(2, 7, 2025));
    const auto a = dated_line(10, d(2, 3, 2025), "Job", "J-1");
    const auto b = dated_line(10, d(2, 4, 2025), "Job", "J-1");
    const auto c = dated_line(10, d(2, 4, 2025), "Job", "J-2");
    const auto gl = dated_line(10, d(2, 4, 2025));
    // a stale header of another batch that no line points to
    PRTHJ = PRTimHdJRecord{};
    ASSERT_EQ(Access_PRTimHdJ().PrimeRecord(), data::Level::Benign);
    PRTHJ.BATCHID = "9";
    PRTHJ.JobID = "J-9";
    ASSERT_EQ(Access_PRTimHdJ().TryInsert(), data::Level::Benign);
    const auto stale = PRTHJ.JOBTIMESHEETID;
    PRTH.TimesheetID = 10;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    call("RebuildJobTimesheetHeaders");
    EXPECT_EQ(PRTH.TimesheetID, 10u);  // the buffer is left as it was
    EXPECT_EQ(line(a).JOBTIMESHEETID, line(b).JOBTIMESHEETID);
    EXPECT_NE(line(a).JOBTIMESHEETID, line(c).JOBTIMESHEETID);
    EXPECT_NE(line(a).JOBTIMESHEETID, 0u);
    EXPECT_NE(line(a).JOBTIMESHEETID, stale);
    EXPECT_EQ(line(gl).JOBTIMESHEETID, 0u);
    EXPECT_EQ(Access_PRTimHdJ().Records(), 2);
    PRTHJ = PRTimHdJRecord{};
    PRTHJ.BATCHID = "1";
    PRTHJ.JobID = "J-1";
    ASSERT_EQ(Access_PRTimHdJ().TryFetch(PRTHJ_KEYBATCHJOB), data::Level::Benign);
    EXPECT_EQ(PRTHJ.JOBTIMESHEETID, line(a).JOBTIMESHEETID);
    EXPECT_EQ(PRTHJ.ENDDATE, d(2, 7, 2025));
}

TEST_F(RepeatingBatchesTest, JobsKeepTheirLastPayrollDateAndAVoidRecomputesIt) {
    for (const char* job : {"J-1", "J-2"}) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = job;
        JCH.LastPayrollDate = d(1, 10, 2025);
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    const auto paycheck = [](std::int32_t id, std::int32_t journal, std::uint32_t voided, Day end) {
        PRTR = PRTransRecord{};
        PRTR.TransID = id;
        PRTR.PostedJournalNo = journal;
        PRTR.Voided = voided;
        PRTR.PeriodEndDate = end;
        ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    };
    const auto job_line = [](std::int32_t trans, const char* job, Day date, Day end) {
        PRDET = PRDetailRecord{};
        ASSERT_EQ(Access_PRDetail().PrimeRecord(), data::Level::Benign);
        PRDET.TransID = trans;
        PRDET.DetailType = "Job";
        PRDET.JobID = job;
        PRDET.Date = date;
        PRDET.PeriodEndDate = end;
        ASSERT_EQ(Access_PRDetail().TryInsert(), data::Level::Benign);
    };
    paycheck(1, 4, 0, d(1, 5, 2025));  // an earlier posting on J-2
    job_line(1, "J-2", d(1, 3, 2025), d(1, 5, 2025));
    paycheck(2, 4, 0, d(1, 31, 2025));
    job_line(2, "J-2", d(1, 20, 2025), d(1, 31, 2025));
    paycheck(3, 5, 0, d(2, 14, 2025));  // this posting: J-1 later, J-2 voided
    job_line(3, "J-1", 0, d(2, 14, 2025));
    job_line(3, "J-1", d(2, 11, 2025), d(2, 14, 2025));
    job_line(3, "J-9", d(2, 12, 2025), d(2, 14, 2025));  // a job not on file: passed over
    paycheck(4, 5, 2, d(1, 31, 2025));
    job_line(4, "J-2", d(1, 20, 2025), d(1, 31, 2025));
    job_line(4, "J-9", d(1, 21, 2025), d(1, 31, 2025));
    PRTR.TransID = 2;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), data::Level::Benign);
    PRTR.Voided = 4;  // the void took the January 20 paycheck
    ASSERT_EQ(Access_PRTrans().TryUpdate(), data::Level::Benign);
    paycheck(6, 4, 0, d(1, 5, 2025));  // an earlier posting's paycheck last in the file
    // the ledger names the posting just made
    SYS = SystemsRecord{};
    SYS.LastPostingJournalNo = 5;
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    call("UpdateJobsLastPayroll");
    JCH.JOBID = "J-1";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    EXPECT_EQ(JCH.LastPayrollDate, d(2, 14, 2025));
    JCH.JOBID = "J-2";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    EXPECT_EQ(JCH.LastPayrollDate, d(1, 3, 2025));  // earlier than before: only what stands counts
    JCH.JOBID = "J-9";
    EXPECT_NE(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign) << "no job made";
}

TEST_F(RepeatingBatchesTest, AVoidInAClosedPeriodIsMarkedForTheController) {
    add_batch({.id = 1});
    add_timesheet(10, 1, 7, "V");
    PRTH.TimesheetID = 10;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    PRTH.CheckNo = "1001";
    PRTH.VOIDTYPE = "C";
    ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    PRTR = PRTransRecord{};
    PRTR.TransID = 1;
    PRTR.EmployeeID = 7;
    PRTR.CheckNo = "1001";
    PRTR.FPPosted = 3;
    PRTR.FPPaid = 4;
    ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    const auto period = [](std::uint16_t p, const char* status) {
        GLF = GLFISCALRecord{};
        GLF.FiscalPeriod = p;
        GLF.Status = status;
        ASSERT_EQ(Access_GLFISCAL().TryInsert(), data::Level::Benign);
    };
    period(3, "C");
    period(4, "O");
    BrowsePRBatch::Tag(1);
    call("CheckVoidFiscalPeriods");
    EXPECT_EQ(clip(BADTYPE), "");  // a check-only void looks at the paid period alone
    GLF.FiscalPeriod = 4;
    ASSERT_EQ(Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP), data::Level::Benign);
    GLF.Status = "C";
    ASSERT_EQ(Access_GLFISCAL().TryUpdate(), data::Level::Benign);
    call("CheckVoidFiscalPeriods");
    EXPECT_EQ(clip(BADTYPE), "!");
    BADTYPE.clear();
}

TEST_F(RepeatingBatchesTest, APayablesBatchInUseIsNamedWithItsUser) {
    session.expect_message(
        "user BOB is currently|entering or editing Accounts Payable Invoices in AP |Invoice Batch #12.", 1u);
    const Value args[] = {Value("BOB"), Value(12)};
    (void)ProcedureTable::instance().call("ShowPayablesBatchInUse", args);
}

TEST_F(RepeatingBatchesTest, ACompletePostingRollsTheTaggedRepeatingBatch) {
    add_batch({.id = 1});
    set_repeat(1, 0, 7);
    add_timesheet(10, 1, 7);
    date_header(10, d(3, 7, 2025));
    answers()["POSTINGCONTROL"] = [](int) {
        POSTTYPE = 99;
        return 1;
    };
    NET = NetUserRecord{};
    NET.USERID = "ADM";
    NET.COMPANYID = COMPANYID.clip();
    ASSERT_EQ(Access_NetUser().TryInsert(), data::Level::Benign);
    add_employee(7, "Able", "Ann");
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?POST");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(header_end(10), d(3, 14, 2025));
    EXPECT_EQ(POSTTYPE, 0);
}

// The posting keeps a repeating batch's timesheets and removes its one-time entries (stood in for
// here); every entry list then shows what the batch kept, each row with its type text, right
// after the posting and in a reopened window alike.
TEST_F(RepeatingBatchesTest, EntryListsShowTheKeptTimesheetsAfterPostingAndReopening) {
    add_batch({.id = 3, .sort = 10, .description = "Office"});
    add_batch({.id = 7, .sort = 20, .description = "Weekly crew"});
    set_repeat(7, 0, 7);
    add_employee(41, "Able", "Ann");
    add_employee(42, "Baker", "Bob");
    add_timesheet(30, 3, 41, "T");
    add_timesheet(70, 7, 41, "T");
    add_timesheet(71, 7, 42, "T");
    add_timesheet(72, 7, 42, "H");
    add_timesheet(73, 7, 41, "V");
    answers()["POSTINGCONTROL"] = [](int) {
        for (const std::uint32_t one_time : {72u, 73u}) {
            PRTH.TimesheetID = one_time;
            if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign)
                (void)Access_PRTimHd().Delete();
        }
        POSTTYPE = 99;
        return 1;
    };
    NET = NetUserRecord{};
    NET.USERID = "ADM";
    NET.COMPANYID = COMPANYID.clip();
    ASSERT_EQ(Access_NetUser().TryInsert(), data::Level::Benign);
    const auto kept_rows = [](WindowDriver& w, const char* when) {
        struct Tab {
            int tab;
            const char* list;
            int type_column;
        };
        for (const Tab& t :
             {Tab{1, "?LIST:TIMEBYEMPLOYEE", 9}, Tab{3, "?LIST:HANDCHECKS", 6}, Tab{4, "?LIST:VOIDS", 5}}) {
            w.choose("?SHEET1", t.tab);
            ASSERT_EQ(w.rows(t.list), 2) << when << " " << t.list;
            for (int row = 1; row <= 2; ++row)
                EXPECT_EQ(trimmed(w.cell(t.list, row, t.type_column)), "Timesheet") << when << " " << t.list;
        }
    };
    session.next_window("BrowsePRBatch", [&](WindowDriver& w) {
        w.select_row("?BROWSE:1", 2, 2).press("?DASTAG");
        w.press("?POST");
        kept_rows(w, "after posting");
        w.close();
    });
    open("BrowsePRBatch");
    session.next_window("BrowsePRBatch", [&](WindowDriver& w) {
        // the window opens on the first batch of the manual order, whose timesheet it shows
        ASSERT_EQ(w.selected_row("?BROWSE:1"), 1);
        w.choose("?SHEET1", 3);
        ASSERT_EQ(w.rows("?LIST:HANDCHECKS"), 1);
        EXPECT_EQ(trimmed(w.cell("?LIST:HANDCHECKS", 1, 1)), "30");
        w.select_row("?BROWSE:1", 2, 2);
        kept_rows(w, "reopened");
        w.close();
    });
    open("BrowsePRBatch");
}

}  // namespace
}  // namespace qal::timesheets::testing
