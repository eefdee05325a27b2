// The list of saved employee listing definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/listings/EmployeeListDefinition.h"

namespace qal::reports::listings {

class BrowseEmployeeListLimits final : public core::ReportLimitsList {
  public:
    BrowseEmployeeListLimits() : ReportLimitsList("BrowseEmployeeListLimits", kEmployeeListFamily) {}
};

QALPR_WINDOW(BrowseEmployeeListLimits, List);

}  // namespace qal::reports::listings
