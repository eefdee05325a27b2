// The double-wide W-2 on pre-printed stock: both copies of a W-2 side by side, two W-2s a page.
#include "core/ProcedureRegistration.h"
#include "reports/w2/W2FormReport.h"

namespace qal::reports::w2 {

class PrintW2DoubleWide final : public DoubleWideW2Report {
  public:
    PrintW2DoubleWide() : DoubleWideW2Report("PrintW2DoubleWide", {198, 5927, true, 0.72, true}) {}
};

QALPR_WINDOW(PrintW2DoubleWide, Report);

}  // namespace qal::reports::w2
