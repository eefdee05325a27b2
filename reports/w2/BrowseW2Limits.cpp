// The list of saved W-2 run definitions, where a W-2 run starts.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/w2/W2Definition.h"

namespace qal::reports::w2 {

class BrowseW2Limits final : public core::ReportLimitsList {
  public:
    BrowseW2Limits() : ReportLimitsList("BrowseW2Limits", kW2Family) {}
};

QALPR_WINDOW(BrowseW2Limits, List);

}  // namespace qal::reports::w2
