#pragma once
// The job time tests: a fresh company with a user who may see rates, batch 7 in its buffer as the
// payroll processing window leaves it, a certified job whose carpentry cost code has a prevailing
// wage, a plain cost code, a closed and an inactive job, and employees with their own rates.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "testing/module/fresh_company.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets::testing {

using data::Level;
using framework::WindowDriver;

inline const Day kJobPeriodEnd = make_date(1, 9, 2027);  // a Saturday
inline const Day kJobDay = make_date(1, 4, 2027);        // the Monday before
inline constexpr std::uint16_t kJobBatch = 7;

struct JobEmployee {
    std::uint32_t id;
    const char* last;
    const char* first;
    double regular, overtime, premium;
    std::uint8_t status = 1;
    std::uint8_t executive = 0;
    const char* middle = "";
    const char* suffix = "";
    const char* preferred = "";
    const char* external = "";
};

class JobTimeFixture : public qal::testing::ModuleTest {
  protected:
    JobTimeFixture() {
        ResetTimesheetModule();
        PRREADONLY = 0;
        EXECPR = 0;
        GLO = SuiteSettings{};
        JOBIDLEN = 6;
        COSTCODELEN = 3;
        TRACKPREMIUM = 0;
        PayPeriodEndDate = kJobPeriodEnd;
        rates_right(true);
        PRS = PRStateRecord{};
        PRS.StateID = "CA";
        PRS.UnempEmployerRate = 0.034;
        PRS.UnempEmployeeRate = 0.01;
        EXPECT_EQ(Access_PRState().TryInsert(), Level::Benign);
        PRSW = PRStWCRecord{};
        PRSW.STATEID = "CA";
        PRSW.WCID = "5403";
        PRSW.EMPLOYERRATE = 4.25;
        PRSW.EMPLOYEERATE = 0.5;
        EXPECT_EQ(Access_PRStWC().TryInsert(), Level::Benign);
        add_job("100000", "Main Street Garage", 1, 0, 1);
        add_job("200000", "Old Depot", 1, 1);
        add_job("300000", "Quiet Yard", 0, 0);
        add_cost_code("100000", "101L", "Carpentry", "CARP");
        add_cost_code("100000", "102L", "Cleanup", "");
        // the prevailing wage of carpenters on the certified job, worked by hand in the tests
        JCW = JCWAGERecord{};
        JCW.JobID = "100000";
        JCW.CertID = "CARP";
        JCW.REGRATE = 32.5;
        JCW.OVTRATE = 48.75;
        JCW.PREMIUMRATE = 65;
        EXPECT_EQ(Access_JCWAGE().TryInsert(), Level::Benign);
        PRB = PRBatchRecord{};
        PRB.BatchID = kJobBatch;
        PRB.Description = "Week 1";
        PRB.ALLOWOVERTIME = 1;
        EXPECT_EQ(Access_PRBatch().TryInsert(), Level::Benign);
        TakeBatchSettings(PRB);  // as the batch window does when the batch is highlighted
    }
    ~JobTimeFixture() override {
        PRREADONLY = 0;
        EXECPR = 0;
        JOBIDLEN = 0;
        COSTCODELEN = 0;
        GLO = SuiteSettings{};
        ReportFilter = "";
        PayPeriodEndDate = 0;
        RefreshBatchList = 0;
        ResetTimesheetModule();
    }

