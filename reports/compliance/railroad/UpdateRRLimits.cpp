// "Railroad Reporting": one railroad definition: the filing it names, the year and quarter, the
// employer's Board and payroll numbers, the contact, the BA-3's monthly limits and the answers of
// the G-440 specifications sheet. Save and Print stores it and runs the railroad dispatch.
#include <string>
#include <utility>

#include "core/ExportFileName.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/ui_session.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::compliance::railroad {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kRailroadControls[] = {
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO3", "", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO4", "", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO5", "", "?PRLIM:REPORTTYPE"},
    {ControlKind::Option, "?PRLIM:QUARTER", "Quarter", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "Quarter 1", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "Quarter 2", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "Quarter 3", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO4", "Quarter 4", "?PRLIM:QUARTER"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "Payroll Number", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:FPTO", "", "?DISABLEGROUP", "@n_6b"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "Creditable Amount Monthly Limit", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?DISABLEGROUP", "@n_11b"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "Max Benefit Amount Monthly Limit", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?DISABLEGROUP", "@n_11b"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "Daily Pay Rate Limit", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:FPFROM", "", "?DISABLEGROUP", "@n_6"},
    {ControlKind::Group, "?MISCGROUP", "Miscellaneous", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "Employer BA Number", "?MISCGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?MISCGROUP", "@s10"},
    {ControlKind::Prompt, "?PRLIM:NAMEFROM:PROMPT", "Contact", "?MISCGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMEFROM", "", "?MISCGROUP", "@s50"},
    {ControlKind::Prompt, "?PRLIM:NAMETO:PROMPT", "Title", "?MISCGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMETO", "", "?MISCGROUP", "@s50"},
    {ControlKind::Prompt, "?PRLIM:FIELDLIST:PROMPT", "Email", "?MISCGROUP"},
    {ControlKind::Entry, "?PRLIM:FIELDLIST", "", "?MISCGROUP", "@s100"},
    {ControlKind::Group, "?G440GROUP", "Form G-440 Report Specifications Sheet", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:LOCALTAX", "11. Report Medium", "?G440GROUP"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO1", "Magnetic Tape Cartridge", "?PRLIM:LOCALTAX"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO2", "CD-ROM or 3 1/2\" Diskette", "?PRLIM:LOCALTAX"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO3", "FTP Interchange", "?PRLIM:LOCALTAX"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO4", "Secure Email", "?PRLIM:LOCALTAX"},
    {ControlKind::Radio, "?PRLIM:LOCALTAX:RADIO5", "Paper", "?PRLIM:LOCALTAX"},
    {ControlKind::Option, "?PRLIM:INCLUDEOTHER", "12. Data File Specs", "?G440GROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO1", "None", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO2", "Standard IBM", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO3", "Non-Standard", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO4", "Leading Tape Mark", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Prompt, "?PRLIM:W2FILENAME:PROMPT", "Filename", "?G440GROUP"},
    {ControlKind::Entry, "?PRLIM:W2FILENAME", "", "?G440GROUP", "@s60"},
    {ControlKind::Button, "?LOOKUPFILE", "", "?G440GROUP"},
    {ControlKind::Group, "?DATEGROUP", "Dates", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "Report Date", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Report for Earnings Year", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2YEAR", "", "?DATEGROUP", "@n_4"},
    {ControlKind::Prompt, "?PRLIM:LABELFORMAT:PROMPT", "Reporting Period", "?DISABLEGROUP"},
    {ControlKind::DropList, "?PRLIM:LABELFORMAT", "", "?DISABLEGROUP"},
    {ControlKind::Group, "?RUIAGROUP", "DC-1 Railroad Unemployment (RUIA), for the year", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?LOC:RUIABASE:PROMPT", "Monthly Compensation Base", "?RUIAGROUP"},
    {ControlKind::Entry, "?LOC:RUIABASE", "", "?RUIAGROUP", "@n_11.2b"},
    {ControlKind::Prompt, "?LOC:RUIARATE:PROMPT", "Contribution Rate %", "?RUIAGROUP"},
    {ControlKind::Entry, "?LOC:RUIARATE", "", "?RUIAGROUP", "@n_7.3b"},
};

constexpr framework::FormField kRailroadFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:FPTO", "PRLIM:FPTO"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:REFTO", "PRLIM:REFTO"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:NAMEFROM", "PRLIM:NameFrom"},
    {"?PRLIM:NAMETO", "PRLIM:NameTo"},
    {"?PRLIM:FIELDLIST", "PRLIM:FieldList"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:W2FILENAME", "PRLIM:W2Filename", true},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:LABELFORMAT", "PRLIM:LABELFORMAT"},
};

// Medium radios in the order they stand, with the values they store ("Secure Email" is 0).
constexpr std::pair<const char*, int> kMediumRadios[] = {
    {"?PRLIM:LOCALTAX:RADIO1", 1}, {"?PRLIM:LOCALTAX:RADIO2", 2}, {"?PRLIM:LOCALTAX:RADIO3", 3},
    {"?PRLIM:LOCALTAX:RADIO4", 0}, {"?PRLIM:LOCALTAX:RADIO5", 4},
};
constexpr const char* kPeriods[] = {"Monthly", "Quarterly", "Annual"};

}  // namespace

