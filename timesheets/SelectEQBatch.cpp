// SelectEQBatch, "Select a Usage Log Batch": the equipment module's usage-log batches, as the
// picker of the payroll batch form's usage-log batch. A pick leaves the batch in the EQBATCH buffer.
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQBATCH.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/window_manager.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?CLOSE", "&Close"},
};

class SelectEQBatch final : public WindowManager {
  public:
    SelectEQBatch() : WindowManager("SelectEQBatch", "P998$QUICKWINDOW") {
        window_.title = "Select a Usage Log Batch";
        window_.add_controls(kControls);
        control("?BROWSE:1").columns = {
            {.heading = "Batch ID", .width = 30, .picture = "@n6", .align = Align::Right},
            {.heading = "Description", .width = 100, .picture = "@s25"}};
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", Access_EQBATCH(), EQB_KEYBATCHID);
        list_->add_fields({{"EQB:BATCHID"}, {"EQB:DESCRIPTION"}});
        list_->set_select_control("?SELECT:2");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        header_ = std::make_unique<HeaderSort>(*list_);
        set_close_control("?CLOSE");
        set_help_topic("SelectEQBatch");
    }

    int init() override {
        keeps_place = true;
        (void)data::relate(Access_EQBATCH()).Open();
        return WindowManager::init();
    }
    int kill() override {
        (void)data::relate(Access_EQBATCH()).Close();
        return WindowManager::kill();
    }

  private:
    std::unique_ptr<BrowseList> list_;
    std::unique_ptr<HeaderSort> header_;
};

}  // namespace

QALPR_WINDOW(SelectEQBatch, Picker);

}  // namespace qal::timesheets
