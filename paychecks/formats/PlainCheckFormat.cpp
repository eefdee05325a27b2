// The plain check format: until the designed layout exists, its procedure draws the check-print
// rows the dispatch built for it plainly, one page per row in row order, into the pass's PDF.
#include <span>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "core/ReportPdfMaker.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using data::Level;

// A control of the page and the row field it shows.
struct PlainField {
    const char* field;
    report::Rect at;
    const char* picture;
};

// The check face, the stub's totals and the messages; positions in thousandths of an inch.
constexpr PlainField kFace[] = {
    {"BankLine1", {0, 0, 3500, 180}, "@s50"},
    {"BankLine2", {0, 180, 3500, 180}, "@s50"},
    {"CheckNumber", {6000, 0, 1500, 180}, "@s15"},
    {"CheckDate", {6000, 200, 1500, 180}, "@d2"},
    {"NetAmountInWords", {0, 600, 7500, 180}, "@s200"},
    {"NetPayWTD", {6000, 850, 1500, 180}, "@n$-15.2"},
    {"FullName", {300, 1100, 4000, 180}, "@s50"},
    {"Address1", {300, 1280, 4000, 180}, "@s50"},
    {"Address2", {300, 1460, 4000, 180}, "@s50"},
    {"Address3", {300, 1640, 4000, 180}, "@s50"},
    {"NonNegotiable", {4500, 1640, 3000, 180}, "@s30"},
    {"MICRLine", {500, 2100, 7000, 200}, "@s100"},
    {"EmpNameNumberSSN", {0, 2600, 7500, 180}, "@s70"},
    {"TaxableWTD", {0, 5200, 1800, 180}, "@n-15.2"},
    {"TaxableYTD", {1900, 5200, 1800, 180}, "@n-15.2"},
    {"TotalDeductionsWTD", {3800, 5200, 1800, 180}, "@n-15.2"},
    {"TotalDeductionsYTD", {5700, 5200, 1800, 180}, "@n-15.2"},
    {"FedTaxWTD", {0, 5400, 1800, 180}, "@n-15.2"},
    {"FicaWTD", {1900, 5400, 1800, 180}, "@n-15.2"},
    {"StateTaxWTD", {3800, 5400, 1800, 180}, "@n-15.2"},
    {"LocalTaxWTD", {5700, 5400, 1800, 180}, "@n-15.2"},
    {"NetPayYTD", {5700, 5600, 1800, 180}, "@n-15.2"},
    {"FringeMessage", {0, 5800, 7500, 180}, "@s40"},
    {"PaycheckMessage", {0, 6000, 7500, 180}, "@s255"},
};

// The numbered slots: pay lines from the stub's top, deductions beside them.
struct PlainColumn {
    const char* field;  // with "#" for the slot number
    report::Mils x, width;
    const char* picture;
};
constexpr PlainColumn kPayLineColumns[] = {
    {"RateDefinition#", 0, 2400, "@s54"},
    {"Hours#", 2450, 700, "@n-7.2"},
    {"Rate#", 3200, 800, "@n-10.3"},
    {"Pay#", 4050, 1000, "@n-15.2"},
};
constexpr PlainColumn kDeductionColumns[] = {
    {"DeductionName#", 5200, 700, "@s6"},
    {"Deduction#WTD", 5900, 800, "@n-15.2"},
    {"Deduction#YTD", 6700, 800, "@n-15.2"},
};
constexpr report::Mils kSlotTop = 2850;
constexpr report::Mils kSlotHeight = 170;

std::string slot_field(std::string_view pattern, int n) {
    std::string name(pattern);
    name.replace(name.find('#'), 1, std::to_string(n));
    return name;
}

// The row buffer's field as the page shows it.
std::function<Value()> row_field(std::string field) {
    return [field = std::move(field)] { return Access_PRCPrint().Get(field).value_or(Value()); };
}

report::ReportLayout plain_layout() {
    report::ReportLayout layout;
    layout.title = "Paychecks";
    layout.body = {500, 500, 7500, 10000};
    auto& page = layout.detail("?CHECK", 7000);
    page.page_after = true;
    for (const PlainField& f : kFace)
        page.field(std::string("?PRCP:") + f.field, f.at, f.picture, row_field(f.field));
    for (int n = 1; n <= kPayLines; ++n) {
        const report::Mils y = kSlotTop + (n - 1) * kSlotHeight;
        for (const PlainColumn& c : kPayLineColumns) {
            const std::string field = slot_field(c.field, n);
            page.field("?PRCP:" + field, {c.x, y, c.width, kSlotHeight}, c.picture, row_field(field));
        }
        for (const PlainColumn& c : kDeductionColumns) {
            const std::string field = slot_field(c.field, n);
            page.field("?PRCP:" + field, {c.x, y, c.width, kSlotHeight}, c.picture, row_field(field));
        }
    }
    return layout;
}

// Draws this run's rows, one page each, into the pass's PDF.
void draw_rows() {
    PDFFILENAME = PassPdfFile();
    auto& rows = Access_PRCPrint();
    rows.Open();
    report::Report page(plain_layout());
    const std::uint32_t run = CheckRowsModule().CheckPrintRunID;
    rows.Clear();
    PRCP.RunID = run;
    rows.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
    int printed = 0;
    while (rows.Next() == Level::Benign && PRCP.RunID == run) {
        if (!page.print("?CHECK")) break;
        ++printed;
    }
    rows.Close();
    if (!page.end_report() || printed == 0) {
        page.delete_page_files();
        return;
    }
    const std::vector<std::string> files = page.take_pages();
    (void)make_folder(split_path(PDFFILENAME).folder);
    (void)core::report_pdf_maker().make({PDFFILENAME, files, false});
    for (const std::string& f : files) (void)remove_file(f);
}

// The designed layout prints the rows the dispatch built before calling it.
Value PlainDesignedLayoutEntry(std::span<const Value>) {
    draw_rows();
    GLOBALRESPONSE = 2;
    return Value(GLOBALRESPONSE);
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCheckVL, Report, "", &qal::paychecks::PlainDesignedLayoutEntry);
