#pragma once
// The line routines' tests: a fresh company with the dictionaries, jobs, cost codes and wage
// tables a timesheet line's rates and codes come from, and a line editor whose window only
// records what the routines asked of it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCPIECE.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTabl.h"
#include "testing/module/fresh_company.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets::testing {

// A line editor's window reduced to what the routines change on it.
struct RecordingLine : LineEditorContext {
    explicit RecordingLine(LineEditor e) : LineEditorContext(e) {}
    bool accept_all = false;
    int redraws = 0;
    int cost_code_posts = 0;
    std::string wc_picture, liability_picture;
    int meter = -1;  // -1 never set
    std::map<std::size_t, long> colours;

    bool AcceptAllPass() const override { return accept_all; }
    void Redraw() override { ++redraws; }
    void SetWCRatePicture(std::string_view p) override { wc_picture = p; }
    void SetLiabilityRatePicture(std::string_view p) override { liability_picture = p; }
    void PostCostCodeAccepted() override { ++cost_code_posts; }
    void ShowMeter(bool shown) override { meter = shown ? 1 : 0; }
    void SetDayTotalColour(std::size_t day, long colour) override { colours[day] = colour; }
};

inline Decimal D(const char* text) {
    return Decimal::from_text(text);
}

class LineRatesFixture : public qal::testing::ModuleTest {
  protected:
    LineRatesFixture() { clear_state(); }
    ~LineRatesFixture() override { clear_state(); }

    static void clear_state() {
        ResetTimesheetModule();
        DupeQ().free();
        TOTALDUPEHOURS() = Decimal();
        ForceCertifiedDefaults = 0;
        LastJobID = "";
        COSTCODELEN = 0;
        TMPQ = PRTmpQRecord{};
        PRTD = PRTimDetRecord{};
        PRTDA = PRTimDetRecord{};
        PRE = PREmpRecord{};
        PRTH = PRTimHdRecord{};
        PRB = PRBatchRecord{};
        JCH = JCHeaderRecord{};
        JCC = JCCOSTRecord{};
        JCW = JCWAGERecord{};
        PRUT = PRUnTablRecord{};
        PRS = PRStateRecord{};
        PRSH = PRShiftRecord{};
    }

    // The employee with these rates, left in the PREmp buffer as the line editors find it.
    static void add_employee(std::uint32_t id, double reg, double ovt, double prem,
                             const char* last = "Smith", const char* first = "Ann") {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last;
        PRE.FirstName = first;
        PRE.RegularRate = reg;
        PRE.OvertimeRate = ovt;
        PRE.PremiumRate = prem;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static void store_employee() { ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign); }

