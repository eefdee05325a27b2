// "Unemployment Report": one unemployment wage report definition: a quarter of a year or a date
// range, the state, the orientation. Choosing a quarter fills its dates; reaching the ending date
// offers the end of the third month from the beginning.
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/w2/unemployment/UnempDefinition.h"

namespace qal::reports::w2::unemployment {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kUnempControls[] = {
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Year", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2YEAR", "", "?DISABLEGROUP", "@n_4b"},
    {ControlKind::Option, "?PRLIM:PRINTINACTIVE", "", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTINACTIVE:RADIO1", "Select Quarter", "?PRLIM:PRINTINACTIVE"},
    {ControlKind::Radio, "?PRLIM:PRINTINACTIVE:RADIO2", "Select Date Range", "?PRLIM:PRINTINACTIVE"},
    {ControlKind::Option, "?PRLIM:QUARTER", "", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "1st Quarter (Jan-Mar)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "2nd Quarter (Apr-Jun)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "3rd Quarter (Jul-Sep)", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO4", "4th Quarter (Oct-Dec)", "?PRLIM:QUARTER"},
    {ControlKind::Group, "?DATEGROUP", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "Beginning Date", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "Ending Date", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "Calculate Wages for Following State", "?DISABLEGROUP"},
    {ControlKind::DropList, "?PRLIM:JOBFROM", "", "?DISABLEGROUP"},
};

constexpr framework::FormField kUnempFields[] = {
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},   {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"}, {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},   {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
};

constexpr const char* kNoBeginning = "You may not proceed until you enter a 'Quarter Beginning Date'";

// A new definition and Load Defaults alike: the first quarter, quarter mode, every state.
void prime_unemployment_defaults() {
    PRLIM.Report = kUnempReport;
    PRLIM.QUARTER = 1;
    PRLIM.PRINTINACTIVE = kUnempQuarterMode;
    PRLIM.USERID = UserID.view();
    PRLIM.JobFrom = kAllStates;
}

}  // namespace

class UpdateUnempLimits final : public core::ReportLimitsForm {
  public:
    UpdateUnempLimits() : ReportLimitsForm("UpdateUnempLimits", kUnempFamily, "Unemployment Report") {
        window_.add_controls(kUnempControls);
        window_.title = "Unemployment Report";
        control("?PRLIM:PRINTINACTIVE:RADIO1").radio_value = Value(static_cast<int>(kUnempQuarterMode));
        control("?PRLIM:PRINTINACTIVE:RADIO2").radio_value = Value(static_cast<int>(kUnempDateRangeMode));
        for (int q = 1; q <= 4; ++q)
            control("?PRLIM:QUARTER:RADIO" + std::to_string(q)).radio_value = Value(q);
        for (std::string_view s : kUnempStates)
            control("?PRLIM:JOBFROM").items.push_back({std::string(s), Value(std::string(s))});
        bind_fields(kUnempFields);
        add_date_entry("?PRLIM:DATEFROM", "?CALENDAR", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATETO");
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
        keep_type_ahead({"?PRLIM:REPORTTITLE"});
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", "html/PR_Unemployment_Reports.htm#pr_change_or_insert_an_unemployment_report");
        for (const char* c : {"?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"}) control(c).hidden = true;
        if (request == framework::InsertRecord) window_.title = "Adding an Unemployment Report  (New)";
        if (request == framework::ChangeRecord)
            window_.title = "Changing an Unemployment Report  (" + PRLIM.ReportTitle.clip() + ")";
        show_mode();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?PRINT") {
            window_.update();
            if (PRLIM.DATEFROM == 0) {
                message(kNoBeginning, "NOTE...", Icon::Exclamation);
                return framework::Benign;
            }
        }
        const int rc = ReportLimitsForm::take_accepted();
        if (!is_open() || accept_all() || request == framework::ViewRecord || locked()) return rc;
        if (name == "?PRLIM:PRINTINACTIVE") {
            window_.update();
            show_mode();
        } else if (name == "?PRLIM:QUARTER") {
            window_.update();
            // The quarter of the definition's own year.
            const DateSpan q = QuarterDates(PRLIM.QUARTER, UnempYear(PRLIM.W2YEAR));
            if (q.from) {
                PRLIM.DATEFROM = q.from;
                PRLIM.DATETO = q.to;
            }
            window_.display();
        }
        return rc;
    }

    int take_selected() override {
        if (window_.control(field()).name() == "?PRLIM:DATETO" && request != framework::ViewRecord &&
            !locked()) {
            window_.update();
            if (PRLIM.DATEFROM != 0) {
                PRLIM.DATETO = QuarterEndFrom(PRLIM.DATEFROM);
                window_.display();
            }
        }
        return ReportLimitsForm::take_selected();
    }

    int take_completed() override {
        window_.update();
        const bool writes = request != framework::ViewRecord && !locked() && PRREADONLY == 0;
        if (writes && PRLIM.DATEFROM == 0) {
            message(kNoBeginning, "NOTE...", Icon::Exclamation);
            return framework::Notify;
        }
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_unemployment_defaults();
        const int year = year_of(today());
        PRLIM.W2YEAR = static_cast<std::uint16_t>(year);
        const DateSpan q = QuarterDates(1, year);
        PRLIM.DATEFROM = q.from;
        PRLIM.DATETO = q.to;
    }
    // Year, dates, orientation and lock are left empty: the dates come with the next quarter
    // chosen or typed.
    void load_defaults() override { prime_unemployment_defaults(); }

  private:
    void show_mode() {
        const bool quarter = PRLIM.PRINTINACTIVE != kUnempDateRangeMode;
        control("?PRLIM:QUARTER").disabled = !quarter;
        control("?DATEGROUP").disabled = quarter;
        window_.display();
    }
};

QALPR_WINDOW(UpdateUnempLimits, Form);

}  // namespace qal::reports::w2::unemployment
