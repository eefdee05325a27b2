// "Select Pay Period End Date": the period end every new timesheet takes until it is changed.
// The date is not checked: any date, or none, is handed back.
#include <variant>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PERIODENDDATE:PROMPT", "Pay Period End Date"},
    {K::Entry, "?PERIODENDDATE", "", "", "@d1b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?POPCALENDAR"},
};

}  // namespace

class SetPayPeriod final : public WindowManager {
  public:
    SetPayPeriod() : WindowManager("SetPayPeriod", "P142$QUICKWINDOW") {
        window_.title = "Select Pay Period End Date";
        window_.add_controls(kControls);
        control("?POPCALENDAR").icon = "calendar.ico";
        auto& date = control("?PERIODENDDATE");
        date.bind(bind(PayPeriodEndDate));
        for (int k : siblings::kDateKeys) date.alerted_keys.push_back(k);
        date.alerted_keys.push_back(key::F2);
        set_help_topic("UpdatePRTimDetDeduct");
    }

    int init() override {
        take_request();
        if (TimesheetModule().LineAction == 'I' && PayPeriodEndDate == 0) PayPeriodEndDate = today();
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?OK")) {
            window_.update();
            close(RequestCompleted);
            return Benign;
        }
        if (f == window_.number("?POPCALENDAR")) {
            window_.update();
            if (const auto d = calendar("Select a Date", PayPeriodEndDate)) PayPeriodEndDate = *d;
            window_.display();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == event::AlertKey && field() == window_.number("?PERIODENDDATE")) {
            if (keycode() == key::F2) {
                (void)press("?POPCALENDAR");
            } else {
                edit_date(keycode());
            }
            return Benign;
        }
        return WindowManager::take_field_event();
    }

  private:
    void edit_date(int keycode) {
        window_.update();
        auto& table = ProcedureTable::instance();
        if (!table.find("EDITDATE")) return;
        const std::vector<Value> args{Value(static_cast<long long>(PayPeriodEndDate)),
                                      Value(std::to_string(keycode))};
        const auto r = table.call("EDITDATE", args);
        if (!std::holds_alternative<Value>(r)) return;
        PayPeriodEndDate = static_cast<Day>(std::get<Value>(r).as_int());
        window_.display();
    }
};

QALPR_WINDOW(SetPayPeriod, Window);

}  // namespace qal::timesheets
