// The list of saved general-liability audit definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/compliance/glaudit/LBAuditFamily.h"

namespace qal::reports::compliance::glaudit {

class BrowseLBAuditLimits final : public core::ReportLimitsList {
  public:
    BrowseLBAuditLimits() : ReportLimitsList("BrowseLBAuditLimits", kLBAuditDefinitions) {
        window_.title = "General Liability Audit";
    }
};

QALPR_WINDOW(BrowseLBAuditLimits, List);

}  // namespace qal::reports::compliance::glaudit
