// The form of one saved pay-stub reprint definition: which employees, check numbers and check
// dates, the stub options, and whether the stubs are made again as a report or the stored check
// PDFs are shown.
#include <array>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/distribution/PrintPayStubs.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?DISABLEGROUP", "@n_5"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?DISABLEGROUP", "@n_5"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?DISABLEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDACCOUNTS", "Select Check Numbers:", "?DISABLEGROUP", "",
     "?PRLIM:ACCOUNTFROM ?PRLIM:ACCOUNTTO"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTFROM", "", "?DISABLEGROUP", "@s12"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTTO", "", "?DISABLEGROUP", "@s12"},
    {ControlKind::Check, "?PRLIM:SELECTEDCHECKDATES", "Select Dates:", "?DISABLEGROUP", "",
     "?PRLIM:CHECKDATEFROM ?CALENDAR ?PRLIM:CHECKDATETO ?CALENDAR:2"},
    {ControlKind::Entry, "?PRLIM:CHECKDATEFROM", "", "?DISABLEGROUP", "@d1"},
    {ControlKind::Button, "?CALENDAR", "", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATETO", "", "?DISABLEGROUP", "@d1"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DISABLEGROUP"},
    {ControlKind::Group, "?OPTIONSGROUP", "Report Options", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "New page for each employee", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Multi-Rate Stub", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Company Name", "?OPTIONSGROUP"},
    {ControlKind::Option, "?PRLIM:QUARTER", "", "?OPTIONSGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "Print Period End Date", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "Print Range of Pay Dates", "?PRLIM:QUARTER"},
    {ControlKind::Option, "?PRLIM:LOCALTAX", "Report Process", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO1", "Re-Create Check Stubs in Report Form", "?PRLIM:LOCALTAX"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO2", "Display Original Check PDFs", "?PRLIM:LOCALTAX"},
};

constexpr framework::FormField kFields[] = {
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:SELECTEDACCOUNTS", "PRLIM:SELECTEDACCOUNTS"},
    {"?PRLIM:ACCOUNTFROM", "PRLIM:AccountFrom"},
    {"?PRLIM:ACCOUNTTO", "PRLIM:AccountTo"},
    {"?PRLIM:SELECTEDCHECKDATES", "PRLIM:SELECTEDCHECKDATES"},
    {"?PRLIM:CHECKDATEFROM", "PRLIM:CHECKDATEFROM"},
    {"?PRLIM:CHECKDATETO", "PRLIM:CHECKDATETO"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
};

constexpr std::array<const char*, 6> kRangeControls{"?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM",
                                                    "?CALLLOOKUP:EMPLOYEEFROM",   "?PRLIM:EMPLOYEETO:PROMPT",
                                                    "?PRLIM:EMPLOYEETO",          "?CALLLOOKUP:EMPLOYEETO"};
constexpr std::array<const char*, 4> kDateControls{"?PRLIM:CHECKDATEFROM", "?CALENDAR", "?PRLIM:CHECKDATETO",
                                                   "?CALENDAR:2"};

}  // namespace

// The "M" check stocks ("6100M", "6124M"): the character four places after the 6 of the first
// "61" in the code (or in the designed layout's file name) is an M.
bool MultiRateStock(std::string_view code) {
    const auto at = code.find("61");
    return at != std::string_view::npos && at + 4 < code.size() &&
           (code[at + 4] == 'M' || code[at + 4] == 'm');
}

