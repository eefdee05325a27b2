#pragma once
// The scroll bar of a list that holds one page of a longer list (a browse list reads a page at a
// time): its slider stands where the page lies in the whole list and is as long as the page; an
// arrow, a click beside the slider, the wheel over it or a drag asks the list for the rows from
// that place on. It takes the place of the table's own bar while the list tells where its page
// lies; otherwise the table's own bar scrolls the rows it holds.
#include <QtWidgets/QScrollBar>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/framework/control.h"

class QTableView;

namespace qal::desktop {

class ListPager final : public QScrollBar {
  public:
    explicit ListPager(QTableView* view);
    // Where the list's page lies now; nothing gives the table its own bar back.
    void show_place(std::optional<framework::ListPlace> place, int page_rows);
    // The person moved the bar: the rows before the first to show.
    std::function<void(std::int64_t first)> moved;

  private:
    void ask(int position);
    QTableView* view_;
    bool showing_ = false;
};

}  // namespace qal::desktop
