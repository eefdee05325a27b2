#include "platform/report/wmf_reader.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/report/text_codec.h"
#include "platform/report/wmf_format.h"

namespace qal::report {

using namespace wmf;

namespace {

std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::int16_t s16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(u16(p));
}
std::uint32_t u32(const std::uint8_t* p) {
    return u16(p) | (static_cast<std::uint32_t>(u16(p + 2)) << 16);
}

struct Object {
    enum Kind { None, Pen, Brush, Font } kind = None;
    Color color = kBlack;
    Mils width = 0;
    qal::report::Font font;
    Mils font_height = 0;
};

}  // namespace

std::optional<WmfPage> WmfPage::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(std::move(bytes));
}

std::optional<WmfPage> WmfPage::parse(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < kPlaceableHeaderSize + kMetaHeaderSize) return std::nullopt;
    const std::uint8_t* p = bytes.data();
    if (u32(p) != kPlaceableKey) return std::nullopt;
    WmfPage page;
    Mils left = s16(p + 6), top = s16(p + 8), right = s16(p + 10), bottom = s16(p + 12);
    page.bounds_ = {left, top, right - left, bottom - top};
    page.units_per_inch_ = u16(p + 14);
    if (page.units_per_inch_ == 0 || page.bounds_.w <= 0 || page.bounds_.h <= 0) return std::nullopt;
    page.bytes_ = std::move(bytes);
    return page;
}

