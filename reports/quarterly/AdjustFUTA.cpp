// The employees whose FUTA was accrued beyond the year's limit, as the federal quarter-end report
// left them; a list to look at, nothing on it changes.
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/framework/event.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "reports/quarterly/QuarterEndModule.h"

namespace qal::reports::quarterly {

class AdjustFUTA final : public framework::WindowManager {
  public:
    AdjustFUTA() : WindowManager("AdjustFUTA") {
        using framework::ControlKind;
        window_.title = "FUTA Over Limit";
        window_.add(ControlKind::List, "?LIST").columns = {
            {.heading = "Employee ID", .picture = "@n_7"},
            {.heading = "Employee Name", .picture = "@s60"},
            {.heading = "FUTA Over Limit", .picture = "@n-10.2"}};
        window_.add(ControlKind::Button, "?CLOSE", "&Close");
        rows_ = std::make_unique<framework::QueueList>(*this, "?LIST");
        for (const FutaOverLimitRow& r : FUTAOverLimitQ()) {
            framework::QueueRow row;
            row.values = {Value(r.FOQEMPLOYEEID), Value(r.FOQEMPLOYEENAME), Value(r.FOQAMOUNTOVER)};
            rows_->add(std::move(row));
        }
        if (rows_->size()) rows_->select(1);
    }

    int take_event() override {
        const auto& e = current();
        if (e.event == framework::event::Accepted && e.field == window_.number("?CLOSE")) {
            close(framework::RequestCancelled);
            return framework::Benign;
        }
        return WindowManager::take_event();
    }

  private:
    std::unique_ptr<framework::QueueList> rows_;
};

QALPR_WINDOW(AdjustFUTA, Window);

}  // namespace qal::reports::quarterly
