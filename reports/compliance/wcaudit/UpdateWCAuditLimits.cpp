// The form of one saved workers-compensation audit definition: the report type with its own
// options, the state, fiscal periods, dates, class codes, employees, jobs and cost codes it
// selects, which timesheets it includes and the cost types of job lines.
#include <array>

#include "core/JobSearch.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRWC.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"

namespace qal::reports::wcaudit {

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

// A range gated by its check box.
struct GatedRange {
    const char* check;
    std::array<const char*, 8> controls;
};
constexpr GatedRange kGatedRanges[] = {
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

// A selection of all, a range or a list, and the controls of its range and list.
struct SelectionSwitch {
    const char* option;
    std::array<const char*, 8> range;
    const char* list_button;
};
constexpr SelectionSwitch kSwitches[] = {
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

std::uint8_t PRLimitsRecord::*const kCostTypes[] = {&PRLimitsRecord::LABOR,       &PRLimitsRecord::MATERIAL,
                                                    &PRLimitsRecord::SUBCONTRACT, &PRLimitsRecord::EQUIPMENT,
                                                    &PRLimitsRecord::GENERAL,     &PRLimitsRecord::BURDEN};

std::string fiscal_text(std::uint16_t period) {
    if (period == 0) return {};
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = period;
    return Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) == data::Level::Benign ? GLF.Description.clip()
                                                                                      : std::string();
}

}  // namespace

class UpdateWCAuditLimits final : public core::ReportLimitsForm {
  public:
    UpdateWCAuditLimits() : ReportLimitsForm("UpdateWCAuditLimits", kWCAuditDefinitions, "WC Audit Report") {
        window_.add_controls(kWcaControls);
        window_.title = "WC Audit Report";
        bind_fields(kWcaFields);
        const auto radios = [this](const char* option, std::initializer_list<Value> values) {
            int n = 1;
            for (const Value& v : values)
                control(std::string(option) + ":RADIO" + std::to_string(n++)).radio_value = v;
        };
        radios("?PRLIM:SELECTEDEMPLOYEES", {Value(0), Value(2), Value(1)});
        radios("?PRLIM:WCREPORTTYPE", {Value(1), Value(2), Value(3), Value(4), Value(5)});
        radios("?PRLIM:QUARTER", {Value(1), Value(2), Value(3)});
        radios("?PRLIM:SELECTEDJOBS", {Value(0), Value(1), Value(2)});
        radios("?PRLIM:SELECTEDCOSTCODES", {Value(0), Value(1), Value(2)});
        // The title's case is remembered per field; Ctrl with the left button offers it.
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
        keep_type_ahead({"?PRLIM:STATEID", "?PRLIM:WCIDFROM", "?PRLIM:WCIDTO", "?PRLIM:JOBFROM",
                         "?PRLIM:JOBTO", "?PRLIM:COSTCODEFROM", "?PRLIM:COSTCODETO", "?PRLIM:REPORTTITLE"});
        for (const char* b : {"?CALLLOOKUP:STATE", "?CALLLOOKUP:FPFROM", "?CALLLOOKUP:FPTO",
                              "?CALLLOOKUP:WCIDFROM", "?CALLLOOKUP:WCIDTO", "?CALLLOOKUP:EMPLOYEEFROM",
                              "?CALLLOOKUP:EMPLOYEETO", "?CALLLOOKUP:JOBFROM", "?CALLLOOKUP:JOBTO",
                              "?CALLLOOKUP:COSTCODEFROM", "?CALLLOOKUP:COSTCODETO"})
            control(b).icon = "Lookup.ico";
        add_date_entry("?PRLIM:DATEFROM", "?CALENDAR", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATETO");
        add_lookups();
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", "html/PR_Workers_Compensation_Audit.htm#adding_a_wc_audit_report_screen");
        if (PRLIM.QUARTER == 0) PRLIM.QUARTER = 1;
        if (request == framework::InsertRecord)
            window_.title = "Adding a WC Audit Report  (New)";
        else if (request == framework::ChangeRecord)
            window_.title = "Changing a WC Audit Report  (" + PRLIM.ReportTitle.clip() + ")";
        show_all();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        if (name == "?PRLIM:WCREPORTTYPE" || name == "?PRLIM:PRIORYEAR" || name == "?PRLIM:QUARTER" ||
            name.rfind("?PRLIM:SELECTED", 0) == 0) {
            if (name == "?PRLIM:QUARTER") include_rule();
            show_all();
        } else if (name == "?EDITJOBLIST" || name == "?EDITCOSTCODELIST") {
            if (!core::refuse_read_only_write(family()))
                core::edit_definition_list(name == "?EDITJOBLIST" ? "JobID" : "CostCode");
        } else if (name == "?USERDEFINED") {
            if (!core::refuse_read_only_write(family())) {
                JOBFIELD = "PRLimits";
                DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
                ReportFilter = "PREmpUD";
                (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            }
        } else if (!accept_all() && (name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO")) {
            auto& job = name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo;
            if (!job.clip().empty() && !core::job_exists(job.clip())) {
                const std::string found = core::search_job(job.clip(), window_.at.x + control(name).at.x + 5);
                job = found;
                window_.display();
                if (found.empty()) {
                    select(name);
                    return framework::Notify;
                }
            }
        }
        const int rc = ReportLimitsForm::take_accepted();
        describe();
        return rc;
    }

    int take_selected() override {
        // Reaching an empty To takes its From.
        const std::string& name = window_.control(field()).name();
        window_.update();
        if ((name == "?PRLIM:DATETO" || name == "?CALENDAR:2") && PRLIM.DATETO == 0)
            PRLIM.DATETO = PRLIM.DATEFROM;
        if ((name == "?PRLIM:WCIDTO" || name == "?CALLLOOKUP:WCIDTO") && PRLIM.WCIDTo.clip().empty())
            PRLIM.WCIDTo = PRLIM.WCIDFrom;
        if ((name == "?PRLIM:EMPLOYEETO" || name == "?CALLLOOKUP:EMPLOYEETO") && PRLIM.EMPLOYEETO == 0)
            PRLIM.EMPLOYEETO = PRLIM.EMPLOYEEFROM;
        if ((name == "?PRLIM:JOBTO" || name == "?CALLLOOKUP:JOBTO") && PRLIM.JobTo.clip().empty())
            PRLIM.JobTo = PRLIM.JobFrom;
        if ((name == "?PRLIM:COSTCODETO" || name == "?CALLLOOKUP:COSTCODETO") &&
            PRLIM.CostCodeTo.clip().empty())
            PRLIM.CostCodeTo = PRLIM.CostCodeFrom;
        window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_completed() override {
        window_.update();
        if (request != framework::ViewRecord && !locked() && PRLIM.QUARTER == 2 && no_cost_type()) {
            message("If you want to print job timesheets only, you must select some cost types", "NOTE...",
                    Icon::Information);
            return framework::Notify;
        }
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        for (auto m : kCostTypes) PRLIM.*m = 1;
        PRLIM.WCREPORTTYPE = 1;
        PRLIM.QUARTER = 1;
        PRLIM.USERID = UserID.view();
        PRLIM.BarColor = kDefaultBarColour;
    }
    void load_defaults() override {
        for (auto m : kCostTypes) PRLIM.*m = 1;
        PRLIM.WCREPORTTYPE = 1;
        PRLIM.USERID = UserID.view();
    }

  private:
    bool no_cost_type() const {
        for (auto m : kCostTypes)
            if (PRLIM.*m) return false;
        return true;
    }

    void include_rule() {
        if (PRLIM.QUARTER != 3) return;
        PRLIM.SELECTEDJOBS = 0;
        PRLIM.SELECTEDCOSTCODES = 0;
        for (auto m : kCostTypes) PRLIM.*m = 0;
    }

    void show_all() {
        for (const GatedRange& g : kGatedRanges) {
            const bool on = primary().get(std::string(g.check).substr(1)).value_or(Value(0)).as_int() != 0;
            for (const char* c : g.controls)
                if (c) control(c).disabled = !on;
        }
        for (const SelectionSwitch& s : kSwitches) {
            const auto v = primary().get(std::string(s.option).substr(1)).value_or(Value(0)).as_int();
            for (const char* c : s.range)
                if (c) control(c).hidden = v != 1;
            control(s.list_button).hidden = v != 2;
        }
        const bool employee_type = PRLIM.WCREPORTTYPE == 2;
        for (const char* c : {"?PRLIM:INCLUDEEQUIPMENT", "?PRLIM:PRIORYEAR", "?PRLIM:DEFERREDCOMPENSATION"})
            control(c).hidden = !employee_type;
        control("?PRLIM:PRINTINACTIVE").hidden = PRLIM.WCREPORTTYPE != 3;
        control("?DATEGROUP").text = !employee_type    ? "Timesheet Dates"
                                     : PRLIM.PRIORYEAR ? "Payment Dates"
                                                       : "Period End Dates";
        control("?FPGROUP").text =
            employee_type && PRLIM.PRIORYEAR ? "Payment Fiscal Periods" : "Fiscal Periods";
        const bool non_job = PRLIM.QUARTER == 3;
        control("?JOBGROUP").disabled = non_job;
        control("?COSTCODEGROUP").disabled = non_job || locked();
        describe();
    }

    void describe() {
        control("?FPFROMDESC").text = fiscal_text(PRLIM.FPFROM);
        control("?FPTODESC").text = fiscal_text(PRLIM.FPTO);
        const auto job_name = [](std::string_view id) {
            return !clip(id).empty() && core::job_exists(clip(id)) ? JCH.JOBNAME.clip() : std::string();
        };
        control("?JOBFROMNAME").text = job_name(PRLIM.JobFrom.view());
        control("?JOBTONAME").text = job_name(PRLIM.JobTo.view());
        const auto code_text = [](std::string_view code) {
            if (clip(code).empty()) return std::string();
            Access_JCCODE().Clear();
            JCD.CostCode = clip(code);
            return Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == data::Level::Benign ? JCD.Description.clip()
                                                                                    : std::string();
        };
        control("?COSTCODEFROMDESC").text = code_text(PRLIM.CostCodeFrom.view());
        control("?COSTCODETODESC").text = code_text(PRLIM.CostCodeTo.view());
        window_.display();
    }

    void add_lookups() {
        add_lookup({.entry = "?PRLIM:STATEID",
                    .find =
                        [](const Value& v) {
                            if (clip(v.as_text()).empty()) return true;
                            Access_PRState().Clear();
                            PRS.StateID = clip(v.as_text());
                            return Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
                        },
                    .picker = "BrowsePRState",
                    .picked = [] { return Value(PRS.StateID.clip()); },
                    .button = "?CALLLOOKUP:STATE",
                    .position = [](const Value& v) { PRS.StateID = clip(v.as_text()); }});
        for (const char* e : {"?PRLIM:WCIDFROM", "?PRLIM:WCIDTO"})
            add_lookup({.entry = e,
                        .find =
                            [](const Value& v) {
                                if (clip(v.as_text()).empty()) return true;
                                Access_PRWC().Clear();
                                PRWC.WCID = clip(v.as_text());
                                return Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign;
                            },
                        .picker = "BrowsePRWC",
                        .picked = [] { return Value(PRWC.WCID.clip()); },
                        .button = std::string("?CALLLOOKUP:") + (e + 7),
                        .position = [](const Value& v) { PRWC.WCID = clip(v.as_text()); }});
        for (const char* e : {"?PRLIM:EMPLOYEEFROM", "?PRLIM:EMPLOYEETO"})
            add_lookup({.entry = e,
                        .find =
                            [](const Value& v) {
                                if (v.as_decimal().is_zero()) return true;
                                Access_PREmp().Clear();
                                PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
                                return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
                            },
                        .picker = "BrowsePREmp",
                        .picked = [] { return Value(PRE.EmployeeID); },
                        .button = std::string("?CALLLOOKUP:") + (e + 7),
                        .position =
                            [](const Value& v) {
                                PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
                            }});
        for (const char* e : {"?PRLIM:JOBFROM", "?PRLIM:JOBTO"})
            add_lookup({.entry = e,
                        .find =
                            [](const Value& v) {
                                return clip(v.as_text()).empty() || core::job_exists(clip(v.as_text()));
                            },
                        .picker = "BROWSEJCHEADER",
                        .picked = [] { return Value(JCH.JOBID.clip()); },
                        .button = std::string("?CALLLOOKUP:") + (e + 7),
                        .position = [](const Value& v) { JCH.JOBID = clip(v.as_text()); }});
        for (const char* e : {"?PRLIM:COSTCODEFROM", "?PRLIM:COSTCODETO"})
            add_lookup({.entry = e,
                        .find =
                            [](const Value& v) {
                                if (clip(v.as_text()).empty()) return true;
                                Access_JCCODE().Clear();
                                JCD.CostCode = clip(v.as_text());
                                return Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == data::Level::Benign;
                            },
                        .picker = "BROWSEJCCODE",
                        .picked = [] { return Value(JCD.CostCode.clip()); },
                        .button = std::string("?CALLLOOKUP:") + (e + 7),
                        .position = [](const Value& v) { JCD.CostCode = clip(v.as_text()); }});
        for (const char* e : {"?PRLIM:FPFROM", "?PRLIM:FPTO"})
            add_lookup({.entry = e,
                        .find = [](const Value&) { return true; },
                        .picker = "BROWSEGLFISCAL",
                        .picked = [] { return Value(static_cast<long long>(GLF.FiscalPeriod)); },
                        .button = std::string("?CALLLOOKUP:") + (e + 7),
                        .position =
                            [](const Value& v) {
                                GLF.FiscalPeriod = static_cast<std::uint16_t>(v.as_decimal().to_int64());
                            }});
    }
};

QALPR_WINDOW(UpdateWCAuditLimits, Form);

}  // namespace qal::reports::wcaudit
