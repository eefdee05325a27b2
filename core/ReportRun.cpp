#include "core/ReportRun.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/LoadReportDisplayStrings.h"
#include "core/MakePageFileName.h"
#include "core/ReportMailer.h"
#include "core/ReportPdfMaker.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/relation_manager.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/process_window.h"
#include "platform/report/page_files.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/report/save_file_chooser.h"
#include "platform/report/text_ink.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/siblings/report_export.h"

namespace qal::core {

namespace {

using report::Align;
using report::ControlKind;
using report::ControlRow;
using report::Mils;

constexpr Mils kLandscapeGrowth = 2500;

constexpr report::Rect kHeaderAt{500, 250, 7500, 950};
constexpr ControlRow kHeaderControls[] = {
    {ControlKind::Box, "?HEADERSHADING", {0, 0, 7500, 650}},
    {ControlKind::String, "?COMPANYNAME", {1500, 60, 4500, 250}, "", "", Align::Center},
    {ControlKind::String, "?LOC:REPORTTITLE", {1500, 330, 4500, 220}, "", "", Align::Center},
    {ControlKind::String, "?REPORTRUNDATE", {6200, 60, 1250, 170}, "", "@D1", Align::Right},
    {ControlKind::String, "?REPORTRUNTIME", {6200, 240, 1250, 170}, "", "@T3", Align::Right},
};

constexpr report::Rect kFooterAt{500, 10050, 7500, 750};
constexpr Mils kLimitColumnWidth = 2500;
constexpr Mils kLimitLineHeight = 140;
constexpr ControlRow kFooterControls[] = {
    {ControlKind::String, "?REPORTFOOTERMESSAGE", {0, 590, 6000, 150}},
    {ControlKind::String, "?PAGEPROMPT", {6600, 590, 400, 150}, "Page:"},
};

// Controls that take the footer colour besides the twelve limit lines.
constexpr std::string_view kFooterColoured[] = {"?REPORTRUNDATE", "?REPORTRUNTIME", "?PAGEPROMPT",
                                                "?REPORTPAGENO", "?REPORTFOOTERMESSAGE"};
constexpr std::string_view kTitleColoured[] = {"?COMPANYNAME", "?LOC:REPORTTITLE"};

std::string limit_control(int n) {
    return "?LIMIT" + std::to_string(n);
}

std::string text(DisplayString which) {
    return display_string(which);
}

void add_export(SpilledQueue<ExportRow>& rows, std::string_view row) {
    rows.buffer().Line.assign(row.substr(0, ReportRun::kExportRowWidth));
    rows.add();
}

}  // namespace

// ----- progress window -----

class ReportRun::Progress final : public framework::ProcessWindow {
  public:
    explicit Progress(ReportRun& run)
        : ProcessWindow(run.procedure_, "Progress...", "PROGRESSWINDOW"), run_(run) {
        window_.add(framework::ControlKind::Image, "?SPINNER:CTL");
        control("?CANCEL").text = "Cancel";
        window_.alerted_keys.push_back(framework::key::Esc);
    }

    int init() override {
        const int rc = ProcessWindow::init();
        control("?PCTDONE").text = text(DisplayString::ProgWinPctText);
        set_status(text(DisplayString::ProgWinUsrText));
        window_.title =
            text(run_.preview_ ? DisplayString::ProgWinTitlePrvw : DisplayString::ProgWinTitlePrnt);
        return rc;
    }

    int take_window_event() override {
        switch (event()) {
            case framework::event::OpenWindow:
                start();
                break;
            case framework::event::AlertKey:
                if (keycode() == framework::key::Esc) post(framework::event::Accepted, "?CANCEL");
                break;
            default:
                break;
        }
        return ProcessWindow::take_window_event();
    }

    // A few definitions per tick; false once the rows have ended or the report failed.
    bool step() override {
        if (!reading_) return false;
        for (int i = 0; i < rows_per_tick_; ++i) {
            if (!run_.after_definitions() && run_.definition_id() == wanted_) run_.produce();
            if (run_.failed()) {
                end(Outcome::Failed);
                fail("the report could not be made");
                return false;
            }
            ++read_;
            show_count();
            if (!read_next()) {
                // A form of what the caller holds prints once the rows have ended (or a read failed).
                if (run_.after_definitions()) {
                    run_.produce();
                    if (run_.failed()) {
                        end(Outcome::Failed);
                        fail("the report could not be made");
                        return false;
                    }
                }
                end(Outcome::Completed);
                return false;
            }
        }
        return true;
    }

