// The look-ups the line windows share (UpdatePRTempQLookups.h).
#include "timesheets/UpdatePRTempQLookups.h"

#include <algorithm>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/job_cost_pickers.h"
#include "timesheets/LineDistribution.h"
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

}  // namespace

LineCodes TempQLine() {
    auto& q = TMPQ;
    return {q.QSTATE,     q.QUNEMPSTATE,  q.QUNEMPEMPLRRATE, q.QUNEMPEMPLERATE, q.QLOCALITY,
            q.QLOCALITY2, q.QFRTABLE,     q.QCERTID,         q.QLABORCLASS,     q.QBILLINGCRAFT,
            q.QWCID,      q.QWCSTATE,     q.QWCEMPLRRATE,    q.QWCEMPLERATE,    q.QLIABID,
            q.QLIABST,    q.QLBEMPLRRATE, q.QLBEMPLERATE,    q.QJOBID,          q.QREGRATE,
            q.QOVTRATE,   q.QPREMIUMRATE};
}

LineCodes DetailLine() {
    auto& d = PRTD;
    return {d.State,       d.UnempState,  d.UNEMPEMPLRRATE, d.UNEMPEMPLERATE,   d.Locality,    d.Locality2,
            d.FRTable,     d.CertID,      d.LaborClass,     d.BillingCraftCode, d.WCID,        d.WCState,
            d.WCEMPLRRATE, d.WCEMPLERATE, d.LiabID,         d.LBState,          d.LBEMPLRRATE, d.LBEMPLERATE,
            d.JobID,       d.REGRATE,     d.OVTRATE,        d.PREMIUMRATE};
}

void WCRates(LineEditor editor) {
    LineEditorContext line(editor);
    LookupWCRates(line);
}

void LBRates(LineEditor editor) {
    LineEditorContext line(editor);
    LookupLiabilityRates(line);
}

void UnempRates(LineEditor editor) {
    LineEditorContext line(editor);
    LookupUnemploymentRates(line);
}

void InsuranceRates(LineEditor editor) {
    WCRates(editor);
    LBRates(editor);
    UnempRates(editor);
}

// A state that is blank or not on file shows a percentage.
std::string RatePicture(const std::string& state, bool liability) {
    const bool per_hour = read_state(state) && (liability ? PRS.LBBase : PRS.WCBase) > 2;
    return per_hour ? "@n$-10.5b" : "@n10.5~%~b";
}

void CertifiedRates(LineEditor editor) {
    const LineFields f = FieldsOf(editor);
    if (TimesheetModule().WageRateSource.clip() == "J" && f.CertID.empty()) {
        f.REGRATE = PRE.RegularRate;
        f.OVTRATE = PRE.OvertimeRate;
        f.FRTable = PRE.DefaultUnion;
        return;
    }
    LineEditorContext line(editor);
    LookupPrevailingWage(line);
}

void NewLineDefaults(LineEditor editor) {
    LineEditorContext line(editor);
    LoadEmployeeDefaults(line);
    ApplyFringeTableRates(line);
}

void ApplyShift(LineEditor editor) {
    LineEditorContext line(editor);
    ApplyShiftDifferential(line);
}

void JobCostCodeDefaults(LineEditor editor) {
    LineEditorContext line(editor);
    ApplyJobCostCodeDefaults(line);
}

bool AccountExists(const std::string& account) {
    GLM.Account = account;
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
}

std::string AccountDescription(const std::string& account) {
    return AccountExists(account) ? GLM.Description.clip() : std::string();
}

std::string PickedAccount() {
    return GLM.Account.str();
}
void PositionAccount(const std::string& account) {
    GLM.Account = account;
}

bool CostCodeExists(const std::string& job, const std::string& cost_code) {
    if (clip(job).empty() || clip(cost_code).empty()) return false;
    return MakeCostCodeCurrent(clip(job), clip(cost_code));
}

