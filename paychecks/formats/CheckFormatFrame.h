#pragma once
// The check-format frame: every fixed-layout check stock is this one run with its own bands and
// its own band choice. The run has the check-print rows built, prints each row of the build as
// exactly one page (stub and face, in the stock's order), previews or prints the pages (or
// neither, in a replacement-PDF run) and makes the pass's PDF from the same page files, which
// the dispatch then cuts into one file per check.
//
// A format is a FormatSpec (page, fonts, bands as tables of items) and a small subclass that
// picks the bands of a row and fills the values only it computes.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportRunValues.h"
#include "platform/report/report.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/value.h"

namespace qal::paychecks {

// ----- the layout tables -----

enum class ItemKind : std::uint8_t {
    Field,  // a value through a picture
    Text,   // fixed text
    Lines,  // a multi-line value, one printed line per text line (up to `lines`)
    Rule,   // a horizontal rule of width w
    Box,    // a box w by h
};

enum class ItemFont : std::uint8_t {
    Band,    // the band's font
    Bold,    // the face font, bold (the company name)
    Face12,  // the face font (a company line over a stub)
    Small,   // 8 point (the company address lines)
    Void,    // the void text
    Tiny,    // 4 point white (the page-break mark)
};

// One item of a band. `source` names the value: "PRCP:<field>" (the check-print row),
// "PRE:<field>" (the row's employee), a company or voucher variable ("CONAME", "COLINE1" ..
// "COLINE4", "MOD:VOUCHERBANKDISPLAY", "MOD:DEPOSITHEADING", "CONAMEANDADDRESS", "UserMessage"), or a
// working value of the format
// (any other name); for Text it is the text itself. Positions in thousandths of an inch from the
// band's top-left corner; a width or height of 0 takes the frame's default.
struct FormatItem {
    ItemKind kind;
    std::string_view source;
    report::Mils x, y;
    std::string_view picture = {};
    report::Mils w = 0;
    report::Mils h = 0;
    std::string_view name = {};  // control name when the format reaches it ("?FICAPROMPT")
    int lines = 1;
    ItemFont font = ItemFont::Band;
    report::Align align = report::Align::Left;
    bool hidden = false;  // until the format shows it
};

constexpr FormatItem with_font(FormatItem item, ItemFont font) {
    item.font = font;
    return item;
}
constexpr FormatItem aligned(FormatItem item, report::Align align) {
    item.align = align;
    return item;
}
constexpr FormatItem hidden(FormatItem item) {
    item.hidden = true;
    return item;
}

enum class BandFont : std::uint8_t { Stub, Face };

struct BandSpec {
    std::string_view name;  // "STUB", "CHECK" ...
    report::Mils height;
    BandFont font;
    std::span<const FormatItem> items;
    std::span<const FormatItem> more = {};  // tables shared between bands
    std::span<const FormatItem> extra = {};
    std::span<const FormatItem> last = {};
    report::Mils dy = 0;  // moves every item of the band up (negative) or down
    // Where a voucher face lists each account it deposits to (kDepositArea); x < 0: nowhere.
    report::Mils deposits_x = -1, deposits_y = 0;
};

// The deposit area of a voucher face, from its top-left corner: a heading and each account the
// row deposits to (PRCP:DepositName1-4) with its amount (PRCP:Deposit1-4), in the small font.
inline constexpr report::Mils kDepositLine = 135;
inline constexpr report::Mils kDepositAmountX = 1800;
inline constexpr FormatItem kDepositArea[] = {
    {ItemKind::Field, "MOD:DEPOSITHEADING", 0, 0, "s20", 1500, 0, {}, 1, ItemFont::Small},
#define QAL_DEPOSIT_LINE(n)                                                                              \
    {ItemKind::Field, "PRCP:DepositName" #n, 0, n * kDepositLine, "s40", kDepositAmountX - 50, 0, {}, 1, \
     ItemFont::Small},                                                                                   \
    {                                                                                                    \
        ItemKind::Field, "PRCP:Deposit" #n, kDepositAmountX, n *kDepositLine, "n-14.2b", 850, 0, {}, 1,  \
            ItemFont::Small, report::Align::Right                                                        \
    }
    QAL_DEPOSIT_LINE(1),
    QAL_DEPOSIT_LINE(2),
    QAL_DEPOSIT_LINE(3),
    QAL_DEPOSIT_LINE(4),
#undef QAL_DEPOSIT_LINE
};

// A voucher face band with its deposit area at (x, y).
constexpr BandSpec with_deposits(BandSpec band, report::Mils x, report::Mils y) {
    band.deposits_x = x;
    band.deposits_y = y;
    return band;
}

// The payee block of a face: name and three address lines ("s40") at x, one line under another.
constexpr std::array<FormatItem, 4> PayeeBlock(report::Mils x, report::Mils y1, report::Mils y2,
                                               report::Mils y3, report::Mils y4, report::Mils w = 3750) {
    return {{{ItemKind::Field, "PRCP:FullName", x, y1, "s40", w},
             {ItemKind::Field, "PRCP:Address1", x, y2, "s40", w},
             {ItemKind::Field, "PRCP:Address2", x, y3, "s40", w},
             {ItemKind::Field, "PRCP:Address3", x, y4, "s40", w + 52}}};
}

// The company block of a voucher face: the name (bold) and four address lines (small).
constexpr std::array<FormatItem, 5> CompanyBlock(report::Mils name_x, report::Mils name_y, report::Mils x,
                                                 report::Mils y1, report::Mils y2, report::Mils y3,
                                                 report::Mils y4, report::Align align = report::Align::Left) {
    return {
        {aligned(with_font({ItemKind::Field, "CONAME", name_x, name_y, "s50", 3844}, ItemFont::Bold), align),
         aligned(with_font({ItemKind::Field, "COLINE1", x, y1, "s60", 3333}, ItemFont::Small), align),
         aligned(with_font({ItemKind::Field, "COLINE2", x, y2, "s60", 3333}, ItemFont::Small), align),
         aligned(with_font({ItemKind::Field, "COLINE3", x, y3, "s60", 3333}, ItemFont::Small), align),
         aligned(with_font({ItemKind::Field, "COLINE4", x, y4, "s60", 3333}, ItemFont::Small), align)}};
}

struct FormatSpec {
    std::string_view procedure;  // the report title and the error manager's name
    report::Mils page_width = 8500;
    report::Mils page_height = 7000;
    report::Rect body{};  // where the bands print; empty: the whole page
    report::Font font{"Courier New", 12};
    report::Font stub_font{"Arial Narrow", 10};
    report::Font face_font{"Arial Narrow", 12};
    report::Font void_font{"Arial Narrow", 36};
    bool letter = false;  // Letter paper rather than a custom form of the page's size
    std::span<const BandSpec> bands;
    std::span<const BandSpec> shared_bands = {};  // bands a family of stocks shares
};

// The text of the void faces, printed in the void font.
inline constexpr std::string_view kVoidText = "VOID**VOID**VOID**VOID**";

// Builds the report structure of a format from its tables.
report::ReportLayout BuildFormatLayout(const FormatSpec& spec);

// ----- the page files -----

// Keeps the names of a run's page files from the report until the PDF is made (the pages to put
// into the PDF) and deletes the files when it goes (every page file it was given).
class PreviewPageKeeper {
  public:
    PreviewPageKeeper() = default;
    ~PreviewPageKeeper();
    PreviewPageKeeper(const PreviewPageKeeper&) = delete;
    PreviewPageKeeper& operator=(const PreviewPageKeeper&) = delete;

