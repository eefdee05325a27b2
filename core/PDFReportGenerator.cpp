/*
 * Runs the conversion of a list of page files into one or more PDFs. A run begins with Start,
 * reached directly or through Init and Open, which resets the settings; the setters then fill them
 * in and generate_pages checks them. The work is done by a PageFilesToPdf object that the status
 * window drives one page per step, file after file. A cancel is passed back through a flag kept
 * per thread. The maker at the end performs the whole sequence for the report engine on a
 * generator that lives for one job.
 */
#include "core/PDFReportGenerator.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/PageFilesToPdf.h"
#include "core/ReportPdfMaker.h"
#include "platform/framework/process_window.h"
#include "platform/report/paper.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::size_t kNameMax = 260;
constexpr std::size_t kKeywordsMax = 1023;
constexpr int kTickHundredths = 10;

// A cancelled run and a failed one both return false; this flag tells them apart. It is cleared at
// the start of each run and read afterwards on the same thread.
thread_local bool t_cancelled = false;

// No text gives an empty setting. Blanks are trimmed before the cut, so they don't use up the
// limit, which counts bytes.
std::string text_setting(std::optional<std::string_view> text, std::size_t max) {
    if (!text) return {};
    std::string t = trim(*text);
    if (t.size() > max) t.resize(max);
    return t;
}

// The "Please Wait..." window: converts one page per timer tick, so Cancel is seen between pages.
class PDFStatusWindow final : public framework::ProcessWindow {
  public:
    PDFStatusWindow(PageFilesToPdf& run, bool show)
        : ProcessWindow("PDFReportGenerator", "Please Wait...", "P4$STATUSWINDOW"), run_(run) {
        set_status("Generating PDF");
        set_cancel_question("Do you wish to Cancel the PDF Generation?", "Cancel PDF?");
        window_.timer = kTickHundredths;
        if (!show) window_.properties["HIDE"] = Value(1);
    }

    // Runs until every file is made, a write fails or the user cancels; true when all went well.
    bool Run() {
        // With nothing to collect the run counts as successful and the process is not started.
        if (!NextFile()) return true;
        const Outcome outcome = run_process();
        if (outcome == Outcome::Cancelled) t_cancelled = true;
        // step() returns false both after the last file and after a failed page, so the outcome
        // alone is not enough and ok_ has to be checked too.
        return ok_ && outcome == Outcome::Completed;
    }

    // Converts one page per call, and the call after the last page closes the file and collects
    // the next. A file of three pages takes four calls.
    bool step() override {
        const int pages = run_.PagesOfFile();
        if (counter_ < pages) {
            ++counter_;
            run_.ConvertPage(counter_);
            if (!run_.Result()) {
                // A failed page ends the run at once, without FinishFile for the file in work.
                ok_ = false;
                return false;
            }
            set_progress(counter_, pages);
            control("?PCTDONE").text = "Page " + std::to_string(counter_) + " of " + std::to_string(pages);
            return true;
        }
        run_.FinishFile();
        // Nothing sets ok_ back to true, so one file that fails to finish makes the whole run
        // report failure.
        if (!run_.Result()) ok_ = false;
        run_.ClearBatches();
        return NextFile();
    }

  private:
    // The page counter starts again for each file, because step() counts within the file and not
    // over the whole queue.
    bool NextFile() {
        if (!run_.CollectPages()) return false;
        counter_ = 0;
        set_status("Generating PDF: " + split_path(run_.OutputName()).name);
        return true;
    }

    // Held by reference, so the run must outlive the window.
    PageFilesToPdf& run_;
    int counter_ = 0;
    bool ok_ = true;
};

// Gives 1 for 0 to 9 and 2 for 10 to 99.
int digit_count(long n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

}  // namespace

PDFReportGenerator::PDFReportGenerator() = default;

PDFReportGenerator::~PDFReportGenerator() {
    Destruct();
}

// A reader that already exists is replaced, and its prefixes and marks go with it.
void PDFReportGenerator::Construct() {
    page_marks = std::make_unique<PDFPageMarkReader>();
}

void PDFReportGenerator::Destruct() {
    page_marks.reset();
    Kill();
}

void PDFReportGenerator::Init(report::Report& report, std::string_view name, std::string_view folder) {
    Init(report.layout().orientation == report::Orientation::Landscape, name, folder);
}

// Does nothing while a run is active, so its settings survive a second call. The orientation can
// be stored before Open because Start leaves it alone.
void PDFReportGenerator::Init(bool report_landscape, std::string_view name, std::string_view folder) {
    if (active) return;
    landscape = report_landscape ? 1 : 0;
    Open(name, folder);
}