std::string CostCodeDescription(const std::string& job, const std::string& cost_code) {
    return CostCodeExists(job, cost_code) ? JCC.DESCRIPTION.clip() : std::string();
}

std::string JobName(const std::string& job) {
    return MakeJobCurrent(clip(job)) ? JCH.JOBNAME.clip() : std::string();
}

std::string EquipmentDescription(const std::string& equipment) {
    EQH.EquipmentID = equipment;
    return !clip(equipment).empty() && Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == Level::Benign
               ? EQH.Description.clip()
               : std::string();
}

std::string CategoryDescription(const std::string& category) {
    EQD.CategoryID = category;
    return Access_EQCODE().TryFetch(EQD_KEYCATEGORYID) == Level::Benign
               ? EQD.Description.clip()
               : std::string("Code Not In Dictionary");
}

// The company set-up keeps no change-order option yet: the change-order group stays hidden.
bool ChangeOrdersOn() {
    return false;
}

framework::Lookup AccountLookup(std::string entry, int number, std::string button) {
    return {.entry = std::move(entry),
            .find = [](const Value& v) { return AccountExists(v.as_text()); },
            .picked = [] { return Value(PickedAccount()); },
            .number = number,
            .button = std::move(button),
            .position = [](const Value& v) { PositionAccount(v.as_text()); }};
}

framework::Lookup JobLookup(std::string entry, int number, std::string button) {
    return {.entry = std::move(entry),
            .find =
                [](const Value& v) {
                    JCH.JOBID = v.as_text();
                    return Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign;
                },
            .picked = [] { return Value(JCH.JOBID.str()); },
            .number = number,
            .button = std::move(button),
            .position = [](const Value& v) { JCH.JOBID = v.as_text(); }};
}

framework::Lookup EquipmentLookup(std::string entry, int number, std::string button) {
    return {.entry = std::move(entry),
            .find =
                [](const Value& v) {
                    EQH.EquipmentID = v.as_text();
                    return Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == data::Level::Benign;
                },
            .picked = [] { return Value(EQH.EquipmentID.str()); },
            .number = number,
            .button = std::move(button),
            .position = [](const Value& v) { EQH.EquipmentID = v.as_text(); }};
}

std::optional<std::string> FindJobByText(const std::string& typed, int chooser_x) {
    JCH.JOBID = typed;
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign) return typed;
    auto& procedures = ProcedureTable::instance();
    if (!JOBSEARCHQ.records()) (void)procedures.call("FILLJOBSEARCHQ");
    std::vector<JobSearchRow> jobs(JOBSEARCHQ.begin(), JOBSEARCHQ.end());
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const auto& a, const auto& b) { return a.JobID.str() < b.JobID.str(); });
    RXQUEUE.free();
    const auto add = [](const JobSearchRow& j) {
        RXQUEUE.buffer().Line = j.JobID.clip() + " - " + j.JobName.clip();
        RXQUEUE.add();
    };
    for (const auto& j : jobs)
        if (j.JobID.str().starts_with(typed)) add(j);
    if (!RXQUEUE.records()) {
        std::stable_sort(jobs.begin(), jobs.end(),
                         [](const auto& a, const auto& b) { return a.JobName.str() < b.JobName.str(); });
        for (const auto& j : jobs)
            if (upper(j.JobName.str()).find(upper(typed)) != std::string::npos) add(j);
    }
    if (!RXQUEUE.records()) return typed;  // kept as typed; the look-up opens the picker
    if (RXQUEUE.records() > 1) {
        GLO.INCREMENT = chooser_x;  // the chooser opens just under the job field
        (void)procedures.call("SELECTJOBBYNAME");
    } else {
        RXQUEUE.get(1);
    }
    const std::string chosen = siblings::JobOfSearchRow(RXQUEUE.buffer().Line);
    if (chosen.empty()) return std::nullopt;
    return chosen;
}

}  // namespace qal::timesheets::line_lookups
