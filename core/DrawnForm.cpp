#include "core/DrawnForm.h"

namespace qal::core {

using report::Rect;

void draw_form(report::Band& band, std::span<const FormItem> items, Mils dx, Mils dy,
               const FormPictureFile& picture_file) {
    int n = 0;
    for (const FormItem& it : items) {
        const Rect at{it.at.x + dx, it.at.y + dy, it.at.w, it.at.h};
        const std::string name = it.name ? std::string(it.name) : "?FORM" + std::to_string(n + 1);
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
                band.field(it.text, at, it.picture).with_font(figure).aligned(it.align);
                break;
            case FormKind::WrapField:
                band.field(it.text, at, it.picture).with_font(figure).aligned(it.align).wrapped();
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
                report::Control& c = band.check(it.text, at, it.picture);
                if (it.face) c.with_font(font);
                break;
            }
            case FormKind::Picture: {
                const std::string file = picture_file ? picture_file(it.text) : std::string();
                if (!file.empty()) band.image(it.text, at, file).fitted();
                break;
            }
        }
    }
}

}  // namespace qal::core