    // Every page file of the report gets a unique name in the temporary folder.
    static void SetPageNameHook(report::Report& report);
    // Appends the report's page queue to both lists; the report forgets them.
    void TakePages(report::Report& report);
    // The PDF from the pages taken, in order; true when the whole file was written.
    bool MakePDF(const std::string& file) const;
    void RemovePageFiles();

    const std::vector<std::string>& pages() const { return pdf_pages_; }

  private:
    std::vector<std::string> pdf_pages_;    // NEWPREVIEWQUEUE
    std::vector<std::string> owned_files_;  // SAVPREVIEWQUEUE
};

// ----- the run -----

class CheckFormatFrame {
  public:
    explicit CheckFormatFrame(const FormatSpec& spec);
    virtual ~CheckFormatFrame();
    CheckFormatFrame(const CheckFormatFrame&) = delete;
    CheckFormatFrame& operator=(const CheckFormatFrame&) = delete;

    // The whole run; leaves GLOBALRESPONSE and answers it.
    int run();

    // The face of a row by the shared rule: the check face in an alignment print; for a run, the
    // voucher face for an employee paid wholly by direct deposit (unless checks are forced),
    // else the check face for a positive net pay and the void face otherwise. Reads the row's
    // employee into PRE unless it is an alignment print.
    std::string_view face_band();
    static bool alignment_print();

