// The list of saved utilization report definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

class BrowseEEOLimits final : public core::ReportLimitsList {
  public:
    BrowseEEOLimits() : ReportLimitsList("BrowseEEOLimits", kEEOFamily) {
        window_.title = "Employment Utilization Report";
    }
};

QALPR_WINDOW(BrowseEEOLimits, List);

}  // namespace qal::reports::compliance::eeo
