// SELECTJOBBYNAME of the job-cost module: the rows the caller put in RXQUEUE ("id - name"), one
// to pick. Select leaves the picked row current in RXQUEUE; Cancel leaves a blank row current.
#include <algorithm>

#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

using namespace framework;

class RxRows final : public ListFeed {
  public:
    int row_count() const override { return static_cast<int>(RXQUEUE.records()); }
    std::string cell(int row, int column) const override {
        if (column != 1 || row < 1 || row > row_count()) return {};
        return RXQUEUE.at(static_cast<std::size_t>(row)).Line;
    }
    bool marked(int) const override { return false; }
};

class SelectJobByName final : public WindowManager {
  public:
    SelectJobByName() : WindowManager("SELECTJOBBYNAME") {
        window_.title = "Select a Job";
        window_.add(ControlKind::List, "?LIST").columns = {{.heading = "Job", .picture = "@s80"}};
        window_.add(ControlKind::Button, "?SELECT", "&Select");
        window_.add(ControlKind::Button, "?CANCEL", "&Cancel");
        control("?LIST").feed = &rows_;
        control("?LIST").choice = RXQUEUE.records() ? 1 : 0;
    }

    int take_event() override {
        const auto& e = current();
        const bool pick = (e.event == event::Accepted && e.field == window_.number("?SELECT")) ||
                          (e.event == event::NewSelection && e.keycode == key::MouseLeft2);
        if (pick && RXQUEUE.get(static_cast<std::size_t>(control("?LIST").choice))) {
            close(RequestCompleted);
            return Benign;
        }
        if (e.event == event::Accepted && e.field == window_.number("?CANCEL")) {
            RXQUEUE.buffer() = ExportRow{};
            close(RequestCancelled);
            return Benign;
        }
        return WindowManager::take_event();
    }

    int take_close_event() override {
        if (response != RequestCompleted) RXQUEUE.buffer() = ExportRow{};
        return WindowManager::take_close_event();
    }

  private:
    RxRows rows_;
};

}  // namespace

void register_select_job_by_name() {
    ProcedureTable::instance().add(
        {"SELECTJOBBYNAME", ProcedureKind::Window, "", &run_stand_in<SelectJobByName>});
}

std::string JobOfSearchRow(const std::string& row) {
    std::string job = row.substr(0, std::min<std::size_t>(JOBIDLEN ? JOBIDLEN : 10, row.size()));
    // a job id shorter than the company's width: the name's part is not the job's
    if (const auto dash = job.find(" - "); dash != std::string::npos) job.resize(dash);
    return clip(left_justify(job));
}

}  // namespace qal::siblings