bool play(const WmfPage& page, WmfVisitor& visitor) {
    const std::vector<std::uint8_t>& b = page.bytes();
    DrawState st;
    st.window = page.bounds();
    std::vector<Object> objects;
    Object pen, brush, font;
    pen.kind = Object::Pen;
    brush.kind = Object::Brush;
    brush.color = kWhite;
    Mils cx = 0, cy = 0;

    std::size_t pos = kPlaceableHeaderSize + 2u * u16(b.data() + kPlaceableHeaderSize + 2);
    while (pos + 6 <= b.size()) {
        std::uint32_t words = u32(b.data() + pos);
        std::uint16_t fn = u16(b.data() + pos + 4);
        if (words < 3 || pos + 2ull * words > b.size()) return false;
        const std::uint8_t* a = b.data() + pos + 6;
        std::size_t n = 2ull * words - 6;  // parameter bytes
        auto arg = [&](std::size_t i) -> Mils { return 2 * i + 2 <= n ? s16(a + 2 * i) : 0; };
        auto store = [&](Object o) {
            for (auto& slot : objects)
                if (slot.kind == Object::None) {
                    slot = o;
                    return;
                }
            objects.push_back(o);
        };
        switch (fn) {
            case META_EOF:
                return true;
            case META_SETWINDOWORG:
                st.window.y = arg(0);
                st.window.x = arg(1);
                break;
            case META_SETWINDOWEXT:
                st.window.h = arg(0);
                st.window.w = arg(1);
                break;
            case META_SETTEXTCOLOR:
                st.text_color = static_cast<Color>(u32(a) & 0xFFFFFF);
                break;
            case META_SETTEXTALIGN: {
                auto ta = static_cast<std::uint16_t>(arg(0)) & TA_HORIZONTAL_MASK;
                st.text_align = ta == TA_CENTER ? Align::Center : ta == TA_RIGHT ? Align::Right : Align::Left;
                break;
            }
            case META_CREATEPENINDIRECT: {
                Object o;
                o.kind = Object::Pen;
                o.width = arg(1);
                o.color = arg(0) == PS_NULL ? kNoColor : static_cast<Color>(u32(a + 6) & 0xFFFFFF);
                store(o);
                break;
            }
            case META_CREATEBRUSHINDIRECT: {
                Object o;
                o.kind = Object::Brush;
                o.color = arg(0) == BS_NULL ? kNoColor : static_cast<Color>(u32(a + 2) & 0xFFFFFF);
                store(o);
                break;
            }
            case META_CREATEFONTINDIRECT: {
                Object o;
                o.kind = Object::Font;
                o.font_height = std::abs(arg(0));
                o.font.size = static_cast<int>(std::lround(o.font_height * 72.0 / page.units_per_inch()));
                o.font.style = (arg(4) >= 600 ? FONT_BOLD : 0u) | (n > 10 && a[10] ? FONT_ITALIC : 0u) |
                               (n > 11 && a[11] ? FONT_UNDERLINE : 0u);
                std::string face;
                for (std::size_t i = 18; i < n && a[i]; ++i) face += static_cast<char>(a[i]);
                cp1252_to_utf8(face, o.font.name);
                store(o);
                break;
            }
            case META_SELECTOBJECT: {
                auto i = static_cast<std::size_t>(arg(0));
                if (i < objects.size()) {
                    const Object& o = objects[i];
                    if (o.kind == Object::Pen) {
                        st.pen = o.color;
                        st.pen_width = o.width;
                    } else if (o.kind == Object::Brush) {
                        st.brush = o.color;
                    } else if (o.kind == Object::Font) {
                        st.font = o.font;
                        st.font_height = o.font_height;
                    }
                }
                break;
            }
            case META_DELETEOBJECT: {
                auto i = static_cast<std::size_t>(arg(0));
                if (i < objects.size()) objects[i].kind = Object::None;
                break;
            }
            case META_MOVETO:
                cy = arg(0);
                cx = arg(1);
                break;
            case META_LINETO: {
                Mils y = arg(0), x = arg(1);
                visitor.line(st, cx, cy, x, y);
                cx = x;
                cy = y;
                break;
            }
            case META_RECTANGLE:
            case META_ELLIPSE: {
                Rect r{arg(3), arg(2), arg(1) - arg(3), arg(0) - arg(2)};
                if (fn == META_RECTANGLE)
                    visitor.rectangle(st, r);
                else
                    visitor.ellipse(st, r);
                break;
            }
            case META_EXTTEXTOUT: {
                Mils y = arg(0), x = arg(1);
                auto count = static_cast<std::size_t>(static_cast<std::uint16_t>(arg(2)));
                auto opts = static_cast<std::uint16_t>(arg(3));
                std::size_t at = 8;
                Rect clip;
                bool has_rect = opts & (ETO_CLIPPED | ETO_OPAQUE);
                if (has_rect) {
                    clip = {arg(4), arg(5), arg(6) - arg(4), arg(7) - arg(5)};
                    at += 8;
                }
                if (at + count > n) return false;
                st.font.color = st.text_color;
                visitor.text(st, x, y, (opts & ETO_CLIPPED) ? &clip : nullptr,
                             std::string_view(reinterpret_cast<const char*>(a + at), count));
                break;
            }
            case META_STRETCHDIB: {
                if (n < 22) break;
                Rect dest{arg(10), arg(9), arg(8), arg(7)};
                visitor.image(st, dest, std::span<const std::uint8_t>(a + 22, n - 22));
                break;
            }
            default:
                break;
        }
        pos += 2ull * words;
    }
    return true;
}

namespace {

class TextCollector final : public WmfVisitor {
  public:
    std::vector<PageText> texts;
    void text(const DrawState& st, Mils x, Mils y, const Rect*, std::string_view s) override {
        PageText t;
        t.x = x;
        t.y = y;
        cp1252_to_utf8(s, t.text);
        t.font = st.font;
        t.align = st.text_align;
        texts.push_back(std::move(t));
    }
    void line(const DrawState&, Mils, Mils, Mils, Mils) override {}
    void rectangle(const DrawState&, const Rect&) override {}
    void ellipse(const DrawState&, const Rect&) override {}
    void image(const DrawState&, const Rect&, std::span<const std::uint8_t>) override {}
};

}  // namespace

std::vector<PageText> read_page_texts(const WmfPage& page) {
    TextCollector c;
    play(page, c);
    return std::move(c.texts);
}

}  // namespace qal::report
