// The general-liability rates of every state, by state and class code.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRStLiab.h"
#include "setup/StateRateList.h"

namespace qal::setup {
namespace {
constexpr SetupColumn kColumns[] = {
    {.field = "PRSL:STATEID", .heading = "State", .width = 24, .picture = "@s2", .resizable = false},
    {.field = "PRSL:LBID", .heading = "GL Code", .width = 36, .picture = "@s8", .resizable = false},
    {.field = "PRSL:StateLBCode",
     .heading = "State Liability Code",
     .width = 80,
     .picture = "@s20",
     .resizable = false},
    RateColumn("PRSL:EMPLOYERRATE", "Employer", 37),
    RateColumn("PRSL:EMPLOYEERATE", "Employee", 56),
};
constexpr RateListLayout kLayout{"BrowsePRLBState",
                                 "P361$QUICKWINDOW",
                                 "Lookup State General Liability Rates",
                                 kColumns,
                                 "PRSL:RECORDID",
                                 "General Liability Rates by State",
                                 "General Liability Rates"};
}  // namespace

class BrowsePRLBState final : public StateRateList {
  public:
    BrowsePRLBState() : StateRateList(kLayout, Access_PRStLiab(), PRSL_KEYSTATELBID) {}
};

QALPR_WINDOW(BrowsePRLBState, List);

}  // namespace qal::setup
