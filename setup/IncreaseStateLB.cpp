// Every general-liability rate of the state in the PRState buffer raised or lowered by a percentage.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStLiab.h"
#include "setup/StateRateIncrease.h"

namespace qal::setup {
namespace {
constexpr RateIncreaseLayout kLayout{"IncreaseStateLB", "P513$WINDOW",       "Modify General Liability Rates",
                                     "Liab Craft",      "PRStLiab",          &Access_PRStLiab,
                                     PRSL_KEYSTATEID,   PRSL_KEYSTATELBID,   "PRSL:STATEID",
                                     "PRSL:LBID",       "PRSL:EMPLOYERRATE", "PRSL:EMPLOYEERATE"};
}  // namespace

class IncreaseStateLB final : public StateRateIncrease {
  public:
    IncreaseStateLB() : StateRateIncrease(kLayout) {}
};

QALPR_WINDOW(IncreaseStateLB, Window);

}  // namespace qal::setup
