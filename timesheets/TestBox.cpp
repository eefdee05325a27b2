// A window that shows the timesheet form's grid in the weekly layout, for looking at its rows.
#include "core/ProcedureRegistration.h"
#include "platform/framework/window_manager.h"
#include "timesheets/MakePRTmpDet.h"

namespace qal::timesheets {

namespace {

using framework::Align;
using framework::ListColumn;

std::vector<ListColumn> weekly_columns() {
    std::vector<ListColumn> c = {
        {.heading = "Cost Distribution", .width = 140, .picture = "@s70"},
        {.heading = "Insurance & Other", .width = 160, .picture = "@s70"},
        {.width = 200, .picture = "@s70"},
    };
    for (int i = 0; i < 3; ++i)
        c.push_back({.width = 40, .picture = "@n10.2b", .align = Align::Right, .group = "Rates"});
    for (int d = 0; d < 7; ++d)
        for (int i = 0; i < 3; ++i)
            c.push_back({.width = 40, .picture = "@n-10.2b", .align = Align::Right, .group = "."});
    for (int width : {32, 80, 120})
        c.push_back({.width = width, .picture = "@n-10.2b", .align = Align::Right});
    return c;
}

}  // namespace

class TestBox final : public framework::WindowManager {
  public:
    TestBox() : WindowManager("TestBox", "P917$WINDOW") {
        window_.title = "Caption";
        window_.font.face = "Segoe UI";
        auto& list = window_.add(framework::ControlKind::List, "?LIST:2");
        list.columns = weekly_columns();
        list.feed = &rows_;
        // The place is kept whatever the user's window-location setting says.
        preserve_position = true;
    }
    ~TestBox() override {
        if (auto* list = window_.find("?LIST:2"); list && list->feed == &rows_) list->feed = nullptr;
    }

  private:
    GridRows rows_{kWeeklyDays, false};
};

QALPR_WINDOW(TestBox, Window);

}  // namespace qal::timesheets
