#pragma once
// Builds one page as a placeable metafile in memory: logical units are thousandths of an inch,
// text goes out as text-output records with the fonts, pens and brushes it needs.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/report_types.h"

namespace qal::report {

// Pixels of an image, 0xAARRGGBB, rows top to bottom.
struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// Where the characters of a text went in the page, so that a text of fixed length can be
// patched later in the same encoding.
struct TextPlace {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool utf8 = false;
};

class WmfWriter {
  public:
    // Starts a page of the given size; the writer's buffer is reused from page to page.
    void begin(Mils width, Mils height);

    // Text with its reference point at x (left, centre or right by align) and the top of the
    // line at y, clipped to clip. Text the code page can carry goes out as a standard text
    // record, any other in a UTF-8 text record.
    TextPlace text(Mils x, Mils y, const Rect& clip, std::string_view utf8, Align align, const Font& font);
    void line(Mils x1, Mils y1, Mils x2, Mils y2, Color color, Mils width);
    // pen kNoColor: no border; fill kNoColor: hollow.
    void rectangle(const Rect& r, Color pen, Mils pen_width, Color fill);
    void ellipse(const Rect& r, Color pen, Mils pen_width, Color fill);
    // A closed outline; more corners than a page file may hold are not drawn.
    void polygon(std::span<const Point> points, Color pen, Mils pen_width, Color fill);
    void image(const Rect& r, const ImagePixels& pixels);
    // A picture drawn from its file (picture_file.h) when the page is played; the file must
    // outlive the page.
    void image_file(const Rect& r, std::string_view path);

    // Ends the page: closes the record list and fills in the sizes. The bytes stay valid until
    // the next begin().
    const std::vector<std::uint8_t>& finish();

  private:
    void record(std::uint16_t function, std::initializer_list<std::int32_t> words);
    void put16(std::int32_t v);
    void put32(std::uint32_t v);
    std::size_t start_record(std::uint16_t function);
    void end_record(std::size_t start);
    std::size_t start_escape(const char (&tag)[4]);
    void end_escape(std::size_t start);
    int create_object();
    void replace(int& slot, int fresh);
    void select_pen(Color color, Mils width);
    void select_brush(Color fill);
    void select_font(const Font& font);

    std::vector<std::uint8_t> buf_;
    std::string scratch_;
    std::uint32_t max_record_words_ = 0;
    std::vector<bool> objects_;
    std::size_t max_objects_ = 0;
    int font_slot_ = -1;
    int pen_slot_ = -1;
    int brush_slot_ = -1;
    Font font_;
    Color pen_color_ = 0;
    Mils pen_width_ = -1;
    Color brush_color_ = 0;
    bool brush_set_ = false;
    Color text_color_ = -2;
    std::uint16_t text_align_ = 0xFFFF;
};

}  // namespace qal::report
