#pragma once
// The run every report procedure shares: display texts, a progress window that steps through the
// saved definitions 25 per timer tick and produces the report for the one whose id was handed over
// (ReportFilter, or DECIMALVARIABLE for a family that says so), then preview or print, the PDF and e-mail
// steps and the text export. A report procedure derives from ReportRun and supplies its layout and its work
// through the hooks.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportRunValues.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/report/report.h"
#include "platform/runtime/datetime.h"

namespace qal::data {
class RelationManager;
}

namespace qal::data {
class FileManager;
}

namespace qal::core {

class ReportRun {
  public:
    static constexpr int kRowsPerTick = 25;
    static constexpr int kLimitLines = 12;      // printed in the footer
    static constexpr int kHeldLimitLines = 14;  // kept; later lines are dropped
    static constexpr int kExportedLimitLines = 9;
    static constexpr std::size_t kExportRowWidth = 2000;
    // What a run (or a file made from its rows) says when a read failed for a lost connection.
    static constexpr const char* kConnectionLostText =
        "The connection to the database server was lost; the report was not made. Print it again when the "
        "server is back.";

    explicit ReportRun(std::string procedure);
    virtual ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // The whole run; answers the response it leaves in GLOBALRESPONSE (1 completed, 2 cancelled).
    int run();

    // Layout changes a definition asks for, usable on their own. Landscape multiplies every
    // control's position (and the width of one wider than 10) by percent / 100.
    static void turn_to_landscape(report::ReportLayout& layout, int percent = 130);
    // The user's report font: a name other than blank or "Arial Narrow" replaces every control's
    // font name; a size other than 0 or 8 replaces the size of every control printed at 8.
    static void apply_user_font(report::Report& r, std::string_view name, int size);
    // REPORTTITLECOLOR, REPORTSHADINGCOLOR and REPORTFOOTERCOLOR on the standard controls.
    static void apply_report_colours(report::Report& r,
                                     const ReportColours& colours = ReportColours::current());
    // The header (shading, company name, title, run date and time) and the footer ("Page:",
    // page number, twelve limit lines in three columns, footer message) every report prints.
    static void add_standard_bands(report::ReportLayout& layout);
    // "The primary file has no records!" ... "Your Limits have excluded all 7 records!".
    static std::string nothing_to_print_text(std::int64_t records);
    // The note shown when a run made no pages: the display strings' "Nothing to Preview." or
    // "Nothing to Print." (by preview) and its caption, then the count of the primary file.
    static void tell_nothing_to_print(bool preview, std::int64_t records);
    // With the layout check on (QALPR_LAYOUT_CHECK), the findings of the runs of this process
    // since they were last cleared.
    static const std::vector<report::LayoutFinding>& layout_findings();
    static void clear_layout_findings();

