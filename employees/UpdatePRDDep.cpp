// One bank account of an employee's direct deposit, with the check of its ABA routing number and
// a look-up of the banks already entered for any employee.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/AbaRoutingNumber.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeSubForm.h"
#include "platform/data/records/PRDDep.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Group, "?GENERALGROUP", "General Information"},
    {K::Prompt, "?PRDD:BANKNAME:PROMPT", "Bank Name", "?GENERALGROUP"},
    {K::Entry, "?PRDD:BANKNAME", "", "?GENERALGROUP", "@s40"},
    {K::Button, "?LOOKUPBANK", "", "?GENERALGROUP"},
    {K::Prompt, "?PRDD:ROUTING:PROMPT", "ABA Routing", "?GENERALGROUP"},
    {K::Entry, "?PRDD:ROUTING", "", "?GENERALGROUP", "@s10"},
    {K::Prompt, "?PRDD:ACCOUNT:PROMPT", "Account Number", "?GENERALGROUP"},
    {K::Entry, "?PRDD:ACCOUNT", "", "?GENERALGROUP", "@s20"},
    {K::Prompt, "?PRDD:TYPE:PROMPT", "Account Type", "?GENERALGROUP"},
    {K::Option, "?PRDD:TYPE", "", "?GENERALGROUP"},
    {K::Radio, "?PRDD:TYPE:RADIO1", "Checking", "?PRDD:TYPE"},
    {K::Radio, "?PRDD:TYPE:RADIO2", "Savings", "?PRDD:TYPE"},
    {K::Group, "?TOTALSGROUP", "Deposit Totals"},
    {K::Prompt, "?PRDD:YTD:PROMPT", "Year to Date", "?TOTALSGROUP"},
    {K::String, "?PRDD:YTD", "", "?TOTALSGROUP", "@n-19.2"},
    {K::Prompt, "?PRDD:CURRENT:PROMPT", "Last Check Run", "?TOTALSGROUP"},
    {K::String, "?PRDD:CURRENT", "", "?TOTALSGROUP", "@n-19.2"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

constexpr FormField kFields[] = {
    {"?PRDD:BANKNAME", "PRDD:BankName"}, {"?PRDD:ROUTING", "PRDD:Routing"}, {"?PRDD:ACCOUNT", "PRDD:Account"},
    {"?PRDD:TYPE", "PRDD:TYPE"},         {"?PRDD:YTD", "PRDD:YTD"},         {"?PRDD:CURRENT", "PRDD:CURRENT"},
};

}  // namespace

class UpdatePRDDep final : public EmployeeSubForm {
  public:
    UpdatePRDDep() : EmployeeSubForm("UpdatePRDDep", "P192$QUICKWINDOW", Access_PRDDep(), "PRDD:EMPLOYEEID") {
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?PRDD:TYPE:RADIO1").radio_value = Value("C");
        control("?PRDD:TYPE:RADIO2").radio_value = Value("S");
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help_topic("UpdatePRDDep");
        add_case_memory("?PRDD:BANKNAME", "PRDD:BankName");
        use_window_options(false);  // opens where its layout puts it
    }

    void set_alerts() override {
        EmployeeSubForm::set_alerts();
        if (!window_.alerted(key::F2)) window_.alerted_keys.push_back(key::F2);
    }

    int take_event() override {
        if (event() == event::AlertKey && keycode() == key::F2) {
            if (window_.focus() == window_.number("?PRDD:BANKNAME")) press("?LOOKUPBANK");
            return Benign;
        }
        return EmployeeSubForm::take_event();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?LOOKUPBANK")) {
            look_up_bank();
            return Benign;
        }
        if (f == window_.number("?PRDD:ROUTING") && !accept_all() && !check_routing()) return Notify;
        return EmployeeSubForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        return r == InsertRecord ? "Adding" : r == ChangeRecord ? "Changing" : "View Record";
    }

    void prime_row() override { PRDD.TYPE = "C"; }

    // The routing number as typed: nine digits, and a check digit the user may overrule.
    bool check_routing() {
        const std::string routing = PRDD.Routing.clip();
        if (routing.empty()) return true;
        switch (CheckAbaRouting(routing)) {
            case RoutingCheck::Valid:
                return true;
            case RoutingCheck::NotNineDigits:
                message("The ABA Routing Number must be 9 numeric digits in length", "Invalid Number",
                        Icon::Information);
                select("?PRDD:ROUTING");
                return false;
            case RoutingCheck::BadCheckDigit:
                if (message("The Routing Number you have entered does not appear to |be a valid ABA Routing "
                            "Number. Do you want to keep the|number you have entered?",
                            "Confirm Invalid Routing Number", Icon::Question, BUTTON_YES | BUTTON_NO,
                            BUTTON_NO) == BUTTON_YES)
                    return true;
                select("?PRDD:ROUTING");
                return false;
        }
        return true;
    }

    void look_up_bank() {
        window_.update();
        BankListChoice = {};
        (void)ProcedureTable::instance().call("LookupBank");
        if (clip(BankListChoice.name).empty()) return;
        PRDD.BankName = BankListChoice.name.substr(0, 40);
        PRDD.Routing = BankListChoice.routing;
        window_.display();
    }

    bool ok_checks() override {
        const std::pair<const char*, std::string> required[] = {{"?PRDD:BANKNAME", PRDD.BankName.clip()},
                                                                {"?PRDD:ROUTING", PRDD.Routing.clip()},
                                                                {"?PRDD:ACCOUNT", PRDD.Account.clip()}};
        for (const auto& [entry, value] : required) {
            if (value.empty()) {
                select(entry);
                return false;
            }
        }
        if (!RoutingIsNumeric(PRDD.Routing.str())) {
            message(
                "The value entered into the Routing Number field contains|at least one character that is "
                "not valid. This character|may or may not be visible. Please re-enter the Routing|Number.",
                "Invalid Character", Icon::Information);
            select("?PRDD:ROUTING");
            return false;
        }
        return true;
    }
};

QALPR_WINDOW(UpdatePRDDep, Form);

}  // namespace qal::employees
