// The rates at which the employee's hours are charged to customers, and the billing craft. Only
// the PREmp buffer changes.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRows.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRE:CHARGERATE:PROMPT", "Rate 1 (Regular Hours)"},
    {K::Entry, "?PRE:CHARGERATE", "", "", "@n-11.2b"},
    {K::String, "?PERHOUR1", "per hour"},
    {K::Prompt, "?PRE:CHARGERATE2:PROMPT", "Rate 2 (Overtime Hours)"},
    {K::Entry, "?PRE:CHARGERATE2", "", "", "@n-11.2b"},
    {K::String, "?PERHOUR2", "per hour"},
    {K::Prompt, "?PRE:CHARGERATE3:PROMPT", "Rate 3 (Premium Hours)"},
    {K::Entry, "?PRE:CHARGERATE3", "", "", "@n-11.2b"},
    {K::String, "?PERHOUR3", "per hour"},
    {K::Prompt, "?PRE:BILLINGCRAFTCODE:PROMPT", "Billing Craft Code"},
    {K::Entry, "?PRE:BILLINGCRAFTCODE", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP"},
    {K::Text, "?BILLINGCRAFTNAME", "", "", "@s40"},
    {K::Button, "?OK", "OK"},
};

constexpr std::pair<const char*, const char*> kFields[] = {
    {"?PRE:CHARGERATE", "CHARGERATE"},
    {"?PRE:CHARGERATE2", "CHARGERATE2"},
    {"?PRE:CHARGERATE3", "CHARGERATE3"},
    {"?PRE:BILLINGCRAFTCODE", "BillingCraftCode"},
};

bool find_craft(const std::string& code) {
    PRBC = PRBCraftRecord{};
    PRBC.Craft = code;
    return Access_PRBCraft().TryFetch(PRBC_KEYCRAFT) == data::Level::Benign;
}

}  // namespace

class UpdatePREmpBillingRates final : public WindowManager {
  public:
    UpdatePREmpBillingRates() : WindowManager("UpdatePREmpBillingRates", "P595$WINDOW") {
        window_.title = "Charge Rates for Billing Employee Time";
        window_.add_controls(kControls);
        for (const auto& [c, f] : kFields) control(c).bind(bind_buffer_field(Access_PREmp(), f));
        control("?BILLINGCRAFTNAME").bind(bind(craft_name_));
        set_update(1, "BrowsePRBCraft");
        add_lookup({.entry = "?PRE:BILLINGCRAFTCODE",
                    .find = [](const Value& v) { return find_craft(v.as_text()); },
                    .picked = [] { return Value(PRBC.Craft.str()); },
                    .number = 1,
                    .button = "?CALLLOOKUP",
                    .position = [](const Value& v) { PRBC.Craft = v.as_text(); },
                    .after = [this] { show_craft(); }});
        preserve_position = true;  // restored whatever the user's setting
    }

    int init() override {
        (void)Relate_PRBCraft().Open();
        (void)Relate_PREmp().Open();
        return WindowManager::init();
    }

    int kill() override {
        const int rc = WindowManager::kill();
        (void)Relate_PREmp().Close();
        (void)Relate_PRBCraft().Close();
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?OK")) {
            if (!core::RefusePayrollReadOnly()) close(RequestCompleted);
            return Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    void show_craft() {
        craft_name_ = find_craft(PRE.BillingCraftCode.str()) ? PRBC.Description.clip() : std::string();
        window_.display();
    }

    std::string craft_name_;
};

QALPR_WINDOW(UpdatePREmpBillingRates, Window);

}  // namespace qal::employees
