// The form of one saved check register definition: the checking account, the check numbers, fiscal
// periods and dates the register takes, its deductions and employees, and how employees are shown.
// Another user's locked definition opens with everything but the identification choice frozen.
#include <algorithm>
#include <iterator>
#include <set>

#include "core/FailureMessage.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "paychecks/run/BrowsePRCheckRegisterLimits.h"
#include "paychecks/run/PrintPRCkRegister.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Group, "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:REPORTTITLE:PROMPT", "Report Title", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:REPORTTITLE", "", "?DISABLEGROUP", "@s40"},
    {ControlKind::Prompt, "?GLL:USERID:PROMPT", "User", "?DISABLEGROUP"},
    {ControlKind::DropList, "?GLL:USERID", "", "?DISABLEGROUP"},
    {ControlKind::Check, "?GLL:LOCKED", "Lock", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:ACCOUNTFROM:PROMPT", "Checking Account", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:ACCOUNTFROM", "", "?DISABLEGROUP", "@s12"},
    {ControlKind::Button, "?CALLLOOKUP:ACCOUNTFROM", "", "?DISABLEGROUP"},
    {ControlKind::String, "?GLM:DESCRIPTION", "", "?DISABLEGROUP"},
    {ControlKind::Check, "?GLL:SELECTEDDATES", "Selected Dates", "?DISABLEGROUP"},
    {ControlKind::Option, "?GLL:SELECTEDJOURNALS", "", "?DISABLEGROUP"},
    {ControlKind::Radio, "?GLL:SELECTEDJOURNALS:RADIO1", "Check Dates", "?GLL:SELECTEDJOURNALS"},
    {ControlKind::Radio, "?GLL:SELECTEDJOURNALS:RADIO2", "Posted Dates", "?GLL:SELECTEDJOURNALS"},
    {ControlKind::Prompt, "?GLL:DATEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:DATEFROM", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATEFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:DATETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:DATETO", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:DATETO", "", "?DISABLEGROUP"},
    {ControlKind::Check, "?GLL:SELECTEDFP", "Select Fiscal Periods:", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:FPFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Spin, "?GLL:FPFROM", "", "?DISABLEGROUP", "@n5"},
    {ControlKind::Button, "?CALLLOOKUP:FPFROM", "", "?DISABLEGROUP"},
    {ControlKind::String, "?FPFROMTEXT", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:FPTO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Spin, "?GLL:FPTO", "", "?DISABLEGROUP", "@n5"},
    {ControlKind::Button, "?CALLLOOKUP:FPTO", "", "?DISABLEGROUP"},
    {ControlKind::String, "?FPTOTEXT", "", "?DISABLEGROUP"},
    {ControlKind::Check, "?GLL:SELECTEDCHECKS", "Select Check Numbers:", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:COSTCODEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:COSTCODEFROM", "", "?DISABLEGROUP", "@s10"},
    {ControlKind::Prompt, "?GLL:COSTCODETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:COSTCODETO", "", "?DISABLEGROUP", "@s10"},
    {ControlKind::Check, "?GLL:SELECTEDREF", "Select Payroll Deductions", "?DISABLEGROUP"},
    {ControlKind::Button, "?DEDUCTIONLIST", "List of Deductions to Include", "?DISABLEGROUP"},
    {ControlKind::Check, "?GLL:INCLUDEMARKED", "Include Direct Deposit Deductions in Net Pay",
     "?DISABLEGROUP"},
    {ControlKind::Option, "?GLL:SELECTEDJOBS", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?GLL:SELECTEDJOBS:RADIO1", "All", "?GLL:SELECTEDJOBS"},
    {ControlKind::Radio, "?GLL:SELECTEDJOBS:RADIO2", "Range", "?GLL:SELECTEDJOBS"},
    {ControlKind::Radio, "?GLL:SELECTEDJOBS:RADIO3", "List", "?GLL:SELECTEDJOBS"},
    {ControlKind::Prompt, "?GLL:JOURNALFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:JOURNALFROM", "", "?DISABLEGROUP", "@n_7b"},
    {ControlKind::Button, "?CALLLOOKUP:JOURNALFROM", "", "?DISABLEGROUP"},
    {ControlKind::String, "?EMPLOYEEFROMNAME", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?GLL:JOURNALTO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?GLL:JOURNALTO", "", "?DISABLEGROUP", "@n_7b"},
    {ControlKind::Button, "?CALLLOOKUP:JOURNALTO", "", "?DISABLEGROUP"},
    {ControlKind::String, "?EMPLOYEETONAME", "", "?DISABLEGROUP"},
    {ControlKind::Button, "?EDITLIST", "Edit List", "?DISABLEGROUP"},
    {ControlKind::Button, "?DEFAULTS", "Load Defaults", "?DISABLEGROUP"},
    {ControlKind::Option, "?GLL:TYPEE", "Employee Identification"},
    {ControlKind::Radio, "?GLL:TYPEE:RADIO1", "Employee ID", "?GLL:TYPEE"},
    {ControlKind::Radio, "?GLL:TYPEE:RADIO2", "Social Security Number", "?GLL:TYPEE"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
    {ControlKind::Button, "?HELP", "&Help"},
    {ControlKind::Button, "?PRINT", "Save and &Print"},
};

constexpr framework::FormField kFields[] = {
    {"?GLL:REPORTTITLE", "GLL:ReportTitle"},
    {"?GLL:USERID", "GLL:USERID"},
    {"?GLL:LOCKED", "GLL:LOCKED"},
    {"?GLL:ACCOUNTFROM", "GLL:AccountFrom"},
    {"?GLL:SELECTEDDATES", "GLL:SELECTEDDATES"},
    {"?GLL:SELECTEDJOURNALS", "GLL:SELECTEDJOURNALS"},
    {"?GLL:DATEFROM", "GLL:DATEFROM"},
    {"?GLL:DATETO", "GLL:DATETO"},
    {"?GLL:SELECTEDFP", "GLL:SELECTEDFP"},
    {"?GLL:FPFROM", "GLL:FPFROM"},
    {"?GLL:FPTO", "GLL:FPTO"},
    {"?GLL:SELECTEDCHECKS", "GLL:SELECTEDCHECKS"},
    {"?GLL:COSTCODEFROM", "GLL:CostCodeFrom"},
    {"?GLL:COSTCODETO", "GLL:CostCodeTo"},
    {"?GLL:SELECTEDREF", "GLL:SELECTEDREF"},
    {"?GLL:INCLUDEMARKED", "GLL:INCLUDEMARKED"},
    {"?GLL:SELECTEDJOBS", "GLL:SELECTEDJOBS"},
    {"?GLL:JOURNALFROM", "GLL:JOURNALFROM"},
    {"?GLL:JOURNALTO", "GLL:JOURNALTO"},
    {"?GLL:TYPEE", "GLL:TYPEE"},
};

// A switch and the controls it enables.
struct Governed {
    const char* control;
    std::uint8_t GLLimitsRecord::*field;
    std::uint8_t when;  // the value that enables
    std::initializer_list<const char*> controls;
};

const Governed kGoverned[] = {
    {"?GLL:SELECTEDDATES",
     &GLLimitsRecord::SELECTEDDATES,
     1,
     {"?GLL:SELECTEDJOURNALS", "?GLL:DATEFROM", "?CALENDAR:DATEFROM", "?GLL:DATETO", "?CALENDAR:DATETO"}},
    {"?GLL:SELECTEDFP",
     &GLLimitsRecord::SELECTEDFP,
     1,
     {"?GLL:FPFROM", "?CALLLOOKUP:FPFROM", "?FPFROMTEXT", "?GLL:FPTO", "?CALLLOOKUP:FPTO", "?FPTOTEXT"}},
    {"?GLL:SELECTEDCHECKS", &GLLimitsRecord::SELECTEDCHECKS, 1, {"?GLL:COSTCODEFROM", "?GLL:COSTCODETO"}},
    {"?GLL:SELECTEDREF", &GLLimitsRecord::SELECTEDREF, 1, {"?DEDUCTIONLIST"}},
    {"?GLL:SELECTEDJOBS",
     &GLLimitsRecord::SELECTEDJOBS,
     1,
     {"?GLL:JOURNALFROM", "?CALLLOOKUP:JOURNALFROM", "?EMPLOYEEFROMNAME", "?GLL:JOURNALTO",
      "?CALLLOOKUP:JOURNALTO", "?EMPLOYEETONAME"}},
    {"?GLL:SELECTEDJOBS", &GLLimitsRecord::SELECTEDJOBS, 2, {"?EDITLIST"}},
};

std::string employee_name(const Decimal& id) {
    PRE.EmployeeID = static_cast<std::uint32_t>(id.to_int64());
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) return {};
    return PRE.FullName.clip();
}

std::string period_text(const Decimal& period) {
    GLF.FiscalPeriod = static_cast<std::uint16_t>(period.to_int64());
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != data::Level::Benign) return {};
    return GLF.Description.clip();
}

std::string account_text(std::string_view account) {
    GLM.Account = account;
    if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != data::Level::Benign) return {};
    return GLM.Description.clip();
}

