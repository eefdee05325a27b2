#include "reports/quarterly/forms/FederalFormReport.h"

#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"

namespace qal::reports::quarterly::forms {

using report::Mils;

report::ReportLayout FederalFormReport::layout() {
    report::ReportLayout l;
    l.title = form_;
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

}  // namespace qal::reports::quarterly::forms
