// The form of one saved time-off report definition: which employees, which timesheet dates and
// which categories, with or without accrual settings and employees who took no time off.
#include <array>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "employees/PrintVacationReport.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/text.h"

namespace qal::employees {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?DISABLEGROUP", "@n_5"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?DISABLEGROUP", "@n_5"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?DISABLEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEPERSONALDATA", "Include Employees with no Time Off taken",
     "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Include Inactive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEUNIONFRINGES", "Include Accrual Settings", "?DISABLEGROUP"},
    {ControlKind::Group, "?DATEGROUP", "Timesheet Dates", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1"},
    {ControlKind::Button, "?CALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Group, "?INCLUDEGROUP", "Data to Include", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEFRINGES", "Vacation", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Sick Pay", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDETAXDEFERRED", "Pension", "?INCLUDEGROUP"},
};

constexpr framework::FormField kFields[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:INCLUDEPERSONALDATA", "PRLIM:INCLUDEPERSONALDATA"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:INCLUDEFRINGES", "PRLIM:INCLUDEFRINGES"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:INCLUDETAXDEFERRED", "PRLIM:INCLUDETAXDEFERRED"},
};

// The range's controls, shown for a Range selection only.
constexpr std::array<const char*, 6> kRangeControls{"?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM",
                                                    "?CALLLOOKUP:EMPLOYEEFROM",   "?PRLIM:EMPLOYEETO:PROMPT",
                                                    "?PRLIM:EMPLOYEETO",          "?CALLLOOKUP:EMPLOYEETO"};

// A category's check box and the Systems title that renames it.
struct CategoryBox {
    const char* control;
    std::string_view default_title;
    FixedString<20> SystemsRecord::*title;
};
constexpr CategoryBox kCategoryBoxes[] = {
    {"?PRLIM:INCLUDEFRINGES", "Vacation", &SystemsRecord::VacationTitle},
    {"?PRLIM:INCLUDEOTHER", "Sick Pay", &SystemsRecord::SickTitle},
    {"?PRLIM:INCLUDETAXDEFERRED", "Pension", &SystemsRecord::PensionTitle},
};

}  // namespace

class UpdateVacationReportLimits final : public core::ReportLimitsForm {
  public:
    UpdateVacationReportLimits()
        : ReportLimitsForm("UpdateVacationReportLimits", kVacationReportFamily, "Time Off Report") {
        window_.add_controls(kControls);
        window_.title = "Vacation Report";
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO1").radio_value = Value(1);
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO2").radio_value = Value(0);
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO3").radio_value = Value(2);
        for (const char* b : {"?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO"})
            control(b).icon = "Lookup.ico";
        for (const char* b : {"?CALENDAR", "?CALENDAR:2"}) control(b).icon = "calendar.ico";
        for (const char* d : {"?PRLIM:DATEFROM", "?PRLIM:DATETO"})
            control(d).alerted_keys.push_back(framework::key::F2);  // opens the calendar
        bind_fields(kFields);
        core::add_employee_range_lookups(*this);
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "html/pr_vacation_report.htm#addchange");
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        for (const CategoryBox& b : kCategoryBoxes) {
            const std::string t = (SYS.*b.title).clip();
            if (!t.empty() && t != b.default_title) control(b.control).text = t;
        }
        show_selection();
        window_.display();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRLIM:SELECTEDEMPLOYEES") {
            window_.update();
            show_selection();
        } else if (name == "?CALENDAR" || name == "?CALENDAR:2") {
            choose_date(name == "?CALENDAR" ? PRLIM.DATEFROM : PRLIM.DATETO);
        }
        return ReportLimitsForm::take_accepted();
    }

    int take_selected() override {
        // Reaching the To entry or its button with no To takes the From.
        const std::string& name = window_.control(field()).name();
        if (core::employee_to_takes_from(name)) window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?PRLIM:DATEFROM") post(framework::event::Accepted, "?CALENDAR");
            if (name == "?PRLIM:DATETO") post(framework::event::Accepted, "?CALENDAR:2");
        }
        return ReportLimitsForm::take_field_event();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        PRLIM.INCLUDEFRINGES = 1;
        PRLIM.INCLUDEOTHER = 1;
        PRLIM.INCLUDETAXDEFERRED = 1;
    }

  private:
    void show_selection() {
        const bool range = PRLIM.SELECTEDEMPLOYEES == 1;
        for (const char* c : kRangeControls) control(c).hidden = !range;
        control("?EDITLIST").hidden = PRLIM.SELECTEDEMPLOYEES != 2;
        window_.display();
    }

    void choose_date(Day& date) {
        window_.update();
        if (const auto d = framework::calendar("Select a Date", today())) date = *d;
        window_.display();
    }
};

QALPR_WINDOW(UpdateVacationReportLimits, Form);

}  // namespace qal::employees