    static void rates_right(bool on) {
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        auto& f = Access_UserFile();
        const bool stored = f.TryFetch(USR_KEYUSERID) == Level::Benign;
        USR.ViewWageRatesRight = on ? 1 : 0;
        EXPECT_EQ(stored ? f.TryUpdate() : f.TryInsert(), Level::Benign);
    }
    static void add_job(const char* id, const char* name, std::uint8_t active, std::uint8_t closed,
                        std::uint8_t certified = 0) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = id;
        JCH.JOBNAME = name;
        JCH.Active = active;
        JCH.Closed = closed;
        JCH.Certified = certified;
        EXPECT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
    }
    static void add_cost_code(const char* job, const char* code, const char* description, const char* craft) {
        JCC = JCCOSTRecord{};
        JCC.JobID = job;
        JCC.COSTCODE = code;
        JCC.CostType = "L";
        JCC.DESCRIPTION = description;
        JCC.CertID = craft;
        EXPECT_EQ(Access_JCCOST().TryInsert(), Level::Benign);
    }
    static void add_employee(const JobEmployee& e) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = e.id;
        PRE.LastName = e.last;
        PRE.FirstName = e.first;
        PRE.Middle = e.middle;
        PRE.Suffix = e.suffix;
        PRE.PreferredName = e.preferred;
        PRE.ExternalID = e.external;
        PRE.FullName = std::string(e.first) + " " + e.last;
        PRE.RegularRate = e.regular;
        PRE.OvertimeRate = e.overtime;
        PRE.PremiumRate = e.premium;
        PRE.Status = e.status;
        PRE.Executive = e.executive;
        PRE.TaxState = "CA";
        PRE.UnempState = "CA";
        PRE.WComp = "5403";
        PRE.WCompState = "CA";
        EXPECT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    static std::uint32_t add_timesheet(std::uint32_t employee, const char* type = "T") {
        auto& f = Access_PRTimHd();
        EXPECT_EQ(f.PrimeRecord(), Level::Benign);
        PRTH.BatchID = BatchText(kJobBatch);
        PRTH.EmployeeID = employee;
        PRTH.TYPE = type;
        PRTH.ENDDATE = kJobPeriodEnd;
        EXPECT_EQ(f.TryInsert(), Level::Benign);
        return PRTH.TimesheetID;
    }
    static void add_weekly_line(std::uint32_t timesheet, std::uint32_t employee, const char* hours) {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), Level::Benign);
        PRTD.TIMESHEETID = timesheet;
        PRTD.EmployeeID = employee;
        PRTD.RecordType = 1;
        PRTD.DETAILTYPE = "G/L Account";
        PRTD.Date = kJobDay;
        PRTD.REGHOURS = Decimal::from_text(hours);
        EXPECT_EQ(f.TryInsert(), Level::Benign);
    }

    // The PRTimHd rows of the batch, by employee.
    static std::vector<PRTimHdRecord> timesheets_of(std::uint32_t employee) {
        std::vector<PRTimHdRecord> out;
        auto& f = Access_PRTimHd();
        f.Set();
        while (f.Next() == Level::Benign)
            if (PRTH.EmployeeID == employee && PRTH.BatchID.clip() == BatchText(kJobBatch))
                out.push_back(PRTH);
        return out;
    }
    static std::optional<PRTimHdRecord> timesheet(std::uint32_t id) {
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = id;
        if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != Level::Benign) return std::nullopt;
        return PRTH;
    }
    static std::vector<PRTimDetRecord> job_lines() {
        std::vector<PRTimDetRecord> out;
        auto& f = Access_PRTimDet();
        f.Set();
        while (f.Next() == Level::Benign)
            if (PRTD.JOBTIMESHEETID != 0) out.push_back(PRTD);
        return out;
    }
    static std::vector<PRTimHdJRecord> job_timesheets() {
        std::vector<PRTimHdJRecord> out;
        auto& f = Access_PRTimHdJ();
        f.Set();
        while (f.Next() == Level::Benign) out.push_back(PRTHJ);
        return out;
    }
    // The job timesheet in the PRTimHdJ buffer and the batch in PRBatch, as the batch window
    // leaves them before it opens the form.
    static void position_on(const PRTimHdJRecord& job) {
        PRTHJ = job;
        PRB = PRBatchRecord{};
        PRB.BatchID = kJobBatch;
        EXPECT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), Level::Benign);
    }
    static void position_on_new() {
        PRTHJ = PRTimHdJRecord{};
        position_on(PRTHJ);
    }
};

// Types one line into the job time line window.
struct TypedLine {
    const char* employee;
    const char* cost_code;
    const char* regular;
    const char* overtime = "";
};
inline void type_line(WindowDriver& w, const TypedLine& l) {
    w.type("?ENTEREDEMPLOYEE", l.employee);
    w.type("?PRTD:COSTCODE", l.cost_code);
    w.type("?PRTD:REGHOURS", l.regular);
    if (*l.overtime) w.type("?PRTD:OVTHOURS", l.overtime);
}

}  // namespace qal::timesheets::testing
