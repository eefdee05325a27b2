// The workers-comp rates of every state, by class code.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStWC.h"
#include "setup/StateRateList.h"

namespace qal::setup {
namespace {
constexpr RateListLayout kLayout{"BrowsePRWCState",
                                 "P343$QUICKWINDOW",
                                 "Lookup State Workers Comp Rates",
                                 "PRSW:KEYWCID",
                                 "PRSW",
                                 "PRSW:WCID",
                                 "PRSW:StateWCCode",
                                 "WC Craft",
                                 "State WC Code",
                                 {26, 40, 80, 39, 56},
                                 "Workers Comp Rates by State",
                                 "Workers Comp Rates"};
}  // namespace

class BrowsePRWCState final : public StateRateList {
  public:
    BrowsePRWCState() : StateRateList(kLayout, Access_PRStWC(), PRSW_KEYWCID) {}
};

QALPR_WINDOW(BrowsePRWCState, List);

}  // namespace qal::setup
