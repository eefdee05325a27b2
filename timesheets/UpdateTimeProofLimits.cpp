// The form of one saved proof listing definition: which employees, accounts, jobs, equipment and
// dates the listing takes, what it shows and in which order. The Include switches govern their
// ranges: a switch turned off empties its range and freezes it.
#include <algorithm>
#include <array>
#include <iterator>

#include "core/EmployeeRangeForm.h"
#include "core/JobSearch.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/PrintTimeProof.h"

namespace qal::timesheets {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Group, "?REFGROUP", "Reference Numbers", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDREF", "Select Ref:", "?REFGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "From", "?REFGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?REFGROUP", "@n_7b"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "To", "?REFGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?REFGROUP", "@n_7b"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?DISABLEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?DISABLEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?DISABLEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"},
    {ControlKind::Group, "?OPTIONSGROUP", "Report Options", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEGL", "Include G/L Accounts", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEJOBS", "Include Jobs", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEEQUIPMENT", "Include Equipment", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:PRIORYEAR", "Include Standard Deductions", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Hide Employee Rates", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "Missing Employee List", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:PAIDEARNINGS", "Flag Prevailing Wage Rates", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:WCREPORTTYPE", "New Page for Each Employee", "?OPTIONSGROUP"},
    {ControlKind::Group, "?ACCOUNTGROUP", "Overhead Accounts", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDACCOUNTS", "Select Accounts:", "?ACCOUNTGROUP"},
    {ControlKind::Prompt, "?PRLIM:ACCOUNTFROM:PROMPT", "From", "?ACCOUNTGROUP"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTFROM", "", "?ACCOUNTGROUP", "@s12"},
    {ControlKind::Button, "?CALLLOOKUP:ACCOUNTFROM", "", "?ACCOUNTGROUP"},
    {ControlKind::Prompt, "?PRLIM:ACCOUNTTO:PROMPT", "To", "?ACCOUNTGROUP"},
    {ControlKind::Entry, "?PRLIM:ACCOUNTTO", "", "?ACCOUNTGROUP", "@s12"},
    {ControlKind::Button, "?CALLLOOKUP:ACCOUNTTO", "", "?ACCOUNTGROUP"},
    {ControlKind::Group, "?DATEGROUP", "Timesheet Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATEFROM", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATETO", "", "?DATEGROUP"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Timesheet Print Order", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "Employee ID Order", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "Employee Name Order", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO3", "Entry Order", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO4", "Job ID Order", "?PRLIM:PRINTORDER"},
    {ControlKind::Group, "?JOBGROUP", "Jobs", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDJOBS", "Select Jobs:", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBFROM", "", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBTO", "", "?JOBGROUP"},
    {ControlKind::Group, "?EQUIPMENTGROUP", "Equipment", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDEQUIPMENT", "Select Equipment:", "?EQUIPMENTGROUP"},
    {ControlKind::Prompt, "?PRLIM:EQUIPMENTFROM:PROMPT", "From", "?EQUIPMENTGROUP"},
    {ControlKind::Entry, "?PRLIM:EQUIPMENTFROM", "", "?EQUIPMENTGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:EQUIPMENTFROM", "", "?EQUIPMENTGROUP"},
    {ControlKind::Prompt, "?PRLIM:EQUIPMENTTO:PROMPT", "To", "?EQUIPMENTGROUP"},
    {ControlKind::Entry, "?PRLIM:EQUIPMENTTO", "", "?EQUIPMENTGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:EQUIPMENTTO", "", "?EQUIPMENTGROUP"},
    {ControlKind::Option, "?PRLIM:OTHERINCOME", "Detail Print Order", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:OTHERINCOME:RADIO1", "Entry Order", "?PRLIM:OTHERINCOME"},
    {ControlKind::Radio, "?PRLIM:OTHERINCOME:RADIO2", "Date Order", "?PRLIM:OTHERINCOME"},
};

constexpr framework::FormField kFields[] = {
    {"?PRLIM:SELECTEDREF", "PRLIM:SELECTEDREF"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:REFTO", "PRLIM:REFTO"},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:INCLUDEGL", "PRLIM:INCLUDEGL"},
    {"?PRLIM:INCLUDEJOBS", "PRLIM:INCLUDEJOBS"},
    {"?PRLIM:INCLUDEEQUIPMENT", "PRLIM:INCLUDEEQUIPMENT"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:PAIDEARNINGS", "PRLIM:PAIDEARNINGS"},
    {"?PRLIM:WCREPORTTYPE", "PRLIM:WCREPORTTYPE"},
    {"?PRLIM:SELECTEDACCOUNTS", "PRLIM:SELECTEDACCOUNTS"},
    {"?PRLIM:ACCOUNTFROM", "PRLIM:AccountFrom"},
    {"?PRLIM:ACCOUNTTO", "PRLIM:AccountTo"},
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:SELECTEDEQUIPMENT", "PRLIM:SELECTEDEQUIPMENT"},
    {"?PRLIM:EQUIPMENTFROM", "PRLIM:EquipmentFrom"},
    {"?PRLIM:EQUIPMENTTO", "PRLIM:EquipmentTo"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
};

// A range that an Include switch governs: the switch, its Select box, its From and To fields
// and every control of the range.
struct GovernedRange {
    const char* include;
    const char* select;
    const char* group;
    std::uint8_t PRLimitsRecord::*include_field;
    std::uint8_t PRLimitsRecord::*select_field;
    FixedString<12> PRLimitsRecord::*from12;
    FixedString<12> PRLimitsRecord::*to12;
    FixedString<10> PRLimitsRecord::*from10;
    FixedString<10> PRLimitsRecord::*to10;
    std::array<const char*, 6> controls;
};

const GovernedRange kRanges[] = {
    {"?PRLIM:INCLUDEGL",
     "?PRLIM:SELECTEDACCOUNTS",
     "?ACCOUNTGROUP",
     &PRLimitsRecord::INCLUDEGL,
     &PRLimitsRecord::SELECTEDACCOUNTS,
     &PRLimitsRecord::AccountFrom,
     &PRLimitsRecord::AccountTo,
     nullptr,
     nullptr,
     {"?PRLIM:ACCOUNTFROM:PROMPT", "?PRLIM:ACCOUNTFROM", "?CALLLOOKUP:ACCOUNTFROM", "?PRLIM:ACCOUNTTO:PROMPT",
      "?PRLIM:ACCOUNTTO", "?CALLLOOKUP:ACCOUNTTO"}},
    {"?PRLIM:INCLUDEJOBS",
     "?PRLIM:SELECTEDJOBS",
     "?JOBGROUP",
     &PRLimitsRecord::INCLUDEJOBS,
     &PRLimitsRecord::SELECTEDJOBS,
     nullptr,
     nullptr,
     &PRLimitsRecord::JobFrom,
     &PRLimitsRecord::JobTo,
     {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP:JOBFROM", "?PRLIM:JOBTO:PROMPT", "?PRLIM:JOBTO",
      "?CALLLOOKUP:JOBTO"}},
    {"?PRLIM:INCLUDEEQUIPMENT",
     "?PRLIM:SELECTEDEQUIPMENT",
     "?EQUIPMENTGROUP",
     &PRLimitsRecord::INCLUDEEQUIPMENT,
     &PRLimitsRecord::SELECTEDEQUIPMENT,
     nullptr,
     nullptr,
     &PRLimitsRecord::EquipmentFrom,
     &PRLimitsRecord::EquipmentTo,
     {"?PRLIM:EQUIPMENTFROM:PROMPT", "?PRLIM:EQUIPMENTFROM", "?CALLLOOKUP:EQUIPMENTFROM",
      "?PRLIM:EQUIPMENTTO:PROMPT", "?PRLIM:EQUIPMENTTO", "?CALLLOOKUP:EQUIPMENTTO"}},
};

constexpr std::array<const char*, 6> kEmployeeRange{"?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM",
                                                    "?CALLLOOKUP:EMPLOYEEFROM",   "?PRLIM:EMPLOYEETO:PROMPT",
                                                    "?PRLIM:EMPLOYEETO",          "?CALLLOOKUP:EMPLOYEETO"};
constexpr std::array<const char*, 6> kDateRange{"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM",
                                                "?CALENDAR:DATEFROM",     "?PRLIM:DATETO:PROMPT",
                                                "?PRLIM:DATETO",          "?CALENDAR:DATETO"};
constexpr std::array<const char*, 4> kRefRange{"?PRLIM:REFFROM:PROMPT", "?PRLIM:REFFROM",
                                               "?PRLIM:REFTO:PROMPT", "?PRLIM:REFTO"};

bool account_exists(const Value& v) {
    Access_GLMaster().Clear();
    GLM.Account = v.as_text();
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}
bool job_exists(const Value& v) {
    Access_JCHeader().Clear();
    JCH.JOBID = v.as_text();
    return Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign;
}

void prime_defaults() {
    PRLIM.Report = kTimeProofFamily.report;
    PRLIM.INCLUDEGL = 1;
    PRLIM.INCLUDEJOBS = 1;
    PRLIM.INCLUDEEQUIPMENT = 1;
    PRLIM.PAIDEARNINGS = 1;
    PRLIM.PRINTORDER = "E";
    PRLIM.USERID = UserID.view();
}

}  // namespace

class UpdateTimeProofLimits final : public core::ReportLimitsForm {
  public:
    UpdateTimeProofLimits()
        : ReportLimitsForm("UpdateTimeProofLimits", kTimeProofFamily, "Timesheet Proof Listing") {
        window_.add_controls(kControls);
        window_.title = "Time Proof Listing";
        const std::pair<const char*, Value> radios[] = {
            {"?PRLIM:SELECTEDEMPLOYEES:RADIO1", Value(0)}, {"?PRLIM:SELECTEDEMPLOYEES:RADIO2", Value(1)},
            {"?PRLIM:SELECTEDEMPLOYEES:RADIO3", Value(2)}, {"?PRLIM:PRINTORDER:RADIO1", Value("I")},
            {"?PRLIM:PRINTORDER:RADIO2", Value("E")},      {"?PRLIM:PRINTORDER:RADIO3", Value("N")},
            {"?PRLIM:PRINTORDER:RADIO4", Value("J")},      {"?PRLIM:OTHERINCOME:RADIO1", Value(0)},
            {"?PRLIM:OTHERINCOME:RADIO2", Value(1)}};
        for (const auto& [radio, value] : radios) control(radio).radio_value = value;
        for (const char* d : {"?PRLIM:DATEFROM", "?PRLIM:DATETO"})
            control(d).alerted_keys.push_back(framework::key::F2);  // opens the calendar
        bind_fields(kFields);
        // An id of 0 is looked up as any other: the picker opens on it.
        core::add_employee_range_lookups(*this, {}, false);
        for (const auto& [entry, button] : {std::pair{"?PRLIM:ACCOUNTFROM", "?CALLLOOKUP:ACCOUNTFROM"},
                                            std::pair{"?PRLIM:ACCOUNTTO", "?CALLLOOKUP:ACCOUNTTO"}})
            add_lookup({.entry = entry,
                        .find = account_exists,
                        .picker = "BROWSEGLMASTER",
                        .picked = [] { return Value(GLM.Account.clip()); },
                        .button = button,
                        .position = [](const Value& v) { GLM.Account = v.as_text(); }});
        for (const auto& [entry, button] : {std::pair{"?PRLIM:JOBFROM", "?CALLLOOKUP:JOBFROM"},
                                            std::pair{"?PRLIM:JOBTO", "?CALLLOOKUP:JOBTO"}})
            add_lookup({.entry = entry,
                        .find = job_exists,
                        .picker = "BROWSEJCHEADER",
                        .picked = [] { return Value(JCH.JOBID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { JCH.JOBID = v.as_text(); }});
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", "html/PR_Timesheet_Proof_Listing.htm#addchange");
        // This family prints in one orientation and without bars.
        for (const char* c : {"?PRLIM:ORIENTATION", "?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"})
            control(c).hidden = true;
        apply_enable_rules(true);
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        static constexpr const char* kSwitches[] = {
            "?PRLIM:SELECTEDREF",   "?PRLIM:SELECTEDEMPLOYEES", "?PRLIM:INCLUDEGL",
            "?PRLIM:INCLUDEJOBS",   "?PRLIM:INCLUDEEQUIPMENT",  "?PRLIM:SELECTEDACCOUNTS",
            "?PRLIM:SELECTEDDATES", "?PRLIM:SELECTEDJOBS",      "?PRLIM:SELECTEDEQUIPMENT"};
        if (std::find(std::begin(kSwitches), std::end(kSwitches), name) != std::end(kSwitches)) {
            window_.update();
            apply_enable_rules(true);
        } else if (name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO") {
            if (!job_searched(name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo, name))
                return framework::Benign;
        } else if (name == "?CALENDAR:DATEFROM" || name == "?CALENDAR:DATETO") {
            choose_date(name == "?CALENDAR:DATEFROM" ? PRLIM.DATEFROM : PRLIM.DATETO);
        }
        return ReportLimitsForm::take_accepted();
    }

    int take_selected() override {
        // Entering an empty To takes the From.
        const std::string& name = window_.control(field()).name();
        bool filled = true;
        if (name == "?PRLIM:REFTO" && PRLIM.REFTO.is_zero())
            PRLIM.REFTO = PRLIM.REFFROM;
        else if (name == "?PRLIM:EMPLOYEETO")
            filled = core::employee_to_takes_from(name, {.by_button = false});
        else if (name == "?PRLIM:ACCOUNTTO" && PRLIM.AccountTo.clip().empty())
            PRLIM.AccountTo = PRLIM.AccountFrom;
        else if (name == "?PRLIM:DATETO" && PRLIM.DATETO == 0)
            PRLIM.DATETO = PRLIM.DATEFROM;
        else if (name == "?PRLIM:JOBTO" && PRLIM.JobTo.clip().empty())
            PRLIM.JobTo = PRLIM.JobFrom;
        else if (name == "?PRLIM:EQUIPMENTTO" && PRLIM.EquipmentTo.clip().empty())
            PRLIM.EquipmentTo = PRLIM.EquipmentFrom;
        else
            filled = false;
        if (filled) window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?PRLIM:DATEFROM") post(framework::event::Accepted, "?CALENDAR:DATEFROM");
            if (name == "?PRLIM:DATETO") post(framework::event::Accepted, "?CALENDAR:DATETO");
        }
        return ReportLimitsForm::take_field_event();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_defaults();
    }
    void load_defaults() override { prime_defaults(); }
    // Save and Print writes the values as they stand; only OK dates the definition.
    bool dates_on_save_and_print() const override { return false; }

  private:
    // The switches decide which ranges may be typed into; an Include switch that is off also
    // empties its range.
    void apply_enable_rules(bool clear_excluded) {
        for (const char* c : kRefRange) control(c).disabled = PRLIM.SELECTEDREF == 0;
        for (const char* c : kEmployeeRange) control(c).disabled = PRLIM.SELECTEDEMPLOYEES != 1;
        control("?EDITLIST").disabled = PRLIM.SELECTEDEMPLOYEES != 2;
        for (const char* c : kDateRange) control(c).disabled = PRLIM.SELECTEDDATES == 0;
        for (const GovernedRange& r : kRanges) {
            const bool included = PRLIM.*r.include_field != 0;
            if (!included && clear_excluded) {
                PRLIM.*r.select_field = 0;
                if (r.from12) {
                    PRLIM.*r.from12 = "";
                    PRLIM.*r.to12 = "";
                } else {
                    PRLIM.*r.from10 = "";
                    PRLIM.*r.to10 = "";
                }
            }
            control(r.group).disabled = !included;
            control(r.select).disabled = !included;
            for (const char* c : r.controls) control(c).disabled = !included || PRLIM.*r.select_field == 0;
        }
        window_.display();
    }

    // A typed job that is no job id is looked for by the start of an id, then by a part of a
    // name; one candidate is taken, several are offered. False when the user chose none: the
    // entry is left blank with the focus in it.
    bool job_searched(FixedString<10>& field, const std::string& entry) {
        window_.update();
        const std::string typed = field.clip();
        if (typed.empty() || job_exists(Value(typed))) return true;
        const std::size_t found = core::find_jobs(typed);
        if (found == 0) return true;  // the job picker follows
        if (found > 1) {
            const auto& at = control(entry).at;
            // where the choice opens: the setting holds whole numbers, so only x passes
            GLO.INCREMENT = window_.at.x + at.x + 5;
            (void)ProcedureTable::instance().call("SELECTJOBBYNAME");
        } else {
            (void)RXQUEUE.get(1);
        }
        field = core::chosen_job();
        window_.display();
        if (field.clip().empty()) {
            select(entry);
            return false;
        }
        return true;
    }

    void choose_date(Day& date) {
        window_.update();
        if (const auto d = framework::calendar("Select a Date", date ? date : today())) date = *d;
        window_.display();
    }
};

QALPR_WINDOW(UpdateTimeProofLimits, Form);

}  // namespace qal::timesheets
