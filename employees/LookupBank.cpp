// The banks already entered for any employee: a pick fills an account's bank name and routing.
#include <memory>

#include "core/ProcedureRegistration.h"
#include "employees/EmployeeFormValues.h"
#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::List, "?BANKLIST"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?CANCEL", "&Cancel"},
};

}  // namespace

class LookupBank final : public WindowManager {
  public:
    LookupBank() : WindowManager("LookupBank", "P552$WINDOW") {
        window_.title = "Select a Previously Entered Bank";
        window_.add_controls(kControls);
        // the routing number is shown as stored: a leading zero is part of it
        control("?BANKLIST").columns = {{.heading = "Bank Name", .width = 160, .picture = "@s50"},
                                        {.heading = "Routing Number", .width = 50, .picture = "@s10"}};
        rows_ = std::make_unique<QueueList>(*this, "?BANKLIST");
        set_cancel("?CANCEL");
    }

    int init() override {
        BankListChoice = {};
        for (std::size_t i = 0; i < BankList.size(); ++i) {
            QueueRow row;
            row.values = {Value(BankList[i].name), Value(BankList[i].routing)};
            if (i % 2 == 0)
                row.looks = {CellLook{.bg = GLO.LISTBOXGREENBAR}, CellLook{.bg = GLO.LISTBOXGREENBAR}};
            rows_->add(std::move(row));
        }
        const int rc = WindowManager::init();
        if (rows_->size() > 0) rows_->select(1);
        return rc;
    }

    int take_event() override {
        if (field() == window_.number("?BANKLIST") && event() == event::NewSelection &&
            keycode() == key::MouseLeft2) {
            press("?SELECT");
            return Benign;
        }
        return WindowManager::take_event();
    }

    int take_accepted() override {
        if (field() == window_.number("?SELECT")) {
            const int at = rows_->selected();
            if (at > 0 && at <= static_cast<int>(BankList.size())) {
                BankListChoice = BankList[static_cast<std::size_t>(at - 1)];
                close(RequestCompleted);
            }
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    std::unique_ptr<QueueList> rows_;
};

QALPR_WINDOW(LookupBank, Picker);

}  // namespace qal::employees
