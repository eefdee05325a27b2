// LOOKUPCHANGEORDER of the job-cost module: the change-order details of the job in JOBFIELD, one
// row per detail (change order, cost code, description). Select answers the detail's id in TEST,
// the change order in JOBFIELD and its cost code in ReportFilter; Cancel answers TEST 0.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/siblings/change_order_lookup.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

using namespace framework;

struct Detail {
    std::int32_t id;
    std::string change_order, cost_code, description;
};

std::vector<Detail> details_of(const std::string& job) {
    struct Order {
        std::int32_t id;
        std::string number, description;
    };
    std::vector<Order> orders;
    auto& heads = Access_JCCOH();
    JCCOH = JCCOHRecord{};
    JCCOH.JobID = job;
    heads.Set(JCCOH_KEYJOBID, JCCOH_KEYJOBID);
    while (heads.Next() == data::Level::Benign && JCCOH.JobID.clip() == job)
        orders.push_back({JCCOH.COID, JCCOH.ChangeOrder.clip(), JCCOH.Description.clip()});
    std::vector<Detail> out;
    auto& lines = Access_JCCOD();
    for (const auto& o : orders) {
        JCCOD = JCCODRecord{};
        JCCOD.COID = o.id;
        lines.Set(JCCOD_KEYCOID, JCCOD_KEYCOID);
        while (lines.Next() == data::Level::Benign && JCCOD.COID == o.id)
            out.push_back({JCCOD.CODID, o.number, JCCOD.CostCode.clip(), o.description});
    }
    return out;
}

class LookupChangeOrder final : public WindowManager {
  public:
    LookupChangeOrder() : WindowManager("LOOKUPCHANGEORDER"), details_(details_of(JOBFIELD.clip())) {
        window_.title = "Change Orders of Job " + JOBFIELD.clip();
        window_.add(ControlKind::List, "?LIST").columns = {{.heading = "Change Order", .picture = "@s10"},
                                                           {.heading = "Cost Code", .picture = "@s14"},
                                                           {.heading = "Description", .picture = "@s60"}};
        window_.add(ControlKind::Button, "?SELECT", "&Select");
        window_.add(ControlKind::Button, "?CANCEL", "&Cancel");
        rows_ = std::make_unique<QueueList>(*this, "?LIST");
        int opening = 0;
        for (const auto& d : details_) {
            QueueRow row;
            row.values = {Value(d.change_order), Value(d.cost_code), Value(d.description)};
            const int at = rows_->add(std::move(row));
            if (d.id == TEST) opening = at;
        }
        if (rows_->size()) rows_->select(opening ? opening : 1);
    }

    int take_event() override {
        const auto& e = current();
        const bool pick = (e.event == event::Accepted && e.field == window_.number("?SELECT")) ||
                          (e.event == event::NewSelection && e.keycode == key::MouseLeft2);
        if (pick && rows_->selected() > 0) {
            const Detail& d = details_[static_cast<std::size_t>(rows_->selected() - 1)];
            TEST = d.id;
            JOBFIELD = d.change_order;
            ReportFilter = d.cost_code;
            close(RequestCompleted);
            return Benign;
        }
        if (e.event == event::Accepted && e.field == window_.number("?CANCEL")) {
            close(RequestCancelled);
            return Benign;
        }
        return WindowManager::take_event();
    }

    int take_close_event() override {
        if (response != RequestCompleted) TEST = 0;
        return WindowManager::take_close_event();
    }

  private:
    std::vector<Detail> details_;
    std::unique_ptr<QueueList> rows_;
};

}  // namespace

void register_lookup_change_order() {
    ProcedureTable::instance().add(
        {"LOOKUPCHANGEORDER", ProcedureKind::Picker, "", &run_stand_in<LookupChangeOrder>});
}

}  // namespace qal::siblings
