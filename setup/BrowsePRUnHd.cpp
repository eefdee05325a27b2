// The list of unions, also the union picker; it opens the global pay increase.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "setup/SetupChangeLog.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

using namespace framework;

constexpr std::array<SetupColumn, 2> columns{{
    {"PRUH:UNIONID", "Union ID", 35, "@n3", Align::Right},
    {"PRUH:Description", "Description", 125, "@s30"},
}};

}  // namespace

class BrowsePRUnHd final : public SetupList {
  public:
    BrowsePRUnHd()
        : SetupList("BrowsePRUnHd", "", "Union Setup", Access_PRUnHd(), PRUH_KEYUNIONID, columns,
                    Locator::Step) {
        add_hidden("PRUH:RECORDID");
        window_.add(ControlKind::Button, "?TRAINING").tip = "Play training video";
        window_.add(ControlKind::Button, "?PAYINCREASES", "Global Pay Rate Increases");
        set_help("?HELP", "html/SU_Unions.htm");
        read_only = ReadOnlyFlag::Setup;
        right = &UserFileRecord::SetupChangeRight;
        right_text = "Your user access level is insufficient to make changes to the Union file.";
        log_area = kUnionArea;
        form = "UpdatePRUnHd";
        send_to_name = "Unions";
        send_to_title = "Unions";
    }

    int take_accepted() override {
        if (field() == window_.number("?TRAINING")) {
            const Value topic("SUUnion");
            (void)ProcedureTable::instance().call("PLAYTRAINING", std::span(&topic, 1));
            select(window_.number("?TRAINING") + 1);
            return Benign;
        }
        if (field() == window_.number("?PAYINCREASES")) {
            pay_increases();
            return Benign;
        }
        return SetupList::take_accepted();
    }

  private:
    void pay_increases() {
        if (core::RefuseSetupReadOnly()) return;
        // the right is read afresh at every press
        if (!core::UserHasRight(&UserFileRecord::ViewWageRatesRight)) {
            message("User " + USR.UserName.clip() + " is not allowed to view or modify|" +
                        "employee wage rate information.",
                    "Insufficient Access Level", Icon::Information, BUTTON_OK);
            return;
        }
        window_.update();
        (void)ProcedureTable::instance().call("GlobalPayIncrease");
        list().reset_queue();
        list().reset_from_view();
    }

    std::string delete_log_action() override {
        return DeletedUnionAction(PRUH.UNIONID, PRUH.Description.str());
    }
};

QALPR_WINDOW(BrowsePRUnHd, List);

}  // namespace qal::setup
