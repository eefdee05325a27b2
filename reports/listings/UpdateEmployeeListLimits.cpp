// The form of one employee listing definition: which employees, in which order, the data each
// employee's block includes, or the label or card stock printed instead of a listing.
#include <array>
#include <string>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/listings/EmployeeListDefinition.h"

namespace qal::reports::listings {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Inactive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Print Executive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "Only \"Mailing List\" Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PAIDEARNINGS", "Only Employees with Expired Documents", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:GENERAL", "Use Legal Name Instead of Preferred Name", "?DISABLEGROUP"},
    {ControlKind::Group, "?EARNINGSYEARGROUP", "Filter by Earnings Year", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", "Show only Employees with earnings",
     "?EARNINGSYEARGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "during tax year", "?EARNINGSYEARGROUP"},
    {ControlKind::Entry, "?PRLIM:FPFROM", "", "?EARNINGSYEARGROUP", "@n4_b"},
    {ControlKind::Option, "?PRLIM:INCLUDEGL", "Social Security Number Printing", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEGL:RADIO1", "Include Full SSN", "?PRLIM:INCLUDEGL"},
    {ControlKind::Radio, "?PRLIM:INCLUDEGL:RADIO2", "Do Not Print SSN", "?PRLIM:INCLUDEGL"},
    {ControlKind::Radio, "?PRLIM:INCLUDEGL:RADIO3", "Last 4 Digits of SSN", "?PRLIM:INCLUDEGL"},
    {ControlKind::Option, "?PRLIM:QUARTER", "Quarter and Year to Date Fields", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "All Quarters", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "Quarter 1 ", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "Quarter 2", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO4", "Quarter 3", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO5", "Quarter 4", "?PRLIM:QUARTER"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Year", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2YEAR", "", "?DISABLEGROUP", "@n_4b"},
    {ControlKind::Group, "?INCLUDEGROUP", "Data to Include", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDCERTID", "Phone Number", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESSINFO", "Employee Address", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEPERSONALDATA", "Personal Data", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEJOBS", "Form W-4 Information", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:UNPAIDEARNINGS", "Form W-2 Printing Options", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEEARNINGSSUMMARY", "Earnings && Tax Summary", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEDEDUCTIONSUMMARY", "Deduction Summary", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:COLORCODING", "Earnings History by Year", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDESTATESSUMMARY", "Summary of States", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDELOCALITYSUMMARY", "Summary of Localities", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEEQUIPMENT", "Employment History", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:WCREPORTTYPE", "Notes", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:NONTAXDEDUCTIONS", "Photograph", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEUNIONFRINGES", "Direct Deposit Settings", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:BURDEN", "User Defined Fields", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Vacation / Sick Pay / Pension", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:DEFERREDCOMPENSATION", "Hiring History / Tenure", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:STATEFEDERAL", "Documents", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:REPORTBASEDON", "Dependents", "?INCLUDEGROUP"},
    {ControlKind::Prompt, "?SHORTLISTNOTE",
     "(If all boxes are unchecked, a short list of names && numbers will print.)", "?INCLUDEGROUP"},
    {ControlKind::Group, "?LABELGROUP", "Labels", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "Print Labels", "?LABELGROUP"},
    {ControlKind::Button, "?SELECTLABEL", "Select Label Format", "?LABELGROUP"},
    {ControlKind::Button, "?DESIGNIDCARDS", "Design ID Cards", "?LABELGROUP"},
    {ControlKind::Check, "?PRLIM:NONTAXDEDUCTIONS:2", "Include Photo on Rotary Cards", "?LABELGROUP"},
};

constexpr framework::FormField kFields[] = {
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:PAIDEARNINGS", "PRLIM:PAIDEARNINGS"},
    {"?PRLIM:GENERAL", "PRLIM:GENERAL"},
    {"?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", "PRLIM:PRINTSTATEMENTOFCOMPLIANCE"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:INCLUDEGL", "PRLIM:INCLUDEGL"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:SELECTEDCERTID", "PRLIM:SELECTEDCERTID"},
    {"?PRLIM:INCLUDEADDRESSINFO", "PRLIM:INCLUDEADDRESSINFO"},
    {"?PRLIM:INCLUDEPERSONALDATA", "PRLIM:INCLUDEPERSONALDATA"},
    {"?PRLIM:INCLUDEJOBS", "PRLIM:INCLUDEJOBS"},
    {"?PRLIM:UNPAIDEARNINGS", "PRLIM:UNPAIDEARNINGS"},
    {"?PRLIM:INCLUDEEARNINGSSUMMARY", "PRLIM:INCLUDEEARNINGSSUMMARY"},
    {"?PRLIM:INCLUDEDEDUCTIONSUMMARY", "PRLIM:INCLUDEDEDUCTIONSUMMARY"},
    {"?PRLIM:COLORCODING", "PRLIM:COLORCODING"},
    {"?PRLIM:INCLUDESTATESSUMMARY", "PRLIM:INCLUDESTATESSUMMARY"},
    {"?PRLIM:INCLUDELOCALITYSUMMARY", "PRLIM:INCLUDELOCALITYSUMMARY"},
    {"?PRLIM:INCLUDEEQUIPMENT", "PRLIM:INCLUDEEQUIPMENT"},
    {"?PRLIM:WCREPORTTYPE", "PRLIM:WCREPORTTYPE"},
    {"?PRLIM:NONTAXDEDUCTIONS", "PRLIM:NONTAXDEDUCTIONS"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:BURDEN", "PRLIM:BURDEN"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:DEFERREDCOMPENSATION", "PRLIM:DEFERREDCOMPENSATION"},
    {"?PRLIM:STATEFEDERAL", "PRLIM:STATEFEDERAL"},
    {"?PRLIM:REPORTBASEDON", "PRLIM:REPORTBASEDON"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:NONTAXDEDUCTIONS:2", "PRLIM:NONTAXDEDUCTIONS"},
};

// The boxes "Print Labels" clears and leaves cleared.
constexpr std::uint8_t PRLimitsRecord::*kClearedByLabels[] = {
    &PRLimitsRecord::INCLUDEADDRESSINFO,     &PRLimitsRecord::INCLUDEPERSONALDATA,
    &PRLimitsRecord::INCLUDEEARNINGSSUMMARY, &PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY,
    &PRLimitsRecord::INCLUDESTATESSUMMARY,   &PRLimitsRecord::INCLUDELOCALITYSUMMARY,
    &PRLimitsRecord::INCLUDEEQUIPMENT,
};

}  // namespace

class UpdateEmployeeListLimits final : public core::ReportLimitsForm {
  public:
    UpdateEmployeeListLimits()
        : ReportLimitsForm("UpdateEmployeeListLimits", kEmployeeListFamily, "Employee Listing") {
        window_.add_controls(core::employee_range_controls());
        window_.add_controls(kControls);
        window_.title = "Employee Listing";
        for (int i = 0; i < 3; ++i)
            control("?PRLIM:INCLUDEGL:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        for (int i = 0; i < 5; ++i)
            control("?PRLIM:QUARTER:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        // Documents and dependents are one-character texts: "1" when checked.
        for (const char* c : {"?PRLIM:STATEFEDERAL", "?PRLIM:REPORTBASEDON"}) {
            control(c).true_value = Value("1");
            control(c).false_value = Value("");
        }
        bind_fields(core::employee_range_fields());
        bind_fields(kFields);
        core::set_up_employee_range(*this);
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?PRLIM:NAMEFROM", "?PRLIM:NAMETO"});
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlRight);
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "html/PR_Employee_Listing.htm#pr_insert_or_change_an_employee_listing_report");
        if (request == framework::DeleteRecord) return rc;
        if (request == framework::InsertRecord) window_.title = "Adding an Employee Listing  (New)";
        if (request == framework::ChangeRecord)
            window_.title = "Changing an Employee Listing  (" + PRLIM.ReportTitle.clip() + ")";
        if (PRLIM.LABELFORMAT.empty()) PRLIM.LABELFORMAT = kNoLabelFormat;
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        const auto title = [](const FixedString<20>& t, const char* fallback) {
            return t.empty() ? std::string(fallback) : t.clip();
        };
        control("?PRLIM:INCLUDEOTHER").text = title(SYS.VacationTitle, "Vacation") + " / " +
                                              title(SYS.SickTitle, "Sick Pay") + " / " +
                                              title(SYS.PensionTitle, "Pension");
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
        if (name == "?USERDEFINED") {
            window_.update();
            if (core::refuse_read_only_write(kEmployeeListFamily)) return framework::Notify;
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = "PREmpUD";
            (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            return framework::Notify;
        }
        if (core::take_employee_range_accepted(*this, name, true)) return framework::Notify;
        if (name == "?SELECTLABEL") {
            select_label_format();
            return framework::Notify;
        }
        if (name == "?DESIGNIDCARDS") {
            window_.update();
            (void)ProcedureTable::instance().call("DesignIDCards");
            window_.display();
            return framework::Notify;
        }
        if (name == "?PRLIM:PRIORYEAR") {
            window_.update();
            if (PRLIM.PRIORYEAR)
                for (auto box : kClearedByLabels) PRLIM.*box = 0;
        }
        const int rc = ReportLimitsForm::take_accepted();
        window_.update();
        apply_rules();
        return rc;
    }

    int take_selected() override {
        core::take_employee_range_selected(*this, window_.control(field()).name());
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey &&
            core::take_employee_range_key(*this, window_.control(field()).name(), keycode()))
            return framework::Benign;
        return ReportLimitsForm::take_field_event();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_listing_defaults();
    }
    void load_defaults() override {
        prime_listing_defaults();
        PRLIM.BarColor = kDefaultBarColour;
    }

  private:
    void apply_rules() {
        // A range is entered by id when printing by id, by name when printing by name.
        core::apply_employee_range_rules(*this);
        const bool labels = PRLIM.PRIORYEAR != 0;
        control("?INCLUDEGROUP").disabled = labels;
        for (const char* c : {"?SELECTLABEL", "?DESIGNIDCARDS", "?PRLIM:NONTAXDEDUCTIONS:2"})
            control(c).disabled = !labels;
        control("?PRLIM:NONTAXDEDUCTIONS:2").hidden =
            !text_equal(PRLIM.LABELFORMAT.view(), kRotaryCardFormat);
        control("?DESIGNIDCARDS").hidden = !text_equal(PRLIM.LABELFORMAT.view(), kIdCardFormat);
        control("?SELECTLABEL").text = "Select Label Format (" + PRLIM.LABELFORMAT.clip() + ")";
        window_.display();
    }

    void select_label_format() {
        window_.update();
        std::string format = PRLIM.LABELFORMAT.str();
        format.resize(10, ' ');
        FULLNAME = "EL" + format;
        (void)ProcedureTable::instance().call("SELECTCHECKFORMAT");
        const std::string chosen = trim(FULLNAME);
        if (!chosen.empty()) PRLIM.LABELFORMAT = chosen;
        apply_rules();
    }
};

QALPR_WINDOW(UpdateEmployeeListLimits, Form);

}  // namespace qal::reports::listings
