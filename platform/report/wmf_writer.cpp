#include "platform/report/wmf_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/report/font_faces.h"
#include "platform/report/text_codec.h"
#include "platform/report/wmf_format.h"

namespace qal::report {

using namespace wmf;

namespace {

// Text records keep their byte count in a word; longer texts are cut.
constexpr std::size_t kMaxTextBytes = 32000;

std::int32_t clamp16(std::int32_t v) {
    return std::clamp(v, -32768, 32767);
}

void write16_at(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void write32_at(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    write16_at(b, at, v & 0xFFFF);
    write16_at(b, at + 2, v >> 16);
}

std::uint32_t colorref(Color c) {
    return c == kNoColor ? 0u : static_cast<std::uint32_t>(c) & 0xFFFFFFu;
}

std::uint8_t over_white(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 255u * (255u - alpha)) / 255u);
}

}  // namespace

void WmfWriter::put16(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    buf_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    buf_.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
}

void WmfWriter::put32(std::uint32_t v) {
    put16(static_cast<std::int32_t>(v & 0xFFFF));
    put16(static_cast<std::int32_t>(v >> 16));
}

std::size_t WmfWriter::start_record(std::uint16_t function) {
    std::size_t start = buf_.size();
    put32(0);
    put16(function);
    return start;
}

void WmfWriter::end_record(std::size_t start) {
    if ((buf_.size() - start) % 2) buf_.push_back(0);
    auto words = static_cast<std::uint32_t>((buf_.size() - start) / 2);
    write32_at(buf_, start, words);
    max_record_words_ = std::max(max_record_words_, words);
}

void WmfWriter::record(std::uint16_t function, std::initializer_list<std::int32_t> words) {
    std::size_t start = start_record(function);
    for (std::int32_t w : words) put16(w);
    end_record(start);
}

void WmfWriter::begin(Mils width, Mils height) {
    buf_.clear();
    max_record_words_ = 0;
    objects_.clear();
    max_objects_ = 0;
    font_slot_ = pen_slot_ = brush_slot_ = -1;
    pen_width_ = -1;
    brush_set_ = false;
    text_color_ = -2;
    text_align_ = 0xFFFF;

    width = clamp16(width);
    height = clamp16(height);
    const std::uint16_t placeable[10] = {static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF),
                                         static_cast<std::uint16_t>(kPlaceableKey >> 16),
                                         0,
                                         0,
                                         0,
                                         static_cast<std::uint16_t>(width),
                                         static_cast<std::uint16_t>(height),
                                         static_cast<std::uint16_t>(kMilsPerInch),
                                         0,
                                         0};
    std::uint16_t checksum = 0;
    for (std::uint16_t w : placeable) {
        put16(w);
        checksum ^= w;
    }
    put16(checksum);
    buf_.resize(buf_.size() + kMetaHeaderSize, 0);  // filled by finish()

    record(META_SETMAPMODE, {MM_ANISOTROPIC});
    record(META_SETWINDOWORG, {0, 0});
    record(META_SETWINDOWEXT, {height, width});
    record(META_SETBKMODE, {BK_TRANSPARENT});
}

int WmfWriter::create_object() {
    auto free_slot = std::find(objects_.begin(), objects_.end(), false);
    auto index = static_cast<std::size_t>(free_slot - objects_.begin());
    if (free_slot == objects_.end())
        objects_.push_back(true);
    else
        *free_slot = true;
    max_objects_ = std::max(max_objects_, objects_.size());
    return static_cast<int>(index);
}

void WmfWriter::replace(int& slot, int fresh) {
    record(META_SELECTOBJECT, {fresh});
    if (slot >= 0) {
        record(META_DELETEOBJECT, {slot});
        objects_[static_cast<std::size_t>(slot)] = false;
    }
    slot = fresh;
}

void WmfWriter::select_pen(Color color, Mils width) {
    if (pen_slot_ >= 0 && color == pen_color_ && width == pen_width_) return;
    std::uint32_t c = colorref(color);
    record(META_CREATEPENINDIRECT,
           {color == kNoColor ? PS_NULL : PS_SOLID, clamp16(width), 0, static_cast<std::int32_t>(c & 0xFFFF),
            static_cast<std::int32_t>(c >> 16)});
    replace(pen_slot_, create_object());
    pen_color_ = color;
    pen_width_ = width;
}

