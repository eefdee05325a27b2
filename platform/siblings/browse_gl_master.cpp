// BROWSEGLMASTER of the ledger module: the chart of accounts, and the account picker.
#include "platform/data/records/GLMaster.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Account", "GLM:Account", "@s12"},
                                     {"Description", "GLM:Description", "@s60"}};

class BrowseGLMaster final : public SiblingPicker {
  public:
    BrowseGLMaster()
        : SiblingPicker("BROWSEGLMASTER", "Chart of Accounts", Access_GLMaster(), GLM_KEYACCOUNT, kColumns) {}
};

}  // namespace

void register_browse_gl_master() {
    ProcedureTable::instance().add(
        {"BROWSEGLMASTER", ProcedureKind::Picker, "", &run_stand_in<BrowseGLMaster>});
}

}  // namespace qal::siblings
