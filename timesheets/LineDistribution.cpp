// The codes, states and insurance rates of a timesheet line from its employee, job and cost
// code, and the descriptions beside its distribution; shared by every line editor.
#include "timesheets/LineDistribution.h"
#include "platform/data/error_manager.h"

#include <string>

#include "platform/data/errors.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/runtime/message.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

namespace {

constexpr auto kFound = data::Level::Benign;

bool is_list_line(const LineEditorContext& line) {
    return EditsLineList(line.editor);
}

// The job time line leaves its look-ups out while OK re-accepts every field.
bool skipped_in_accept_all(const LineEditorContext& line) {
    return line.editor == LineEditor::JobTime && line.AcceptAllPass();
}

bool state_on_file(std::string_view state) {
    if (PRS.StateID == state && !PRS.StateID.empty()) return true;
    PRS = PRStateRecord{};
    PRS.StateID = state;
    if (!PRS.StateID.empty() && Access_PRState().TryFetch(PRS_KEYSTATEID) == kFound) return true;
    PRS = PRStateRecord{};
    return false;
}

bool wc_rates_on_file(std::string_view state, std::string_view code) {
    PRSW.STATEID = state;
    PRSW.WCID = code;
    return Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) == kFound;
}

bool liability_rates_on_file(std::string_view state, std::string_view code) {
    PRSL.STATEID = state;
    PRSL.LBID = code;
    return Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) == kFound;
}

bool any_shift_on_file() {
    auto& s = Access_PRShift();
    const PRShiftRecord keep = PRSH;
    PRSH = PRShiftRecord{};
    s.Set(PRSH_KEYSHIFTID);
    const bool any = s.Next() == kFound;
    PRSH = keep;
    return any;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

std::string cut(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, width));
}

// Weekly and salary lines: a state and code pair not on file clears the rates; the job time
// line keeps what it had.
void employee_wc(LineEditorContext& line, const LineFields& f) {
    f.WCID = PRE.WComp;
    f.WCState = PRE.WCompState;
    SetWCRatePicture(line);
    if (wc_rates_on_file(f.WCState.view(), f.WCID.view())) {
        f.WCEMPLRRATE = PRSW.EMPLOYERRATE;
        f.WCEMPLERATE = PRSW.EMPLOYEERATE;
    } else if (line.editor != LineEditor::JobTime) {
        f.WCEMPLRRATE = 0;
        f.WCEMPLERATE = 0;
    }
}

void employee_liability(LineEditorContext& line, const LineFields& f) {
    f.LiabID = PRE.Liability;
    f.LBState = PRE.LBState;
    SetLiabilityRatePicture(line);
    if (liability_rates_on_file(f.LBState.view(), f.LiabID.view())) {
        f.LBEMPLRRATE = PRSL.EMPLOYERRATE;
        f.LBEMPLERATE = PRSL.EMPLOYEERATE;
    } else if (line.editor != LineEditor::JobTime) {
        f.LBEMPLRRATE = 0;
        f.LBEMPLERATE = 0;
    }
}

void employee_unemployment(LineEditorContext& line, const LineFields& f) {
    // The job time line always takes the employee's state; the others only when it changed.
    if (line.editor != LineEditor::JobTime && f.UnempState == PRE.UnempState.view()) return;
    f.UnempState = PRE.UnempState;
    if (state_on_file(f.UnempState.view())) {
        f.UNEMPEMPLRRATE = PRS.UnempEmployerRate;
        f.UNEMPEMPLERATE = PRS.UnempEmployeeRate;
    } else if (line.editor != LineEditor::JobTime) {
        f.UNEMPEMPLRRATE = 0;
        f.UNEMPEMPLERATE = 0;
    }
}

void employee_shift(LineEditorContext& line, const LineFields& f) {
    if (!any_shift_on_file()) return;
    f.Shift = PRE.Shift;
    ApplyShiftDifferential(line);
}