  private:
    using Outcome = ReportRun::Outcome;

    void start() {
        if (run_.without_definition()) {
            run_.open_report();
            run_.produce();
            end(run_.failed() ? Outcome::Failed : Outcome::Completed);
            return;
        }
        data::FileManager& file = run_.definitions();
        total_ = file.Records();
        wanted_ = text_number(run_.values_.filter).to_int64();
        view_ = std::make_unique<data::View>(file);
        if (&file == &Access_PRLimits()) view_->Order(PRLIM_KEYLIMITID);
        if (view_->Open() != data::Level::Benign) {
            data::error_manager().Warn(36);
            view_.reset();
        }
        if (!read_next()) {
            end(Outcome::Completed);  // the first tick ends the window
            return;
        }
        reading_ = true;
        run_.open_report();
    }

    // The next definition into the buffer; false at the end (a read error ends the rows too).
    bool read_next() {
        if (!view_) return false;
        if (view_->Next() == data::Level::Benign) return true;
        // a lost connection is the run's to tell, once, when it ends
        if (data::errorcode() != data::kRecordNotAvailable && data::errorcode() != data::kConnectionLost)
            data::error_manager().Warn(35, run_.definitions().name());
        return false;
    }

    void show_count() {
        auto& bar = control("?PROGRESS");
        const std::int64_t pct = total_ > 0 ? std::min<std::int64_t>(100, read_ * 100 / total_) : 100;
        bar.progress = Value(static_cast<long long>(pct));
        control("?PCTDONE").text = std::to_string(read_) + "  " + text(DisplayString::ProgWinRecText);
    }

    std::optional<ProcessWindow::Outcome> answer_cancel() override {
        const unsigned sure =
            message(text(DisplayString::CancelAreYouSureText), text(DisplayString::CancelAreYouSureTitle),
                    Icon::Question, text(DisplayString::ButtonYesNo), 2);
        if (sure != 1) return std::nullopt;
        rows_per_tick_ = 1;
        if (run_.preview_ && run_.has_pages()) {
            const unsigned partial = message(text(DisplayString::CancelPrvwPartialText),
                                             text(DisplayString::CancelPrvwPartialTitle), Icon::Question,
                                             text(DisplayString::ButtonYesNoIgnore), 1);
            if (partial == 3) return std::nullopt;  // Ignore: go on, one definition per tick
            if (partial == 1) {
                end(Outcome::Partial);  // the pages so far are previewed
                return ProcessWindow::Outcome::Completed;
            }
        }
        end(Outcome::Cancelled);
        return ProcessWindow::Outcome::Cancelled;
    }

    void end(Outcome outcome) {
        reading_ = false;
        run_.outcome_ = outcome;
        if (view_) view_->Close();
    }

