// The form of one saved quarter-end definition: the report type (federal report, Forms 941, 944
// or 940, a state format or the local report), the period, the employees and the options the
// chosen report reads. The controls a type or state format does not read are disabled by table.
#include <string>
#include <string_view>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndSetup.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"

namespace qal::reports::quarterly {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kQuarterEndControls[] = {
    {ControlKind::Option, "?PRLIM:STATEFEDERAL", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO1", "Federal Quarter End Report", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO2", "Federal Form 941", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO3", "Federal Form 944", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO4", "Federal Form 940", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO5", "State", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO6", "Local", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Prompt, "?PRLIM:STATEID:PROMPT", "State ID", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:STATEID", "", "?DISABLEGROUP", "@s2"},
    {ControlKind::Button, "?CALLLOOKUP:STATE", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:W2FILENAME:PROMPT", "Localities", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2FILENAME", "", "?DISABLEGROUP", "@s60"},
    {ControlKind::Button, "?CALLLOOKUP:LOCAL", "", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "State Report Format", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "Standard Format", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Earnings Register for State Tax Withholdings",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO3", "State Unemployment Quarterly Tax Report",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO4", "Employer's Quarterly Wage Report", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO5",
     "Health Insurance Contribution Report   Annual Limit:", "?PRLIM:REPORTTYPE", "", "?PRLIM:REFFROM"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?DISABLEGROUP", "@n12.2b"},
    {ControlKind::Check, "?PRLIM:INCLUDEGL", "Show Wages for All States", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:WCREPORTTYPE", "Exclude Section 125 Deductions from Gross", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:BURDEN", "Include 401k in State Gross Wages", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESS", "Include Hours", "?DISABLEGROUP"},
    // Outside the lock's group, as the month list and the account number are.
    {ControlKind::Check, "?PRLIM:INCLUDEEQUIPMENT", "Include Number of Payments"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "Generate Text File"},
    {ControlKind::Prompt, "?PRLIM:ACCOUNTFROM:PROMPT", "Account Number for ICESA text file"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTFROM", "", "", "@s12"},
    {ControlKind::Prompt, "?PRLIM:SELECTEDREF:PROMPT", "Month"},
    {ControlKind::DropList, "?PRLIM:SELECTEDREF", ""},
    {ControlKind::Check, "?PRLIM:INCLUDETAXDEFERRED", "Include Tax Deferred Deductions in Gross",
     "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:LABOR", "Year to Date is Current for Selected Quarter", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Include Employee Counts", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NONTAXDEDUCTIONS:PROMPT", "Day", "?DISABLEGROUP"},
    {ControlKind::Spin, "?PRLIM:NONTAXDEDUCTIONS", "", "?DISABLEGROUP", "@n2"},
    {ControlKind::Check, "?PRLIM:MATERIAL", "Calculate Social Security && Medicare Wages", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:DEFERREDCOMPENSATION", "Show Overtime", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Show Social Security Accrued && Variance", "?DISABLEGROUP"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employee Names", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Button, "?EDITLIST", "Edit List", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NAMEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMEFROM", "", "?EMPLOYEEGROUP", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMEFROM", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NAMETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMETO", "", "?EMPLOYEEGROUP", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMETO", "", "?EMPLOYEEGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Inactive Employees", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Sort by:", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "Name", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "Employee ID", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO3", "SSN", "?PRLIM:PRINTORDER"},
    {ControlKind::Option, "?PRLIM:QUARTER", "Date Range to Print", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "Quarter 1 (January-March)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "Quarter 2 (April-June)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "Quarter 3 (July-September)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO4", "Quarter 4 (October-December)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO5", "Current Month to Date", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO6", "Fiscal Period Range:", "?PRLIM:QUARTER"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Year", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2YEAR", "", "?DISABLEGROUP", "@n_4"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From"},
    {ControlKind::Spin, "?PRLIM:FPFROM", "", "", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", ""},
    {ControlKind::String, "?FPFROMTEXT", ""},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To"},
    {ControlKind::Spin, "?PRLIM:FPTO", "", "", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", ""},
    {ControlKind::String, "?FPTOTEXT", ""},
    {ControlKind::Button, "?EXPORT", "Export"},
};

constexpr framework::FormField kQuarterEndFields[] = {
    {"?PRLIM:STATEFEDERAL", "PRLIM:STATEFEDERAL"},
    {"?PRLIM:STATEID", "PRLIM:StateID"},
    {"?PRLIM:W2FILENAME", "PRLIM:W2Filename"},
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:INCLUDEGL", "PRLIM:INCLUDEGL"},
    {"?PRLIM:WCREPORTTYPE", "PRLIM:WCREPORTTYPE"},
    {"?PRLIM:BURDEN", "PRLIM:BURDEN"},
    {"?PRLIM:INCLUDEADDRESS", "PRLIM:INCLUDEADDRESS"},
    {"?PRLIM:INCLUDEEQUIPMENT", "PRLIM:INCLUDEEQUIPMENT"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:ACCOUNTFROM", "PRLIM:AccountFrom"},
    {"?PRLIM:SELECTEDREF", "PRLIM:SELECTEDREF"},
    {"?PRLIM:INCLUDETAXDEFERRED", "PRLIM:INCLUDETAXDEFERRED"},
    {"?PRLIM:LABOR", "PRLIM:LABOR"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:NONTAXDEDUCTIONS", "PRLIM:NONTAXDEDUCTIONS"},
    {"?PRLIM:MATERIAL", "PRLIM:MATERIAL"},
    {"?PRLIM:DEFERREDCOMPENSATION", "PRLIM:DEFERREDCOMPENSATION"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:NAMEFROM", "PRLIM:NameFrom"},
    {"?PRLIM:NAMETO", "PRLIM:NameTo"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:FPTO", "PRLIM:FPTO"},
};

// A control and the report types that read it ("F", "1", "4", "0", "S", "L"); shown: hidden
// rather than disabled for the others.
struct QuarterEndTypeRule {
    const char* control;
    std::string_view types;
    bool shown = false;
};
constexpr std::string_view kNotFormsTypes = "F4SL";  // every type but Forms 941 and 940
const QuarterEndTypeRule kQuarterEndTypeRules[] = {
    {"?PRLIM:STATEID:PROMPT", "SL"},    {"?PRLIM:STATEID", "SL"},
    {"?CALLLOOKUP:STATE", "SL"},        {"?PRLIM:REPORTTYPE", "S"},
    {"?PRLIM:INCLUDEGL", "S"},          {"?PRLIM:WCREPORTTYPE", "S"},
    {"?PRLIM:W2FILENAME:PROMPT", "L"},  {"?PRLIM:W2FILENAME", "L"},
    {"?CALLLOOKUP:LOCAL", "L"},         {"?PRLIM:SELECTEDREF:PROMPT", "L", true},
    {"?PRLIM:SELECTEDREF", "L", true},  {"?PRLIM:QUARTER:RADIO5", "F140S"},
    {"?PRLIM:QUARTER:RADIO6", "F140S"}, {"?PRLIM:FPFROM:PROMPT", "F140S"},
    {"?PRLIM:FPTO:PROMPT", "F140S"},    {"?PRLIM:OTHERINCOME", kNotFormsTypes},
    {"?EMPLOYEEGROUP", kNotFormsTypes}, {"?PRLIM:MATERIAL", "F"},
    {"?PRLIM:INCLUDEOTHER", "F"},       {"?PRLIM:DEFERREDCOMPENSATION", "F"},
};

// A control of a state definition and the formats that read it.
struct QuarterEndFormatRule {
    const char* control;
    std::string_view formats;
};
constexpr QuarterEndFormatRule kQuarterEndFormatRules[] = {
    {"?PRLIM:REFFROM", "5"},
    {"?PRLIM:BURDEN", "3"},
    {"?PRLIM:INCLUDEADDRESS", "3"},
    {"?PRLIM:INCLUDEEQUIPMENT", "3"},
};

// The quarter's months for the local report's month list.
constexpr const char* kQuarterMonths[4][3] = {{"January", "February", "March"},
                                              {"April", "May", "June"},
                                              {"July", "August", "September"},
                                              {"October", "November", "December"}};

constexpr int kQeMonthNone = 4;
constexpr int kQeMonthToDate = 5;
constexpr int kQeFiscalRange = 6;
constexpr int kQeRangeAll = 0, kQeRangeNames = 1, kQeRangeList = 2;

// The quarter before today's, with its year: a January to March definition prints last year's
// fourth quarter, in the current year's number as the form has always shown it.
std::uint8_t quarter_before_today() {
    const int q = (month_of(today()) + 2) / 3;
    return static_cast<std::uint8_t>(q == 1 ? 4 : q - 1);
}

void prime_quarter_end_definition() {
    PRLIM.Report = kQuarterEndFamily.report;
    PRLIM.STATEFEDERAL = "F";
    PRLIM.REPORTTYPE = "1";
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.USERID = UserID.view();
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
    PRLIM.QUARTER = quarter_before_today();
    PRLIM.REFFROM = Decimal::from_text("14000");
}

std::string employee_name_of_buffer() {
    return PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip();
}

bool fetch_employee(std::uint32_t id) {
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    return id != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

bool state_on_file(std::string_view id) {
    Access_PRState().Clear();
    PRS.StateID = id;
    return Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
}

// Only employees with a state record of a state that has a wage file of its own get the button.
bool any_state_wage_file_employee() {
    for (const std::string& state : wagefiles::StatesWithWageFiles()) {
        auto& rows = Access_PREmpS();
        rows.Clear();
        PRES.StateID = state;
        rows.Set(PRES_KEYSTATEID, PRES_KEYSTATEID);
        if (rows.Next() == data::Level::Benign && PRES.StateID.clip() == state) return true;
    }
    return false;
}

std::string period_text(std::uint16_t period) {
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = period;
    if (period == 0 || Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) != data::Level::Benign) return {};
    return cut(GLF.Description.clip(), 15);
}

}  // namespace

class UpdateQuarterEndLimits final : public core::ReportLimitsForm {
  public:
    UpdateQuarterEndLimits()
        : ReportLimitsForm("UpdateQuarterEndLimits", kQuarterEndFamily, "Quarter End Report") {
        window_.add_controls(kQuarterEndControls);
        window_.title = "Quarter End Report";
        keeps_place = true;
        constexpr const char* kTypes[] = {"F", "1", "4", "0", "S", "L"};
        for (int i = 0; i < 6; ++i)
            control("?PRLIM:STATEFEDERAL:RADIO" + std::to_string(i + 1)).radio_value = Value(kTypes[i]);
        for (int i = 1; i <= 5; ++i)
            control("?PRLIM:REPORTTYPE:RADIO" + std::to_string(i)).radio_value = Value(std::to_string(i));
        for (int i = 0; i < 3; ++i)
            control("?PRLIM:SELECTEDEMPLOYEES:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        constexpr const char* kOrders[] = {"N", "I", "S"};
        for (int i = 0; i < 3; ++i)
            control("?PRLIM:PRINTORDER:RADIO" + std::to_string(i + 1)).radio_value = Value(kOrders[i]);
        for (int i = 1; i <= 6; ++i)
            control("?PRLIM:QUARTER:RADIO" + std::to_string(i)).radio_value = Value(i);
        control("?PRLIM:NONTAXDEDUCTIONS").low = Value(1);
        control("?PRLIM:NONTAXDEDUCTIONS").high = Value(31);
        control("?PRLIM:W2FILENAME").tip =
            "Enter the selected localities separated by commas, or leave blank for all localities.";
        for (const char* b : {"?CALLLOOKUP:STATE", "?CALLLOOKUP:LOCAL", "?CALLLOOKUP:NAMEFROM",
                              "?CALLLOOKUP:NAMETO", "?CALLLOOKUP:FPFROM", "?CALLLOOKUP:FPTO"})
            control(b).icon = "Lookup.ico";
        for (const char* e : {"?PRLIM:W2FILENAME", "?PRLIM:NAMEFROM", "?PRLIM:NAMETO"})
            control(e).alerted_keys.push_back(framework::key::F2);
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
        bind_fields(kQuarterEndFields);
        add_lookup(
            {.entry = "?PRLIM:STATEID",
             .find =
                 [](const Value& v) { return clip(v.as_text()).empty() || state_on_file(clip(v.as_text())); },
             .picker = "BrowsePRState",
             .picked = [] { return Value(PRS.StateID.clip()); },
             .button = "?CALLLOOKUP:STATE",
             .position = [](const Value& v) { PRS.StateID = clip(v.as_text()); }});
        for (const char* entry : {"?PRLIM:FPFROM", "?PRLIM:FPTO"})
            add_lookup(
                {.entry = entry,
                 .find = [](const Value&) { return true; },  // the spin's range keeps it on file
                 .picker = "BROWSEGLFISCAL",
                 .picked = [] { return Value(static_cast<long long>(GLF.FiscalPeriod)); },
                 .button = std::string(entry) == "?PRLIM:FPFROM" ? "?CALLLOOKUP:FPFROM" : "?CALLLOOKUP:FPTO",
                 .position =
                     [](const Value& v) {
                         GLF.FiscalPeriod = static_cast<std::uint16_t>(v.as_decimal().to_int64());
                     },
                 .after = [this] { show_periods(); }});
    }

    int init() override {
        Access_GLFISCAL().UseFile();
        Access_PRState().UseFile();
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", "html/PR_Quarter_End_Reports.htm#pr_insert_or_change_a_quarter_end_report_");
        if (PRLIM.STATEFEDERAL.empty()) PRLIM.STATEFEDERAL = "F";
        if (PRLIM.W2YEAR == 0) PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
        if (PRLIM.NONTAXDEDUCTIONS == 0) PRLIM.NONTAXDEDUCTIONS = 12;
        if (PRLIM.PRINTORDER.empty()) PRLIM.PRINTORDER = "N";
        if (PRLIM.SELECTEDREF == 0) PRLIM.SELECTEDREF = kQeMonthNone;
        control("?EXPORT").hidden = !any_state_wage_file_employee();
        period_range();
        show_format_captions();
        apply_rules();
        show_periods();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?PRINT") {
            window_.update();
            if (!state_given()) return framework::Benign;
            save_and_print();
            after_quarter_end_print();
            return framework::Benign;
        }
        if (name == "?PRLIM:STATEFEDERAL" || name == "?PRLIM:REPORTTYPE" || name == "?PRLIM:OTHERINCOME" ||
            name == "?PRLIM:SELECTEDEMPLOYEES" || name == "?PRLIM:QUARTER" || name == "?PRLIM:PRIORYEAR") {
            window_.update();
            if (name == "?PRLIM:STATEFEDERAL" && PRLIM.STATEFEDERAL.clip() == "L" &&
                PRLIM.QUARTER == kQeMonthToDate)
                PRLIM.QUARTER = 1;
            if (name == "?PRLIM:REPORTTYPE") show_format_captions();
            apply_rules();
        } else if (name == "?PRLIM:NAMEFROM" || name == "?PRLIM:NAMETO") {
            window_.update();
            typed_name(name == "?PRLIM:NAMEFROM");
        } else if (name == "?CALLLOOKUP:NAMEFROM" || name == "?CALLLOOKUP:NAMETO") {
            pick_name(name == "?CALLLOOKUP:NAMEFROM");
        } else if (name == "?CALLLOOKUP:LOCAL") {
            pick_locality();
        } else if (name == "?USERDEFINED") {
            user_defined_tests();
        } else if (name == "?EXPORT") {
            window_.update();
            ProcedureTable::instance().call("ExportStateEOQ");
            window_.display();
        }
        return ReportLimitsForm::take_accepted();
    }

    int take_new_selection() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRLIM:FPFROM" || name == "?PRLIM:FPTO") {
            window_.update();
            show_periods();
        }
        return ReportLimitsForm::take_new_selection();
    }

    int take_selected() override {
        // Entering an empty To takes the From.
        if (core::employee_to_takes_from(window_.control(field()).name(),
                                         {.by_button = false, .names = true}))
            window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?PRLIM:W2FILENAME") post(framework::event::Accepted, "?CALLLOOKUP:LOCAL");
            if (name == "?PRLIM:NAMEFROM") post(framework::event::Accepted, "?CALLLOOKUP:NAMEFROM");
            if (name == "?PRLIM:NAMETO") post(framework::event::Accepted, "?CALLLOOKUP:NAMETO");
        }
        return ReportLimitsForm::take_field_event();
    }

    int take_completed() override {
        if (request != framework::ViewRecord && request != framework::DeleteRecord) {
            window_.update();
            if (!state_given()) return framework::Notify;
            if (PRLIM.QUARTER == kQeFiscalRange && (PRLIM.FPFROM == 0 || PRLIM.FPTO == 0)) {
                select(PRLIM.FPFROM == 0 ? "?PRLIM:FPFROM" : "?PRLIM:FPTO");
                return framework::Notify;
            }
        }
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_quarter_end_definition();
        PRLIM.PRINTORDER = "N";
    }
    void load_defaults() override {
        prime_quarter_end_definition();
        PRLIM.BarColor = kDefaultBarColour;
        show_format_captions();
        apply_rules();
        show_periods();
    }
    bool dates_on_save_and_print() const override { return false; }

  private:
    // Formats 4 and 5 print one state's figures only.
    bool state_given() {
        const std::string format = trim(PRLIM.REPORTTYPE.view());
        if (PRLIM.STATEFEDERAL.clip() != "S" || (format != "4" && format != "5") || !PRLIM.StateID.empty())
            return true;
        message("This report format can only be printed if a state|is specified. Please select a state",
                "No State Selected", Icon::Information);
        select("?PRLIM:STATEID");
        return false;
    }

    void apply_rules() {
        const std::string type = PRLIM.STATEFEDERAL.clip();
        const bool state = type == "S";
        for (const QuarterEndTypeRule& r : kQuarterEndTypeRules) {
            const bool on = !type.empty() && r.types.find(type) != std::string_view::npos;
            (r.shown ? control(r.control).hidden : control(r.control).disabled) = !on;
        }
        const std::string format = trim(PRLIM.REPORTTYPE.view());
        for (const QuarterEndFormatRule& r : kQuarterEndFormatRules)
            control(r.control).disabled = !state || r.formats.find(format) == std::string_view::npos;
        control("?PRLIM:PRIORYEAR").hidden = !state || (format != "1" && format != "3");
        control("?PRLIM:ACCOUNTFROM").disabled = PRLIM.PRIORYEAR == 0;
        control("?PRLIM:NONTAXDEDUCTIONS").disabled = PRLIM.OTHERINCOME == 0;
        control("?PRLIM:NONTAXDEDUCTIONS:PROMPT").disabled = PRLIM.OTHERINCOME == 0;
        const bool range = PRLIM.SELECTEDEMPLOYEES == kQeRangeNames;
        for (const char* c :
             {"?PRLIM:NAMEFROM", "?CALLLOOKUP:NAMEFROM", "?PRLIM:NAMETO", "?CALLLOOKUP:NAMETO"})
            control(c).disabled = !range;
        control("?EDITLIST").disabled = PRLIM.SELECTEDEMPLOYEES != kQeRangeList;
        const bool year = PRLIM.QUARTER >= 1 && PRLIM.QUARTER <= 4;
        control("?PRLIM:W2YEAR").hidden = !year;
        control("?PRLIM:W2YEAR:PROMPT").hidden = !year;
        fill_months();
        (void)kQeRangeAll;
        window_.display();
    }

    // The file switch's caption and the account number follow the format chosen, not the type.
    void show_format_captions() {
        const std::string format = trim(PRLIM.REPORTTYPE.view());
        control("?PRLIM:PRIORYEAR").text = format == "3" ? "Generate ICESA File" : "Generate Text File";
        control("?PRLIM:ACCOUNTFROM").hidden = format != "3";
        control("?PRLIM:ACCOUNTFROM:PROMPT").hidden = format != "3";
    }

    void fill_months() {
        auto& months = control("?PRLIM:SELECTEDREF");
        months.items.clear();
        const int q = PRLIM.QUARTER >= 1 && PRLIM.QUARTER <= 4 ? PRLIM.QUARTER : 1;
        for (int m = 0; m < 3; ++m) months.items.push_back({kQuarterMonths[q - 1][m], Value(m + 1)});
        months.items.push_back({"None", Value(kQeMonthNone)});
    }

    void period_range() {
        Access_GLFISCAL().Set();
        bool first = true;
        long long low = 0, high = 0;
        while (Access_GLFISCAL().Next() == data::Level::Benign) {
            if (first) low = GLF.FiscalPeriod;
            high = GLF.FiscalPeriod;
            first = false;
        }
        for (const char* c : {"?PRLIM:FPFROM", "?PRLIM:FPTO"}) {
            control(c).low = Value(low);
            control(c).high = Value(high);
        }
    }

    void show_periods() {
        control("?FPFROMTEXT").text = period_text(PRLIM.FPFROM);
        control("?FPTOTEXT").text = period_text(PRLIM.FPTO);
        window_.display();
    }

    // A typed id names its employee, and the range takes the id too; anything else is cleared.
    void typed_name(bool from) {
        auto& name = from ? PRLIM.NameFrom : PRLIM.NameTo;
        const std::string typed = trim(name.view());
        const std::uint32_t held = from ? PRLIM.EMPLOYEEFROM : PRLIM.EMPLOYEETO;
        if (keeps_shown(typed, fetch_employee(held) ? employee_name_of_buffer() : std::string())) return;
        const bool digits = !typed.empty() && typed.size() <= 10 &&
                            typed.find_first_not_of("0123456789") == std::string::npos;
        if (digits && fetch_employee(static_cast<std::uint32_t>(std::stoul(typed)))) {
            name = employee_name_of_buffer();
            (from ? PRLIM.EMPLOYEEFROM : PRLIM.EMPLOYEETO) = PRE.EmployeeID;
        } else {
            name = "";
        }
        window_.display();
    }

    void pick_name(bool from) {
        window_.update();
        std::uint32_t& id = from ? PRLIM.EMPLOYEEFROM : PRLIM.EMPLOYEETO;
        (void)fetch_employee(id);
        framework::global_request() = framework::SelectRecord;
        ProcedureTable::instance().call("BrowsePREmp");
        if (framework::global_response() == framework::RequestCompleted) {
            id = PRE.EmployeeID;
            (from ? PRLIM.NameFrom : PRLIM.NameTo) = employee_name_of_buffer();
        }
        window_.display();
    }

    void pick_locality() {
        window_.update();
        framework::global_request() = framework::SelectRecord;
        ProcedureTable::instance().call("BrowsePRLocal");
        if (framework::global_response() == framework::RequestCompleted) {
            const std::string now = PRLIM.W2Filename.clip();
            PRLIM.W2Filename = now.empty() ? PRLO.LocalID.clip() : now + ", " + PRLO.LocalID.clip();
        }
        window_.display();
    }

    void user_defined_tests() {
        window_.update();
        JOBFIELD = "PRLimits";
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
        ReportFilter = "PREmpUD";
        ProcedureTable::instance().call("BROWSELIMLISTUD");
        window_.display();
    }
};

QALPR_WINDOW(UpdateQuarterEndLimits, Form);

}  // namespace qal::reports::quarterly
