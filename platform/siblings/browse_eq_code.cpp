// BROWSEEQCODE of the equipment module: the equipment cost category dictionary; a choice leaves
// the row in the EQCODE buffer.
#include "platform/data/records/EQCODE.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kCategoryColumns[] = {{"Category", "EQD:CategoryID", "@s10"},
                                             {"Description", "EQD:Description", "@s30"}};

class BrowseEQCode final : public SiblingPicker {
  public:
    BrowseEQCode()
        : SiblingPicker("BROWSEEQCODE", "Cost Category Dictionary", Access_EQCODE(), EQD_KEYCATEGORYID,
                        kCategoryColumns) {}
};

}  // namespace

void register_browse_eq_code() {
    ProcedureTable::instance().add({"BROWSEEQCODE", ProcedureKind::Picker, "", &run_stand_in<BrowseEQCode>});
}

}  // namespace qal::siblings
