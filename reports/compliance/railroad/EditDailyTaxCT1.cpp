// "Edit Tax Liability": one amount of the CT-1 liability lists (a day of a month, or a month of a
// quarter). The set-up takes the amount back whichever way the window closed.
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kLiabilityControls[] = {
    {K::String, "?MODDAYMONTH", "", "", "@s10"},
    {K::Prompt, "?MODDAYMONTH:PROMPT", "Day of the Month:"},
    {K::Prompt, "?MODTAXAMOUNT:PROMPT", "Tax Liability:"},
    {K::Entry, "?MODTAXAMOUNT", "", "", "@n-15.2b"},
    {K::Button, "?OK", "OK"},
};

}  // namespace

class EditDailyTaxCT1 final : public WindowManager {
  public:
    EditDailyTaxCT1() : WindowManager("EditDailyTaxCT1", "WINDOW") {
        window_.title = "Edit Tax Liability";
        window_.add_controls(kLiabilityControls);
        RailroadState& m = RailroadModule();
        control("?MODDAYMONTH").bind(framework::bind(m.MODDAYMONTH));
        control("?MODTAXAMOUNT")
            .bind(framework::bind([&m] { return Value(m.MODTAXAMOUNT.value()); },
                                  [&m](const Value& v) { (void)m.MODTAXAMOUNT.assign(v.as_decimal()); },
                                  [](const Value& v) { return fits_decimal(v, 15, 2); }));
    }

    int init() override {
        take_request();
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        navigation_.ExcludeControl(window_.number("?OK"));
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return Notify;
        return WindowManager::take_event();
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?OK") {
            window_.update();
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    core::KeyNavigationClass navigation_{*this};
};

QALPR_WINDOW(EditDailyTaxCT1, Window);

}  // namespace qal::reports::compliance::railroad
