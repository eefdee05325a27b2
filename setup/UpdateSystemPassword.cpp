// The suite's system password, set or replaced by a user who may change the payroll set-up: the
// current one first when there is one, the new one typed twice, every entry masked. Only its hash
// is kept.
#include <array>
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/SystemPassword.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 8> kControls{{
    {K::Prompt, "?CURRENTPASSWORD:PROMPT", "Current System Password:"},
    {K::Entry, "?CURRENTPASSWORD", "", "", "@s20"},
    {K::Prompt, "?NEWPASSWORD:PROMPT", "New System Password:"},
    {K::Entry, "?NEWPASSWORD", "", "", "@s20"},
    {K::Prompt, "?CONFIRMPASSWORD:PROMPT", "New Password Again:"},
    {K::Entry, "?CONFIRMPASSWORD", "", "", "@s20"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
}};

constexpr const char* kLogArea = "Setup Payroll";

}  // namespace

class UpdateSystemPassword final : public WindowManager {
  public:
    UpdateSystemPassword() : WindowManager("UpdateSystemPassword") {
        window_.title = "System Password";
        window_.add_controls(kControls);
        for (const char* c : {"?CURRENTPASSWORD", "?NEWPASSWORD", "?CONFIRMPASSWORD"})
            control(c).password = true;
        control("?CURRENTPASSWORD").bind(bind(current_));
        control("?NEWPASSWORD").bind(bind(new_));
        control("?CONFIRMPASSWORD").bind(bind(again_));
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        response = RequestCancelled;
        if (core::RefuseSetupReadOnly()) return Notify;
        if (!core::UserHasRight(&UserFileRecord::SetupChangeRight)) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("Your user access level is insufficient to change the System Password.", "Access Denied",
                    Icon::Exclamation);
            return Notify;
        }
        has_password_ = core::system_password::IsSet();
        const int rc = WindowManager::init();
        for (const char* c : {"?CURRENTPASSWORD:PROMPT", "?CURRENTPASSWORD"})
            control(c).hidden = !has_password_;
        window_.display();
        return rc;
    }

    int first_focus() const override {
        return window_.number(has_password_ ? "?CURRENTPASSWORD" : "?NEWPASSWORD");
    }

    int take_accepted() override {
        if (field() == window_.number("?OK")) {
            ok();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    void ok() {
        window_.update();
        if (has_password_ && !core::system_password::Check(current_)) {
            core::WriteSecurityLog(kLogArea, "Wrong system password entered to change it");
            message("Please enter the correct System Password.", "Incorrect Password", Icon::Exclamation);
            select("?CURRENTPASSWORD");
            return;
        }
        if (clip(new_).empty()) {
            message("Please enter the new System Password.", "New Password Required", Icon::Information);
            select("?NEWPASSWORD");
            return;
        }
        if (upper(clip(new_)) != upper(clip(again_))) {
            message("The new System Password was not typed the same way twice.|Please type it again.",
                    "Passwords Differ", Icon::Exclamation);
            again_.clear();
            window_.display();
            select("?CONFIRMPASSWORD");
            return;
        }
        if (!core::system_password::Set(new_)) {
            data::ShowFailure(clip(data::error()) + " Saving CONTROL");
            return;
        }
        core::WriteSecurityLog(kLogArea, has_password_ ? "System password changed" : "System password set");
        close(RequestCompleted);
    }

    std::string current_, new_, again_;
    bool has_password_ = false;
};

QALPR_WINDOW(UpdateSystemPassword, Window);

}  // namespace qal::setup
