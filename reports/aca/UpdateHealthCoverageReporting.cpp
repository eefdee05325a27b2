// "Health Coverage Reporting": the employees of a reporting year with their tags, and the forms of
// the highlighted employee and of the filer on tabs. The codes shown are the highlighted
// employee's: loaded when the highlight reaches the employee and stored on the employee when it
// leaves, and before every global change, print, upload and closing. Read-only users may look and
// print; storing, the global changes, the members and the upload are refused them.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/AccessRights.h"
#include "core/AttachmentFiles.h"
#include "core/FailureMessage.h"
#include "core/FormFiguresFile.h"
#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRALE.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRInsure.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using namespace framework;

constexpr const char* kSetup = "Dornvale Tarnock";
constexpr const char* kMonthStems[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kMonthHeads[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::int32_t kInactiveColour = 0x008000, kInactiveSelected = 0x00FF00;
constexpr std::int32_t kTerminatedColour = 0xFF0000, kTerminatedSelected = 0xFFC8C8;

constexpr const char* kAskApply1095B =
    "This will take the settings shown in Line 8, Line 9, Part II-Employer|Sponsored Coverage, and Part "
    "III-Issuer "
    "or Other Coverage Provider|for the currently highlighted employee and globally apply these settings|to "
    "ALL "
    "employees.||If you have made changes to any individual employees, this process|will overwrite your "
    "changes.||This process CANNOT BE UNDONE. Are you absolutely sure you want to|overwrite the settings for "
    "all "
    "employees with the settings for the|currently highlighted employee?";
constexpr const char* kAskApply1095C =
    "This will take the settings under Part II-Employee Offer and Coverage|for the currently highlighted "
    "employee "
    "and globally apply these settings|to ALL employees.||If you have made changes to any individual "
    "employees, "
    "this process|will overwrite your changes.||This process CANNOT BE UNDONE. Are you absolutely sure you "
    "want "
    "to|overwrite the settings for all employees with the settings for the|currently highlighted employee?";
constexpr const char* kAskApplyDependents =
    "This will take the settings under Part III-Covered Individuals for|the currently highlighted employee "
    "and "
    "globally apply these settings|to ALL employees AND their dependents.||If you have made changes to any "
    "individual employees or their dependents, |this process will overwrite your changes.||This process "
    "CANNOT "
    "BE UNDONE. Are you absolutely certain you want|to overwrite the settings for all employees with the "
    "settings "
    "for |the currently highlighted employee?";

class UpdateHealthCoverageReporting final : public WindowManager {
  public:
    UpdateHealthCoverageReporting() : WindowManager("UpdateHealthCoverageReporting", "P241$WINDOW") {
        window_.title = "Health Coverage Reporting";
        auto& s = HealthCoverage();
        auto& type = window_.add(ControlKind::Option, "?LOC:ALE", "Employer Type");
        type.bind(bind(ale_));
        window_
            .add(ControlKind::Radio, "?LOC:ALE:SMALL", "Small Employer (Fewer than 50 full time employees)",
                 type.number())
            .radio_value = Value(0);
        window_
            .add(ControlKind::Radio, "?LOC:ALE:LARGE",
                 "Applicable Large Employer (50 or more full time employees)", type.number())
            .radio_value = Value(1);
        window_.add(ControlKind::Check, "?LOC:INCLUDEINACTIVE", "Show Inactive")
            .bind(bind(include_inactive_));
        window_.add(ControlKind::Check, "?LOC:INCLUDETERMINATED", "Show Terminated")
            .bind(bind(include_terminated_));
        window_.add(ControlKind::Check, "?LOC:INCLUDEUNPAID", "Show employees not employed this year")
            .bind(bind(include_unpaid_));
        window_.add(ControlKind::Prompt, "?PROMPT:YEAR", "Reporting Year").properties["PromptFor"] =
            Value(std::string("?MOD:REPORTYEAR"));
        auto& year = window_.add(ControlKind::Entry, "?MOD:REPORTYEAR");
        year.picture = "@n_4";
        year.bind(bind(s.REPORTYEAR));
        auto& list = window_.add(ControlKind::List, "?LIST:EMPLOYEES");
        list.columns = {
            {.width = 12, .icon = true, .colours = true},
            {.heading = "ID", .width = 30, .picture = "@n_6", .align = Align::Right, .colours = true},
            {.heading = "Employee Name", .width = 120, .picture = "@s40", .colours = true}};
        set_list_icons(list, {"~Checkoff.ico", "~Checkon.ico"});
        list.alerted_keys.push_back(key::Space);
        window_.add(ControlKind::Button, "?TAG", "Tag/Untag");
        window_.add(ControlKind::Button, "?TAGALL", "Tag &All");
        window_.add(ControlKind::Button, "?UNTAGALL", "&Untag All");
        window_.add(ControlKind::Check, "?MOD:MASKSSN", "Mask Social Security Numbers on printed forms")
            .bind(bind(s.MASKSSN));
        window_.add(ControlKind::Check, "?MOD:CORRECTED", "CORRECTED").bind(bind(s.CORRECTED));
        const int sheet = window_.add(ControlKind::Sheet, "?SHEET").number();
        add_1095b(window_.add(ControlKind::Tab, "?TAB:1095B", "Form 1095-B", sheet).number());
        add_1095c(window_.add(ControlKind::Tab, "?TAB:1095C", "Form 1095-C", sheet).number());
        add_1094c(window_.add(ControlKind::Tab, "?TAB:1094C", "Form 1094-C", sheet).number());
        add_1094c_monthly(
            window_.add(ControlKind::Tab, "?TAB:1094CCONT", "Form 1094-C (Cont.)", sheet).number());
        window_.add(ControlKind::Button, "?PRINT", "&Print Forms");
        window_.add(ControlKind::Button, "?UPLOAD", "Upload Data to IRS");
        window_.add(ControlKind::Button, "?OK", "&OK");
        window_.add(ControlKind::Button, "?HELP", "&Help");
        employees_ = std::make_unique<QueueList>(*this, "?LIST:EMPLOYEES");
        covered_ = std::make_unique<QueueList>(*this, "?LIST:COVERED");
        members_ = std::make_unique<QueueList>(*this, "?LIST:MEMBERS");
        set_help_topic("html/PR_Health_Coverage_Reporting.htm");
    }

    int init() override {
        take_request();
        viewing_ = request == ViewRecord;
        keeps_place = true;
        auto& sys = Access_Systems();
        sys.Set();
        if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
        company_address_ = JoinStreet(SYS.ADDRESS1, SYS.ADDRESS2);
        company_zip_ = CountryZip(SYS.Country, SYS.ZIP);
        const Day d = today();
        HealthCoverage().REPORTYEAR = static_cast<std::uint16_t>(year_of(d) - (month_of(d) >= 10 ? 0 : 1));
        (void)FetchFilerRow();
        if (SplitContactNames(PRIN) && !PRREADONLY) (void)Access_PRInsure().TryUpdate();
        may_see_ssn_ = UserMaySeeSsn();
        BuildEmployeeList();
        RestoreTags();
        fill_members();
        ale_ = static_cast<std::uint8_t>(
            std::atoi(core::CompanySetupIni().read(kSetup, "ALE", "0").c_str()) ? 1 : 0);
        const int rc = WindowManager::init();
        SwitchEmployerType();
        if (employees_->size()) employees_->select(1);
        load_highlighted();
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        const auto is = [&](const char* name) { return f == window_.number(name); };
        if (is("?MOD:REPORTYEAR") || is("?LOC:INCLUDEINACTIVE") || is("?LOC:INCLUDETERMINATED") ||
            is("?LOC:INCLUDEUNPAID")) {
            window_.update();
            RebuildEmployeeList();
        } else if (is("?LOC:ALE")) {
            window_.update();
            SwitchEmployerType();
        } else if (is("?LOC:SERIES1ALL") || is("?LOC:SERIES2ALL")) {
            window_.update();
            show_month_drops();
        } else if (is("?PRE:SELFINSUREDCOVERAGE")) {
            window_.update();
            show_covered();
        } else if (is("?MOD:INCLUDEEMPLOYEEAGE")) {
            window_.update();
            control("?LOC:EMPLOYEEAGE").hidden = !HealthCoverage().INCLUDEEMPLOYEEAGE;
        } else if (is("?CALENDAR1095B")) {
            pick_birth_date();
        } else if (is("?PROVIDERLOOKUP")) {
            pick_provider();
        } else if (is("?TAG")) {
            toggle(employees_->selected());
        } else if (is("?TAGALL") || is("?UNTAGALL")) {
            for (auto& row : HealthCoverage().EmployeeTagQueue) set_tag(row, is("?TAGALL"));
            show_tags();
        } else if (is("?CHANGE")) {
            ChangeCoverage();
        } else if (is("?APPLYALL")) {
            ApplyOfferToAll();
        } else if (is("?APPLYALLB")) {
            ApplyProviderToAll();
        } else if (is("?APPLYALLDEP")) {
            ApplyCoverageToAll();
        } else if (is("?MEMBERADD") || is("?MEMBERCHANGE") || is("?MEMBERDELETE")) {
            edit_member(is("?MEMBERADD") ? InsertRecord : is("?MEMBERCHANGE") ? ChangeRecord : DeleteRecord);
        } else if (is("?PRINT")) {
            print_forms();
        } else if (is("?UPLOAD")) {
            upload();
        } else if (is("?OK")) {
            window_.update();
            if (close_storing()) close(RequestCompleted);
        } else {
            return WindowManager::take_accepted();
        }
        return Benign;
    }

    int take_field_event() override {
        const int f = field();
        if (f == window_.number("?LIST:EMPLOYEES")) {
            if (event() == event::NewSelection) {
                if (keycode() == key::MouseLeft && control("?LIST:EMPLOYEES").mouse_down_column == 1)
                    toggle(employees_->selected());
                if (employees_->selected() != loaded_row_) {
                    window_.update();
                    SaveEmployeeCodes();
                    load_highlighted();
                }
            } else if (event() == event::AlertKey && keycode() == key::Space) {
                const int row = employees_->selected();
                toggle(row);
                if (row && row < employees_->size()) {
                    employees_->select(row + 1);
                    SaveEmployeeCodes();
                    load_highlighted();
                }
            }
        } else if (f == window_.number("?PRE:DATEOFBIRTH1095B") && event() == event::AlertKey &&
                   keycode() == key::F2) {
            pick_birth_date();
            return Benign;
        } else if (f == window_.number("?LIST:COVERED") && event() == event::NewSelection &&
                   keycode() == key::MouseLeft2) {
            ChangeCoverage();
        }
        return WindowManager::take_field_event();
    }

    int take_window_event() override {
        // The close box keeps what OK keeps.
        if (event() == event::CloseWindow && !closing_) {
            window_.update();
            if (!close_storing()) return Notify;
        }
        return WindowManager::take_window_event();
    }

  private:
    // ----- layout -----
    void add_1095b(int tab) {
        struct Entry {
            const char* control;
            const char* prompt;
            FixedStringRef field;
        };
        const Entry kLines[] = {
            {"?PRE:FIRSTNAME1095B", "1 Name of responsible individual-First name", PRE.FirstName1095B},
            {"?PRE:MIDDLENAME1095B", "Middle name", PRE.MiddleName1095B},
            {"?PRE:LASTNAME1095B", "Last name", PRE.LastName1095B},
        };
        const Entry kAddress[] = {
            {"?PRE:ADDRESS1095B", "4 Street address (including apartment no.)", PRE.Address1095B},
            {"?PRE:CITY1095B", "5 City or town", PRE.City1095B},
            {"?PRE:STATE1095B", "6 State or province", PRE.State1095B},
            {"?PRE:COUNTRY1095B", "7 Country", PRE.Country1095B},
            {"?PRE:ZIP1095B", "ZIP or foreign postal code", PRE.Zip1095B},
        };
        const auto add_entries = [&](const auto& entries) {
            for (const Entry& e : entries) {
                window_.add(ControlKind::Prompt, std::string(e.control) + ":PROMPT", e.prompt, tab);
                window_.add(ControlKind::Entry, e.control, "", tab).bind(e.field.binding());
            }
        };
        add_entries(kLines);
        window_.add(ControlKind::Prompt, "?LOC:SSN:PROMPT", "2 Social security number (SSN) or other TIN",
                    tab);
        auto& ssn = window_.add(ControlKind::Entry, "?LOC:SSN", "", tab);
        ssn.picture = "@s12";
        ssn.bind(bind(ssn_));
        window_.add(ControlKind::Prompt, "?PRE:DATEOFBIRTH1095B:PROMPT",
                    "3 Date of birth (if SSN or other TIN is not available)", tab);
        auto& birth = window_.add(ControlKind::Entry, "?PRE:DATEOFBIRTH1095B", "", tab);
        birth.picture = "@d1b";
        birth.bind(bind(PRE.DATEOFBIRTH1095B));
        birth.alerted_keys.push_back(key::F2);
        window_.add(ControlKind::Button, "?CALENDAR1095B", "...", tab).tip = "Select a Date";
        add_entries(kAddress);
        window_.add(ControlKind::Prompt, "?PRE:POLICYORIGIN:PROMPT",
                    "8 Enter letter identifying Origin of the Policy (see instructions for codes):", tab);
        auto& origin = window_.add(ControlKind::DropList, "?PRE:POLICYORIGIN", "", tab);
        constexpr std::pair<const char*, const char*> kOrigins[] = {
            {"A", "Small Business Health Options Program (SHOP)."},
            {"B", "Employer-sponsored coverage."},
            {"C", "Government-sponsored program."},
            {"D", "Individual market insurance."},
            {"E", "Multiemployer plan."},
            {"F", "Miscellaneous minimum essential coverage."}};
        for (const auto& [letter, text] : kOrigins)
            origin.items.push_back({std::string(letter) + " " + text, Value(letter)});
        origin.bind(bind(PRE.POLICYORIGIN));
        window_.add(ControlKind::Prompt, "?PRIN:PROVIDERNAME:PROMPT", "16 Issuer or Other Coverage Provider",
                    tab);
        window_.add(ControlKind::String, "?PRIN:PROVIDERNAME", "", tab);
        window_.add(ControlKind::Button, "?PROVIDERLOOKUP", "...", tab);
        window_.add(ControlKind::Button, "?APPLYALLB", "Apply to All Employees", tab);
    }

    void add_1095c(int tab) {
        const std::pair<const char*, const char*> kShown[] = {
            {"?PRE:FULLNAME", "1 Name of employee"},
            {"?LOC:PRESSN", "2 Social security number (SSN)"},
            {"?LOC:EMPADDRESS", "3 Street address"},
            {"?PRE:CITY", "4 City or town"},
            {"?PRE:STATE", "5 State or province"},
            {"?LOC:EMPCOUNTRYZIP", "6 Country and ZIP"},
            {"?SYS:COMPANYNAME", "7 Name of employer"},
            {"?SYS:FEDTAXID", "8 Employer identification number"},
            {"?LOC:COMPADDRESS", "9 Street address"},
            {"?SYS:PHONE", "10 Contact telephone number"},
            {"?SYS:CITY", "11 City or town"},
            {"?SYS:STATE", "12 State or province"},
            {"?LOC:COMPCOUNTRYZIP", "13 Country and ZIP"},
        };
        for (const auto& [name, prompt] : kShown) {
            window_.add(ControlKind::Prompt, std::string(name) + ":PROMPT", prompt, tab);
            window_.add(ControlKind::String, name, "", tab);
        }
        auto& s = HealthCoverage();
        window_.add(ControlKind::Check, "?MOD:INCLUDEEMPLOYEEAGE", "Include Employee's Age on Jan 1", tab)
            .bind(bind(s.INCLUDEEMPLOYEEAGE));
        window_.add(ControlKind::String, "?LOC:EMPLOYEEAGE", "", tab);
        window_.add(ControlKind::Prompt, "?PROMPT:STARTMONTH", "Plan Start Month", tab)
            .properties["PromptFor"] = Value(std::string("?LOC:STARTMONTH"));
        auto& start = window_.add(ControlKind::DropList, "?LOC:STARTMONTH", "", tab);
        for (int m = 1; m <= 12; ++m) {
            const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
            start.items.push_back({mm, Value(mm)});
        }
        start.bind(bind(start_month_));
        add_code_row(tab, "14", "?LOC:SERIES1", '1', 'Z', series1all_, series1_);
        window_.add(ControlKind::Prompt, "?PROMPT:LINE15", "15 Employee Required Contribution", tab);
        auto& all = window_.add(ControlKind::Entry, "?PRE:LOWPREMIUMALL", "", tab);
        all.picture = "@n-21.2";
        all.bind(bind(static_cast<Decimal&>(PRE.LOWPREMIUMALL), 15, 2));
        for (std::size_t m = 0; m < 12; ++m) {
            auto& e =
                window_.add(ControlKind::Entry, std::string("?PRE:LOWPREMIUM") + kMonthStems[m], "", tab);
            e.picture = "@n-21.2";
            e.bind(bind(static_cast<Decimal&>(*premium(m)), 15, 2));
        }
        add_code_row(tab, "16", "?LOC:SERIES2", '2', 'I', series2all_, series2_);
        window_.add(ControlKind::Prompt, "?PROMPT:LINE17", "17 ZIP Code", tab);
        window_.add(ControlKind::Entry, "?MOD:ZIPYEAR", "", tab).bind(bind(s.ZIPS[12]));
        for (std::size_t m = 0; m < 12; ++m)
            window_.add(ControlKind::Entry, std::string("?MOD:ZIP") + kMonthStems[m], "", tab)
                .bind(bind(s.ZIPS[m]));
        window_
            .add(ControlKind::Check, "?PRE:SELFINSUREDCOVERAGE",
                 "If Employer provided self-insured coverage, check the box and enter the information for "
                 "each "
                 "covered individual.",
                 tab)
            .bind(bind(PRE.SELFINSUREDCOVERAGE));
        auto& covered = window_.add(ControlKind::List, "?LIST:COVERED", "", tab);
        covered.columns = {{.heading = "Name of covered individual", .width = 100, .picture = "@s40"},
                           {.heading = "SSN", .width = 50, .picture = "@s11"},
                           {.heading = "Birth Date", .width = 45, .picture = "@s10"},
                           {.heading = "12 months", .width = 25, .picture = "@s1"}};
        for (const char* m : kMonthHeads)
            covered.columns.push_back({.heading = m, .width = 14, .picture = "@s1"});
        window_.add(ControlKind::Button, "?CHANGE", "Change", tab);
        window_.add(ControlKind::Button, "?APPLYALL", "Apply to All Employees", tab);
        window_.add(ControlKind::Button, "?APPLYALLDEP", "Apply to All Employees && Dependents", tab);
    }

    void add_code_row(int tab, const char* line, const std::string& stem, char series, char last,
                      std::string& all, std::array<std::string, 12>& months) {
        window_.add(ControlKind::Prompt, stem + "ALL:PROMPT", std::string(line) + " All 12 Months", tab);
        auto& choice = window_.add(ControlKind::DropList, stem + "ALL", "", tab);
        choice.items.push_back({"", Value("")});
        for (const char* text : {"None all year", "Different by month"})
            choice.items.push_back({text, Value(text)});
        std::vector<std::string> codes;
        for (char c = 'A'; c <= last; ++c) codes.push_back(std::string(1, series) + c);
        for (const auto& code : codes)
            choice.items.push_back({code + " all year", Value(code + " all year")});
        choice.bind(bind(all));
        for (std::size_t m = 0; m < 12; ++m) {
            auto& drop = window_.add(ControlKind::DropList, stem + kMonthStems[m], "", tab);
            drop.items.push_back({"", Value("")});
            for (const auto& code : codes) drop.items.push_back({code, Value(code)});
            drop.bind(bind(months[m]));
        }
    }

    void add_1094c(int tab) {
        const char* kDge[] = {"?PRIN:DGENAME",        "?PRIN:DGEEIN",           "?PRIN:DGEADDRESS",
                              "?PRIN:DGECITY",        "?PRIN:DGESTATE",         "?PRIN:DGECOUNTRY",
                              "?PRIN:DGEZIP",         "?PRIN:DGECONTACTFIRST",  "?PRIN:DGECONTACTMIDDLE",
                              "?PRIN:DGECONTACTLAST", "?PRIN:DGECONTACTSUFFIX", "?PRIN:DGEPHONE"};
        const char* kPrompts[] = {"9 Name of Designated Government Entity",
                                  "10 EIN",
                                  "11 Street address",
                                  "12 City or town",
                                  "13 State or province",
                                  "14 Country",
                                  "ZIP",
                                  "15 Contact First",
                                  "Middle",
                                  "Last",
                                  "Suffix",
                                  "16 Contact telephone number"};
        FixedStringRef refs[] = {PRIN.DGEName,        PRIN.DGEEIN,           PRIN.DGEAddress,
                                 PRIN.DGECity,        PRIN.DGEState,         PRIN.DGECountry,
                                 PRIN.DGEZip,         PRIN.DGEContactFirst,  PRIN.DGEContactMiddle,
                                 PRIN.DGEContactLast, PRIN.DGEContactSuffix, PRIN.DGEPhone};
        for (std::size_t i = 0; i < std::size(kDge); ++i) {
            window_.add(ControlKind::Prompt, std::string(kDge[i]) + ":PROMPT", kPrompts[i], tab);
            window_.add(ControlKind::Entry, kDge[i], "", tab).bind(refs[i].binding());
        }
        window_
            .add(ControlKind::Check, "?PRIN:AUTHORITATIVETRANSMITTAL",
                 "19 Is this the authoritative transmittal for this ALE Member?", tab)
            .bind(bind(PRIN.AUTHORITATIVETRANSMITTAL));
        window_.add(ControlKind::Prompt, "?PROMPT:TOTALALEFORMS", "20 Total number of Forms 1095-C filed",
                    tab);
        window_.add(ControlKind::Entry, "?PRIN:TOTALALEFORMS", "", tab).bind(bind(PRIN.TOTALALEFORMS));
        auto& group = window_.add(ControlKind::Option, "?PRIN:AGGREGATEDGROUP",
                                  "21 Is ALE Member a member of an Aggregated ALE Group?", tab);
        group.bind(bind(PRIN.AGGREGATEDGROUP));
        window_.add(ControlKind::Radio, "?PRIN:AGGREGATEDGROUP:YES", "Yes", group.number()).radio_value =
            Value(1);
        window_.add(ControlKind::Radio, "?PRIN:AGGREGATEDGROUP:NO", "No", group.number()).radio_value =
            Value(2);
        window_
            .add(ControlKind::Check, "?PRIN:CERTIFICATIONOFELIGIBILITYA", "A. Qualifying Offer Method", tab)
            .bind(bind(PRIN.CERTIFICATIONOFELIGIBILITYA));
        window_.add(ControlKind::Check, "?PRIN:CERTIFICATIONOFELIGIBILITYB", "B. Reserved", tab)
            .bind(bind(PRIN.CERTIFICATIONOFELIGIBILITYB));
        window_.add(ControlKind::Check, "?PRIN:CERTIFICATIONOFELIGIBILITYC", "C. Reserved", tab)
            .bind(bind(PRIN.CERTIFICATIONOFELIGIBILITYC));
        window_.add(ControlKind::Check, "?PRIN:CERTIFICATIONOFELIGIBILITYD", "D. 98% Offer Method", tab)
            .bind(bind(PRIN.CERTIFICATIONOFELIGIBILITYD));
    }

    void add_1094c_monthly(int tab) {
        std::uint16_t* full[] = {&PRIN.FULLTIMECOUNTJAN, &PRIN.FULLTIMECOUNTFEB, &PRIN.FULLTIMECOUNTMAR,
                                 &PRIN.FULLTIMECOUNTAPR, &PRIN.FULLTIMECOUNTMAY, &PRIN.FULLTIMECOUNTJUN,
                                 &PRIN.FULLTIMECOUNTJUL, &PRIN.FULLTIMECOUNTAUG, &PRIN.FULLTIMECOUNTSEP,
                                 &PRIN.FULLTIMECOUNTOCT, &PRIN.FULLTIMECOUNTNOV, &PRIN.FULLTIMECOUNTDEC,
                                 &PRIN.FULLTIMECOUNTALL};
        std::uint16_t* total[] = {&PRIN.EMPLOYEECOUNTJAN, &PRIN.EMPLOYEECOUNTFEB, &PRIN.EMPLOYEECOUNTMAR,
                                  &PRIN.EMPLOYEECOUNTAPR, &PRIN.EMPLOYEECOUNTMAY, &PRIN.EMPLOYEECOUNTJUN,
                                  &PRIN.EMPLOYEECOUNTJUL, &PRIN.EMPLOYEECOUNTAUG, &PRIN.EMPLOYEECOUNTSEP,
                                  &PRIN.EMPLOYEECOUNTOCT, &PRIN.EMPLOYEECOUNTNOV, &PRIN.EMPLOYEECOUNTDEC,
                                  &PRIN.EMPLOYEECOUNTALL};
        // Row 23 is all twelve months (index 12), rows 24 to 35 the months.
        for (int r = 0; r < 13; ++r) {
            const std::size_t i = r == 0 ? 12 : static_cast<std::size_t>(r - 1);
            const std::string n = std::to_string(i + 1);
            const std::string month =
                r == 0 ? "MINIMUMOFFERALL" : std::string("MINIMUMOFFER") + kMonthStems[i];
            auto& offer = window_.add(
                ControlKind::Option, "?LOC:" + month,
                std::to_string(23 + r) + (r == 0 ? " All 12 Months" : std::string(" ") + kMonthHeads[i]),
                tab);
            offer.bind(bind(minimum_offer_[i]));
            window_.add(ControlKind::Radio, "?LOC:" + month + ":YES", "Yes", offer.number()).radio_value =
                Value(1);
            window_.add(ControlKind::Radio, "?LOC:" + month + ":NO", "No", offer.number()).radio_value =
                Value(2);
            const std::string suffix = r == 0 ? "ALL" : kMonthStems[i];
            window_.add(ControlKind::Entry, "?PRIN:FULLTIMECOUNT" + suffix, "", tab).bind(bind(*full[i]));
            window_.add(ControlKind::Entry, "?PRIN:EMPLOYEECOUNT" + suffix, "", tab).bind(bind(*total[i]));
            window_.add(ControlKind::Check, "?LOC:AGGREGATEDINDICATOR_" + n, "(d)", tab)
                .bind(bind(aggregated_[i]));
            auto& relief = window_.add(ControlKind::Entry, "?LOC:TRANSITIONRELIEFINDICATOR_" + n, "", tab);
            relief.picture = "@s1";
            relief.bind(bind(relief_[i]));
        }
        window_.add(
            ControlKind::Prompt, "?PROMPT:MEMBERS",
            "Enter the names and EINs of Other ALE Members of the Aggregated ALE Group (who were members at "
            "any time during the calendar year).",
            tab);
        auto& members = window_.add(ControlKind::List, "?LIST:MEMBERS", "", tab);
        members.columns = {{.heading = "Name", .width = 150, .picture = "@s50"},
                           {.heading = "EIN", .width = 50, .picture = "@s10"}};
        window_.add(ControlKind::Button, "?MEMBERADD", "&Add", tab);
        window_.add(ControlKind::Button, "?MEMBERCHANGE", "&Change", tab);
        window_.add(ControlKind::Button, "?MEMBERDELETE", "&Delete", tab);
    }

    // A fixed-width field of PRInsure bound to an entry.
    struct FixedStringRef {
        template <std::size_t N>
        FixedStringRef(FixedString<N>& f) : make([&f] { return framework::bind(f); }) {}
        std::unique_ptr<Binding> binding() const { return make(); }
        std::function<std::unique_ptr<Binding>()> make;
    };

    DecimalField<15, 2>* premium(std::size_t m) { return premium_of(PRE, m); }

    // ----- the employee list -----
    void BuildEmployeeList() {
        auto& q = HealthCoverage().EmployeeTagQueue;
        q.free();
        const std::uint16_t year = HealthCoverage().REPORTYEAR;
        auto& emp = Access_PREmp();
        emp.Set();
        while (emp.Next() == data::Level::Benign) {
            if (!include_unpaid_) {
                PRPriorRecord keep = PRP;
                PRP = PRPriorRecord{};
                PRP.EmployeeID = PRE.EmployeeID;
                PRP.EarningsYear = year;
                const bool paid = Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == data::Level::Benign;
                PRP = keep;
                if (!paid) continue;
            }
            if (PRE.Status == 0 && !include_inactive_) continue;
            if (PRE.Status == 2 && !include_terminated_) continue;
            EmployeeTagRow row;
            row.TAGICON = 1;
            row.EMPLOYEEID = PRE.EmployeeID;
            row.FULLNAME = PRE.FullName.str();
            row.FIRST = PRE.FirstName.str();
            row.MIDDLE = PRE.Middle.str();
            row.LAST = PRE.LastName.str();
            if (PRE.Status == 0) {
                row.Foreground = kInactiveColour;
                row.SelectedForeground = kInactiveSelected;
            } else if (PRE.Status == 2) {
                row.Foreground = kTerminatedColour;
                row.SelectedForeground = kTerminatedSelected;
            }
            q.add(row);
        }
        q.sort({asc(&EmployeeTagRow::LAST), asc(&EmployeeTagRow::FIRST), asc(&EmployeeTagRow::MIDDLE)});
        show_tags();
    }

    void RebuildEmployeeList() {
        const std::uint32_t kept = loaded_id_;
        SaveEmployeeCodes();
        BuildEmployeeList();
        int row = 0;
        auto& q = HealthCoverage().EmployeeTagQueue;
        for (std::size_t i = 1; i <= q.records(); ++i)
            if (q.at(i).EMPLOYEEID == kept) row = static_cast<int>(i);
        employees_->select(row ? row : (employees_->size() ? 1 : 0));
        loaded_row_ = -1;
        load_highlighted();
    }

    void RestoreTags() {
        auto& ll = Access_LimList();
        LL = LimListRecord{};
        LL.LimitsFile = "Health";
        LL.LimitID = 1;
        LL.ListName = "Tag";
        ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
        auto& q = HealthCoverage().EmployeeTagQueue;
        while (ll.Next() == data::Level::Benign && LL.LimitsFile == "Health" && LL.LimitID == 1 &&
               LL.ListName == "Tag")
            for (std::size_t i = 1; i <= q.records(); ++i)
                if (q.at(i).EMPLOYEEID == LL.Numeric && q.get(i)) {
                    set_tag(q.buffer(), true);
                    q.put();
                }
        show_tags();
    }

    static void set_tag(EmployeeTagRow& row, bool on) {
        row.TAG = on ? 1 : 0;
        row.TAGICON = on ? 2 : 1;
    }
    static void set_tag(const EmployeeTagRow& row, bool on) { set_tag(const_cast<EmployeeTagRow&>(row), on); }

    void toggle(int row) {
        auto& q = HealthCoverage().EmployeeTagQueue;
        if (row < 1 || !q.get(static_cast<std::size_t>(row))) return;
        set_tag(q.buffer(), !q.buffer().TAG);
        q.put();
        show_tags();
    }

    void show_tags() {
        const int selected = employees_->selected();
        employees_->clear();
        int n = 0;
        for (const auto& r : HealthCoverage().EmployeeTagQueue) {
            ++n;
            CellLook look;
            look.fg = r.Foreground;
            look.sel_fg = r.SelectedForeground;
            if (n % 2 == 1) look.bg = GLO.LISTBOXGREENBAR;
            CellLook tag = look;
            tag.icon = r.TAGICON;
            employees_->add(
                {{Value(0), Value(static_cast<long long>(r.EMPLOYEEID)), Value(r.FULLNAME.clip())},
                 {tag, look, look}});
        }
        if (selected && selected <= employees_->size()) employees_->select(selected);
    }

    int tagged() const {
        int n = 0;
        for (const auto& r : HealthCoverage().EmployeeTagQueue) n += r.TAG ? 1 : 0;
        return n;
    }

    // ----- the highlighted employee -----
    void load_highlighted() {
        auto& s = HealthCoverage();
        const int row = employees_->selected();
        loaded_row_ = row;
        loaded_id_ = 0;
        PRE = PREmpRecord{};
        if (row >= 1 && static_cast<std::size_t>(row) <= s.EmployeeTagQueue.records()) {
            PRE.EmployeeID = s.EmployeeTagQueue.at(static_cast<std::size_t>(row)).EMPLOYEEID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign)
                loaded_id_ = PRE.EmployeeID;
        }
        const auto zips = loaded_id_ ? core::ReadCoverageZipCodes(loaded_id_) : core::CoverageZipCodes{};
        for (std::size_t i = 0; i < 13; ++i) s.ZIPS[i] = clip(zips[i]);
        take_shown_from_buffer();
        if (ale_) {
            (void)FetchFilerRow();
            LoadFilerMonthly();
        }
        BuildCoveredIndividuals();
        show_employee();
    }

    // What the window shows apart from the buffer's own fields, from the employee in the buffer.
    void take_shown_from_buffer() {
        DefaultResponsibleIndividual();
        ssn_ = may_see_ssn_ ? TinText(PRE.SSN1095B) : "";
        LoadEmployeeCodes();
    }

    // An employee without a responsible individual shows the employee's own; it is kept only when
    // the employee's codes are stored.
    static void DefaultResponsibleIndividual() {
        if (!PRE.FirstName1095B.empty() || !PRE.LastName1095B.empty()) return;
        PRE.FirstName1095B = PRE.FirstName.str();
        PRE.MiddleName1095B = PRE.Middle.str();
        PRE.LastName1095B = PRE.LastName.str();
        PRE.Address1095B = PRE.Address1.str();
        PRE.City1095B = PRE.City.str();
        PRE.State1095B = PRE.State.str();
        PRE.Zip1095B = PRE.Zip.str();
        PRE.Country1095B = PRE.Country.str();
        PRE.SSN1095B = PRE.SSN > 0 ? static_cast<std::uint32_t>(PRE.SSN) : 0;
        PRE.DATEOFBIRTH1095B = PRE.BirthDate;
    }

    void LoadEmployeeCodes() {
        series1all_ = AllYearChoice(PRE.Line14Codes);
        series1_ = MonthCodes(PRE.Line14Codes);
        series2all_ = AllYearChoice(PRE.Line16Codes);
        series2_ = MonthCodes(PRE.Line16Codes);
        start_month_ = PlanStartMonth(PRE.Line14Codes);
    }

    // What the window shows of the employee, put on the employee's row as read just now: the
    // buffer may have been read over since, and the rest of the row is no business of this window.
    static void put_shown(const PREmpRecord& shown, PREmpRecord& row) {
        row.FirstName1095B = shown.FirstName1095B;
        row.MiddleName1095B = shown.MiddleName1095B;
        row.LastName1095B = shown.LastName1095B;
        row.Address1095B = shown.Address1095B;
        row.City1095B = shown.City1095B;
        row.State1095B = shown.State1095B;
        row.Country1095B = shown.Country1095B;
        row.Zip1095B = shown.Zip1095B;
        row.SSN1095B = shown.SSN1095B;
        row.DATEOFBIRTH1095B = shown.DATEOFBIRTH1095B;
        row.POLICYORIGIN = shown.POLICYORIGIN;
        row.ProviderID = shown.ProviderID;
        row.SELFINSUREDCOVERAGE = shown.SELFINSUREDCOVERAGE;
        row.LOWPREMIUMALL = shown.LOWPREMIUMALL.value();
        for (std::size_t m = 0; m < 12; ++m) *premium_of(row, m) = premium_of(shown, m)->value();
    }

    // Stores the shown codes on the loaded employee; a read-only user's changes are not kept.
    // False when the row could not be written (said so; the window then shows the stored row).
    bool SaveEmployeeCodes() {
        if (!loaded_id_ || PRREADONLY) return true;
        if (PRE.EmployeeID != loaded_id_) return reread_loaded();  // the buffer is another's
        const PREmpRecord shown = PRE;
        PRE = PREmpRecord{};
        PRE.EmployeeID = loaded_id_;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) {
            PRE = shown;
            return true;
        }
        put_shown(shown, PRE);
        PRE.Line14Codes = StoreCodes(series1all_, series1_, start_month_);
        PRE.Line16Codes = StoreCodes(series2all_, series2_);
        if (may_see_ssn_) {
            if (const auto tin = TinNumber(ssn_))
                PRE.SSN1095B = *tin;
            else
                message("The number on line 2 has more than nine digits; the stored number is kept.",
                        "Social Security Number", Icon::Exclamation);
        }
        if (Access_PREmp().TryUpdate() != data::Level::Benign) {
            core::ShowFailure(clip(data::error()) + " Saving PREmp", procedure());
            (void)reread_loaded();
            return false;
        }
        auto& s = HealthCoverage();
        core::CoverageZipCodes zips;
        for (std::size_t i = 0; i < 13; ++i) zips[i] = s.ZIPS[i];
        (void)core::WriteCoverageZipCodes(loaded_id_, zips);
        return true;
    }

    // The loaded employee's stored row, shown again (after a failed write or a walk over the file).
    bool reread_loaded() {
        PRE = PREmpRecord{};
        PRE.EmployeeID = loaded_id_;
        const bool found = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
        take_shown_from_buffer();
        BuildCoveredIndividuals();
        show_employee();
        return found;
    }

    // Line 2 shows nine digits, blank for none.
    static std::string TinText(std::uint32_t tin) {
        if (!tin) return "";
        std::string digits = std::to_string(tin);
        return std::string(digits.size() < 9 ? 9 - digits.size() : 0, '0') + digits;
    }

    // The digits typed on line 2 as the stored number; nothing when they cannot be one.
    static std::optional<std::uint32_t> TinNumber(std::string_view text) {
        std::uint32_t n = 0;
        int count = 0;
        for (char c : text) {
            if (c < '0' || c > '9') continue;
            if (++count > 9) return std::nullopt;
            n = n * 10 + static_cast<std::uint32_t>(c - '0');
        }
        return n;
    }

    void pick_birth_date() {
        window_.update();
        const Day now = PRE.DATEOFBIRTH1095B;
        if (const auto picked = calendar("Select a Date", now ? now : today()))
            PRE.DATEOFBIRTH1095B = *picked;
        window_.display();
    }

    void show_employee() {
        auto& s = HealthCoverage();
        const auto put = [&](const char* name, const std::string& text) { control(name).text = text; };
        put("?PRE:FULLNAME", PRE.FullName.clip());
        put("?LOC:PRESSN", may_see_ssn_ ? core::SsnFormatted(PRE.SSN) : "");
        put("?LOC:EMPADDRESS", JoinStreet(PRE.Address1, PRE.Address2));
        put("?PRE:CITY", PRE.City.clip());
        put("?PRE:STATE", PRE.State.clip());
        put("?LOC:EMPCOUNTRYZIP", CountryZip(PRE.Country, PRE.Zip));
        put("?SYS:COMPANYNAME", SYS.COMPANYNAME.clip());
        put("?SYS:FEDTAXID", SYS.FedTaxID.clip());
        put("?LOC:COMPADDRESS", company_address_);
        put("?SYS:PHONE", SYS.PHONE.clip());
        put("?SYS:CITY", SYS.CITY.clip());
        put("?SYS:STATE", SYS.STATE.clip());
        put("?LOC:COMPCOUNTRYZIP", company_zip_);
        if (!ale_) FetchProvider(PRE.ProviderID);
        put("?PRIN:PROVIDERNAME", ale_ ? std::string() : PRIN.ProviderName.clip());
        const int age = AgeOnJanuaryFirst(PRE.BirthDate, s.REPORTYEAR);
        put("?LOC:EMPLOYEEAGE", std::to_string(age));
        control("?LOC:EMPLOYEEAGE").hidden = !s.INCLUDEEMPLOYEEAGE;
        show_month_drops();
        show_covered();
        window_.display();
    }

    void show_month_drops() {
        for (auto [stem, all] : {std::pair<const char*, std::string*>{"?LOC:SERIES1", &series1all_},
                                 std::pair<const char*, std::string*>{"?LOC:SERIES2", &series2all_}}) {
            const bool by_month = all->empty() || *all == "Different by month";
            for (const char* m : kMonthStems) control(std::string(stem) + m).hidden = !by_month;
        }
    }

    void show_covered() {
        const bool self = PRE.SELFINSUREDCOVERAGE == 1;
        control("?LIST:COVERED").hidden = !self;
        control("?CHANGE").hidden = !self;
    }

    // ----- covered individuals -----
    void BuildCoveredIndividuals() {
        auto& q = HealthCoverage().CoveredIndividualQueue;
        q.free();
        const auto months_of = [](std::string_view months, CoveredIndividualRow& row) {
            const std::string m = Chars(months, 1, 13);
            if (m[0] == 'X') {
                row.ALLMONTHS = "X";
                return;
            }
            for (std::size_t i = 0; i < 12; ++i) row.MONTHS[i] = m[i + 1] == 'X' ? "X" : "";
        };
        if (loaded_id_) {
            CoveredIndividualRow me;
            me.NAME = PRE.FirstName.clip() + " " + PRE.LastName.clip();
            me.SSN = may_see_ssn_ ? core::SsnFormatted(PRE.SSN) : "";
            me.BIRTHDATE = PRE.BirthDate;
            me.ENTITYID = static_cast<std::int32_t>(PRE.EmployeeID);
            months_of(PRE.CoverageMonths, me);
            q.add(me);
            for (const PREmpDepRecord& d : Dependents(PRE.EmployeeID)) {
                CoveredIndividualRow row;
                row.NAME = d.FirstName.clip() + " " + d.LastName.clip();
                // Dependents' numbers are confidential like the employee's.
                row.SSN = may_see_ssn_ ? d.SSN.clip() : "";
                row.BIRTHDATE = d.BIRTHDATE;
                row.ENTITYID = static_cast<std::int32_t>(d.RECORDID);
                months_of(d.CoverageMonths, row);
                q.add(row);
            }
        }
        covered_->clear();
        int n = 0;
        for (const auto& r : q) {
            ++n;
            QueueRow row;
            row.values = {Value(r.NAME.clip()), Value(r.SSN.clip()),
                          Value(r.BIRTHDATE ? format_date(r.BIRTHDATE, "@d01b") : std::string()),
                          Value(r.ALLMONTHS.clip())};
            for (const auto& m : r.MONTHS) row.values.push_back(Value(m.clip()));
            if (n % 2 == 1) row.looks.assign(16, CellLook{.bg = GLO.LISTBOXGREENBAR});
            covered_->add(std::move(row));
        }
        if (covered_->size()) covered_->select(1);
    }

    void ChangeCoverage() {
        auto& s = HealthCoverage();
        const int row = covered_->selected();
        if (row < 1 || !s.CoveredIndividualQueue.get(static_cast<std::size_t>(row))) return;
        window_.update();
        const bool employee = row == 1;
        std::string months;
        if (employee) {
            PRE.EmployeeID = loaded_id_;
            // A row that could not take the codes (said so, shown as stored) takes no coverage.
            if (!SaveEmployeeCodes()) return;
            (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
            s.COVEREDINDIVIDUAL = PRE.FullName.clip();
            months = PRE.CoverageMonths.str();
        } else {
            PREP = PREmpDepRecord{};
            PREP.RECORDID = static_cast<std::uint32_t>(s.CoveredIndividualQueue.buffer().ENTITYID);
            if (Access_PREmpDep().TryFetch(PREP_KEYRECORDID) != data::Level::Benign) return;
            s.COVEREDINDIVIDUAL = PREP.FirstName.clip() + " " + PREP.LastName.clip();
            months = PREP.CoverageMonths.str();
        }
        s.COVERAGEDESCRIPTION = CoverageDescription(months);
        s.DETAILACCEPTED = 0;
        ReportFilter = "";
        s.PLANSTARTMONTH = start_month_;
        (void)ProcedureTable::instance().call("UpdateHealthCoverageDetail");
        start_month_ = Chars(s.PLANSTARTMONTH, 1, 2);
        if (s.DETAILACCEPTED == 1 && !core::RefusePayrollReadOnly()) {
            auto& r = s.CoveredIndividualQueue.buffer();
            std::string stored;
            if (s.COVERAGEDESCRIPTION == kCoveredAllYear) {
                stored = "X";
            } else if (s.COVERAGEDESCRIPTION == kCoveredPartYear) {
                stored = " ";
                for (const auto& m : r.MONTHS) stored += m == "X" ? "X" : " ";
            }
            if (employee) {
                PRE.CoverageMonths = stored;
                if (Access_PREmp().TryUpdate() != data::Level::Benign) {
                    core::ShowFailure(clip(data::error()) + " Saving PREmp", procedure());
                    (void)reread_loaded();
                }
            } else {
                PREP.CoverageMonths = stored;
                if (Access_PREmpDep().TryUpdate() != data::Level::Benign)
                    core::ShowFailure(clip(data::error()) + " Saving PREmpDep", procedure());
            }
        }
        BuildCoveredIndividuals();
        if (row <= covered_->size()) covered_->select(row);
        window_.display();
    }

    // The picked provider is the employee's from the next store of the codes.
    void pick_provider() {
        window_.update();
        global_request() = SelectRecord;
        (void)ProcedureTable::instance().call("BrowsePRInsure");
        if (global_response() == RequestCompleted && PRIN.RecordID > kFilerRow)
            PRE.ProviderID = PRIN.RecordID;
        FetchProvider(PRE.ProviderID);
        show_employee();
    }

    // ----- global changes -----
    bool confirm_global(const char* question) {
        if (core::RefusePayrollReadOnly()) return false;
        return message(question, "Confirm Global Changes", Icon::Question, "&Yes|&No", 2) == 1;
    }

    void ApplyOfferToAll() {
        window_.update();
        if (!confirm_global(kAskApply1095C) || !SaveEmployeeCodes()) return;
        const PREmpRecord from = PRE;
        apply_to_all(
            [&] {
                PRE.CoverageMonths = from.CoverageMonths;
                PRE.Line14Codes = from.Line14Codes;
                PRE.Line16Codes = from.Line16Codes;
                PRE.LOWPREMIUMALL = from.LOWPREMIUMALL.value();
                for (std::size_t m = 0; m < 12; ++m) *premium(m) = premium_of(from, m)->value();
            },
            false);
    }

    void ApplyProviderToAll() {
        window_.update();
        if (!confirm_global(kAskApply1095B) || !SaveEmployeeCodes()) return;
        const PREmpRecord from = PRE;
        apply_to_all(
            [&] {
                PRE.POLICYORIGIN = from.POLICYORIGIN;
                PRE.SHOPIdentifier = from.SHOPIdentifier;
                PRE.ProviderID = from.ProviderID;
            },
            false);
    }

    template <class Employee>
    static auto premium_of(Employee& e, std::size_t m) -> decltype(&e.LOWPREMIUMJAN) {
        decltype(&e.LOWPREMIUMJAN) p[] = {&e.LOWPREMIUMJAN, &e.LOWPREMIUMFEB, &e.LOWPREMIUMMAR,
                                          &e.LOWPREMIUMAPR, &e.LOWPREMIUMMAY, &e.LOWPREMIUMJUN,
                                          &e.LOWPREMIUMJUL, &e.LOWPREMIUMAUG, &e.LOWPREMIUMSEP,
                                          &e.LOWPREMIUMOCT, &e.LOWPREMIUMNOV, &e.LOWPREMIUMDEC};
        return p[m];
    }

    void ApplyCoverageToAll() {
        window_.update();
        if (!confirm_global(kAskApplyDependents) || !SaveEmployeeCodes()) return;
        const PREmpRecord from = PRE;
        apply_to_all(
            [&] {
                PRE.CoverageMonths = from.CoverageMonths;
                PRE.SELFINSUREDCOVERAGE = from.SELFINSUREDCOVERAGE;
            },
            true, from.CoverageMonths.str());
    }

    // Every employee of the file, whatever the list shows, in one transaction: the first write
    // that fails undoes it all, is told once, and the window shows the highlighted employee as stored.
    void apply_to_all(const std::function<void()>& set, bool dependents, const std::string& months = {}) {
        const std::string failure = apply_in_one_work(set, dependents, months);
        (void)reread_loaded();
        if (!failure.empty()) {
            core::ShowFailure(failure, procedure());
            return;
        }
        message("All employees have been set to the same settings as|the highlighted employee.",
                "Process Complete", Icon::Information);
    }

    // "" when every row was written, else the reason of the first failure (taken before the undo).
    static std::string apply_in_one_work(const std::function<void()>& set, bool dependents,
                                         const std::string& months) {
        data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PREmp(), &Access_PREmpDep()});
        if (!work) return clip(data::error()) + " Saving PREmp";
        std::vector<std::uint32_t> all;
        auto& emp = Access_PREmp();
        emp.Set();
        while (emp.Next() == data::Level::Benign) all.push_back(PRE.EmployeeID);
        for (const std::uint32_t id : all) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            if (emp.TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
            set();
            if (work.Update(emp) != data::Level::Benign) return clip(data::error()) + " Saving PREmp";
        }
        if (dependents) {
            std::vector<std::uint32_t> deps;
            auto& dep = Access_PREmpDep();
            dep.Set();
            while (dep.Next() == data::Level::Benign) deps.push_back(PREP.RECORDID);
            for (const std::uint32_t id : deps) {
                PREP = PREmpDepRecord{};
                PREP.RECORDID = id;
                if (dep.TryFetch(PREP_KEYRECORDID) != data::Level::Benign) continue;
                PREP.CoverageMonths = months;
                if (work.Update(dep) != data::Level::Benign) return clip(data::error()) + " Saving PREmpDep";
            }
        }
        if (work.Commit() != data::Level::Benign) return clip(data::error()) + " Saving PREmp";
        return {};
    }

    // ----- employer type and the filer row -----
    void SwitchEmployerType() {
        if (ale_) {
            (void)FetchFilerRow();
            LoadFilerMonthly();
        } else {
            // Leaving the large-employer tabs keeps what was entered on them.
            if (!PRREADONLY && PRIN.RecordID == kFilerRow) {
                StoreFilerMonthly();
                (void)Access_PRInsure().TryUpdate();
            }
            FetchProvider(PRE.ProviderID);
        }
        for (const char* tab : {"?TAB:1095C", "?TAB:1094C", "?TAB:1094CCONT"}) control(tab).hidden = !ale_;
        control("?TAB:1095B").hidden = ale_ != 0;
        control("?SHEET").choice = ale_ ? 2 : 1;  // the first tab of the type
        window_.display();
    }

    void LoadFilerMonthly() {
        const std::string offer = Chars(PRIN.MinimumOffer, 1, 13);
        const std::string aggregated = Chars(PRIN.AggregatedIndicator, 1, 13);
        const std::string relief = Chars(PRIN.TransitionReliefIndicator, 1, 13);
        for (std::size_t i = 0; i < 13; ++i) {
            minimum_offer_[i] = static_cast<std::uint8_t>(offer[i] == '1' ? 1 : offer[i] == '2' ? 2 : 0);
            aggregated_[i] = static_cast<std::uint8_t>(aggregated[i] == '1' ? 1 : 0);
            relief_[i] = clip(relief.substr(i, 1));
        }
        if (PRIN.AGGREGATEDGROUP == 0) {
            PRIN.AGGREGATEDGROUP = 2;
            if (!PRREADONLY) (void)Access_PRInsure().TryUpdate();
        }
    }

    void StoreFilerMonthly() {
        std::string offer, aggregated, relief;
        for (std::size_t i = 0; i < 13; ++i) {
            offer += static_cast<char>('0' + minimum_offer_[i]);
            aggregated += aggregated_[i] ? '1' : '0';
            relief += relief_[i].empty() ? ' ' : relief_[i][0];
        }
        PRIN.MinimumOffer = offer;
        PRIN.AggregatedIndicator = aggregated;
        PRIN.TransitionReliefIndicator = relief;
    }

    // The filer row in the buffer with its monthly entries and contact names, saved.
    void save_filer_row() {
        if (PRREADONLY || PRIN.RecordID != kFilerRow) return;
        StoreFilerMonthly();
        BuildContactNames(PRIN);
        (void)Access_PRInsure().TryUpdate();
    }

    void fill_members() {
        members_->clear();
        auto& ale = Access_PRALE();
        ale.Set();
        while (ale.Next() == data::Level::Benign)
            members_->add(
                {{Value(PRA.Name.clip()), Value(PRA.EIN.clip()), Value(static_cast<long long>(PRA.RECORDID))},
                 {}});
        if (members_->size()) members_->select(1);
    }

    void edit_member(int request_kind) {
        if (viewing_) return;
        if (core::RefusePayrollReadOnly()) return;
        const int row = members_->selected();
        PRA = PRALERecord{};
        if (request_kind != InsertRecord) {
            if (row < 1) return;
            PRA.RECORDID = static_cast<std::uint32_t>(members_->at(row).values[2].as_int());
            if (Access_PRALE().TryFetch(PRA_KEYRECORDID) != data::Level::Benign) return;
        }
        global_request() = request_kind;
        (void)ProcedureTable::instance().call("UpdatePRALE");
        fill_members();
    }

    // ----- printing, upload, closing -----
    void store_all() {
        window_.update();
        SaveEmployeeCodes();
        if (ale_) save_filer_row();
    }

    void print_forms() {
        store_all();
        if (!tagged() &&
            message(
                "You have not tagged any employees for form printing.|Are you sure you want to proceed with "
                "printing?",
                "Nothing Tagged", Icon::Question, "&Cancel|&Proceed") != 2)
            return;
        (void)ProcedureTable::instance().call(ale_ ? "PrintCoverageC" : "PrintCoverageB");
        after_run();
    }

    void upload() {
        if (core::RefusePayrollReadOnly()) return;
        store_all();
        auto& s = HealthCoverage();
        s.FORMFAMILY = ale_ ? 'C' : 'B';
        if (s.CORRECTED && !ale_) {
            if (!tagged()) {
                message("You have not tagged an employee for |correction uploading.", "No Tagged Employee",
                        Icon::Exclamation);
                return;
            }
            if (tagged() > 1) {
                message("You may only upload a correction for|one employee at a time.",
                        "Too Many Employees Tagged", Icon::Exclamation);
                return;
            }
        }
        if (s.CORRECTED) {
            if (ale_ && !tagged() &&
                message("You have not tagged an employee for uploading. Do you|wish to upload just the "
                        "Corrected Form 1094-C?",
                        "Confirm Uploading Without Employee", Icon::Question, "&Yes|&No") != 1)
                return;
            s.CorrectedReceiptID.clear();
            (void)ProcedureTable::instance().call("TransmittalCorrectionReceiptID");
            if (clip(s.CorrectedReceiptID).empty()) return;
        } else if (!tagged()) {
            message("You have not tagged any employees for uploading.", "No Tagged Employees",
                    Icon::Exclamation);
            return;
        }
        (void)ProcedureTable::instance().call("TransmitHealthCoverage");
        after_run();
    }

    void after_run() {
        if (ale_) {
            (void)FetchFilerRow();
            LoadFilerMonthly();
        }
        PRE = PREmpRecord{};
        PRE.EmployeeID = loaded_id_;
        (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        BuildCoveredIndividuals();
        LoadEmployeeCodes();
        show_employee();
    }

    // OK and the close box: the codes, the filer row, the employer type and the tags, the tags'
    // rows in one transaction. False keeps the window open.
    bool close_storing() {
        store_all();
        const FileResult kept = core::CompanySetupIni().write(kSetup, "ALE", ale_ ? "1" : "0");
        if (!kept.ok()) data::ShowFailure(kept.message + " Saving TarnockSetup.ini");
        if (!PRREADONLY) {
            data::UnitOfWork work({&Access_LimList()});
            if (!work) return false;
            auto& ll = Access_LimList();
            std::vector<LimListRecord> old;
            LL = LimListRecord{};
            LL.LimitsFile = "Health";
            LL.LimitID = 1;
            LL.ListName = "Tag";
            ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
            while (ll.Next() == data::Level::Benign && LL.LimitsFile == "Health" && LL.LimitID == 1 &&
                   LL.ListName == "Tag")
                old.push_back(LL);
            for (const auto& row : old) {
                LL = LimListRecord{};
                LL.RecordID = row.RecordID;
                if (ll.TryFetch(LL_KEYRECORDID) == data::Level::Benign) (void)work.Delete(ll);
            }
            for (const auto& row : HealthCoverage().EmployeeTagQueue) {
                if (!row.TAG) continue;
                (void)ll.PrimeRecord();
                LL.LimitsFile = "Health";
                LL.LimitID = 1;
                LL.ListName = "Tag";
                LL.Numeric = row.EMPLOYEEID;
                (void)work.Insert(ll);
            }
            if (work.Commit() != data::Level::Benign) {
                data::ShowFailure(clip(data::error()) + " Saving LimList");
                return false;
            }
        }
        HealthCoverage().CoveredIndividualQueue.free();
        closing_ = true;
        return true;
    }

    std::uint8_t ale_ = 0;
    std::uint8_t include_inactive_ = 1, include_terminated_ = 1, include_unpaid_ = 0;
    std::string series1all_, series2all_, start_month_ = "01";
    std::array<std::string, 12> series1_{}, series2_{};
    std::array<std::uint8_t, 13> minimum_offer_{}, aggregated_{};
    std::array<std::string, 13> relief_{};
    std::string company_address_, company_zip_;
    bool may_see_ssn_ = false;
    std::string ssn_;
    bool viewing_ = false;
    bool closing_ = false;
    int loaded_row_ = -1;
    std::uint32_t loaded_id_ = 0;
    std::unique_ptr<QueueList> employees_, covered_, members_;
};

}  // namespace

QALPR_WINDOW(UpdateHealthCoverageReporting, Window);

}  // namespace qal::reports::aca
