// The look-ups the line windows share (UpdatePRTempQLookups.h).
#include "timesheets/UpdatePRTempQLookups.h"

#include <algorithm>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/PRUnTabl.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets::line_lookups {

using data::Level;

namespace {

bool read_state(const std::string& state) {
    if (clip(state).empty()) return false;
    if (PRS.StateID.clip() == clip(state)) return true;
    PRS.StateID = state;
    return Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign;
}

// The cost code's key: the code's first COSTCODELEN characters, then its cost type.
void position_cost_code(const std::string& job, const std::string& cost_code) {
    const std::size_t len = COSTCODELEN ? std::min<std::size_t>(COSTCODELEN, cost_code.size()) : cost_code.size();
    JCC.JobID = job;
    JCC.COSTCODE = cost_code.substr(0, len);
    JCC.CostType = clip(cost_code.substr(len));
}

}  // namespace

LineCodes TempQLine() {
    auto& q = TMPQ;
    return {q.QSTATE,  q.QUNEMPSTATE,  q.QUNEMPEMPLRRATE, q.QUNEMPEMPLERATE, q.QLOCALITY,    q.QLOCALITY2,
            q.QFRTABLE, q.QCERTID,     q.QLABORCLASS,     q.QBILLINGCRAFT,   q.QWCID,        q.QWCSTATE,
            q.QWCEMPLRRATE, q.QWCEMPLERATE, q.QLIABID,    q.QLIABST,         q.QLBEMPLRRATE, q.QLBEMPLERATE,
            q.QJOBID,  q.QREGRATE,     q.QOVTRATE,        q.QPREMIUMRATE};
}

LineCodes DetailLine() {
    auto& d = PRTD;
    return {d.State,   d.UnempState, d.UNEMPEMPLRRATE, d.UNEMPEMPLERATE, d.Locality,    d.Locality2,
            d.FRTable, d.CertID,     d.LaborClass,     d.BillingCraftCode, d.WCID,      d.WCState,
            d.WCEMPLRRATE, d.WCEMPLERATE, d.LiabID,    d.LBState,        d.LBEMPLRRATE, d.LBEMPLERATE,
            d.JobID,   d.REGRATE,    d.OVTRATE,        d.PREMIUMRATE};
}

void WCRates(const LineCodes& line) {
    if (line.WCID.empty() || line.WCState.empty()) return;
    PRSW.STATEID = line.WCState.str();
    PRSW.WCID = line.WCID.str();
    if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) != Level::Benign) return;
    line.WCEmplr = PRSW.EMPLOYERRATE;
    line.WCEmple = PRSW.EMPLOYEERATE;
}

void LBRates(const LineCodes& line) {
    if (line.LiabID.empty() || line.LBState.empty()) return;
    PRSL.STATEID = line.LBState.str();
    PRSL.LBID = line.LiabID.str();
    if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) != Level::Benign) return;
    line.LBEmplr = PRSL.EMPLOYERRATE;
    line.LBEmple = PRSL.EMPLOYEERATE;
}

void UnempRates(const LineCodes& line) {
    if (!read_state(line.UnempState.str())) return;
    line.UnempEmplr = PRS.UnempEmployerRate;
    line.UnempEmple = PRS.UnempEmployeeRate;
}

void InsuranceRates(const LineCodes& line) {
    WCRates(line);
    LBRates(line);
    UnempRates(line);
}

// A state that is blank or not on file shows a percentage.
std::string RatePicture(const std::string& state, bool liability) {
    const bool per_hour = read_state(state) && (liability ? PRS.LBBase : PRS.WCBase) > 2;
    return per_hour ? "@n$-10.5b" : "@n10.5~%~b";
}

void CertifiedRates(const LineCodes& line, bool by_labor_class) {
    (void)by_labor_class;  // the job wage table is read through the rates module once it has one
    if (TimesheetModule().WageRateSource.clip() == "C") {
        if (line.CertID.empty()) return;
        PRC.CertifiedID = line.CertID.str();
        if (Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) != Level::Benign) return;
        if (PRC.REGULARRATE > PRE.RegularRate) line.RegRate = PRC.REGULARRATE;
        if (PRC.OVERTIMERATE > PRE.OvertimeRate) line.OvtRate = PRC.OVERTIMERATE;
        // a line without a job counts as a job whose premium flag is off
        if (PRC.PREMIUMRATE > PRE.PremiumRate) line.PremRate = PRC.PREMIUMRATE;
        return;
    }
    if (line.CertID.empty()) {
        line.RegRate = PRE.RegularRate;
        line.OvtRate = PRE.OvertimeRate;
        line.FRTable = PRE.DefaultUnion;
    }
}

void ApplyFringeTableRates() {
    if (!TMPQ.QFRTABLE) return;
    PRUT.TABLEID = TMPQ.QFRTABLE;
    if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) != Level::Benign) return;
    if (PRUT.REGULARRATE > TMPQ.QREGRATE) {
        TMPQ.QREGRATE = PRUT.REGULARRATE;
        TMPQ.QOVTRATE = PRUT.OVERTIMERATE;
    }
}

void ApplyShiftDifferential() {
    PRSH.ShiftID = TMPQ.QSHIFT.str();
    if (TMPQ.QSHIFT.empty() || Access_PRShift().TryFetch(PRSH_KEYSHIFTID) != Level::Benign) {
        TMPQ.QREGRATE = PRE.RegularRate;
        TMPQ.QOVTRATE = PRE.OvertimeRate;
        TMPQ.QPREMIUMRATE = PRE.PremiumRate;
        return;
    }
    const double employee[] = {PRE.RegularRate, PRE.OvertimeRate, PRE.PremiumRate};
    const double amounts[] = {PRSH.REGULARAMOUNT.to_double(), PRSH.OVERTIMEAMOUNT.to_double(),
                              PRSH.PREMIUMAMOUNT.to_double()};
    double* rates[] = {&TMPQ.QREGRATE, &TMPQ.QOVTRATE, &TMPQ.QPREMIUMRATE};
    for (int i = 0; i < 3; ++i) {
        switch (PRSH.TYPE) {
            case 0:
                if (employee[i] != 0) *rates[i] = employee[i] + amounts[i];
                break;
            case 1:
                if (employee[i] != 0) *rates[i] = employee[i] * (PRSH.PERCENT + 100) / 100;
                break;
            case 2:
                *rates[i] = amounts[i];
                break;
            default:
                break;
        }
    }
}

bool AccountExists(const std::string& account) {
    GLM.Account = account;
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
}

std::string AccountDescription(const std::string& account) {
    return AccountExists(account) ? GLM.Description.clip() : std::string();
}

std::string PickedAccount() { return GLM.Account.str(); }
void PositionAccount(const std::string& account) { GLM.Account = account; }

bool CostCodeExists(const std::string& job, const std::string& cost_code) {
    if (clip(job).empty() || clip(cost_code).empty()) return false;
    position_cost_code(job, cost_code);
    return Access_JCCOST().TryFetch(JCC_KEYJOBCODETYPE) == Level::Benign;
}

std::string CostCodeDescription(const std::string& job, const std::string& cost_code) {
    return CostCodeExists(job, cost_code) ? JCC.DESCRIPTION.clip() : std::string();
}

std::string JobName(const std::string& job) {
    JCH.JOBID = job;
    return Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign ? JCH.JOBNAME.clip() : std::string();
}

// The equipment module's files are not part of this suite's payroll data yet.
std::string EquipmentDescription(const std::string& equipment) {
    (void)equipment;
    return {};
}

bool ChangeOrdersOn() { return false; }

}  // namespace qal::timesheets::line_lookups
