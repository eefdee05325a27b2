#pragma once
// A list over a queue the window fills itself, addressed by position (1-based), not by record:
// each row's values (shown through the columns' pictures), each cell's colours, style and icon,
// the row's mark and, in trees, its level. Rows inside a collapsed tree row are kept but not shown;
// the list control's choice counts shown rows.
//
//   QueueList rows(*this, "?LIST");          // the list shows the queue from now on
//   rows.add({{Value("Front"), Value(12)}, {{.icon = 2}}});
//   rows.select(1);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/window_component.h"

namespace qal::framework {

class WindowManager;

struct QueueRow {
    std::vector<Value> values;    // shown columns first, then any the window keeps beside them
    std::vector<CellLook> looks;  // per shown column; missing ones plain
    int level = 0;                // trees: 1 the top; negative when collapsed over rows of its own
    bool mark = false;
};

class QueueList : public WindowComponent, public ListFeed {
  public:
    QueueList(WindowManager& w, std::string_view list_control);
    ~QueueList() override;
    QueueList(const QueueList&) = delete;
    QueueList& operator=(const QueueList&) = delete;

    Control& list() const;
    WindowManager& manager() const { return manager_; }

    // The queue by position.
    int size() const { return static_cast<int>(rows_.size()); }
    QueueRow& at(int position);
    const QueueRow& at(int position) const;
    int add(QueueRow row);                    // answers its position
    void insert(int position, QueueRow row);  // before that position; size() + 1 adds
    // The highlight stays on the row that follows, or the new last row.
    void remove(int position);
    void clear();
    // Call after changing levels through at(): which rows show may have changed.
    void changed();

    // Shown rows: every row outside a collapsed one.
    int shown_row(int position) const;  // 0 when hidden
    int position(int shown_row) const;  // 0 when there is none
    // The highlighted row's position, 0 none.
    int selected() const;
    void select(int position);

    // ListFeed, over the shown rows.
    int row_count() const override;
    std::string cell(int row, int column) const override;
    bool marked(int row) const override;
    CellLook look(int row, int column) const override;
    int level(int row) const override;

  protected:
    std::vector<QueueRow>& rows() { return rows_; }

  private:
    void index() const;
    WindowManager& manager_;
    int list_control_;
    std::vector<QueueRow> rows_;
    mutable std::vector<int> shown_;  // positions of the shown rows
    mutable bool stale_ = true;
};

// A tree over a queue: expanding a collapsed row (its level negative) shows the rows under it,
// fetching them first through children when it holds none; collapsing hides them (or drops them,
// to be fetched again). The person expands with the tree's expander or Ctrl+Right and collapses
// with Ctrl+Left; the window sees Expanded and Contracted after the tree has acted.
class TreeList : public QueueList {
  public:
    TreeList(WindowManager& w, std::string_view list_control);

    // Rows to put under a row being expanded that holds none yet (levels one deeper).
    std::function<std::vector<QueueRow>(int position)> children;
    bool drop_on_collapse = false;

    bool collapsed(int position) const { return at(position).level < 0; }
    // Whether rows sit under it now.
    bool has_rows_under(int position) const;
    void expand(int position);
    void collapse(int position);
    // Expands a collapsed row, else collapses it (Space or a click on the expander column).
    void toggle(int position);
    void expand_all();
    void collapse_all();

    int take_event(WindowManager& w, const EventRecord& e) override;
    void set_alerts() override;
};

}  // namespace qal::framework
