// The other pay types; also their picker. Every opening makes sure the five built-in types
// exist; the two basic ones cannot be deleted.
#include <array>

#include "core/BuiltInPayTypes.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

constexpr std::array<SetupColumn, 1> columns{{
    {"PRO:Description", "Other Pay Description", 162, "@s40"},
}};

bool basic(const std::string& description) {
    return description == "Taxable Other Pay" || description == "Non-Taxable Other Pay";
}

// A pay item that names the type holds its record id.
bool used_by_pay_items(std::uint32_t id) {
    auto& items = Access_PRPayItm();
    (void)items.UseFile();
    items.Set();
    while (items.Next() == data::Level::Benign)
        if (PRPI.PayType == id) return true;
    return false;
}

}  // namespace

class BrowsePROther final : public SetupList {
  public:
    BrowsePROther()
        : SetupList("BrowsePROther", "P391$QUICKWINDOW", "Other Pay Types", Access_PROther(),
                    PRO_KEYDESCRIPTION, columns) {
        add_hidden("PRO:RECORDID");
        window_.add(framework::ControlKind::Button, "?TRAINING", "Play training video");
        set_help("?HELP", "html/SU_PR_Other_Pay_Types.htm");
        read_only = ReadOnlyFlag::Setup;
        log_area = "Setup Payroll Other Pay Types";
        form = "UpdatePROther";
        send_to_name = "Other Pay Types";
    }

    int init() override {
        core::EnsureBuiltInPayTypes();
        return SetupList::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?TRAINING")) {
            (void)ProcedureTable::instance().call("PLAYTRAINING",
                                                  std::vector<Value>{Value(std::string("SUPR"))});
            return framework::Benign;
        }
        return SetupList::take_accepted();
    }

  private:
    bool delete_refused() override {
        const std::string description = PRO.Description.clip();
        bool refused = basic(description);
        // a built-in type comes back with a new id after a delete: one that pay items name keeps its row
        for (const auto& b : core::kBuiltInPayTypes)
            if (!refused && description == b.description && used_by_pay_items(PRO.RECORDID)) refused = true;
        if (!refused) return false;
        if (GLO.AUDIBLEBEEPS) beep();
        message("This Other Pay type cannot be deleted.", "Cannot Delete", Icon::Exclamation, BUTTON_OK);
        return true;
    }

    std::string delete_log_action() override { return "Deleted Other Pay Type: " + PRO.Description.clip(); }
};

QALPR_WINDOW(BrowsePROther, List);

}  // namespace qal::setup
