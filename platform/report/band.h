#pragma once
// A band of a report: the form behind every page, the page header and footer, or a detail band
// printed by name. A detail narrower than the detail area prints beside the one before it while
// they fit.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/control.h"

namespace qal::report {

enum class BandKind : std::uint8_t { Form, Header, Footer, Detail };

// A row of a layout table; texts are copied when the row is added.
struct ControlRow {
    ControlKind kind;
    std::string_view name;
    Rect at;
    std::string_view text = {};
    std::string_view picture = {};
    Align align = Align::Left;
};

struct Band {
    BandKind kind = BandKind::Detail;
    std::string name;  // upper case ("?DETAIL")
    Rect at;           // form, header, footer: on the page; detail: size only (width 0: the whole area)
    std::vector<Control> controls;
    std::optional<Font> font;
    Color background = kNoColor;  // readability bars
    bool page_before = false;     // starts a new page unless the page has no details yet
    bool page_after = false;
    bool hide = false;

    Control* control(std::string_view name);

    Control& string(std::string_view name, Rect at, std::string_view text);
    Control& field(std::string_view name, Rect at, std::string_view picture, std::function<Value()> use = {});
    Control& line(std::string_view name, Rect at, Mils width = 10);
    Control& box(std::string_view name, Rect at, Color border, Color fill = kNoColor);
    Control& ellipse(std::string_view name, Rect at, Color border, Color fill = kNoColor);
    Control& image(std::string_view name, Rect at, std::string path);
    Control& check(std::string_view name, Rect at, std::string_view caption);
    Control& page_number(std::string_view name, Rect at, std::string_view text = "{n}");
    void add(std::span<const ControlRow> rows);

  private:
    Control& add(ControlKind kind, std::string_view name, Rect at);
};

}  // namespace qal::report