void PDFReportGenerator::Open(std::string_view name, std::string_view folder) {
    Start(name, folder, false);
    split_at_marks = false;
}

// Paper, orientation, signing and overlay are not among the values reset here, so they carry over
// from one run to the next unless set again.
void PDFReportGenerator::Defaults() {
    compression_on = 0;
    compression = {0, 0, 65535, 50, 65535, 65535};
    link_analyzer = 0;
    protection_type = 0;
    protection_password1.clear();
    protection_password2.clear();
    spec_version = 20;
    spec_revision = 1;
    page_layout = page_mode = viewer_preferences = 0;
    file_name.clear();
    author.clear();
    creator.clear();
    subject.clear();
    title.clear();
    keywords.clear();
    protection_permissions = protection_level = 0;
    open_after = false;
    viewer_program.clear();
}

// The lists are disposed of before their objects are freed. The output and generated names go as
// well, so callers must read them before Reset.
void PDFReportGenerator::DisposeLists() {
    if (bookmarks) bookmarks->Dispose();
    if (watermarks) watermarks->Dispose();
    if (annotations) annotations->Dispose();
    bookmarks.reset();
    watermarks.reset();
    annotations.reset();
    fonts.clear();
    output_names.clear();
    generated_files.clear();
}

// The order matters: Defaults clears the file name, so the name is set after it, and the default
// folder must be known by then because SetFileName uses it for a name without a folder.
void PDFReportGenerator::Start(std::string_view name, std::string_view folder, bool use_temp_folder) {
    if (active) return;
    Defaults();
    DisposeLists();
    bookmarks = std::make_unique<PDFBookmarkListClass>();
    watermarks = std::make_unique<PDFWatermarkListClass>();
    annotations = std::make_unique<PDFAnnotationListClass>();
    if (use_temp_folder || trim(folder).empty()) {
        default_folder = temp_folder();
    } else {
        default_folder = trim(folder);
    }
    SetFileName(name);
    font_embedding = false;
    embedding_option1 = embedding_option2 = 0;
    fonts.clear();
    active = true;
}

void PDFReportGenerator::Reset() {
    Defaults();
    DisposeLists();
    active = false;
}

// A missing landscape flag counts as 0 and overrides what Init stored. Custom paper takes its size
// from the caller, code 0 clears size, unit and orientation, and other codes are looked up in the
// paper table.
void PDFReportGenerator::SetPaper(int paper_code, int unit, std::optional<int> landscape_flag, double width,
                                  double height) {
    paper = paper_code;
    paper_unit = unit;
    landscape = landscape_flag.value_or(0);
    if (paper_code == report::kPaperCustom) {
        if (unit == kUnitThousandths || unit == kUnitMillimetres || unit == kUnitPoints) {
            paper_width = to_points(unit, width);
            paper_height = to_points(unit, height);
        } else {
            // A custom size in an unknown unit cannot be converted, so the paper falls back to
            // code 0.
            paper = 0;
        }
    } else if (paper_code == 0) {
        paper_unit = 0;
        paper_width = paper_height = 0;
        landscape = 0;
    } else {
        const auto size = report::paper_size(paper_code);
        if (!size) return;
        paper_width = size->width_pt;
        paper_height = size->height_pt;
    }
}

void PDFReportGenerator::SetCompression(int enabled, int c1, int c2, int c3, int c4, int c5, int c6) {
    compression_on = enabled;
    compression = {c1, c2, c3, c4, c5, c6};
}

void PDFReportGenerator::SetSpecVersion(int version, int revision) {
    spec_version = version;
    spec_revision = revision;
}

void PDFReportGenerator::SetAuthor(std::optional<std::string_view> text) {
    author = text_setting(text, kNameMax);
}
void PDFReportGenerator::SetTitle(std::optional<std::string_view> text) {
    title = text_setting(text, kNameMax);
}
void PDFReportGenerator::SetSubject(std::optional<std::string_view> text) {
    subject = text_setting(text, kNameMax);
}
void PDFReportGenerator::SetCreator(std::optional<std::string_view> text) {
    creator = text_setting(text, kNameMax);
}
void PDFReportGenerator::SetKeywords(std::optional<std::string_view> text) {
    keywords = text_setting(text, kKeywordsMax);
}

void PDFReportGenerator::SetOpenAfter(int open, std::optional<std::string_view> program) {
    open_after = open != 0;
    // The program is used only when open is exactly 1. Any other value but 0 still opens the file,
    // with the viewer left empty.
    viewer_program = open == 1 && program ? text_setting(program, kNameMax) : std::string();
}

