// The employee's direct-deposit settings and bank accounts. The settings live in the PREmp
// buffer and are saved with the employee; the accounts are written at once by their own form.
#include <memory>
#include <string>

#include "core/AccessRights.h"
#include "core/EmployeeSecrets.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRows.h"
#include "employees/EmployeeSubForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/view_manager.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Check, "?DIRECTDEPOSITTF", "Use Direct Deposit for This Employee"},
    {K::Group, "?GROUP1"},
    {K::Check, "?PRENOTIFICATIONTF", "Pre-Notification", "?GROUP1"},
    {K::List, "?LIST", "", "?GROUP1"},
    {K::Button, "?INSERT", "&Add", "?GROUP1"},
    {K::Button, "?CHANGE", "&Change", "?GROUP1"},
    {K::Button, "?DELETE", "&Delete", "?GROUP1"},
    {K::Check, "?PRE:DIRECTDEPOSITFULLAMT", "Direct Deposit Full Amount", "?GROUP1"},
    {K::Prompt, "?FULLAMOUNTACCOUNT:PROMPT", "Use This Account:", "?GROUP1"},
    {K::DropList, "?FULLAMOUNTACCOUNT", "", "?GROUP1"},
    {K::Prompt, "?PRE:VOUCHERPASSWORD:PROMPT", "Password for emailed voucher pdf", "?GROUP1"},
    {K::Entry, "?PRE:VOUCHERPASSWORD", "", "?GROUP1", "@s20"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
};

std::uint32_t account_number(const std::string& text) {
    const std::string t = clip(text);
    if (t.empty() || t.size() > 10 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
    const auto n = std::stoull(t);
    return n > 0xFFFFFFFFull ? 0 : static_cast<std::uint32_t>(n);
}

}  // namespace

class UpdateDirectDeposit final : public WindowManager {
  public:
    UpdateDirectDeposit() : WindowManager("UpdateDirectDeposit", "P159$WINDOW") {
        window_.add_controls(kControls);
        control("?DIRECTDEPOSITTF")
            .bind(bind([this] { return Value(use_ ? 1 : 0); },
                       [this](const Value& v) { use_ = v.as_int() != 0; }));
        control("?PRENOTIFICATIONTF")
            .bind(bind([this] { return Value(prenote_ ? 1 : 0); },
                       [this](const Value& v) { prenote_ = v.as_int() != 0; }));
        control("?PRE:DIRECTDEPOSITFULLAMT")
            .bind(bind([] { return Value(static_cast<int>(PRE.DirectDepositFullAmt)); },
                       [](const Value& v) {
                           PRE.DirectDepositFullAmt = static_cast<std::uint8_t>(v.as_int() != 0);
                       }));
        control("?FULLAMOUNTACCOUNT")
            .bind(bind(
                [] {
                    return Value(static_cast<long long>(account_number(PRE.DirectDepAccountNumber.str())));
                },
                [](const Value& v) {
                    PRE.DirectDepAccountNumber = v.as_int() > 0 ? std::to_string(v.as_int()) : std::string();
                }));
        auto& password = control("?PRE:VOUCHERPASSWORD");
        password.password = true;  // masked, and never offered to the type-ahead history
        password.bind(bind(password_));

        control("?LIST").columns = {{.heading = "Description", .width = 120, .picture = "@s40"},
                                    {.heading = "Routing", .width = 44, .picture = "@s10"},
                                    {.heading = "Account", .width = 80, .picture = "@s20"},
                                    {.heading = "Type", .width = 20, .picture = "@s1"}};
        list_ = std::make_unique<GuardedRows>(*this, "?LIST", Access_PRDDep(), PRDD_KEYEMPLOYEEID);
        list_->add_fields({{"PRDD:BankName"},
                           {"PRDD:Routing"},
                           {"PRDD:Account"},
                           {"PRDD:TYPE"},
                           {"PRDD:EMPLOYEEID", false},
                           {"PRDD:RECORDID", false}});
        list_->add_range(1, "PRDD:EMPLOYEEID", "PRE:EmployeeID");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        list_->set_update_number(1);
        // a delete writes at once: not for a read-only user (the form refuses its own OK)
        list_->guard = [](int r) { return r != DeleteRecord || !core::RefusePayrollReadOnly(); };
        list_->after = [this](int) { load_accounts(); };
        set_update(1, "UpdatePRDDep");
        press_on_key(key::Insert, "?INSERT");
        press_on_key(key::F10, "?CLOSE");
        set_close_control("?CLOSE");
        set_help("?HELP", "html/PR_Employees.htm#pr_direct_deposit_information__button_");
    }

