// BROWSEEQCOST of the equipment module: the cost categories of one piece of equipment (the first
// ten characters of EQC:RecordID as primed); a choice leaves the row in the buffer.
#include "platform/data/records/EQCOST.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Equipment and Category", "EQC:RecordID", "@s20"},
                                     {"Charge", "EQC:ChargeType", "@s1"}};

class BrowseEQCost final : public SiblingPicker {
  public:
    BrowseEQCost()
        : SiblingPicker("BROWSEEQCOST", "Equipment Cost Categories", Access_EQCOST(), EQC_KEYRECORDID,
                        kColumns) {
        std::string equipment = EQC.RecordID.str().substr(0, 10);
        equipment.resize(10, ' ');
        low_ = equipment;
        high_ = equipment + std::string(10, '\x7f');
        bind_name("LOC:From", [this] { return Value(low_); });
        bind_name("LOC:To", [this] { return Value(high_); });
        list().add_range(1, "EQC:RecordID", "LOC:From", "LOC:To");
    }

  private:
    std::string low_, high_;
};

}  // namespace

void register_browse_eq_cost() {
    ProcedureTable::instance().add({"BROWSEEQCOST", ProcedureKind::Picker, "", &run_stand_in<BrowseEQCost>});
}

}  // namespace qal::siblings
