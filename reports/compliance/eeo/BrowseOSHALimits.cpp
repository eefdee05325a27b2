// The list of saved OSHA definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

class BrowseOSHALimits final : public core::ReportLimitsList {
  public:
    BrowseOSHALimits() : ReportLimitsList("BrowseOSHALimits", kOSHAFamily) {
        window_.title = "OSHA Reporting";
    }
};

QALPR_WINDOW(BrowseOSHALimits, List);

}  // namespace qal::reports::compliance::eeo
