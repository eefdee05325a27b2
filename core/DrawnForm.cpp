#include "core/DrawnForm.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/report/text_ink.h"

namespace qal::core {

using report::Rect;

namespace {

Mils scaled(Mils v, double scale) {
    return static_cast<Mils>(std::lround(v * scale));
}

// A frame's number has room that scales with the frame, and at least the number's ink and a blank,
// so that a small copy's caption never runs into its number ("12aCode").
Mils number_room(const report::Font& number, std::string_view text, double sx) {
    return std::max(scaled(250, sx), report::clear_after(number, text, 0));
}

}  // namespace

void draw_form(report::Band& band, std::span<const FormItem> items, Mils dx, Mils dy,
               const FormPictureFile& picture_file) {
    draw_form(band, items, FormPlace{dx, dy, 1.0, 1.0, {}}, picture_file);
}

void draw_form(report::Band& band, std::span<const FormItem> items, const FormPlace& place,
               const FormPictureFile& picture_file) {
    const double sx = place.sx, sy = place.sy;
    const std::string suffix(place.suffix);
    int n = 0;
    for (const FormItem& it : items) {
        const Rect at{place.dx + scaled(it.at.x, sx), place.dy + scaled(it.at.y, sy), scaled(it.at.w, sx),
                      scaled(it.at.h, sy)};
        const std::string name = (it.name ? std::string(it.name) : "?FORM" + std::to_string(n + 1)) + suffix;
        const std::string control = it.text + suffix;  // a figure's, a check box's or a picture's
        ++n;
        const unsigned style = it.kind == FormKind::Bold ? it.style | report::FONT_BOLD : it.style;
        const report::Font font{it.face ? it.face : "Arial", it.size, report::kBlack, style};
        const report::Font figure = it.face ? font : report::Font{"Arial", 8};
        switch (it.kind) {
            case FormKind::Text:
            case FormKind::Bold:
                band.string(name, at, it.text).with_font(font).aligned(it.align);
                break;
            case FormKind::Wrap:
                band.string(name, at, it.text).with_font(font).aligned(it.align).wrapped();
                break;
            case FormKind::Rule:
                band.line(name, at, it.width);
                break;
            case FormKind::Box:
                band.box(name, at, it.border, it.fill);
                break;
            case FormKind::Shade:
                band.box(name, at, it.border, it.fill == report::kNoColor ? kFormShade : it.fill);
                break;
            case FormKind::Field:
                band.field(control, at, it.picture).with_font(figure).aligned(it.align);
                break;
            case FormKind::WrapField:
                band.field(control, at, it.picture).with_font(figure).aligned(it.align).wrapped();
                break;
            case FormKind::Arrow: {
                // A shaft and two barbs, pointing right, in the box's middle.
                const Mils mid = at.y + at.h / 2;
                band.line(name, {at.x, mid, at.w, 0}, 15);
                band.line(name + ":1", {at.right() - at.h / 2, at.y, at.h / 2, at.h / 2}, 15);
                band.line(name + ":2", {at.right() - at.h / 2, at.bottom(), at.h / 2, -(at.h / 2)}, 15);
                break;
            }
            case FormKind::Circle:
                band.ellipse(name, at, it.border);
                break;
            case FormKind::Check: {
                report::Control& c = band.check(control, at, it.picture);
                if (it.face) c.with_font(font);
                break;
            }
            case FormKind::Picture: {
                const std::string file = picture_file ? picture_file(it.text) : std::string();
                if (!file.empty()) band.image(control, at, file).fitted();
                break;
            }
            case FormKind::Frame: {
                band.box(name, at, it.border, it.fill);
                const report::Font number_font{font.name, it.size + 1, report::kBlack, report::FONT_BOLD};
                const Mils number_width = *it.picture ? number_room(number_font, it.picture, sx) : 0;
                if (*it.picture)
                    band.string(name + ":NUMBER", {at.x + 20, at.y + 15, number_width, 110}, it.picture)
                        .with_font(number_font);
                band.string(
                        name + ":CAPTION",
                        {at.x + 20 + number_width, at.y + 15, at.w - 40 - number_width, it.caption_height},
                        it.text)
                    .with_font(font)
                    .wrapped();
                break;
            }
        }
    }
}

}  // namespace qal::core