    ReportRun& run_;
    std::unique_ptr<data::View> view_;
    std::int64_t total_ = 0;
    std::int64_t read_ = 0;
    std::int64_t wanted_ = 0;
    int rows_per_tick_ = kRowsPerTick;
    bool reading_ = false;
};

// ----- the run -----

ReportRun::ReportRun(std::string procedure) : procedure_(std::move(procedure)) {}

ReportRun::~ReportRun() {
    if (report_) report_->delete_page_files();
    report::delete_page_files(pages_);
}

int ReportRun::run() {
    data::ProcedureScope name(procedure_);
    LoadReportDisplayStrings("Do you wish to PREVIEW this Report?", "Preview", "", "REDUREZU.INI");
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    if (GLO.PREVIEWZOOM == 2) GLO.PREVIEWZOOM = 100;
    preview_ = without_definition() ? previews_without_definition() : GLO.PRINTPREVIEW != 0;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    response_ = framework::RequestCancelled;
    outcome_ = Outcome::Running;
    bar_count_ = 0;
    limits_.clear();
    taken_ = ReportRunValues::take();
    // A family that hands its id over elsewhere has it taken from there, as the run starts.
    if (definition_handover() != IdHandover::ReportFilter)
        taken_.filter = std::to_string(handed_over_definition(definition_handover()));
    values_ = taken_;
    // Each run starts from no output choices and no export rows: what an earlier run's
    // previewer chose, or exported, is not carried into this one.
    values_.clear_choices();
    export_rows_.free();
    lost_at_start_ = data::connections_lost();

    struct Cleanup {
        ReportRun& run;
        std::filesystem::path folder;
        ~Cleanup() {
            if (run.files_open_) {
                run.close_files();
                for (auto* f : {&Relate_PRLimits(), &Relate_Systems(), &Relate_UserFile(), &Relate_LimList()})
                    f->Close();
                run.files_open_ = false;
            }
            std::error_code ec;
            if (!folder.empty() && std::filesystem::current_path(ec) != folder)
                std::filesystem::current_path(folder, ec);
        }
    } cleanup{*this, folder};

    for (auto* f : {&Relate_PRLimits(), &Relate_Systems(), &Relate_UserFile(), &Relate_LimList()}) f->Open();
    files_open_ = true;
    open_files();
    definitions().SendHint("QUICKSCAN=on");
    run_date_ = today();
    run_time_ = clock_now();
    {
        Progress progress(*this);
        (void)progress.run_process();
    }
    definitions().SendHint("QUICKSCAN=off");
    output();
    if (completes_after_output() && report_) response_ = framework::RequestCompleted;
    if (outcome_ != Outcome::Cancelled && !failed()) after_output();
    finish();
    GLOBALRESPONSE = response_;
    return response_;
}

void ReportRun::open_report() {
    if (report_) return;
    report::ReportLayout l = layout();
    if (l.title.empty()) l.title = procedure_;
    if (l.collate) l.copies = 1;
    report_ = std::make_unique<report::Report>(std::move(l));
    if (values_.make_pdf) report_->set_page_file_namer([](int page) { return MakePageFileName(page); });
    bind_standard_controls();
}

void ReportRun::bind_standard_controls() {
    report::Report& r = *report_;
    r.bind("?COMPANYNAME", [] { return Value(clip(COMPANYNAME)); });
    r.bind("?LOC:REPORTTITLE", [this] { return Value(title_); });
    r.bind("?REPORTRUNDATE", [this] { return Value(run_date_); });
    r.bind("?REPORTRUNTIME", [this] { return Value(run_time_); });
    r.bind("?REPORTFOOTERMESSAGE", [this] { return Value(values_.footer_message); });
    for (int n = 1; n <= kLimitLines; ++n)
        r.bind(limit_control(n), [this, n] { return Value(limit_text_[n - 1]); });
}

void ReportRun::open_files() {
    for (data::RelationManager* f : own_files()) f->Open();
}

void ReportRun::close_files() {
    for (data::RelationManager* f : own_files()) f->Close();
}

void ReportRun::produce() {
    Access_Systems().Set();
    if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) {
        Access_UserFile().Clear();
        USR.USERID = UserID.view();
    }
    if (definition_landscape()) turn_to_landscape(report_->layout(), landscape_percent());
    if (takes_user_font()) apply_user_font(*report_, USR.ReportFontName.view(), USR.ReportFontSize);
    apply_report_colours(*report_, values_.colours);
    bar_colour_ = definition_bar_colour();
    bars_ = bar_colour_ > 0;
    values_.export_rows = 0;

    title_ = cut(report_title(), 50);
    export_rows_.free();
    if (!without_definition() && !after_definitions() && writes_export() && export_heading_rows()) {
        add_export(export_rows_, clip(COMPANYNAME));
        add_export(export_rows_, clip(export_title()));
        add_export(export_rows_, "");
        for (const std::string& h : export_headings()) add_export(export_rows_, h);
    }
    limits_.clear();
    add_limits();
    for (int n = 0; n < kLimitLines; ++n)
        limit_text_[n] = n < static_cast<int>(limits_.size()) ? limits_[static_cast<std::size_t>(n)] : "";
    place_limit_lines();
    scan();
}