void load_employee_defaults_list_line(LineEditorContext& line, const LineFields& f) {
    PRE.EmployeeID = PRTH.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != kFound)
        data::ShowFailure(clip(data::error()) + " Getting PREmp Record");
    employee_wc(line, f);
    employee_liability(line, f);
    employee_unemployment(line, f);
    f.BillingCraftCode = PRE.BillingCraftCode;
    f.State = PRE.TaxState;
    f.Locality = PRE.DefaultLocality1;
    f.Locality2 = PRE.DefaultLocality2;
    f.FRTable = PRE.DefaultUnion;
    SetRatesFromEmployee(line);
    if (ForceCertifiedDefaults == 0) f.CertID = PRE.Certified;
    employee_shift(line, f);
}

void load_employee_defaults_job_line(LineEditorContext& line, const LineFields& f) {
    if (!line.AcceptAllPass()) {
        f.State = PRE.TaxState;
        SetRatesFromEmployee(line);
        employee_wc(line, f);
        employee_liability(line, f);
        employee_unemployment(line, f);
        f.Locality = PRE.DefaultLocality1;
        f.Locality2 = PRE.DefaultLocality2;
        f.FRTable = PRE.DefaultUnion;
        f.BillingCraftCode = PRE.BillingCraftCode;
        if (!PRE.DefaultCostCode.empty() && PRE.DefaultCostCode != f.CostCode.view()) {
            const JCCOSTRecord keep = JCC;
            const bool on_file = MakeCostCodeCurrent(f.JobID.view(), PRE.DefaultCostCode.view());
            JCC = keep;
            if (on_file) {
                f.CostCode = PRE.DefaultCostCode;
                line.PostCostCodeAccepted();
            }
        }
    }
    employee_shift(line, f);
    f.BillingCraftCode = PRE.BillingCraftCode;
}

void load_employee_defaults_salary_line(LineEditorContext& line, const LineFields& f) {
    employee_wc(line, f);
    employee_liability(line, f);
    employee_unemployment(line, f);
    f.BillingCraftCode = PRE.BillingCraftCode;
    f.State = PRE.TaxState;
    f.Locality = PRE.DefaultLocality1;
    f.Locality2 = PRE.DefaultLocality2;
    f.FRTable = PRE.DefaultUnion;
    if (ForceCertifiedDefaults == 0) f.CertID = PRE.Certified;
    SetRatesFromEmployee(line);
    PRTD.EmployeeID = PRE.EmployeeID;
}

}  // namespace

std::string_view RatePictureFor(std::uint8_t calculation_method) {
    return calculation_method > 2 ? kRateAmountPicture : kRatePercentPicture;
}

void LookupUnemploymentRates(LineEditorContext& line) {
    if (skipped_in_accept_all(line)) return;
    const LineFields f = FieldsOf(line.editor);
    if (f.UnempState.empty() || !state_on_file(f.UnempState.view())) return;
    f.UNEMPEMPLRRATE = PRS.UnempEmployerRate;
    f.UNEMPEMPLERATE = PRS.UnempEmployeeRate;
}

void LookupLiabilityRates(LineEditorContext& line) {
    if (skipped_in_accept_all(line)) return;
    const LineFields f = FieldsOf(line.editor);
    if (f.LiabID.empty() || !liability_rates_on_file(f.LBState.view(), f.LiabID.view())) return;
    f.LBEMPLRRATE = PRSL.EMPLOYERRATE;
    f.LBEMPLERATE = PRSL.EMPLOYEERATE;
}

void LookupWCRates(LineEditorContext& line) {
    if (skipped_in_accept_all(line)) return;
    const LineFields f = FieldsOf(line.editor);
    if (f.WCID.empty() || !wc_rates_on_file(f.WCState.view(), f.WCID.view())) return;
    f.WCEMPLRRATE = PRSW.EMPLOYERRATE;
    f.WCEMPLERATE = PRSW.EMPLOYEERATE;
}

void SetLiabilityRatePicture(LineEditorContext& line) {
    const LineFields f = FieldsOf(line.editor);
    state_on_file(f.LBState.view());
    line.SetLiabilityRatePicture(RatePictureFor(PRS.LBBase));
}

