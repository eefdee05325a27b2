// The payroll payment date the DD Form 879 statement prints, confirmed or changed before the
// statements of the last certified run are printed; the entry edits it in place.
#include "core/ProcedureRegistration.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "reports/compliance/certified/CertifiedDateEntry.h"
#include "reports/compliance/certified/CertifiedModule.h"

namespace qal::reports::compliance::certified {

namespace {
using framework::ControlKind;
constexpr framework::ControlSpec kPaymentDateControls[] = {
    {ControlKind::Prompt, "?PROMPT1", "Please confirm the Payment Date for wages reported on this form."},
    {ControlKind::Entry, "?MOD:PAYMENTDATE", "", "", "@d1b"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?POPCALENDAR"},
};
}  // namespace

class GetPaymentDate final : public framework::WindowManager {
  public:
    GetPaymentDate() : WindowManager("GetPaymentDate", "P143$WINDOW") {
        window_.add_controls(kPaymentDateControls);
        window_.title = "Payment Date for Statement of Compliance";
        control("?POPCALENDAR").icon = "calendar.ico";
        control("?MOD:PAYMENTDATE").bind(framework::bind(CertifiedModule().PAYMENTDATE));
        alert_date_keys(*this, "?MOD:PAYMENTDATE");
        set_ok("?OK");
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?POPCALENDAR") {
            window_.update();
            if (pick_date(CertifiedModule().PAYMENTDATE)) window_.display();
            return framework::Notify;
        }
        if (name == "?OK") {
            window_.update();
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && window_.control(field()).name() == "?MOD:PAYMENTDATE" &&
            take_date_key(*this, keycode(), CertifiedModule().PAYMENTDATE, "?POPCALENDAR"))
            return framework::Benign;
        return WindowManager::take_field_event();
    }
};

QALPR_WINDOW(GetPaymentDate, Window);

}  // namespace qal::reports::compliance::certified
