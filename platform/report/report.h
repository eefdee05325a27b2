#pragma once
// The report engine: a procedure fills controls and prints bands by name; the engine lays the
// bands out on pages, writes one page file per page and lists them in the page queue.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/layout_check.h"
#include "platform/report/report_layout.h"

namespace qal::report {

class PageSpill;

// Gives the file name of a page (1-based); the report writes the page there.
using PageFileNamer = std::function<std::string(int page)>;
// Told after each page file is written.
using PageHook = std::function<void(int page, const std::string& file)>;

// Where a picture of that many pixels goes in a box when fitted (PictureFit::Fit).
Rect fitted(const Rect& box, int width, int height, Align align);

class Report {
  public:
    explicit Report(ReportLayout layout);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    ReportLayout& layout() { return layout_; }
    Band* band(std::string_view name) { return layout_.band(name); }
    Control* control(std::string_view name) { return layout_.control(name); }
    // Whether the control's text, as it stands, prints whole on one line of its box by the
    // fitting rule; a band can grow for the second line when it does not.
    bool holds_on_one_line(const Control& c) const;
    // Binds the variable a control shows; false when no control has that name.
    bool bind(std::string_view control, std::function<Value()> use);
    void for_each_control(const std::function<void(Control&)>& f);

    void set_page_file_namer(PageFileNamer namer);
    void set_page_hook(PageHook hook);

    // Prints a detail band (with the headers and footers of its break groups). False when the
    // band is unknown, the report has ended or failed (see error()).
    bool print(std::string_view band);
    bool print(Band& band);
    // Ends the page unless nothing has been printed on it yet.
    void new_page();
    // Ends the page unless what is printed on it leaves room for height more (bands kept together).
    void keep_room(Mils height);
    // The heading of the section whose rows print next: a page they continue on starts with it
    // again. nullptr when the section ends.
    void continue_under(Band* heading) { running_heading_ = heading; }
    // Where on the page the next full-width band would start (the body's top on a new page).
    Mils next_top() const;
    // Ends the open break groups and the last page and fills in the page counts. Idempotent.
    bool end_report();
    bool ended() const { return ended_; }
    // A page file could not be written or a band ran past the paper's edge: the report stops,
    // prints nothing more, and error() says why, naming the file or the band.
    bool failed() const { return failed_; }

    int page_number() const { return page_; }
    const std::vector<std::string>& pages() const { return pages_; }
    // Hands the page queue over; the report forgets the files.
    std::vector<std::string> take_pages();
    // Removes the page files of the queue and empties it.
    void delete_page_files();
    const std::string& error() const { return error_; }

    // The layout check (layout_check.h): on when QALPR_LAYOUT_CHECK names a file, or as asked
    // before the first print; the findings so far, which end_report appends to the file.
    void check_layout(bool on = true);
    bool checking_layout() const { return check_ != nullptr; }
    std::span<const LayoutFinding> layout_findings() const;
    // A fault the procedure itself met (a text it had no room for), listed when checking.
    void add_layout_finding(LayoutFault fault, std::string_view band, std::string_view control,
                            std::string_view text);

  private:
    struct PageState;
    struct BreakState {
        bool started = false;
        std::string key;
        // The footer's texts as of the group's last detail: a footer prints once the next
        // group's values are already in place.
        std::vector<std::string> footer_texts;
    };

    void start_page();
    void end_page();
    void place(Band& band, const std::vector<std::string>* texts = nullptr);
    void draw_band(Band& band, Mils x, Mils y, const std::vector<std::string>* texts = nullptr);
    void draw_control(const Band& band, Control& c, Mils x, Mils y, const std::string* text);
    void draw_fitted(const Band& band, Control& c, const std::string& text, const Rect& r, Mils tx);
    std::string control_text(const Control& c) const;
    std::vector<std::string> band_texts(const Band& band) const;
    bool on_paper(const Band& band, const Control& c, const Rect& r);
    void fail(std::string why);
    void fill_page_counts();
    bool in_group(const BreakGroup& g, const std::string& band) const;

    ReportLayout layout_;
    std::unique_ptr<PageState> state_;
    std::unique_ptr<LayoutCheck> check_;
    std::string check_file_;
    PageFileNamer namer_;
    std::shared_ptr<PageSpill> spill_;  // the layout's pages_in_one_file, once a page is written
    PageHook hook_;
    std::vector<std::string> pages_;
    std::vector<BreakState> breaks_;
    std::string error_;
    int page_ = 0;
    bool page_open_ = false;
    bool ended_ = false;
    bool failed_ = false;
    int details_on_page_ = 0;
    Mils cx_ = 0;
    Mils cy_ = 0;
    Mils row_h_ = 0;
    Band* running_heading_ = nullptr;
};

}  // namespace qal::report
