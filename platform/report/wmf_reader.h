#pragma once
// Reads a page file (placeable metafile) back: its header, and its records played through a
// visitor with the drawing state they set (fonts, pens, brushes, text colour and alignment).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/report_types.h"

namespace qal::report {

class WmfPage {
  public:
    // nullopt when the file cannot be read or does not start with the placeable key.
    static std::optional<WmfPage> load(const std::string& path);
    static std::optional<WmfPage> parse(std::vector<std::uint8_t> bytes);

    const Rect& bounds() const { return bounds_; }  // in file units
    int units_per_inch() const { return units_per_inch_; }
    double width_pt() const { return bounds_.w * 72.0 / units_per_inch_; }
    double height_pt() const { return bounds_.h * 72.0 / units_per_inch_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    Rect bounds_;
    int units_per_inch_ = 0;
};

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
    virtual void text(const DrawState&, Mils x, Mils y, const Rect* clip, std::string_view cp1252) = 0;
    virtual void line(const DrawState&, Mils x1, Mils y1, Mils x2, Mils y2) = 0;
    virtual void rectangle(const DrawState&, const Rect& r) = 0;
    virtual void ellipse(const DrawState&, const Rect& r) = 0;
    // A device-independent bitmap (header and bits) to be stretched over dest.
    virtual void image(const DrawState&, const Rect& dest, std::span<const std::uint8_t> dib) = 0;
};

// Plays the records in order; answers false when a record runs past the end of the file.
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

}  // namespace qal::report
