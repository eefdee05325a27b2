#pragma once
// The line windows' tests: a fresh company with a user who may see rates, a batch, an employee
// with rates and insurance codes, a timesheet whose period ends on Saturday 2 January 2027, a job
// with a cost code, an account and the state rate rows; the header, batch and employee buffers
// stay positioned on them as the timesheet form leaves them for its line windows.
#include <gtest/gtest.h>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimHd.h"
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

inline const Day kLinePeriodEnd = make_date(1, 2, 2027);  // a Saturday

class LineFixture : public qal::testing::ModuleTest {
  protected:
    LineFixture() {
        ResetTimesheetModule();
        LastJobID = "";
        PRREADONLY = 0;
        GLO = SuiteSettings{};
        JOBIDLEN = 6;
        COSTCODELEN = 3;
        ACCNUMLEN = {4, 2, 2};
        TRACKPREMIUM = 0;
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        EXPECT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        add_state("CA", 0.034, 0.01);
        add_wc("CA", "5403", 4.25, 0.5);
        add_job("100000", "Main Street Garage", 1, 0);
        add_cost_code("100000", "101L", "L", "Labor");
        GLM = GLMasterRecord{};
        GLM.Account = "10000000";
        GLM.Description = "Shop wages";
        EXPECT_EQ(Access_GLMaster().TryInsert(), Level::Benign);
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ann Baker";
        PRE.RegularRate = 20;
        PRE.OvertimeRate = 30;
        PRE.PremiumRate = 40;
        PRE.TaxState = "CA";
        PRE.UnempState = "CA";
        PRE.WComp = "5403";
        PRE.WCompState = "CA";
        EXPECT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        batch();
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = 1;
        PRTH.BatchID = BatchText(1);
        PRTH.EmployeeID = 7;
        PRTH.ENDDATE = kLinePeriodEnd;
        EXPECT_EQ(Access_PRTimHd().TryInsert(), Level::Benign);
        TimesheetModule().WageRateSource = "J";
    }
    ~LineFixture() override {
        PRREADONLY = 0;
        JOBIDLEN = 0;
        COSTCODELEN = 0;
        ACCNUMLEN = {};
        GLO = SuiteSettings{};
        ReportFilter = "";
        LastJobID = "";
        ResetTimesheetModule();
    }

    // The batch in its buffer, as the form leaves it; options through the callback.
    template <class F = void (*)(PRBatchRecord&)>
    void batch(F options = [](PRBatchRecord&) {}) {
        PRB = PRBatchRecord{};
        PRB.BatchID = 1;
        PRB.DEFAULTDETAILTYPE = "Job";
        PRB.ALLOWOVERTIME = 1;
        options(PRB);
        auto& f = Access_PRBatch();
        const PRBatchRecord want = PRB;
        if (f.TryFetch(PRB_KEYBATCHID) == Level::Benign) {
            PRB = want;
            EXPECT_EQ(f.TryUpdate(), Level::Benign);
        } else {
            PRB = want;
            EXPECT_EQ(f.TryInsert(), Level::Benign);
        }
        PRB = want;
        TakeBatchSettings(PRB);  // as the batch window does when the batch is highlighted
    }
    static void add_state(const char* id, double employer, double employee, std::uint8_t wc_base = 0) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        PRS.UnempEmployerRate = employer;
        PRS.UnempEmployeeRate = employee;
        PRS.WCBase = wc_base;
        EXPECT_EQ(Access_PRState().TryInsert(), Level::Benign);
    }
    static void add_wc(const char* state, const char* code, double employer, double employee) {
        PRSW = PRStWCRecord{};
        PRSW.STATEID = state;
        PRSW.WCID = code;
        PRSW.EMPLOYERRATE = employer;
        PRSW.EMPLOYEERATE = employee;
        EXPECT_EQ(Access_PRStWC().TryInsert(), Level::Benign);
    }
    static void add_job(const char* id, const char* name, std::uint8_t active, std::uint8_t closed) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = id;
        JCH.JOBNAME = name;
        JCH.Active = active;
        JCH.Closed = closed;
        EXPECT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
    }
    static void add_cost_code(const char* job, const char* code, const char* type, const char* description) {
        JCC = JCCOSTRecord{};
        JCC.JobID = job;
        JCC.COSTCODE = code;
        JCC.CostType = type;
        JCC.DESCRIPTION = description;
        EXPECT_EQ(Access_JCCOST().TryInsert(), Level::Benign);
    }
    // Opens a line window for a new line ('I') or the current line ('C').
    int open_line(const char* procedure, char action) {
        TimesheetModule().LineAction = static_cast<std::uint8_t>(action);
        return open(procedure);
    }
    static PRTmpQRecord line(std::size_t row) {
        EXPECT_TRUE(PRTempQ().Get(row));
        return TMPQ;
    }
};

}  // namespace qal::timesheets::testing