void WmfWriter::select_brush(Color fill) {
    if (brush_set_ && fill == brush_color_) return;
    std::uint32_t c = colorref(fill);
    record(META_CREATEBRUSHINDIRECT,
           {fill == kNoColor ? BS_NULL : BS_SOLID, static_cast<std::int32_t>(c & 0xFFFF),
            static_cast<std::int32_t>(c >> 16), 0});
    replace(brush_slot_, create_object());
    brush_color_ = fill;
    brush_set_ = true;
}

void WmfWriter::select_font(const Font& font) {
    if (font_slot_ < 0 || font.name != font_.name || font.size != font_.size || font.style != font_.style) {
        std::size_t start = start_record(META_CREATEFONTINDIRECT);
        put16(-FontFaces::em_height(font));
        put16(0);  // width: the face's own
        put16(0);
        put16(0);
        put16((font.style & FONT_BOLD) ? 700 : 400);
        buf_.push_back((font.style & FONT_ITALIC) ? 1 : 0);
        buf_.push_back((font.style & FONT_UNDERLINE) ? 1 : 0);
        buf_.push_back(0);                              // strike-out
        buf_.push_back(0);                              // ANSI character set
        for (int i = 0; i < 4; ++i) buf_.push_back(0);  // precisions, quality, pitch and family
        utf8_to_cp1252(font.name, scratch_);
        std::size_t n = std::min<std::size_t>(scratch_.size(), kFaceNameSize - 1);
        buf_.insert(buf_.end(), scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(n));
        buf_.resize(buf_.size() + (kFaceNameSize - n), 0);
        end_record(start);
        replace(font_slot_, create_object());
        font_ = font;
    }
    if (font.color != text_color_) {
        std::uint32_t c = colorref(font.color);
        record(META_SETTEXTCOLOR,
               {static_cast<std::int32_t>(c & 0xFFFF), static_cast<std::int32_t>(c >> 16)});
        text_color_ = font.color;
    }
}

TextPlace WmfWriter::text(Mils x, Mils y, const Rect& clip, std::string_view utf8, Align align,
                          const Font& font) {
    select_font(font);
    std::uint16_t ta = align == Align::Right ? TA_RIGHT : align == Align::Center ? TA_CENTER : TA_LEFT;
    if (ta != text_align_) {
        record(META_SETTEXTALIGN, {ta});
        text_align_ = ta;
    }
    const bool unicode = !utf8_to_cp1252(utf8, scratch_);
    if (unicode) scratch_.assign(utf8);
    if (scratch_.size() > kMaxTextBytes) scratch_.resize(kMaxTextBytes);
    std::size_t start = unicode ? start_escape(kUnicodeTextTag) : start_record(META_EXTTEXTOUT);
    put16(clamp16(y));
    put16(clamp16(x));
    put16(static_cast<std::int32_t>(scratch_.size()));
    put16(ETO_CLIPPED);
    put16(clamp16(clip.x));
    put16(clamp16(clip.y));
    put16(clamp16(clip.right()));
    put16(clamp16(clip.bottom()));
    std::size_t chars = buf_.size();
    buf_.insert(buf_.end(), scratch_.begin(), scratch_.end());
    if (unicode)
        end_escape(start);
    else
        end_record(start);
    return {chars, scratch_.size(), unicode};
}

std::size_t WmfWriter::start_escape(const char (&tag)[4]) {
    std::size_t start = start_record(META_ESCAPE);
    put16(MFCOMMENT);
    put16(0);  // byte count, filled by end_escape
    buf_.insert(buf_.end(), tag, tag + kTagSize);
    return start;
}

void WmfWriter::end_escape(std::size_t start) {
    const std::size_t count = buf_.size() - (start + 10);
    write16_at(buf_, start + 8, static_cast<std::uint32_t>(count));
    end_record(start);
}

