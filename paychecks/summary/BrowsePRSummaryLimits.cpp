// The list of saved payroll summary definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "paychecks/summary/PrintPayrollSummaryReport.h"
#include "platform/data/globals.h"

namespace qal::paychecks::summary {

class BrowsePRSummaryLimits final : public core::ReportLimitsList {
  public:
    BrowsePRSummaryLimits() : ReportLimitsList("BrowsePRSummaryLimits", kPayrollSummaryFamily) {
        keeps_place = true;
    }
};

QALPR_WINDOW(BrowsePRSummaryLimits, List);

}  // namespace qal::paychecks::summary
