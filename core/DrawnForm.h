#pragma once
// A government form drawn whole from a table of its edition and paper: texts, rules, boxes,
// shaded boxes, arrows, figures, check boxes and pictures at their places, in the order drawn.
// A newer edition of a form, or the same form on another paper, is a new table.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/report/band.h"

namespace qal::core {

using report::Mils;

enum class FormKind : std::uint8_t {
    Text,       // fixed text, one line
    Bold,       // fixed text in bold
    Wrap,       // fixed text wrapped in its box
    Rule,       // a line from (x, y) over (w, h)
    Box,        // a framed box
    Shade,      // a box filled light grey
    Field,      // a figure: text names the control, picture its picture
    Arrow,      // an arrow pointing right, drawn as lines
    Circle,     // a small circle
    WrapField,  // a figure wrapped in its box
    Check,      // a check box: text names the control, picture is its caption
    Picture,    // a picture fitted in its box: text names the control, the form gives the file
    Frame,      // a framed box, its number (picture) in bold a point larger and its caption (text)
                // wrapped beside it at its top; the margins keep their size at any scale, the
                // number's quarter inch scales with the frame
};

struct FormItem {
    FormKind kind;
    report::Rect at;
    const char* text = "";
    const char* picture = "";
    int size = 7;  // points
    report::Align align = report::Align::Left;
    // The face at size points in style; none: Arial, a figure's at 8 points, and a check box in
    // the band's face.
    const char* face = nullptr;
    unsigned style = report::FONT_REGULAR;
    const char* name = nullptr;  // a fixed item's control; none: "?FORM" and its place in the table
    report::Color border = report::kBlack;
    report::Color fill = report::kNoColor;  // a shaded box's: kFormShade
    Mils width = 10;                        // a rule's
    Mils caption_height = 110;              // a frame's caption
};

inline constexpr report::Color kFormShade = report::rgb(238, 238, 238);

// Items in a face of their own, for the tables of forms set in several faces.
struct FormFont {
    const char* face;
    int size;
    unsigned style = report::FONT_REGULAR;
};
constexpr FormItem form_text(const char* name, report::Rect at, const char* text, FormFont f,
                             report::Align align = report::Align::Left) {
    return {FormKind::Text, at, text, "", f.size, align, f.face, f.style, name};
}
constexpr FormItem form_wrap(const char* name, report::Rect at, const char* text, FormFont f,
                             report::Align align = report::Align::Left) {
    return {FormKind::Wrap, at, text, "", f.size, align, f.face, f.style, name};
}
constexpr FormItem form_field(const char* name, report::Rect at, const char* picture, FormFont f,
                              report::Align align = report::Align::Left) {
    return {FormKind::Field, at, name, picture, f.size, align, f.face, f.style};
}
constexpr FormItem form_wrap_field(const char* name, report::Rect at, const char* picture, FormFont f) {
    return {FormKind::WrapField, at, name, picture, f.size, report::Align::Left, f.face, f.style};
}
constexpr FormItem form_check(const char* name, report::Rect at, const char* caption, FormFont f) {
    return {FormKind::Check, at, name, caption, f.size, report::Align::Left, f.face, f.style};
}
constexpr FormItem form_box(const char* name, report::Rect at, report::Color border = report::kBlack,
                            report::Color fill = report::kNoColor) {
    return {.kind = FormKind::Box, .at = at, .name = name, .border = border, .fill = fill};
}
constexpr FormItem form_rule(const char* name, report::Rect at, Mils width = 10) {
    return {.kind = FormKind::Rule, .at = at, .name = name, .width = width};
}
constexpr FormItem form_frame(const char* name, report::Rect at, const char* number, const char* caption,
                              FormFont f, Mils caption_height = 110) {
    return {.kind = FormKind::Frame,
            .at = at,
            .text = caption,
            .picture = number,
            .size = f.size,
            .face = f.face,
            .style = f.style,
            .name = name,
            .caption_height = caption_height};
}
constexpr FormItem form_picture(const char* name, report::Rect at) {
    return {.kind = FormKind::Picture, .at = at, .text = name};
}

// The file a picture item shows, by its control's name; empty leaves the picture out.
using FormPictureFile = std::function<std::string(std::string_view control)>;

// Where a table is drawn: scaled from its corner and moved by (dx, dy), each place rounded to the
// mil; the suffix, on every control name, tells two copies on one band apart.
struct FormPlace {
    Mils dx = 0, dy = 0;
    double sx = 1.0, sy = 1.0;
    std::string_view suffix;
};

// Draws the items into the band, moved by (dx, dy).
void draw_form(report::Band& band, std::span<const FormItem> items, Mils dx = 0, Mils dy = 0,
               const FormPictureFile& picture_file = {});
void draw_form(report::Band& band, std::span<const FormItem> items, const FormPlace& place,
               const FormPictureFile& picture_file = {});

}  // namespace qal::core
