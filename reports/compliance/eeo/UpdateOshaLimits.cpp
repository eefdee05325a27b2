// The form of one OSHA definition: Form 300 (with its summary) or Form 301 (or a blank one), the
// completion dates or the reporting year, the employees, the paper and the hours by month.
#include <array>
#include <string>

#include "core/EmployeeRangeForm.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/globals.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kOshaControls[] = {
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "Form 300 - Log of Work-Related Injuries and Illnesses",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Form 301 - Injury and Illness Incident Report",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Option, "?PRLIM:PAPER", "Paper Size", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PAPER:RADIO1", "Letter 8\u00bd x 11", "?PRLIM:PAPER"},
    {ControlKind::Radio, "?PRLIM:PAPER:RADIO2", "Legal 8\u00bd x 14", "?PRLIM:PAPER"},
    {ControlKind::Group, "?GROUP1", "Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?GROUP1"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?GROUP1"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?GROUP1", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR", "", "?GROUP1"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?GROUP1"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?GROUP1", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR:2", "", "?GROUP1"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Reporting Year", "?GROUP1"},
    {ControlKind::Spin, "?PRLIM:W2YEAR", "", "?GROUP1", "@n_4b"},
    {ControlKind::Check, "?PRLIM:SELECTEDCHECKDATES", "Hours by Month && Quarter", "?GROUP1"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_7b"},
    {ControlKind::Button, "?CALLLOOKUP", "", "?EMPLOYEEGROUP"},
    {ControlKind::String, "?EMPLOYEEFROMNAME", "", "?EMPLOYEEGROUP", "@s30"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_7b"},
    {ControlKind::Button, "?CALLLOOKUP:2", "", "?EMPLOYEEGROUP"},
    {ControlKind::String, "?EMPLOYEETONAME", "", "?EMPLOYEEGROUP", "@s30"},
    {ControlKind::Button, "?EDITLIST", "Edit List", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", "Include Form 300A Summary"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "Blank Form"},
};

constexpr framework::FormField kOshaFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:PAPER", "PRLIM:ORIENTATION"},
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:SELECTEDCHECKDATES", "PRLIM:SELECTEDCHECKDATES"},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", "PRLIM:PRINTSTATEMENTOFCOMPLIANCE"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
};

constexpr const char* kDateControls[] = {"?PRLIM:SELECTEDDATES", "?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM",
                                         "?POPCALENDAR",         "?PRLIM:DATETO:PROMPT",   "?PRLIM:DATETO",
                                         "?POPCALENDAR:2"};
constexpr const char* kRangeControls[] = {
    "?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM", "?CALLLOOKUP",
    "?PRLIM:EMPLOYEETO:PROMPT",   "?PRLIM:EMPLOYEETO",   "?CALLLOOKUP:2"};

}  // namespace

class UpdateOshaLimits final : public core::ReportLimitsForm {
  public:
    UpdateOshaLimits() : ReportLimitsForm("UpdateOshaLimits", kOSHAFamily, "OSHA Report") {
        window_.add_controls(kOshaControls);
        window_.title = "OSHA Report";
        control("?PRLIM:REPORTTYPE:RADIO1").radio_value = Value("300");
        control("?PRLIM:REPORTTYPE:RADIO2").radio_value = Value("301");
        control("?PRLIM:PAPER:RADIO1").radio_value = Value("N");
        control("?PRLIM:PAPER:RADIO2").radio_value = Value("W");
        for (int n = 0; n < 3; ++n)
            control("?PRLIM:SELECTEDEMPLOYEES:RADIO" + std::to_string(n + 1)).radio_value = Value(n);
        bind_fields(kOshaFields);
        control("?EMPLOYEEFROMNAME").bind(framework::bind(from_name_));
        control("?EMPLOYEETONAME").bind(framework::bind(to_name_));
        add_date_entry("?PRLIM:DATEFROM", "?POPCALENDAR", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?POPCALENDAR:2", "PRLIM:DATETO");
        core::add_employee_range_lookups(*this, {.from_button = "?CALLLOOKUP", .to_button = "?CALLLOOKUP:2"},
                                         true, [this] { names(); });
        control("?CALLLOOKUP").icon = "Lookup.ico";
        control("?CALLLOOKUP:2").icon = "Lookup.ico";
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", "html/PR_OSHA_Reports.htm#add_change");
        if (request == framework::InsertRecord) window_.title = "Adding an OSHA Report  (New)";
        if (request == framework::ChangeRecord)
            window_.title = "Changing an OSHA Report  (" + PRLIM.ReportTitle.clip() + ")";
        // The template's orientation, bars and colour are this form's paper size instead.
        for (const char* c : {"?PRLIM:ORIENTATION", "?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"})
            control(c).hidden = true;
        // The two boxes stay usable under another user's lock; they lie outside the group.
        names();
        apply_rules();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?USERDEFINED") {
            window_.update();
            if (!core::refuse_read_only_write(family())) {
                JOBFIELD = "PRLimits";
                DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
                ReportFilter = "PREmpUD";
                (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            }
            return framework::Notify;
        }
        const int rc = ReportLimitsForm::take_accepted();
        if (is_open()) {
            window_.update();
            apply_rules();
        }
        return rc;
    }

    int take_selected() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRLIM:DATETO") {
            window_.update();
            if (PRLIM.DATETO == 0) {
                PRLIM.DATETO = PRLIM.DATEFROM;
                window_.display();
            }
        }
        return ReportLimitsForm::take_selected();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_defaults();
    }
    void load_defaults() override { prime_defaults(); }
    // Save and Print keeps the date of the last OK.
    bool dates_on_save_and_print() const override { return false; }

  private:
    static void prime_defaults() {
        PRLIM.REPORTTYPE = "300";
        PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
        PRLIM.ORIENTATION = "N";
        PRLIM.USERID = UserID.view();
        PRLIM.PRINTINACTIVE = 0;
        PRLIM.BarColor = 0;
    }

    void names() {
        from_name_ = cut(core::employee_full_name(PRLIM.EMPLOYEEFROM), 30);
        to_name_ = cut(core::employee_full_name(PRLIM.EMPLOYEETO), 30);
        window_.display();
    }

    void apply_rules() {
        const bool log = PRLIM.REPORTTYPE.clip() == "300";
        for (const char* c : kDateControls) control(c).hidden = log;
        for (const char* c : {"?PRLIM:W2YEAR:PROMPT", "?PRLIM:W2YEAR"}) control(c).hidden = !log;
        control("?PRLIM:SELECTEDCHECKDATES").hidden = !log || PRLIM.PRINTSTATEMENTOFCOMPLIANCE != 1;
        for (const char* c : kDateControls)
            if (std::string_view(c) != "?PRLIM:SELECTEDDATES") control(c).disabled = PRLIM.SELECTEDDATES == 0;
        for (const char* c : kRangeControls) control(c).hidden = PRLIM.SELECTEDEMPLOYEES != 1;
        control("?EDITLIST").hidden = PRLIM.SELECTEDEMPLOYEES != 2;
        window_.display();
    }

    std::string from_name_, to_name_;
};

QALPR_WINDOW(UpdateOshaLimits, Form);

}  // namespace qal::reports::compliance::eeo
