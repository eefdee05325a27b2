// "Railroad Reports": the saved railroad definitions, printed through the railroad dispatch.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::compliance::railroad {

class BrowseRRLimits final : public core::ReportLimitsList {
  public:
    BrowseRRLimits() : ReportLimitsList("BrowseRRLimits", kRailroadFamily) {}
};

QALPR_WINDOW(BrowseRRLimits, List);

}  // namespace qal::reports::compliance::railroad