std::string ReportRun::mail_message() const {
    return USR.EmailText.clip();
}

data::FileManager& ReportRun::definitions() {
    return Access_PRLimits();
}

std::int64_t ReportRun::definition_id() const {
    return static_cast<std::int64_t>(PRLIM.LimitID);
}

bool ReportRun::definition_landscape() const {
    return PRLIM.ORIENTATION == "L";
}

std::int32_t ReportRun::definition_bar_colour() const {
    return PRLIM.COLORBARS != 0 && PRLIM.BarColor > 0 ? PRLIM.BarColor : 0;
}

std::string ReportRun::report_title() {
    return PRLIM.ReportTitle.clip();
}

bool ReportRun::print(std::string_view band) {
    return report_->print(band);
}

bool ReportRun::print_bar(std::string_view band) {
    report::Band* b = report_->band(band);
    if (!b) return false;
    if (bars_) {
        bar_count_ = bar_count_ % 6 + 1;
        b->background = bar_count_ <= 3 ? bar_colour_ : report::kNoColor;
    }
    return report_->print(*b);
}

// The footer's limit lines stand in three columns of four, in column order. A line longer than its
// column takes the columns beside it on its row as well, so it prints whole: each goes to the first
// place, in that order, with the room it needs, or else to the first free place with the most room.
void ReportRun::place_limit_lines() {
    constexpr int kRows = 4, kColumns = kLimitLines / kRows;
    bool taken[kColumns][kRows] = {};
    const auto room_at = [&](int column, int row) {
        int n = 0;
        while (column + n < kColumns && !taken[column + n][row]) ++n;
        return n;
    };
    // The columns as the layout has them (wider on a landscape page).
    const report::Control* first = report_->control(limit_control(1));
    const report::Control* second = report_->control(limit_control(kRows + 1));
    if (!first || !second) return;
    const Mils step = second->at.x - first->at.x, usable = first->at.w, left = first->at.x;
    if (step <= 0 || usable <= 0) return;
    for (int n = 1; n <= kLimitLines; ++n) {
        report::Control* c = report_->control(limit_control(n));
        if (!c) continue;
        // Measured as it will print: the columns it takes hold its ink.
        const double width = report::inked_span(c->font, limit_text_[n - 1], 0).right;
        int need = 1;
        while (need < kColumns && (need - 1) * step + usable < width) ++need;
        int column = -1, row = -1, room = 0;
        for (int x = 0; x < kColumns && room < need; ++x)
            for (int y = 0; y < kRows && room < need; ++y)
                if (const int r = std::min(room_at(x, y), need); r > room) {
                    room = r;
                    column = x;
                    row = y;
                }
        if (room == 0) {
            if (!limit_text_[n - 1].empty())
                report_->add_layout_finding(report::LayoutFault::TextCut, "?FOOTER", c->name,
                                            limit_text_[n - 1]);
            limit_text_[n - 1].clear();
            continue;
        }
        for (int k = 0; k < room; ++k) taken[column + k][row] = true;
        c->at.x = left + column * step;
        c->at.y = row * kLimitLineHeight;
        c->at.w = (room - 1) * step + usable;
    }
}

void ReportRun::add_limit_line(std::string_view line) {
    if (limits_.size() < static_cast<std::size_t>(kHeldLimitLines)) limits_.push_back(cut(line, 100));
}

void ReportRun::export_row(std::string_view row) {
    add_export(export_rows_, row);
}

void ReportRun::export_cells(std::span<const std::string> cells) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) row += '\t';
        row += cells[i];
    }
    add_export(export_rows_, row);
}

bool ReportRun::has_pages() const {
    return report_ && report_->page_number() > 0;
}

bool ReportRun::failed() const {
    return (report_ && report_->failed()) || connection_lost();
}

bool ReportRun::connection_lost() const {
    return data::connections_lost() != lost_at_start_;
}

