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

void BindBlocks(report::ReportLayout& l, const BlockFigures& b) {
    FederalForms& g = Forms();
    const auto use = [&l](const std::string& name, std::function<Value()> fn) {
        if (report::Control* c = l.control(name)) c->use = std::move(fn);
    };
    const auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
    for (std::size_t n = 0; n < 9; ++n) {
        use("?TAXID" + std::to_string(n + 1), mark(g.TaxID[n]));
        use("?TAXID" + std::to_string(n + 1) + ":2", mark(g.TaxID[n]));
    }
    for (const char* name : {"?MODCOMPANYNAME", "?MODCOMPANYNAME:2", "?MODCOMPANYNAME:3"})
        use(name, mark(g.ModCompanyName));
    use("?MODTRADENAME", mark(g.ModTradeName));
    use("?MODADDRESS", mark(g.ModAddress));
    use("?MODADDRESS2", mark(g.ModAddress2));
    use("?MODCITY", mark(g.ModCity));
    use("?MODSTATE", mark(g.ModState));
    use("?MODZIP", mark(g.ModZip));
    use("?THIRDPARTYYES", mark(g.ThirdPartyYes));
    use("?DESIGNEENO", [&no = b.designee_no] { return Value(no); });
    use("?DESIGNEENAME", mark(g.DesigneeName));
    use("?DESIGNEEPHONE", mark(g.DesigneePhone));
    for (std::size_t n = 0; n < 5; ++n) use("?DP" + std::to_string(n + 1), mark(b.pin[n]));
    use("?SIGNER:NAME", b.signer_name);
    use("?SIGNER:TITLE", b.signer_title);
    use("?SIGNER:DATE", b.signer_date);
    use("?SIGNER:PHONE", b.signer_phone);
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