class UpdatePrintPayStubs final : public core::ReportLimitsForm {
  public:
    UpdatePrintPayStubs()
        : ReportLimitsForm("UpdatePrintPayStubs", kPayStubFamily, "Check Stub Reprint Report") {
        window_.add_controls(kControls);
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO1").radio_value = Value(0);
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO2").radio_value = Value(1);
        control("?PRLIM:SELECTEDEMPLOYEES:RADIO3").radio_value = Value(2);
        control("?PRLIM:QUARTER:RADIO1").radio_value = Value(0);
        control("?PRLIM:QUARTER:RADIO2").radio_value = Value(1);
        control("?PRLIM:LOCALTAX:RADIO1").radio_value = Value(0);
        control("?PRLIM:LOCALTAX:RADIO2").radio_value = Value(1);
        // The family has no orientation and no readability bars.
        for (const char* c : {"?PRLIM:ORIENTATION", "?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"})
            control(c).hidden = true;
        for (const char* b : {"?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO"})
            control(b).icon = "Lookup.ico";
        for (const char* b : {"?CALENDAR", "?CALENDAR:2"}) control(b).icon = "calendar.ico";
        for (const char* d : {"?PRLIM:CHECKDATEFROM", "?PRLIM:CHECKDATETO"})
            control(d).alerted_keys.push_back(framework::key::F2);
        bind_fields(kFields);
        core::add_employee_range_lookups(*this);
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) window_.title = "  (" + PRLIM.ReportTitle.clip() + ")";
        set_help("?HELP", "html/PR_Reprint_Paycheck_Stubs.htm#InsertChange");
        enable();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRLIM:SELECTEDEMPLOYEES" || name == "?PRLIM:SELECTEDACCOUNTS" ||
            name == "?PRLIM:SELECTEDCHECKDATES" || name == "?PRLIM:LOCALTAX") {
            window_.update();
            enable();
        } else if (name == "?CALENDAR" || name == "?CALENDAR:2") {
            choose_date(name == "?CALENDAR" ? PRLIM.CHECKDATEFROM : PRLIM.CHECKDATETO);
        }
        return ReportLimitsForm::take_accepted();
    }

    int take_selected() override {
        // Entering an empty To takes the From.
        const std::string& name = window_.control(field()).name();
        bool changed = false;
        if (core::employee_to_takes_from(name)) {
            changed = true;
        } else if (name == "?PRLIM:ACCOUNTTO" && PRLIM.AccountTo.clip().empty()) {
            PRLIM.AccountTo = PRLIM.AccountFrom.view();
            changed = true;
        } else if ((name == "?PRLIM:CHECKDATETO" || name == "?CALENDAR:2") && PRLIM.CHECKDATETO == 0) {
            PRLIM.CHECKDATETO = PRLIM.CHECKDATEFROM;
            changed = true;
        }
        if (changed) window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?PRLIM:CHECKDATEFROM") post(framework::event::Accepted, "?CALENDAR");
            if (name == "?PRLIM:CHECKDATETO") post(framework::event::Accepted, "?CALENDAR:2");
        }
        return ReportLimitsForm::take_field_event();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        PRLIM.USERID = UserID.view();
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        std::string stock = SYS.PRCheckFormat.clip();
        if (stock == kDesignedLayoutCode) stock = PaycheckModule().CheckLayoutFile.clip();
        PRLIM.INCLUDEOTHER = MultiRateStock(stock) ? 1 : 0;
    }
    void load_defaults() override { PRLIM.USERID = UserID.view(); }
    std::string print_procedure() const override { return std::string(PayStubRunProcedure(PRLIM.LOCALTAX)); }

  private:
    void enable() {
        const bool range = PRLIM.SELECTEDEMPLOYEES == 1;
        for (const char* c : kRangeControls) control(c).disabled = !range;
        control("?EDITLIST").disabled = PRLIM.SELECTEDEMPLOYEES != 2;
        for (const char* c : {"?PRLIM:ACCOUNTFROM", "?PRLIM:ACCOUNTTO"})
            control(c).disabled = PRLIM.SELECTEDACCOUNTS == 0;
        for (const char* c : kDateControls) control(c).disabled = PRLIM.SELECTEDCHECKDATES == 0;
        control("?OPTIONSGROUP").disabled = PRLIM.LOCALTAX == 1;
        window_.display();
    }

    void choose_date(Day& date) {
        window_.update();
        if (const auto d = framework::calendar("Select a Date", date ? date : today())) date = *d;
        window_.display();
    }
};

QALPR_WINDOW(UpdatePrintPayStubs, Form);

}  // namespace qal::paychecks