    struct Job {
        const char* id = "J1";
        std::uint8_t certified = 0;
        std::uint8_t premium_flag = 0;
        std::uint8_t insurance_exempt = 0;
        const char* tax_state = "";
        const char* unemp_state = "";
        const char* wc_state = "";
        const char* lb_state = "";
        const char* locality = "";
        const char* locality2 = "";
        const char* name = "Bridge";
    };
    static void add_job(const Job& j) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = j.id;
        JCH.JOBNAME = j.name;
        JCH.Certified = j.certified;
        JCH.PremiumFlag = j.premium_flag;
        JCH.InsuranceExempt = j.insurance_exempt;
        JCH.TaxState = j.tax_state;
        JCH.UnempState = j.unemp_state;
        JCH.WCState = j.wc_state;
        JCH.LBState = j.lb_state;
        JCH.Locality = j.locality;
        JCH.Locality2 = j.locality2;
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }

    struct CostCode {
        const char* job = "J1";
        const char* code = "100L";
        std::uint16_t fringe_table = 0;
        const char* piecework = "0";
        const char* craft = "";
        const char* labor_class = "";
        const char* wc = "";
        const char* liability = "";
        const char* description = "Concrete";
    };
    static void add_cost_code(const CostCode& c) {
        JCC = JCCOSTRecord{};
        JCC.JobID = c.job;
        JCC.COSTCODE = c.code;
        JCC.FRTable = c.fringe_table;
        JCC.PieceworkRate = D(c.piecework);
        JCC.CertID = c.craft;
        JCC.LaborClass = c.labor_class;
        JCC.WCID = c.wc;
        JCC.LiabID = c.liability;
        JCC.DESCRIPTION = c.description;
        ASSERT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);
    }

    static void add_wage(const char* job, const char* craft, const char* labor_class, double reg, double ovt,
                         double prem, std::uint16_t table = 0, const char* source = "") {
        JCW = JCWAGERecord{};
        JCW.JobID = job;
        JCW.CertID = craft;
        JCW.LaborClass = labor_class;
        JCW.REGRATE = reg;
        JCW.OVTRATE = ovt;
        JCW.PREMIUMRATE = prem;
        JCW.FRTable = table;
        JCW.FringeSource = source;
        ASSERT_EQ(Access_JCWAGE().TryInsert(), data::Level::Benign);
    }

    static void add_union_table(std::uint16_t id, double reg, double ovt, double prem, const char* job = "",
                                const char* craft = "") {
        PRUT = PRUnTablRecord{};
        PRUT.TABLEID = id;
        PRUT.JobID = job;
        PRUT.CERTID = craft;
        PRUT.REGULARRATE = reg;
        PRUT.OVERTIMERATE = ovt;
        PRUT.PREMIUMRATE = prem;
        ASSERT_EQ(Access_PRUnTabl().TryInsert(), data::Level::Benign);
    }

    static void add_shift(const char* id, std::uint8_t type, const char* reg, const char* ovt,
                          const char* prem, double percent = 0) {
        PRSH = PRShiftRecord{};
        PRSH.ShiftID = id;
        PRSH.TYPE = type;
        PRSH.REGULARAMOUNT = D(reg);
        PRSH.OVERTIMEAMOUNT = D(ovt);
        PRSH.PREMIUMAMOUNT = D(prem);
        PRSH.PERCENT = percent;
        ASSERT_EQ(Access_PRShift().TryInsert(), data::Level::Benign);
    }

    static void add_cert(const char* id, double reg, double ovt, double prem) {
        PRC = PRCertRecord{};
        PRC.CertifiedID = id;
        PRC.REGULARRATE = reg;
        PRC.OVERTIMERATE = ovt;
        PRC.PREMIUMRATE = prem;
        ASSERT_EQ(Access_PRCert().TryInsert(), data::Level::Benign);
    }

    static void add_state(const char* id, double unemp_employer, double unemp_employee,
                          std::uint8_t wc_base = 0, std::uint8_t lb_base = 0) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        PRS.UnempEmployerRate = unemp_employer;
        PRS.UnempEmployeeRate = unemp_employee;
        PRS.WCBase = wc_base;
        PRS.LBBase = lb_base;
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    }
    static void add_wc_rate(const char* state, const char* code, double employer, double employee) {
        PRSW = PRStWCRecord{};
        PRSW.STATEID = state;
        PRSW.WCID = code;
        PRSW.EMPLOYERRATE = employer;
        PRSW.EMPLOYEERATE = employee;
        ASSERT_EQ(Access_PRStWC().TryInsert(), data::Level::Benign);
    }
    static void add_liability_rate(const char* state, const char* code, double employer, double employee) {
        PRSL = PRStLiabRecord{};
        PRSL.STATEID = state;
        PRSL.LBID = code;
        PRSL.EMPLOYERRATE = employer;
        PRSL.EMPLOYEERATE = employee;
        ASSERT_EQ(Access_PRStLiab().TryInsert(), data::Level::Benign);
    }

    // A new weekly line of the employee in the TMPQ buffer, on the job and cost code.
    static void new_list_line(const char* job = "J1", const char* cost_code = "100L") {
        TMPQ = PRTmpQRecord{};
        TMPQ.QDETAILTYPE = "Job";
        TMPQ.QJOBID = job;
        TMPQ.QCOSTCODE = cost_code;
        TMPQ.QEMPLOYEEID = PRE.EmployeeID;
    }
};

}  // namespace qal::timesheets::testing
