#include "platform/report/report_layout.h"

#include <cctype>
#include <utility>

#include "platform/runtime/text.h"

namespace qal::report {

std::string control_name(std::string_view name) {
    return upper(name);
}

Control* Band::control(std::string_view name) {
    std::string key = control_name(name);
    for (Control& c : controls)
        if (c.name == key) return &c;
    return nullptr;
}

Control& Band::add(ControlKind kind, std::string_view name, Rect at) {
    Control& c = controls.emplace_back();
    c.kind = kind;
    c.name = control_name(name);
    c.at = at;
    return c;
}

Control& Band::string(std::string_view name, Rect at, std::string_view text) {
    Control& c = add(ControlKind::String, name, at);
    c.text = text;
    return c;
}

Control& Band::field(std::string_view name, Rect at, std::string_view picture, std::function<Value()> use) {
    Control& c = add(ControlKind::String, name, at);
    c.picture = picture;
    c.use = std::move(use);
    return c;
}

Control& Band::line(std::string_view name, Rect at, Mils width) {
    Control& c = add(ControlKind::Line, name, at);
    c.line_width = width;
    return c;
}

Control& Band::box(std::string_view name, Rect at, Color border, Color fill) {
    Control& c = add(ControlKind::Box, name, at);
    c.color = border;
    c.fill = fill;
    return c;
}

Control& Band::ellipse(std::string_view name, Rect at, Color border, Color fill) {
    Control& c = add(ControlKind::Ellipse, name, at);
    c.color = border;
    c.fill = fill;
    return c;
}

Control& Band::image(std::string_view name, Rect at, std::string path) {
    Control& c = add(ControlKind::Image, name, at);
    c.image = std::move(path);
    return c;
}

Control& Band::check(std::string_view name, Rect at, std::string_view caption) {
    Control& c = add(ControlKind::Check, name, at);
    c.text = caption;
    return c;
}

Control& Band::page_number(std::string_view name, Rect at, std::string_view text) {
    Control& c = add(ControlKind::String, name, at);
    c.text = text;
    c.page_number = true;
    return c;
}

void Band::add(std::span<const ControlRow> rows) {
    for (const ControlRow& r : rows) {
        Control& c = add(r.kind, r.name, r.at);
        c.text = r.text;
        c.picture = r.picture;
        c.align = r.align;
    }
}

namespace {

Band& add_band(ReportLayout& l, BandKind kind, std::string_view name, Rect at) {
    Band& b = l.bands.emplace_back();
    b.kind = kind;
    b.name = control_name(name);
    b.at = at;
    return b;
}

}  // namespace

Band& ReportLayout::form(Rect at) {
    return add_band(*this, BandKind::Form, "?FORM", at);
}
Band& ReportLayout::header(Rect at, std::string_view name) {
    return add_band(*this, BandKind::Header, name, at);
}
Band& ReportLayout::footer(Rect at, std::string_view name) {
    return add_band(*this, BandKind::Footer, name, at);
}

Band& ReportLayout::detail(std::string_view name, Mils height, Mils width) {
    return add_band(*this, BandKind::Detail, name, {0, 0, width, height});
}

Band& ReportLayout::page_break(std::string_view name) {
    Band& b = add_band(*this, BandKind::Detail, name, {});
    b.page_before = true;
    return b;
}

Band* ReportLayout::band(std::string_view name) {
    std::string key = control_name(name);
    for (Band& b : bands)
        if (b.name == key) return &b;
    return nullptr;
}

Control* ReportLayout::control(std::string_view name) {
    // The name is made a control's once for all the bands: a run looks its controls up by name
    // block after block.
    const std::string key = control_name(name);
    for (Band& b : bands)
        for (Control& c : b.controls)
            if (c.name == key) return &c;
    return nullptr;
}

Mils ReportLayout::page_width() const {
    auto p = paper_size(paper);
    Mils w = p ? p->width() : paper_width, h = p ? p->height() : paper_height;
    return orientation == Orientation::Landscape ? h : w;
}

Mils ReportLayout::page_height() const {
    auto p = paper_size(paper);
    Mils w = p ? p->width() : paper_width, h = p ? p->height() : paper_height;
    return orientation == Orientation::Landscape ? w : h;
}

}  // namespace qal::report
