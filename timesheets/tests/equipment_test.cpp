// Equipment usage of timesheet lines: the weekly and bi-weekly line's window (units per day over
// all the line's days, rate, charge, distribution, location, Cancel), the prevailing-wage raise on
// OK, the single line's window opened from the single-day form, and the usage-log batch picker.
#include <gtest/gtest.h>

#include "platform/data/records/EQBATCH.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/Systems.h"
#include "timesheets/LogEquipmentTime.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/tests/line_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Decimal dec(const char* s) {
    return Decimal::from_text(s);
}

class EquipmentTest : public LineFixture {
  protected:
    EquipmentTest() {
        add_equipment("DOZER1", "D6 Dozer", "45.00", 1);
        add_equipment("LOADER", "Old loader", "30.00", 0);
        add_cost_code("100000", "101E", "E", "Equipment");
        TimesheetModule().DAYNAME[0] = "Sun";
        TimesheetModule().DAYNAME[13] = "Sat";
    }
    ~EquipmentTest() override { TimesheetModule().GridMode = 0; }

    static void add_equipment(const char* id, const char* name, const char* rate, std::uint8_t active,
                              const char* operator_class = "") {
        EQH = EQHEADERRecord{};
        EQH.EquipmentID = id;
        EQH.Description = name;
        EQH.USAGEUNIT = "Hour";
        EQH.ChargeRate = dec(rate);
        EQH.Active = active;
        EQH.OperatorCertID = operator_class;
        EXPECT_EQ(Access_EQHEADER().TryInsert(), Level::Benign);
    }

    // A job line with 8 regular hours on each of the given days (1-based), made the current line.
    static void job_line(std::initializer_list<int> days) {
        PRTempQ().ClearBuffer();
        TMPQ.QDETAILTYPE = "Job";
        TMPQ.QJOBID = "100000";
        TMPQ.QCOSTCODE = "101L";
        TMPQ.QREGRATE = 20;
        for (int d : days) TMPQ.*kRegHours[static_cast<std::size_t>(d - 1)] = 8;
        PRTempQ().Add();
    }
    static Decimal units(int day) { return (TMPQ.*kLogHours[static_cast<std::size_t>(day - 1)]).value(); }
};

TEST_F(EquipmentTest, AWeeklyLinesUnitsFollowItsHoursUntilTypedPerDay) {
    job_line({2, 3, 4, 5, 6});
    session.next_window("WeeklyEquipment", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Equipment Usage Entry");
        EXPECT_FALSE(w.visible("?DAYGROUP"));
        // a job line charges the equipment to the job's equipment cost code, where the job is
        EXPECT_EQ(w.text("?QEQUIPMENTDETAILTYPE"), "Job");
        EXPECT_EQ(w.text("?QEQUIPMENTJOB"), "100000");
        EXPECT_EQ(w.text("?QEQUIPMENTCOSTCODE"), "101E");
        EXPECT_EQ(w.text("?QEQUIPMENTLOCATION"), "100000");
        EXPECT_FALSE(w.visible("?QEQUIPMENTACCOUNT"));
        EXPECT_EQ(w.text("?LOC:ACCOUNTJOBDESCRIPTION"), "Main Street Garage");
        EXPECT_EQ(w.text("?LOC:COSTCODEDESCRIPTION"), "Equipment");
        w.type("?QEQUIPMENTUSED", "DOZER1");
        EXPECT_EQ(w.text("?EQUIPMENTDESCRIPTION"), "D6 Dozer");
        EXPECT_EQ(w.text("?EQH:USAGEUNIT"), "Per Hour");
        EXPECT_EQ(TMPQ.QEQUIPMENTCHARGE.value(), dec("1800"));  // 40 units at 45.00
        w.choose("?TRACKDAYS", "Specify number of equipment units used each day");
        EXPECT_TRUE(w.visible("?DAYGROUP"));
        EXPECT_TRUE(w.visible("?QLOGHOURS7"));
        EXPECT_FALSE(w.visible("?QLOGHOURS8"));
        w.type("?QLOGHOURS3", "4.5");
        EXPECT_EQ(TMPQ.QEQUIPMENTCHARGE.value(), dec("1642.50"));
        // an overtyped rate gives the charge from the typed rate
        w.type("?QEQUIPMENTRATE", "40.125");
        EXPECT_EQ(TMPQ.QEQUIPMENTCHARGE.value(), dec("1464.56"));  // 36.5 x 40.125 = 1464.5625
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCompleted);
    EXPECT_EQ(TMPQ.QEQUIPMENTUSED.clip(), "DOZER1");
    EXPECT_EQ(units(2), dec("8"));
    EXPECT_EQ(units(3), dec("4.5"));
    EXPECT_EQ(units(1), dec("0"));
    EXPECT_EQ(TimesheetModule().TRACKDAYS, 1);
    // the line opens again with its own units per day
    session.next_window("WeeklyEquipment", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?DAYGROUP"));
        EXPECT_EQ(w.text("?QLOGHOURS3"), "4.50");
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCompleted);
}

