// The company's payroll states, or its provinces when the company is set up for Canada.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "setup/StateListBase.h"

namespace qal::setup {
namespace {

constexpr StateListLayout kStates{
    "BrowsePRState", "P1$QUICKWINDOW", "State Setup", "State", "UpdatePRState", false, true, true, true,
    "States",        "States"};
constexpr StateListLayout kProvinces{"BrowsePRState",
                                     "P1$QUICKWINDOW",
                                     "Province Setup",
                                     "Province",
                                     "UpdatePRProvince",
                                     true,
                                     false,
                                     true,
                                     true,
                                     "States",
                                     "States"};

}  // namespace

class BrowsePRState final : public StateListBase {
  public:
    BrowsePRState() : StateListBase(COUNTRY == "Canada" ? kProvinces : kStates) {}
};

QALPR_WINDOW(BrowsePRState, List);

}  // namespace qal::setup
