#include "reports/aca/CoverageFormFace.h"

#include "platform/report/band.h"

namespace qal::aca {

using report::Mils;

const std::string& FormValues::get(std::string_view control) const {
    static const std::string blank;
    const auto it = values_.find(std::string(control));
    return it == values_.end() ? blank : it->second;
}

report::Band& FacePage(report::ReportLayout& l, std::string_view band, std::string_view form,
                       std::string_view title, std::string_view form_number) {
    report::Band& b = l.detail(band, kFacePageHeight);
    b.page_after = true;
    const std::string n(band);
    b.box(n + ":FRAME", {0, 0, kFacePageWidth, kFacePageHeight}, report::kBlack);
    Caption(b, n + ":FORM", {80, 60, 1500, 260}, form, 13, true);
    Caption(b, n + ":TITLE", {1650, 60, 4200, 260}, title, 10, true);
    Caption(b, n + ":OMB", {5950, 60, 1500, 170}, "OMB No. 1545-2251", 7);
    Caption(b, n + ":FORMNUMBER", {6400, kFacePageHeight - 220, 1000, 170}, form_number, 7);
    b.line(n + ":RULE", {0, 560, kFacePageWidth, 0});
    return b;
}

void Caption(report::Band& b, std::string_view name, report::Rect at, std::string_view text, int size,
             bool bold) {
    b.string(name, at, text)
        .with_font({"Arial", size, report::kBlack, bold ? report::FONT_BOLD : report::FONT_REGULAR});
}

void ValueField(report::Band& b, FormValues& v, std::string_view control, report::Rect at, int size,
                bool centred) {
    const std::string name(control);
    auto& f = b.field(name, at, "", [&v, name] {
                   return Value(v.get(name));
               }).with_font({"Arial", size, report::kBlack, report::FONT_REGULAR});
    if (centred) f.aligned(report::Align::Center);
}

void LabelledBoxes(report::Band& b, FormValues& v, std::span<const LabelledLine> lines, Mils x, Mils y,
                   Mils width, Mils height) {
    for (const LabelledLine& line : lines) {
        const std::string name(line.control);
        b.box(name + ":BOX", {x, y, width, height}, report::kBlack);
        Caption(b, name + ":NUMBER", {x + 30, y + 10, 200, 130}, line.number, 6, true);
        Caption(b, name + ":LABEL", {x + 230, y + 10, width - 260, 130}, line.label, 6);
        ValueField(b, v, name, {x + 60, y + 140, width - 90, 150});
        y += height;
    }
}

void MarkBox(report::Band& b, FormValues& v, std::string_view control, Mils x, Mils y,
             std::string_view label) {
    const std::string name(control);
    b.box(name + ":BOX", {x, y, 150, 150}, report::kBlack);
    ValueField(b, v, name, {x, y, 150, 150}, 8, true);
    if (!label.empty()) Caption(b, name + ":LABEL", {x + 200, y, 2400, 150}, label, 7);
}

void PartHeading(report::Band& b, std::string_view name, Mils y, std::string_view part,
                 std::string_view title) {
    const std::string n(name);
    b.box(n + ":BAR", {0, y, 600, 200}, report::kBlack, report::kBlack);
    b.string(n + ":PART", {40, y + 20, 540, 170}, part)
        .with_font({"Arial", 8, report::kWhite, report::FONT_BOLD});
    Caption(b, n + ":TITLE", {650, y + 20, 6800, 170}, title, 8, true);
}

}  // namespace qal::aca
