// The form of one payroll form definition of the e-filing forms vendor: the vendor's form (or
// its history or previous-draft mode), the state, and the period the form allows.
#include <array>

#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/vendor/AatrixFamily.h"
#include "reports/quarterly/vendor/VendorExport.h"

namespace qal::reports::quarterly::vendor {
namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kFormControls[] = {
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Form Selection", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "State", "?PRLIM:REPORTTYPE", "", "?PRLIM:STATEID"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Federal", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO3", "History", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO4", "Previous Draft", "?PRLIM:REPORTTYPE"},
    {ControlKind::DropList, "?PRLIM:STATEID", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?FORMLIST:PROMPT", "Description", "?DISABLEGROUP"},
    {ControlKind::DropList, "?FORMLIST", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?FORMTYPE:PROMPT", "Form Type", "?DISABLEGROUP"},
    {ControlKind::String, "?FORMTYPE", "", "?DISABLEGROUP"},
    {ControlKind::Group, "?SETTINGS", "Settings", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:ACCOUNTFROM:PROMPT", "Type:", "?SETTINGS"},
    {ControlKind::DropList, "?PRLIM:ACCOUNTFROM", "", "?SETTINGS"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "Period:", "?SETTINGS"},
    {ControlKind::DropList, "?PRLIM:JOBFROM", "", "?SETTINGS"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "Year:", "?SETTINGS"},
    {ControlKind::Entry, "?PRLIM:FPFROM", "", "?SETTINGS", "@n_4"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATEFROM:PROMPT", "Date:", "?SETTINGS"},
    {ControlKind::Entry, "?PRLIM:CHECKDATEFROM", "", "?SETTINGS", "@d2"},
    {ControlKind::Button, "?CALENDAR", "", "?SETTINGS"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From:", "?SETTINGS"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?SETTINGS", "@d2"},
    {ControlKind::Button, "?CALENDAR:2", "", "?SETTINGS"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To:", "?SETTINGS"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?SETTINGS", "@d2"},
    {ControlKind::Button, "?CALENDAR:3", "", "?SETTINGS"},
};

constexpr framework::FormField kFormFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},   {"?PRLIM:STATEID", "PRLIM:StateID"},
    {"?PRLIM:ACCOUNTFROM", "PRLIM:AccountFrom"}, {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},           {"?PRLIM:CHECKDATEFROM", "PRLIM:CHECKDATEFROM"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},       {"?PRLIM:DATETO", "PRLIM:DATETO"},
};

constexpr const char* kStates[] = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA",
                                   "HI", "ID", "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA",
                                   "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY",
                                   "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX",
                                   "UT", "VT", "VA", "WA", "WV", "WI", "WY", "PR", "OS"};
constexpr const char* kTypes[] = {"One Year", "One Quarter", "One Month", "Daily", "Date Range"};
constexpr const char* kQuarters[] = {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

template <class List>
std::vector<framework::DropItem> DropItems(const List& texts, std::size_t width = 12) {
    std::vector<framework::DropItem> items;
    // Stored as the definition's field holds them (the period keeps ten characters; its first
    // character, or three, are what the run reads).
    for (const char* t : texts) items.push_back({t, Value(std::string(t).substr(0, width))});
    return items;
}

}  // namespace

class UpdateAatrix final : public core::ReportLimitsForm {
  public:
    UpdateAatrix() : ReportLimitsForm("UpdateAatrix", kAatrixFamily, "Form") {
        window_.add_controls(kFormControls);
        window_.title = "Update the PRLimits File";
        const char* types[] = {"S", "F", "H", "P"};
        for (int i = 0; i < 4; ++i)
            control("?PRLIM:REPORTTYPE:RADIO" + std::to_string(i + 1)).radio_value = Value(types[i]);
        for (const char* c :
             {"?PRLIM:ORIENTATION", "?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION", "?DEFAULTS", "?PRINT"})
            control(c).hidden = true;
        control("?PRLIM:STATEID").items = DropItems(kStates);
        for (const char* b : {"?CALENDAR", "?CALENDAR:2", "?CALENDAR:3"}) control(b).icon = "calendar.ico";
        for (const char* d : {"?PRLIM:CHECKDATEFROM", "?PRLIM:DATEFROM", "?PRLIM:DATETO"})
            control(d).alerted_keys.push_back(framework::key::F2);
        bind_fields(kFormFields);
        window_.alerted_keys.push_back(framework::key::F10);
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "html/PR_Generate_Forms.htm#pr_gf_insert");
        ReadAatrixFolders(false);
        catalogue_ = ReadCatalogue(AatrixFolders().data);
        fill_form_list(request == framework::ChangeRecord || request == framework::ViewRecord);
        show_selection();
        window_.display();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRLIM:REPORTTYPE" || name == "?PRLIM:STATEID") {
            window_.update();
            show_selection();
            fill_form_list(false);
        } else if (name == "?FORMLIST") {
            window_.update();
            type_rule();
        } else if (name == "?PRLIM:ACCOUNTFROM") {
            window_.update();
            period_controls();
        } else if (name == "?CALENDAR" || name == "?CALENDAR:2" || name == "?CALENDAR:3") {
            window_.update();
            Day& d = name == "?CALENDAR"     ? PRLIM.CHECKDATEFROM
                     : name == "?CALENDAR:2" ? PRLIM.DATEFROM
                                             : PRLIM.DATETO;
            if (const auto chosen = framework::calendar("Select a Date", d ? d : today())) d = *chosen;
            window_.display();
        } else if (name == "?OK" && !keeps_stored_definition()) {
            window_.update();
            if (const CatalogueEntry* e = highlighted()) PRLIM.NameFrom = e->code.substr(0, 32);
        }
        return ReportLimitsForm::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            post(framework::event::Accepted, name == "?PRLIM:CHECKDATEFROM" ? "?CALENDAR"
                                             : name == "?PRLIM:DATEFROM"    ? "?CALENDAR:2"
                                                                            : "?CALENDAR:3");
        }
        return ReportLimitsForm::take_field_event();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F10) {
            post(framework::event::Accepted, "?OK");
            return framework::Benign;
        }
        return ReportLimitsForm::take_window_event();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        PRLIM.REPORTTYPE = "F";
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        PRLIM.StateID = SYS.STATE.clip();
        PRLIM.FPFROM = static_cast<std::uint16_t>(year_of(today()));
    }

  private:
    const CatalogueEntry* highlighted() const {
        const int i = window_.control(window_.number("?FORMLIST")).choice;
        return i >= 1 && i <= static_cast<int>(shown_.size()) ? &catalogue_[shown_[i - 1]] : nullptr;
    }

    void show_selection() {
        const std::string t = PRLIM.REPORTTYPE.clip();
        control("?PRLIM:STATEID").disabled = t != "S";
        control("?FORMLIST").disabled = t != "S" && t != "F";
    }

    // The forms of the definition's jurisdiction; the stored form highlighted when asked.
    void fill_form_list(bool keep_stored) {
        shown_.clear();
        auto& list = control("?FORMLIST");
        list.items.clear();
        list.choice = 0;
        const std::string t = PRLIM.REPORTTYPE.clip();
        if (t == "S" || t == "F") {
            const std::string j = t == "F" ? "FE" : PRLIM.StateID.clip();
            for (std::size_t i = 0; i < catalogue_.size(); ++i)
                if (catalogue_[i].jurisdiction == j) {
                    shown_.push_back(i);
                    list.items.push_back({catalogue_[i].name, Value(catalogue_[i].code)});
                    if (keep_stored && catalogue_[i].code == PRLIM.NameFrom.clip())
                        list.choice = static_cast<int>(shown_.size());
                }
            if (!shown_.empty() && list.choice == 0) list.choice = 1;
        }
        type_rule();
    }

    void type_rule() {
        const CatalogueEntry* e = highlighted();
        control("?FORMTYPE").text = e ? e->description : "";
        if (e) {
            const int rule = e->period_rule;
            if (rule == 1) {
                control("?PRLIM:ACCOUNTFROM").items = DropItems(kTypes);
            } else if (rule >= 2 && rule <= 5) {
                control("?PRLIM:ACCOUNTFROM").items = {
                    {kTypes[rule - 2], Value(std::string(kTypes[rule - 2]))}};
            }
            if (rule >= 1 && rule <= 5) {
                PRLIM.AccountFrom = kTypes[rule == 1 ? 0 : rule - 2];
                if (rule == 1 || rule == 2 || rule == 5) PRLIM.JobFrom = "";
                if (rule == 5) PRLIM.CHECKDATEFROM = today();
            }
        } else if (control("?PRLIM:ACCOUNTFROM").items.empty()) {
            control("?PRLIM:ACCOUNTFROM").items = DropItems(kTypes);
        }
        period_controls(e != nullptr);
    }

    // reset: the period fields start again from the type's values (else only shown as they are).
    void period_controls(bool reset = true) {
        const std::string type = PRLIM.AccountFrom.clip();
        auto& period = control("?PRLIM:JOBFROM");
        const bool daily = type == "Daily", range = type == "Date Range";
        if (type == "One Year") {
            period.disabled = true;
            if (reset) PRLIM.JobFrom = "";
        } else if (type == "One Quarter" || type == "One Month") {
            period.disabled = false;
            period.items = type == "One Quarter" ? DropItems(kQuarters, 10) : DropItems(kMonthNames, 10);
            if (reset)
                PRLIM.JobFrom =
                    std::string(type == "One Quarter" ? kQuarters[0] : kMonthNames[0]).substr(0, 10);
        } else if (daily || range) {
            period.disabled = true;
            if (daily && reset) PRLIM.CHECKDATEFROM = today();
            if (range && reset) PRLIM.DATEFROM = PRLIM.DATETO = today();
        }
        if (type == "One Year" || type == "One Quarter" || type == "One Month" || daily || range) {
            for (const char* c : {"?PRLIM:CHECKDATEFROM", "?PRLIM:CHECKDATEFROM:PROMPT", "?CALENDAR"})
                control(c).hidden = !daily;
            for (const char* c : {"?PRLIM:DATEFROM", "?PRLIM:DATEFROM:PROMPT", "?CALENDAR:2", "?PRLIM:DATETO",
                                  "?PRLIM:DATETO:PROMPT", "?CALENDAR:3"})
                control(c).hidden = !range;
        }
        window_.display();
    }

    std::vector<CatalogueEntry> catalogue_;
    std::vector<std::size_t> shown_;
};

QALPR_WINDOW(UpdateAatrix, Form);

}  // namespace qal::reports::quarterly::vendor
