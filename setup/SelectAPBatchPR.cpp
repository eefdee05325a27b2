// The payroll module's picker of payables invoice batches, with the number of invoices each
// batch already holds.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APINVB.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/text.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

using framework::ControlKind;

constexpr std::array<framework::ControlSpec, 3> kControls{{
    {ControlKind::List, "?BROWSE:1"},
    {ControlKind::Button, "?SELECT:2", "&Select"},
    {ControlKind::Button, "?CLOSE", "Close"},
}};

constexpr std::array<SetupColumn, 3> kColumns{{
    {"APB:BATCHID", "Batch ID", 40, "@s10"},
    {"APB:DESCRIPTION", "Description", 100, "@s25"},
    {"BatchQuantity", "Invoices", 52, "@n13", framework::Align::Right},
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

class SelectAPBatchPR final : public SetupList {
  public:
    SelectAPBatchPR()
        : SetupList("SelectAPBatchPR", "P598$QUICKWINDOW", "Select an Invoice Batch", Access_APBATCH(),
                    APB_KEYBATCHID, kColumns, framework::Locator::Step, kControls) {
        framework::CellStyle normal, bold;
        normal.font = {"Segoe UI", 9, 400};
        bold.font = {"Segoe UI", 9, 700};
        control("?BROWSE:1").styles = {normal, bold};
        bind_name("BatchQuantity", [] { return Value(static_cast<long long>(BatchQuantity(APB.BATCHID))); });
        // a batch that holds invoices stands out
        dress_rows([](framework::ListRow& row) {
            const bool filled = row.values.size() > 2 && row.values[2].as_int() > 0;
            for (auto& look : row.looks) look.style = filled ? Bold : Normal;
        });
        set_help_topic("SelectAIABatch");
    }

    int init() override {
        (void)data::relate(Access_APBATCH()).Open();
        (void)Access_APINVB().UseFile();
        return SetupList::init();
    }
    int kill() override {
        (void)data::relate(Access_APBATCH()).Close();
        return SetupList::kill();
    }
};

}  // namespace
}  // namespace qal::setup

using qal::setup::SelectAPBatchPR;
QALPR_WINDOW(SelectAPBatchPR, Picker);
