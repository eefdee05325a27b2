// "Pay Period End Date" of a time import: starts from today every time; however the window is
// closed, the date it shows is the one the import takes.
#include "core/ProcedureRegistration.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/siblings/field_editors.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kPeriodEndControls[] = {
    {K::Button, "?OK", "OK"},
    {K::Prompt, "?PROMPT", "Please supply a Pay Period End Date:", "", "", "?IMPORTPERIODENDDATE"},
    {K::Entry, "?IMPORTPERIODENDDATE", "", "", "@d1b"},
    {K::Button, "?CALENDAR"},
};

class GetPeriodEndDate final : public WindowManager {
  public:
    GetPeriodEndDate() : WindowManager("GetPeriodEndDate", "P138$WINDOW") {
        window_.title = "Pay Period End Date";
        window_.add_controls(kPeriodEndControls);
        control("?CALENDAR").icon = "calendar.ico";
        auto& date = control("?IMPORTPERIODENDDATE");
        date.bind(bind(TransferModule().ImportPeriodEndDate));
        for (int k : siblings::kDateKeys) date.alerted_keys.push_back(k);
        date.alerted_keys.push_back(key::F2);
        set_close_control("?OK");
        keep_type_ahead({});
    }

    int init() override {
        TransferModule().ImportPeriodEndDate = today();
        return WindowManager::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?CALENDAR")) {
            window_.update();
            auto& date = TransferModule().ImportPeriodEndDate;
            if (const auto d = calendar("Select a Date", date)) date = *d;
            window_.display();
            return Benign;
        }
        if (field() == window_.number("?OK")) window_.update();
        return WindowManager::take_accepted();
    }

    int take_close_event() override {
        window_.update();  // the date as shown, whichever way the window closes
        return WindowManager::take_close_event();
    }

    int take_field_event() override {
        if (event() == event::AlertKey && field() == window_.number("?IMPORTPERIODENDDATE")) {
            if (keycode() == key::F2) {
                (void)press("?CALENDAR");
            } else {
                window_.update();
                auto& date = TransferModule().ImportPeriodEndDate;
                date = siblings::edit_date(keycode(), date);
                window_.display();
            }
            return Benign;
        }
        return WindowManager::take_field_event();
    }
};

}  // namespace

QALPR_WINDOW(GetPeriodEndDate, Window);

}  // namespace qal::transfer
