// The form of one saved payroll summary definition: the fiscal periods posted and paid, the pay
// period ending and paid dates it takes, the sections it prints, voids, orientation and format.
#include <algorithm>
#include <iterator>

#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "paychecks/summary/PrintPayrollSummaryReport.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/text.h"
#include "platform/siblings/field_editors.h"

namespace qal::paychecks::summary {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kSummaryControls[] = {
    {ControlKind::Group, "?FPGROUP", "Fiscal Period Posted", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDFP", "Select Fiscal Periods:", "?FPGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From", "?FPGROUP"},
    {ControlKind::Spin, "?PRLIM:FPFROM", "", "?FPGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", "", "?FPGROUP"},
    {ControlKind::String, "?FPFROMTEXT", "", "?FPGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To", "?FPGROUP"},
    {ControlKind::Spin, "?PRLIM:FPTO", "", "?FPGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", "", "?FPGROUP"},
    {ControlKind::String, "?FPTOTEXT", "", "?FPGROUP"},
    {ControlKind::Group, "?REFGROUP", "Fiscal Period Paid", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDREF", "Select Fiscal Periods:", "?REFGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "From", "?REFGROUP"},
    {ControlKind::Spin, "?PRLIM:REFFROM", "", "?REFGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:REFFROM", "", "?REFGROUP"},
    {ControlKind::String, "?REFFROMTEXT", "", "?REFGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "To", "?REFGROUP"},
    {ControlKind::Spin, "?PRLIM:REFTO", "", "?REFGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:REFTO", "", "?REFGROUP"},
    {ControlKind::String, "?REFTOTEXT", "", "?REFGROUP"},
    {ControlKind::Group, "?DATEGROUP", "Pay Period Ending Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATEFROM", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATETO", "", "?DATEGROUP"},
    {ControlKind::Group, "?CHECKDATEGROUP", "Paid Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDCHECKDATES", "Select Dates:", "?CHECKDATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATEFROM:PROMPT", "From", "?CHECKDATEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATEFROM", "", "?CHECKDATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:CHECKDATEFROM", "", "?CHECKDATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:CHECKDATETO:PROMPT", "To", "?CHECKDATEGROUP"},
    {ControlKind::Entry, "?PRLIM:CHECKDATETO", "", "?CHECKDATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:CHECKDATETO", "", "?CHECKDATEGROUP"},
    {ControlKind::Group, "?SECTIONGROUP", "Include", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDESTATESSUMMARY", "State Information", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEDEDUCTIONSUMMARY", "Standard Deductions", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:DEFERREDCOMPENSATION", "Standard Accruals", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDWCID", "Workers Compensation", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDCERTID", "General Liability", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEUNIONFRINGES", "Union Fringe Benefits", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDELOCALITYSUMMARY", "Local Tax Information", "?SECTIONGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Include Voids", "?SECTIONGROUP"},
    {ControlKind::Option, "?PRLIM:GENERAL", "Report Format", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:GENERAL:RADIO1", "Detail", "?PRLIM:GENERAL"},
    {ControlKind::Radio, "?PRLIM:GENERAL:RADIO2", "Summary", "?PRLIM:GENERAL"},
};

// Bound after the period ranges (core::kPeriodRangeFields).
constexpr framework::FormField kSummaryFields[] = {
    {"?PRLIM:INCLUDESTATESSUMMARY", "PRLIM:INCLUDESTATESSUMMARY"},
    {"?PRLIM:INCLUDEDEDUCTIONSUMMARY", "PRLIM:INCLUDEDEDUCTIONSUMMARY"},
    {"?PRLIM:DEFERREDCOMPENSATION", "PRLIM:DEFERREDCOMPENSATION"},
    {"?PRLIM:SELECTEDWCID", "PRLIM:SELECTEDWCID"},
    {"?PRLIM:SELECTEDCERTID", "PRLIM:SELECTEDCERTID"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:INCLUDELOCALITYSUMMARY", "PRLIM:INCLUDELOCALITYSUMMARY"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:GENERAL", "PRLIM:GENERAL"},
};

// A range switch and the controls it enables (the period descriptions stay as they are).
struct SummaryRange {
    const char* check;
    std::uint8_t PRLimitsRecord::*field;
    std::initializer_list<const char*> controls;
};
const SummaryRange kSummaryRanges[] = {
    {"?PRLIM:SELECTEDFP",
     &PRLimitsRecord::SELECTEDFP,
     {"?PRLIM:FPFROM:PROMPT", "?PRLIM:FPFROM", "?CALLLOOKUP:FPFROM", "?PRLIM:FPTO:PROMPT", "?PRLIM:FPTO",
      "?CALLLOOKUP:FPTO"}},
    {"?PRLIM:SELECTEDREF",
     &PRLimitsRecord::SELECTEDREF,
     {"?PRLIM:REFFROM:PROMPT", "?PRLIM:REFFROM", "?CALLLOOKUP:REFFROM", "?PRLIM:REFTO:PROMPT", "?PRLIM:REFTO",
      "?CALLLOOKUP:REFTO"}},
    {"?PRLIM:SELECTEDDATES",
     &PRLimitsRecord::SELECTEDDATES,
     {"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?CALENDAR:DATEFROM", "?PRLIM:DATETO:PROMPT",
      "?PRLIM:DATETO", "?CALENDAR:DATETO"}},
    {"?PRLIM:SELECTEDCHECKDATES",
     &PRLimitsRecord::SELECTEDCHECKDATES,
     {"?PRLIM:CHECKDATEFROM:PROMPT", "?PRLIM:CHECKDATEFROM", "?CALENDAR:CHECKDATEFROM",
      "?PRLIM:CHECKDATETO:PROMPT", "?PRLIM:CHECKDATETO", "?CALENDAR:CHECKDATETO"}},
};

// A date entry, its calendar button, and (for a To) the From it takes when entered empty.
struct SummaryDate {
    const char* entry;
    const char* button;
    Day PRLimitsRecord::*field;
    Day PRLimitsRecord::*from;  // nullptr for a From
};
constexpr SummaryDate kSummaryDates[] = {
    {"?PRLIM:DATEFROM", "?CALENDAR:DATEFROM", &PRLimitsRecord::DATEFROM, nullptr},
    {"?PRLIM:DATETO", "?CALENDAR:DATETO", &PRLimitsRecord::DATETO, &PRLimitsRecord::DATEFROM},
    {"?PRLIM:CHECKDATEFROM", "?CALENDAR:CHECKDATEFROM", &PRLimitsRecord::CHECKDATEFROM, nullptr},
    {"?PRLIM:CHECKDATETO", "?CALENDAR:CHECKDATETO", &PRLimitsRecord::CHECKDATETO,
     &PRLimitsRecord::CHECKDATEFROM},
};

// A fiscal period entry, its picker button and the description beside it.
struct SummaryPeriod {
    const char* entry;
    const char* button;
    const char* text;
};
constexpr SummaryPeriod kSummaryPeriods[] = {
    {"?PRLIM:FPFROM", "?CALLLOOKUP:FPFROM", "?FPFROMTEXT"},
    {"?PRLIM:FPTO", "?CALLLOOKUP:FPTO", "?FPTOTEXT"},
    {"?PRLIM:REFFROM", "?CALLLOOKUP:REFFROM", "?REFFROMTEXT"},
    {"?PRLIM:REFTO", "?CALLLOOKUP:REFTO", "?REFTOTEXT"},
};

Decimal period_of(std::string_view entry) {
    if (entry == "?PRLIM:FPFROM") return Decimal(static_cast<std::int64_t>(PRLIM.FPFROM));
    if (entry == "?PRLIM:FPTO") return Decimal(static_cast<std::int64_t>(PRLIM.FPTO));
    if (entry == "?PRLIM:REFFROM") return PRLIM.REFFROM;
    return PRLIM.REFTO;
}

std::string period_description(const Decimal& period) {
    const std::int64_t n = period.to_int64();
    if (n < 0 || n > 65535) return {};
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = static_cast<std::uint16_t>(n);
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) != data::Level::Benign) return {};
    return cut(GLF.Description.clip(), 20);
}

}  // namespace

class UpdatePayrollSummaryLimits final : public core::ReportLimitsForm {
  public:
    UpdatePayrollSummaryLimits()
        : ReportLimitsForm("UpdatePayrollSummaryLimits", kPayrollSummaryFamily, "Payroll Summary Report") {
        window_.add_controls(kSummaryControls);
        window_.title = "Update Limits for Payroll Summary Report";
        keeps_place = true;
        control("?PRLIM:GENERAL:RADIO1").radio_value = Value(0);
        control("?PRLIM:GENERAL:RADIO2").radio_value = Value(1);
        // The template's readability bars are not offered by this report.
        for (const char* c : {"?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"}) control(c).hidden = true;
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
        bind_fields(core::kPeriodRangeFields);
        bind_fields(kSummaryFields);
        for (const SummaryDate& d : kSummaryDates) {
            control(d.button).icon = "calendar.ico";
            auto& keys = control(d.entry).alerted_keys;
            keys.push_back(framework::key::F2);
            keys.insert(keys.end(), std::begin(siblings::kDateKeys), std::end(siblings::kDateKeys));
        }
        for (const SummaryPeriod& p : kSummaryPeriods) {
            control(p.button).icon = "Lookup.ico";
            add_lookup({.entry = p.entry,
                        .find = [](const Value&) { return true; },  // any number is taken
                        .picker = "BROWSEGLFISCAL",
                        .picked = [] { return Value(static_cast<long long>(GLF.FiscalPeriod)); },
                        .button = p.button,
                        .position =
                            [](const Value& v) {
                                GLF.FiscalPeriod = static_cast<std::uint16_t>(v.as_decimal().to_int64());
                            },
                        .after = [this] { show_periods(); }});
        }
    }

