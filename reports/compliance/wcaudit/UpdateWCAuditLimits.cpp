// The form of one saved workers-compensation audit definition: the report type with its own
// options, the state, fiscal periods, dates, class codes, employees, jobs and cost codes it
// selects, which timesheets it includes and the cost types of job lines.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/text.h"
#include "reports/compliance/glaudit/AuditLimitsForm.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"

namespace qal::reports::compliance::wcaudit {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kWcaControls[] = {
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
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Group, "?WCGROUP", "Workers Comp Codes", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDWCID", "Select WC Codes:", "?WCGROUP"},
    {ControlKind::Prompt, "?PRLIM:WCIDFROM:PROMPT", "From", "?WCGROUP"},
    {ControlKind::Entry, "?PRLIM:WCIDFROM", "", "?WCGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:WCIDFROM", "", "?WCGROUP"},
    {ControlKind::Prompt, "?PRLIM:WCIDTO:PROMPT", "To", "?WCGROUP"},
    {ControlKind::Entry, "?PRLIM:WCIDTO", "", "?WCGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:WCIDTO", "", "?WCGROUP"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Option, "?PRLIM:WCREPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO1", "WC Audit by Job", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO2", "WC Audit by Employee", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO3", "WC Audit by State", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO4", "Overtime by Employee", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:WCREPORTTYPE:RADIO5", "Overtime by Job", "?PRLIM:WCREPORTTYPE"},
    {ControlKind::Check, "?PRLIM:INCLUDEEQUIPMENT", "30 Day Version", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Employee Detail", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "Apply Fiscal Period && Date Limits to Payment Dates",
     "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:DEFERREDCOMPENSATION", "Separate Regular and Overtime Hours",
     "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:QUARTER", "Include", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "All Timesheets", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "Job Timesheets", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "Non-Job Timesheets", "?PRLIM:QUARTER"},
    {ControlKind::Group, "?JOBGROUP", "Jobs", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDJOBS", "", "?JOBGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO1", "All", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO2", "Range", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO3", "List", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBFROM", "", "?JOBGROUP"},
    {ControlKind::String, "?JOBFROMNAME", "", "?JOBGROUP", "@s30"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBTO", "", "?JOBGROUP"},
    {ControlKind::String, "?JOBTONAME", "", "?JOBGROUP", "@s30"},
    {ControlKind::Button, "?EDITJOBLIST", "Edit Job List", "?JOBGROUP"},
    // Outside the locked group, as the form has always had it.
    {ControlKind::Group, "?COSTCODEGROUP", "Cost Codes"},
    {ControlKind::Option, "?PRLIM:SELECTEDCOSTCODES", "", "?COSTCODEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCOSTCODES:RADIO1", "All", "?PRLIM:SELECTEDCOSTCODES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCOSTCODES:RADIO2", "Range", "?PRLIM:SELECTEDCOSTCODES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCOSTCODES:RADIO3", "List", "?PRLIM:SELECTEDCOSTCODES"},
    {ControlKind::Prompt, "?PRLIM:COSTCODEFROM:PROMPT", "From", "?COSTCODEGROUP"},
    {ControlKind::Entry, "?PRLIM:COSTCODEFROM", "", "?COSTCODEGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:COSTCODEFROM", "", "?COSTCODEGROUP"},
    {ControlKind::String, "?COSTCODEFROMDESC", "", "?COSTCODEGROUP", "@s30"},
    {ControlKind::Prompt, "?PRLIM:COSTCODETO:PROMPT", "To", "?COSTCODEGROUP"},
    {ControlKind::Entry, "?PRLIM:COSTCODETO", "", "?COSTCODEGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:COSTCODETO", "", "?COSTCODEGROUP"},
    {ControlKind::String, "?COSTCODETODESC", "", "?COSTCODEGROUP", "@s30"},
    {ControlKind::Check, "?PRLIM:MATERIAL", "Material", "?COSTCODEGROUP"},
    {ControlKind::Check, "?PRLIM:LABOR", "Labor", "?COSTCODEGROUP"},
    {ControlKind::Check, "?PRLIM:SUBCONTRACT", "Subcontract", "?COSTCODEGROUP"},
    {ControlKind::Check, "?PRLIM:EQUIPMENT", "Equipment", "?COSTCODEGROUP"},
    {ControlKind::Check, "?PRLIM:GENERAL", "General", "?COSTCODEGROUP"},
    {ControlKind::Check, "?PRLIM:BURDEN", "Burden", "?COSTCODEGROUP"},
    {ControlKind::Button, "?EDITCOSTCODELIST", "Edit Cost Code List", "?COSTCODEGROUP"},
};

constexpr framework::FormField kWcaFields[] = {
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
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:DEFERREDCOMPENSATION", "PRLIM:DEFERREDCOMPENSATION"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:SELECTEDCOSTCODES", "PRLIM:SELECTEDCOSTCODES"},
    {"?PRLIM:COSTCODEFROM", "PRLIM:CostCodeFrom"},
    {"?PRLIM:COSTCODETO", "PRLIM:CostCodeTo"},
    {"?PRLIM:MATERIAL", "PRLIM:MATERIAL"},
    {"?PRLIM:LABOR", "PRLIM:LABOR"},
    {"?PRLIM:SUBCONTRACT", "PRLIM:SUBCONTRACT"},
    {"?PRLIM:EQUIPMENT", "PRLIM:EQUIPMENT"},
    {"?PRLIM:GENERAL", "PRLIM:GENERAL"},
    {"?PRLIM:BURDEN", "PRLIM:BURDEN"},
};

constexpr glaudit::GatedRange kWcaGatedRanges[] = {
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
};

constexpr glaudit::SelectionSwitch kWcaSwitches[] = {
    {"?PRLIM:SELECTEDEMPLOYEES",
     {"?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEEFROM",
      "?PRLIM:EMPLOYEETO:PROMPT", "?PRLIM:EMPLOYEETO", "?CALLLOOKUP:EMPLOYEETO"},
     "?EDITLIST"},
    {"?PRLIM:SELECTEDJOBS",
     {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP:JOBFROM", "?JOBFROMNAME", "?PRLIM:JOBTO:PROMPT",
      "?PRLIM:JOBTO", "?CALLLOOKUP:JOBTO", "?JOBTONAME"},
     "?EDITJOBLIST"},
    {"?PRLIM:SELECTEDCOSTCODES",
     {"?PRLIM:COSTCODEFROM:PROMPT", "?PRLIM:COSTCODEFROM", "?CALLLOOKUP:COSTCODEFROM", "?COSTCODEFROMDESC",
      "?PRLIM:COSTCODETO:PROMPT", "?PRLIM:COSTCODETO", "?CALLLOOKUP:COSTCODETO", "?COSTCODETODESC"},
     "?EDITCOSTCODELIST"},
};

constexpr glaudit::RadioValues kWcaRadios[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", {0, 2, 1}, 3}, {"?PRLIM:WCREPORTTYPE", {1, 2, 3, 4, 5}, 5},
    {"?PRLIM:QUARTER", {1, 2, 3}, 3},           {"?PRLIM:SELECTEDJOBS", {0, 1, 2}, 3},
    {"?PRLIM:SELECTEDCOSTCODES", {0, 1, 2}, 3},
};

bool wc_code_exists(std::string_view code) {
    Access_PRWC().Clear();
    PRWC.WCID = clip(code);
    return Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign;
}

const glaudit::AuditFormSpec kWCForm{
    .procedure = "UpdateWCAuditLimits",
    .family = kWCAuditDefinitions,
    .caption = "WC Audit Report",
    .adding = "Adding a WC Audit Report",
    .changing = "Changing a WC Audit Report",
    .help = "html/PR_Workers_Compensation_Audit.htm#adding_a_wc_audit_report_screen",
    .controls = kWcaControls,
    .fields = kWcaFields,
    .gated = kWcaGatedRanges,
    .switches = kWcaSwitches,
    .radios = kWcaRadios,
    .class_exists = &wc_code_exists,
    .class_picker = "BrowsePRWC",
    .class_picked = [] { return PRWC.WCID.clip(); },
    .class_position = [](std::string_view code) { PRWC.WCID = clip(code); },
    .payment_options = true,
    .bars = true,
    .primes_layout = false,
    .keeps_lists = false,
};

}  // namespace

class UpdateWCAuditLimits final : public glaudit::AuditLimitsForm {
  public:
    UpdateWCAuditLimits() : AuditLimitsForm(kWCForm) {}
};

QALPR_WINDOW(UpdateWCAuditLimits, Form);

}  // namespace qal::reports::compliance::wcaudit
