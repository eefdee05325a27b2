#include "reports/compliance/railroad/RailroadFormReport.h"

#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"

namespace qal::reports::railroad {

using report::Rect;

void draw_form(report::Band& band, std::span<const FormItem> items, Mils dx, Mils dy) {
    int n = 0;
    for (const FormItem& it : items) {
        const Rect at{it.at.x + dx, it.at.y + dy, it.at.w, it.at.h};
        const std::string name = "?FORM" + std::to_string(++n);
        const report::Font font{"Arial", it.size, report::kBlack,
                                it.kind == FormKind::Bold ? report::FONT_BOLD : report::FONT_REGULAR};
        switch (it.kind) {
            case FormKind::Text:
            case FormKind::Bold:
                band.string(name, at, it.text).with_font(font).aligned(it.align);
                break;
            case FormKind::Wrap:
                band.string(name, at, it.text).with_font(font).aligned(it.align).wrapped();
                break;
            case FormKind::Rule:
                band.line(name, at, 10);
                break;
            case FormKind::Box:
                band.box(name, at, report::kBlack);
                break;
            case FormKind::Shade:
                band.box(name, at, report::kBlack, kFormShade);
                break;
            case FormKind::Field:
                band.field(it.text, at, it.picture).with_font({"Arial", 8}).aligned(it.align);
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
                band.ellipse(name, at, report::kBlack);
                break;
        }
    }
}

report::ReportLayout RailroadFormReport::layout() {
    report::ReportLayout l;
    l.title = procedure();
    l.font = {"Arial", 8};
    if (landscape()) {
        l.orientation = report::Orientation::Landscape;
        l.body = {0, 0, 11000, 8500};
    } else {
        l.body = {0, 0, 8500, 11000};
    }
    add_form(l);
    return l;
}

std::int64_t RailroadFormReport::primary_records() {
    return Access_Systems().Records();
}

void RailroadFormReport::pdf_name(const std::string& name) {
    run_values().pdf_file = core::report_pdf_file(name);
    run_values().email = 0;
    run_values().make_pdf = 0;
}

void RailroadFormReport::show(std::string_view control, std::function<Value()> value) {
    (void)report().bind(control, std::move(value));
}

}  // namespace qal::reports::railroad