TEST_F(EquipmentTest, ABiweeklyLineShowsEditsAndTotalsAllFourteenDaysAndCancelPutsThemBack) {
    TimesheetModule().GridMode = 2;
    job_line({1, 8, 14});
    TMPQ.QEQUIPMENTUSED = "DOZER1";
    TMPQ.QEQUIPMENTRATE = 45;
    TMPQ.QEQUIPMENTLOCATION = "YARD";
    TMPQ.*kLogHours[13] = 8;
    TMPQ.*kLogHours[7] = 8;
    TMPQ.*kLogHours[0] = 2;  // differs from the day's hours: units were typed per day
    PRTempQ().Put();
    session.next_window("WeeklyEquipment", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?DAYGROUP"));
        EXPECT_TRUE(w.visible("?QLOGHOURS14"));
        EXPECT_EQ(w.text("?DAY14NAME"), "Sat");
        EXPECT_EQ(w.text("?QEQUIPMENTLOCATION"), "YARD");      // the line's own location
        EXPECT_EQ(TMPQ.QEQUIPMENTCHARGE.value(), dec("810"));  // 18 units
        w.type("?QLOGHOURS12", "3");
        EXPECT_EQ(TMPQ.QEQUIPMENTCHARGE.value(), dec("945"));
        w.choose("?TRACKDAYS", 1);  // back to the hours: all fourteen days follow them
        EXPECT_EQ(TMPQ.QEQUIPMENTCHARGE.value(), dec("1080"));
        EXPECT_EQ((TMPQ.*kLogHours[11]).value(), dec("0"));
        w.type("?QEQUIPMENTLOCATION", "SITE 4");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCancelled);
    EXPECT_EQ(units(1), dec("2"));
    EXPECT_EQ(units(8), dec("8"));
    EXPECT_EQ(units(12), dec("0"));
    EXPECT_EQ(units(14), dec("8"));
    EXPECT_EQ(TMPQ.QEQUIPMENTLOCATION.clip(), "YARD");

    // the close box keeps what was changed
    session.next_window("WeeklyEquipment", [](WindowDriver& w) { w.type("?QLOGHOURS12", "5").close(); });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCancelled);
    EXPECT_EQ(units(12), dec("5"));
}

TEST_F(EquipmentTest, InactiveEquipmentAndClosedJobsAreRefusedAndABareCostCodeGetsTheEquipmentType) {
    add_job("200000", "Closed job", 0, 1);
    job_line({2});
    session.expect_message("Assign to Inactive Equipment?", BUTTON_NO);
    session.expect_message("Job is Closed", BUTTON_OK);
    session.next_window("WeeklyEquipment", [](WindowDriver& w) {
        w.type("?QEQUIPMENTUSED", "LOADER");
        EXPECT_EQ(w.text("?QEQUIPMENTUSED"), "");
        w.type("?QEQUIPMENTJOB", "200000");  // closed and inactive: only the closed message
        EXPECT_EQ(w.text("?QEQUIPMENTJOB"), "");
        w.type("?QEQUIPMENTJOB", "100000").type("?QEQUIPMENTCOSTCODE", "101");
        EXPECT_EQ(w.text("?QEQUIPMENTCOSTCODE"), "101E");
        w.choose("?QEQUIPMENTDETAILTYPE", "G/L Account");
        EXPECT_TRUE(w.visible("?QEQUIPMENTACCOUNT"));
        EXPECT_FALSE(w.visible("?QEQUIPMENTJOB"));
        w.type("?QEQUIPMENTACCOUNT", "10000000");
        EXPECT_EQ(w.text("?LOC:ACCOUNTJOBDESCRIPTION"), "Shop wages");
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCompleted);
    EXPECT_EQ(TMPQ.QEQUIPMENTJOB.clip(), "100000");  // kept while hidden
    EXPECT_EQ(TMPQ.QEQUIPMENTACCOUNT.clip(), "10000000");
}

TEST_F(EquipmentTest, OkOnAPrevailingWageJobRaisesOnlyTheRatesBelowTheOperatorsClass) {
    add_equipment("CRANE", "Crane", "90.00", 1, "OPER");
    JCH.JOBID = "100000";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), Level::Benign);
    JCH.Certified = 1;
    ASSERT_EQ(Access_JCHeader().TryUpdate(), Level::Benign);
    JCW = JCWAGERecord{};
    JCW.JobID = "100000";
    JCW.CertID = "OPER";
    JCW.REGRATE = 18;  // below the employee's 20: stays
    JCW.OVTRATE = 36;
    JCW.PREMIUMRATE = 50;
    ASSERT_EQ(Access_JCWAGE().TryInsert(), Level::Benign);
    job_line({2});
    TMPQ.QOVTRATE = 30;
    TMPQ.QPREMIUMRATE = 40;
    PRTempQ().Put();
    session.next_window("WeeklyEquipment",
                        [](WindowDriver& w) { w.type("?QEQUIPMENTUSED", "CRANE").press("?CLOSE"); });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCompleted);
    EXPECT_EQ(TMPQ.QCERTID.clip(), "OPER");
    EXPECT_EQ(TMPQ.QREGRATE, 20);
    EXPECT_EQ(TMPQ.QOVTRATE, 36);
    EXPECT_EQ(TMPQ.QPREMIUMRATE, 50);

    // a ledger line is never raised
    job_line({2});
    TMPQ.QDETAILTYPE = "G/L Account";
    TMPQ.QGLACCOUNT = "10000000";
    PRTempQ().Put();
    session.next_window("WeeklyEquipment", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?QEQUIPMENTACCOUNT"), "10000000");
        w.type("?QEQUIPMENTUSED", "CRANE").press("?CLOSE");
    });
    EXPECT_EQ(open("WeeklyEquipment"), RequestCompleted);
    EXPECT_EQ(TMPQ.QCERTID.clip(), "");
    EXPECT_EQ(TMPQ.QOVTRATE, 0);
}

