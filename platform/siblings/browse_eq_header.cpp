// BROWSEEQHEADER of the equipment module: the equipment list, and the equipment picker.
#include "platform/data/records/EQHEADER.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Equipment", "EQH:EquipmentID", "@s10"},
                                     {"Usage Unit", "EQH:USAGEUNIT", "@s5"}};

class BrowseEQHeader final : public SiblingPicker {
  public:
    BrowseEQHeader()
        : SiblingPicker("BROWSEEQHEADER", "Equipment", Access_EQHEADER(), EQH_KEYEQUIPMENTID, kColumns) {}
};

}  // namespace

void register_browse_eq_header() {
    ProcedureTable::instance().add(
        {"BROWSEEQHEADER", ProcedureKind::Picker, "", &run_stand_in<BrowseEQHeader>});
}

}  // namespace qal::siblings
