#include "setup/ConnecticutItemList.h"

#include <array>

#include "platform/data/globals.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"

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

constexpr SetupColumn cell(const char* field, const char* heading, int width, const char* picture) {
    return {.field = field,
            .heading = heading,
            .width = width,
            .picture = picture,
            .align = Align::Right,
            .resizable = false,
            .colours = false};
}
}  // namespace

ConnecticutItemList::ConnecticutItemList(const ConnecticutListLayout& layout)
    : SetupList(layout.procedure, layout.label, layout.title, Access_PRTaxItm(), PRTI_KEYTABLEID,
                std::array{cell("PRTI:Minimum", "Minimum", layout.widths[0], "@n7"),
                           cell("PRTI:RATE", layout.second_heading, layout.widths[1], layout.second_picture)},
                Locator::None, kControls),
      layout_(layout),
      lines_(Access_PRTaxItm()) {
    press_on_key(key::Insert, "?INSERT");
    bind_name("LOC:TableID", [] { return Value(static_cast<long long>(PRTT.TABLEID)); });
    for (const char* f : {"PRTI:Type", "PRTI:RECORDID", "PRTI:TableID"}) add_hidden(f);
    list().add_range(1, "PRTI:TableID", "LOC:TableID");
    const int type = layout.item_type;
    keep_rows([type] { return PRTI.Type == type; });
    read_only = ReadOnlyFlag::Setup;
    read_only_refuses_change = true;
    eip_ = std::make_unique<EditInPlace>(
        list(), lines_,
        std::vector<EipColumn>{{"PRTI:Minimum", "@n7"}, {"PRTI:RATE", layout.second_picture}});
    eip_->prime = [type](FormRecord&) {
        PRTI.TableID = PRTT.TABLEID;
        PRTI.Type = static_cast<std::uint8_t>(type);
    };
    set_help_topic("UpdateCTCredits");
    keeps_place = true;
}

int ConnecticutItemList::init() {
    // lines added in place carry the window's item type
    DECIMALVARIABLE = Decimal(layout_.item_type);
    return SetupList::init();
}

bool ConnecticutItemList::remove_current() {
    // the table's key holds many lines: the one highlighted is the one in the buffer
    const auto outcome = lines_.remove();
    if (!outcome.ok()) report_save_failure(outcome, lines_, WriteKind::Delete);
    return outcome.ok();
}

}  // namespace qal::setup
