#include "setup/ConnecticutItemList.h"

#include "core/AccessRights.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"

namespace qal::setup {

using namespace qal::framework;
using K = ControlKind;

namespace {
constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?CLOSE", "Close"},
};
}  // namespace

ConnecticutItemList::ConnecticutItemList(const ConnecticutListLayout& layout)
    : WindowManager(layout.procedure, layout.label), layout_(layout), lines_(Access_PRTaxItm()) {
    window_.title = layout.title;
    window_.add_controls(kControls);
    press_on_key(key::F10, "?CLOSE");
    press_on_key(key::Insert, "?INSERT");
    control("?BROWSE:1").columns = {
        {.heading = "Minimum", .width = layout.widths[0], .picture = "@n7", .align = Align::Right},
        {.heading = layout.second_heading,
         .width = layout.widths[1],
         .picture = layout.second_picture,
         .align = Align::Right}};
    bind_name("LOC:TableID", [] { return Value(static_cast<long long>(PRTT.TABLEID)); });
    list_ = std::make_unique<GuardedList>(*this, "?BROWSE:1", Access_PRTaxItm(), PRTI_KEYTABLEID);
    list_->add_fields({{"PRTI:Minimum"},
                       {"PRTI:RATE"},
                       {"PRTI:Type", false},
                       {"PRTI:RECORDID", false},
                       {"PRTI:TableID", false}});
    list_->add_range(1, "PRTI:TableID", "LOC:TableID");
    const int type = layout.item_type;
    list_->keep_row = [type] { return PRTI.Type == type; };
    list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    list_->guard = [](int) { return !core::RefuseSetupReadOnly(); };
    eip_ = std::make_unique<EditInPlace>(
        *list_, lines_,
        std::vector<EipColumn>{{"PRTI:Minimum", "@n7"}, {"PRTI:RATE", layout.second_picture}});
    eip_->prime = [type](FormRecord&) {
        PRTI.TableID = PRTT.TABLEID;
        PRTI.Type = static_cast<std::uint8_t>(type);
    };
    set_close_control("?CLOSE");
    set_help_topic("UpdateCTCredits");
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
}

int ConnecticutItemList::init() {
    // lines added in place carry the window's item type
    DECIMALVARIABLE = Decimal(layout_.item_type);
    return WindowManager::init();
}

}  // namespace qal::setup
