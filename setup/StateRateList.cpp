#include "setup/StateRateList.h"

#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"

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
    : WindowManager(layout.procedure, layout.label) {
    window_.title = layout.title;
    window_.add_controls(kControls);
    press_on_key(key::F10, "?CLOSE");
    control("?SENDTO").tip = "Send List Contents To...";
    const auto& w = layout.widths;
    control("?BROWSE:1").columns = {
        {.heading = "State", .width = w[0], .picture = "@s2", .colours = true},
        {.heading = layout.class_heading, .width = w[1], .picture = "@s8", .colours = true},
        {.heading = layout.code_heading, .width = w[2], .picture = "@s20", .colours = true},
        {.heading = "Employer",
         .width = w[3],
         .picture = "@n9.3",
         .align = Align::Right,
         .colours = true,
         .group = "Rates"},
        {.heading = "Employee",
         .width = w[4],
         .picture = "@n9.3",
         .align = Align::Right,
         .colours = true,
         .group = "Rates"}};
    const std::string p = std::string(layout.prefix) + ":";
    list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", file, key);
    list_->add_fields({{p + "STATEID"},
                       {layout.class_field},
                       {layout.code_field},
                       {p + "EMPLOYERRATE"},
                       {p + "EMPLOYEERATE"},
                       {p + "RECORDID", false}});
    list_->add_sort_order(framework::SortOrder::by_key(layout.order_key), Locator::Step);
    list_->set_sort_condition(2, [] { return true; });
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    list_->set_send_to("?SENDTO", layout.send_to_title, layout.send_to_name);
    set_close_control("?CLOSE");
    set_help_topic(layout.procedure);
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
}

}  // namespace qal::setup
