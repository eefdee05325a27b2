#pragma once
// One control of a window: its number (the field equate), its name ("?PRB:DESCRIPTION"), kind and
// the properties procedures read and set. Nothing here draws.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/binding.h"
#include "platform/framework/cell_look.h"
#include "platform/runtime/value.h"

namespace qal::framework {

enum class ControlKind {
    Prompt,
    String,
    Entry,
    Text,
    Button,
    Check,
    Option,
    Radio,
    DropList,
    Combo,
    Spin,
    List,
    Sheet,
    Tab,
    Group,
    Region,
    Image,
    Progress,
    Tree,
    Menu,
    MenuItem,
    Panel,
    Box,
    Line,
};

enum class Align { Left, Right, Center, Decimal };

// The standard role of a button: what the manager does with it without a procedure's help.
enum class StdRole { None, Ok, Cancel, Close, Help, Insert, Change, Delete, Select };

struct ListColumn {
    std::string heading{};
    int width = 0;
    std::string picture{};
    Align align = Align::Left;
    Align header_align = Align::Left;
    bool icon = false;     // the cell carries an icon number
    bool colours = false;  // the cell carries normal and selected colours
    bool style = false;    // the cell carries a style number
    bool resizable = false;
    bool right_border = false;
    std::string group{};   // heading of the group over this column
    bool sortable = true;  // by a click on its header
};

struct FontSpec {
    std::string face;
    int size = 0;
    int weight = 400;
    long colour = -1;
    int flags = 0;  // kFontItalic, kFontUnderline, kFontStrikeout (ui_session.h)
};

struct CellStyle {
    FontSpec font;
    long fg = -1, bg = -1, sel_fg = -1, sel_bg = -1;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct DropItem {
    std::string text;  // as shown
    Value value;       // as stored
};

// What a list control shows: its rows, as the list that fills it formats them.
// Where the rows a list shows lie in the whole list: the rows before the first shown and the rows
// in all.
struct ListPlace {
    std::int64_t before = 0;
    std::int64_t total = 0;
};

class ListFeed {
  public:
    virtual ~ListFeed() = default;
    virtual int row_count() const = 0;
    virtual std::string cell(int row, int column) const = 0;  // 1-based
    virtual bool marked(int row) const = 0;
    // Colours, style and icon of a cell (1-based), for whoever draws it.
    virtual CellLook look(int row, int column) const {
        (void)row;
        (void)column;
        return {};
    }
    // A tree row's level: 1 at the top, negative when collapsed over rows of its own; 0 in a
    // flat list.
    virtual int level(int row) const {
        (void)row;
        return 0;
    }
    // What the list's locator holds when no entry of the window shows it.
    virtual std::string locator() const { return {}; }
    // For a feed that holds one page of a longer list, where that page lies (for a scroll bar);
    // nothing for a feed that holds all its rows or cannot tell without reading them.
    virtual std::optional<ListPlace> place() { return std::nullopt; }
};

class Control {
  public:
    Control(int number, ControlKind kind, std::string name, std::string text);

    int number() const { return number_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }  // upper case, with its leading "?"

    std::string text;  // caption, or what an entry shows
    std::string picture;
    std::string tip;
    std::string icon;
    Rect at;
    FontSpec font;
    int parent = 0;  // group, tab or sheet holding it
    bool hidden = false;
    bool disabled = false;
    bool read_only = false;
    bool required = false;
    bool upper = false;
    bool capitalized = false;  // typed text gets a capital at each word's start
    bool skip = false;
    bool password = false;
    bool personal = false;  // personal data (SSN, licence, e-mail): never kept in type-ahead history
    bool default_button = false;
    bool checked = false;  // check box state, also of menu items
    StdRole role = StdRole::None;
    Value true_value = Value(1), false_value = Value(0);  // check box
    Value radio_value;                                    // radio button
    std::vector<DropItem> items;                          // drop list, combo, spin choices
    int choice = 0;                    // selected row, item, radio or tab (1-based; 0 none)
    Value low, high, step = Value(1);  // spin and progress ranges
    Value progress;

    // Lists.
    std::vector<ListColumn> columns;
    int page_rows = 10;           // rows a list shows at once
    std::int64_t shown_from = 0;  // with ScrollDrag: the rows before the first the list is to show
    int mouse_down_row = 0, mouse_down_column = 0, mouse_row = 0, mouse_column = 0;
    std::vector<std::string> drag_ids, drop_ids;
    std::vector<CellStyle> styles;  // style numbers 1.. of a list
    ListFeed* feed = nullptr;

    std::vector<int> alerted_keys;

    // Anything else a procedure reads or sets by name.
    std::map<std::string, Value> properties;

    void bind(std::unique_ptr<Binding> b) { binding_ = std::move(b); }
    Binding* binding() const { return binding_.get(); }

    bool enterable() const;  // takes typed text
    bool usable() const { return !hidden && !disabled; }
    bool alerted(int key) const;

  private:
    int number_;
    ControlKind kind_;
    std::string name_;
    std::unique_ptr<Binding> binding_;
};

}  // namespace qal::framework
