// "Update Default Values" of a single timesheet line in the PRTimDet buffer (the job, salary,
// daily and other-pay line editors open it); the window is UpdatePRTempQ2.h's.
#include "core/ProcedureRegistration.h"
#include "timesheets/UpdatePRTempQ2.h"

namespace qal::timesheets {
namespace {

class UpdatePRTimDetDaily2 final : public LineDefaultsWindow {
  public:
    UpdatePRTimDetDaily2()
        : LineDefaultsWindow("UpdatePRTimDetDaily2", "P192$QUICKWINDOW", line_lookups::DetailLine(), true) {}
};

}  // namespace

QALPR_WINDOW(UpdatePRTimDetDaily2, Window);

}  // namespace qal::timesheets
