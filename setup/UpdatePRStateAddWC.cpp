// The additional hourly workers comp of the state or province in the PRState buffer: edited in
// the buffer only, saved or dropped by the form that opened it.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"
#include "setup/SetupLookups.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRS:ADDWCEMPLOYERACCT:PROMPT", "Employer Account"},
    {K::Entry, "?PRS:ADDWCEMPLOYERACCT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP"},
    {K::Prompt, "?PRS:ADDWCEMPLOYEEACCT:PROMPT", "Employee Account"},
    {K::Entry, "?PRS:ADDWCEMPLOYEEACCT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP:2"},
    {K::Prompt, "?PRS:ADDWCEMPLOYERRATE:PROMPT", "Employer Rate"},
    {K::Entry, "?PRS:ADDWCEMPLOYERRATE", "", "", "@N8.3~%~b"},
    {K::Prompt, "?PRS:ADDWCEMPLOYEERATE:PROMPT", "Employee Rate"},
    {K::Entry, "?PRS:ADDWCEMPLOYEERATE", "", "", "@N8.3~%~b"},
    {K::Button, "?BUTTON4", "Help"},
    {K::Button, "?OKBUTTON", "OK"},
};

struct AccountEntry {
    const char* entry;
    const char* button;
};
constexpr AccountEntry kAccounts[] = {
    {"?PRS:ADDWCEMPLOYERACCT", "?CALLLOOKUP"},
    {"?PRS:ADDWCEMPLOYEEACCT", "?CALLLOOKUP:2"},
};

}  // namespace

class UpdatePRStateAddWC final : public WindowManager {
  public:
    UpdatePRStateAddWC() : WindowManager("UpdatePRStateAddWC", "P329$WINDOW") {
        window_.title = "Additional Hourly Workers Comp";
        window_.add_controls(kControls);
        control("?PRS:ADDWCEMPLOYERACCT").bind(bind(PRS.AddWCEmployerAcct));
        control("?PRS:ADDWCEMPLOYEEACCT").bind(bind(PRS.AddWCEmployeeAcct));
        control("?PRS:ADDWCEMPLOYERRATE").bind(bind(PRS.AddWCEmployerRate));
        control("?PRS:ADDWCEMPLOYEERATE").bind(bind(PRS.AddWCEmployeeRate));
        control("?PRS:ADDWCEMPLOYERACCT").tip =
            "Enter account number for employer paid portion of additional workers comp";
        control("?PRS:ADDWCEMPLOYEEACCT").tip =
            "Enter account number for employee paid portion of additional workers comp";
        control("?PRS:ADDWCEMPLOYERRATE").tip = "Enter employer rate for additional workers comp";
        control("?PRS:ADDWCEMPLOYEERATE").tip = "Enter employee rate for additional workers comp";
        control("?OKBUTTON").default_button = true;
        press_on_key(key::F10, "?OKBUTTON");
        set_help("?BUTTON4", "html/SU_PR_Tax_Tables.htm#su_additional_hourly_workers_comp_button");
        set_update(1, "BROWSEGLMASTER");
        set_update(2, "BROWSEGLMASTER");
        for (const auto& a : kAccounts)
            add_lookup({.entry = a.entry,
                        .find = [](const Value& v) { return AccountExists(v.as_text()); },
                        .picked = [] { return Value(GLM.Account.str()); },
                        .number = 1,
                        .button = a.button,
                        .position = [](const Value& v) { GLM.Account = v.as_text(); }});
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?OKBUTTON")) {
            if (core::RefuseSetupReadOnly()) return Notify;
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }
};

QALPR_WINDOW(UpdatePRStateAddWC, Window);

}  // namespace qal::setup
