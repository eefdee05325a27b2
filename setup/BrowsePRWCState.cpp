// The workers-comp rates of every state, by class code.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStWC.h"
#include "setup/StateRateList.h"

namespace qal::setup {
namespace {
constexpr SetupColumn kColumns[] = {
    {.field = "PRSW:STATEID", .heading = "State", .width = 26, .picture = "@s2", .resizable = false},
    {.field = "PRSW:WCID", .heading = "WC Craft", .width = 40, .picture = "@s8", .resizable = false},
    {.field = "PRSW:StateWCCode",
     .heading = "State WC Code",
     .width = 80,
     .picture = "@s20",
     .resizable = false},
    RateColumn("PRSW:EMPLOYERRATE", "Employer", 39),
    RateColumn("PRSW:EMPLOYEERATE", "Employee", 56),
};
constexpr RateListLayout kLayout{"BrowsePRWCState",
                                 "P343$QUICKWINDOW",
                                 "Lookup State Workers Comp Rates",
                                 kColumns,
                                 "PRSW:RECORDID",
                                 "Workers Comp Rates by State",
                                 "Workers Comp Rates"};
}  // namespace

class BrowsePRWCState final : public StateRateList {
  public:
    BrowsePRWCState() : StateRateList(kLayout, Access_PRStWC(), PRSW_KEYWCID) {}
};

QALPR_WINDOW(BrowsePRWCState, List);

}  // namespace qal::setup