    int init() override {
        (void)Relate_PRDDep().Open();
        take_request();
        if (request != ViewRecord) list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        use_ = PRE.DirectDeposit != 0;
        prenote_ = PRE.DirectDeposit != 1;
        control("?GROUP1").disabled = !use_;
        load_accounts();
        window_.title = "Direct Deposit Info for " + PRE.FullName.clip();
        return WindowManager::init();
    }

    int kill() override {
        const int rc = WindowManager::kill();
        (void)Relate_PRDDep().Close();
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?DIRECTDEPOSITTF")) {
            control("?GROUP1").disabled = !use_;
        } else if (f == window_.number("?CLOSE") && PRE.DirectDepositFullAmt != 0 &&
                   PRE.DirectDepAccountNumber.clip().empty()) {
            message("Select an account for the direct deposit |of the full payment amount.",
                    "Please Supply Account", Icon::Information);
            select("?FULLAMOUNTACCOUNT");
            return Notify;
        }
        return WindowManager::take_accepted();
    }

    int take_close_event() override {
        if (PRE.DirectDepositFullAmt != 0 && control("?FULLAMOUNTACCOUNT").choice == 0) {
            message("Select an account for the direct deposit of the full payment amount.",
                    "Please Supply Account", Icon::Information);
            response = NoResponse;
            select("?FULLAMOUNTACCOUNT");
            return Notify;
        }
        PRE.DirectDeposit = !use_ ? 0 : prenote_ ? 2 : 1;
        // Sealed by the secrets helper, never kept in the employee buffer; blank leaves it as it was.
        if (!clip(password_).empty()) (void)core::voucher_password::Store(PRE.EmployeeID, password_);
        password_.clear();
        if (response == NoResponse) response = RequestCompleted;
        return WindowManager::take_close_event();
    }

  private:
    // The employee's accounts for the full amount; an account no longer on file is no longer the
    // full-amount account.
    void load_accounts() {
        auto& drop = control("?FULLAMOUNTACCOUNT");
        drop.items.clear();
        bool chosen_found = false;
        const auto chosen = account_number(PRE.DirectDepAccountNumber.str());
        {
            KeptRecord keep(Access_PRDDep());
            data::View rows(Access_PRDDep());
            rows.Order(PRDD_KEYEMPLOYEEID);
            rows.Range({Value(static_cast<long long>(PRE.EmployeeID))});
            if (rows.Open() == data::Level::Benign) {
                while (rows.Next() == data::Level::Benign) {
                    drop.items.push_back(
                        {PRDD.BankName.clip(), Value(static_cast<long long>(PRDD.RECORDID))});
                    if (chosen != 0 && PRDD.RECORDID == chosen) chosen_found = true;
                }
                rows.Close();
            }
        }
        if (!PRE.DirectDepAccountNumber.clip().empty() && !chosen_found) PRE.DirectDepAccountNumber = "";
        window_.display(drop.number());
    }

    bool use_ = false;
    bool prenote_ = true;
    std::string password_;
    std::unique_ptr<GuardedRows> list_;
};

QALPR_WINDOW(UpdateDirectDeposit, Window);

}  // namespace qal::employees
