// "Edit Daily Tax Liability": the day and the liability of one Schedule B entry. Only OK hands
// them back; a read-only user's OK is refused, so the lists never take that user's change.
#include "core/AccessRights.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "reports/quarterly/forms/FormBindings.h"

namespace qal::reports::quarterly::forms {

using namespace framework;
using K = ControlKind;

DailyTaxValues& DailyTaxEdit() {
    static DailyTaxValues values;
    return values;
}

namespace {

constexpr ControlSpec kDailyTaxControls[] = {
    {K::Prompt, "?MODDAY:PROMPT", "Day of the Month:"},
    {K::Entry, "?MODDAY", "", "", "@n2"},
    {K::Prompt, "?MODTAXAMOUNT:PROMPT", "Tax Liability:"},
    {K::Entry, "?MODTAXAMOUNT", "", "", "@n-15.2"},
    {K::Button, "?OK", "OK"},
};

}  // namespace

class EditDailyTax final : public WindowManager {
  public:
    EditDailyTax() : WindowManager("EditDailyTax", "P39$WINDOW") {
        window_.title = "Edit Daily Tax Liability";
        window_.add_controls(kDailyTaxControls);
        day_ = DailyTaxEdit().day;
        amount_ = DailyTaxEdit().amount;
        DailyTaxEdit().confirmed = false;
        control("?MODDAY").bind(
            framework::bind([this] { return Value(static_cast<long long>(day_)); },
                            [this](const Value& v) { day_ = static_cast<std::uint8_t>(v.as_int()); },
                            [](const Value& v) { return fits_whole(v, 1, 31); }));
        control("?MODTAXAMOUNT").bind(bind_money(amount_));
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
            if (core::RefusePayrollReadOnly()) return Benign;
            DailyTaxEdit() = {day_, amount_, true};
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    core::KeyNavigationClass navigation_{*this};
    std::uint8_t day_ = 0;
    Money amount_;
};

QALPR_WINDOW(EditDailyTax, Window);

}  // namespace qal::reports::quarterly::forms