void ReportRun::output() {
    if (outcome_ == Outcome::Cancelled) return;  // stopped without output
    if (connection_lost()) {
        // The rows not read would pass for the end of the data: nothing of the report is shown,
        // printed, mailed or exported.
        values_.export_rows = 0;
        export_rows_.free();
        if (report_) report_->delete_page_files();
        message(kConnectionLostText, "Report Not Made", Icon::Exclamation);
        return;
    }
    if (report_) {
        report_->end_report();
        pages_ = report_->take_pages();
        if (report_->failed()) {
            // Nothing of a report with a lost page is shown, printed or exported.
            values_.export_rows = 0;
            message("The report could not be made.||" + report_->error(), "Report Not Made",
                    Icon::Exclamation);
            return;
        }
    }
    response_ = framework::RequestCompleted;
    if (pages_.empty()) {
        if (!quiet_pdf() && !told_why_nothing()) tell_no_pages();
        return;
    }
    if (!shows_pages()) {
        values_.export_rows = 0;
        return;
    }
    const report::ReportLayout& l = report_->layout();
    if (quiet_pdf()) {
        values_.email = 0;
        values_.make_pdf = 1;
        values_.view_pdf = 0;
        if (!report_pdf_maker().make({clip(values_.pdf_file), pages_, false})) values_.make_pdf = 0;
        return;
    }
    // the report's own title, as its pages print it; the layout's names it only for want of one
    const std::string& shown_title = title_.empty() ? l.title : title_;
    if (preview_) {
        report::PreviewRequest request;
        request.pages = &pages_;
        request.title = shown_title;
        request.zoom = GLO.PREVIEWZOOM > 1 ? GLO.PREVIEWZOOM : 100;
        const report::PreviewAnswer a = report::preview_pages(request);
        if (a.export_rows) values_.export_rows = 1;
        if (a.make_pdf) values_.make_pdf = 1;
        if (a.email) values_.email = 1;
        if (a.print) report::print_pages(pages_, l.copies, shown_title, l.collate);
    } else {
        report::print_pages(pages_, l.copies, shown_title, l.collate);
    }
    make_pdf(pages_);
}

void ReportRun::make_pdf(const std::vector<std::string>& pages) {
    values_.view_pdf = 0;
    if (values_.email == 1) {
        values_.make_pdf = 1;
    } else if (values_.make_pdf == 1) {
        const auto chosen = report::ask_save_file(
            {"PDF File Name and Location", "PDF Files|*.pdf|All Files|*.*", values_.pdf_file});
        if (!chosen) {
            values_.make_pdf = 0;
        } else {
            values_.pdf_file = *chosen;
            if (message("Do you wish to view the PDF file when it is created?", "View PDF?", Icon::Question,
                        "&Yes|&No", 1) == 1)
                values_.view_pdf = 1;
        }
    }
    if (values_.make_pdf != 1 || pages.empty()) return;
    const std::string file = clip(values_.pdf_file);
    if (file.empty()) {
        message("The PDF file has no name, so it was not made.", "PDF File", Icon::Exclamation);
        return;
    }
    // A name whose folder was blank (a backslash, then the name) points at the root of the file system.
    const std::filesystem::path native(native_path(file));
    if (!native.has_filename() || native.parent_path().empty() ||
        native.parent_path() == native.root_path()) {
        message("The PDF file " + file + " has no folder, so it was not made.", "PDF File",
                Icon::Exclamation);
        return;
    }
    if (!report_pdf_maker().make({file, pages, values_.view_pdf == 1})) return;
    if (values_.email == 1)
        report_mailer().send(
            {file, values_.mail.TOADDRESS, values_.mail.TONAME, values_.mail.SUBJECT, mail_message()});
}

std::vector<std::string> ReportRun::export_closing_rows() const {
    std::vector<std::string> rows{"Report Parameters:"};
    for (int n = 0; n < exported_limit_lines() && n < static_cast<int>(limits_.size()); ++n)
        if (!clip(limits_[static_cast<std::size_t>(n)]).empty())
            rows.push_back(clip(limits_[static_cast<std::size_t>(n)]));
    return rows;
}

void ReportRun::finish() {
    if (values_.export_rows == 1 && !after_definitions() && writes_export()) {
        add_export(export_rows_, "");
        for (const std::string& row : export_closing_rows()) add_export(export_rows_, row);
        report_export(export_rows_, {.owner_only = export_owner_only()});
    }
    report::delete_page_files(pages_);
    pages_.clear();
    if (report_) report_->delete_page_files();
    values_.clear_choices();
    values_.hand_back(taken_, writes_export() ? &export_rows_ : nullptr);
}

