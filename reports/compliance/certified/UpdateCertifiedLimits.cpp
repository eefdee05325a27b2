// The form of one certified report definition: report type, pay period end dates, the job,
// employee, craft and cost code selections, the employee columns, the options, the statement of
// compliance, the electronic file and its folder, and the alternate ethnicity labels.
#include <algorithm>
#include <array>
#include <string>

#include "core/EmployeeRangeForm.h"
#include "core/JobSearch.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/lookup.h"
#include "platform/framework/ui_session.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDateEntry.h"
#include "reports/compliance/certified/CertifiedDefinition.h"

namespace qal::reports::compliance::certified {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kCertifiedControls[] = {
    {ControlKind::Button, "?SELECTSTANDARDDEDUCTIONSBUTTON", "Std Deductions", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "Certification Report", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Monthly Progress Report", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO3", "Form WH-347 Legacy", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO4", "Form WH-347", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO5", "Form A-1-131 (legal size)", "?PRLIM:REPORTTYPE"},
    {ControlKind::Group, "?DATEGROUP", "Pay Period End Dates", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?POPCALENDAR:2", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Starting Payroll Number", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2YEAR", "", "?DATEGROUP", "@n4_b"},
    {ControlKind::Check, "?PRLIM:INCLUDEJOBS", "This is the FINAL payroll", "?DATEGROUP"},
    {ControlKind::Group, "?JOBGROUP", "Jobs", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDJOBS", "Jobs", "?JOBGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO1", "All", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO2", "Range", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO3", "List", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP", "", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:2", "", "?JOBGROUP"},
    {ControlKind::Button, "?EDITJOBLIST", "Edit Job List", "?JOBGROUP"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "Include Inactive Jobs", "?JOBGROUP"},
    {ControlKind::Button, "?USERDEFINEDJOBS", "User Defined", "?JOBGROUP"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_6b"},
    {ControlKind::Button, "?CALLLOOKUP:7", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_6b"},
    {ControlKind::Button, "?CALLLOOKUP:8", "", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?EDITEMPLOYEELIST", "Edit Employee List", "?EMPLOYEEGROUP"},
    {ControlKind::Button, "?USERDEFINEDEMP", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Option, "?PRLIM:INCLUDEUNIONFRINGES", "Fringe Benefits in Pay Rate", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEUNIONFRINGES:RADIO1", "Include Fringes in Pay Rate",
     "?PRLIM:INCLUDEUNIONFRINGES"},
    {ControlKind::Radio, "?PRLIM:INCLUDEUNIONFRINGES:RADIO2", "Separate Fringes Rate from Pay Rate",
     "?PRLIM:INCLUDEUNIONFRINGES"},
    {ControlKind::Radio, "?PRLIM:INCLUDEUNIONFRINGES:RADIO3", "Do not show Fringes in Pay Rate",
     "?PRLIM:INCLUDEUNIONFRINGES"},
    {ControlKind::Group, "?EMPLOYEEINFOGROUP", "Employee Info", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:PRIORYEAR", "Employee Info", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Radio, "?PRLIM:PRIORYEAR:RADIO1", "Employee ID", "?PRLIM:PRIORYEAR"},
    {ControlKind::Radio, "?PRLIM:PRIORYEAR:RADIO2", "Full SSN", "?PRLIM:PRIORYEAR"},
    {ControlKind::Radio, "?PRLIM:PRIORYEAR:RADIO3", "Masked SSN", "?PRLIM:PRIORYEAR"},
    {ControlKind::Check, "?PRLIM:INCLUDEPERSONALDATA", "Sex", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEEARNINGSSUMMARY", "Ethnicity", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDESTATESSUMMARY", "Marital Status", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESSINFO", "Address", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Check, "?PRLIM:DEFERREDCOMPENSATION", "Phone Number", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Hire Date", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESS", "Birth Date", "?EMPLOYEEINFOGROUP"},
    {ControlKind::Group, "?CRAFTGROUP", "Certified Crafts", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDCERTID", "Certified Crafts", "?CRAFTGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCERTID:RADIO1", "All", "?PRLIM:SELECTEDCERTID"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCERTID:RADIO2", "Range", "?PRLIM:SELECTEDCERTID"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCERTID:RADIO3", "List", "?PRLIM:SELECTEDCERTID"},
    {ControlKind::Prompt, "?PRLIM:CERTIDFROM:PROMPT", "From", "?CRAFTGROUP"},
    {ControlKind::Entry, "?PRLIM:CERTIDFROM", "", "?CRAFTGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:3", "", "?CRAFTGROUP"},
    {ControlKind::Prompt, "?PRLIM:CERTIDTO:PROMPT", "To", "?CRAFTGROUP"},
    {ControlKind::Entry, "?PRLIM:CERTIDTO", "", "?CRAFTGROUP", "@s8"},
    {ControlKind::Button, "?CALLLOOKUP:4", "", "?CRAFTGROUP"},
    {ControlKind::Button, "?EDITCERTIFIEDCRAFTLIST", "Edit Certified Craft List", "?CRAFTGROUP"},
    {ControlKind::Group, "?COSTCODEGROUP", "Cost Codes", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDCOSTCODES", "Cost Codes", "?COSTCODEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCOSTCODES:RADIO1", "All", "?PRLIM:SELECTEDCOSTCODES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCOSTCODES:RADIO2", "Range", "?PRLIM:SELECTEDCOSTCODES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDCOSTCODES:RADIO3", "List", "?PRLIM:SELECTEDCOSTCODES"},
    {ControlKind::Prompt, "?PRLIM:COSTCODEFROM:PROMPT", "From", "?COSTCODEGROUP"},
    {ControlKind::Entry, "?PRLIM:COSTCODEFROM", "", "?COSTCODEGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:5", "", "?COSTCODEGROUP"},
    {ControlKind::Prompt, "?PRLIM:COSTCODETO:PROMPT", "To", "?COSTCODEGROUP"},
    {ControlKind::Entry, "?PRLIM:COSTCODETO", "", "?COSTCODEGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:6", "", "?COSTCODEGROUP"},
    {ControlKind::Button, "?EDITCOSTCODELIST", "Edit Cost Code List", "?COSTCODEGROUP"},
    {ControlKind::Group, "?OPTIONSGROUP", "Options", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEFRINGES", "Include Itemized Fringe Benefits", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEDEDUCTIONSUMMARY", "Include Itemized Deductions", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:NONTAXDEDUCTIONS", "Include Weekday Labels", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Print Jobs on which No Work has ", "?OPTIONSGROUP"},
    {ControlKind::Prompt, "?PRLIM:PRINTINACTIVE:PROMPT2", "been performed this week", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:WCREPORTTYPE", "Print Company Address on Each Page Header", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDSTATE", "Separate Premium Earnings", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Omit Check Information", "?OPTIONSGROUP"},
    {ControlKind::Prompt, "?PRLIM:LABOR:PROMPT", "Display Pay Rates With", "?OPTIONSGROUP"},
    {ControlKind::Spin, "?PRLIM:LABOR", "", "?OPTIONSGROUP", "@n1"},
    {ControlKind::Prompt, "?PRLIM:LABOR:PROMPT2", "Digits Past the Decimal", "?OPTIONSGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTSTATEMENTOFCOMPLIANCE",
     "Print Statement of Compliance using:", "?OPTIONSGROUP"},
    {ControlKind::DropList, "?LOC:STATEMENTOFCOMPLIANCE", "", "?OPTIONSGROUP"},
    {ControlKind::DropList, "?LOC:EXPORTTYPE", "", "?OPTIONSGROUP"},
    {ControlKind::Prompt, "?PRLIM:W2FILENAME:PROMPT", "Destination folder for", "?OPTIONSGROUP"},
    {ControlKind::Prompt, "?PRLIM:W2FILENAME:PROMPT2", "exported text file", "?OPTIONSGROUP"},
    {ControlKind::Entry, "?PRLIM:W2FILENAME", "", "?OPTIONSGROUP", "@s60"},
    {ControlKind::Button, "?EXPORTFOLDER", "", "?OPTIONSGROUP"},
    {ControlKind::Button, "?BENEFITPROGRAMS", "Benefits", "?OPTIONSGROUP"},
    {ControlKind::Prompt, "?BENEFITPROGRAMS:PROMPT", "Manage a list of Benefit Programs", "?OPTIONSGROUP"},
    {ControlKind::Prompt, "?BENEFITPROGRAMS:PROMPT2", "to be included in this XML file.", "?OPTIONSGROUP"},
    {ControlKind::Group, "?LABELGROUP", "Alternate Ethnicity Labels", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?LOC:CAUCASIAN:PROMPT", "Caucasian", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:CAUCASIAN", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:BLACK:PROMPT", "African American", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:BLACK", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:HISPANIC:PROMPT", "Hispanic", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:HISPANIC", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:ASIAN:PROMPT", "Asian", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:ASIAN", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:NATIVEAMERICAN:PROMPT", "Native American", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:NATIVEAMERICAN", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:HAWAIIAN:PROMPT", "Hawaiian / Pacific", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:HAWAIIAN", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:TWOORMORE:PROMPT", "Two+ Ethnicities", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:TWOORMORE", "", "?LABELGROUP", "@s20"},
    {ControlKind::Prompt, "?LOC:OTHER:PROMPT", "Other", "?LABELGROUP"},
    {ControlKind::Entry, "?LOC:OTHER", "", "?LABELGROUP", "@s10"},
};

constexpr const char* kLabelEntries[kEthnicityLabels] = {
    "?LOC:CAUCASIAN",      "?LOC:BLACK",    "?LOC:HISPANIC",  "?LOC:ASIAN",
    "?LOC:NATIVEAMERICAN", "?LOC:HAWAIIAN", "?LOC:TWOORMORE", "?LOC:OTHER"};

constexpr framework::FormField kCertifiedFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:INCLUDEJOBS", "PRLIM:INCLUDEJOBS"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
    {"?PRLIM:INCLUDEPERSONALDATA", "PRLIM:INCLUDEPERSONALDATA"},
    {"?PRLIM:INCLUDEEARNINGSSUMMARY", "PRLIM:INCLUDEEARNINGSSUMMARY"},
    {"?PRLIM:INCLUDESTATESSUMMARY", "PRLIM:INCLUDESTATESSUMMARY"},
    {"?PRLIM:INCLUDEADDRESSINFO", "PRLIM:INCLUDEADDRESSINFO"},
    {"?PRLIM:DEFERREDCOMPENSATION", "PRLIM:DEFERREDCOMPENSATION"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:INCLUDEADDRESS", "PRLIM:INCLUDEADDRESS"},
    {"?PRLIM:SELECTEDCERTID", "PRLIM:SELECTEDCERTID"},
    {"?PRLIM:CERTIDFROM", "PRLIM:CertIDFrom"},
    {"?PRLIM:CERTIDTO", "PRLIM:CertIDTo"},
    {"?PRLIM:SELECTEDCOSTCODES", "PRLIM:SELECTEDCOSTCODES"},
    {"?PRLIM:COSTCODEFROM", "PRLIM:CostCodeFrom"},
    {"?PRLIM:COSTCODETO", "PRLIM:CostCodeTo"},
    {"?PRLIM:INCLUDEFRINGES", "PRLIM:INCLUDEFRINGES"},
    {"?PRLIM:INCLUDEDEDUCTIONSUMMARY", "PRLIM:INCLUDEDEDUCTIONSUMMARY"},
    {"?PRLIM:NONTAXDEDUCTIONS", "PRLIM:NONTAXDEDUCTIONS"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:WCREPORTTYPE", "PRLIM:WCREPORTTYPE"},
    {"?PRLIM:SELECTEDSTATE", "PRLIM:SELECTEDSTATE"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:LABOR", "PRLIM:LABOR"},
    {"?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", "PRLIM:PRINTSTATEMENTOFCOMPLIANCE"},
    {"?PRLIM:W2FILENAME", "PRLIM:W2Filename"},
};

// The four selections.
const core::DefinitionSelection kSelections[] = {
    {"?PRLIM:SELECTEDJOBS",
     &PRLimitsRecord::SELECTEDJOBS,
     {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP", "?PRLIM:JOBTO:PROMPT", "?PRLIM:JOBTO",
      "?CALLLOOKUP:2"},
     "?EDITJOBLIST",
     "JobID"},
    {"?PRLIM:SELECTEDEMPLOYEES",
     &PRLimitsRecord::SELECTEDEMPLOYEES,
     {"?PRLIM:EMPLOYEEFROM:PROMPT", "?PRLIM:EMPLOYEEFROM", "?CALLLOOKUP:7", "?PRLIM:EMPLOYEETO:PROMPT",
      "?PRLIM:EMPLOYEETO", "?CALLLOOKUP:8"},
     "?EDITEMPLOYEELIST",
     "EmployeeID"},
    {"?PRLIM:SELECTEDCERTID",
     &PRLimitsRecord::SELECTEDCERTID,
     {"?PRLIM:CERTIDFROM:PROMPT", "?PRLIM:CERTIDFROM", "?CALLLOOKUP:3", "?PRLIM:CERTIDTO:PROMPT",
      "?PRLIM:CERTIDTO", "?CALLLOOKUP:4"},
     "?EDITCERTIFIEDCRAFTLIST",
     "CertifiedCraft"},
    {"?PRLIM:SELECTEDCOSTCODES",
     &PRLimitsRecord::SELECTEDCOSTCODES,
     {"?PRLIM:COSTCODEFROM:PROMPT", "?PRLIM:COSTCODEFROM", "?CALLLOOKUP:5", "?PRLIM:COSTCODETO:PROMPT",
      "?PRLIM:COSTCODETO", "?CALLLOOKUP:6"},
     "?EDITCOSTCODELIST",
     "CostCode"},
};

// What each report type leaves usable. The options apply to every type but the monthly progress
// report; the columns by type.
constexpr const char* kRunOptions[] = {"?PRLIM:INCLUDEUNIONFRINGES", "?PRLIM:PRINTSTATEMENTOFCOMPLIANCE",
                                       "?LOC:STATEMENTOFCOMPLIANCE", "?PRLIM:PRINTINACTIVE",
                                       "?PRLIM:INCLUDEFRINGES",      "?PRLIM:INCLUDEDEDUCTIONSUMMARY",
                                       "?PRLIM:WCREPORTTYPE",        "?PRLIM:SELECTEDSTATE",
                                       "?PRLIM:INCLUDEOTHER",        "?PRLIM:NONTAXDEDUCTIONS"};
constexpr const char* kSexEthnicity[] = {"?PRLIM:INCLUDEPERSONALDATA", "?PRLIM:INCLUDEEARNINGSSUMMARY"};
constexpr const char* kPersonalColumns[] = {"?PRLIM:INCLUDESTATESSUMMARY", "?PRLIM:DEFERREDCOMPENSATION",
                                            "?PRLIM:OTHERINCOME", "?PRLIM:INCLUDEADDRESS"};

bool craft_found(const Value& v) {
    if (trim(v.as_text()).empty()) return true;
    Access_PRCert().Clear();
    PRC.CertifiedID = v.as_text();
    return Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign;
}
bool cost_code_found(const Value& v) {
    if (trim(v.as_text()).empty()) return true;
    Access_JCCODE().Clear();
    JCD.CostCode = v.as_text();
    return Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == data::Level::Benign;
}

}  // namespace

class UpdateCertifiedLimits final : public core::ReportLimitsForm {
  public:
    UpdateCertifiedLimits()
        : ReportLimitsForm("UpdateCertifiedLimits", kCertifiedFamily, "Certified Report") {
        window_.add_controls(kCertifiedControls);
        window_.title = "Certified Report";
        const std::pair<const char*, Value> kRadios[] = {
            {"?PRLIM:REPORTTYPE:RADIO1", Value("C")},        {"?PRLIM:REPORTTYPE:RADIO2", Value("M")},
            {"?PRLIM:REPORTTYPE:RADIO3", Value("W")},        {"?PRLIM:REPORTTYPE:RADIO4", Value("W25")},
            {"?PRLIM:REPORTTYPE:RADIO5", Value("D")},        {"?PRLIM:INCLUDEUNIONFRINGES:RADIO1", Value(1)},
            {"?PRLIM:INCLUDEUNIONFRINGES:RADIO2", Value(2)}, {"?PRLIM:INCLUDEUNIONFRINGES:RADIO3", Value(0)},
            {"?PRLIM:PRIORYEAR:RADIO1", Value(1)},           {"?PRLIM:PRIORYEAR:RADIO2", Value(0)},
            {"?PRLIM:PRIORYEAR:RADIO3", Value(2)},
        };
        for (const auto& [radio, value] : kRadios) control(radio).radio_value = value;
        core::set_up_selections(*this, kSelections);
        // The address column is printed unless the box is cleared.
        control("?PRLIM:INCLUDEADDRESSINFO").true_value = Value(0);
        control("?PRLIM:INCLUDEADDRESSINFO").false_value = Value(1);
        control("?PRLIM:COLORBARS").text = "Include Closed Jobs";
        control("?PRLIM:LABOR").low = Value(2);
        control("?PRLIM:LABOR").high = Value(4);
        for (const CodeText& c : kStatementForms)
            control("?LOC:STATEMENTOFCOMPLIANCE")
                .items.push_back({std::string(c.text), Value(std::string(c.text))});
        for (const CodeText& c : kExportFiles)
            control("?LOC:EXPORTTYPE").items.push_back({std::string(c.text), Value(std::string(c.text))});
        control("?LOC:STATEMENTOFCOMPLIANCE").bind(framework::bind(statement_));
        control("?LOC:EXPORTTYPE").bind(framework::bind(export_));
        for (std::size_t i = 0; i < kEthnicityLabels; ++i) {
            const std::size_t width = kEthnicityLabelWidth[i];
            std::string& label = labels_[i];
            control(kLabelEntries[i])
                .bind(framework::bind([&label] { return Value(label); },
                                      [&label, width](const Value& v) { label = cut(v.as_text(), width); }));
        }
        control("?EXPORTFOLDER").icon = "folder.ico";
        control("?EXPORTFOLDER").tip = "Select destination folder for exported text file";
        control("?BENEFITPROGRAMS").tip =
            "Manage a list of Benefit Programs to be included in this XML file.";
        for (const char* c : {"?POPCALENDAR", "?POPCALENDAR:2"}) control(c).icon = "calendar.ico";
        bind_fields(kCertifiedFields);
        add_lookups();
        for (const char* d : {"?PRLIM:DATEFROM", "?PRLIM:DATETO"}) alert_date_keys(*this, d);
        control("?PRLIM:W2FILENAME").alerted_keys.push_back(framework::key::F2);
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle", CaseMenuClick::CtrlLeft);
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", "html/PR_Certification_Report.htm");
        if (request == framework::ChangeRecord)
            window_.title = "Changing a Certified Report  (" + PRLIM.ReportTitle.clip() + ")";
        // The template's orientation and bar colour do not apply; its bar check is "Include Closed Jobs".
        for (const char* c : {"?PRLIM:ORIENTATION", "?COLORBOX", "?COLORREGION"}) control(c).hidden = true;
        if (PRLIM.LABOR == 0) PRLIM.LABOR = 3;
        if (PRLIM.REPORTTYPE.clip().empty()) PRLIM.REPORTTYPE = kTypeCertification;
        statement_ = std::string(code_text(kStatementForms, PRLIM.GENERAL));
        export_ = std::string(code_text(kExportFiles, PRLIM.MATERIAL));
        labels_ = unpack_ethnicity_labels();
        apply_rules();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?PRINT") {
            window_.update();
            write_window_values();
            (void)apply_period_date_rule(false);
            window_.display();
            save_and_print();
            window_.display();
            return framework::Notify;
        }
        if (name == "?EXPORTFOLDER") {
            choose_folder();
            return framework::Notify;
        }
        if (name == "?POPCALENDAR" || name == "?POPCALENDAR:2") {
            window_.update();
            if (pick_date(name == "?POPCALENDAR" ? PRLIM.DATEFROM : PRLIM.DATETO)) apply_rules();
            return framework::Notify;
        }
        if (name == "?BENEFITPROGRAMS" || name == "?SELECTSTANDARDDEDUCTIONSBUTTON") {
            window_.update();
            write_window_values();
            // A definition opened to be looked at shows its programs read-only.
            framework::global_request() =
                request == framework::ViewRecord ? framework::ViewRecord : framework::NoRequest;
            (void)ProcedureTable::instance().call(
                name == "?BENEFITPROGRAMS" ? "BrowseBenefitPrograms" : "UpdateCertLimitsSelectDeductions");
            window_.display();
            return framework::Notify;
        }
        if (name == "?USERDEFINEDJOBS" || name == "?USERDEFINEDEMP") {
            window_.update();
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = name == "?USERDEFINEDJOBS" ? "JCHeaderUD" : "PREmpUD";
            (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            return framework::Notify;
        }
        if (const core::DefinitionSelection* s = core::selection_of_list_button(kSelections, name)) {
            window_.update();
            if (!core::refuse_read_only_write(family())) core::edit_definition_list(s->list_name);
            return framework::Notify;
        }
        if ((name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO") &&
            !search_typed_job(name, name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo))
            return framework::Notify;
        if (!accept_all() && name == "?PRLIM:DATEFROM") {
            // A typed From is the period end of both sides until To is changed.
            window_.update();
            PRLIM.DATETO = PRLIM.DATEFROM;
            window_.display();
        }
        if (name == "?LOC:EXPORTTYPE") {
            window_.update();
            PRLIM.MATERIAL = text_code(kExportFiles, export_);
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
        window_.update();
        bool filled = true;
        if (name == "?PRLIM:DATEFROM" && PRLIM.DATEFROM == 0)
            PRLIM.DATEFROM = today();
        else if (name == "?PRLIM:DATETO" && PRLIM.DATETO == 0)
            PRLIM.DATETO = PRLIM.DATEFROM;
        else if (name == "?PRLIM:JOBTO" && PRLIM.JobTo.clip().empty())
            PRLIM.JobTo = PRLIM.JobFrom;
        else if (name == "?PRLIM:CERTIDTO" && PRLIM.CertIDTo.clip().empty())
            PRLIM.CertIDTo = PRLIM.CertIDFrom;
        else if (name == "?PRLIM:COSTCODETO" && PRLIM.CostCodeTo.clip().empty())
            PRLIM.CostCodeTo = PRLIM.CostCodeFrom;
        else
            filled = false;
        if (filled) window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey) {
            const std::string& name = window_.control(field()).name();
            if (name == "?PRLIM:DATEFROM" || name == "?PRLIM:DATETO") {
                window_.update();
                const bool from = name == "?PRLIM:DATEFROM";
                if (take_date_key(*this, keycode(), from ? PRLIM.DATEFROM : PRLIM.DATETO,
                                  from ? "?POPCALENDAR" : "?POPCALENDAR:2")) {
                    apply_rules();
                    return framework::Benign;
                }
            }
            if (name == "?PRLIM:W2FILENAME" && keycode() == framework::key::F2) {
                press("?EXPORTFOLDER");
                return framework::Benign;
            }
        }
        return ReportLimitsForm::take_field_event();
    }

    int take_completed() override {
        window_.update();
        // Dates less than a week apart are one period end: no range for the checks to refuse.
        (void)apply_period_date_rule(true);
        if (request != framework::ViewRecord && !locked() && report_type_is(kTypeCertification) &&
            PRLIM.DATEFROM != PRLIM.DATETO) {
            if (PRLIM.SELECTEDJOBS == 0 || PRLIM.JobFrom != PRLIM.JobTo) {
                message(
                    "If the report is being printed for a range of Period Ending |Dates, it can only be "
                    "printed for one job at a time. Please |select just one job.",
                    "Select Only One Job", Icon::Information);
                return framework::Notify;
            }
            if (PRLIM.SELECTEDJOBS == 1 && PRLIM.W2YEAR == 0) {
                message(
                    "If the report is being printed for a range of Period Ending |Dates, you must supply the "
                    "Payroll Number for the pay period.",
                    "Set Payroll Number", Icon::Information);
                return framework::Notify;
            }
        }
        write_window_values();
        (void)apply_period_date_rule(true);
        window_.display();
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_certified_defaults();
        PRLIM.USERID = UserID.view();
    }
    void load_defaults() override { prime_certified_defaults(); }

  private:
    void add_lookups() {
        for (const auto& [entry, button] :
             {std::pair{"?PRLIM:JOBFROM", "?CALLLOOKUP"}, std::pair{"?PRLIM:JOBTO", "?CALLLOOKUP:2"}})
            add_lookup({.entry = entry,
                        .find =
                            [](const Value& v) {
                                return trim(v.as_text()).empty() || core::job_exists(v.as_text());
                            },
                        .picker = "BROWSEJCHEADER",
                        .picked = [] { return Value(JCH.JOBID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { JCH.JOBID = v.as_text(); }});
        core::add_employee_range_lookups(*this,
                                         {.from_button = "?CALLLOOKUP:7", .to_button = "?CALLLOOKUP:8"});
        for (const auto& [entry, button] :
             {std::pair{"?PRLIM:CERTIDFROM", "?CALLLOOKUP:3"}, std::pair{"?PRLIM:CERTIDTO", "?CALLLOOKUP:4"}})
            add_lookup({.entry = entry,
                        .find = craft_found,
                        .picker = "BrowsePRCert",
                        .picked = [] { return Value(PRC.CertifiedID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { PRC.CertifiedID = v.as_text(); }});
        for (const auto& [entry, button] : {std::pair{"?PRLIM:COSTCODEFROM", "?CALLLOOKUP:5"},
                                            std::pair{"?PRLIM:COSTCODETO", "?CALLLOOKUP:6"}})
            add_lookup({.entry = entry,
                        .find = cost_code_found,
                        .picker = "BROWSEJCCODE",
                        .picked = [] { return Value(JCD.CostCode.clip()); },
                        .button = button,
                        .position = [](const Value& v) { JCD.CostCode = v.as_text(); }});
        for (const char* b : {"?CALLLOOKUP", "?CALLLOOKUP:2", "?CALLLOOKUP:3", "?CALLLOOKUP:4",
                              "?CALLLOOKUP:5", "?CALLLOOKUP:6", "?CALLLOOKUP:7", "?CALLLOOKUP:8"})
            control(b).icon = "Lookup.ico";
    }

    void write_window_values() {
        PRLIM.GENERAL = text_code(kStatementForms, statement_);
        PRLIM.MATERIAL = text_code(kExportFiles, export_);
        pack_ethnicity_labels(labels_);
    }

    void apply_rules() {
        const std::string type = report_type();
        const bool monthly = type == kTypeMonthlyProgress;
        const bool legacy = type == kTypeWh347Legacy;
        for (const char* c : kRunOptions) control(c).disabled = monthly;
        for (const char* c : kSexEthnicity) control(c).disabled = legacy;
        for (const char* c : kPersonalColumns) control(c).disabled = monthly || legacy;
        control("?PRLIM:INCLUDEADDRESSINFO").disabled = monthly;
        control("?SELECTSTANDARDDEDUCTIONSBUTTON").hidden = !legacy;
        const bool range = PRLIM.DATEFROM != PRLIM.DATETO && !monthly;
        control("?PRLIM:W2YEAR").disabled = !range;
        control("?PRLIM:W2YEAR:PROMPT").disabled = !range;
        if (!monthly) control("?LOC:STATEMENTOFCOMPLIANCE").disabled = PRLIM.PRINTSTATEMENTOFCOMPLIANCE == 0;
        core::show_selections(*this, kSelections);
        const bool exporting = PRLIM.MATERIAL != 0;
        for (const char* c :
             {"?PRLIM:W2FILENAME:PROMPT", "?PRLIM:W2FILENAME:PROMPT2", "?PRLIM:W2FILENAME", "?EXPORTFOLDER"})
            control(c).hidden = !exporting;
        for (const char* c : {"?BENEFITPROGRAMS", "?BENEFITPROGRAMS:PROMPT", "?BENEFITPROGRAMS:PROMPT2"})
            control(c).hidden = PRLIM.MATERIAL != kExportTransXml;
        window_.display();
    }

    void choose_folder() {
        window_.update();
        framework::FileDialogRequest r;
        r.kind = framework::FileDialogRequest::Kind::Folder;
        r.title = "Select a Folder for File Export";
        r.patterns = "*.*";
        r.folder = PRLIM.W2Filename.clip();
        if (const auto chosen = framework::file_dialog(r)) {
            std::string folder = *chosen;
            while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
            PRLIM.W2Filename = folder;
        }
        window_.display();
    }

    std::string statement_;
    std::string export_;
    EthnicityLabels labels_;
};

QALPR_WINDOW(UpdateCertifiedLimits, Form);

}  // namespace qal::reports::compliance::certified
