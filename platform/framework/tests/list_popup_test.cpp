// A list's right-click menu made of the tag component's items, send-to and buttons reached
// through the menu.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/list_popup.h"
#include "platform/framework/row_tags.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"

namespace qal::framework {
namespace {

using K = ControlKind;
using testing::widget_data;

constexpr std::array<ControlSpec, 6> kControls{{
    {K::List, "?LIST:5"},
    {K::Button, "?SENDTO"},
    {K::Button, "?MOVESELECTED"},
    {K::Button, "?COPYSELECTED"},
    {K::Button, "?PASTEITEMS"},
    {K::Button, "?CLOSE"},
}};

class TaggedWidgets final : public WindowManager {
  public:
    TaggedWidgets()
        : WindowManager("TaggedWidgets"),
          list((window_.add_controls(kControls), *this), "?LIST:5", *widget_data().widget_rows),
          tags(list),
          popup(*this, list),
          tag_items(tags),
          send(ButtonPopup::send_to(*this, (list.set_send_to("?SENDTO", "", "Widgets"), list))),
          moves(*this, {{"Move Selected\tDrag+Drop", "Move", "?MOVESELECTED"},
                        {"Copy Selected\tDrag+Ctrl+Drop", "Copy", "?COPYSELECTED", "~copy.ico"}}) {
        window_.title = "Tagged widgets";
        control("?LIST:5").columns = {{.heading = "Name", .picture = "@s20"}};
        list.add_fields({{"WID:Name"}, {"WID:ID", false}});
        list.add_sort_order(SortOrder::by_key("WID:KeyID"));
        popup.add_part(tag_items);
        popup.add_part(moves);
        popup.add_part(send);
        control("?PASTEITEMS").hidden = true;  // nothing held to paste
        set_close_control("?CLOSE");
    }
    int take_accepted() override {
        pressed += window_.control(field()).name() + " ";
        return WindowManager::take_accepted();
    }
    BrowseList list;
    RowTags tags;
    ListPopup popup;
    TagPopup tag_items;
    ButtonPopup send;
    ButtonPopup moves;
    std::string pressed;
};

// "text[~]" of each item, "-" for separators.
std::string items(const PopupMenu& m) {
    std::string out;
    for (const auto& i : m.items())
        out += (out.empty() ? "" : "|") + (i.separator ? std::string("-") : i.text + (i.disabled ? "~" : ""));
    return out;
}

class ListPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = testing::memory_widgets();
        testing::set_widget_data(data_.get());
    }
    void TearDown() override { testing::set_widget_data(nullptr); }
    std::unique_ptr<testing::WidgetData> data_;
};

TEST_F(ListPopupTest, PartsFollowEachOtherAndFollowTheRow) {
    TaggedWidgets w;
    ScriptedSession session;
    SessionScope scope(session);
    w.init();
    WindowDriver d(w);
    d.select_row("?LIST:5", 1);
    EXPECT_EQ(items(w.popup.build()),
              "Select|Invert|Select All|Deselect All|-|Move Selected\tDrag+Drop|Copy "
              "Selected\tDrag+Ctrl+Drop|-|SendTo");
    w.tags.toggle_current();
    w.tags.set_filter(true);
    EXPECT_EQ(items(w.popup.build()),
              "Deselect|Invert|Select All~|Deselect All~|-|Move Selected\tDrag+Drop|Copy "
              "Selected\tDrag+Ctrl+Drop|-|SendTo");
    const auto menu = w.popup.build();
    for (const auto& i : menu.items())
        EXPECT_TRUE(i.icon.empty() || find_image(i.icon)) << i.icon;  // icons are real images
    w.kill();
}

struct ChoiceCase {
    const char* name;
    const char* item;
    int tagged;           // rows tagged afterwards
    const char* pressed;  // buttons the menu pressed
};

class PopupChoiceTest : public ListPopupTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PopupChoiceTest, ChosenItemsAct) {
    const auto& c = GetParam();
    TaggedWidgets w;
    ScriptedSession session;
    session.next_popup(c.item);
    session.on_window("TaggedWidgets", [](WindowDriver& d) { d.right_click("?LIST:5", 2).close(); });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(static_cast<int>(w.tags.count()), c.tagged);
    EXPECT_EQ(w.pressed, c.pressed);
    EXPECT_EQ(w.popup.last_choice(), c.item);
    EXPECT_TRUE(session.unused_expectations().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, PopupChoiceTest,
                         ::testing::Values(ChoiceCase{"Tag", "MultiTagTag", 1, ""},
                                           ChoiceCase{"TagAll", "MultiTagTagAll", 3, ""},
                                           ChoiceCase{"Invert", "MultiTagInvert", 3, ""},
                                           ChoiceCase{"Move", "Move", 0, "?MOVESELECTED "},
                                           ChoiceCase{"Copy", "Copy", 0, "?COPYSELECTED "},
                                           ChoiceCase{"SendTo", "SendTo", 0, "?SENDTO "},
                                           ChoiceCase{"Nothing", "", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qal::framework