class UpdateRRLimits final : public core::ReportLimitsForm {
  public:
    UpdateRRLimits() : ReportLimitsForm("UpdateRRLimits", kRailroadFamily, "Railroad Report") {
        window_.add_controls(kRailroadControls);
        window_.title = "Railroad Reporting";
        int n = 1;
        for (const RailroadType& t : kRailroadTypes) {
            auto& radio = control("?PRLIM:REPORTTYPE:RADIO" + std::to_string(n++));
            radio.text = std::string(t.radio);
            radio.radio_value = Value(std::string(t.code));
        }
        for (int q = 1; q <= 4; ++q)
            control("?PRLIM:QUARTER:RADIO" + std::to_string(q)).radio_value = Value(q);
        for (const auto& [radio, value] : kMediumRadios) control(radio).radio_value = Value(value);
        for (int v = 0; v < 4; ++v)
            control("?PRLIM:INCLUDEOTHER:RADIO" + std::to_string(v + 1)).radio_value = Value(v);
        for (const char* p : kPeriods)
            control("?PRLIM:LABELFORMAT").items.push_back({p, Value(std::string(p))});
        control("?LOOKUPFILE").icon = "Lookup.ico";
        control("?PRLIM:W2FILENAME").alerted_keys.push_back(framework::key::F2);
        bind_fields(kRailroadFields);
        add_date_entry("?PRLIM:DATEFROM", "?POPCALENDAR", "PRLIM:DATEFROM");
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?PRLIM:JOBFROM", "?PRLIM:NAMEFROM", "?PRLIM:NAMETO",
                         "?PRLIM:FIELDLIST", "?PRLIM:W2FILENAME"});
        control("?LOC:RUIABASE").bind(framework::bind(ruia_base_, 11, 2));
        control("?LOC:RUIARATE").bind(framework::bind(ruia_rate_, 7, 3));
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) {
            window_.title = "Railroad Reporting  (" + PRLIM.ReportTitle.clip() + ")";
            return rc;
        }
        set_help("?HELP", "html/PR_Railroad_Reporting.htm");
        const RuiaYear ruia = read_ruia_year(PRLIM.W2YEAR);
        ruia_base_ = ruia.base.value_or(Decimal{});
        ruia_rate_ = ruia.rate.value_or(Decimal{});
        // The railroad forms have their own page layout and no readability bars.
        for (const char* c : {"?PRLIM:ORIENTATION", "?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION"})
            control(c).hidden = true;
        apply_type();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?LOOKUPFILE") {
            choose_file();
            return framework::Notify;
        }
        const int rc = ReportLimitsForm::take_accepted();
        if (name == "?PRLIM:REPORTTYPE" && is_open()) {
            window_.update();
            apply_type();
        }
        return rc;
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2 &&
            window_.control(field()).name() == "?PRLIM:W2FILENAME") {
            post(framework::event::Accepted, "?LOOKUPFILE");
            return framework::Benign;
        }
        return ReportLimitsForm::take_field_event();
    }

    int take_completed() override {
        window_.update();
        // A DC-1 is for one quarter: OK waits for it.
        if (request != framework::ViewRecord && !locked() && PRLIM.REPORTTYPE.clip() == kTypeDC1 &&
            (PRLIM.QUARTER < 1 || PRLIM.QUARTER > 4)) {
            select("?PRLIM:QUARTER:RADIO1");
            return framework::Notify;
        }
        if (request != framework::ViewRecord && !locked() && PRLIM.REPORTTYPE.clip() == kTypeDC1) {
            RuiaYear ruia;
            if (ruia_base_.sign() > 0) ruia.base = ruia_base_;
            if (ruia_rate_.sign() > 0) ruia.rate = ruia_rate_;
            if (const FileResult kept = keep_ruia_year(PRLIM.W2YEAR, ruia); !kept.ok())
                message(kept.message, "RUIA Figures", Icon::Exclamation);
        }
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_railroad_defaults();
        PRLIM.USERID = UserID.view();
    }
    void load_defaults() override { prime_railroad_defaults(); }
    // The definition keeps the date of its last OK.
    bool dates_on_save_and_print() const override { return false; }

  private:
    void apply_type() {
        const std::string type = PRLIM.REPORTTYPE.clip();
        control("?G440GROUP").disabled = type == kTypeCT1 || type == kTypeDC1;
        control("?RUIAGROUP").disabled = type != kTypeDC1;
        window_.display();
    }

    void choose_file() {
        if (request == framework::ViewRecord || locked()) return;
        window_.update();
        framework::FileDialogRequest r;
        r.kind = framework::FileDialogRequest::Kind::Open;
        r.title = "Select a File";
        r.patterns = "Text Files|*.txt|All Files|*.*";
        r.file = PRLIM.W2Filename.clip();
        if (const auto chosen = framework::file_dialog(r))
            (void)core::KeepChosenPath(PRLIM.W2Filename, *chosen);
        window_.display();
    }

    Decimal ruia_base_, ruia_rate_;
};

QALPR_WINDOW(UpdateRRLimits, Form);

}  // namespace qal::reports::compliance::railroad
