// The double-wide self-mailer W-2 on pre-printed stock: both copies side by side, the gap closing the page.
#include "core/ProcedureRegistration.h"
#include "reports/w2/W2FormReport.h"

namespace qal::reports::w2 {

// The copies' scale keeps the right one a quarter inch inside the paper's edge, where printers
// still ink.
class PrintW2SelfMailer final : public DoubleWideW2Report {
  public:
    PrintW2SelfMailer() : DoubleWideW2Report("PrintW2SelfMailer", {438, 8750, false, 0.65, false}) {}
};

QALPR_WINDOW(PrintW2SelfMailer, Report);

}  // namespace qal::reports::w2
