#pragma once
// What a person does to an open window, as calls: type into a control, press a button, choose,
// pick a row, tag, drag and drop, press a key, close. Each action posts the events the person's
// input would post and handles them before it returns, so a form opened by a press runs to its
// end inside the press. A desktop renderer can turn its input into the same calls.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/window_manager.h"

namespace qal::framework {

class WindowDriver {
  public:
    explicit WindowDriver(WindowManager& w) : w_(w) {}

    WindowManager& manager() { return w_; }
    Window& window() { return w_.window(); }
    const std::string& procedure() const { return w_.procedure(); }
    const std::string& title() const { return w_.window().title; }
    bool is_open() const { return w_.is_open(); }

    WindowDriver& type(std::string_view control, std::string_view text);
    WindowDriver& press(std::string_view control);
    WindowDriver& check(std::string_view control, bool on);
    // A drop list's item, an option's radio, a sheet's tab or a list's row, by its text.
    WindowDriver& choose(std::string_view control, std::string_view item);
    WindowDriver& choose(std::string_view control, int index);
    WindowDriver& focus(std::string_view control);
    WindowDriver& press_key(int keycode);
    WindowDriver& select_row(std::string_view list, int row, int column = 1);
    WindowDriver& double_click(std::string_view list, int row);
    // A list's row (row 0 for an entry: the entry's popup menu).
    WindowDriver& right_click(std::string_view control, int row = 0);
    // Ctrl with the left (or right) button on a control: it takes the focus and gets the click as
    // a key when it or the window asks for that key; otherwise the click does nothing.
    WindowDriver& ctrl_click(std::string_view control, bool right_button = false);
    WindowDriver& header_click(std::string_view list, int column);
    // A list's scroll bar moved to show the rows after `first` rows of the whole list.
    WindowDriver& scroll_to(std::string_view list, std::int64_t first);
    // Drags the row of one list onto a control (and its row, for a list).
    WindowDriver& drag(std::string_view from_list, int row, std::string_view to, int to_row = 0);
    WindowDriver& post(int event, std::string_view control = {}, int keycode = 0);
    WindowDriver& tick();
    WindowDriver& close();

    // What the window shows.
    std::string text(std::string_view control) const;
    bool enabled(std::string_view control) const;
    bool visible(std::string_view control) const;
    bool checked(std::string_view control) const;
    int rows(std::string_view list) const;
    std::string cell(std::string_view list, int row, int column) const;
    bool marked(std::string_view list, int row) const;
    // The first row whose column shows text; 0 when none.
    int find_row(std::string_view list, int column, std::string_view text) const;
    int selected_row(std::string_view list) const;

    // Trees: a row's expander (Expanding, then Expanded), and its collapse.
    WindowDriver& expand(std::string_view tree, int row);
    WindowDriver& collapse(std::string_view tree, int row);
    // How a list's cell looks, and a tree row's level (list_row.h, control.h).
    CellLook look(std::string_view list, int row, int column) const;
    int level(std::string_view list, int row) const;
    // A drag with modifier keys held (key::Ctrl: copy); files from the desktop dropped onto a
    // control, or onto the window itself when control is empty (drag_drop.h).
    WindowDriver& drag(std::string_view from_list, int row, std::string_view to, int to_row, int keys);
    WindowDriver& drop_files(std::string_view control, std::vector<std::string> files, int keys = 0);
    // The person sizes the window (dialog units); Sized follows.
    WindowDriver& resize(int width, int height);

  private:
    Control& usable(std::string_view control, const char* action);
    void open_check(const char* action, std::string_view control) const;
    WindowManager& w_;
};

}  // namespace qal::framework