void prime_new() {
    GLL.REPORT = kCheckRegisterReport;
    GLL.USERID = UserID.view();
}

}  // namespace

class UpdatePRCheckRegisterLimits final : public framework::UpdateForm {
  public:
    UpdatePRCheckRegisterLimits()
        : UpdateForm("UpdatePRCheckRegisterLimits", Access_GLLimits(), "UPDATEWINDOW") {
        ok_on_f10 = false;
        window_.add_controls(kControls);
        const std::pair<const char*, Value> radios[] = {{"?GLL:SELECTEDJOURNALS:RADIO1", Value(0)},
                                                        {"?GLL:SELECTEDJOURNALS:RADIO2", Value(1)},
                                                        {"?GLL:SELECTEDJOBS:RADIO1", Value(0)},
                                                        {"?GLL:SELECTEDJOBS:RADIO2", Value(1)},
                                                        {"?GLL:SELECTEDJOBS:RADIO3", Value(2)},
                                                        {"?GLL:TYPEE:RADIO1", Value(0)},
                                                        {"?GLL:TYPEE:RADIO2", Value(1)}};
        for (const auto& [radio, value] : radios) control(radio).radio_value = value;
        control("?PRINT").icon = "print.ico";
        for (const char* d : {"?GLL:DATEFROM", "?GLL:DATETO"})
            control(d).alerted_keys.push_back(framework::key::F2);
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        add_lookup({.entry = "?GLL:ACCOUNTFROM",
                    .find =
                        [](const Value& v) {
                            GLM.Account = v.as_text();
                            return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
                        },
                    .picker = "BROWSEGLMASTER",
                    .picked = [] { return Value(GLM.Account.clip()); },
                    .button = "?CALLLOOKUP:ACCOUNTFROM",
                    .position = [](const Value& v) { GLM.Account = v.as_text(); },
                    .after = [this] { show_texts(); }});
        for (const auto& [entry, button] : {std::pair{"?GLL:JOURNALFROM", "?CALLLOOKUP:JOURNALFROM"},
                                            std::pair{"?GLL:JOURNALTO", "?CALLLOOKUP:JOURNALTO"}})
            add_lookup({.entry = entry,
                        .find = [](const Value& v) { return !employee_name(v.as_decimal()).empty(); },
                        .picker = "BrowsePREmp",
                        .picked = [] { return Value(PRE.EmployeeID); },
                        .button = button,
                        .position =
                            [](const Value& v) {
                                PRE.EmployeeID = static_cast<std::uint32_t>(v.as_decimal().to_int64());
                            },
                        .after = [this] { show_texts(); }});
        for (const auto& [entry, button] :
             {std::pair{"?GLL:FPFROM", "?CALLLOOKUP:FPFROM"}, std::pair{"?GLL:FPTO", "?CALLLOOKUP:FPTO"}})
            add_lookup({.entry = entry,
                        .find = [](const Value&) { return true; },
                        .picker = "BROWSEGLFISCAL",
                        .picked = [] { return Value(static_cast<long long>(GLF.FiscalPeriod)); },
                        .button = button,
                        .position =
                            [](const Value& v) {
                                GLF.FiscalPeriod = static_cast<std::uint16_t>(v.as_decimal().to_int64());
                            },
                        .after = [this] { show_texts(); }});
    }

