// The list of saved deduction report definitions: Print runs the deduction report, or the 401k
// window for a 401k definition.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "reports/earnings/DeductionDefinition.h"

namespace qal::reports::earnings {

class BrowseDeductionReportLimits final : public core::ReportLimitsList {
  public:
    BrowseDeductionReportLimits() : ReportLimitsList("BrowseDeductionReportLimits", kDeductionFamily) {
        window_.title = "Payroll Deduction Report";
    }

  protected:
    std::string print_procedure() const override { return deduction_print_procedure(); }
};

QALPR_WINDOW(BrowseDeductionReportLimits, List);

}  // namespace qal::reports::earnings
