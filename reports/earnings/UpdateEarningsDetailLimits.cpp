// The form of one earnings definition: employees by id or name, payment status, format and
// layout, the fiscal periods posted and paid, pay-period and check dates, the data to include and
// the state filters; Save and View shows the run's paychecks in the earnings listing.
#include <array>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kEarningsControls[] = {
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?EMPLOYEEGROUP"},
    {ControlKind::Group, "?GROUP9", "Employees", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NAMEFROM:PROMPT", "From", "?GROUP9"},
    {ControlKind::Entry, "?PRLIM:NAMEFROM", "", "?GROUP9", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMEFROM", "", "?GROUP9"},
    {ControlKind::Prompt, "?PRLIM:NAMETO:PROMPT", "To", "?GROUP9"},
    {ControlKind::Entry, "?PRLIM:NAMETO", "", "?GROUP9", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMETO", "", "?GROUP9"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Inactive Employees", "?DISABLEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit List", "?DISABLEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?DISABLEGROUP"},
    {ControlKind::Group, "?PAYMENTGROUP", "Payment Status", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PAIDEARNINGS", "Print Paid Earnings", "?PAYMENTGROUP"},
    {ControlKind::Check, "?PRLIM:UNPAIDEARNINGS", "Print Unpaid Earnings", "?PAYMENTGROUP"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Print Order", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "By Employee Name", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "By Employee ID", "?PRLIM:PRINTORDER"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "New Page per Employee", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:LABELFORMAT", "Format", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:LABELFORMAT:RADIO1", "Detail", "?PRLIM:LABELFORMAT"},
    {ControlKind::Radio, "?PRLIM:LABELFORMAT:RADIO2", "Summary", "?PRLIM:LABELFORMAT"},
    {ControlKind::Radio, "?PRLIM:LABELFORMAT:RADIO3", "W-2 Summary", "?PRLIM:LABELFORMAT"},
    {ControlKind::Radio, "?PRLIM:LABELFORMAT:RADIO4", "Grand Totals", "?PRLIM:LABELFORMAT"},
    {ControlKind::Radio, "?PRLIM:LABELFORMAT:RADIO5", "Transaction Distribution", "?PRLIM:LABELFORMAT"},
    {ControlKind::Check, "?PRLIM:NONTAXDEDUCTIONS", "Simplified", "?DISABLEGROUP"},
    {ControlKind::Group, "?FPPOSTEDGROUP", "Fiscal Period Posted", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDFP", "Select Fiscal Periods:", "?FPPOSTEDGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From", "?FPPOSTEDGROUP"},
    {ControlKind::Entry, "?PRLIM:FPFROM", "", "?FPPOSTEDGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", "", "?FPPOSTEDGROUP"},
    {ControlKind::String, "?FPFROMDESC", "", "?FPPOSTEDGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To", "?FPPOSTEDGROUP"},
    {ControlKind::Entry, "?PRLIM:FPTO", "", "?FPPOSTEDGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", "", "?FPPOSTEDGROUP"},
    {ControlKind::String, "?FPTODESC", "", "?FPPOSTEDGROUP"},
    {ControlKind::Group, "?FPPAIDGROUP", "Fiscal Period Paid", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDREF", "Select Fiscal Periods:", "?FPPAIDGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "From", "?FPPAIDGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?FPPAIDGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:REFFROM", "", "?FPPAIDGROUP"},
    {ControlKind::String, "?REFFROMDESC", "", "?FPPAIDGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "To", "?FPPAIDGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?FPPAIDGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:REFTO", "", "?FPPAIDGROUP"},
    {ControlKind::String, "?REFTODESC", "", "?FPPAIDGROUP"},
    {ControlKind::Group, "?DATEGROUP", "Pay Period Ending Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATEFROM", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATETO", "", "?DATEGROUP"},
    {ControlKind::Group, "?CHECKDATEGROUP", "Check Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDCHECKDATES", "Select Dates:", "?CHECKDATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATEFROM:PROMPT", "From", "?CHECKDATEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATEFROM", "", "?CHECKDATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:CHECKDATEFROM", "", "?CHECKDATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATETO:PROMPT", "To", "?CHECKDATEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATETO", "", "?CHECKDATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:CHECKDATETO", "", "?CHECKDATEGROUP"},
    {ControlKind::Group, "?DISTRIBUTIONGROUP", "Report Settings", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDJOBS", "Jobs", "?DISTRIBUTIONGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO1", "All Jobs", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO2", "Range", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO3", "List", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Group, "?JOBRANGE", "", "?DISTRIBUTIONGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBRANGE"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBRANGE", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBFROM", "", "?JOBRANGE"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBRANGE"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBRANGE", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBTO", "", "?JOBRANGE"},
    {ControlKind::Button, "?EDITJOBLIST", "Edit Job List", "?DISTRIBUTIONGROUP"},
    {ControlKind::Prompt, "?CLASSLIST:PROMPT", "Classification", "?DISTRIBUTIONGROUP"},
    {ControlKind::List, "?CLASSLIST", "", "?DISTRIBUTIONGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEQUIPMENT", "Equipment", "?DISTRIBUTIONGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEQUIPMENT:RADIO1", "All Equipment", "?PRLIM:SELECTEDEQUIPMENT"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEQUIPMENT:RADIO2", "Range", "?PRLIM:SELECTEDEQUIPMENT"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEQUIPMENT:RADIO3", "List", "?PRLIM:SELECTEDEQUIPMENT"},
    {ControlKind::Group, "?EQUIPMENTRANGE", "", "?DISTRIBUTIONGROUP"},
    {ControlKind::Prompt, "?PRLIM:EQUIPMENTFROM:PROMPT", "From", "?EQUIPMENTRANGE"},
    {ControlKind::Entry, "?PRLIM:EQUIPMENTFROM", "", "?EQUIPMENTRANGE", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:EQUIPMENTFROM", "", "?EQUIPMENTRANGE"},
    {ControlKind::Prompt, "?PRLIM:EQUIPMENTTO:PROMPT", "To", "?EQUIPMENTRANGE"},
    {ControlKind::Entry, "?PRLIM:EQUIPMENTTO", "", "?EQUIPMENTRANGE", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:EQUIPMENTTO", "", "?EQUIPMENTRANGE"},
    {ControlKind::Button, "?EDITEQUIPMENTLIST", "Edit Equipment List", "?DISTRIBUTIONGROUP"},
    {ControlKind::Prompt, "?CLASSCODELIST:PROMPT", "Class Code", "?DISTRIBUTIONGROUP"},
    {ControlKind::List, "?CLASSCODELIST", "", "?DISTRIBUTIONGROUP"},
    {ControlKind::Check, "?PRLIM:WCREPORTTYPE", "Print GL Account Distributions", "?DISTRIBUTIONGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEPERSONALDATA", "New Page for Each Job / Equipment",
     "?DISTRIBUTIONGROUP"},
    {ControlKind::Group, "?INCLUDEGROUP", "Data to Include", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESSINFO", "Employee Address ", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEFRINGES", "Fringe Benefits", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Other Accruals", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:DEFERREDCOMPENSATION", "Payroll Detail", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEDEDUCTIONSUMMARY", "Deductions", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "Include Non-Taxable Pay in Gross", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Social Security Number", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:BURDEN", "Time Off Accruals", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDWCID", "Employee Count (Full/Part Time)", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:QUARTER", "Summary by Pay Type", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEGL", "Omit Voided Timesheets", "?INCLUDEGROUP"},
    {ControlKind::Group, "?STATEGROUP", "State", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDSTATE", "Select State of Residence:", "?STATEGROUP", "",
     "?PRLIM:STATEID"},
    {ControlKind::Entry, "?PRLIM:STATEID", "", "?STATEGROUP", "@s2"},
    {ControlKind::Button, "?CALLLOOKUP:STATEID", "", "?STATEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEUNIONFRINGES", "Select Tax State (Detail):", "?STATEGROUP", "",
     "?PRLIM:ACCOUNTFROM"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTFROM", "", "?STATEGROUP", "@s2"},
    {ControlKind::Button, "?CALLLOOKUP:ACCOUNTFROM", "", "?STATEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDETAXDEFERRED", "Select Unemp State (Detail):", "?STATEGROUP", "",
     "?PRLIM:ACCOUNTTO"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTTO", "", "?STATEGROUP", "@s2"},
    {ControlKind::Button, "?CALLLOOKUP:ACCOUNTTO", "", "?STATEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDELOCALITYSUMMARY", "Select Work Comp State (Detail):", "?STATEGROUP",
     "", "?PRLIM:GROUPS"},
    {ControlKind::Entry, "?PRLIM:GROUPS", "", "?STATEGROUP", "@s2"},
    {ControlKind::Button, "?CALLLOOKUP:GROUPS", "", "?STATEGROUP"},
    {ControlKind::Option, "?PRLIM:W2YEAR", "Transaction Print Order", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:W2YEAR:RADIO1", "Newest to Oldest", "?PRLIM:W2YEAR"},
    {ControlKind::Radio, "?PRLIM:W2YEAR:RADIO2", "Oldest to Newest", "?PRLIM:W2YEAR"},
    {ControlKind::Button, "?VIEW", "Save and &View"},
};

constexpr framework::FormField kEarningsFields[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:NAMEFROM", "PRLIM:NameFrom"},
    {"?PRLIM:NAMETO", "PRLIM:NameTo"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:PAIDEARNINGS", "PRLIM:PAIDEARNINGS"},
    {"?PRLIM:UNPAIDEARNINGS", "PRLIM:UNPAIDEARNINGS"},
    {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:LABELFORMAT", "PRLIM:LABELFORMAT"},
    {"?PRLIM:NONTAXDEDUCTIONS", "PRLIM:NONTAXDEDUCTIONS"},
};

// Bound after the period ranges (core::kPeriodRangeFields).
constexpr framework::FormField kEarningsOptionFields[] = {
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:SELECTEDEQUIPMENT", "PRLIM:SELECTEDEQUIPMENT"},
    {"?PRLIM:EQUIPMENTFROM", "PRLIM:EquipmentFrom"},
    {"?PRLIM:EQUIPMENTTO", "PRLIM:EquipmentTo"},
    {"?PRLIM:WCREPORTTYPE", "PRLIM:WCREPORTTYPE"},
    {"?PRLIM:INCLUDEPERSONALDATA", "PRLIM:INCLUDEPERSONALDATA"},
    {"?PRLIM:INCLUDEADDRESSINFO", "PRLIM:INCLUDEADDRESSINFO"},
    {"?PRLIM:INCLUDEFRINGES", "PRLIM:INCLUDEFRINGES"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:DEFERREDCOMPENSATION", "PRLIM:DEFERREDCOMPENSATION"},
    {"?PRLIM:INCLUDEDEDUCTIONSUMMARY", "PRLIM:INCLUDEDEDUCTIONSUMMARY"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:BURDEN", "PRLIM:BURDEN"},
    {"?PRLIM:SELECTEDWCID", "PRLIM:SELECTEDWCID"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:INCLUDEGL", "PRLIM:INCLUDEGL"},
    {"?PRLIM:SELECTEDSTATE", "PRLIM:SELECTEDSTATE"},
    {"?PRLIM:STATEID", "PRLIM:StateID"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:ACCOUNTFROM", "PRLIM:AccountFrom"},
    {"?PRLIM:INCLUDETAXDEFERRED", "PRLIM:INCLUDETAXDEFERRED"},
    {"?PRLIM:ACCOUNTTO", "PRLIM:AccountTo"},
    {"?PRLIM:INCLUDELOCALITYSUMMARY", "PRLIM:INCLUDELOCALITYSUMMARY"},
    {"?PRLIM:GROUPS", "PRLIM:Groups"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
};

// A check and the controls it enables.
struct Switch {
    const char* check;
    std::array<const char*, 6> controls;
};
constexpr Switch kSwitches[] = {
    {"?PRLIM:SELECTEDFP", {"?PRLIM:FPFROM:PROMPT", "?PRLIM:FPFROM", "?PRLIM:FPTO:PROMPT", "?PRLIM:FPTO"}},
    {"?PRLIM:SELECTEDREF",
     {"?PRLIM:REFFROM:PROMPT", "?PRLIM:REFFROM", "?PRLIM:REFTO:PROMPT", "?PRLIM:REFTO"}},
    {"?PRLIM:SELECTEDDATES",
     {"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?PRLIM:DATETO:PROMPT", "?PRLIM:DATETO",
      "?CALENDAR:DATEFROM", "?CALENDAR:DATETO"}},
    {"?PRLIM:SELECTEDCHECKDATES",
     {"?PRLIM:CHECKDATEFROM:PROMPT", "?PRLIM:CHECKDATEFROM", "?PRLIM:CHECKDATETO:PROMPT",
      "?PRLIM:CHECKDATETO", "?CALENDAR:CHECKDATEFROM", "?CALENDAR:CHECKDATETO"}},
    {"?PRLIM:SELECTEDSTATE", {"?PRLIM:STATEID", "?CALLLOOKUP:STATEID", nullptr, nullptr}},
    {"?PRLIM:INCLUDEUNIONFRINGES", {"?PRLIM:ACCOUNTFROM", "?CALLLOOKUP:ACCOUNTFROM", nullptr, nullptr}},
    {"?PRLIM:INCLUDETAXDEFERRED", {"?PRLIM:ACCOUNTTO", "?CALLLOOKUP:ACCOUNTTO", nullptr, nullptr}},
    {"?PRLIM:INCLUDELOCALITYSUMMARY", {"?PRLIM:GROUPS", "?CALLLOOKUP:GROUPS", nullptr, nullptr}},
};

bool state_found(const Value& v) {
    Access_PRState().Clear();
    PRS.StateID = cut(trim(v.as_text()), 2);
    return Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
}

void prime_earnings_defaults() {
    PRLIM.LABELFORMAT = "D";
    PRLIM.ORIENTATION = "P";
    PRLIM.PRINTORDER = "A";
    PRLIM.PAIDEARNINGS = 1;
    PRLIM.UNPAIDEARNINGS = 1;
    PRLIM.SKIPNOEARNINGS = 1;
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.WCREPORTTYPE = 1;
    PRLIM.W2Filename = "All";
}

}  // namespace

class UpdateEarningsDetailLimits final : public core::ReportLimitsForm {
  public:
    UpdateEarningsDetailLimits()
        : ReportLimitsForm("UpdateEarningsDetailLimits", kEarningsFamily, "Earnings Detail Report") {
        window_.add_controls(kEarningsControls);
        const std::pair<const char*, Value> kRadios[] = {
            {"?PRLIM:SELECTEDEMPLOYEES:RADIO1", Value(0)},
            {"?PRLIM:SELECTEDEMPLOYEES:RADIO2", Value(2)},
            {"?PRLIM:SELECTEDEMPLOYEES:RADIO3", Value(1)},
            {"?PRLIM:PRINTORDER:RADIO1", Value("A")},
            {"?PRLIM:PRINTORDER:RADIO2", Value("N")},
            {"?PRLIM:LABELFORMAT:RADIO1", Value("D")},
            {"?PRLIM:LABELFORMAT:RADIO2", Value("S")},
            {"?PRLIM:LABELFORMAT:RADIO3", Value("W")},
            {"?PRLIM:LABELFORMAT:RADIO4", Value("T")},
            {"?PRLIM:LABELFORMAT:RADIO5", Value("A")},
            {"?PRLIM:SELECTEDJOBS:RADIO1", Value(0)},
            {"?PRLIM:SELECTEDJOBS:RADIO2", Value(1)},
            {"?PRLIM:SELECTEDJOBS:RADIO3", Value(2)},
            {"?PRLIM:SELECTEDEQUIPMENT:RADIO1", Value(0)},
            {"?PRLIM:SELECTEDEQUIPMENT:RADIO2", Value(1)},
            {"?PRLIM:SELECTEDEQUIPMENT:RADIO3", Value(2)},
            {"?PRLIM:W2YEAR:RADIO1", Value(0)},
            {"?PRLIM:W2YEAR:RADIO2", Value(1)},
        };
        for (const auto& [radio, value] : kRadios) control(radio).radio_value = value;
        control("?VIEW").icon = "viewreport.ico";
        bind_fields(kEarningsFields);
        bind_fields(core::kPeriodRangeFields);
        bind_fields(kEarningsOptionFields);
        core::add_employee_range_lookups(*this);
        for (const char* field : {"STATEID", "ACCOUNTFROM", "ACCOUNTTO", "GROUPS"}) {
            add_lookup({.entry = std::string("?PRLIM:") + field,
                        .find = [](const Value& v) { return trim(v.as_text()).empty() || state_found(v); },
                        .picker = "BrowsePRState",
                        .picked = [] { return Value(PRS.StateID.clip()); },
                        .button = std::string("?CALLLOOKUP:") + field,
                        .position = [](const Value& v) { PRS.StateID = cut(trim(v.as_text()), 2); }});
        }
        // Fiscal periods: the picker from the button or F2; a typed period is not looked up.
        for (const char* f : {"FPFROM", "FPTO", "REFFROM", "REFTO"})
            add_lookup({.entry = std::string("?PRLIM:") + f,
                        .find = [](const Value&) { return true; },
                        .picker = "BROWSEGLFISCAL",
                        .picked = [] { return Value(static_cast<long long>(GLF.FiscalPeriod)); },
                        .button = std::string("?CALLLOOKUP:") + f,
                        .position =
                            [](const Value& v) {
                                Access_GLFISCAL().Clear();
                                GLF.FiscalPeriod = static_cast<std::uint16_t>(v.as_decimal().to_int64());
                            },
                        .after = [this] { show_period_texts(); }});
        const auto text_lookup = [this](const char* field, const char* picker, data::FileManager& file,
                                        const data::Key& key, auto* id) {
            add_lookup({.entry = std::string("?PRLIM:") + field,
                        .find =
                            [&file, key, id](const Value& v) {
                                if (trim(v.as_text()).empty()) return true;
                                file.Clear();
                                *id = cut(trim(v.as_text()), 10);
                                return file.TryFetch(key) == data::Level::Benign;
                            },
                        .picker = picker,
                        .picked = [id] { return Value(id->clip()); },
                        .button = std::string("?CALLLOOKUP:") + field,
                        .position = [id](const Value& v) { *id = cut(trim(v.as_text()), 10); }});
        };
        for (const char* f : {"JOBFROM", "JOBTO"})
            text_lookup(f, "BROWSEJCHEADER", Access_JCHeader(), JCH_KEYJOBID, &JCH.JOBID);
        for (const char* f : {"EQUIPMENTFROM", "EQUIPMENTTO"})
            text_lookup(f, "BROWSEEQHEADER", Access_EQHEADER(), EQH_KEYEQUIPMENTID, &EQH.EquipmentID);
        for (const char* list : {"?CLASSLIST", "?CLASSCODELIST"})
            control(list).columns = {{.heading = "", .picture = "@s30"}};
        class_list_ = std::make_unique<framework::QueueList>(*this, "?CLASSLIST");
        class_code_list_ = std::make_unique<framework::QueueList>(*this, "?CLASSCODELIST");
        for (const char* b : {"?CALLLOOKUP:FPFROM", "?CALLLOOKUP:FPTO", "?CALLLOOKUP:REFFROM",
                              "?CALLLOOKUP:REFTO", "?CALLLOOKUP:JOBFROM", "?CALLLOOKUP:JOBTO",
                              "?CALLLOOKUP:EQUIPMENTFROM", "?CALLLOOKUP:EQUIPMENTTO"})
            control(b).icon = "Lookup.ico";
        for (const char* b : {"?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO", "?CALLLOOKUP:NAMEFROM",
                              "?CALLLOOKUP:NAMETO", "?CALLLOOKUP:STATEID", "?CALLLOOKUP:ACCOUNTFROM",
                              "?CALLLOOKUP:ACCOUNTTO", "?CALLLOOKUP:GROUPS"})
            control(b).icon = "Lookup.ico";
        for (const char* f : {"DATEFROM", "DATETO", "CHECKDATEFROM", "CHECKDATETO"})
            add_date_entry(std::string("?PRLIM:") + f, std::string("?CALENDAR:") + f,
                           std::string("PRLIM:") + f);
        // Ctrl and a left click on the title: its text case, remembered.
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
    }

    int init() override {
        // A format outside the family's (the older "M" stays) runs and opens as Detail.
        const std::string f = PRLIM.LABELFORMAT.clip();
        if (f.size() != 1 || std::string_view("DSTMAW").find(f[0]) == std::string_view::npos)
            PRLIM.LABELFORMAT = "D";
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "html/PR_Earnings_Detail.htm#pr_insert_or_change_an_earnings_detail_report");
        if (request == framework::InsertRecord) window_.title = "Adding an Earnings Detail Report  (New)";
        if (request == framework::ChangeRecord)
            window_.title = "Changing an Earnings Detail Report  (" + PRLIM.ReportTitle.clip() + ")";
        fill_class_list(*class_list_, "JCH Classification", PRLIM.W2Filename.clip());
        fill_class_list(*class_code_list_, "EQH Class Code", PRLIM.FieldList.clip());
        show_period_texts();
        apply_rules();
        note_shown();
        return rc;
    }

    int kill() override {
        core::EMPPICKERNOTOP = 0;
        return ReportLimitsForm::kill();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?VIEW") {
            EarningsModule().ShowEarningsList = 1;
            save_and_print();
            EarningsModule().ShowEarningsList = 0;
            return framework::Notify;
        }
        if (name == "?USERDEFINED") {
            window_.update();
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = "PREmpUD";
            ProcedureTable::instance().call("BROWSELIMLISTUD");
            return framework::Notify;
        }
        if (name == "?CALLLOOKUP:NAMEFROM" || name == "?CALLLOOKUP:NAMETO") {
            pick_name(name == "?CALLLOOKUP:NAMEFROM");
            return framework::Notify;
        }
        if (name == "?EDITJOBLIST" || name == "?EDITEQUIPMENTLIST") {
            window_.update();
            if (!core::refuse_read_only_write(kEarningsFamily))
                core::edit_definition_list(name == "?EDITJOBLIST" ? "JobID" : "EquipmentID");
            return framework::Notify;
        }
        if ((name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO") &&
            !search_typed_job(name, name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo))
            return framework::Notify;
        const int rc = ReportLimitsForm::take_accepted();
        window_.update();
        apply_rules();
        return rc;
    }

    int take_selected() override {
        // An empty To takes the From as the person reaches it.
        const std::string& name = window_.control(field()).name();
        window_.update();
        (void)core::employee_to_takes_from(name, {.by_button = false, .names = true});
        if (name == "?PRLIM:DATETO" && PRLIM.DATETO == 0) {
            PRLIM.DATETO = PRLIM.DATEFROM;
        } else if (name == "?PRLIM:CHECKDATETO" && PRLIM.CHECKDATETO == 0) {
            PRLIM.CHECKDATETO = PRLIM.CHECKDATEFROM;
        } else if (name == "?PRLIM:ACCOUNTTO" && PRLIM.AccountTo.clip().empty()) {
            PRLIM.AccountTo = PRLIM.AccountFrom.clip();
        }
        window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_completed() override {
        window_.update();
        if (PRLIM.PRINTORDER == "N" && PRLIM.SELECTEDEMPLOYEES == 1 && PRLIM.EMPLOYEEFROM > PRLIM.EMPLOYEETO)
            std::swap(PRLIM.EMPLOYEEFROM, PRLIM.EMPLOYEETO);
        if (PRLIM.LABELFORMAT == "A") {
            PRLIM.W2Filename = cut(selected_class(*class_list_), 30);
            PRLIM.FieldList = cut(selected_class(*class_code_list_), 30);
        } else {
            PRLIM.FieldList = "";
            PRLIM.Filename = "";
            PRLIM.W2Filename = "";
        }
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_earnings_defaults();
    }
    void load_defaults() override {
        ReportLimitsForm::load_defaults();
        prime_earnings_defaults();
    }

  private:
    // "All" and the suite's values of the drop list, the stored value highlighted (else "All").
    static void fill_class_list(framework::QueueList& list, std::string_view field,
                                const std::string& stored) {
        list.clear();
        const auto add = [&list](const std::string& text) {
            framework::QueueRow row;
            row.values = {Value(text)};
            return list.add(std::move(row));
        };
        add("All");
        int chosen = 1;
        auto& dl = Access_DROPLIST();
        dl.Clear();
        DPL.FIELDNAME = field;
        dl.Set(DPL_KEYFIELDNAME, DPL_KEYFIELDNAME);
        while (dl.Next() == data::Level::Benign && text_equal(DPL.FIELDNAME.clip(), field)) {
            const int at = add(cut(DPL.STRINGVAL.clip(), 30));
            if (!stored.empty() && text_equal(DPL.STRINGVAL.clip(), stored)) chosen = at;
        }
        list.select(chosen);
    }
    static std::string selected_class(const framework::QueueList& list) {
        const int at = list.selected();
        return at < 1 ? std::string("All") : list.at(at).values.front().as_text();
    }
    void show_period_texts() {
        window_.update();
        const std::pair<const char*, std::uint16_t> kTexts[] = {
            {"?FPFROMDESC", PRLIM.FPFROM},
            {"?FPTODESC", PRLIM.FPTO},
            {"?REFFROMDESC", static_cast<std::uint16_t>(PRLIM.REFFROM.value().to_int64())},
            {"?REFTODESC", static_cast<std::uint16_t>(PRLIM.REFTO.value().to_int64())}};
        for (const auto& [c, period] : kTexts)
            control(c).text = period ? core::fiscal_period_label(period) : "";
        window_.display();
    }

    void apply_rules() {
        const bool range = PRLIM.SELECTEDEMPLOYEES == 1;
        const bool by_id = PRLIM.PRINTORDER != "A";
        core::EMPPICKERNOTOP = by_id ? 1 : 0;
        control("?EMPLOYEEGROUP").hidden = !by_id;
        control("?GROUP9").hidden = by_id;
        control("?EMPLOYEEGROUP").disabled = !range;
        control("?GROUP9").disabled = !range;
        control("?EDITLIST").disabled = PRLIM.SELECTEDEMPLOYEES != 2;
        const bool distribution = PRLIM.LABELFORMAT == "A";
        control("?DISTRIBUTIONGROUP").hidden = !distribution;
        control("?JOBRANGE").hidden = PRLIM.SELECTEDJOBS != 1;
        control("?EDITJOBLIST").hidden = PRLIM.SELECTEDJOBS != 2;
        control("?EQUIPMENTRANGE").hidden = PRLIM.SELECTEDEQUIPMENT != 1;
        control("?EDITEQUIPMENTLIST").hidden = PRLIM.SELECTEDEQUIPMENT != 2;
        control("?INCLUDEGROUP").hidden = distribution;
        control("?STATEGROUP").hidden = distribution;
        for (const Switch& s : kSwitches) {
            const bool on = control(s.check).checked;
            for (const char* c : s.controls)
                if (c) control(c).disabled = !on;
        }
        window_.display();
    }

    std::unique_ptr<framework::QueueList> class_list_, class_code_list_;

    void pick_name(bool from) {
        window_.update();
        std::uint32_t& id = from ? PRLIM.EMPLOYEEFROM : PRLIM.EMPLOYEETO;
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        framework::global_request() = framework::SelectRecord;
        ProcedureTable::instance().call("BrowsePREmp");
        // Whatever the answer, the side shows the employee in the buffer.
        (from ? PRLIM.NameFrom : PRLIM.NameTo) = PRE.FullName.clip();
        id = PRE.EmployeeID;
        window_.display();
    }
};

QALPR_WINDOW(UpdateEarningsDetailLimits, Form);

}  // namespace qal::reports::earnings