  protected:
    // ----- what a format supplies -----
    // The first step's settings, after the company record is read (SYS holds it). The default
    // hides the face check numbers when the company prints none.
    virtual void first_step();
    // Makes the pages: by default has CREATEPRCPRINT build the rows and prints each row of the
    // build (print_rows). A format that builds its checks itself prints them here, ending each
    // page with new_page().
    virtual void produce();
    // Prints the current PRCP row as one page: set the working values, print the bands.
    virtual void print_row() = 0;
    // Told when the run made no page (after the PDF step); the default says nothing.
    virtual void no_pages() {}
    // The end of the run, given its response: the default makes the PDF at once when there are
    // pages and answers completed (1).
    virtual int finish_pdf(int response);

    // ----- services -----
    report::Report& report() { return *report_; }
    // Every row of this thread's latest build, in its order, one page each (print_row).
    void print_rows();
    void new_page() { report_->new_page(); }
    void print(std::string_view band);
    // Working values shown by items whose source is no file field.
    void set_value(std::string_view name, Value v);
    void clear_values() { values_.clear(); }
    // REGHOURSi or OVTHOURSi and RATEi of pay lines 1 to `lines`, from the row's pay lines that
    // count as regular or overtime (the multi-rate stubs).
    void fill_pay_line_values(int lines);
    // Every control of that name, in every band (or in the bands named).
    // The period line and the other-pay column of the multi-rate and sheet stubs: PAYPERIODTITLE
    // and PAYPERIODDISPLAY ("PERIOD ENDING:" and the row's period end, or with `by_range` the
    // pay period's first and last day), NT_EIC_LABEL, NT_EIC_WK and NT_EIC_YD (the non-taxable
    // pay alone, or with `eic` the non-taxable pay and the EIC payments). Reads the employee.
    void fill_period_and_other_pay(bool by_range, bool eic);
    void hide_controls(std::string_view control, bool hide = true,
                       std::initializer_list<std::string_view> bands = {});
    void set_text(std::string_view control, std::string_view text);
    void align_controls(std::string_view control, report::Align align);
    // Reads the row's employee into PRE; clears the buffer when there is none.
    void fetch_employee();
    // The value an item's source names, as it stands now.
    Value value_of(std::string_view source) const;
    const FormatSpec& spec() const { return spec_; }
    PreviewPageKeeper& keeper() { return keeper_; }
    // The run's PDF, in its own copy of the report values (taken when it started).
    const std::string& pdf_file() const { return run_values_.pdf_file; }

  private:
    bool driving_rows();
    int output();
    void bind_items();

    const FormatSpec& spec_;
    std::unique_ptr<report::Report> report_;
    PreviewPageKeeper keeper_;
    std::map<std::string, Value, std::less<>> values_;
    core::ReportRunValues taken_, run_values_;
};

// The working values of the 6100 stub: regular and overtime earnings of pay lines 1 to 6 by the
// first three letters of their rate definition, their sums and the average rates.
struct EarningsSplit {
    Decimal regular[6], overtime[6];
    Decimal regular_total, overtime_total;
    Decimal regular_rate, overtime_rate;
};
EarningsSplit SplitEarnings();

}  // namespace qal::paychecks
