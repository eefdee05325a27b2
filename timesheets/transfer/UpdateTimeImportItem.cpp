// "Changing an Import Item": one row of a layout list added or changed on OK; Cancel leaves the
// list as it was. The length shows for fixed-position files only. UpdateTimeImportItem edits the
// thread's ImportFieldQueue, UpdateTimeImportItem2 the detail layout of a handcheck definition.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kItemControls[] = {
    {K::Prompt, "?CONTENTS:PROMPT", "Contents of Field"},
    {K::DropList, "?CONTENTS"},
    {K::Prompt, "?LENGTH:PROMPT", "Field Length"},
    {K::Spin, "?LENGTH", "", "", "@n2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

using ItemRows = std::vector<ImportFieldRow> TransferModuleState::*;
using ItemNames = std::vector<std::string> TransferModuleState::*;

class ImportItemEditor : public WindowManager {
  public:
    ImportItemEditor(const char* procedure, ItemRows rows, ItemNames names)
        : WindowManager(procedure), queue_(rows), names_(names) {
        window_.title = "Changing an Import Item";
        window_.add_controls(kItemControls);
        auto& length = control("?LENGTH");
        length.low = Value(0);
        length.high = Value(99);
        control("?CONTENTS").bind(bind(contents_));
        length.bind(bind(length_));
        set_cancel("?CANCEL");
        keep_type_ahead({});
    }

    int init() override {
        take_request();
        auto& module = TransferModule();
        for (const auto& n : (module.*names_)) control("?CONTENTS").items.push_back({n, Value(n)});
        const bool change = module.ItemAction == 'C' && module.ItemPosition > 0 &&
                            module.ItemPosition <= (module.*queue_).size();
        if (change) {
            const auto& row = (module.*queue_)[module.ItemPosition - 1];
            contents_ = row.Contents.clip();
            length_ = row.Length;
        }
        const bool fixed = PRLIM.REPORTTYPE == "F";
        control("?LENGTH").hidden = control("?LENGTH:PROMPT").hidden = !fixed;
        return WindowManager::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?OK")) {
            window_.update();
            auto& module = TransferModule();
            ImportFieldRow row;
            row.Contents = contents_.empty() ? std::string("Unused") : contents_;
            row.Length = static_cast<std::uint8_t>(std::clamp(length_, 0, 99));
            if (module.ItemAction == 'C' && module.ItemPosition > 0 &&
                module.ItemPosition <= (module.*queue_).size())
                (module.*queue_)[module.ItemPosition - 1] = row;
            else
                (module.*queue_).push_back(row);
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    ItemRows queue_;
    ItemNames names_;
    std::string contents_ = "Unused";
    int length_ = 0;
};

class UpdateTimeImportItem final : public ImportItemEditor {
  public:
    UpdateTimeImportItem()
        : ImportItemEditor("UpdateTimeImportItem", &TransferModuleState::ImportFieldQueue,
                           &TransferModuleState::ImportFieldNameQueue) {}
};

class UpdateTimeImportItem2 final : public ImportItemEditor {
  public:
    UpdateTimeImportItem2()
        : ImportItemEditor("UpdateTimeImportItem2", &TransferModuleState::ImportDetailFieldQueue,
                           &TransferModuleState::ImportDetailFieldNameQueue) {}
};

}  // namespace

QALPR_WINDOW(UpdateTimeImportItem, Window);
QALPR_WINDOW(UpdateTimeImportItem2, Window);

}  // namespace qal::transfer
