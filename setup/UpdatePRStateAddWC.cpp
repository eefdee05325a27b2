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
    FixedString<12> PRStateRecord::*field;
};
constexpr AccountEntry kAccounts[] = {
    {"?PRS:ADDWCEMPLOYERACCT", "?CALLLOOKUP", &PRStateRecord::AddWCEmployerAcct},
    {"?PRS:ADDWCEMPLOYEEACCT", "?CALLLOOKUP:2", &PRStateRecord::AddWCEmployeeAcct},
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
        for (const auto& a : kAccounts) control(a.entry).alerted_keys.push_back(key::F2);
        control("?OKBUTTON").default_button = true;
        press_on_key(key::F10, "?OKBUTTON");
        set_help("?BUTTON4", "html/SU_PR_Tax_Tables.htm#su_additional_hourly_workers_comp_button");
        set_update(1, "BROWSEGLMASTER");
        set_update(2, "BROWSEGLMASTER");
    }

    int take_field_event() override {
        if (event() == event::AlertKey && keycode() == key::F2)
            for (const auto& a : kAccounts)
                if (field() == window_.number(a.entry)) post(event::Accepted, a.button);
        return WindowManager::take_field_event();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?OKBUTTON")) {
            if (core::RefuseSetupReadOnly()) return Notify;
            close(RequestCompleted);
            return Benign;
        }
        for (const auto& a : kAccounts) {
            if (f == window_.number(a.button)) {
                window_.update();
                GLM.Account = (PRS.*a.field).str();
                if (run(1, SelectRecord) == RequestCompleted) PRS.*a.field = GLM.Account.str();
                window_.display();
            } else if (f == window_.number(a.entry) && !accept_all()) {
                const std::string account = (PRS.*a.field).clip();
                GLM.Account = account;
                if (!account.empty() && Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != data::Level::Benign) {
                    if (run(1, SelectRecord) != RequestCompleted) {
                        select(a.entry);
                        return Notify;
                    }
                    PRS.*a.field = GLM.Account.str();
                    window_.display();
                }
            }
        }
        return WindowManager::take_accepted();
    }
};

QALPR_WINDOW(UpdatePRStateAddWC, Window);

}  // namespace qal::setup
