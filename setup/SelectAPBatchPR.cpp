// The payroll module's picker of payables invoice batches, with the number of invoices each
// batch already holds.
#include <array>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APINVB.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

using framework::ControlKind;

constexpr std::array<framework::ControlSpec, 3> kControls{{
    {ControlKind::List, "?BROWSE:1"},
    {ControlKind::Button, "?SELECT:2", "&Select"},
    {ControlKind::Button, "?CLOSE", "Close"},
}};

enum Style { Normal = 1, Bold = 2 };

// Invoices of a batch: read from the batch number written as text while the number stays.
std::uint32_t BatchQuantity(std::uint16_t batch) {
    auto& inv = Access_APINVB();
    inv.Clear();
    APIB.BatchNo = std::to_string(batch);
    inv.Set(APIB_KEYBATCHNO, APIB_KEYBATCHNO);
    std::uint32_t count = 0;
    while (inv.Next() == data::Level::Benign) {
        if (Value(APIB.BatchNo.clip()).as_int() != batch) break;
        ++count;
    }
    return count;
}

class BatchList final : public framework::BrowseList {
  public:
    using BrowseList::BrowseList;
    void set_queue_record(framework::ListRow& row) override {
        BrowseList::set_queue_record(row);
        const bool filled = row.values.size() > 2 && row.values[2].as_int() > 0;
        for (auto& look : row.looks) look.style = filled ? Bold : Normal;
    }
};

class SelectAPBatchPR final : public framework::WindowManager {
  public:
    SelectAPBatchPR() : WindowManager("SelectAPBatchPR", "P598$QUICKWINDOW") {
        window_.title = "Select an Invoice Batch";
        window_.add_controls(kControls);
        auto& list = control("?BROWSE:1");
        list.columns = {{.heading = "Batch ID", .picture = "@s10"},
                        {.heading = "Description", .picture = "@s25"},
                        {.heading = "Invoices", .picture = "@n13", .align = framework::Align::Right}};
        framework::CellStyle normal, bold;
        normal.font = {"Segoe UI", 9, 400};
        bold.font = {"Segoe UI", 9, 700};
        list.styles = {normal, bold};
        bind_name("BatchQuantity", [] { return Value(static_cast<long long>(BatchQuantity(APB.BATCHID))); });
        list_ = std::make_unique<BatchList>(*this, "?BROWSE:1", Access_APBATCH(), APB_KEYBATCHID);
        list_->add_fields({{"APB:BATCHID"}, {"APB:DESCRIPTION"}, {"BatchQuantity"}});
        list_->set_select_control("?SELECT:2");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        set_close_control("?CLOSE");
        set_help_topic("SelectAIABatch");
    }

    int init() override {
        (void)data::relate(Access_APBATCH()).Open();
        (void)Access_APINVB().UseFile();
        return WindowManager::init();
    }
    int kill() override {
        (void)data::relate(Access_APBATCH()).Close();
        return WindowManager::kill();
    }

  private:
    std::unique_ptr<BatchList> list_;
};

}  // namespace
}  // namespace qal::setup

using qal::setup::SelectAPBatchPR;
QALPR_WINDOW(SelectAPBatchPR, Picker);
