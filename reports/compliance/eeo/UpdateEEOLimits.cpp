// The form of one utilization report definition: its report type, the employee field that gives
// the CC-257 level, timesheet dates or fiscal periods, jobs and the trade codes (certified or
// workers-compensation), the alternate headings, the EEO-1 questionnaire, goals and the
// form's texts that are packed into spare fields of the row.
#include <array>
#include <string>

#include "core/EmployeeRangeForm.h"
#include "core/JobSearch.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kEEOControls[] = {
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "Combined Report (Regular and Overtime)",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Separate Overtime from Regular Hours",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO3", "Employee Detail", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO4", "USDL Form CC-257", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO5", "EEO\u20131", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO6", "Workforce Utilization", "?PRLIM:REPORTTYPE"},
    {ControlKind::Group, "?CLASSGROUP", "Employee Field to use for Classification", "?DISABLEGROUP"},
    {ControlKind::DropList, "?LOC:CLASSIFICATION", "", "?CLASSGROUP", "@s40"},
    {ControlKind::Group, "?DATEGROUP", "Timesheet Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Group, "?HEADINGGROUP", "Alternate Column Headings", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?LOC:HISPANIC:PROMPT", "Hispanic", "?HEADINGGROUP"},
    {ControlKind::Entry, "?LOC:HISPANIC", "", "?HEADINGGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:CAUCASIAN:PROMPT", "Caucasian", "?HEADINGGROUP"},
    {ControlKind::Entry, "?LOC:CAUCASIAN", "", "?HEADINGGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:AFRICANAMERICAN:PROMPT", "African American", "?HEADINGGROUP"},
    {ControlKind::Entry, "?LOC:AFRICANAMERICAN", "", "?HEADINGGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:ASIAN:PROMPT", "Asian", "?HEADINGGROUP"},
    {ControlKind::Entry, "?LOC:ASIAN", "", "?HEADINGGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:NATIVEAMERICAN:PROMPT", "Native American", "?HEADINGGROUP"},
    {ControlKind::Entry, "?LOC:NATIVEAMERICAN", "", "?HEADINGGROUP", "@s20"},
    {ControlKind::Group, "?EEO1GROUP", "EEO\u20131 Printing Information", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESS", "An EEO\u20131 report was filed last year", "?EEO1GROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEEARNINGSSUMMARY", "At least 100 employees in this Pay Period",
     "?EEO1GROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEDEDUCTIONSUMMARY",
     "Included in enterprise with at least 100 employees", "?EEO1GROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDESTATESSUMMARY", "Has Dun && Bradstreet ID Number", "?EEO1GROUP"},
    {ControlKind::Entry, "?LOC:DUNNUMBER", "", "?EEO1GROUP", "@s10"},
    {ControlKind::Prompt, "?PRLIM:GROUPS:PROMPT", "Major Activity", "?EEO1GROUP"},
    {ControlKind::Entry, "?PRLIM:GROUPS", "", "?EEO1GROUP", "@s30"},
    {ControlKind::Prompt, "?PRLIM:FILENAME:PROMPT", "Remarks", "?EEO1GROUP"},
    {ControlKind::Entry, "?PRLIM:FILENAME", "", "?EEO1GROUP", "@s100"},
    {ControlKind::Prompt, "?LOC:OFFICIALNAME:PROMPT", "Certifying Official Name:", "?EEO1GROUP"},
    {ControlKind::Entry, "?LOC:OFFICIALNAME", "", "?EEO1GROUP", "@s25"},
    {ControlKind::Prompt, "?LOC:OFFICIALTITLE:PROMPT", "Certifying Official Title:", "?EEO1GROUP"},
    {ControlKind::Entry, "?LOC:OFFICIALTITLE", "", "?EEO1GROUP", "@s25"},
    {ControlKind::Prompt, "?LOC:CONTACTNAME:PROMPT", "Contact Name", "?EEO1GROUP"},
    {ControlKind::Entry, "?LOC:CONTACTNAME", "", "?EEO1GROUP", "@s25"},
    {ControlKind::Prompt, "?LOC:CONTACTTITLE:PROMPT", "Contact Title", "?EEO1GROUP"},
    {ControlKind::Entry, "?LOC:CONTACTTITLE", "", "?EEO1GROUP", "@s25"},
    {ControlKind::Prompt, "?PRLIM:W2FILENAME:PROMPT", "Contact Email", "?EEO1GROUP"},
    {ControlKind::Entry, "?PRLIM:W2FILENAME", "", "?EEO1GROUP", "@s60"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Export Text File", "?EEO1GROUP"},
    {ControlKind::Prompt, "?LOC:COUNTY:PROMPT", "County Name:", "?EEO1GROUP"},
    {ControlKind::Entry, "?LOC:COUNTY", "", "?EEO1GROUP", "@s18"},
    {ControlKind::Group, "?WCGROUP", "Workers Comp Codes", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDWCID", "Workers Comp Codes", "?WCGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDWCID:RADIO1", "All", "?PRLIM:SELECTEDWCID"},
    {ControlKind::Radio, "?PRLIM:SELECTEDWCID:RADIO2", "Range", "?PRLIM:SELECTEDWCID"},
    {ControlKind::Radio, "?PRLIM:SELECTEDWCID:RADIO3", "List", "?PRLIM:SELECTEDWCID"},
    {ControlKind::Prompt, "?PRLIM:WCIDFROM:PROMPT", "From", "?WCGROUP"},
    {ControlKind::Entry, "?PRLIM:WCIDFROM", "", "?WCGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP", "", "?WCGROUP"},
    {ControlKind::Prompt, "?PRLIM:WCIDTO:PROMPT", "To", "?WCGROUP"},
    {ControlKind::Entry, "?PRLIM:WCIDTO", "", "?WCGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:2", "", "?WCGROUP"},
    {ControlKind::Button, "?EDITWCLIST", "Edit Work Comp Code List", "?WCGROUP"},
    {ControlKind::Group, "?FPGROUP", "Fiscal Periods", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDFP", "Select Fiscal Periods:", "?FPGROUP"},
    {ControlKind::Prompt, "?PRLIM:FPFROM:PROMPT", "From", "?FPGROUP"},
    {ControlKind::Spin, "?PRLIM:FPFROM", "", "?FPGROUP", "@n5b"},
    {ControlKind::Button, "?LOOKUPFPFROM", "", "?FPGROUP"},
    {ControlKind::String, "?LOC:FPFROMDESCRIPTION", "", "?FPGROUP", "@s20"},
    {ControlKind::Prompt, "?PRLIM:FPTO:PROMPT", "To", "?FPGROUP"},
    {ControlKind::Spin, "?PRLIM:FPTO", "", "?FPGROUP", "@n5b"},
    {ControlKind::Button, "?LOOKUPFPTO", "", "?FPGROUP"},
    {ControlKind::String, "?LOC:FPTODESCRIPTION", "", "?FPGROUP", "@s20"},
    {ControlKind::Option, "?PRLIM:INCLUDEPERSONALDATA", "Social Security Numbers", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEPERSONALDATA:RADIO1", "Include Full SSN",
     "?PRLIM:INCLUDEPERSONALDATA"},
    {ControlKind::Radio, "?PRLIM:INCLUDEPERSONALDATA:RADIO2", "Mask SSN", "?PRLIM:INCLUDEPERSONALDATA"},
    {ControlKind::Radio, "?PRLIM:INCLUDEPERSONALDATA:RADIO3", "Last 4 Digits", "?PRLIM:INCLUDEPERSONALDATA"},
    {ControlKind::Group, "?JOBGROUP", "Jobs", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDJOBS", "Jobs", "?JOBGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO1", "All", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO2", "Range", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO3", "List", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:3", "", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:4", "", "?JOBGROUP"},
    {ControlKind::Button, "?EDITJOBLIST", "Edit Job List", "?JOBGROUP"},
    {ControlKind::Option, "?PRLIM:REPORTBASEDON", "Base Report On...", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO1", "Certified Codes", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO2", "Workers Comp Codes", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Group, "?CERTGROUP", "Certified Codes", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDCERTID", "Certified Codes", "?CERTGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCERTID:RADIO1", "All", "?PRLIM:SELECTEDCERTID"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCERTID:RADIO2", "Range", "?PRLIM:SELECTEDCERTID"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCERTID:RADIO3", "List", "?PRLIM:SELECTEDCERTID"},
    {ControlKind::Prompt, "?PRLIM:CERTIDFROM:PROMPT", "From", "?CERTGROUP"},
    {ControlKind::Entry, "?PRLIM:CERTIDFROM", "", "?CERTGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:5", "", "?CERTGROUP"},
    {ControlKind::Prompt, "?PRLIM:CERTIDTO:PROMPT", "To", "?CERTGROUP"},
    {ControlKind::Entry, "?PRLIM:CERTIDTO", "", "?CERTGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:6", "", "?CERTGROUP"},
    {ControlKind::Button, "?EDITCERTLIST", "Edit Certified Code List", "?CERTGROUP"},
    {ControlKind::Group, "?GOALGROUP", "Current Goals", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "Minority", "?GOALGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?GOALGROUP", "@n7.2~%~b"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "Female", "?GOALGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?GOALGROUP", "@n7.2~%~b"},
    {ControlKind::Group, "?MISCGROUP", "Miscellaneous", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?LOC:COVEREDAREA:PROMPT", "Covered Area", "?MISCGROUP"},
    {ControlKind::Entry, "?LOC:COVEREDAREA", "", "?MISCGROUP", "@s24"},
    {ControlKind::Prompt, "?LOC:FUNDINGAGENCY:PROMPT", "Funding Agency", "?MISCGROUP"},
    {ControlKind::Entry, "?LOC:FUNDINGAGENCY", "", "?MISCGROUP", "@s20"},
};

constexpr framework::FormField kEEOFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:INCLUDEADDRESS", "PRLIM:INCLUDEADDRESS"},
    {"?PRLIM:INCLUDEEARNINGSSUMMARY", "PRLIM:INCLUDEEARNINGSSUMMARY"},
    {"?PRLIM:INCLUDEDEDUCTIONSUMMARY", "PRLIM:INCLUDEDEDUCTIONSUMMARY"},
    {"?PRLIM:INCLUDESTATESSUMMARY", "PRLIM:INCLUDESTATESSUMMARY"},
    {"?PRLIM:GROUPS", "PRLIM:Groups"},
    {"?PRLIM:FILENAME", "PRLIM:Filename", true},
    {"?PRLIM:W2FILENAME", "PRLIM:W2Filename"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:SELECTEDWCID", "PRLIM:SELECTEDWCID"},
    {"?PRLIM:WCIDFROM", "PRLIM:WCIDFrom"},
    {"?PRLIM:WCIDTO", "PRLIM:WCIDTo"},
    {"?PRLIM:SELECTEDFP", "PRLIM:SELECTEDFP"},
    {"?PRLIM:FPFROM", "PRLIM:FPFROM"},
    {"?PRLIM:FPTO", "PRLIM:FPTO"},
    {"?PRLIM:INCLUDEPERSONALDATA", "PRLIM:INCLUDEPERSONALDATA"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:REPORTBASEDON", "PRLIM:REPORTBASEDON"},
    {"?PRLIM:SELECTEDCERTID", "PRLIM:SELECTEDCERTID"},
    {"?PRLIM:CERTIDFROM", "PRLIM:CertIDFrom"},
    {"?PRLIM:CERTIDTO", "PRLIM:CertIDTo"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:REFTO", "PRLIM:REFTO"},
};

// The selections of jobs and codes.
const core::DefinitionSelection kSelections[] = {
    {"?PRLIM:SELECTEDJOBS",
     &PRLimitsRecord::SELECTEDJOBS,
     {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP:3", "?PRLIM:JOBTO:PROMPT", "?PRLIM:JOBTO",
      "?CALLLOOKUP:4"},
     "?EDITJOBLIST",
     "JobID"},
    {"?PRLIM:SELECTEDCERTID",
     &PRLimitsRecord::SELECTEDCERTID,
     {"?PRLIM:CERTIDFROM:PROMPT", "?PRLIM:CERTIDFROM", "?CALLLOOKUP:5", "?PRLIM:CERTIDTO:PROMPT",
      "?PRLIM:CERTIDTO", "?CALLLOOKUP:6"},
     "?EDITCERTLIST",
     "CertifiedCraft"},
    {"?PRLIM:SELECTEDWCID",
     &PRLimitsRecord::SELECTEDWCID,
     {"?PRLIM:WCIDFROM:PROMPT", "?PRLIM:WCIDFROM", "?CALLLOOKUP", "?PRLIM:WCIDTO:PROMPT", "?PRLIM:WCIDTO",
      "?CALLLOOKUP:2"},
     "?EDITWCLIST",
     "WorkCompCode"},
};

// The parts of the form shown for every type but EEO-1.
constexpr const char* kUtilizationParts[] = {"?FPGROUP",   "?WCGROUP",   "?JOBGROUP", "?PRLIM:REPORTBASEDON",
                                             "?CERTGROUP", "?GOALGROUP", "?MISCGROUP"};
constexpr const char* kDateControls[] = {"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?POPCALENDAR",
                                         "?PRLIM:DATETO:PROMPT",   "?PRLIM:DATETO",   "?POPCALENDAR:2"};
constexpr const char* kPeriodControls[] = {"?PRLIM:FPFROM:PROMPT", "?PRLIM:FPFROM", "?LOOKUPFPFROM",
                                           "?PRLIM:FPTO:PROMPT",   "?PRLIM:FPTO",   "?LOOKUPFPTO"};

// The text GLFISCAL keeps for a period, blank without one.
std::string period_description(std::uint16_t period) {
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = period;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) != data::Level::Benign) return "";
    return GLF.Description.clip();
}

template <class Found>
bool code_found(const Value& v, Found found) {
    return trim(v.as_text()).empty() || found(v.as_text());
}

}  // namespace

class UpdateEEOLimits final : public core::ReportLimitsForm {
  public:
    UpdateEEOLimits() : ReportLimitsForm("UpdateEEOLimits", kEEOFamily, "Utilization Report") {
        window_.add_controls(kEEOControls);
        window_.title = "Employment Utilization Report";
        for (std::size_t n = 0; n < std::size(kUtilizationTypes); ++n)
            control("?PRLIM:REPORTTYPE:RADIO" + std::to_string(n + 1)).radio_value =
                Value(std::string(kUtilizationTypes[n].type));
        core::set_up_selections(*this, kSelections);
        for (int n = 0; n < 3; ++n)
            control("?PRLIM:INCLUDEPERSONALDATA:RADIO" + std::to_string(n + 1)).radio_value = Value(n);
        control("?PRLIM:REPORTBASEDON:RADIO1").radio_value = Value("C");
        control("?PRLIM:REPORTBASEDON:RADIO2").radio_value = Value("W");
        bind_fields(kEEOFields);
        bind_texts();
        control("?LOC:CLASSIFICATION").bind(framework::bind(classification_));
        control("?LOC:FPFROMDESCRIPTION").bind(framework::bind(from_period_));
        control("?LOC:FPTODESCRIPTION").bind(framework::bind(to_period_));
        add_date_entry("?PRLIM:DATEFROM", "?POPCALENDAR", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?POPCALENDAR:2", "PRLIM:DATETO");
        for (const char* b : {"?LOOKUPFPFROM", "?LOOKUPFPTO"}) control(b).icon = "Lookup.ico";
        for (const char* s : {"?PRLIM:FPFROM", "?PRLIM:FPTO"})
            control(s).alerted_keys.push_back(framework::key::F2);
        add_lookups();
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP",
                 "html/PR_Employment_Utilization.htm#pr_inserting_or_changing_a_utilization_report_screen");
        if (PRLIM.REPORTTYPE.clip().empty()) PRLIM.REPORTTYPE = "C";
        if (PRLIM.REPORTBASEDON.clip().empty()) PRLIM.REPORTBASEDON = "C";
        // Only the employee detail turns; the others print landscape.
        if (PRLIM.REPORTTYPE.clip() != "E") PRLIM.ORIENTATION = "L";
        fill_classifications();
        texts_ = unpack_texts();
        dun_ = PRLIM.CostCodeTo.clip();
        from_period_ = period_description(PRLIM.FPFROM);
        to_period_ = period_description(PRLIM.FPTO);
        bound_periods();
        apply_rules();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?PRINT" || name == "?OK") {
            window_.update();
            if (!dates_complete()) return framework::Notify;
            if (name == "?PRINT") {
                write_window_values();
                save_and_print();
                texts_ = unpack_texts();
                window_.display();
                return framework::Notify;
            }
        }
        if (const core::DefinitionSelection* s = core::selection_of_list_button(kSelections, name)) {
            window_.update();
            write_window_values();
            if (!core::refuse_read_only_write(family())) core::edit_definition_list(s->list_name);
            return framework::Notify;
        }
        if (name == "?LOOKUPFPFROM" || name == "?LOOKUPFPTO") {
            pick_period(name == "?LOOKUPFPFROM" ? PRLIM.FPFROM : PRLIM.FPTO);
            return framework::Notify;
        }
        if (!accept_all() && (name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO")) {
            window_.update();
            auto& job = name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo;
            if (!job.clip().empty() && !core::job_exists(job.str())) {
                const std::string found = core::search_job(job.clip(), window_.at.x + control(name).at.x + 5);
                if (!found.empty()) job = found;
                window_.display();
            }
        }
        if (name == "?PRLIM:REPORTBASEDON") {
            window_.update();
            choose_basis();
        }
        if (name == "?PRLIM:REPORTTYPE") {
            window_.update();
            if (PRLIM.REPORTTYPE.clip() != "E") PRLIM.ORIENTATION = "L";
        }
        const int rc = ReportLimitsForm::take_accepted();
        if (is_open()) {
            window_.update();
            from_period_ = period_description(PRLIM.FPFROM);
            to_period_ = period_description(PRLIM.FPTO);
            apply_rules();
        }
        return rc;
    }

    int take_selected() override {
        const std::string& name = window_.control(field()).name();
        window_.update();
        bool filled = true;
        if (name == "?PRLIM:DATETO" && PRLIM.DATETO == 0)
            PRLIM.DATETO = PRLIM.DATEFROM;
        else if (name == "?PRLIM:JOBTO" && PRLIM.JobTo.clip().empty())
            PRLIM.JobTo = PRLIM.JobFrom;
        else if (name == "?PRLIM:CERTIDTO" && PRLIM.CertIDTo.clip().empty())
            PRLIM.CertIDTo = PRLIM.CertIDFrom;
        else if (name == "?PRLIM:WCIDTO" && PRLIM.WCIDTo.clip().empty())
            PRLIM.WCIDTo = PRLIM.WCIDFrom;
        else if (name == "?PRLIM:FPTO" && PRLIM.FPTO == 0) {
            PRLIM.FPTO = PRLIM.FPFROM;
            to_period_ = period_description(PRLIM.FPTO);
        } else
            filled = false;
        if (filled) window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?PRLIM:FPFROM" || name == "?PRLIM:FPTO") {
                post(framework::event::Accepted, name == "?PRLIM:FPFROM" ? "?LOOKUPFPFROM" : "?LOOKUPFPTO");
                return framework::Benign;
            }
        }
        return ReportLimitsForm::take_field_event();
    }

    int take_completed() override {
        window_.update();
        write_window_values();
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_defaults();
    }
    // The texts the form packs and the classification choice stay as typed.
    void load_defaults() override { prime_defaults(); }

  private:
    static void prime_defaults() {
        PRLIM.REPORTTYPE = "C";
        PRLIM.REPORTBASEDON = "C";
        PRLIM.ORIENTATION = "L";
        PRLIM.USERID = UserID.view();
    }

    // An EEO-1 definition needs both dates.
    bool dates_complete() {
        if (PRLIM.REPORTTYPE.clip() != "1" ||
            (PRLIM.SELECTEDDATES != 0 && PRLIM.DATEFROM != 0 && PRLIM.DATETO != 0))
            return true;
        if (request == framework::ViewRecord || locked()) return true;
        message("You must set a date range for this report.", "Please Set Date Range", Icon::Information);
        return false;
    }

    void bind_texts() {
        constexpr const char* kHeadingEntries[5] = {"?LOC:CAUCASIAN", "?LOC:AFRICANAMERICAN", "?LOC:HISPANIC",
                                                    "?LOC:ASIAN", "?LOC:NATIVEAMERICAN"};
        for (std::size_t n = 0; n < 5; ++n) bind_text(kHeadingEntries[n], texts_.headings[n], 20);
        bind_text("?LOC:OFFICIALNAME", texts_.official_name, 25);
        bind_text("?LOC:OFFICIALTITLE", texts_.official_title, 25);
        bind_text("?LOC:CONTACTNAME", texts_.contact_name, 25);
        bind_text("?LOC:CONTACTTITLE", texts_.contact_title, 25);
        bind_text("?LOC:COUNTY", texts_.county, 18);
        bind_text("?LOC:COVEREDAREA", texts_.covered_area, 24);
        bind_text("?LOC:FUNDINGAGENCY", texts_.funding_agency, 20);
        bind_text("?LOC:DUNNUMBER", dun_, 10);
    }
    void bind_text(const char* entry, std::string& text, std::size_t width) {
        control(entry).bind(
            framework::bind([&text] { return Value(text); },
                            [&text, width](const Value& v) { text = cut(v.as_text(), width); }));
    }

    void write_window_values() {
        // The classification text names its field; a text matching none leaves the field alone.
        if (classification_ == "None") {
            PRLIM.QUARTER = 0;
        } else {
            bool found = false;
            for (std::size_t n = 0; n < 15 && !found; ++n)
                if (!trim(captions_[n]).empty() && text_equal(captions_[n], classification_)) {
                    PRLIM.QUARTER = static_cast<std::uint8_t>(n + 1);
                    found = true;
                }
            if (!found && classification_ == "Classification") PRLIM.QUARTER = 16;
        }
        pack_texts(texts_);
        if (PRLIM.REPORTTYPE.clip() == "1") PRLIM.CostCodeTo = dun_;
    }

    void fill_classifications() {
        auto& list = control("?LOC:CLASSIFICATION");
        list.items.clear();
        list.items.push_back({"None", Value("None")});
        list.items.push_back({"Classification", Value("Classification")});
        Access_UserDef().Clear();
        USD.File = "PREmp";
        const bool found = Access_UserDef().TryFetch(USD_KEYFILE) == data::Level::Benign;
        const FixedString<40>* fields[15] = {&USD.U1,  &USD.U2,  &USD.U3,  &USD.U4,  &USD.U5,
                                             &USD.U6,  &USD.U7,  &USD.U8,  &USD.U9,  &USD.U10,
                                             &USD.U11, &USD.U12, &USD.U13, &USD.U14, &USD.U15};
        for (std::size_t n = 0; n < 15; ++n) {
            // Without captions the fields are offered by their number.
            captions_[n] = found ? fields[n]->clip() : "User Defined " + std::to_string(n + 1);
            if (!trim(captions_[n]).empty()) list.items.push_back({captions_[n], Value(captions_[n])});
        }
        classification_ = PRLIM.QUARTER == 0    ? "None"
                          : PRLIM.QUARTER <= 15 ? captions_[PRLIM.QUARTER - 1]
                          : PRLIM.QUARTER == 16 ? "Classification"
                                                : "";
    }

    void bound_periods() {
        Access_GLFISCAL().Set(GLF_KEYFISCALPERIODUP);
        std::uint16_t low = 0, high = 0;
        bool first = true;
        while (Access_GLFISCAL().Next() == data::Level::Benign) {
            if (first) low = GLF.FiscalPeriod;
            first = false;
            high = GLF.FiscalPeriod;
        }
        if (first) return;
        for (const char* s : {"?PRLIM:FPFROM", "?PRLIM:FPTO"}) {
            control(s).low = Value(static_cast<int>(low));
            control(s).high = Value(static_cast<int>(high));
        }
    }

    void pick_period(std::uint16_t& period) {
        if (request == framework::ViewRecord || locked()) return;
        window_.update();
        Access_GLFISCAL().Clear();
        GLF.FiscalPeriod = period;
        framework::global_request() = framework::SelectRecord;
        (void)ProcedureTable::instance().call("BROWSEGLFISCAL");
        if (framework::global_response() == framework::RequestCompleted) period = GLF.FiscalPeriod;
        from_period_ = period_description(PRLIM.FPFROM);
        to_period_ = period_description(PRLIM.FPTO);
        window_.display();
    }

    void choose_basis() {
        if (PRLIM.REPORTBASEDON.clip() == "W") {
            PRLIM.SELECTEDCERTID = 0;
            PRLIM.CertIDFrom = "";
            PRLIM.CertIDTo = "";
        } else {
            PRLIM.SELECTEDWCID = 0;
            PRLIM.WCIDFrom = "";
            PRLIM.WCIDTo = "";
        }
        window_.display();
    }

    void apply_rules() {
        const std::string type = PRLIM.REPORTTYPE.clip();
        const bool eeo1 = type == "1";
        control("?HEADINGGROUP").disabled = eeo1;
        control("?PRLIM:INCLUDEPERSONALDATA").hidden = eeo1;
        control("?PRLIM:INCLUDEPERSONALDATA").disabled = type != "E";
        control("?PRLIM:ORIENTATION").disabled = type != "E";
        for (const char* c : kUtilizationParts) control(c).hidden = eeo1;
        control("?EEO1GROUP").hidden = !eeo1;
        control("?CLASSGROUP").hidden = type != "U";
        for (const char* c : kDateControls) control(c).disabled = PRLIM.SELECTEDDATES == 0;
        for (const char* c : kPeriodControls) control(c).disabled = PRLIM.SELECTEDFP == 0;
        core::show_selections(*this, kSelections);
        // The trade basis leaves the other code choice at All.
        const bool by_work_comp = PRLIM.REPORTBASEDON.clip() == "W";
        for (const char* c : {"?PRLIM:SELECTEDWCID", "?PRLIM:WCIDFROM:PROMPT", "?PRLIM:WCIDFROM",
                              "?CALLLOOKUP", "?PRLIM:WCIDTO:PROMPT", "?PRLIM:WCIDTO", "?CALLLOOKUP:2"})
            control(c).disabled = !by_work_comp;
        for (const char* c : {"?PRLIM:SELECTEDCERTID", "?PRLIM:CERTIDFROM:PROMPT", "?PRLIM:CERTIDFROM",
                              "?CALLLOOKUP:5", "?PRLIM:CERTIDTO:PROMPT", "?PRLIM:CERTIDTO", "?CALLLOOKUP:6"})
            control(c).disabled = by_work_comp;
        window_.display();
    }

    void add_lookups() {
        const auto wc = [](const std::string& code) {
            Access_PRWC().Clear();
            PRWC.WCID = code;
            return Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign;
        };
        const auto cert = [](const std::string& code) {
            Access_PRCert().Clear();
            PRC.CertifiedID = code;
            return Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign;
        };
        for (const auto& [entry, button] :
             {std::pair{"?PRLIM:WCIDFROM", "?CALLLOOKUP"}, std::pair{"?PRLIM:WCIDTO", "?CALLLOOKUP:2"}})
            add_lookup({.entry = entry,
                        .find = [wc](const Value& v) { return code_found(v, wc); },
                        .picker = "BrowsePRWC",
                        .picked = [] { return Value(PRWC.WCID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { PRWC.WCID = v.as_text(); }});
        for (const auto& [entry, button] :
             {std::pair{"?PRLIM:JOBFROM", "?CALLLOOKUP:3"}, std::pair{"?PRLIM:JOBTO", "?CALLLOOKUP:4"}})
            add_lookup({.entry = entry,
                        .find = [](const Value& v) { return code_found(v, core::job_exists); },
                        .picker = "BROWSEJCHEADER",
                        .picked = [] { return Value(JCH.JOBID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { JCH.JOBID = v.as_text(); }});
        for (const auto& [entry, button] :
             {std::pair{"?PRLIM:CERTIDFROM", "?CALLLOOKUP:5"}, std::pair{"?PRLIM:CERTIDTO", "?CALLLOOKUP:6"}})
            add_lookup({.entry = entry,
                        .find = [cert](const Value& v) { return code_found(v, cert); },
                        .picker = "BrowsePRCert",
                        .picked = [] { return Value(PRC.CertifiedID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { PRC.CertifiedID = v.as_text(); }});
        for (const char* b : {"?CALLLOOKUP", "?CALLLOOKUP:2", "?CALLLOOKUP:3", "?CALLLOOKUP:4",
                              "?CALLLOOKUP:5", "?CALLLOOKUP:6"})
            control(b).icon = "Lookup.ico";
    }

    PackedTexts texts_;
    std::string dun_;
    std::string classification_;
    std::array<std::string, 15> captions_;
    std::string from_period_, to_period_;
};

QALPR_WINDOW(UpdateEEOLimits, Form);

}  // namespace qal::reports::compliance::eeo
