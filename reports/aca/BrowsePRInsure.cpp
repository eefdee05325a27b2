// The coverage providers, also the picker of an employee's provider. The filer row (id 1) is the
// employer's own and never listed.
#include <memory>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRInsure.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"

namespace qal::reports::aca {
namespace {

using namespace framework;

constexpr ControlSpec kProviderListControls[] = {
    {ControlKind::List, "?BROWSE:1"},
    {ControlKind::Button, "?INSERT", "&Add"},
    {ControlKind::Button, "?CHANGE", "&Change"},
    {ControlKind::Button, "?DELETE", "&Delete"},
    {ControlKind::Button, "?CLOSE", "&Close"},
    {ControlKind::Button, "?HELP", "&Help"},
    {ControlKind::Button, "?SELECT", "&Select"},
};

// Adding and deleting are refused a read-only user here; a change is refused by the form.
class ProviderRows final : public BrowseList {
  public:
    using BrowseList::BrowseList;
    void ask(int request) override {
        if ((request == InsertRecord || request == DeleteRecord) && core::RefusePayrollReadOnly()) return;
        BrowseList::ask(request);
    }
};

class BrowsePRInsure final : public WindowManager {
  public:
    BrowsePRInsure() : WindowManager("BrowsePRInsure", "P291$QUICKWINDOW") {
        window_.title = "Insurance Providers";
        window_.add_controls(kProviderListControls);
        control("?BROWSE:1").columns = {{.heading = "Provider Name", .width = 200, .picture = "@s50"}};
        list_ = std::make_unique<ProviderRows>(*this, "?BROWSE:1", Access_PRInsure(), PRIN_KEYRECORDID);
        list_->add_fields({{"PRIN:ProviderName"}, {"PRIN:RecordID", false}});
        (void)list_->set_filter("PRIN:RecordID <> 1");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_select_control("?SELECT");
        set_close_control("?CLOSE");
        set_update(1, "UpdatePRInsure");
        list_->set_update_number(1);
        set_help_topic("BrowsePRInsure");
        press_on_key(key::F10, "?CLOSE");
        preserve_position = true;
    }

  private:
    std::unique_ptr<ProviderRows> list_;
};

}  // namespace

QALPR_WINDOW(BrowsePRInsure, List);

}  // namespace qal::reports::aca
