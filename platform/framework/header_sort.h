#pragma once
// Sorting a list by a click on a column header: ascending, then descending; remembered per list
// in the INI manager's file (section: the procedure, key "SortHeader_" + the list), or for the
// rest of the process when there is none. Procedures override the expression of a column. A
// change of the list's own order (a tab, a condition) clears the header sort and its memory.
#include <string>

#include "platform/framework/browse_list.h"

namespace qal::framework {

class HeaderSort : public WindowComponent {
  public:
    explicit HeaderSort(BrowseList& list);

    // The order text for a column (1-based, as displayed): "+FIELD" or "-FIELD" by default;
    // empty makes the column unsortable.
    virtual std::string sort_expression(int column, bool ascending) const;
    void sort_by(int column, bool ascending);
    // Back to the list's own order.
    void restore();
    int column() const { return column_; }
    bool ascending() const { return ascending_; }

    int take_event(WindowManager& w, const EventRecord& e) override;
    void reset(bool force) override;

  private:
    std::string memory_key() const;
    void remember(int column, bool ascending) const;  // column 0: forget
    // The list's "SortHeader" property: the sorted column, negative when descending; 0 for none.
    void show_on_list();
    BrowseList& list_;
    int column_ = 0;
    bool ascending_ = true;
    bool restored_ = false;
    int order_ = 0;  // the list's order the header sort was made on
};

}  // namespace qal::framework