    int init() override {
        const int rc = UpdateForm::init();
        if (request == framework::DeleteRecord) return rc;
        for (auto* f : {&Access_GLMaster(), &Access_GLFISCAL(), &Access_PREmp(), &Access_UserFile()})
            f->UseFile();
        if (GLL.USERID.clip().empty()) GLL.USERID = UserID.view();
        fill_owner_list();
        period_range();
        if (GLL.LOCKED == 1 && !text_equal(GLL.USERID.clip(), UserID.view()))
            control("?DISABLEGROUP").disabled = true;
        switch (request) {
            case framework::InsertRecord:
                window_.title = "Adding a PR Check Register Report  (New)";
                break;
            case framework::ChangeRecord:
                window_.title = "Changing a PR Check Register Report  (" + GLL.ReportTitle.clip() + ")";
                break;
            case framework::ViewRecord:
                window_.title = "View Record";
                break;
            default:
                break;
        }
        set_help(
            "?HELP",
            "html/PR_Check_Register_Listing.htm#pr_insert_or_change_a_payroll_check_register_report_screen");
        window_.alerted_keys.push_back(framework::key::F10);
        show_texts();
        apply_enable_rules();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (std::any_of(std::begin(kGoverned), std::end(kGoverned),
                        [&](const Governed& g) { return name == g.control; })) {
            window_.update();
            apply_enable_rules();
        } else if (name == "?PRINT") {
            save_and_print();
        } else if (name == "?DEFAULTS") {
            load_defaults();
        } else if (name == "?DEDUCTIONLIST") {
            edit_register_list("PRDed");
        } else if (name == "?EDITLIST") {
            edit_register_list("EmployeeID");
        } else if (name == "?CALENDAR:DATEFROM" || name == "?CALENDAR:DATETO") {
            window_.update();
            Day& date = name == "?CALENDAR:DATEFROM" ? GLL.DATEFROM : GLL.DATETO;
            if (const auto d = framework::calendar("Select a Date", date ? date : today())) date = *d;
            window_.display();
        } else if (name == "?GLL:FPFROM" || name == "?GLL:FPTO") {
            window_.update();
            show_texts();
        }
        return UpdateForm::take_accepted();
    }

