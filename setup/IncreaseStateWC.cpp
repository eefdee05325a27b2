// Every workers-comp rate of the state in the PRState buffer raised or lowered by a percentage.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStWC.h"
#include "setup/StateRateIncrease.h"

namespace qal::setup {
namespace {
constexpr RateIncreaseLayout kLayout{
    "IncreaseStateWC",   "P501$WINDOW",      "Modify Workers Comp Rates", "WC Craft",     "PRStWC",
    &Access_PRStWC,      PRSW_KEYSTATEID,    PRSW_KEYSTATEWCID,           "PRSW:STATEID", "PRSW:WCID",
    "PRSW:EMPLOYERRATE", "PRSW:EMPLOYEERATE"};
}  // namespace

class IncreaseStateWC final : public StateRateIncrease {
  public:
    IncreaseStateWC() : StateRateIncrease(kLayout) {}
};

QALPR_WINDOW(IncreaseStateWC, Window);

}  // namespace qal::setup
