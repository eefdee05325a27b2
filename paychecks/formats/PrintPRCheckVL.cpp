// The designed check layout: the check run's rows, each joined to its employee, handed to the
// report writer over a layout the company made in the writer's designer; the pages previewed,
// printed and kept as the run's PDF. Called with the writer's edit action set, it opens the
// layout in the designer instead.
#include "paychecks/formats/PrintPRCheckVL.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/PDFDocumentClass.h"
#include "core/PDFReportGenerator.h"
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckLayoutDictionary.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/report/paper.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using data::Level;

// The procedure's texts, looked up in the writer's language.
std::string different_type_caption() {
    return rw::NLS("Different report type", "", "ReportTypeCaption", "ReportManager");
}
std::string different_type_text(std::string_view path, std::string_view type) {
    return clip(path) +
           rw::NLS(" File contain report of type \"", "", "ReportTypeWarning1", "ReportManager") +
           clip(type) + rw::NLS("\". Required report type: \"", "", "ReportTypeWarning2", "ReportManager") +
           std::string(kCheckLayoutReportType) + "\"!";
}

// The sort order's parts: "+PRE:LastName,-PRCP:CheckNumber" (commas inside calls and quotes
// belong to their part).
struct SortPart {
    std::string expression;
    bool descending = false;
};
std::vector<SortPart> split_order(std::string_view order) {
    std::vector<SortPart> parts;
    std::string current;
    int depth = 0;
    char quote = 0;
    const auto finish = [&] {
        std::string text = trim(current);
        current.clear();
        if (text.empty()) return;
        SortPart part;
        if (text.front() == '+' || text.front() == '-') {
            part.descending = text.front() == '-';
            text = trim(std::string_view(text).substr(1));
        }
        if (!text.empty()) parts.push_back({std::move(text), part.descending});
    };
    for (const char c : order) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth <= 0) {
            finish();
            continue;
        }
        current += c;
    }
    finish();
    return parts;
}

// The procedure's own data for one call.
class CheckLayoutProcedure {
  public:
    CheckLayoutProcedure() : report_(run_) {}
    void Run();

  private:
    bool OpenCheckLayoutFiles();
    bool BindCheckLayoutFields();
    bool CloseCheckLayoutFiles();
    bool RunCheckLayout();
    bool DesignCheckLayout();
    void BuildLayoutPath();

    CheckLayoutRun run_;
    CheckLayoutReport report_;
    CheckLayoutBindings bindings_{run_.PreviousRecord};
    bool files_opened_ = false;
};

// ----- the procedure -----

void CheckLayoutProcedure::Run() {
    auto& settings = rw::report_writer_settings();
    // Each design request sets the edit action again: it is consumed here.
    const std::int32_t edit_action = settings.REPORTEDITACTION.exchange(0);
    settings.LIBLANGUAGE = "English";
    (void)report_.set_dictionary(CheckLayoutDictionaryText());
    report_.LEVELSTRING = CheckLayoutDictionaryText();

    run_.Taken = core::ReportRunValues::take();
    run_.Values = run_.Taken;
    run_.Values.pdf_file = CheckLayoutPdfFile();
    run_.PdfRequested = true;
    run_.Values.email = 0;
    run_.DisplayFlag = PreviewDisplayFlag(GLO.PREVIEWZOOM);
    if (GLO.PREVIEWZOOM == 2) GLO.PREVIEWZOOM = 100;

    if (edit_action == 0)
        (void)RunCheckLayout();
    else
        (void)DesignCheckLayout();
    (void)CloseCheckLayoutFiles();
    run_.Values.hand_back(run_.Taken);
}

bool CheckLayoutProcedure::OpenCheckLayoutFiles() {
    (void)Relate_PRCPrint().Open();
    (void)Relate_PREmp().Open();
    files_opened_ = true;
    report_.unbind_all();
    return false;
}

bool CheckLayoutProcedure::BindCheckLayoutFields() {
    for (const CheckLayoutName& n : CheckLayoutNames()) report_.bind(n.name, bindings_);
    return false;
}

bool CheckLayoutProcedure::CloseCheckLayoutFiles() {
    if (files_opened_) {
        (void)Relate_PRCPrint().Close();
        (void)Relate_PREmp().Close();
        files_opened_ = false;
    }
    report_.unbind_all();
    GLOBALRESPONSE = run_.Response;
    return true;
}

