#pragma once
// The faces text is drawn and measured in: a report's family, em height and style resolved
// through fontconfig (by way of pango), unhinted so that text measures the same at every
// resolution and in the PDF. The page player draws with them and the report wraps text with
// them, so a wrapped line fits its box as drawn.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/report/report_types.h"

typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_scaled_font cairo_scaled_font_t;
typedef struct _cairo_font_options cairo_font_options_t;

namespace qal::report {

// A face with the glyphs and advances of the 256 characters of the code page, in the units of
// its em height. Text of the code page is laid out character by character without kerning, as
// the runtime measures and prints it.
struct FontFace {
    cairo_font_face_t* face = nullptr;      // null when no face could be loaded
    cairo_scaled_font_t* scaled = nullptr;  // at the em height, for text beyond the code page
    double ascent = 0;
    double descent = 0;
    double line_height = 0;  // the face's own line spacing
    double cap_height = 0;   // a capital's height above the baseline
    std::array<unsigned long, 256> glyph{};
    std::array<double, 256> advance{};
};

class FontFaces {
  public:
    FontFaces();
    ~FontFaces();
    // The faces of the calling thread: loading a face costs far more than drawing with it.
    static FontFaces& of_this_thread();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // The face of a family at an em height in page units; loaded once.
    const FontFace& get(const std::string& family, Mils em, unsigned style);
    // The face of a report font, at the em height the page file gives it.
    const FontFace& get(const Font& font) { return get(font.name, em_height(font), font.style); }
    const cairo_font_options_t* options() const;

    // Width of a text: Windows-1252 bytes by their advances, or UTF-8 shaped by the face.
    static double width(const FontFace& face, std::string_view text, bool utf8);
    // Width of a UTF-8 text as the page file will carry it (code page when it can).
    static double width_utf8(const FontFace& face, std::string_view utf8);
    // The em height of a font in thousandths of an inch, as the page file records it.
    static Mils em_height(const Font& font);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qal::report