    int init() override {
        Access_GLFISCAL().UseFile();
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", std::string(kEarningsDetailFormHelp));
        period_range();
        for (const SummaryPeriod& p : kSummaryPeriods) control(p.text).text.clear();
        apply_ranges();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        for (const SummaryRange& r : kSummaryRanges)
            if (name == r.check) {
                window_.update();
                apply_ranges();
            }
        for (const SummaryPeriod& p : kSummaryPeriods)
            if (name == p.entry) {
                window_.update();
                show_periods();
            }
        for (const SummaryDate& d : kSummaryDates)
            if (name == d.button) {
                window_.update();
                if (const auto chosen =
                        framework::calendar("Select a Date", PRLIM.*d.field ? PRLIM.*d.field : today()))
                    PRLIM.*d.field = *chosen;
                window_.display();
            }
        return ReportLimitsForm::take_accepted();
    }

    int take_new_selection() override {
        // A spun period shows its description at once.
        const std::string& name = window_.control(field()).name();
        for (const SummaryPeriod& p : kSummaryPeriods)
            if (name == p.entry) {
                window_.update();
                show_periods();
            }
        return ReportLimitsForm::take_new_selection();
    }

    int take_selected() override {
        // Entering an empty To takes its range's From.
        const std::string& name = window_.control(field()).name();
        for (const SummaryDate& d : kSummaryDates)
            if (d.from && name == d.entry && PRLIM.*d.field == 0) {
                PRLIM.*d.field = PRLIM.*d.from;
                window_.display();
            }
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey) {
            const std::string& name = window_.control(field()).name();
            for (const SummaryDate& d : kSummaryDates) {
                if (name != d.entry) continue;
                if (keycode() == framework::key::F2) {
                    post(framework::event::Accepted, d.button);
                } else {
                    window_.update();
                    PRLIM.*d.field = siblings::edit_date(keycode(), PRLIM.*d.field);
                    window_.display();
                }
                return framework::Benign;
            }
        }
        return ReportLimitsForm::take_field_event();
    }

