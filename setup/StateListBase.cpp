#include "setup/StateListBase.h"

#include <array>

#include "platform/data/globals.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/StateSetupBase.h"

namespace qal::setup {

using namespace qal::framework;
using K = ControlKind;

namespace {
constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?SENDTO"},
    {K::Button, "?TRAINING"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
};
}  // namespace

StateListBase::StateListBase(const StateListLayout& layout)
    : SetupList(layout.procedure, layout.label, layout.title, Access_PRState(), PRS_KEYSTATEID,
                std::array{SetupColumn{.field = "PRS:StateID",
                                       .heading = layout.first_heading,
                                       .width = 36,
                                       .picture = "@s2",
                                       .resizable = false,
                                       .right_border = true},
                           SetupColumn{.field = "PRS:StateName",
                                       .heading = "Name",
                                       .width = 80,
                                       .picture = "@s20",
                                       .resizable = false,
                                       .right_border = true}},
                Locator::None, kControls),
      layout_(layout) {
    press_on_key(key::Insert, "?INSERT");
    control("?TRAINING").tip = "Play training video";
    control("?TRAINING").hidden = !layout.training;
    add_hidden("PRS:RECORDID");
    if (!layout.key_order) list_as_stored();
    const bool provinces = layout.provinces;
    keep_rows([provinces] { return IsProvinceCode(PRS.StateID.str()) == provinces; });
    read_only = ReadOnlyFlag::Setup;
    form = layout.form;
    if (layout.log_delete) log_area = kStateLogArea;
    send_to_title = layout.send_to_title;
    send_to_name = layout.send_to_name;
    hide_changes_when_picking = true;
    focus_select = false;
    set_help("?HELP", "html/SU_PR_Tax_Tables.htm");
    keeps_place = true;
}

bool StateListBase::delete_refused() {
    PRES.StateID = PRS.StateID.str();
    if (Access_PREmpS().TryFetch(PRES_KEYSTATEID) != data::Level::Benign) return false;
    message("Employees are currently set up with taxes in this state.  It cannot be deleted at this time.",
            "Cannot Delete", Icon::Exclamation);
    return true;
}

std::string StateListBase::delete_log_action() {
    if (!layout_.log_delete) return {};
    return "Deleted State (" + PRS.StateID.clip() + ") " + PRS.StateName.clip();
}

int StateListBase::take_accepted() {
    if (field() == window_.number("?TRAINING")) {
        const Value topic("SUPRTax");
        (void)ProcedureTable::instance().call("PLAYTRAINING", std::span<const Value>(&topic, 1));
        return Benign;
    }
    return SetupList::take_accepted();
}

}  // namespace qal::setup
