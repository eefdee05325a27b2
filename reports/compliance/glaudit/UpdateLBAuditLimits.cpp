// The form of one saved general-liability audit definition: the report type, the state, fiscal
// periods, dates, liability codes, employees, job and cost-code ranges it selects, which
// timesheets it includes and the cost types of job lines.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRLiab.h"
#include "platform/runtime/text.h"
#include "reports/compliance/glaudit/AuditLimitsForm.h"
#include "reports/compliance/glaudit/LBAuditFamily.h"

namespace qal::reports::compliance::glaudit {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kLbaControls[] = {
    {ControlKind::Group, "?STATEGROUP", "State", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDSTATE", "Select State:", "?STATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:STATEID:PROMPT", "State ID", "?STATEGROUP"},
    {ControlKind::Entry, "?PRLIM:STATEID", "", "?STATEGROUP", "@s2"},
    {ControlKind::Button, "?CALLLOOKUP:STATE", "", "?STATEGROUP"},
    {ControlKind::Group, "?FPGROUP", "Fiscal Periods", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDFP", "Select Fiscal Periods:", "?FPGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From", "?FPGROUP"},
    {ControlKind::Spin, "?PRLIM:FPFROM", "", "?FPGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", "", "?FPGROUP"},
    {ControlKind::String, "?FPFROMDESC", "", "?FPGROUP", "@s20"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To", "?FPGROUP"},
    {ControlKind::Spin, "?PRLIM:FPTO", "", "?FPGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", "", "?FPGROUP"},
    {ControlKind::String, "?FPTODESC", "", "?FPGROUP", "@s20"},
    {ControlKind::Group, "?DATEGROUP", "Timesheet Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::String, "?STRING1", "Period End Dates", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Group, "?WCGROUP", "General Liability Codes", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDWCID", "Select Liab Codes:", "?WCGROUP"},
    {ControlKind::Prompt, "?PRLIM:WCIDFROM:PROMPT", "From", "?WCGROUP"},
    {ControlKind::Entry, "?PRLIM:WCIDFROM", "", "?WCGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:WCIDFROM", "", "?WCGROUP"},
    {ControlKind::Prompt, "?PRLIM:WCIDTO:PROMPT", "To", "?WCGROUP"},
    {ControlKind::Entry, "?PRLIM:WCIDTO", "", "?WCGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:WCIDTO", "", "?WCGROUP"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Option, "?PRLIM:WCREPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO1", "Liab Audit by Job", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO2", "Liab Audit by Employee", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO3", "Liab Audit by State", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO4", "Overtime by Employee", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO5", "Overtime by Job", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Check, "?PRLIM:INCLUDEEQUIPMENT", "30 Day Version", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:QUARTER", "Include", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "All Timesheets", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "Job Timesheets", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "Non-Job Timesheets", "?PRLIM:QUARTER"},
    {ControlKind::Group, "?JOBGROUP", "Job && Cost Code", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDJOBS", "Select Jobs:", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBFROM", "", "?JOBGROUP"},
    {ControlKind::String, "?JOBFROMNAME", "", "?JOBGROUP", "@s30"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBTO", "", "?JOBGROUP"},
    {ControlKind::String, "?JOBTONAME", "", "?JOBGROUP", "@s30"},
    {ControlKind::Check, "?PRLIM:SELECTEDCOSTCODES", "Select Cost Codes:", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:COSTCODEFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:COSTCODEFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:COSTCODEFROM", "", "?JOBGROUP"},
    {ControlKind::String, "?COSTCODEFROMDESC", "", "?JOBGROUP", "@s30"},
    {ControlKind::Prompt, "?PRLIM:COSTCODETO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:COSTCODETO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:COSTCODETO", "", "?JOBGROUP"},
    {ControlKind::String, "?COSTCODETODESC", "", "?JOBGROUP", "@s30"},
    {ControlKind::Check, "?PRLIM:LABOR", "Labor", "?JOBGROUP"},
    {ControlKind::Check, "?PRLIM:MATERIAL", "Material", "?JOBGROUP"},
    {ControlKind::Check, "?PRLIM:SUBCONTRACT", "Subcontract", "?JOBGROUP"},
    {ControlKind::Check, "?PRLIM:EQUIPMENT", "Equipment", "?JOBGROUP"},
    {ControlKind::Check, "?PRLIM:GENERAL", "General", "?JOBGROUP"},
    {ControlKind::Check, "?PRLIM:BURDEN", "Burden", "?JOBGROUP"},
};

constexpr framework::FormField kLbaFields[] = {
    {"?PRLIM:SELECTEDSTATE", "PRLIM:SELECTEDSTATE"},
    {"?PRLIM:STATEID", "PRLIM:StateID"},
    {"?PRLIM:SELECTEDFP", "PRLIM:SELECTEDFP"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:FPTO", "PRLIM:FPTO"},
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:SELECTEDWCID", "PRLIM:SELECTEDWCID"},
    {"?PRLIM:WCIDFROM", "PRLIM:WCIDFrom"},
    {"?PRLIM:WCIDTO", "PRLIM:WCIDTo"},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:WCREPORTTYPE", "PRLIM:WCREPORTTYPE"},
    {"?PRLIM:INCLUDEEQUIPMENT", "PRLIM:INCLUDEEQUIPMENT"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:SELECTEDCOSTCODES", "PRLIM:SELECTEDCOSTCODES"},
    {"?PRLIM:COSTCODEFROM", "PRLIM:CostCodeFrom"},
    {"?PRLIM:COSTCODETO", "PRLIM:CostCodeTo"},
    {"?PRLIM:LABOR", "PRLIM:LABOR"},
    {"?PRLIM:MATERIAL", "PRLIM:MATERIAL"},
    {"?PRLIM:SUBCONTRACT", "PRLIM:SUBCONTRACT"},
    {"?PRLIM:EQUIPMENT", "PRLIM:EQUIPMENT"},
    {"?PRLIM:GENERAL", "PRLIM:GENERAL"},
    {"?PRLIM:BURDEN", "PRLIM:BURDEN"},
};

// Jobs and cost codes are ranges here, gated by their check boxes as the other ranges are.
constexpr GatedRange kLbaGatedRanges[] = {
    {"?PRLIM:SELECTEDSTATE", {"?PRLIM:STATEID:PROMPT", "?PRLIM:STATEID", "?CALLLOOKUP:STATE"}},
    {"?PRLIM:SELECTEDFP",
     {"?PRLIM:FPFROM:PROMPT", "?PRLIM:FPFROM", "?CALLLOOKUP:FPFROM", "?PRLIM:FPTO:PROMPT", "?PRLIM:FPTO",
      "?CALLLOOKUP:FPTO"}},
    {"?PRLIM:SELECTEDDATES",
     {"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?CALENDAR", "?PRLIM:DATETO:PROMPT", "?PRLIM:DATETO",
      "?CALENDAR:2"}},
    {"?PRLIM:SELECTEDWCID",
     {"?PRLIM:WCIDFROM:PROMPT", "?PRLIM:WCIDFROM", "?CALLLOOKUP:WCIDFROM", "?PRLIM:WCIDTO:PROMPT",
      "?PRLIM:WCIDTO", "?CALLLOOKUP:WCIDTO"}},
    {"?PRLIM:SELECTEDJOBS",
     {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP:JOBFROM", "?PRLIM:JOBTO:PROMPT", "?PRLIM:JOBTO",
      "?CALLLOOKUP:JOBTO"}},
    {"?PRLIM:SELECTEDCOSTCODES",
     {"?PRLIM:COSTCODEFROM:PROMPT", "?PRLIM:COSTCODEFROM", "?CALLLOOKUP:COSTCODEFROM",
      "?PRLIM:COSTCODETO:PROMPT", "?PRLIM:COSTCODETO", "?CALLLOOKUP:COSTCODETO"}},
};

constexpr SelectionSwitch kLbaSwitches[] = {
    {"?PRLIM:SELECTEDEMPLOYEES",
     {"?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEEFROM",
      "?PRLIM:EMPLOYEETO:PROMPT", "?PRLIM:EMPLOYEETO", "?CALLLOOKUP:EMPLOYEETO"},
     "?EDITLIST"},
};

constexpr RadioValues kLbaRadios[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", {0, 1, 2}, 3},
    {"?PRLIM:WCREPORTTYPE", {1, 2, 3, 4, 5}, 5},
    {"?PRLIM:QUARTER", {1, 2, 3}, 3},
};

bool lb_code_exists(std::string_view code) {
    Access_PRLiab().Clear();
    PRL.LBID = clip(code);
    return Access_PRLiab().TryFetch(PRL_KEYLBID) == data::Level::Benign;
}

const AuditFormSpec kLBForm{
    .procedure = "UpdateLBAuditLimits",
    .family = kLBAuditDefinitions,
    .caption = "LB Audit Report",
    .adding = "Adding a General Liability Audit Report",
    .changing = "Changing a Gen Liability Audit Report",
    .help = "html/PR_General_Liability_Audit.htm#pr_general_liability_audit_insert_or_change_a_gla_report",
    .controls = kLbaControls,
    .fields = kLbaFields,
    .gated = kLbaGatedRanges,
    .switches = kLbaSwitches,
    .radios = kLbaRadios,
    .class_exists = &lb_code_exists,
    .class_picker = "BrowsePRLiab",
    .class_picked = [] { return PRL.LBID.clip(); },
    .class_position = [](std::string_view code) { PRL.LBID = clip(code); },
    .payment_options = false,
    .bars = false,
    .primes_layout = true,
    .keeps_lists = true,
};

}  // namespace

class UpdateLBAuditLimits final : public AuditLimitsForm {
  public:
    UpdateLBAuditLimits() : AuditLimitsForm(kLBForm) {}
};

QALPR_WINDOW(UpdateLBAuditLimits, Form);

}  // namespace qal::reports::compliance::glaudit