void SetWCRatePicture(LineEditorContext& line) {
    const LineFields f = FieldsOf(line.editor);
    state_on_file(f.WCState.view());
    line.SetWCRatePicture(RatePictureFor(PRS.WCBase));
}

void LoadEmployeeDefaults(LineEditorContext& line) {
    const LineFields f = FieldsOf(line.editor);
    switch (line.editor) {
        case LineEditor::Weekly:
        case LineEditor::Biweekly:
            load_employee_defaults_list_line(line, f);
            break;
        case LineEditor::JobTime:
            load_employee_defaults_job_line(line, f);
            break;
        case LineEditor::Salary:
            load_employee_defaults_salary_line(line, f);
            break;
    }
}

void ApplyJobCostCodeDefaults(LineEditorContext& line) {
    if (skipped_in_accept_all(line)) return;
    const LineFields f = FieldsOf(line.editor);
    const bool list_line = is_list_line(line);
    const bool cost_code_found = MakeCostCodeCurrent(f.JobID.view(), f.CostCode.view());
    if (list_line && !cost_code_found) return;
    const std::uint16_t fringe_table_before = f.FRTable;
    const JCCOSTRecord cost_code = JCC;

    LoadEmployeeDefaults(line);
    if (list_line) ApplyFringeTableRates(line);
    JCC = cost_code;
    MakeJobCurrent(f.JobID.view());

    if (JCH.InsuranceExempt == 1) {
        f.WCID = "";
        f.WCState = "";
        f.LiabID = "";
        f.LBState = "";
        f.WCEMPLRRATE = f.WCEMPLERATE = f.LBEMPLRRATE = f.LBEMPLERATE = 0;
    } else {
        if (!JCC.WCID.empty() && PRE.WCExempt == 0) f.WCID = JCC.WCID;
        if (!JCC.LiabID.empty()) f.LiabID = JCC.LiabID;
    }
    if (list_line && PRTH.PIECEWORK == 1) ApplyPieceworkRate(line);
    if (JCH.Certified == 1) {
        f.CertID = JCC.CertID.empty() ? PRE.Certified.view() : JCC.CertID.view();
        if (!JCC.LaborClass.empty()) f.LaborClass = JCC.LaborClass;
    }
    if (JCC.FRTable != 0) f.FRTable = JCC.FRTable;
    LookupPrevailingWage(line);

    if (!JCH.TaxState.empty()) {
        f.State = JCH.TaxState;
        line.DefaultState = JCH.TaxState;
    } else {
        f.State = PRE.TaxState;
    }
    f.UnempState = JCH.UnempState.empty() ? PRE.UnempState.view() : JCH.UnempState.view();
    // Time on an insurance-exempt job carries no workers-compensation or liability state either.
    if (JCH.InsuranceExempt != 1) {
        f.WCState = !JCH.WCState.empty() && PRE.WCExempt == 0 ? JCH.WCState.view() : PRE.WCompState.view();
        f.LBState = JCH.LBState.empty() ? PRE.LBState.view() : JCH.LBState.view();
    }
    SetWCRatePicture(line);
    SetLiabilityRatePicture(line);
    if (PRE.NoLocalOverride == 0) {
        f.Locality = JCH.Locality.empty() ? PRE.DefaultLocality1.view() : JCH.Locality.view();
        f.Locality2 = JCH.Locality2.empty() ? PRE.DefaultLocality2.view() : JCH.Locality2.view();
    }
    LookupWCRates(line);
    LookupLiabilityRates(line);
    LookupUnemploymentRates(line);
    if (list_line && f.FRTable != fringe_table_before) ApplyFringeTableRates(line);
    line.Redraw();
}

