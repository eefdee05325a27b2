#pragma once
// A designed report layout as the report writer keeps it: the page, the bands in print order,
// their objects at positions in thousandths of an inch, the record filter and sort order, the
// report's type and name, its copies and the printer settings saved with it. Layout files are
// XML (docs/report_writer_layout.md); loading checks everything it reads, so a damaged or foreign
// file gives a message and never a half-built layout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/report/paper.h"
#include "platform/report/report_types.h"

namespace qal::rw {

using report::Mils;

// The layout file version this writer reads and writes.
inline constexpr int kLayoutVersion = 1;

enum class BandKind : std::uint8_t {
    ReportHeader,  // once, before the first row
    PageHeader,
    GroupHeader,  // before the first row of each group of its break field
    Detail,       // once per row
    GroupFooter,  // after the last row of each group, with the group's totals
    PageFooter,
    ReportFooter,  // once, after the last row, with the report's totals
};

enum class ObjectKind : std::uint8_t { Text, Field, Line, Box, Image };

// A field object's total over the rows of its group (in a group footer) or of the report
// (anywhere else). None prints the field's current value.
enum class TotalKind : std::uint8_t { None, Sum, Count, Min, Max, Average };

struct LayoutObject {
    ObjectKind kind = ObjectKind::Text;
    std::string name;     // unique within the layout ("Text1", "Field3")
    report::Rect at;      // relative to the band
    std::string text;     // Text: the caption; Field: a dictionary name or "=expression";
                          // Image: the picture file, or "=" and an expression
    std::string picture;  // Field: display picture ("@n-12.2"); empty: the dictionary's
    report::Font font;    // own font of the object
    report::Align align = report::Align::Left;
    TotalKind total = TotalKind::None;
    Mils line_width = 10;  // Line and Box
    report::Color color = report::kBlack;
    report::Color fill = report::kNoColor;  // Box
    friend bool operator==(const LayoutObject&, const LayoutObject&) = default;
};

struct LayoutBand {
    BandKind kind = BandKind::Detail;
    std::string name;  // unique within the layout ("Detail", "Group1Header")
    Mils height = 250;
    std::string break_field;   // GroupHeader and GroupFooter: the dictionary name or "=expression"
                               // whose change ends a group
    bool page_before = false;  // starts on a new page (not before the first band of a page)
    std::vector<LayoutObject> objects;
    friend bool operator==(const LayoutBand&, const LayoutBand&) = default;
};

struct LayoutPage {
    int paper = report::kPaperLetter;  // report engine paper code, or kPaperCustom with the size
    Mils width = 8500;                 // custom paper, portrait
    Mils height = 11000;
    report::Orientation orientation = report::Orientation::Portrait;
    Mils left = 500;  // margins
    Mils top = 500;
    Mils right = 500;
    Mils bottom = 500;
    friend bool operator==(const LayoutPage&, const LayoutPage&) = default;
};

// Printer settings saved with the layout (SAVEDEVMODE), used when USESAVEDDEVMODE is set.
struct SavedPrinter {
    bool saved = false;
    std::string printer;   // destination name; empty: the default
    std::string settings;  // "copies=2;landscape=1;paper=Letter"
    friend bool operator==(const SavedPrinter&, const SavedPrinter&) = default;
};

struct Layout {
    int version = kLayoutVersion;
    std::string report_type;  // 32 characters: the kind of data the layout was designed for
    std::string report_name;  // 64 characters
    std::string filter;       // 1,024 characters; "=" first: an expression whose value is the filter
    std::string order;        // 1,024 characters: "+PRE:LastName,-PRE:EmployeeID"
    std::uint16_t copies = 1;
    LayoutPage page;
    report::Font font;              // the layout's default font, given to new objects
    std::vector<LayoutBand> bands;  // in the designer's order; groups nest in the order of their headers
    SavedPrinter printer;
    friend bool operator==(const Layout&, const Layout&) = default;

    LayoutBand* band(std::string_view name);
    LayoutObject* object(std::string_view name);
    // The band that holds the named object.
    LayoutBand* band_of(std::string_view object);
    // A name "<stem><n>" no band or object has yet.
    std::string unused_name(std::string_view stem) const;
    // The break fields of the groups, outermost first.
    std::vector<std::string> group_fields() const;
};

// Widest display picture a field may have: a wider one is damage, and would only fill pages with
// blanks.
inline constexpr int kMaxPictureWidth = 4096;
bool picture_fits(std::string_view picture);

// A new layout: page header, detail and page footer bands, no objects.
Layout new_layout(std::string_view report_type, std::string_view report_name);

// Names as written in layout files ("PageHeader", "Sum" ...), and back (nullopt: unknown).
std::string_view band_kind_name(BandKind k);
std::optional<BandKind> band_kind_from(std::string_view s);
std::string_view object_kind_name(ObjectKind k);
std::optional<ObjectKind> object_kind_from(std::string_view s);
std::string_view total_kind_name(TotalKind k);
std::optional<TotalKind> total_kind_from(std::string_view s);

// The XML text of a layout, and a layout from its text: the error says what is wrong with it.
std::string layout_to_xml(const Layout& layout);
std::variant<Layout, std::string> layout_from_xml(std::string_view text);

// Files: written whole to a temporary file beside the target, then renamed over it, so a failed
// save leaves the old file as it was. The error names the file and the fault.
// A server company keeps the layouts of its folder on its server, for every station alike: one
// is read from there before the file (a station's file serves until one is saved), and saved there.
std::optional<std::string> save_layout_file(const Layout& layout, const std::string& path);
std::variant<Layout, std::string> load_layout_file(const std::string& path);

}  // namespace qal::rw
