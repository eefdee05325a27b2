// BROWSEJCCODE of the job-cost module: the cost code picker.
#include "platform/data/records/JCCODE.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Cost Code", "JCD:CostCode", "@s14"},
                                     {"Description", "JCD:Description", "@s60"}};

class BrowseJCCode final : public SiblingPicker {
  public:
    BrowseJCCode()
        : SiblingPicker("BROWSEJCCODE", "Cost Codes", Access_JCCODE(), JCD_KEYCOSTCODE, kColumns) {}
};

}  // namespace

void register_browse_jc_code() {
    ProcedureTable::instance().add({"BROWSEJCCODE", ProcedureKind::Picker, "", &run_stand_in<BrowseJCCode>});
}

}  // namespace qal::siblings
