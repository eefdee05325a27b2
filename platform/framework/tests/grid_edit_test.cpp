// Editing a list in place as a grid: moving between cells and rows writes the row.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/grid_edit.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/tests/widget_procedures.h"

namespace qal::framework {
namespace {

using K = ControlKind;
using testing::widget_data;
using testing::widget_rows;

// The widget record, refusing to write a widget named "Bad" and counting writes.
class Refusing final : public FormRecord {
  public:
    explicit Refusing(FormRecord& r) : r_(r) {}
    std::string name() const override { return r_.name(); }
    std::vector<std::string> field_names() const override { return r_.field_names(); }
    std::optional<Value> get(std::string_view f) const override { return r_.get(f); }
    bool set(std::string_view f, const Value& v) override { return r_.set(f, v); }
    void prime() override { r_.prime(); }
    SaveOutcome insert() override { return refused() ? bad() : (++writes, r_.insert()); }
    SaveOutcome update() override { return refused() ? bad() : (++writes, r_.update()); }
    SaveOutcome remove() override { return r_.remove(); }
    void cancel_insert() override { r_.cancel_insert(); }
    int writes = 0;

  private:
    bool refused() const { return r_.get("WID:Name")->as_text() == "Bad"; }
    static SaveOutcome bad() { return {SaveResult::Error, "Refused"}; }
    FormRecord& r_;
};

constexpr std::array<ControlSpec, 6> kControls{{
    {K::List, "?BROWSE:1"},
    {K::Button, "?INSERT"},
    {K::Button, "?CHANGE"},
    {K::Button, "?DELETE"},
    {K::Entry, "?OTHER"},
    {K::Button, "?CLOSE"},
}};

// Widgets as a grid: name and amount in entries, the bin in a drop list, or a spin box on rows
// whose amount passes 10.
class GridWidgets final : public WindowManager {
  public:
    GridWidgets() : WindowManager("GridWidgets"), record(*widget_data().widget) {
        window_.title = "Widgets";
        window_.add_controls(kControls);
        control("?BROWSE:1").columns = {{.heading = "Name", .picture = "@s20"},
                                        {.heading = "Amount", .picture = "@n10.2"},
                                        {.heading = "Bin", .picture = "@n3"}};
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *widget_data().widget_rows);
        list_->add_fields({{"WID:Name"}, {"WID:Amount"}, {"WID:Bin"}, {"WID:ID", false}});
        list_->add_sort_order(SortOrder::by_key("WID:KeyID"));
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        const std::vector<DropItem> bins{{"Front", Value(1)}, {"Back", Value(2)}};
        grid = std::make_unique<GridEdit>(
            *list_, record,
            std::vector<GridColumn>{{1, "WID:Name", "@s20"},
                                    {2, "WID:Amount", "@n10.2"},
                                    {3, "WID:Bin", "@n3", {EditorKind::DropList, EditorKind::Spin}, bins}});
        grid->kind_of = [this](int column) {
            return column == 3 && record.get("WID:Amount")->as_decimal() > Decimal(10) ? EditorKind::Spin
                                                                                       : EditorKind::DropList;
        };
        set_close_control("?CLOSE");
    }
    Refusing record;
    std::unique_ptr<BrowseList> list_;
    std::unique_ptr<GridEdit> grid;
};

// The name of the editor the cell of that column has now.
std::string editor(const GridWidgets& g, int column) {
    const int n = g.grid->editor(column);
    return n ? g.window().control(n).name() : std::string();
}

struct GridCase {
    const char* name;
    // c<n> change row n, a add, t<col>=TEXT; type into the cell, E Enter, T Tab, S Shift+Tab, U Up,
    // D Down, X Esc, o focus ?OTHER, r<n> click row n
    const char* steps;
    const char* rows;  // the widget file afterwards
    int writes;
    int column;  // cell in edit afterwards, 0 none
    int row;     // highlighted row afterwards
};

class GridEditTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridEditTest, MovesAndWrites) {
    const auto& c = GetParam();
    auto data = testing::memory_widgets();
    testing::set_widget_data(data.get());
    GridWidgets g;
    ScriptedSession session;
    session.always_message("Saving Widget", "OK");
    session.on_window("GridWidgets", [&](WindowDriver& d) {
        for (const char* s = c.steps; *s;) {
            const char op = *s++;
            switch (op) {
                case 'c':
                    d.select_row("?BROWSE:1", *s++ - '0').press("?CHANGE");
                    break;
                case 'a':
                    d.press("?INSERT");
                    break;
                case 't': {
                    const int col = *s++ - '0';
                    ++s;  // '='
                    std::string text;
                    while (*s && *s != ';') text += *s++;
                    if (*s) ++s;
                    d.type(editor(g, col), text);
                    break;
                }
                case 'E':
                    d.press_key(key::Enter);
                    break;
                case 'T':
                    d.press_key(key::Tab);
                    break;
                case 'S':
                    d.press_key(key::ShiftTab);
                    break;
                case 'U':
                    d.press_key(key::Up);
                    break;
                case 'D':
                    d.press_key(key::Down);
                    break;
                case 'X':
                    d.press_key(key::Esc);
                    break;
                case 'o':
                    d.focus("?OTHER");
                    break;
                case 'r':
                    d.select_row("?BROWSE:1", *s++ - '0');
                    break;
                default:
                    FAIL() << "bad step " << op;
            }
        }
        EXPECT_EQ(g.grid->column(), c.column);
        EXPECT_EQ(d.selected_row("?BROWSE:1"), c.row);
        if (c.column) {
            EXPECT_EQ(d.window().focus(), g.grid->editor(c.column));
        }
        if (g.grid->editing()) d.press_key(key::Esc);
        d.close();
    });
    SessionScope scope(session);
    g.run();
    EXPECT_EQ(widget_rows(), c.rows);
    EXPECT_EQ(g.record.writes, c.writes);
    testing::set_widget_data(nullptr);
}

