#include "setup/StateRateList.h"

#include "platform/data/globals.h"

namespace qal::setup {

using namespace qal::framework;
using K = ControlKind;

namespace {
constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SENDTO"},
    {K::Button, "?CLOSE", "Close"},
};
}  // namespace

StateRateList::StateRateList(const RateListLayout& layout, data::FileManager& file, const data::Key& key)
    : SetupList(layout.procedure, layout.label, layout.title, file, key, layout.columns, Locator::Step,
                kControls) {
    add_hidden(layout.record_id);
    send_to_title = layout.send_to_title;
    send_to_name = layout.send_to_name;
    set_help_topic(layout.procedure);
    keeps_place = true;
}

}  // namespace qal::setup