void WmfWriter::image_file(const Rect& r, std::string_view picture_path) {
    std::string_view path = picture_path.substr(0, kMaxTextBytes);
    std::size_t start = start_escape(kImageFileTag);
    put16(clamp16(r.x));
    put16(clamp16(r.y));
    put16(clamp16(r.w));
    put16(clamp16(r.h));
    buf_.insert(buf_.end(), path.begin(), path.end());
    end_escape(start);
}

void WmfWriter::line(Mils x1, Mils y1, Mils x2, Mils y2, Color color, Mils width) {
    select_pen(color, width);
    record(META_MOVETO, {clamp16(y1), clamp16(x1)});
    record(META_LINETO, {clamp16(y2), clamp16(x2)});
}

void WmfWriter::rectangle(const Rect& r, Color pen, Mils pen_width, Color fill) {
    select_pen(pen, pen_width);
    select_brush(fill);
    record(META_RECTANGLE, {clamp16(r.bottom()), clamp16(r.right()), clamp16(r.y), clamp16(r.x)});
}

void WmfWriter::ellipse(const Rect& r, Color pen, Mils pen_width, Color fill) {
    select_pen(pen, pen_width);
    select_brush(fill);
    record(META_ELLIPSE, {clamp16(r.bottom()), clamp16(r.right()), clamp16(r.y), clamp16(r.x)});
}

void WmfWriter::polygon(std::span<const Point> points, Color pen, Mils pen_width, Color fill) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(kMaxPolygonPoints)) return;
    select_pen(pen, pen_width);
    select_brush(fill);
    std::size_t start = start_record(META_POLYGON);
    put16(static_cast<std::int32_t>(points.size()));
    for (const Point& p : points) {
        put16(clamp16(p.x));
        put16(clamp16(p.y));
    }
    end_record(start);
}

void WmfWriter::image(const Rect& r, const ImagePixels& px) {
    if (px.width <= 0 || px.height <= 0 || px.argb.size() < static_cast<std::size_t>(px.width) * px.height)
        return;
    const std::size_t stride = (static_cast<std::size_t>(px.width) * 3 + 3) & ~std::size_t{3};
    std::size_t start = start_record(META_STRETCHDIB);
    put32(SRCCOPY);
    put16(0);  // colours are RGB values
    put16(px.height);
    put16(px.width);
    put16(0);
    put16(0);
    put16(clamp16(r.h));
    put16(clamp16(r.w));
    put16(clamp16(r.y));
    put16(clamp16(r.x));
    put32(40);
    put32(static_cast<std::uint32_t>(px.width));
    put32(static_cast<std::uint32_t>(px.height));  // positive: rows bottom-up
    put16(1);
    put16(24);
    put32(0);
    put32(static_cast<std::uint32_t>(stride * px.height));
    for (int i = 0; i < 4; ++i) put32(0);
    std::size_t bits = buf_.size();
    buf_.resize(bits + stride * px.height, 0);
    for (int row = 0; row < px.height; ++row) {
        std::uint8_t* out = buf_.data() + bits + stride * (px.height - 1 - row);
        const std::uint32_t* in = px.argb.data() + static_cast<std::size_t>(row) * px.width;
        for (int col = 0; col < px.width; ++col) {
            std::uint32_t p = in[col], a = p >> 24;
            *out++ = over_white(p & 0xFF, a);
            *out++ = over_white((p >> 8) & 0xFF, a);
            *out++ = over_white((p >> 16) & 0xFF, a);
        }
    }
    end_record(start);
}

const std::vector<std::uint8_t>& WmfWriter::finish() {
    record(META_EOF, {});
    std::size_t h = kPlaceableHeaderSize;
    write16_at(buf_, h, 1);
    write16_at(buf_, h + 2, 9);
    write16_at(buf_, h + 4, 0x0300);
    write32_at(buf_, h + 6, static_cast<std::uint32_t>((buf_.size() - h) / 2));
    write16_at(buf_, h + 10, static_cast<std::uint32_t>(max_objects_));
    write32_at(buf_, h + 12, max_record_words_);
    write16_at(buf_, h + 16, 0);
    return buf_;
}

}  // namespace qal::report
