// Lists over queues by position, trees over them, and what a cell shows besides its text.
#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"
#include "platform/runtime/text.h"

namespace qal::framework {
namespace {

using K = ControlKind;

QueueRow row(std::string text, int level = 0) {
    return {{Value(std::move(text))}, {}, level};
}

// The shown texts joined by "|".
std::string shown(const WindowDriver& d, std::string_view list) {
    std::string out;
    for (int r = 1; r <= d.rows(list); ++r) out += (r > 1 ? "|" : "") + d.cell(list, r, 1);
    return out;
}

// A pay-package picker in small: a root, a package whose items are fetched on expanding, a
// package without items and one whose item is in the queue already.
class PackageTree : public WindowManager {
  public:
    explicit PackageTree(bool drop) : WindowManager("SelectPackage") {
        window_.title = "Packages";
        window_.add(K::List, "?TREE").columns = {{.heading = "Package", .picture = "@s20"}};
        window_.add(K::Button, "?OK");
        tree_ = std::make_unique<TreeList>(*this, "?TREE");
        tree_->drop_on_collapse = drop;
        tree_->children = [this](int position) {
            ++fetches;
            std::vector<QueueRow> items;
            if (tree_->at(position).values[0].as_text() == "Crew A")
                for (const char* t : {"Labor", "Per diem"}) items.push_back(row(t, 3));
            return items;
        };
        for (auto r : {row("Pay Packages", 1), row("Crew A", -2), row("Crew B", 2), row("Crew C", -2),
                       row("Travel", 3)})
            tree_->add(std::move(r));
        tree_->select(1);
    }
    int take_event() override {
        if (event() == event::Expanded) seen += "E" + std::to_string(tree_->selected());
        if (event() == event::Contracted) seen += "C" + std::to_string(tree_->selected());
        return WindowManager::take_event();
    }
    std::unique_ptr<TreeList> tree_;
    int fetches = 0;
    std::string seen;  // events the window saw, with the row's position then
};

struct TreeCase {
    const char* name;
    const char* steps;  // x<n> expand shown row n, c<n> collapse it, s<n> highlight it, R/L Ctrl+Right/Left,
                        // C<n> collapse the row at queue position n in code, g<n> toggle it, A expand all,
                        // Z collapse all
    bool drop;
    const char* rows;
    const char* highlighted;
    int fetches;
};

class TreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeTest, ExpandsAndCollapses) {
    const auto& c = GetParam();
    PackageTree w(c.drop);
    ScriptedSession session;
    session.on_window("SelectPackage", [&](WindowDriver& d) {
        for (const char* s = c.steps; *s;) {
            const char op = *s++;
            const int n = std::atoi(s);
            while (*s >= '0' && *s <= '9') ++s;
            switch (op) {
                case 'x':
                    d.expand("?TREE", n);
                    break;
                case 'c':
                    d.collapse("?TREE", n);
                    break;
                case 's':
                    d.select_row("?TREE", n);
                    break;
                case 'R':
                    d.press_key(key::Ctrl + key::Right);
                    break;
                case 'L':
                    d.press_key(key::Ctrl + key::Left);
                    break;
                case 'C':
                    w.tree_->collapse(n);
                    break;
                case 'g':
                    w.tree_->toggle(n);
                    break;
                case 'A':
                    w.tree_->expand_all();
                    break;
                case 'Z':
                    w.tree_->collapse_all();
                    break;
                default:
                    FAIL() << "bad step " << op;
            }
        }
        EXPECT_EQ(shown(d, "?TREE"), c.rows);
        EXPECT_EQ(d.cell("?TREE", d.selected_row("?TREE"), 1), c.highlighted);
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(w.fetches, c.fetches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeTest,
    ::testing::Values(
        TreeCase{"Opens", "", false, "Pay Packages|Crew A|Crew B|Crew C", "Pay Packages", 0},
        TreeCase{"ExpandFetches", "x2", false, "Pay Packages|Crew A|Labor|Per diem|Crew B|Crew C", "Crew A",
                 1},
        TreeCase{"CtrlRightShowsRowsHeld", "s4R", false, "Pay Packages|Crew A|Crew B|Crew C|Travel", "Crew C",
                 0},
        TreeCase{"CtrlLeftHides", "s4RL", false, "Pay Packages|Crew A|Crew B|Crew C", "Crew C", 0},
        TreeCase{"FetchedOnce", "x2c2x2", false, "Pay Packages|Crew A|Labor|Per diem|Crew B|Crew C", "Crew A",
                 1},
        TreeCase{"DroppedRowsFetchedAgain", "x2c2x2", true,
                 "Pay Packages|Crew A|Labor|Per diem|Crew B|Crew C", "Crew A", 2},
        TreeCase{"HighlightInsideMovesUp", "x2s4C2", false, "Pay Packages|Crew A|Crew B|Crew C", "Crew A", 1},
        TreeCase{"HighlightBelowFollows", "x2s6C2", true, "Pay Packages|Crew A|Crew B|Crew C", "Crew C", 1},
        TreeCase{"LeafDoesNothing", "s3R", false, "Pay Packages|Crew A|Crew B|Crew C", "Crew B", 0},
        TreeCase{"ToggleOpensThenCloses", "g2g6g2", false, "Pay Packages|Crew A|Crew B|Crew C|Travel",
                 "Pay Packages", 1},
        TreeCase{"ToggleOnALeafDoesNothing", "g3", false, "Pay Packages|Crew A|Crew B|Crew C", "Pay Packages",
                 0},
        TreeCase{"ExpandAll", "A", false, "Pay Packages|Crew A|Labor|Per diem|Crew B|Crew C|Travel",
                 "Pay Packages", 1},
        TreeCase{"CollapseAll", "AZ", false, "Pay Packages", "Pay Packages", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tree, WindowSeesTheEventsAfterTheTreeActed) {
    PackageTree w(false);
    ScriptedSession session;
    session.on_window("SelectPackage", [](WindowDriver& d) {
        d.select_row("?TREE", 2).press_key(key::Ctrl + key::Right);
        EXPECT_EQ(d.level("?TREE", 2), 2);
        EXPECT_EQ(d.level("?TREE", 3), 3);
        d.press_key(key::Ctrl + key::Left);
        EXPECT_EQ(d.level("?TREE", 2), -2);
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(w.seen, "E2C2");
}

struct RemoveCase {
    const char* name;
    int highlighted, removed;
    const char* after;  // the highlighted row's text after the removal
};

class QueueRemoveTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(QueueRemoveTest, HighlightStaysOnTheSameRow) {
    const auto& c = GetParam();
    WindowManager w("Rows");
    w.window().add(K::List, "?LIST");
    QueueList q(w, "?LIST");
    for (const char* t : {"One", "Two", "Three"}) q.add(row(t));
    q.select(c.highlighted);
    q.remove(c.removed);
    EXPECT_EQ(q.cell(q.list().choice, 1), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueRemoveTest,
                         ::testing::Values(RemoveCase{"Above", 3, 1, "Three"},
                                           RemoveCase{"Below", 1, 3, "One"},
                                           RemoveCase{"ItselfTakesTheNext", 2, 2, "Three"},
                                           RemoveCase{"LastTakesTheNewLast", 3, 3, "Two"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QueueList, InsertKeepsTheHighlightAndFormatsThroughColumnPictures) {
    WindowManager w("Rows");
    auto& list = w.window().add(K::List, "?LIST");
    list.columns = {{.heading = "Name", .picture = "@s10"}, {.heading = "Rate", .picture = "@n10.2"}};
    QueueList q(w, "?LIST");
    q.add({{Value("Labor"), Value(Decimal::parse("12.5").value())}, {}});
    q.select(1);
    q.insert(1, {{Value("Travel"), Value(3)}, {}});
    EXPECT_EQ(q.selected(), 2);
    EXPECT_EQ(clip(q.cell(2, 2)), "12.50");
    EXPECT_EQ(clip(q.cell(1, 1)), "Travel");
}

TEST(CellLooks, ColoursStylesAndIconsReachWhoeverDrawsThem) {
    WindowManager w("Rows");
    auto& list = w.window().add(K::List, "?LIST");
    list.columns = {{.width = 10, .icon = true}, {.heading = "Name", .colours = true, .style = true}};
    set_list_icons(list, {"~Checkoff.ico", "~BrowsePlus.ico", "~NoSuchIcon.ico"});
    QueueList q(w, "?LIST");
    q.add({{Value(""), Value("Open")}, {{.icon = 2}, {.fg = 0xFF, .bg = 0xFFFFFF, .style = 1}}});
    q.add({{Value(""), Value("Gone")}, {{.icon = 3}, {}}});
    q.add({{Value(""), Value("Plain")}, {}});
    ScriptedSession session;
    session.on_window("Rows", [](WindowDriver& d) {
        EXPECT_EQ(d.look("?LIST", 1, 2).fg, 0xFF);
        EXPECT_EQ(d.look("?LIST", 1, 2).style, 1);
        EXPECT_EQ(d.look("?LIST", 3, 2).bg, -1);
        const auto icon = cell_icon(d.window().control("?LIST"), 1, 1);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->width, 16);
        EXPECT_EQ(icon->height, 16);
        EXPECT_FALSE(cell_icon(d.window().control("?LIST"), 2, 1));  // named, but there is no such image
        EXPECT_FALSE(cell_icon(d.window().control("?LIST"), 3, 1));  // no icon
        d.close();
    });
    SessionScope scope(session);
    w.run();
}

TEST(CellLooks, BrowseListsShowTheirRowColoursToo) {
    auto data = testing::memory_widgets();
    testing::set_widget_data(data.get());
    WindowManager w("Widgets");
    w.window().add(K::List, "?LIST").columns = {{.heading = "Name", .colours = true}};
    BrowseList list(w, "?LIST", *data->widget_rows);
    list.add_fields({{"WID:Name"}});
    list.add_sort_order(SortOrder::by_key("WID:KeyID"));
    list.set_green_bar(0xC0FFC0);
    ScriptedSession session;
    session.on_window("Widgets", [](WindowDriver& d) {
        EXPECT_EQ(d.look("?LIST", 1, 1).bg, 0xC0FFC0);
        EXPECT_EQ(d.look("?LIST", 2, 1).bg, -1);
        EXPECT_EQ(d.look("?LIST", 9, 1).bg, -1);  // no such row
        d.close();
    });
    SessionScope scope(session);
    w.run();
    testing::set_widget_data(nullptr);
}

struct ImageCase {
    const char* name;
    bool found;
};

class ImageTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageTest, LinkedInImagesAreFoundWhateverTheirCase) {
    const auto image = find_image(GetParam().name);
    EXPECT_EQ(image.has_value(), GetParam().found) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, ImageTest,
                         ::testing::Values(ImageCase{"~Checkoff.ico", true}, ImageCase{"~checkON.ICO", true},
                                           ImageCase{"~larrow.ico", true}, ImageCase{"~Missing.ico", false},
                                           ImageCase{"~../CMakeLists.txt", false}, ImageCase{"", false}));

}  // namespace
}  // namespace qal::framework
