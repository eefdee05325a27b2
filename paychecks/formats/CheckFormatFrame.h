#pragma once
// The check-format frame: every fixed-layout check stock is this one run with its own bands and
// its own band choice. The run has the check-print rows built, prints each row of the build as
// exactly one page (stub and face, in the stock's order), previews or prints the pages (or
// neither, in a replacement-PDF run) and makes the pass's PDF from the same page files, which
// the dispatch then cuts into one file per check.
//
// A format is a FormatSpec (page, fonts, bands as tables of items) and a small subclass that
// picks the bands of a row and fills the values only it computes.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// One item of a band. `source` names the value: "PRCP:<field>" (the check-print row),
// "PRE:<field>" (the row's employee), a company or voucher variable ("CONAME", "COLINE1" ..
// "COLINE4", "MOD:VOUCHERBANKDISPLAY", "CONAMEANDADDRESS"), or a working value of the format
// (any other name); for Text it is the text itself. Positions in thousandths of an inch from the
// band's top-left corner; a width or height of 0 takes the frame's default.
struct FormatItem {
    ItemKind kind;
    std::string_view source;
    report::Mils x, y;
    std::string_view picture = {};
    report::Mils w = 0;
    report::Mils h = 0;
    std::string_view name = {};  // control name when the format reaches it ("?CHECKNO")
    int lines = 1;
};

enum class BandFont : std::uint8_t { Stub, Face };

struct BandSpec {
    std::string_view name;  // "STUB", "CHECK" ...
    report::Mils height;
    BandFont font;
    std::span<const FormatItem> items;
    std::span<const FormatItem> more = {};  // a second table shared between bands
};

struct FormatSpec {
    std::string_view procedure;  // the report title and the error manager's name
    report::Mils page_width = 8500;
    report::Mils page_height = 7000;
    report::Font font{"Courier New", 12};
    report::Font stub_font{"Arial Narrow", 10};
    report::Font face_font{"Arial Narrow", 12};
    report::Font void_font{"Arial Narrow", 36};
    std::span<const BandSpec> bands;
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
    // Drops the pages meant for the PDF (the files are still deleted at the end).
    void ForgetPdfPages() { pdf_pages_.clear(); }

    const std::vector<std::string>& pages() const { return pdf_pages_; }

  private:
    std::vector<std::string> pdf_pages_;   // NEWPREVIEWQUEUE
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
    // Prints the current PRCP row as one page: set the working values, print the bands.
    virtual void print_row() = 0;
    // The end of the run, given its response: the default makes the PDF at once when there are
    // pages and answers completed (1).
    virtual int finish_pdf(int response);

    // ----- services -----
    report::Report& report() { return *report_; }
    void print(std::string_view band);
    // Working values shown by items whose source is no file field.
    void set_value(std::string_view name, Value v);
    void clear_values() { values_.clear(); }
    // REGHOURSi or OVTHOURSi and RATEi of pay lines 1 to `lines`, from the row's pay lines that
    // count as regular or overtime (the multi-rate stubs).
    void fill_pay_line_values(int lines);
    void hide_controls(std::string_view control, bool hide = true);
    // Reads the row's employee into PRE; clears the buffer when there is none.
    void fetch_employee();
    // The value an item's source names, as it stands now.
    Value value_of(std::string_view source) const;
    const FormatSpec& spec() const { return spec_; }
    PreviewPageKeeper& keeper() { return keeper_; }

  private:
    bool driving_rows();
    void print_rows();
    int output();
    void bind_items();

    const FormatSpec& spec_;
    std::unique_ptr<report::Report> report_;
    PreviewPageKeeper keeper_;
    std::map<std::string, Value, std::less<>> values_;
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
