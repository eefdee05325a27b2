// The window that picks the wage table whose fringe lines are copied: every table, each
// expandable to show its lines.
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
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
        list.alerted_keys.push_back(key::Space);
        list_.emplace(*this, "?LIST");
    }

    int init() override {
        take_request();
        tree_ = FringeTreeQ();
        // every table starts collapsed, its lines one level under it
        for (const auto& row : tree_) {
            if (row.state != FringeTreeRow::Line)
                list_->add(
                    {{Value(""), Value(row.text), Value(""), Value(""), Value(""), Value("")}, {}, -1});
            else
                list_->add({{Value(""), Value(row.text), Value(row.type_text), Value(row.paid_by),
                             Value(row.rate), Value(row.rate2)},
                            {},
                            2});
        }
        show_icons();
        list_->select(list_->size() ? 1 : 0);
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
            if (e.field == window_.number("?EXPANDALL")) set_all(true);
            if (e.field == window_.number("?CONTRACTALL")) set_all(false);
        }
        const int rc = WindowManager::take_event();
        if (e.field == list && (e.event == event::Expanded || e.event == event::Contracted)) show_icons();
        return rc;
    }

  private:
    bool is_table(int position) const { return std::abs(list_->at(position).level) == 1; }

    // A table shows the minus icon while open, the plus icon while closed, with or without lines.
    void show_icons() {
        for (int p = 1; p <= list_->size(); ++p)
            if (is_table(p))
                list_->at(p).values[0] = Value(std::to_string(list_->collapsed(p) ? PlusIcon : MinusIcon));
    }

    void toggle() {
        const int p = list_->selected();
        if (!p || !is_table(p)) return;
        if (list_->has_rows_under(p)) {
            list_->toggle(p);
        } else {  // a table without lines opens and closes on nothing
            list_->at(p).level = -list_->at(p).level;
            list_->changed();
        }
        show_icons();
    }

    void set_all(bool open) {
        for (int p = 1; p <= list_->size(); ++p)
            if (is_table(p)) list_->at(p).level = open ? 1 : -1;
        list_->changed();
        auto& list = control("?LIST");
        if (list.choice > list_->row_count()) list.choice = list_->row_count();
        show_icons();
    }

    int choose() {
        const int p = list_->selected();
        if (p) {
            DECIMALVARIABLE =
                Decimal(static_cast<std::int64_t>(tree_[static_cast<std::size_t>(p - 1)].table_id));
            close(RequestCompleted);
        }
        return Benign;
    }

    std::vector<FringeTreeRow> tree_;  // beside the rows, position for position
    std::optional<TreeList> list_;     // made once the list control is there
};

QALPR_WINDOW(CopyFringes, Window);

}  // namespace qal::setup
