// BROWSEJCCOST of the job-cost module: the cost codes of one job (JOBFIELD, else the job primed
// in the JCCOST buffer); a choice leaves the row in the buffer.
#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Cost Code", "JCC:COSTCODE", "@s14"},
                                     {"Type", "JCC:CostType", "@s4"},
                                     {"Description", "JCC:DESCRIPTION", "@s60"}};

class BrowseJCCost final : public SiblingPicker {
  public:
    BrowseJCCost()
        : SiblingPicker("BROWSEJCCOST", "Cost Codes of the Job", Access_JCCOST(), JCC_KEYJOBCODETYPE,
                        kColumns),
          job_(JOBFIELD.empty() ? JCC.JobID.str() : JOBFIELD.str()) {
        bind_name("LOC:Job", [this] { return Value(job_); });
        list().add_range(1, "JCC:JobID", "LOC:Job");
    }

  private:
    std::string job_;
};

}  // namespace

void register_browse_jc_cost() {
    ProcedureTable::instance().add({"BROWSEJCCOST", ProcedureKind::Picker, "", &run_stand_in<BrowseJCCost>});
}

}  // namespace qal::siblings
