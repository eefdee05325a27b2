// The window that picks the wage table whose fringe lines are copied: every table, each
// expandable to show its lines.
#include <array>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "setup/TextRows.h"
#include "setup/UnionTables.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 5> controls{{
    {K::List, "?LIST"},
    {K::Button, "?EXPANDALL"},
    {K::Button, "?CONTRACTALL"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?CANCEL", "&Cancel"},
}};

enum Icon { PlusIcon = 2, MinusIcon = 3 };

}  // namespace

class CopyFringes final : public WindowManager {
  public:
    CopyFringes() : WindowManager("CopyFringes") {
        window_.title = "Select a Fringe Benefit Table to copy Fringe Benefits from";
        window_.add_controls(controls);
        control("?EXPANDALL").icon = "rarrow.ico";
        control("?EXPANDALL").tip = "Expand all";
        control("?CONTRACTALL").icon = "LARROW.ICO";
        control("?CONTRACTALL").tip = "Collapse all";
        auto& list = control("?LIST");
        list.columns = {
            {.width = 10, .icon = true},
            {.heading = "Description", .width = 173, .picture = "@s80", .colours = true},
            {.heading = "Type", .width = 59, .picture = "@s20", .colours = true},
            {.heading = "Paid By", .width = 40, .picture = "@s10", .colours = true},
            {.heading = "Regular Rate", .width = 44, .picture = "@n-10.3b", .align = Align::Right},
            {.heading = "Overtime Rate", .width = 44, .picture = "@n-10.3b", .align = Align::Right}};
        list.properties["IconList"] = Value("~Checkoff.ico|~BrowsePlus.ico|~BrowseMinus.ico");
        list.feed = &shown_;
        list.alerted_keys.push_back(key::Space);
    }

    int init() override {
        take_request();
        tree_ = FringeTreeQ();
        for (auto& row : tree_)
            if (row.state == FringeTreeRow::Expanded) row.state = FringeTreeRow::Collapsed;
        build();
        control("?LIST").choice = shown_.rows.empty() ? 0 : 1;
        return WindowManager::init();
    }

    int take_event() override {
        const auto& e = current();
        const int list = window_.number("?LIST");
        if (e.field == list && e.event == event::NewSelection) {
            if (e.keycode == key::MouseLeft2) return choose();
            if (e.keycode == key::MouseLeft && control("?LIST").mouse_down_column == 1) toggle();
            return Benign;
        }
        if (e.field == list && e.event == event::AlertKey && e.keycode == key::Space) {
            toggle();
            return Benign;
        }
        if (e.event == event::Accepted) {
            if (e.field == window_.number("?SELECT")) return choose();
            if (e.field == window_.number("?CANCEL")) {
                close(RequestCancelled);
                return Benign;
            }
            if (e.field == window_.number("?EXPANDALL")) set_all(FringeTreeRow::Expanded);
            if (e.field == window_.number("?CONTRACTALL")) set_all(FringeTreeRow::Collapsed);
        }
        return WindowManager::take_event();
    }

  private:
    // The shown rows: every table, and the lines of the expanded ones.
    void build() {
        shown_.rows.clear();
        at_.clear();
        bool open = false;
        for (std::size_t i = 0; i < tree_.size(); ++i) {
            const auto& row = tree_[i];
            if (row.state != FringeTreeRow::Line) {
                open = row.state == FringeTreeRow::Expanded;
                shown_.rows.push_back(
                    {std::to_string(open ? MinusIcon : PlusIcon), row.text, "", "", "", ""});
            } else if (open) {
                shown_.rows.push_back({"", row.text, row.type_text, row.paid_by, format(row.rate, "@n-10.3b"),
                                       format(row.rate2, "@n-10.3b")});
            } else {
                continue;
            }
            at_.push_back(i);
        }
        auto& list = control("?LIST");
        if (list.choice > static_cast<int>(at_.size())) list.choice = static_cast<int>(at_.size());
    }

    FringeTreeRow* highlighted() {
        const int row = control("?LIST").choice;
        if (row < 1 || row > static_cast<int>(at_.size())) return nullptr;
        return &tree_[at_[static_cast<std::size_t>(row - 1)]];
    }

    void toggle() {
        auto* row = highlighted();
        if (!row || row->state == FringeTreeRow::Line) return;
        row->state =
            row->state == FringeTreeRow::Expanded ? FringeTreeRow::Collapsed : FringeTreeRow::Expanded;
        build();
    }

    void set_all(std::uint8_t state) {
        bool changed = false;
        for (auto& row : tree_)
            if (row.state != FringeTreeRow::Line && row.state != state) {
                row.state = state;
                changed = true;
            }
        if (changed) build();
    }

    int choose() {
        if (const auto* row = highlighted()) {
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(row->table_id));
            close(RequestCompleted);
        }
        return Benign;
    }

    std::vector<FringeTreeRow> tree_;
    std::vector<std::size_t> at_;  // tree row of each shown row
    TextRows shown_;
};

QALPR_WINDOW(CopyFringes, Window);

}  // namespace qal::setup
