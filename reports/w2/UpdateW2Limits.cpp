// The form of one W-2 run definition: which copies and W-3 to print, the kinds of payer and
// employer, the contact person, the year and box options, the state and employees, and the export
// file with its header settings.
#include <array>
#include <tuple>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "core/ShowLaunchError.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "reports/w2/W2Definition.h"
#include "reports/w2/W2Run.h"

namespace qal::reports::w2 {
namespace {

using framework::ControlKind;

// The filing agency's employer pages, where the electronic file is sent; the link opens them
// only, never an address from a setting or the data.
constexpr const char* kSsaSiteCaption = "www.ssa.gov/employer";
constexpr const char* kSsaSite = "https://www.ssa.gov/employer/";
constexpr const char* kFormatsHelp = "html/PR_W2_Forms_Year_End.htm#pr_w2_insert_or_change_a_w2_report";
constexpr const char* kOptionsHelp = "html/PR_W2_Forms_Year_End.htm#pr_w2_forms_options_defined";

constexpr framework::ControlSpec kW2FormControls[] = {
    {ControlKind::Sheet, "?SHEET1", ""},
    {ControlKind::Tab, "?TAB1", "Formats", "?SHEET1"},
    {ControlKind::Group, "?DISABLEGROUP1", "", "?TAB1"},
    {ControlKind::Option, "?PRLIM:REPORTTYPE", "W-2s for Submission to IRS", "?DISABLEGROUP1"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO1", "None", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO2", "Single Wide Preformatted (prints on blank paper)",
     "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO3", "Single Wide Standard Form", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO4", "Double Wide Standard Form", "?PRLIM:REPORTTYPE"},
    {ControlKind::Radio, "?PRLIM:REPORTTYPE:RADIO5", "Double Wide Self Mailer", "?PRLIM:REPORTTYPE"},
    {ControlKind::Option, "?PRLIM:REPORTBASEDON", "W-3 for Submission to IRS", "?DISABLEGROUP1"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO1", "None", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO2", "Preformatted (prints on blank paper)",
     "?PRLIM:REPORTBASEDON"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO3", "Standard Form", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Option, "?PRLIM:STATEFEDERAL", "W-2s for Distribution to Employees", "?DISABLEGROUP1"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO1", "None", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO2", "4-Up Condensed (prints on blank paper)",
     "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO3", "4-Up Horizontal (prints on blank paper)",
     "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO4", "Single Wide Standard Form", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO5", "Double Wide Standard Form", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Radio, "?PRLIM:STATEFEDERAL:RADIO6", "Double Wide Self Mailer", "?PRLIM:STATEFEDERAL"},
    {ControlKind::Check, "?PRLIM:PAIDEARNINGS", "Mask SSN (XXX-XX-1234)", "?TAB1"},
    {ControlKind::Check, "?PRLIM:UNPAIDEARNINGS", "Email W-2s to Employees", "?TAB1"},
    {ControlKind::Tab, "?TAB2", "General Information", "?SHEET1"},
    {ControlKind::Option, "?KINDOFPAYER", "Kind of Payer", "?TAB2"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO1", "Regular (Form 941)", "?KINDOFPAYER"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO2", "Military (Form 941)", "?KINDOFPAYER"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO3", "Agriculture (Form 943)", "?KINDOFPAYER"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO4", "Regular (Form 944)", "?KINDOFPAYER"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO5", "Railroad (CT-1)", "?KINDOFPAYER"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO6", "Household (Schedule H)", "?KINDOFPAYER"},
    {ControlKind::Radio, "?KINDOFPAYER:RADIO7", "Medicare Qualified Government ", "?KINDOFPAYER"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Kind of Employer", "?TAB2"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "Tax Exempt Employer", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "State and Local Government Employer",
     "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO3", "State and Local Tax Exempt Employer",
     "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO4", "Federal Government", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO5", "None Apply", "?PRLIM:PRINTORDER"},
    {ControlKind::Group, "?GROUP1", "Miscellaneous", "?TAB2"},
    {ControlKind::Check, "?PRLIM:INCLUDEJOBS", "Third-party sick pay", "?GROUP1"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "Establishment number", "?GROUP1"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?GROUP1", "@n_11b"},
    {ControlKind::Prompt, "?PRLIM:FILENAME:PROMPT", "Contact person", "?GROUP1"},
    {ControlKind::Entry, "?PRLIM:FILENAME", "", "?GROUP1", "@s30"},
    {ControlKind::Prompt, "?PRLIM:NAMETO:PROMPT", "Title", "?GROUP1"},
    {ControlKind::Entry, "?PRLIM:NAMETO", "", "?GROUP1", "@s30"},
    {ControlKind::Prompt, "?PRLIM:FIELDLIST:PROMPT", "E-mail address", "?GROUP1"},
    {ControlKind::Entry, "?PRLIM:FIELDLIST", "", "?GROUP1", "@s60"},
    {ControlKind::Tab, "?TAB3", "Printing Options", "?SHEET1"},
    {ControlKind::Group, "?DISABLEGROUP2", "", "?TAB3"},
    {ControlKind::Group, "?GROUP2", "Miscellaneous Options", "?DISABLEGROUP2"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Year", "?GROUP2"},
    {ControlKind::Spin, "?PRLIM:W2YEAR", "", "?GROUP2", "@n_4b"},
    {ControlKind::Prompt, "?SSLIMIT:PROMPT", "(Soc. Sec. Limit:", "?GROUP2"},
    {ControlKind::Entry, "?MOD:SSLIMIT", "", "?GROUP2", "@n7"},
    {ControlKind::Prompt, "?SSLIMIT:END", ")", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "Print Local Tax Information", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:NONTAXDEDUCTIONS", "Print Qualified Plan Deductions in Box 12", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Include Nontaxable Other Income in Box 1", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:INCLUDEADDRESS", "Deduct Non SS Other Pay from Box 3", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:INCLUDEPERSONALDATA", "Deduct Non MC Other Pay from Box 5", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:INCLUDEEQUIPMENT", "Omit Summary W-2s", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Omit Totalling W-2", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:INCLUDEUNIONFRINGES", "Include Section 125 Deductions in Box 14", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:SKIPNOEARNINGS", "Omit States With No State Tax Withheld", "?GROUP2"},
    {ControlKind::Check, "?PRLIM:SELECTEDACCOUNTS", "Use Alternate Method for State Taxable Wages",
     "?GROUP2"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "Print Height", "?GROUP2"},
    {ControlKind::DropList, "?PRLIM:JOBTO", "", "?GROUP2"},
    {ControlKind::Prompt, "?SELECTEDSTATE:PROMPT", "State", "?GROUP2"},
    {ControlKind::DropList, "?SELECTEDSTATE", "", "?GROUP2"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees to be Included", "?DISABLEGROUP2"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "", "?EMPLOYEEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Button, "?EDITLIST", "Edit List", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?FROMPROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::DropList, "?PRE:FULLNAME", "", "?EMPLOYEEGROUP", "@s50"},
    {ControlKind::Prompt, "?TOPROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::DropList, "?PRE1:FULLNAME", "", "?EMPLOYEEGROUP", "@s50"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?EMPLOYEEGROUP"},
    {ControlKind::Option, "?PRLIM:INCLUDEGL", "File Export Options", "?DISABLEGROUP2"},
    {ControlKind::Radio, "?PRLIM:INCLUDEGL:RADIO1", "No File Export", "?PRLIM:INCLUDEGL"},
    {ControlKind::Radio, "?PRLIM:INCLUDEGL:RADIO2", "Text File for Official Government Filing at ",
     "?PRLIM:INCLUDEGL"},
    {ControlKind::Radio, "?PRLIM:INCLUDEGL:RADIO3", "Plain Text File (CSV)", "?PRLIM:INCLUDEGL"},
    {ControlKind::Button, "?SSALINK", kSsaSiteCaption, "?DISABLEGROUP2"},
    {ControlKind::Group, "?TEXTGROUP", "Options for Electronic Filing Text File", "?DISABLEGROUP2"},
    {ControlKind::Prompt, "?PIN:PROMPT", "User Identification Number", "?TEXTGROUP"},
    {ControlKind::Entry, "?PERSONALIDENTIFICATIONNUMBER", "", "?TEXTGROUP", "@s8"},
    {ControlKind::Prompt, "?EXAMPLE:PROMPT", "File to be Exported: (example: /home/payroll/w2report.txt)",
     "?TEXTGROUP"},
    {ControlKind::Prompt, "?FOLDER:PROMPT", "Folder", "?TEXTGROUP"},
    {ControlKind::Entry, "?LOC:FOLDERNAME", "", "?TEXTGROUP", "@s250"},
    {ControlKind::Button, "?FILEDIALOG", "", "?TEXTGROUP"},
    {ControlKind::Prompt, "?FILE:PROMPT", "Filename", "?TEXTGROUP"},
    {ControlKind::Entry, "?LOC:FILENAME", "", "?TEXTGROUP", "@s50"},
    {ControlKind::Prompt, "?PRLIM:FILENAME:2:PROMPT", "Contact Person", "?TEXTGROUP"},
    {ControlKind::Entry, "?PRLIM:FILENAME:2", "", "?TEXTGROUP", "@s100"},
    {ControlKind::Prompt, "?PRLIM:FIELDLIST:2:PROMPT", "Email Address", "?TEXTGROUP"},
    {ControlKind::Entry, "?PRLIM:FIELDLIST:2", "", "?TEXTGROUP", "@s100"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Include State Information", "?TEXTGROUP"},
    {ControlKind::Prompt, "?PRLIM:QUARTER:PROMPT", "Unemp Quarter", "?TEXTGROUP"},
    {ControlKind::Spin, "?PRLIM:QUARTER", "", "?TEXTGROUP", "@n1b"},
    {ControlKind::Prompt, "?PRLIM:NAMEFROM:PROMPT", "State ID Number (Optional)", "?TEXTGROUP"},
    {ControlKind::Entry, "?PRLIM:NAMEFROM", "", "?TEXTGROUP", "@s10"},
    {ControlKind::Option, "?PREFERREDMETHOD", "Notification method in case problems are found", "?TEXTGROUP"},
    {ControlKind::Radio, "?PREFERREDMETHOD:RADIO1", "Postal Service", "?PREFERREDMETHOD"},
    {ControlKind::Radio, "?PREFERREDMETHOD:RADIO2", "Email", "?PREFERREDMETHOD"},
    {ControlKind::Prompt, "?RETURNEMAIL:PROMPT", "Email address", "?TEXTGROUP"},
    {ControlKind::Entry, "?RETURNEMAIL", "", "?TEXTGROUP", "@s40"},
    {ControlKind::Group, "?CSVGROUP", "Options for Plain Text File", "?TAB3"},
    {ControlKind::Prompt, "?EXAMPLE:PROMPT:2", "File to be Exported: (example: /home/payroll/w2report.csv)",
     "?CSVGROUP"},
    {ControlKind::Prompt, "?FOLDER:PROMPT:2", "Folder", "?CSVGROUP"},
    {ControlKind::Entry, "?LOC:FOLDERNAME:2", "", "?CSVGROUP", "@s250"},
    {ControlKind::Button, "?FILEDIALOG:2", "", "?CSVGROUP"},
    {ControlKind::Prompt, "?FILE:PROMPT:2", "Filename", "?CSVGROUP"},
    {ControlKind::Entry, "?LOC:FILENAME:2", "", "?CSVGROUP", "@s50"},
};

constexpr framework::FormField kW2FormFields[] = {
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:REPORTBASEDON", "PRLIM:REPORTBASEDON"},
    {"?PRLIM:STATEFEDERAL", "PRLIM:STATEFEDERAL"},
    {"?PRLIM:PAIDEARNINGS", "PRLIM:PAIDEARNINGS"},
    {"?PRLIM:UNPAIDEARNINGS", "PRLIM:UNPAIDEARNINGS"},
    {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
    {"?PRLIM:INCLUDEJOBS", "PRLIM:INCLUDEJOBS"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:FILENAME", "PRLIM:Filename", true},
    {"?PRLIM:NAMETO", "PRLIM:NameTo"},
    {"?PRLIM:FIELDLIST", "PRLIM:FieldList"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:NONTAXDEDUCTIONS", "PRLIM:NONTAXDEDUCTIONS"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:INCLUDEADDRESS", "PRLIM:INCLUDEADDRESS"},
    {"?PRLIM:INCLUDEPERSONALDATA", "PRLIM:INCLUDEPERSONALDATA"},
    {"?PRLIM:INCLUDEEQUIPMENT", "PRLIM:INCLUDEEQUIPMENT"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:INCLUDEUNIONFRINGES", "PRLIM:INCLUDEUNIONFRINGES"},
    {"?PRLIM:SKIPNOEARNINGS", "PRLIM:SKIPNOEARNINGS"},
    {"?PRLIM:SELECTEDACCOUNTS", "PRLIM:SELECTEDACCOUNTS"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRE:FULLNAME", "PRLIM:EMPLOYEEFROM"},
    {"?PRE1:FULLNAME", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:INCLUDEGL", "PRLIM:INCLUDEGL"},
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:NAMEFROM", "PRLIM:NameFrom"},
    // The file group's contact person and address are the general tab's, shown at full width;
    // coming after them, they are the ones a save reads last.
    {"?PRLIM:FILENAME:2", "PRLIM:Filename", true},
    {"?PRLIM:FIELDLIST:2", "PRLIM:FieldList"},
};

// The radio buttons of the option groups and the values they store.
struct RadioValues {
    const char* option;
    const char* values;  // one character per radio, in order
};
constexpr RadioValues kTextRadios[] = {
    {"?PRLIM:REPORTTYPE", "NABCD"}, {"?PRLIM:REPORTBASEDON", "NAB"}, {"?PRLIM:STATEFEDERAL", "NABCDE"},
    {"?KINDOFPAYER", "RMAFXHQ"},    {"?PRLIM:PRINTORDER", "TSYFN"},
};

constexpr std::array<const char*, 4> kRangeControls{"?FROMPROMPT", "?PRE:FULLNAME", "?TOPROMPT",
                                                    "?PRE1:FULLNAME"};

}  // namespace

class UpdateW2Limits final : public core::ReportLimitsForm {
  public:
    UpdateW2Limits() : ReportLimitsForm("UpdateW2Limits", kW2Family, "W-2 Report") {
        window_.add_controls(kW2FormControls);
        window_.title = "W-2";
        for (const RadioValues& r : kTextRadios)
            for (std::size_t i = 0; r.values[i]; ++i)
                control(std::string(r.option) + ":RADIO" + std::to_string(i + 1)).radio_value =
                    Value(std::string(1, r.values[i]));
        for (int i = 0; i < 3; ++i) {
            control("?PRLIM:SELECTEDEMPLOYEES:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
            control("?PRLIM:INCLUDEGL:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        }
        control("?PREFERREDMETHOD:RADIO1").radio_value = Value(2);
        control("?PREFERREDMETHOD:RADIO2").radio_value = Value(1);
        for (const char* h : {"Highest", "Higher", "Normal", "Lower", "Lowest"})
            control("?PRLIM:JOBTO").items.push_back({h, Value(std::string(h))});
        control("?PRLIM:QUARTER").low = Value(1);
        control("?PRLIM:QUARTER").high = Value(4);
        control("?MOD:SSLIMIT").read_only = true;
        for (const char* b : {"?FILEDIALOG", "?FILEDIALOG:2"}) control(b).icon = "Lookup.ico";
        for (const char* e : {"?LOC:FOLDERNAME", "?LOC:FOLDERNAME:2"})
            control(e).alerted_keys.push_back(framework::key::F2);
        bind_fields(kW2FormFields);
        // The definition's orientation field holds the kind of payer here; the family's forms'
        // page settings do not apply to a W-2.
        control("?PRLIM:ORIENTATION").bind(nullptr);
        for (const char* c :
             {"?PRLIM:ORIENTATION", "?PRLIM:COLORBARS", "?COLORBOX", "?COLORREGION", "?DEFAULTS"})
            control(c).hidden = true;
        control("?KINDOFPAYER").bind(framework::bind(PRLIM.ORIENTATION));
        // The two export groups show one folder and file name; only the group shown takes typing.
        for (const auto& [control_name, value, csv] :
             {std::tuple{"?LOC:FOLDERNAME", &folder_, false}, std::tuple{"?LOC:FOLDERNAME:2", &folder_, true},
              std::tuple{"?LOC:FILENAME", &file_, false}, std::tuple{"?LOC:FILENAME:2", &file_, true}}) {
            std::string* v = value;
            const bool for_csv = csv;
            control(control_name)
                .bind(framework::bind([v] { return Value(*v); },
                                      [v, for_csv](const Value& x) {
                                          if ((PRLIM.INCLUDEGL == 2) == for_csv) *v = x.as_text();
                                      }));
        }
        control("?SELECTEDSTATE").bind(framework::bind(selected_state_));
        control("?PERSONALIDENTIFICATIONNUMBER").bind(framework::bind(pin_));
        control("?PREFERREDMETHOD").bind(framework::bind(preferred_method_));
        control("?RETURNEMAIL").bind(framework::bind(return_email_));
        control("?MOD:SSLIMIT").bind(framework::bind(ss_limit_));
        keep_type_ahead({"?LOC:FILENAME", "?LOC:FILENAME:2", "?LOC:FOLDERNAME", "?LOC:FOLDERNAME:2",
                         "?PRLIM:FIELDLIST", "?PRLIM:FIELDLIST:2", "?PRLIM:FILENAME", "?PRLIM:FILENAME:2",
                         "?PRLIM:NAMEFROM", "?PRLIM:NAMETO", "?PRLIM:REPORTTITLE",
                         "?PERSONALIDENTIFICATIONNUMBER", "?RETURNEMAIL"});
    }

    int init() override {
        Access_PRState().UseFile();
        const int rc = ReportLimitsForm::init();
        if (request == framework::DeleteRecord) return rc;
        set_help("?HELP", kFormatsHelp);
        if (request == framework::InsertRecord)
            window_.title = "Adding a W-2 Report  (New)";
        else if (request == framework::ChangeRecord)
            window_.title = "Changing a W-2 Report  (" + PRLIM.ReportTitle.clip() + ")";
        preferred_method_ = PRLIM.PRIORYEAR;
        return_email_ = PRLIM.Groups.str() + PRLIM.CostCodeTo.str();
        pin_ = PRLIM.LABELFORMAT.str().substr(0, 8);
        const ExportPath path = SplitExportPath(PRLIM.W2Filename.str());
        folder_ = path.folder;
        file_ = path.file;
        if (clip(PRLIM.W2Filename.str()).empty()) {
            folder_ = current_folder();
            file_ = DefaultExportFile(PRLIM.W2YEAR);
        }
        if (!locked()) {
            // Values no kind of payer or employer means are put right (and saved by OK).
            if (PRLIM.JobTo.empty()) PRLIM.JobTo = "Normal";
            if (std::string_view("RMAFXHQ").find(PRLIM.ORIENTATION.clip()) == std::string_view::npos ||
                PRLIM.ORIENTATION.clip().size() != 1)
                PRLIM.ORIENTATION = "R";
            if (PRLIM.PRINTORDER.empty()) PRLIM.PRINTORDER = "N";
            PRLIM.W2YEAR = FourDigitYear(PRLIM.W2YEAR);
        }
        // Another user's lock shows the whole definition read-only.
        if (locked()) control("?SHEET1").disabled = true;
        ss_limit_ = posting::social_security_wage_base(PRLIM.W2YEAR);
        shown_year_ = PRLIM.W2YEAR;
        auto& states = control("?SELECTEDSTATE").items;
        states.push_back({"All", Value(std::string("All"))});
        auto& st = Access_PRState();
        st.Clear();
        st.Set(PRS_KEYSTATEID);
        while (st.Next() == data::Level::Benign)
            states.push_back({PRS.StateID.clip(), Value(PRS.StateID.clip())});
        selected_state_ = PRLIM.StateID.empty() ? "All" : PRLIM.StateID.clip();
        // Every employee by name, whatever the status: a stored id no longer on file shows blank
        // and stays until another is chosen.
        const PREmpRecord kept = PRE;
        auto& from = control("?PRE:FULLNAME").items;
        auto& emp = Access_PREmp();
        emp.Clear();
        emp.Set(PRE_KEYEMPLOYEENAME);
        while (emp.Next() == data::Level::Benign)
            from.push_back({PRE.FullName.clip(), Value(PRE.EmployeeID)});
        control("?PRE1:FULLNAME").items = from;
        PRE = kept;
        show_rules();
        window_.display();
        note_shown();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?PRINT") {
            window_.update();
            if (!valid()) return framework::Benign;
            if (!keeps_stored_definition()) complete();
            save_and_print();
            window_.display();
            return framework::Benign;
        }
        if (name == "?PRLIM:SELECTEDEMPLOYEES" || name == "?PRLIM:INCLUDEGL" || name == "?PREFERREDMETHOD") {
            window_.update();
            show_rules();
        } else if (name == "?PRLIM:STATEFEDERAL") {
            window_.update();
            if (PRLIM.STATEFEDERAL != "A" && PRLIM.STATEFEDERAL != "B") PRLIM.UNPAIDEARNINGS = 0;
            show_rules();
        } else if (name == "?PRLIM:W2YEAR") {
            window_.update();
            if (PRLIM.W2YEAR == 0) PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()) - 1);
            PRLIM.W2YEAR = FourDigitYear(PRLIM.W2YEAR);
            // A new year names the file after it; OK's pass over the fields leaves a typed name.
            if (PRLIM.W2YEAR != shown_year_) {
                shown_year_ = PRLIM.W2YEAR;
                ss_limit_ = posting::social_security_wage_base(PRLIM.W2YEAR);
                file_ = DefaultExportFile(PRLIM.W2YEAR);
            }
            window_.display();
        } else if (name == "?PRE:FULLNAME") {
            // A From chosen fills an empty To.
            window_.update();
            if (core::fill_empty_employee_to()) window_.display();
        } else if (name == "?USERDEFINED") {
            window_.update();
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = "PREmpUD";
            (void)ProcedureTable::instance().call("BROWSELIMLISTUD");
            window_.display();
        } else if (name == "?SSALINK") {
            (void)core::OpenWebPage(kSsaSite, "the program");
        } else if (name == "?HELP") {
            set_help("?HELP", control("?SHEET1").choice <= 1 ? kFormatsHelp : kOptionsHelp);
        } else if (name == "?FILEDIALOG" || name == "?FILEDIALOG:2") {
            window_.update();
            framework::FileDialogRequest r;
            r.kind = framework::FileDialogRequest::Kind::Folder;
            r.title = "Select a Folder for the exported file";
            r.patterns = "*.*";
            r.folder = folder_;
            if (const auto folder = framework::file_dialog(r)) folder_ = *folder;
            window_.display();
        }
        return ReportLimitsForm::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?LOC:FOLDERNAME") post(framework::event::Accepted, "?FILEDIALOG");
            if (name == "?LOC:FOLDERNAME:2") post(framework::event::Accepted, "?FILEDIALOG:2");
        }
        return ReportLimitsForm::take_field_event();
    }

    int take_completed() override {
        if (request != framework::ViewRecord && request != framework::DeleteRecord) {
            window_.update();
            if (!valid()) return framework::Notify;
            if (!keeps_stored_definition()) complete();
        }
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        PRLIM.REPORTTYPE = "A";
        PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
        PRLIM.NONTAXDEDUCTIONS = 1;
        PRLIM.JobTo = "Normal";
        PRLIM.QUARTER = 1;
        PRLIM.ORIENTATION = "R";
        PRLIM.PRINTORDER = "N";
        PRLIM.STATEFEDERAL = "N";
        PRLIM.REPORTBASEDON = "N";
    }

  private:
    void show_rules() {
        const auto mode = PRLIM.SELECTEDEMPLOYEES;
        for (const char* c : kRangeControls) control(c).hidden = mode != 1;
        control("?EDITLIST").hidden = mode != 2;
        control("?PRLIM:UNPAIDEARNINGS").disabled =
            locked() || (PRLIM.STATEFEDERAL != "A" && PRLIM.STATEFEDERAL != "B");
        control("?TEXTGROUP").hidden = PRLIM.INCLUDEGL != 1;
        control("?CSVGROUP").hidden = PRLIM.INCLUDEGL != 2;
        const bool email = preferred_method_ == 1;
        control("?RETURNEMAIL").disabled = !email;
        control("?RETURNEMAIL:PROMPT").disabled = !email;
        window_.display();
    }

    bool refuse(const std::string& text, const std::string& caption, const std::string& focus) {
        message(text, caption, Icon::Information);
        select(focus);
        return false;
    }

    bool valid() {
        if (locked()) return true;
        const int kind = PRLIM.INCLUDEGL;
        if (kind != 1 && kind != 2) return true;
        const std::string group = kind == 1 ? "" : ":2";
        if (kind == 1 && preferred_method_ == 1 && clip(return_email_).empty())
            return refuse("Please supply an Email address.", "NOTE", "?RETURNEMAIL");
        if (clip(file_).empty())
            return refuse("Please supply a filename for text file export.", "No Filename",
                          "?LOC:FILENAME" + group);
        if (clip(folder_).empty())
            return refuse("Please supply a folder location for text file export.", "No Folder Location",
                          "?LOC:FOLDERNAME" + group);
        bool fits = true;
        (void)JoinExportPath({folder_, file_}, fits);
        if (!fits)
            return refuse("The folder and file name of the export file may hold at most " +
                              std::to_string(kExportPathWidth - 1) +
                              " characters together.|Please choose a shorter "
                              "folder or file name.",
                          "Path Too Long", "?LOC:FOLDERNAME" + group);
        return true;
    }

    // The row as the form shows it, before every save.
    void complete() {
        // A range runs in name order.
        const auto name_of = [](std::uint32_t id) {
            Access_PREmp().Clear();
            PRE.EmployeeID = id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) return std::string();
            return clip(PRE.LastName.str()) + clip(PRE.FirstName.str()) + PRE.Middle.str();
        };
        if (PRLIM.SELECTEDEMPLOYEES == 1 && PRLIM.EMPLOYEEFROM != 0 && PRLIM.EMPLOYEETO != 0 &&
            name_of(PRLIM.EMPLOYEETO) < name_of(PRLIM.EMPLOYEEFROM))
            std::swap(PRLIM.EMPLOYEEFROM, PRLIM.EMPLOYEETO);
        PRLIM.MODIFYDATE = today();
        PRLIM.LABELFORMAT = pin_;
        PRLIM.StateID = selected_state_ == "All" ? std::string() : selected_state_;
        PRLIM.PRIORYEAR = preferred_method_;
        std::string email = return_email_;
        email.resize(40, ' ');
        PRLIM.Groups = email.substr(0, 30);
        PRLIM.CostCodeTo = email.substr(30, 10);
        bool fits = true;
        const std::string joined = JoinExportPath({folder_, file_}, fits);
        if (fits) PRLIM.W2Filename = joined;
    }

    std::string folder_, file_, selected_state_ = "All", pin_, return_email_;
    std::uint8_t preferred_method_ = 0;
    std::uint16_t shown_year_ = 0;
    Decimal ss_limit_;
};

QALPR_WINDOW(UpdateW2Limits, Form);

}  // namespace qal::reports::w2
