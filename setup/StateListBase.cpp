#include "setup/StateListBase.h"

#include "core/AccessRights.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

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
    : WindowManager(layout.procedure, layout.label), layout_(layout) {
    window_.title = layout.title;
    window_.add_controls(kControls);
    press_on_key(key::F10, "?CLOSE");
    for (int k : {key::Insert, key::AltI}) press_on_key(k, "?INSERT");
    control("?SENDTO").tip = "Send List Contents To...";
    control("?TRAINING").tip = "Play training video";
    control("?TRAINING").hidden = !layout.training;
    control("?BROWSE:1").columns = {
        {.heading = layout.first_heading,
         .width = 36,
         .picture = "@s2",
         .colours = true,
         .right_border = true},
        {.heading = "Name", .width = 80, .picture = "@s20", .colours = true, .right_border = true}};
    list_ = std::make_unique<GuardedList>(*this, "?BROWSE:1", Access_PRState(), PRS_KEYSTATEID);
    list_->add_fields({{"PRS:StateID"}, {"PRS:StateName"}, {"PRS:RECORDID", false}});
    if (!layout.key_order) {
        // the order of a list that runs as stored: no key
        list_->add_sort_order(framework::SortOrder{}, Locator::None);
        list_->set_sort_condition(2, [] { return true; });
    }
    const bool provinces = layout.provinces;
    list_->keep_row = [provinces] { return IsProvinceCode(PRS.StateID.str()) == provinces; };
    list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
    list_->set_update_number(1);
    list_->set_select_control("?SELECT");
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    list_->set_send_to("?SENDTO", layout.send_to_title, layout.send_to_name);
    list_->guard = [this](int r) {
        if (RefuseAddOrDelete(r)) return false;
        return r != DeleteRecord || guard_delete();
    };
    list_->after = [this](int r) {
        if (r == DeleteRecord && layout_.log_delete && global_response() == RequestCompleted)
            core::WriteUserLog(kStateLogArea, "Deleted State " + deleting_);
    };
    set_update(1, layout.form);
    set_close_control("?CLOSE");
    set_help("?HELP", "html/SU_PR_Tax_Tables.htm");
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
}

bool StateListBase::guard_delete() {
    if (!list_->update_view_record()) return false;
    PRES.StateID = PRS.StateID.str();
    if (Access_PREmpS().TryFetch(PRES_KEYSTATEID) == data::Level::Benign) {
        message(
            "Employees are currently set up with taxes in this state.  It cannot be deleted at this time.",
            "Cannot Delete", Icon::Exclamation);
        return false;
    }
    if (message("Are you sure you want to delete the highlighted record?", "Confirm Delete", Icon::Question,
                "&Yes|&No") != 1)
        return false;
    deleting_ = "(" + PRS.StateID.clip() + ") " + PRS.StateName.clip();
    return true;
}

void StateListBase::reset(bool force) {
    WindowManager::reset(force);
    const bool picking = original_request == SelectRecord;
    for (const char* c : {"?INSERT", "?CHANGE", "?DELETE"}) control(c).hidden = picking;
}

int StateListBase::take_accepted() {
    if (field() == window_.number("?TRAINING")) {
        const Value topic("SUPRTax");
        (void)ProcedureTable::instance().call("PLAYTRAINING", std::span<const Value>(&topic, 1));
        return Benign;
    }
    return WindowManager::take_accepted();
}

}  // namespace qal::setup
