#pragma once
// One window of the framework's model on screen: a dialog whose widgets follow the model's
// controls (their order and kinds give the layout), refreshed from the model after every action.
// Input goes through a WindowDriver, so a refusal shows the same message headless and here.
#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QUrl>
#include <QtWidgets/QDialog>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/framework/window_driver.h"

class QAbstractItemView;
class QMimeData;
class QMenu;
class QPlainTextEdit;
class QFormLayout;
class QLabel;
class QHBoxLayout;
class QTimer;
class QVBoxLayout;

namespace qal::desktop {

class ListModel;
struct HeadedTable;

class WindowView final : public QDialog {
  public:
    explicit WindowView(framework::WindowManager& w);
    ~WindowView() override;

    framework::WindowManager& manager() { return driver_.manager(); }
    // The widget that draws a control (nullptr when it draws none).
    QWidget* widget_of(std::string_view control) const;
    // Model into widgets; closes the dialog once the window has closed.
    void sync();
    // Runs one action of the person's on the model, then syncs; a refusal already told the
    // person; anything else is shown as a message.
    void act(const std::function<void(framework::WindowDriver&)>& action);

    void reject() override;
    // Files from the desktop dropped onto a control (0: the window itself); false when it takes
    // none. Qt's drop events come here.
    bool drop_files(int control, const QList<QUrl>& urls, Qt::KeyboardModifiers mods);
    // What a row dragged from a list carries (the list, the row, this window); a drop of it on
    // another control of this window becomes the framework's drag.
    QMimeData* row_data(int control, int row) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void build();
    void add_menu_items(int menu, QMenu* into);
    // A holder's controls into its layout; the window's own buttons (container 0) go to `bar`
    // when given, to be kept in sight under what scrolls.
    void populate(int container, QWidget* host, QVBoxLayout* layout, std::vector<QWidget*>* bar = nullptr);
    // Numbered controls of a holder (a column per day) as a table; false when it holds none.
    bool populate_grid(int container, QWidget* host, QVBoxLayout* layout);
    // Headings over their columns, a prompt before each row of values.
    void populate_table(const HeadedTable& table, QWidget* host, QVBoxLayout* layout);
    // Rows of a form whose widgets are all hidden take no room.
    void hide_empty_rows();
    // A prompt made after the field it names heads that field's row; false when the row has a
    // prompt of its own already.
    bool label_row(QLabel* label, int field);
    // The row of the field a button's "Beside" property names, null when none.
    QHBoxLayout* row_beside(const framework::Control& c) const;
    // Two holders the window places side by side, in one row of the layout.
    void place_beside(QVBoxLayout* layout, QWidget* left, const framework::Control& lc, QWidget* right,
                      const framework::Control& rc);
    QWidget* make(framework::Control& c, QWidget* host);
    void size_window();
    // A window whose every control gives its place and size (dialog units) is drawn there;
    // any other flows from the model's order.
    bool gives_positions() const;
    QPoint origin_of(int container) const;  // where a holder's controls are measured from
    void place(framework::Control& c);
    // A cell edited in place: its entry lies in a strip under the list, over the cell's column.
    int cell_list(const framework::Control& c) const;  // the list, 0 for any other control
    void place_cell(framework::Control& c);
    void adopt_new_controls();
    // Rows dragged between the window's lists and controls, files dropped from the desktop.
    bool drag_and_drop(QObject* watched, QEvent* event, int control);
    // Ctrl with the left or right button on a control that asks for that click as a key (a case
    // menu, a restore): the click goes to the window instead of the widget.
    bool ctrl_click(QEvent* event, int control);
    void keep_place();
    QSize dialog_unit() const;  // a character's average width and height
    void sync_one(framework::Control& c);
    int number_of(QObject* widget) const;
    void list_key(framework::Control& c, int code);
    void list_step(int n, int code);
    // What the person typed and the window has not had yet goes to it, as before any press or
    // key (an access key presses without moving the focus); false when the window refused a text.
    bool hand_over_typing();
    // A multi-line text goes when the person leaves it or presses on; false when refused.
    bool send_text(int control, QPlainTextEdit& text);
    // What a list's locator holds, over the foot of the list, when no entry of the window shows it.
    void show_locators();
    framework::WindowDriver driver_;
    std::vector<QWidget*> widgets_;   // by control number (index 0 unused)
    std::vector<ListModel*> models_;  // by control number, lists and trees
    std::vector<QWidget*> strips_;    // by list number: the strip its cells are typed in
    struct FormRow {
        QFormLayout* form;
        QHBoxLayout* row;
    };
    std::vector<FormRow> form_rows_;
    std::map<int, QHBoxLayout*> field_rows_;  // by control number: the row a field is in
    QTimer* timer_ = nullptr;
    QWidget* content_ = nullptr;
    bool syncing_ = false;
    bool positioned_ = false;
    bool refused_ = false;
    int last_focus_ =
        0;  // the window's focus at the last sync  // the last text typed was refused by the window
    QPoint drag_from_;
    int busy_ = 0;
};

// A framework key code for a Qt key event; 0 when it has none.
int key_code(int qt_key, int qt_modifiers);

}  // namespace qal::desktop
