#include "reports/quarterly/forms/FederalFormReport.h"

#include <algorithm>

#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"

namespace qal::reports::quarterly::forms {

using report::Mils;

report::ReportLayout FederalFormReport::layout() {
    report::ReportLayout l;
    l.title = procedure();
    l.body = {500, 400, kFormPageWidth, kFormPageHeight + 100};
    l.font = {"Arial", 8};
    add_pages(l);
    return l;
}

std::int64_t FederalFormReport::primary_records() {
    return Access_Systems().Records();
}

void FederalFormReport::pdf_name(const std::string& name) {
    run_values().pdf_file = core::report_pdf_file(name);
    run_values().email = 0;
    run_values().make_pdf = 0;
}

report::Band& FormPage(report::ReportLayout& l, std::string_view band, std::string_view heading) {
    report::Band& b = l.detail(band, kFormPageHeight);
    b.page_after = true;
    b.box(std::string(band) + ":FRAME", {0, 0, kFormPageWidth, kFormPageHeight}, report::kBlack);
    b.string(std::string(band) + ":HEADING", {100, 80, 7300, 220}, heading)
        .with_font({"Arial", 11, report::kBlack, report::FONT_BOLD});
    b.line(std::string(band) + ":RULE", {0, 350, kFormPageWidth, 0});
    return b;
}

void AddFormLines(report::Band& band, std::span<const FormLine> lines, Mils top, Mils step,
                  const char* picture) {
    Mils y = top;
    for (const FormLine& line : lines) {
        band.string(std::string(line.control) + ":NUMBER", {100, y, 350, 170}, line.number);
        band.string(std::string(line.control) + ":LABEL", {450, y, 5150, 170}, line.label);
        band.field(line.control, {5700, y, 1700, 170}, picture).aligned(report::Align::Right);
        band.line(std::string(line.control) + ":UNDERLINE", {5700, y + 180, 1700, 0}, 5);
        y += step;
    }
}

void AddCharacterBoxes(report::Band& band, std::string_view stem, int count, Mils x, Mils y,
                       std::string_view suffix) {
    for (int n = 1; n <= count; ++n) {
        const std::string name = std::string(stem) + std::to_string(n) + std::string(suffix);
        const Mils at = x + (n - 1) * 200;
        band.box(name + ":BOX", {at, y, 180, 200}, report::kBlack);
        band.field(name, {at, y + 10, 180, 180}, "@s1").aligned(report::Align::Center);
    }
}

void AddMarkBox(report::Band& band, std::string_view control, Mils x, Mils y, std::string_view label,
                Mils label_width) {
    const std::string name(control);
    band.box(name + ":BOX", {x, y, 160, 160}, report::kBlack);
    band.field(name, {x, y, 160, 160}, "@s1").aligned(report::Align::Center);
    // Unless told, the label takes what is left of the line, up to the page's edge.
    const Mils width = label_width > 0 ? label_width : std::min<Mils>(6000, kFormPageWidth - (x + 220) - 50);
    if (!label.empty()) band.string(name + ":LABEL", {x + 220, y, width, 170}, label);
}

SignerPlaces AddSignerCaptions(report::Band& band, Mils y) {
    band.string("?SIGNER:NAMELABEL", {200, y, 1300, 170}, "Print your name here");
    band.string("?SIGNER:TITLELABEL", {4300, y, 1200, 170}, "Print your title here");
    band.string("?SIGNER:DATELABEL", {200, y + 250, 1300, 170}, "Date");
    band.string("?SIGNER:PHONELABEL", {4300, y + 250, 1200, 170}, "Best daytime phone");
    return {
        {1550, y, 2650, 170}, {5550, y, 1850, 170}, {1550, y + 250, 1500, 170}, {5550, y + 250, 1500, 170}};
}

}  // namespace qal::reports::quarterly::forms