  protected:
    // ----- what a report family supplies -----
    // The report structure; add_standard_bands gives the common header and footer.
    virtual report::ReportLayout layout() = 0;
    // The family's own files (PRLimits, Systems, UserFile and LimList are the run's): open_files and
    // close_files open and close them unless a family opens its files otherwise.
    virtual std::span<data::RelationManager* const> own_files() const { return {}; }
    virtual void open_files();
    virtual void close_files();
    // The title printed and exported; the definition's title by default.
    virtual std::string report_title();
    // The title row of the export; the printed title by default.
    virtual std::string export_title() { return title_; }
    // How many of the limit lines the export lists after "Report Parameters:".
    virtual int exported_limit_lines() const { return kExportedLimitLines; }
    // The rows the export ends with, after a blank row: "Report Parameters:" and the non-blank ones
    // of the exported limit lines, unless the family ends it otherwise (a key to its abbreviations).
    virtual std::vector<std::string> export_closing_rows() const;
    // Column headings of the export, one row each (tab-separated).
    virtual std::vector<std::string> export_headings() { return {}; }
    // False for a family that writes its own heading rows (company, title, headings) as it goes.
    virtual bool export_heading_rows() const { return true; }
    // False for a family whose pages are government forms with no text export at all: no rows are
    // started, and the previewer's export choice writes nothing.
    virtual bool writes_export() const { return true; }
    // Work after the pages were shown, printed, made into a PDF and mailed, before the export is
    // written (a wage file of the report's lines); not after a cancelled run.
    virtual void after_output() {}
    // Whether the export is the user's own (0600): report rows hold pay and often social security
    // numbers, so it is unless a family says otherwise.
    virtual bool export_owner_only() const { return true; }
    // Adds the definition's limit lines (add_limit_line).
    virtual void add_limits() {}
    // Selects the records and prints their bands, with export rows, for the definition in the
    // PRLIM buffer.
    virtual void scan() = 0;
    // Records of the primary file, counted for the nothing-to-print message.
    virtual std::int64_t primary_records() = 0;
    // What a run that made no pages tells: the nothing-to-print message over primary_records()
    // unless the family has a note of its own.
    virtual void tell_no_pages();
    // The file of saved definitions the run steps through (PRLimits unless the family keeps its
    // definitions elsewhere), the id of the row in its buffer, and what that row asks of the
    // layout: landscape, and the readability bars' colour (0 for none).
    virtual data::FileManager& definitions();
    // Where the caller put the id of the definition to run (ReportFilter unless the family says).
    virtual IdHandover definition_handover() const { return IdHandover::ReportFilter; }
    virtual std::int64_t definition_id() const;
    virtual bool definition_landscape() const;
    // The factor (in percent) landscape widens a family's layout by.
    virtual int landscape_percent() const { return 130; }
    virtual std::int32_t definition_bar_colour() const;
    // A run made for another procedure rather than for the person: nothing is previewed, printed
    // or told, and its pages become the PDF named in the run's values without a question.
    virtual bool quiet_pdf() const { return false; }
    // A report of what the caller holds rather than of a saved definition: it is produced once,
    // whatever the definition file holds, always previewed, and writes no export rows.
    virtual bool without_definition() const { return false; }
    // Whether such a run is previewed (a report that asks the person itself may print straight).
    virtual bool previews_without_definition() const { return true; }
    // A form of what the caller holds, printed once when the progress loop has stepped through
    // every definition (nothing when the file holds none); it writes no text export.
    virtual bool after_definitions() const { return false; }
    // False for a run whose pages a window on screen stands in for (a listing of what it
    // selected): nothing is then previewed, printed, made into a PDF or exported.
    virtual bool shows_pages() const { return true; }
    // True when the run made no pages and has told the person why itself (a family's "no detail"
    // message): the run then ends without the nothing-to-print note.
    virtual bool told_why_nothing() const { return false; }
    // True for a family whose runs answer completed once they reach their output, cancelled
    // halfway or not (a cancel before any output still answers cancelled).
    virtual bool completes_after_output() const { return false; }
    // False for a form that keeps its own fonts whatever the user's report font.
    virtual bool takes_user_font() const { return true; }
    // The text of the e-mail that carries the PDF ("Email Report (pdf)"): the user's own message
    // by default.
    virtual std::string mail_message() const;

    // ----- services for the family -----
    report::Report& report() { return *report_; }
    bool previewing() const { return preview_; }
    const std::string& title() const { return title_; }
    const std::string& procedure() const { return procedure_; }
    // The run's own copy of the report values (ReportRunValues), taken when it started: a family
    // that names its PDF or the e-mail's recipient in a hook sets them here.
    ReportRunValues& run_values() { return values_; }
    Day run_date() const { return run_date_; }
    // Prints a band; print_bar first gives it the next readability bar (three shaded, three plain)
    // when the definition asks for bars.
    bool print(std::string_view band);
    bool print_bar(std::string_view band);
    // Whether the run made pages (a file step writes nothing after a run without any).
    bool has_pages() const;
    // The run's page files once output has taken them (until the run ends), for a family that
    // makes a file of its own from them in after_output.
    std::span<const std::string> page_files() const { return pages_; }
    // The next bar starts again with the first shaded line (a section of its own).
    void restart_bars() { bar_count_ = 0; }
    // Lines 1 to 12 go to ?LIMIT1..?LIMIT12, 13 and 14 are held, later lines are dropped.
    void add_limit_line(std::string_view line);
    const std::vector<std::string>& limit_lines() const { return limits_; }
    // One export row; cells are joined with tabs.
    void export_row(std::string_view row);
    void export_cells(std::span<const std::string> cells);

  private:
    class Progress;
    friend class Progress;
    enum class Outcome { Running, Completed, Partial, Cancelled, Failed };

    void open_report();
    void produce();
    void bind_standard_controls();
    void place_limit_lines();
    void output();
    void make_pdf(const std::vector<std::string>& pages);
    void finish();
    bool failed() const;
    // A read of the run failed for a lost connection to the database server.
    bool connection_lost() const;

    std::string procedure_;
    std::unique_ptr<report::Report> report_;
    std::vector<std::string> pages_;
    std::vector<std::string> limits_;
    // A long listing's rows are many: they stay on disk.
    SpilledQueue<ExportRow> export_rows_;
    ReportRunValues taken_;   // as the globals stood when the run started
    ReportRunValues values_;  // what the run reads and changes
    std::string title_;
    std::string limit_text_[kLimitLines];
    Day run_date_ = 0;
    Time run_time_ = 0;
    bool preview_ = false;
    bool bars_ = false;
    std::int32_t bar_colour_ = 0;
    int bar_count_ = 0;
    int response_ = 2;
    Outcome outcome_ = Outcome::Running;
    bool files_open_ = false;
    std::uint64_t lost_at_start_ = 0;
};

}  // namespace qal::core
