// REPORTMANAGERCHECKSONLY: the check-format module's designer of Vellumark check layouts. Its settings are
// that module's own.
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/sibling_window.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

class ReportManagerChecksOnly final : public SiblingWindow {
  public:
    ReportManagerChecksOnly() : SiblingWindow("REPORTMANAGERCHECKSONLY", "Vellumark Check Designer") {}
};

}  // namespace

void register_report_manager_checks_only() {
    ProcedureTable::instance().add(
        {"REPORTMANAGERCHECKSONLY", ProcedureKind::Window, "", &run_stand_in<ReportManagerChecksOnly>});
}

}  // namespace qal::siblings
