#pragma once
// One control of a report band. Procedures reach controls by name ("?COMPANYNAME") and change
// these properties between prints; a band prints with the values its controls hold at that moment.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/report/report_types.h"
#include "platform/runtime/value.h"

namespace qal::report {

enum class ControlKind : std::uint8_t { String, Line, Box, Ellipse, Image, Check };

// How a picture takes its box: stretched over it, or at its natural size (picture_file.h),
// reduced to fit the box when larger, proportions kept, at the top and as the control aligns.
enum class PictureFit : std::uint8_t { Stretch, Fit };

struct Control {
    ControlKind kind = ControlKind::String;
    std::string name;            // upper case, with its leading "?"
    Rect at;                     // relative to the band
    std::string text;            // fixed text; a check box's caption
    std::string picture;         // display picture of use ("@n-10.2"); empty: plain
    std::function<Value()> use;  // the variable shown (a check box: checked when truthy)
    Align align = Align::Left;
    Font font;  // taken from the band or the report unless own_font
    bool own_font = false;
    Color background = kNoColor;  // behind a string
    Color color = kBlack;         // line, border
    Color fill = kNoColor;        // box and ellipse
    Mils line_width = 10;
    bool hide = false;
    bool checked = false;  // check box without use
    // A text wrapped in its box (see text_wrap.h) rather than printed on one line; after each
    // print of its band, cut tells whether lines did not fit the box's height.
    bool wrap = false;
    bool cut = false;
    // Cut at its box on purpose (a fixed-width field of a form): the layout check lets it be.
    bool may_cut = false;
    // A figure of varying width kept in its box: printed in the narrow face, then smaller down to
    // this many points, only when it would not fit as laid out (0: never).
    int smallest_points = 0;
    std::string image;  // picture file of an image control: PNG, JPEG, GIF or BMP
    PictureFit fit = PictureFit::Stretch;
    // Text of a page-number control: "{n}" is the page number and "{m}" the number of pages,
    // which is filled in after the last page ("Page {n} of {m}"). Empty text: the page number
    // through the picture.
    bool page_number = false;

    Control& aligned(Align a) {
        align = a;
        return *this;
    }
    Control& with_font(Font f) {
        font = std::move(f);
        own_font = true;
        return *this;
    }
    Control& with_picture(std::string p) {
        picture = std::move(p);
        return *this;
    }
    Control& with_background(Color c) {
        background = c;
        return *this;
    }
    Control& with_fill(Color c) {
        fill = c;
        return *this;
    }
    Control& fitted() {
        fit = PictureFit::Fit;
        return *this;
    }
    Control& wrapped() {
        wrap = true;
        return *this;
    }
    Control& kept_in_box(int smallest) {
        smallest_points = smallest;
        return *this;
    }
    Control& cut_to_box() {
        may_cut = true;
        return *this;
    }
    Control& bound(std::function<Value()> f) {
        use = std::move(f);
        return *this;
    }
};

}  // namespace qal::report
