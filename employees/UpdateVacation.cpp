// The three fixed time-off accruals of the employee being edited, from the accrual queue the
// employee form filled. OK hands the changes back to the form; Cancel drops them.
#include <memory>
#include <string>

#include "core/AccessRights.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "employees/AccrualQueue.h"
#include "employees/AccrualSetup.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using framework::ControlKind;
namespace event = framework::event;
namespace key = framework::key;

framework::QueueRow shown(const AccrualRow& r, int position) {
    framework::QueueRow row;
    row.values = {Value(r.AQTYPE.str()), Value(r.AQDESCRIPTION.str()), Value(r.AQEARNED),
                  Value(static_cast<const Decimal&>(r.AQYTDHOURS))};
    row.looks.assign(4, framework::CellLook{});
    if (position % 2 == 1)
        for (auto& look : row.looks) look.bg = GLO.LISTBOXGREENBAR;
    return row;
}

}  // namespace

class UpdateVacation final : public framework::WindowManager {
  public:
    UpdateVacation() : WindowManager("UpdateVacation", "P408$WINDOW") {
        window_.title = "Time Off Accrual Setup";
        auto& list = window_.add(ControlKind::List, "?LIST");
        list.columns = {
            {.heading = "Type", .picture = "@s20", .colours = true},
            {.heading = "Accrual Method", .picture = "@s40", .colours = true},
            {.heading = "Remaining", .picture = "@n-19.2", .align = framework::Align::Right, .colours = true},
            {.heading = "YTD Taken",
             .picture = "@n-19.2",
             .align = framework::Align::Right,
             .colours = true}};
        for (const char* b : {"Change", "OK", "Cancel", "Help"})
            window_.add(ControlKind::Button, "?" + upper(b), b);
        rows_ = std::make_unique<framework::QueueList>(*this, "?LIST");
        set_ok("?OK");
        set_cancel("?CANCEL");
        keeps_place = true;
    }

    int init() override {
        const int rc = WindowManager::init();
        control("?LIST").columns[3].heading = std::to_string(year_of(today())) + " Taken";
        for (std::size_t i = 1; i <= AccrualQueue().records(); ++i) {
            (void)AccrualQueue().get(i);
            auto& r = AccrualQueue().buffer();
            r.AQDESCRIPTION = describe(r);
            (void)AccrualQueue().put();
        }
        fill();
        rows_->select(1);
        window_.title = "Time Off Accrual Setup (" + clip(PRE.FullName.str()) + ")";
        navigation_.ExcludeControl(window_.number("?OK"));
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return framework::Notify;
        const auto& e = current();
        if (e.field == window_.number("?LIST") && e.event == event::NewSelection &&
            e.keycode == key::MouseLeft2) {
            change();
            return framework::Notify;
        }
        return WindowManager::take_event();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?CHANGE")) change();
        if (f == window_.number("?OK")) {
            if (core::RefusePayrollReadOnly()) return framework::Notify;
            AccrualOK() = 1;
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    static std::string describe(const AccrualRow& r) {
        return AccrualMethodText(r.AQRATE, clip(r.AQBASE.str()) == "Hour", r.AQFREQUENCY, r.AQINTERVAL.str());
    }

    void fill() {
        rows_->clear();
        int position = 0;
        for (const auto& r : AccrualQueue()) rows_->add(shown(r, ++position));
    }

    void change() {
        const int at = rows_->selected();
        if (at < 1 || !AccrualQueue().get(static_cast<std::size_t>(at))) return;
        (void)ProcedureTable::instance().call("UpdateVacationDetail");
        auto& r = AccrualQueue().buffer();
        r.AQDESCRIPTION = describe(r);
        (void)AccrualQueue().put();
        fill();
        rows_->select(at);
    }

    std::unique_ptr<framework::QueueList> rows_;
    core::KeyNavigationClass navigation_{*this};
};

}  // namespace qal::employees

using qal::employees::UpdateVacation;
QALPR_WINDOW(UpdateVacation, Window);