    int take_selected() override {
        // Entering an empty To takes the From.
        const std::string& name = window_.control(field()).name();
        if (name == "?GLL:DATETO" && GLL.DATETO == 0 && GLL.DATEFROM != 0) {
            GLL.DATETO = GLL.DATEFROM;
            window_.display();
        } else if (name == "?GLL:COSTCODETO" && GLL.CostCodeTo.clip().empty() &&
                   !GLL.CostCodeFrom.clip().empty()) {
            GLL.CostCodeTo = GLL.CostCodeFrom;
            window_.display();
        }
        return UpdateForm::take_selected();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            if (name == "?GLL:DATEFROM") post(framework::event::Accepted, "?CALENDAR:DATEFROM");
            if (name == "?GLL:DATETO") post(framework::event::Accepted, "?CALENDAR:DATETO");
        }
        return UpdateForm::take_field_event();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F10) {
            post(framework::event::Accepted, "?OK");
            return framework::Benign;
        }
        return UpdateForm::take_window_event();
    }

    int take_completed() override {
        GLL.MODIFYDATE = today();
        return UpdateForm::take_completed();
    }

    // A cancelled new definition leaves none of the lists its form made.
    int take_close_event() override {
        const bool adding = request == framework::InsertRecord;
        const std::uint32_t proposed = GLL.LimitID;
        const int rc = UpdateForm::take_close_event();
        if (rc == framework::Benign && adding && response == framework::RequestCancelled)
            (void)core::DropListRowsAddedFor(kCheckRegisterLimitsFile, proposed, procedure());
        return rc;
    }

  protected:
    void prime_fields() override {
        GLL.LimitID = core::FirstIdWithoutListRows(kCheckRegisterLimitsFile, GLL.LimitID);
        prime_new();
        Access_Systems().UseFile();
        Access_Systems().Set();
        if (Access_Systems().Next() == data::Level::Benign) GLL.AccountFrom = SYS.PRChecking.view();
    }

  private:
    void fill_owner_list() {
        auto& owners = control("?GLL:USERID");
        owners.items.clear();
        const UserFileRecord saved = USR;
        Access_UserFile().Set(USR_KEYUSERID);
        while (Access_UserFile().Next() == data::Level::Benign)
            owners.items.push_back({USR.USERID.clip(), Value(USR.USERID.clip())});
        USR = saved;
    }

    // The periods may run from the first period on file to the last, in the file's order.
    void period_range() {
        Access_GLFISCAL().Set();
        bool first = true;
        long long low = 0, high = 0;
        while (Access_GLFISCAL().Next() == data::Level::Benign) {
            if (first) low = GLF.FiscalPeriod;
            high = GLF.FiscalPeriod;
            first = false;
        }
        for (const char* c : {"?GLL:FPFROM", "?GLL:FPTO"}) {
            control(c).low = Value(low);
            control(c).high = Value(high);
        }
    }

    void show_texts() {
        control("?GLM:DESCRIPTION").text = account_text(GLL.AccountFrom.clip());
        control("?FPFROMTEXT").text = period_text(GLL.FPFROM);
        control("?FPTOTEXT").text = period_text(GLL.FPTO);
        control("?EMPLOYEEFROMNAME").text = employee_name(GLL.JOURNALFROM);
        control("?EMPLOYEETONAME").text = employee_name(GLL.JOURNALTO);
        window_.display();
    }

    void apply_enable_rules() {
        for (const Governed& g : kGoverned)
            for (const char* c : g.controls) control(c).disabled = GLL.*g.field != g.when;
        window_.display();
    }

    // The id a new definition showed is a proposal taken at the insert: when another station took
    // it meanwhile, the lists made on the form follow the definition to its id.
    bool save() override {
        const std::uint32_t proposed = GLL.LimitID;
        const bool adding = request == framework::InsertRecord;
        const std::set<std::uint32_t> carried =
            adding ? core::ListRowsAddedFor(kCheckRegisterLimitsFile, proposed) : std::set<std::uint32_t>{};
        if (carried.empty()) return UpdateForm::save();
        data::UnitOfWork work({&Access_GLLimits(), &Access_LimList()});
        if (!work) return false;
        if (!UpdateForm::save()) return false;
        const GLLimitsRecord definition = GLL;
        if (GLL.LimitID != proposed && !core::CarryListRows(work, carried, GLL.LimitID, procedure()))
            return false;
        GLL = definition;
        if (work.Commit() != data::Level::Benign) {
            core::ShowFailure(data::error() + " Saving GLLimits", procedure());
            return false;
        }
        core::ForgetListRowsAddedFor(kCheckRegisterLimitsFile, proposed);
        return true;
    }

    void save_and_print() {
        window_.update();
        GLL.MODIFYDATE = today();
        const bool adding = request == framework::InsertRecord;
        if (!save()) return;
        if (adding) request = framework::ChangeRecord;
        const std::uint32_t id = GLL.LimitID;
        print_register_definition(id);
        GLL.LimitID = id;
        (void)Access_GLLimits().TryFetch(GLL_KEYLIMITID);
        window_.display();
    }

    void load_defaults() {
        if (message("Are you sure you want to replace the displayed|limits with default limits?",
                    "Confirm Loading Default Limits", Icon::Question, "&Yes|&No", 2) != 1)
            return;
        const std::uint32_t id = GLL.LimitID;
        const std::string title = GLL.ReportTitle.clip();
        GLL = GLLimitsRecord{};
        GLL.LimitID = id;
        GLL.ReportTitle = title;
        prime_new();
        show_texts();
        apply_enable_rules();
    }
};

QALPR_WINDOW(UpdatePRCheckRegisterLimits, Form);

}  // namespace qal::paychecks
