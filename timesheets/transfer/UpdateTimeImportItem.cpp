// "Changing an Import Item": one row of a layout list (the thread's ImportFieldQueue) added or
// changed on OK; Cancel leaves the list as it was. The length shows for fixed-position files only.
#include <algorithm>
#include <string>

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

class UpdateTimeImportItem final : public WindowManager {
  public:
    UpdateTimeImportItem() : WindowManager("UpdateTimeImportItem") {
        window_.title = "Changing an Import Item";
        window_.add_controls(kItemControls);
        auto& length = control("?LENGTH");
        length.low = Value(0);
        length.high = Value(99);
        control("?CONTENTS").bind(bind(contents_));
        length.bind(bind(length_));
        set_cancel("?CANCEL");
        press_on_key(key::F10, "?OK");
    }

    int init() override {
        take_request();
        auto& module = TransferModule();
        for (const auto& n : module.ImportFieldNameQueue) control("?CONTENTS").items.push_back({n, Value(n)});
        const bool change = module.ItemAction == 'C' && module.ItemPosition > 0 &&
                            module.ItemPosition <= module.ImportFieldQueue.size();
        if (change) {
            const auto& row = module.ImportFieldQueue[module.ItemPosition - 1];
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
                module.ItemPosition <= module.ImportFieldQueue.size())
                module.ImportFieldQueue[module.ItemPosition - 1] = row;
            else
                module.ImportFieldQueue.push_back(row);
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    std::string contents_ = "Unused";
    int length_ = 0;
};

}  // namespace

QALPR_WINDOW(UpdateTimeImportItem, Window);

}  // namespace qal::transfer