  protected:
    void prime_fields() override { prime_payroll_summary_definition(); }
    // The id and title stay; the owner goes blank (the next opener owns it), the orientation too.
    void load_defaults() override {
        PRLIM.USERID = "";
        prime_payroll_summary_definition();
        show_periods();
        apply_ranges();
    }
    bool dates_on_save_and_print() const override { return false; }

  private:
    // The spins run from the period of the first record on file to that of the last.
    void period_range() {
        Access_GLFISCAL().Set();
        bool first = true;
        long long low = 0, high = 0;
        while (Access_GLFISCAL().Next() == data::Level::Benign) {
            if (first) low = GLF.FiscalPeriod;
            high = GLF.FiscalPeriod;
            first = false;
        }
        for (const SummaryPeriod& p : kSummaryPeriods) {
            control(p.entry).low = Value(low);
            control(p.entry).high = Value(high);
        }
    }

    void show_periods() {
        for (const SummaryPeriod& p : kSummaryPeriods)
            control(p.text).text = period_description(period_of(p.entry));
        window_.display();
    }

    void apply_ranges() {
        for (const SummaryRange& r : kSummaryRanges)
            for (const char* c : r.controls) control(c).disabled = PRLIM.*r.field != 1;
        window_.display();
    }
};

QALPR_WINDOW(UpdatePayrollSummaryLimits, Form);

}  // namespace qal::paychecks::summary
