// The employee's overview password: set, replaced or removed, a password that exists only after
// it was typed correctly. Only its salted hash is kept, apart from the employee record, and it is
// kept when OK is pressed here: the employee record's own password field stays blank.
#include <array>

#include "core/AccessRights.h"
#include "core/EmployeeSecrets.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 6> controls{{
    {K::Prompt, "?CURRENTPASSWORD:PROMPT", "Current Password"},
    {K::Entry, "?CURRENTPASSWORD", "", "", "@s10"},
    {K::Prompt, "?NEWPASSWORD:PROMPT", "New Password"},
    {K::Entry, "?NEWPASSWORD", "", "", "@s10"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
}};

}  // namespace

class EditOVPassword final : public WindowManager {
  public:
    EditOVPassword() : WindowManager("EditOVPassword", "P147$WINDOW") {
        window_.title = "Password";
        window_.add_controls(controls);
        for (const char* c : {"?CURRENTPASSWORD", "?NEWPASSWORD"}) control(c).password = true;
        control("?CURRENTPASSWORD").bind(bind(current_));
        control("?NEWPASSWORD").bind(bind(new_));
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        current_.clear();
        new_.clear();
        employee_ = PRE.EmployeeID;
        has_password_ = core::overview_password::IsSet(employee_);
        verified_ = !has_password_;
        const int rc = WindowManager::init();
        control("?NEWPASSWORD").disabled = has_password_;
        control("?CURRENTPASSWORD").disabled = !has_password_;
        window_.display();
        return rc;
    }

    int first_focus() const override {
        return window_.number(has_password_ ? "?CURRENTPASSWORD" : "?NEWPASSWORD");
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?CURRENTPASSWORD") && !accept_all()) {
            check_current();
            return Benign;
        }
        if (f == window_.number("?OK")) {
            ok();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    void check_current() {
        window_.update();
        if (!core::overview_password::Matches(employee_, current_)) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("In order to change the password, you must first correctly enter the current password.",
                    "Invalid Password", Icon::Information);
            select("?CURRENTPASSWORD");
            return;
        }
        verified_ = true;
        control("?NEWPASSWORD").disabled = false;
        select("?NEWPASSWORD");
    }

    void ok() {
        window_.update();
        if (!clip(new_).empty() && verified_) {
            if (keep(new_)) close(RequestCompleted);
            return;
        }
        if (!clip(new_).empty() || !core::overview_password::Matches(employee_, current_)) {
            close(RequestCancelled);
            return;
        }
        if (message("Are you sure you want to remove the password all together?", "Confirm Password Removal",
                    Icon::Question, std::string("&Yes|&No"), 2) != 1)
            return;
        if (keep("")) close(RequestCompleted);
    }

    // Kept with the employee's save (at once outside the employee form); the read-only refusal is made here.
    bool keep(const std::string& password) {
        if (core::RefusePayrollReadOnly()) return false;
        if (employee_ == 0) {
            message("Please enter the Employee ID before the password.", "Missing Employee ID",
                    Icon::Information);
            return false;
        }
        if (!core::overview_password::Set(employee_, password)) return false;
        PRE.Password = "";  // never a password in the employee record
        return true;
    }

    std::string current_, new_;
    std::uint32_t employee_ = 0;
    bool has_password_ = false;
    bool verified_ = false;
};

QALPR_WINDOW(EditOVPassword, Window);

}  // namespace qal::employees
