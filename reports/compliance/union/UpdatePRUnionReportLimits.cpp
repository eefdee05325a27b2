// The form of one month-end union report definition: unions, wage tables, employees and dates it
// selects, summary or detail with its grouping and employee order, one job's detail, and the
// social security column (in full, the last four digits, none or a user-defined field).
#include <memory>

#include "core/JobSearch.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionLimitsForm.h"

namespace qal::reports::compliance::unions {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kMonthEndControls[] = {
    {ControlKind::Group, "?DATEGROUP", "Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::Option, "?PRLIM:GROUPS", "", "?DATEGROUP"},
    {ControlKind::Radio, "?PRLIM:GROUPS:RADIO1", "Period End Date", "?PRLIM:GROUPS"},
    {ControlKind::Radio, "?PRLIM:GROUPS:RADIO2", "Check Date", "?PRLIM:GROUPS"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Report Format", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "Summary", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Detail", "?PRLIM:REPORTTYPE"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Grouping", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "By Employee", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "By Fringe", "?PRLIM:PRINTORDER"},
    {ControlKind::Option, "?PRLIM:REPORTBASEDON", "Employee Sort", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO1", "By Employee ID", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO2", "By Name", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Group, "?JOBGROUP", "Job", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "Job ID", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBFROM", "", "?JOBGROUP"},
    {ControlKind::String, "?JOBNAME", "", "?JOBGROUP", "@s30"},
    {ControlKind::Check, "?PRLIM:SELECTEDJOBS", "Print detail for a specific Job", "?JOBGROUP"},
    {ControlKind::Group, "?OPTIONSGROUP", "Report Options", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEFRINGES", "Include Taxable Fringes", "?OPTIONSGROUP"},
    {ControlKind::Option, "?PRLIM:INCLUDEOTHER", "Social Security Number", "?OPTIONSGROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO1", "Full SSN", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO2", "Last 4 Digits", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO3", "No SSN", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO4", "User Defined", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::List, "?USERDEFLIST", "", "?OPTIONSGROUP"},
};

constexpr framework::FormField kMonthEndFields[] = {
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"}, {"?PRLIM:GROUPS", "PRLIM:Groups"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},           {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},       {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
    {"?PRLIM:REPORTBASEDON", "PRLIM:REPORTBASEDON"}, {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},   {"?PRLIM:INCLUDEFRINGES", "PRLIM:INCLUDEFRINGES"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
};

constexpr const char* kPeriodEndBasis = "Period End Date";

void prime_month_end() {
    PRLIM.PRINTORDER = "E";
    PRLIM.REPORTTYPE = "S";
    PRLIM.REPORTBASEDON = "N";
}

}  // namespace

class UpdatePRUnionReportLimits final : public UnionLimitsForm {
  public:
    UpdatePRUnionReportLimits() : UnionLimitsForm(union_family(UnionFamilyId::UnionReport)) {
        window_.add_controls(kMonthEndControls);
        bind_fields(kMonthEndFields);
        const auto radios = [this](const char* option, std::initializer_list<Value> values) {
            int n = 1;
            for (const Value& v : values)
                control(std::string(option) + ":RADIO" + std::to_string(n++)).radio_value = v;
        };
        radios("?PRLIM:GROUPS", {Value(kPeriodEndBasis), Value("Check Date")});
        radios("?PRLIM:REPORTTYPE", {Value("S"), Value("D")});
        radios("?PRLIM:PRINTORDER", {Value("E"), Value("F")});
        radios("?PRLIM:REPORTBASEDON", {Value("N"), Value("A")});
        radios("?PRLIM:INCLUDEOTHER", {Value(0), Value(1), Value(2), Value(3)});
        control("?USERDEFLIST").columns = {{.heading = "", .picture = "@s20"}};
        user_fields_ = std::make_unique<framework::QueueList>(*this, "?USERDEFLIST");
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?PRLIM:JOBFROM"});
        control("?CALLLOOKUP:JOBFROM").icon = "Lookup.ico";
        add_date_entry("?PRLIM:DATEFROM", "?CALENDAR", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATETO");
        copy_from_when_empty("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATEFROM", "PRLIM:DATETO");
        add_lookup({.entry = "?PRLIM:JOBFROM",
                    .find =
                        [](const Value& v) {
                            return clip(v.as_text()).empty() || core::job_exists(clip(v.as_text()));
                        },
                    .picker = "BROWSEJCHEADER",
                    .picked = [] { return Value(JCH.JOBID.clip()); },
                    .button = "?CALLLOOKUP:JOBFROM",
                    .position = [](const Value& v) { JCH.JOBID = clip(v.as_text()); },
                    .after = [this] { show_job_name(); }});
    }

    int init() override {
        const int rc = UnionLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        if (PRLIM.Groups.clip().empty()) PRLIM.Groups = kPeriodEndBasis;
        fill_user_fields();
        show_selections();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        if (name == "?PRLIM:JOBFROM" && !core::job_exists(PRLIM.JobFrom.clip()) &&
            !search_typed_job(name, PRLIM.JobFrom))
            return framework::Notify;
        if (name == "?PRINT") PRLIM.OTHERINCOME = chosen_user_field();
        if (name == "?PRLIM:REPORTTYPE" || name.rfind("?PRLIM:REPORTTYPE:", 0) == 0) {
            // The summary always groups by employee.
            if (PRLIM.REPORTTYPE.clip() == "S") PRLIM.PRINTORDER = "E";
        }
        const int rc = UnionLimitsForm::take_accepted();
        if (name.rfind("?PRLIM:REPORTTYPE", 0) == 0 || name.rfind("?PRLIM:SELECTEDJOBS", 0) == 0)
            show_selections();
        if (name == "?PRLIM:JOBFROM") show_job_name();
        return rc;
    }

    int take_completed() override {
        window_.update();
        PRLIM.OTHERINCOME = chosen_user_field();
        return UnionLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        UnionLimitsForm::prime_fields();
        prime_month_end();
        PRLIM.Groups = kPeriodEndBasis;
        PRLIM.ORIENTATION = "P";
    }
    void load_defaults() override {
        UnionLimitsForm::load_defaults();
        prime_month_end();
        user_fields_->select(user_fields_->size() > 0 ? 1 : 0);
    }

    void show_selections() override {
        UnionLimitsForm::show_selections();
        const bool dates = PRLIM.SELECTEDDATES == 1;
        for (const char* c : {"?PRLIM:GROUPS", "?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?CALENDAR",
                              "?PRLIM:DATETO:PROMPT", "?PRLIM:DATETO", "?CALENDAR:2"})
            control(c).disabled = !dates;
        const bool job = PRLIM.SELECTEDJOBS == 1;
        for (const char* c : {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP:JOBFROM"})
            control(c).disabled = !job;
        control("?PRLIM:PRINTORDER:RADIO2").disabled = PRLIM.REPORTTYPE.clip() == "S";
        show_job_name();
    }

  private:
    void show_job_name() {
        const std::string id = PRLIM.JobFrom.clip();
        control("?JOBNAME").text = !id.empty() && core::job_exists(id) ? JCH.JOBNAME.clip() : std::string();
        window_.display();
    }

    // Row 0 stands for none; rows 1 to 15 are the captions of the employee's user-defined fields.
    void fill_user_fields() {
        user_fields_->clear();
        Access_UserDef().Clear();
        USD.File = "PREmp";
        if (Access_UserDef().TryFetch(USD_KEYFILE) == data::Level::Benign &&
            text_equal(USD.File.clip(), "PREmp")) {
            const FixedString<40>* captions[] = {&USD.U1,  &USD.U2,  &USD.U3,  &USD.U4,  &USD.U5,
                                                 &USD.U6,  &USD.U7,  &USD.U8,  &USD.U9,  &USD.U10,
                                                 &USD.U11, &USD.U12, &USD.U13, &USD.U14, &USD.U15};
            framework::QueueRow none;
            none.values = {Value(""), Value(0)};
            user_fields_->add(none);
            int n = 0;
            for (const auto* c : captions) {
                framework::QueueRow row;
                row.values = {Value(cut(c->clip(), 20)), Value(++n)};
                user_fields_->add(row);
            }
        }
        if (PRLIM.OTHERINCOME != 0 && PRLIM.OTHERINCOME < user_fields_->size())
            user_fields_->select(PRLIM.OTHERINCOME + 1);
    }

    std::uint8_t chosen_user_field() const {
        const int at = user_fields_->selected();
        if (at < 1 || at > user_fields_->size()) return 0;
        return static_cast<std::uint8_t>(user_fields_->at(at).values[1].as_int());
    }

    std::unique_ptr<framework::QueueList> user_fields_;
};

QALPR_WINDOW(UpdatePRUnionReportLimits, Form);

}  // namespace qal::reports::compliance::unions
