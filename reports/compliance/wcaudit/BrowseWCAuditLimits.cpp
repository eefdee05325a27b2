// The list of saved workers-compensation audit definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"

namespace qal::reports::compliance::wcaudit {

class BrowseWCAuditLimits final : public core::ReportLimitsList {
  public:
    BrowseWCAuditLimits() : ReportLimitsList("BrowseWCAuditLimits", kWCAuditDefinitions) {
        window_.title = "Workers Compensation Audit";
    }
};

QALPR_WINDOW(BrowseWCAuditLimits, List);

}  // namespace qal::reports::compliance::wcaudit
