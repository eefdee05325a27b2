// The list of saved time-off report definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "employees/PrintVacationReport.h"

namespace qal::employees {

class BrowseVacationReportLimits final : public core::ReportLimitsList {
  public:
    BrowseVacationReportLimits() : ReportLimitsList("BrowseVacationReportLimits", kVacationReportFamily) {}
};

QALPR_WINDOW(BrowseVacationReportLimits, List);

}  // namespace qal::employees
