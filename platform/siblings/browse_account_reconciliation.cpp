// BROWSEACCOUNTRECONCILIATION: the shared module's account-reconciliation export set-up. Its settings are
// that module's own.
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/sibling_window.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

class BrowseAccountReconciliation final : public SiblingWindow {
  public:
    BrowseAccountReconciliation()
        : SiblingWindow("BROWSEACCOUNTRECONCILIATION", "Account Reconciliation File Export") {}
};

}  // namespace

void register_browse_account_reconciliation() {
    ProcedureTable::instance().add({"BROWSEACCOUNTRECONCILIATION", ProcedureKind::Window, "",
                                    &run_stand_in<BrowseAccountReconciliation>});
}

}  // namespace qal::siblings
