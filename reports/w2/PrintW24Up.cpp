// The employee copies on blank paper: four copies of one W-2 a page, drawn, condensed (2 x 2) or
// horizontal (four strips). With "Email W-2s to Employees" the pages are also made into the PDF
// the run splits into the employees' own W-2s.
#include "core/CheckFileFolder.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportPdfMaker.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/page_files.h"
#include "platform/runtime/files.h"
#include "reports/w2/W2FormReport.h"

namespace qal::reports::w2 {
namespace {

// The copies in the order they print: condensed top left, top right, bottom left, bottom right;
// horizontal top to bottom.
constexpr const char* kCondensedCaptions[] = {
    "Copy B\u2014To Be Filed With Employee's FEDERAL Tax Return.",
    "Copy 2\u2014To Be Filed With Employee's State, City or Local Income Tax Return.",
    "Copy C\u2014For EMPLOYEE'S RECORDS. (See Notice to Employee on back of Copy B).",
    "Copy 2\u2014To Be Filed With Employee's State, City or Local Income Tax Return.",
};
constexpr const char* kHorizontalCaptions[] = {
    "Copy B To Be Filed With Employee's FEDERAL Tax Return",
    "Copy C For EMPLOYEE'S RECORDS (See Notice to Employee on back of Copy B)",
    "Copy 2 To Be File With Employee's State, City, or Local Income Tax Return",
    "Copy 2 To Be File With Employee's State, City, or Local Income Tax Return",
};
constexpr const char* kFurnished = "This information is being furnished to the Internal Revenue Service.";

}  // namespace

class PrintW24Up final : public W2FormReport {
  public:
    PrintW24Up() : W2FormReport("PrintW24Up") {}

  protected:
    void add_bands(report::ReportLayout& l) override {
        const auto record = [this]() -> const W2Record& { return current(); };
        const auto year = [] { return W2Run().TAXYEAR; };
        const auto caption = [this](const char* const* captions) {
            return [this, captions] { return Value(std::string(captions[copy_ % 4])); };
        };
        // Copy B alone tells what goes to the IRS.
        const auto furnished = [this] { return Value(std::string(copy_ % 4 == 0 ? kFurnished : "")); };
        // Both arrangements stand a quarter inch inside the sheet's sides, where printers still ink.
        report::Band& a = l.detail("?DETAILBANDA", 5500, 4125);
        CopyPlace qa = CopyAt(199, 100, 0.515, 1.0, 7, "", true);
        qa.full_name = true;
        AddW2Drawing(a, qa, W2Drawing::Condensed, year);
        AddW2Figures(a, qa, record);
        a.field("?COPYNAME", {250, 5170, 3750, 190}, "", caption(kCondensedCaptions))
            .with_font({"Arial", 5})
            .wrapped();
        a.field("?FURNISHED", {250, 5370, 3750, 100}, "", furnished).with_font({"Arial", 5});
        report::Band& b = l.detail("?DETAILBANDB", 2750, 8500);
        CopyPlace qb = CopyAt(150, -200, 1.05, 0.55, 6, ":B", true);
        qb.full_name = true;
        qb.figure_drop = 10;
        AddW2Drawing(b, qb, W2Drawing::Horizontal, year);
        AddW2Figures(b, qb, record);
        b.field("?COPYNAME:B", {600, 2560, 4200, 150}, "", caption(kHorizontalCaptions))
            .with_font({"Arial", 5});
        b.field("?FURNISHED:B", {4900, 2560, 3100, 150}, "", furnished).with_font({"Arial", 5});
    }

    void print_forms() override {
        // The pages become the e-mail's PDF below, not one of the person's.
        run_values().pdf_file = "";
        const bool horizontal = PRLIM.STATEFEDERAL == "B";
        const bool masked = PRLIM.PAIDEARNINGS == 1;
        email_ = PRLIM.UNPAIDEARNINGS == 1;
        for (const W2Record& r : W2Run().W2Queue) {
            set_current(r, masked);
            for (copy_ = 0; copy_ < 4; ++copy_) print(horizontal ? "?DETAILBANDB" : "?DETAILBANDA");
        }
    }

    void after_output() override {
        W2RunData& run = W2Run();
        run.employee_pdf.clear();
        run.employee_masked_pdf.clear();
        if (!email_ || page_files().empty()) return;
        // Full SSNs, unprotected: made in the run's own private folder, never among the user's files.
        run.mail_folder = std::make_shared<RunFolder>("w2-mail");
        if (!run.mail_folder->ok()) return;
        const std::string file = run.mail_folder->file("TempW2s.pdf");
        if (core::report_pdf_maker().make({file, page_files(), false})) run.employee_pdf = file;
        // The same pages with every SSN masked, for the employees who keep no password.
        report::Report masked(layout());
        const bool horizontal = PRLIM.STATEFEDERAL == "B";
        for (const W2Record& r : run.W2Queue) {
            set_current(r, true);
            fit_texts(masked);
            for (copy_ = 0; copy_ < 4; ++copy_) masked.print(horizontal ? "?DETAILBANDB" : "?DETAILBANDA");
        }
        masked.end_report();
        const std::vector<std::string> pages = masked.take_pages();
        const std::string masked_file = run.mail_folder->file("TempW2sMasked.pdf");
        if (!masked.failed() && core::report_pdf_maker().make({masked_file, pages, false}))
            run.employee_masked_pdf = masked_file;
        report::delete_page_files(pages);
    }

  private:
    int copy_ = 0;
    bool email_ = false;
};

QALPR_WINDOW(PrintW24Up, Report);

}  // namespace qal::reports::w2
