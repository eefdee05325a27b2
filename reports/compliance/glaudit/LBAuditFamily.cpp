// The general-liability audits: the liability fields of a line, the liability codes and state
// rates, the rules of each report, and the report procedures by name.
#include "reports/compliance/glaudit/LBAuditFamily.h"

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLiab.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRState.h"
#include "reports/compliance/glaudit/AuditRun.h"

namespace qal::reports::compliance::glaudit {

namespace {

std::optional<std::string> lb_description(std::string_view code) {
    const PRLiabRecord saved = PRL;
    Access_PRLiab().Clear();
    PRL.LBID = clip(code);
    std::optional<std::string> d;
    if (Access_PRLiab().TryFetch(PRL_KEYLBID) == data::Level::Benign) d = PRL.Description.clip();
    PRL = saved;
    return d;
}

StateClassRate lb_rate(std::string_view state, std::string_view code) {
    const PRStLiabRecord saved = PRSL;
    Access_PRStLiab().Clear();
    PRSL.STATEID = clip(state);
    PRSL.LBID = clip(code);
    StateClassRate r;
    if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) == data::Level::Benign)
        r = {true, PRSL.EMPLOYERRATE, PRSL.EMPLOYEERATE, PRSL.StateLBCode.clip()};
    PRSL = saved;
    return r;
}

std::uint8_t lb_base(std::string_view state) {
    const PRStateRecord saved = PRS;
    Access_PRState().Clear();
    PRS.StateID = clip(state);
    const std::uint8_t base =
        Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign ? PRS.LBBase : 0;
    PRS = saved;
    return base;
}

// Where the reports differ, from their workers-compensation twins too: lines without a liability
// code count only in the monthly audit; the cost type is the letter the code ends in, for every
// line, except in the monthly audit; a blank upper bound is no bound everywhere; the by-job audit
// counts a type 3 line with earnings by its earnings; the weekly audit leaves out the converted
// batch's salary lines; the state audit takes its taxable fringes from the paychecks; the by-job
// audit heads each code once, its states together, and a code not on file "No Name".
constexpr AuditRules kLBReports[] = {
    {kAuditByJob, false, "PrintLBAuditJob", "General Liability Audit Report", CostTypeTest::StripLeading,
     LineDate::Line, EarningsRule::ByPay, true, false, 130,
     /*bounds_as_stored=*/false,
     /*fringes_from_paycheck=*/false, /*missing_state_marked=*/false, /*detail_and_total_columns=*/true,
     /*ledger_codes_shown=*/true, /*state_code_shown=*/false, /*job_classes_by_state=*/false,
     /*unnamed_job_class=*/"No Name"},
    {kAuditByEmployee, false, "PrintLBAuditEmployee", "General Liability Audit Report",
     CostTypeTest::StripLeading, LineDate::PeriodEnd, EarningsRule::ByCategory, true, false, 130,
     /*bounds_as_stored=*/false, /*fringes_from_paycheck=*/false, /*missing_state_marked=*/false,
     /*detail_and_total_columns=*/true, /*ledger_codes_shown=*/false, /*state_code_shown=*/false},
    {kAuditByEmployee, true, "PrintLBAuditEmployee30", "General Liability Audit Report",
     CostTypeTest::InSelection, LineDate::PeriodEnd, EarningsRule::ByCategory, true, true, 125},
    {kAuditByState, false, "PrintLBAuditState", "General Liability Audit Report", CostTypeTest::StripLeading,
     LineDate::Line, EarningsRule::ByCategory, true, false, 0,
     /*bounds_as_stored=*/false, /*fringes_from_paycheck=*/true, /*missing_state_marked=*/true,
     /*detail_and_total_columns=*/false, /*ledger_codes_shown=*/false, /*state_code_shown=*/false,
     /*job_classes_by_state=*/true, /*unnamed_job_class=*/"Not Found in Dictionary",
     /*state_totals_label=*/"Totals:"},
    {kOvertimeByEmployee, false, "PrintLBAuditOverEmployee", "General Liability Audit Report",
     CostTypeTest::StripLeading, LineDate::Line, EarningsRule::Overtime, true, false, 130},
    {kOvertimeByJob, false, "PrintLBAuditOverJob", "General Liability Audit Report",
     CostTypeTest::StripLeading, LineDate::Line, EarningsRule::Overtime, true, false, 130},
};

const AuditFamily kLBFamily{
    kLBAuditDefinitions,
    "Payroll > Reports > General Liability Audit",
    "General Liability Craft Codes: ",
    "General Liability",
    "No General Liability Craft Code",
    "General Liability Code",
    &PRDetailRecord::LiabID,
    &PRDetailRecord::LBState,
    &PRDetailRecord::LBGross,
    &PRDetailRecord::LBEmplr,
    &PRDetailRecord::LBEmple,
    "PRDET:LBState",
    "PRDET:LiabID",
    &lb_description,
    &lb_rate,
    &lb_base,
    kLBReports,
    "Gen Liab Gross:",
    "Gen Liab Gross:",
    "GL Wages",
    "Liability Code",
    "No Name",
    {"PRDET:LBGross", "PRDET:LBEmplr", "PRDET:LBEmple"},
};

template <int (*Run)(const AuditFamily&, const AuditRules&), int Index>
Value RunLBReport(std::span<const Value>) {
    const int response = Run(kLBFamily, kLBReports[Index]);
    return Value(response);
}

}  // namespace

const AuditFamily& lb_audit_family() {
    return kLBFamily;
}

QALPR_PROCEDURE(PrintLBAuditJob, Report, "", (&RunLBReport<&run_job_audit, 0>));
QALPR_PROCEDURE(PrintLBAuditEmployee, Report, "", (&RunLBReport<&run_employee_audit, 1>));
QALPR_PROCEDURE(PrintLBAuditEmployee30, Report, "", (&RunLBReport<&run_employee_audit, 2>));
QALPR_PROCEDURE(PrintLBAuditState, Report, "", (&RunLBReport<&run_state_audit, 3>));
QALPR_PROCEDURE(PrintLBAuditOverEmployee, Report, "", (&RunLBReport<&run_overtime_audit, 4>));
QALPR_PROCEDURE(PrintLBAuditOverJob, Report, "", (&RunLBReport<&run_overtime_audit, 5>));

}  // namespace qal::reports::compliance::glaudit
