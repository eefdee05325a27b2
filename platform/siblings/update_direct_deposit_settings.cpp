// UPDATEDIRECTDEPOSITSETTINGS: the check-format module's direct-deposit settings. Its settings are that
// module's own.
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/sibling_window.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

class UpdateDirectDepositSettings final : public SiblingWindow {
  public:
    UpdateDirectDepositSettings() : SiblingWindow("UPDATEDIRECTDEPOSITSETTINGS", "Direct Deposit Settings") {}
};

}  // namespace

void register_update_direct_deposit_settings() {
    ProcedureTable::instance().add({"UPDATEDIRECTDEPOSITSETTINGS", ProcedureKind::Window, "",
                                    &run_stand_in<UpdateDirectDepositSettings>});
}

}  // namespace qal::siblings
