#pragma once
// Editing a list's rows in place, cell by cell, as a grid: each edited list column has its
// editors (an entry, check box, drop list or spin box; which one a cell gets may depend on the
// row), named "?EDIT:<column>" and "?EDIT:<column>:CHECK", ":LIST", ":SPIN" for the other kinds.
// A changed row is written without a question when the person moves on: Enter and the Up and
// Down arrows write it and go on editing the next (or previous) row; Tab and Shift+Tab move
// between the cells and past the row's last (or first) cell write it and go on in the next (or
// previous) row; focus leaving the row's editors, or a click on another row, writes it and ends
// the editing; Esc abandons it.
// An unchanged row is not written. A write refused shows its message and keeps the row in edit.
// An added row, once written, ends the editing.
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/edit_in_place.h"

namespace qal::framework {

enum class EditorKind { Entry, Check, DropList, Spin };

struct GridColumn {
    int column = 0;  // the list column edited (1-based, as shown)
    std::string field;
    std::string picture{};
    std::vector<EditorKind> kinds{EditorKind::Entry};  // kinds its cells may take; the first by default
    std::vector<DropItem> items{};                     // drop list and spin choices
    Value on = Value(1), off = Value(0);               // check box values
};

class GridEdit : public EditInPlace {
  public:
    GridEdit(BrowseList& list, FormRecord& record, std::vector<GridColumn> columns);

    // The kind of the cell of that list column on the row being edited (its record is in the
    // buffer); none given, or a kind the column does not have: the column's first.
    std::function<EditorKind(int column)> kind_of;

    static std::string editor_name(int column, EditorKind kind);
    bool editing() const { return request_ != 0; }
    int request() const { return request_; }
    // The editor of a list column on the row being edited; 0 when it has none.
    int editor(int column) const;
    // The list column whose editor has the focus; 0 when not editing.
    int column() const { return editing() ? columns_[static_cast<std::size_t>(at_)].column : 0; }

    void begin(int request) override;
    bool complete() override;
    void cancel() override;
    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    struct Editors {
        std::vector<std::pair<EditorKind, int>> controls;  // kind, control number
        int shown = 0;
    };
    void start(int request, int at);
    void show(bool on);
    void focus_cell(int at);
    // Writes the row, then edits the next (step 1) or previous (-1) row at that cell.
    void write_and_move(int step, int at);
    bool is_editor(int control) const;
    BrowseList& list_;
    FormRecord& record_;
    std::vector<GridColumn> columns_;
    std::vector<Editors> editors_;
    FormRecord::Image before_;
    int request_ = 0;
    int row_ = 0;  // the list row in edit
    int at_ = 0;   // index of the cell in columns_
};

}  // namespace qal::framework