void CheckLayoutProcedure::BuildLayoutPath() {
    const auto& settings = rw::report_writer_settings();
    (void)report_.set_search_path(settings.REPORTSEARCHPATH.str());
    (void)report_.set_layout_file(
        CheckLayoutPath(settings.REPORTSEARCHPATH.view(), settings.REPORTFILENAME.view()));
}

bool CheckLayoutProcedure::RunCheckLayout() {
    report_.HIDEPROGRESSSECONDS = 0;
    report_.PRINTPREVIEWFLAG = PREVIEWCHECKS == 1 ? 1 : 0;
    report_.REPORTTYPE = kCheckLayoutReportType;
    BuildLayoutPath();
    (void)OpenCheckLayoutFiles();
    (void)BindCheckLayoutFields();
    if (!report_.load_report()) return false;  // the writer has said why
    if (!text_equal(report_.REPORTTYPE.view(), kCheckLayoutReportType)) {
        beep();
        message(different_type_text(report_.FILENAME.view(), report_.REPORTTYPE.view()),
                different_type_caption(), Icon::Hand);
        return false;
    }
    report_.MAXPROCESSEDRECORDS = static_cast<std::int32_t>(Access_PRCPrint().Records());
    (void)report_.process_data();
    run_.Response = report_.RESPONSE;
    return false;
}

bool CheckLayoutProcedure::DesignCheckLayout() {
    // One designer at a time in the process; a second request returns at once.
    if (!rw::claim_designer()) return false;
    (void)BindCheckLayoutFields();
    BuildLayoutPath();
    bool ready = true;
    if (!report_.FILENAME.clip().empty()) {
        ready = report_.load_report();
    } else {
        report_.REPORTTYPE = kCheckLayoutReportType;
        report_.REPORTNAME = rw::NLS("New report", "", "NewReportName", "Report Manager");
        report_.new_report();
    }
    if (ready) {
        (void)report_.edit_page();
        run_.Response = report_.RESPONSE;
    }
    rw::release_designer();
    return false;
}

}  // namespace

// ----- the writer's hooks -----

void CheckLayoutReport::set_image(rw::LayoutObject& object) {
    // A picture named by an expression is drawn from the row, not loaded from a file.
    if (!object.text.empty() && object.text.front() == '=') return;
    rw::RuntimeReport::set_image(object);
}

void CheckLayoutReport::close_view() {
    rows_.clear();
}

void CheckLayoutReport::open_view() {
    rows_.clear();
    next_ = 0;
    const std::string filter = prepare_filter();
    auto& file = Access_PRCPrint();
    struct Candidate {
        std::int64_t position;
        std::vector<Value> keys;
    };
    const std::vector<SortPart> order = split_order(ORDER.view());
    std::vector<Candidate> candidates;
    // The rows of this thread's latest build only: other users' and other runs' rows stay out.
    const std::uint32_t run = CheckRowsModule().CheckPrintRunID;
    file.Clear();
    PRCP.RunID = run;
    file.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
    while (file.Next() == Level::Benign && PRCP.RunID == run) {
        read_employee();
        if (!clip(filter).empty() && !row_passes()) continue;
        Candidate c{file.Position(), {}};
        for (const SortPart& part : order) {
            auto value = evaluate(part.expression);
            c.keys.push_back(std::holds_alternative<Value>(value) ? std::get<Value>(value) : Value());
        }
        candidates.push_back(std::move(c));
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&order](const Candidate& a, const Candidate& b) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int c = compare(a.keys[i], b.keys[i]);
            if (c != 0) return order[i].descending ? c > 0 : c < 0;
        }
        return false;
    });
    for (const Candidate& c : candidates) rows_.push_back(c.position);
}

void CheckLayoutReport::read_employee() {
    PRE = PREmpRecord{};
    PRE.EmployeeID = PRCP.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
        // A row without its employee still prints, with the employee's fields blank.
        PRE = PREmpRecord{};
    }
}

