// The general-liability rates of every state, by state and class code.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStLiab.h"
#include "setup/StateRateList.h"

namespace qal::setup {
namespace {
constexpr RateListLayout kLayout{"BrowsePRLBState",
                                 "P361$QUICKWINDOW",
                                 "Lookup State General Liability Rates",
                                 "PRSL:KEYSTATELBID",
                                 "PRSL",
                                 "PRSL:LBID",
                                 "PRSL:StateLBCode",
                                 "GL Code",
                                 "State Liability Code",
                                 {24, 36, 80, 37, 56},
                                 "General Liability Rates by State",
                                 "General Liability Rates"};
}  // namespace

class BrowsePRLBState final : public StateRateList {
  public:
    BrowsePRLBState() : StateRateList(kLayout, Access_PRStLiab(), PRSL_KEYSTATELBID) {}
};

QALPR_WINDOW(BrowsePRLBState, List);

}  // namespace qal::setup