TEST_F(EquipmentTest, TheSingleDayLineRecordsItsEquipmentWithTheLine) {
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "Job").type("?PRTD:JOBID", "100000").type("?PRTD:COSTCODE", "101");
        w.type("?PRTD:REGHOURS", "6").press("?EQUIPMENT");
        w.press("?OK");
    });
    session.next_window("LogEquipmentTime", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?QEQUIPMENTCOSTCODE"), "101E");
        EXPECT_EQ(w.text("?PRTD:EQUIPMENTUNITS"), "6.00");  // the line's hours proposed
        w.type("?QEQUIPMENTUSED", "DOZER1").type("?PRTD:EQUIPMENTUNITS", "5").press("?CLOSE");
    });
    EXPECT_EQ(open("UpdatePRTimDetDaily", InsertRecord), RequestCompleted);
    auto& f = Access_PRTimDet();
    f.Set(PRTD_KEYDETAILID);
    ASSERT_EQ(f.Next(), Level::Benign);
    EXPECT_EQ(PRTD.EquipmentUsed.clip(), "DOZER1");
    EXPECT_EQ(PRTD.EQUIPMENTUNITS.value(), dec("5"));
    EXPECT_EQ(PRTD.EQUIPMENTCHARGE.value(), dec("225"));
    EXPECT_EQ(PRTD.EquipmentJob.clip(), "100000");

    // Cancel puts the line's equipment fields back
    PRTD.EquipmentUsed = "DOZER1";
    session.next_window("LogEquipmentTime", [](WindowDriver& w) {
        w.type("?PRTD:EQUIPMENTUNITS", "9").type("?QEQUIPMENTLOCATION", "PIT").press("?CANCEL");
    });
    EXPECT_EQ(open("LogEquipmentTime"), RequestCancelled);
    EXPECT_EQ(PRTD.EQUIPMENTUNITS.value(), dec("5"));
    EXPECT_EQ(PRTD.EquipmentLocation.clip(), "100000");
}

TEST_F(EquipmentTest, TheUsageLogBatchPickerListsTheBatchesAndAnswersThePick) {
    session.next_window("SelectEQBatch", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?BROWSE:1"), 0);
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("SelectEQBatch", SelectRecord), RequestCancelled);
    for (std::uint16_t id : {3, 1}) {
        EQB = EQBATCHRecord{};
        EQB.BATCHID = id;
        EQB.DESCRIPTION = id == 1 ? "Week one" : "Week three";
        ASSERT_EQ(Access_EQBATCH().TryInsert(), Level::Benign);
    }
    session.next_window("SelectEQBatch", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Select a Usage Log Batch");
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(clip(w.cell("?BROWSE:1", 1, 2)), "Week one");
        w.select_row("?BROWSE:1", 2).press("?SELECT:2");
    });
    EXPECT_EQ(open("SelectEQBatch", SelectRecord), RequestCompleted);
    EXPECT_EQ(EQB.BATCHID, 3);
}

}  // namespace
}  // namespace qal::timesheets::testing