// ----- layout helpers -----

void ReportRun::turn_to_landscape(report::ReportLayout& l, int percent) {
    report::Band* header = l.band("?HEADER");
    report::Band* footer = l.band("?FOOTER");
    const Mils top = l.body.y;
    const Mils header_left = header ? header->at.x : l.body.x;
    l.orientation = report::Orientation::Landscape;
    l.body.w += kLandscapeGrowth;
    l.body.h -= kLandscapeGrowth;
    if (header) header->at.x = 0;
    if (footer) footer->at.y -= kLandscapeGrowth;
    for (report::Band& b : l.bands)
        for (report::Control& c : b.controls) {
            c.at.x = c.at.x * percent / 100;
            if (c.at.w > 10) c.at.w = c.at.w * percent / 100;
        }
    if (header) header->at.x = header_left;
    l.body.y = top;
    l.body.x = header_left;
}

void ReportRun::apply_user_font(report::Report& r, std::string_view name, int size) {
    const std::string face = clip(name);
    const bool take_name = !face.empty() && upper(face) != "ARIAL NARROW";
    const bool take_size = size != 0 && size != 8;
    if (!take_name && !take_size) return;
    r.for_each_control([&](report::Control& c) {
        if (take_name) c.font.name = face;
        if (take_size && c.font.size == 8) c.font.size = size;
        c.own_font = true;
    });
}

void ReportRun::apply_report_colours(report::Report& r, const ReportColours& colours) {
    for (std::string_view n : kTitleColoured)
        if (report::Control* c = r.control(n)) c->font.color = colours.title;
    if (report::Control* shading = r.control("?HEADERSHADING")) {
        shading->hide = colours.shading == report::kNoColor;
        if (!shading->hide) {
            shading->fill = colours.shading;
            shading->color = colours.shading;
        }
    }
    for (std::string_view n : kFooterColoured)
        if (report::Control* c = r.control(n)) c->font.color = colours.footer;
    for (int n = 1; n <= kLimitLines; ++n)
        if (report::Control* c = r.control(limit_control(n))) c->font.color = colours.footer;
}

void ReportRun::add_standard_bands(report::ReportLayout& l) {
    report::Band& header = l.header(kHeaderAt);
    header.add(kHeaderControls);
    report::Band& footer = l.footer(kFooterAt);
    for (int n = 1; n <= kLimitLines; ++n) {
        const int column = (n - 1) / 4;
        const int line = (n - 1) % 4;
        footer.string(
            limit_control(n),
            {column * kLimitColumnWidth, line * kLimitLineHeight, kLimitColumnWidth - 50, kLimitLineHeight},
            "");
    }
    footer.add(kFooterControls);
    footer.page_number("?REPORTPAGENO", {7000, 590, 500, 150}).aligned(Align::Right);
}

void ReportRun::tell_no_pages() {
    tell_nothing_to_print(preview_, primary_records());
}

void ReportRun::tell_nothing_to_print(bool preview, std::int64_t records) {
    const DisplayString note = preview ? DisplayString::NothingToPrvwText : DisplayString::NothingToPrntText;
    const DisplayString caption =
        preview ? DisplayString::NothingToPrvwTitle : DisplayString::NothingToPrntTitle;
    message(text(note) + "||" + nothing_to_print_text(records), text(caption), Icon::Exclamation,
            text(DisplayString::ButtonOk), 1);
}

const std::vector<report::LayoutFinding>& ReportRun::layout_findings() {
    return report::kept_findings();
}

void ReportRun::clear_layout_findings() {
    report::clear_kept_findings();
}

std::string ReportRun::nothing_to_print_text(std::int64_t records) {
    if (records <= 0) return "The primary file has no records!";
    if (records == 1) return "Your Limits have excluded the one record!";
    if (records == 2) return "Your Limits have excluded both records!";
    return "Your Limits have excluded all " + std::to_string(records) + " records!";
}

}  // namespace qal::core
