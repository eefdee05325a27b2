#pragma once
// Reads a page file (placeable metafile) back: its header, its records one by one, and the
// records played through a visitor with the drawing state they set (fonts, pens, brushes, text
// colour and alignment). Every size read from a file is checked against its record and against
// the limits of wmf_format.h, so a damaged or hostile file is refused, never over-read.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/report_types.h"

namespace qal::report {

class WmfPage {
  public:
    // nullopt when the file cannot be read or is no page file a report could have written.
    static std::optional<WmfPage> load(const std::string& path);
    static std::optional<WmfPage> parse(std::vector<std::uint8_t> bytes);
    // The headers alone, for the page's size: no records are read, so it draws nothing.
    static std::optional<WmfPage> load_header(const std::string& path);

    const Rect& bounds() const { return bounds_; }  // in file units
    int units_per_inch() const { return units_per_inch_; }
    double width_pt() const { return bounds_.w * 72.0 / units_per_inch_; }
    double height_pt() const { return bounds_.h * 72.0 / units_per_inch_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    Rect bounds_;
    int units_per_inch_ = 0;
};

// One record: its function and parameter bytes, and where those start in the file.
struct WmfRecord {
    std::uint16_t function = 0;
    std::size_t offset = 0;
    std::span<const std::uint8_t> params;
};

// Walks the records up to the end-of-file record; visit answers false to stop early. Answers
// false when a record runs past the end of the file.
bool for_each_record(const WmfPage& page, const std::function<bool(const WmfRecord&)>& visit);

// A text of the page, from a code-page text record or a UTF-8 one.
struct TextRecord {
    Mils x = 0;
    Mils y = 0;
    std::uint16_t options = 0;
    Rect clip;
    std::string_view bytes;  // as stored
    std::size_t offset = 0;  // of the bytes in the file
    bool utf8 = false;
};
// nullopt when the record holds no text or its sizes do not fit it.
std::optional<TextRecord> text_record(const WmfRecord& r);
bool is_text_record(const WmfRecord& r);

struct DrawState {
    Font font;             // size in points, from the logical font height
    Mils font_height = 0;  // em height in logical units
    Color text_color = kBlack;
    Align text_align = Align::Left;
    Color pen = kBlack;  // kNoColor: no pen
    Mils pen_width = 0;
    Color brush = kWhite;  // kNoColor: hollow
    Rect window;           // window origin and extent
};

class WmfVisitor {
  public:
    virtual ~WmfVisitor() = default;
    // text is Windows-1252 unless utf8.
    virtual void text(const DrawState&, Mils x, Mils y, const Rect* clip, std::string_view text,
                      bool utf8) = 0;
    virtual void line(const DrawState&, Mils x1, Mils y1, Mils x2, Mils y2) = 0;
    virtual void rectangle(const DrawState&, const Rect& r) = 0;
    virtual void ellipse(const DrawState&, const Rect& r) = 0;
    // A closed outline, filled with the brush and edged with the pen.
    virtual void polygon(const DrawState&, std::span<const Point>) {}
    // A device-independent bitmap (header and bits) to be stretched over dest.
    virtual void image(const DrawState&, const Rect& dest, std::span<const std::uint8_t> dib) = 0;
    // A picture file (PNG, JPEG, GIF or BMP) to be stretched over dest.
    virtual void image_file(const DrawState&, const Rect&, std::string_view) {}
};

// Plays the records in order; answers false when a record is damaged.
bool play(const WmfPage& page, WmfVisitor& visitor);

// Texts of a page in drawing order, converted to UTF-8; for tests and checks.
struct PageText {
    Mils x = 0;
    Mils y = 0;
    std::string text;
    Font font;
    Align align = Align::Left;
};
std::vector<PageText> read_page_texts(const WmfPage& page);
// The image files a page draws, in order.
std::vector<std::string> read_page_images(const WmfPage& page);

}  // namespace qal::report