void CheckLayoutReport::next_record() {
    while (next_ < rows_.size()) {
        if (Access_PRCPrint().Reget(rows_[next_++]) == Level::Benign) {
            read_employee();
            FETCHERRORCODE = 0;
            return;
        }
    }
    FETCHERRORCODE = data::kRecordNotAvailable;
    if (RECORDCOUNTER == 0)
        message(REPORTNAME.clip() + "||" + rw::NLS("No records found!", "", "Message", "NoRecordsFound"),
                rw::NLS("Report", "", "Caption", "NoRecordsFound"), Icon::Hand);
}

void CheckLayoutReport::save_record() {
    previous_ = current_;
    current_ = {PRCP, PRE, CurrentRunData(run_.PreviousRecord)};
}

void CheckLayoutReport::restore(const RowSnapshot& snapshot) {
    PRCP = snapshot.row;
    PRE = snapshot.employee;
    RestoreRunData(snapshot.data, run_.PreviousRecord);
}

void CheckLayoutReport::restore_record() {
    restore(current_);
}
void CheckLayoutReport::restore_previous() {
    restore(previous_);
}

void CheckLayoutReport::open_output() {
    auto& pdf = run_.Pdf;
    if (REPORT) {
        pdf.Init(*REPORT, run_.Values.pdf_file, "");
    } else {
        pdf.Init(layout().page.orientation == report::Orientation::Landscape, run_.Values.pdf_file, "");
    }
    const rw::LayoutPage& page = layout().page;
    const int landscape = page.orientation == report::Orientation::Landscape ? 1 : 0;
    if (page.paper == report::kPaperCustom)
        pdf.SetPaper(report::kPaperCustom, core::kUnitThousandths, landscape, page.width, page.height);
    else
        pdf.SetPaper(page.paper, core::kUnitThousandths, landscape, page.width, page.height);
    pdf.SetCompression(1, 1, 0, 65535, 65535, 75, 65535);
    pdf.SetAuthor();
    pdf.SetTitle("Paycheck");
    pdf.SetSubject();
    pdf.SetCreator("Dornvale Tarnock");
    pdf.SetKeywords();
    pdf.SetLinkAnalyzer(1);
    pdf.SetSpecVersion(21, 1);
    pdf.SetPageLayout(0);
    pdf.SetPageMode(0);
    pdf.SetViewerPreferences(32);
    pdf.SetOpenAfter(1);
}

void CheckLayoutReport::close_output() {
    run_.Pdf.Reset();
}

void CheckLayoutReport::preview_report() {
    run_.Response = RESPONSE;
    const std::vector<std::string>& pages = PRINTPREVIEWQUEUE;
    const int copies = std::max<int>(1, COPIES);
    bool print = false;
    if (pages.empty()) {
        message("Nothing to Preview.", "NOTE...", Icon::Exclamation);
    } else if (PaycheckModule().ReplacementPDFRun != 1) {
        if (PRINTPREVIEWFLAG) {
            report::PreviewRequest request;
            request.pages = &pages;
            request.title = REPORTNAME.clip();
            request.zoom = GLO.PREVIEWZOOM >= 2 ? GLO.PREVIEWZOOM : 100;
            request.choices = 0;
            print = report::preview_pages(request).print;
            GLOBALRESPONSE = print ? 1 : 2;
        } else {
            // Without a preview the pages go straight to the printer, as on the stock formats.
            print = true;
            GLOBALRESPONSE = 1;
        }
    }
    if (run_.PdfRequested) {
        const std::string& file = run_.Values.pdf_file;
        if (file_exists(file)) (void)remove_file(file);
        run_.Pdf.SetOpenAfter(0);
        if (!pages.empty()) {
            (void)make_folder(split_path(file).folder);
            (void)run_.Pdf.Generate(pages);
        }
    }
    if (print) (void)report::print_pages(pages, copies, REPORTNAME.clip());
}

namespace {

Value PrintPRCheckVLEntry(std::span<const Value>) {
    PrintPRCheckVL();
    return Value(GLOBALRESPONSE);
}

}  // namespace

std::string CheckLayoutPdfFile() {
    const bool vouchers = text_equal(PaycheckModule().VoucherPrefix.view(), "DD");
    return CheckFileFolder() + (vouchers ? kVouchersPdf : kChecksPdf);
}

void PrintPRCheckVL() {
    CheckLayoutProcedure procedure;
    procedure.Run();
}

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCheckVL, Report, "", &qal::paychecks::PrintPRCheckVLEntry);
