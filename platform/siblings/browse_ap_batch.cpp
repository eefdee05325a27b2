// BROWSEAPBATCH of the payables module: the invoice batch picker.
#include "platform/data/records/APBATCH.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Batch ID", "APB:BATCHID", "@n_5"},
                                     {"Description", "APB:DESCRIPTION", "@s25"}};

class BrowseAPBatch final : public SiblingPicker {
  public:
    BrowseAPBatch()
        : SiblingPicker("BROWSEAPBATCH", "Invoice Batches", Access_APBATCH(), APB_KEYBATCHID, kColumns) {}
};

}  // namespace

void register_browse_ap_batch() {
    ProcedureTable::instance().add(
        {"BROWSEAPBATCH", ProcedureKind::Picker, "", &run_stand_in<BrowseAPBatch>});
}

}  // namespace qal::siblings
