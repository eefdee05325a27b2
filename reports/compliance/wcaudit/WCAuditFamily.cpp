// The workers-compensation audits: the class fields of a line, the class dictionary and state
// rates, the rules of each report, and the report procedures by name.
#include "reports/compliance/wcaudit/WCAuditFamily.h"

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRWC.h"
#include "reports/compliance/glaudit/AuditRun.h"

namespace qal::reports::compliance::wcaudit {

namespace {

using glaudit::CostTypeTest;
using glaudit::EarningsRule;
using glaudit::LineDate;

std::optional<std::string> wc_description(std::string_view code) {
    const PRWCRecord saved = PRWC;
    Access_PRWC().Clear();
    PRWC.WCID = clip(code);
    std::optional<std::string> d;
    if (Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign) d = PRWC.DESCRIPTION.clip();
    PRWC = saved;
    return d;
}

glaudit::StateClassRate wc_rate(std::string_view state, std::string_view code) {
    const PRStWCRecord saved = PRSW;
    Access_PRStWC().Clear();
    PRSW.STATEID = clip(state);
    PRSW.WCID = clip(code);
    glaudit::StateClassRate r;
    if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) == data::Level::Benign)
        r = {true, PRSW.EMPLOYERRATE, PRSW.EMPLOYEERATE, PRSW.StateWCCode.clip()};
    PRSW = saved;
    return r;
}

std::uint8_t wc_base(std::string_view state) {
    const PRStateRecord saved = PRS;
    Access_PRState().Clear();
    PRS.StateID = clip(state);
    const std::uint8_t base =
        Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign ? PRS.WCBase : 0;
    PRS = saved;
    return base;
}

// Where the five reports differ.
constexpr glaudit::AuditRules kWCReports[] = {
    {glaudit::kAuditByJob, false, "PrintWCAuditJob", "Workers Comp Audit Report", CostTypeTest::InSelection,
     LineDate::Line, EarningsRule::JobAudit, true, true, 130},
    {glaudit::kAuditByEmployee, false, "PrintWCAuditEmployee", "Workers Comp Audit Report",
     CostTypeTest::InSelection, LineDate::PeriodEnd, EarningsRule::ByCategory, false, true, 125},
    {glaudit::kAuditByEmployee, true, "PrintWCAuditEmployee30", "Workers Comp Audit Report",
     CostTypeTest::InSelection, LineDate::PeriodEnd, EarningsRule::ByCategory, true, true, 125},
    {glaudit::kAuditByState, false, "PrintWCAuditState", "Workers Comp Audit Report",
     CostTypeTest::SwitchedOffOnly, LineDate::Line, EarningsRule::ByCategory, true, true, 0, true},
    {glaudit::kOvertimeByEmployee, false, "PrintWCAuditOverEmployee", "Overtime Report",
     CostTypeTest::InSelection, LineDate::Line, EarningsRule::Overtime, true, true, 130},
    {glaudit::kOvertimeByJob, false, "PrintWCAuditOverJob", "Overtime Report", CostTypeTest::InSelection,
     LineDate::Line, EarningsRule::Overtime, true, true, 130},
};

const glaudit::AuditFamily kWCFamily{
    kWCAuditDefinitions,
    "Payroll > Reports > Workers Compensation Audit",
    "Workers Comp Craft Codes: ",
    "Workers Compensation",
    "No Workers Comp Craft Code",
    "Workers Comp Code",
    &PRDetailRecord::WCID,
    &PRDetailRecord::WCState,
    &PRDetailRecord::WCGross,
    &PRDetailRecord::WCEmplr,
    &PRDetailRecord::WCEmple,
    "PRDET:WCState",
    "PRDET:WCID",
    &wc_description,
    &wc_rate,
    &wc_base,
    kWCReports,
    "W.Comp Gross:",
    "W Comp Gross:",
    "WComp Wages",
    "Workers Comp Code",
    "not found",
    {"PRDET:WCGross", "PRDET:WCEmplr", "PRDET:WCEmple"},
};

template <int (*Run)(const glaudit::AuditFamily&, const glaudit::AuditRules&), int Index>
Value RunWCReport(std::span<const Value>) {
    const int response = Run(kWCFamily, kWCReports[Index]);
    return Value(response);
}

}  // namespace

const glaudit::AuditFamily& wc_audit_family() {
    return kWCFamily;
}

QALPR_PROCEDURE(PrintWCAuditJob, Report, "", (&RunWCReport<&glaudit::run_job_audit, 0>));
QALPR_PROCEDURE(PrintWCAuditEmployee, Report, "", (&RunWCReport<&glaudit::run_employee_audit, 1>));
QALPR_PROCEDURE(PrintWCAuditEmployee30, Report, "", (&RunWCReport<&glaudit::run_employee_audit, 2>));
QALPR_PROCEDURE(PrintWCAuditState, Report, "", (&RunWCReport<&glaudit::run_state_audit, 3>));
QALPR_PROCEDURE(PrintWCAuditOverEmployee, Report, "", (&RunWCReport<&glaudit::run_overtime_audit, 4>));
QALPR_PROCEDURE(PrintWCAuditOverJob, Report, "", (&RunWCReport<&glaudit::run_overtime_audit, 5>));

}  // namespace qal::reports::compliance::wcaudit