// An empty name clears the setting and still returns true; generate_pages refuses it later if it
// needs one. With default folder "out", "sales" becomes sales.pdf in "out", while "sales.txt"
// keeps its extension.
bool PDFReportGenerator::SetFileName(std::string_view name) {
    const std::string whole = trim(long_path(name));
    if (whole.empty()) {
        file_name.clear();
        return true;
    }
    // The whole name is kept (no cut at 260): a name cut short would be written under another
    // name while the run reports success. A name the file system cannot take fails when written.
    const PathParts parts = split_path(whole);
    std::string folder = parts.folder;
    // The name's own folder comes first, then the default folder, then the current one.
    if (folder.empty()) folder = !trim(default_folder).empty() ? trim(default_folder) : current_folder();
    file_name = join_path(folder, parts.name + (parts.extension.empty() ? ".pdf" : parts.extension));
    return true;
}

void PDFReportGenerator::SetAnnotationDefaults(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
    // The list exists only between Start and Reset; outside that the values are dropped.
    if (annotations) annotations->SetDefaults({v1, v2, v3, v4, v5, v6, v7});
}

int PDFReportGenerator::PageFileCount() const {
    return active ? static_cast<int>(output_names.size()) : 0;
}

// Counts from 1. A number out of range, or a generator that is not active, gives an empty string.
std::string PDFReportGenerator::GetPageFile(int n) const {
    if (!active || n < 1 || n > PageFileCount()) return {};
    return output_names[static_cast<std::size_t>(n - 1)];
}

namespace {

// Generate over a list of page files where it stands, however long, without a copy of it.
bool generate_pages(PDFReportGenerator& g, std::span<const std::string> page_queue, bool show_status,
                    int batch_size, int pages_per_file) {
    if (page_queue.empty()) return false;
    if (batch_size < 0) batch_size = 0;
    int digits = 1;
    if (g.split_at_marks) {
        // The marks decide where files end, so a page limit is ignored, and the viewer is turned
        // off in the generator itself.
        pages_per_file = 0;
        g.open_after = false;
    } else if (g.output_names.empty()) {
        if (clip(g.file_name).empty()) return false;
        if (pages_per_file > 0) {
            // Rounds up so a last, partly filled file counts: 25 pages at 2 per file give (25 + 1)
            // / 2 = 12 + 1 = 13 files, hence 2 digits.
            const long files = (static_cast<long>(page_queue.size()) + pages_per_file - 1) / pages_per_file;
            digits = digit_count(files);
            g.open_after = false;
        }
    }
    if (pages_per_file < 0) pages_per_file = 0;
    // A caller may come here without Construct, or after Destruct has dropped the reader.
    if (!g.page_marks) g.Construct();

    // Clears what an earlier run on this thread left, or a later failure would pass for a cancel.
    t_cancelled = false;
    PageFilesToPdf run(g, page_queue, batch_size, pages_per_file, digits);
    PDFStatusWindow window(run, show_status);
    const bool ok = window.Run();

    if (g.open_after && !clip(g.file_name).empty()) {
        // The viewer's outcome is not examined.
        if (g.viewer_program.empty())
            (void)open_document(g.file_name);
        else
            (void)start_program({g.viewer_program, g.file_name});
    }
    return ok;
}

}  // namespace

bool PDFReportGenerator::Generate(const std::vector<std::string>& page_queue, bool show_status,
                                  int batch_size, int pages_per_file) {
    return generate_pages(*this, page_queue, show_status, batch_size, pages_per_file);
}

namespace {

// The report run's PDF step: the standard report sequence on a generator of its own.
class GeneratorPdfMaker final : public ReportPdfMaker {
  public:
    // Each job gets a fresh generator, so no setting or list passes from one report to the next.
    // It calls generate_pages directly to use the job's pages without copying them into a vector.
    bool make(const ReportPdfJob& job) override {
        PDFReportGenerator g;
        g.Construct();
        g.Init(false, job.file, "");
        g.SetPaper(0, 0, std::nullopt, 0, 0);
        g.SetAuthor();
        g.SetTitle();
        g.SetSubject();
        g.SetCreator();
        g.SetKeywords();
        g.SetOpenAfter(job.open_after ? 1 : 0);
        const bool ok = generate_pages(g, job.pages, true, 0, 0);
        g.Reset();
        // The run's callers are told when no PDF came of it, unless they cancelled it themselves.
        if (!ok && !t_cancelled)
            message("The PDF file " + job.file + " could not be made.", "PDF File", Icon::Exclamation);
        return ok;
    }
};

// The report engine is given a pointer to this object, so it has static lifetime and not that of a
// caller's scope.
GeneratorPdfMaker g_generator_maker;

}  // namespace

void install_report_pdf_generator() {
    set_report_pdf_maker(&g_generator_maker);
}

void remove_report_pdf_generator() {
    set_report_pdf_maker(nullptr);
}

}  // namespace qal::core