constexpr const char* kStart = "Alpha 5 1|Beta 20 2|Delta 15 1";

INSTANTIATE_TEST_SUITE_P(
    Cases, GridEditTest,
    ::testing::Values(
        GridCase{"EnterWritesAndGoesOn", "c1t1=Ace;E", "Ace 5 1|Beta 20 2|Delta 15 1", 1, 1, 2},
        GridCase{"UnchangedRowsAreNotWritten", "c1EE", kStart, 0, 1, 3},
        GridCase{"EnterOnTheLastRowEnds", "c3t2=4;E", "Alpha 5 1|Beta 20 2|Delta 4 1", 1, 0, 3},
        GridCase{"TabWalksTheCellsThenTheRows", "c1Tt2=7;TT", "Alpha 7 1|Beta 20 2|Delta 15 1", 1, 1, 2},
        GridCase{"ShiftTabGoesBackARow", "c2S", kStart, 0, 3, 1},
        GridCase{"DownKeepsTheColumn", "c1Tt2=8;D", "Alpha 8 1|Beta 20 2|Delta 15 1", 1, 2, 2},
        GridCase{"UpOnTheFirstRowWritesAndEnds", "c1t1=Ace;U", "Ace 5 1|Beta 20 2|Delta 15 1", 1, 0, 1},
        GridCase{"EscAbandons", "c1t1=Ace;X", kStart, 0, 0, 1},
        GridCase{"LeavingTheRowWrites", "c2t1=Bee;o", "Alpha 5 1|Bee 20 2|Delta 15 1", 1, 0, 2},
        GridCase{"ClickingAnotherRowWritesThisOne", "c1t1=Ace;r3", "Ace 5 1|Beta 20 2|Delta 15 1", 1, 0, 3},
        GridCase{"RefusedWriteKeepsTheRow", "c1t1=Bad;E", kStart, 0, 1, 1},
        GridCase{"AddedRowEndsOnceWritten", "at1=Eps;Tt2=3;E", "Alpha 5 1|Beta 20 2|Delta 15 1|Eps 3 0", 1, 0,
                 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridEdit, EachCellGetsTheEditorOfItsKind) {
    auto data = testing::memory_widgets();
    testing::set_widget_data(data.get());
    GridWidgets g;
    ScriptedSession session;
    session.on_window("GridWidgets", [&](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1).press("?CHANGE");
        EXPECT_EQ(editor(g, 1), "?EDIT:1");
        EXPECT_EQ(editor(g, 3), "?EDIT:3:LIST");  // Alpha's amount is 5
        EXPECT_FALSE(d.visible("?EDIT:3:SPIN"));
        EXPECT_EQ(d.text("?EDIT:3:LIST"), "Front");
        d.choose("?EDIT:3:LIST", "Back").press_key(key::Down);
        EXPECT_EQ(editor(g, 3), "?EDIT:3:SPIN");  // Beta's is 20
        EXPECT_FALSE(d.visible("?EDIT:3:LIST"));
        d.type("?EDIT:3:SPIN", "1").press_key(key::Esc).close();
    });
    SessionScope scope(session);
    g.run();
    EXPECT_EQ(widget_rows(), "Alpha 5 2|Beta 20 2|Delta 15 1");
    testing::set_widget_data(nullptr);
}

}  // namespace
}  // namespace qal::framework