void LoadChangeOrderDetail(LineEditorContext& line) {
    const LineFields f = FieldsOf(line.editor);
    const bool list_line = is_list_line(line);
    FixedString<40>& description = list_line ? TMPQ.QCHANGEORDERDESCRIPTION : line.CHANGEORDERDESCRIPTION;
    description = "";
    JCCOD.CODID = list_line ? static_cast<std::int32_t>(TMPQ.QCODID) : PRTD.CODID;
    if (Access_JCCOD().TryFetch(JCCOD_KEYCODID) == kFound) {
        JCCOH.COID = JCCOD.COID;
        if (Access_JCCOH().TryFetch(JCCOH_KEYCOID) == kFound) {
            description = JCCOH.Description.view();
            if (f.ChangeOrder.empty()) f.ChangeOrder = JCCOH.ChangeOrder;
            if (f.CostCode != JCCOD.CostCode) {
                f.CostCode = JCCOD.CostCode;
                line.PostCostCodeAccepted();
            }
        }
    }
    line.Redraw();
}

void ShowEquipmentCategory(LineEditorContext& line) {
    if (line.editor == LineEditor::JobTime) return;
    const LineFields f = FieldsOf(line.editor);
    EQD.CategoryID = f.CostCategory;
    line.DISTRIBUTION2 = Access_EQCODE().TryFetch(EQD_KEYCATEGORYID) == kFound
                             ? cut(EQD.Description.view(), line.DistributionWidth())
                             : std::string("Code Not In Dictionary");
    if (is_list_line(line)) {
        EQC.RecordID = padded(f.EquipmentID.view(), 10) + padded(f.CostCategory.view(), 10);
        const bool metered = Access_EQCOST().TryFetch(EQC_KEYRECORDID) == kFound &&
                             (EQC.ChargeType == "M" || EQC.ChargeType == "B");
        line.ShowMeter(metered);
    }
    line.Redraw();
}

void ShowEquipmentDescription(LineEditorContext& line) {
    if (line.editor == LineEditor::JobTime) return;
    const LineFields f = FieldsOf(line.editor);
    auto& e = Access_EQHEADER();
    EQH = EQHEADERRecord{};
    EQH.EquipmentID = f.EquipmentID;
    bool found;
    if (is_list_line(line)) {  // a partial id shows the first equipment at or after it
        e.Set(EQH_KEYEQUIPMENTID, EQH_KEYEQUIPMENTID);
        found = e.Next() == kFound;
    } else {
        found = e.TryFetch(EQH_KEYEQUIPMENTID) == kFound;
    }
    line.DISTRIBUTION1 = found ? cut(EQH.Description.view(), line.DistributionWidth()) : std::string();
    line.Redraw();
}

void ShowAccountDescription(LineEditorContext& line) {
    if (line.editor == LineEditor::JobTime) return;
    const LineFields f = FieldsOf(line.editor);
    auto& g = Access_GLMaster();
    GLM.Account = f.GLAccount;
    bool found;
    if (is_list_line(line)) {
        g.Set(GLM_KEYACCOUNT, GLM_KEYACCOUNT);
        found = g.Next() == kFound;
    } else {
        found = g.TryFetch(GLM_KEYACCOUNT) == kFound;
    }
    line.DISTRIBUTION1 = found ? cut(GLM.Description.view(), line.DistributionWidth()) : std::string();
    line.Redraw();
}

void ShowCostCodeDescription(LineEditorContext& line) {
    if (line.editor == LineEditor::JobTime) return;
    const LineFields f = FieldsOf(line.editor);
    const bool found = MakeCostCodeCurrent(f.JobID.view(), f.CostCode.view());
    if (found || !is_list_line(line))
        line.DISTRIBUTION2 = found ? cut(JCC.DESCRIPTION.view(), line.DistributionWidth()) : std::string();
    line.Redraw();
}

void ShowJobDescription(LineEditorContext& line) {
    if (line.editor == LineEditor::JobTime) return;
    const LineFields f = FieldsOf(line.editor);
    const bool found = MakeJobCurrent(f.JobID.view());
    line.DISTRIBUTION1 = found ? cut(JCH.JOBNAME.view(), line.DistributionWidth()) : std::string();
    if (PRB.REMEMBERJOBID != 0) LastJobID = f.JobID;
    line.Redraw();
}

}  // namespace qal::timesheets
