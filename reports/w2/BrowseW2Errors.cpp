// The errors found in an electronic wage file as it was written, one row per field found wrong,
// with Print for the error report. The W-2 file and the state wage files fill the list.
#include <optional>

#include "core/ProcedureRegistration.h"
#include "core/W2ErrorQ.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"

namespace qal::reports::w2 {
namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kW2ErrorWindow[] = {
    {ControlKind::List, "?LIST1"},
    {ControlKind::Button, "?BUTTON1", "Print"},
    {ControlKind::Button, "?BUTTON2", "Close"},
};

}  // namespace

class BrowseW2Errors final : public framework::WindowManager {
  public:
    BrowseW2Errors() : WindowManager("BrowseW2Errors") {
        window_.title = "W-2 Errors";
        window_.add_controls(kW2ErrorWindow);
        control("?LIST1").columns = {
            {.heading = "Number", .width = 37, .picture = "@n13", .align = framework::Align::Right},
            {.heading = "SSN or EIN", .width = 50, .picture = "@s11"},
            {.heading = "Reference", .width = 130, .picture = "@s100"},
            {.heading = "User Entry", .width = 100, .picture = "@s100"}};
        rows_.emplace(*this, "?LIST1");
        set_close_control("?BUTTON2");
    }

    int init() override {
        for (const core::W2ErrorQRow& e : core::W2ErrorQ::Rows()) {
            rows_->add({{Value(static_cast<long long>(e.ERRNUM)), Value(core::W2ErrorIdText(e)),
                         Value(e.REFERENCE.clip()), Value(e.USERENTRY.clip())},
                        {}});
        }
        const int rc = WindowManager::init();
        set_help_topic("html/PR_W2_Forms_Year_End.htm");
        if (rows_->size() > 0) rows_->select(1);
        return rc;
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != framework::Benign) return rc;
        if (field() == window_.number("?BUTTON1")) {
            window_.update();
            (void)ProcedureTable::instance().call("PrintW2Errors");
            window_.display();
        }
        return framework::Benign;
    }

  private:
    std::optional<framework::QueueList> rows_;
};

QALPR_WINDOW(BrowseW2Errors, Window);

}  // namespace qal::reports::w2
