#include "platform/report/wmf_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/report/page_files.h"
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

// Parameter words of a record; a word the record does not hold reads 0.
Mils arg(const WmfRecord& r, std::size_t i) {
    return 2 * i + 2 <= r.params.size() ? s16(r.params.data() + 2 * i) : 0;
}

// The colour at a byte offset of the parameters; nullopt when the record is too short for it.
std::optional<Color> colour_at(const WmfRecord& r, std::size_t at) {
    if (at + 4 > r.params.size()) return std::nullopt;
    return static_cast<Color>(u32(r.params.data() + at) & 0xFFFFFF);
}

// The data of one of our comment escapes with the tag, or empty.
std::span<const std::uint8_t> own_escape(const WmfRecord& r, const char (&tag)[4]) {
    if (r.function != META_ESCAPE || r.params.size() < 4 + kTagSize) return {};
    if (u16(r.params.data()) != MFCOMMENT) return {};
    const std::size_t count = u16(r.params.data() + 2);
    if (count < kTagSize || 4 + count > r.params.size()) return {};
    if (std::memcmp(r.params.data() + 4, tag, kTagSize) != 0) return {};
    return r.params.subspan(4 + kTagSize, count - kTagSize);
}

std::optional<TextRecord> text_from(std::span<const std::uint8_t> p, std::size_t offset, bool utf8) {
    if (p.size() < 8) return std::nullopt;
    TextRecord t;
    t.y = s16(p.data());
    t.x = s16(p.data() + 2);
    const std::size_t count = u16(p.data() + 4);
    t.options = u16(p.data() + 6);
    std::size_t at = 8;
    if (t.options & (ETO_CLIPPED | ETO_OPAQUE)) {
        if (p.size() < 16) return std::nullopt;
        const Mils l = s16(p.data() + 8), top = s16(p.data() + 10), r = s16(p.data() + 12),
                   b = s16(p.data() + 14);
        t.clip = {l, top, r - l, b - top};
        at = 16;
    }
    if (at + count > p.size()) return std::nullopt;
    t.bytes = std::string_view(reinterpret_cast<const char*>(p.data() + at), count);
    t.offset = offset + at;
    t.utf8 = utf8;
    return t;
}

struct Object {
    enum Kind { None, Pen, Brush, Font } kind = None;
    Color color = kBlack;
    Mils width = 0;
    qal::report::Font font;
    Mils font_height = 0;
};

}  // namespace

namespace {

// Up to limit bytes of the file, read whole: every page of a report is read back at least once
// for its PDF, so no byte goes through a stream buffer on its own.
bool read_file(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        out.resize(std::min(limit, static_cast<std::size_t>(st.st_size)));
        std::size_t got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // A file cut short since its size was taken is read as far as it goes.
        out.resize(got);
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<WmfPage> WmfPage::load(const std::string& path) {
    if (auto spilled = spilled_page(path, std::numeric_limits<std::size_t>::max()))
        return parse(std::move(*spilled));
    if (auto kept = kept_page(path, std::numeric_limits<std::size_t>::max())) return parse(std::move(*kept));
    std::vector<std::uint8_t> bytes;
    if (!read_file(path, std::numeric_limits<std::size_t>::max(), bytes)) return std::nullopt;
    return parse(std::move(bytes));
}

std::optional<WmfPage> WmfPage::load_header(const std::string& path) {
    if (auto spilled = spilled_page(path, kPlaceableHeaderSize + kMetaHeaderSize))
        return parse(std::move(*spilled));
    if (auto kept = kept_page(path, kPlaceableHeaderSize + kMetaHeaderSize)) return parse(std::move(*kept));
    std::vector<std::uint8_t> bytes;
    if (!read_file(path, kPlaceableHeaderSize + kMetaHeaderSize, bytes)) return std::nullopt;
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
    // The metafile header gives its own size in words; it is 9 in every file a report writes.
    if (u16(p + kPlaceableHeaderSize + 2) * 2 != kMetaHeaderSize) return std::nullopt;
    if (page.units_per_inch_ < kMinUnitsPerInch || page.bounds_.w <= 0 || page.bounds_.h <= 0)
        return std::nullopt;
    const std::int64_t max_units = std::int64_t{kMaxPageInches} * page.units_per_inch_;
    if (page.bounds_.w > max_units || page.bounds_.h > max_units) return std::nullopt;
    page.bytes_ = std::move(bytes);
    return page;
}

bool for_each_record(const WmfPage& page, const std::function<bool(const WmfRecord&)>& visit) {
    const std::vector<std::uint8_t>& b = page.bytes();
    std::size_t pos = kPlaceableHeaderSize + kMetaHeaderSize;
    while (pos + 6 <= b.size()) {
        const std::uint64_t words = u32(b.data() + pos);
        if (words < 3 || pos + 2 * words > b.size()) return false;
        WmfRecord r;
        r.function = u16(b.data() + pos + 4);
        if (r.function == META_EOF) return true;
        r.offset = pos + 6;
        r.params = std::span<const std::uint8_t>(b.data() + pos + 6, static_cast<std::size_t>(2 * words - 6));
        if (!visit(r)) return true;
        pos += static_cast<std::size_t>(2 * words);
    }
    return true;
}

bool is_text_record(const WmfRecord& r) {
    return r.function == META_EXTTEXTOUT || !own_escape(r, kUnicodeTextTag).empty();
}

std::optional<TextRecord> text_record(const WmfRecord& r) {
    if (r.function == META_EXTTEXTOUT) return text_from(r.params, r.offset, false);
    std::span<const std::uint8_t> data = own_escape(r, kUnicodeTextTag);
    if (data.empty()) return std::nullopt;
    return text_from(data, r.offset + 4 + kTagSize, true);
}

bool play(const WmfPage& page, WmfVisitor& visitor) {
    DrawState st;
    st.window = page.bounds();
    std::vector<Object> objects;
    Mils cx = 0, cy = 0;
    bool damaged = false;
    auto store = [&](Object o) {
        for (auto& slot : objects)
            if (slot.kind == Object::None) {
                slot = o;
                return;
            }
        objects.push_back(o);
    };
    const bool whole = for_each_record(page, [&](const WmfRecord& r) {
        const std::size_t n = r.params.size();
        switch (r.function) {
            case META_SETWINDOWORG:
                st.window.y = arg(r, 0);
                st.window.x = arg(r, 1);
                break;
            case META_SETWINDOWEXT:
                st.window.h = arg(r, 0);
                st.window.w = arg(r, 1);
                break;
            case META_SETTEXTCOLOR:
                if (auto c = colour_at(r, 0)) st.text_color = *c;
                break;
            case META_SETTEXTALIGN: {
                auto ta = static_cast<std::uint16_t>(arg(r, 0)) & TA_HORIZONTAL_MASK;
                st.text_align = ta == TA_CENTER ? Align::Center : ta == TA_RIGHT ? Align::Right : Align::Left;
                break;
            }
            case META_CREATEPENINDIRECT: {
                Object o;
                o.kind = Object::Pen;
                o.width = arg(r, 1);
                auto c = colour_at(r, 6);
                o.color = arg(r, 0) == PS_NULL ? kNoColor : c.value_or(kBlack);
                store(o);
                break;
            }
            case META_CREATEBRUSHINDIRECT: {
                Object o;
                o.kind = Object::Brush;
                auto c = colour_at(r, 2);
                o.color = arg(r, 0) == BS_NULL ? kNoColor : c.value_or(kBlack);
                store(o);
                break;
            }
            case META_CREATEFONTINDIRECT: {
                const std::uint8_t* a = r.params.data();
                Object o;
                o.kind = Object::Font;
                o.font_height = std::abs(arg(r, 0));
                o.font.size = static_cast<int>(std::lround(o.font_height * 72.0 / page.units_per_inch()));
                o.font.style = (arg(r, 4) >= 600 ? FONT_BOLD : 0u) | (n > 10 && a[10] ? FONT_ITALIC : 0u) |
                               (n > 11 && a[11] ? FONT_UNDERLINE : 0u);
                std::string face;
                for (std::size_t i = 18; i < n && i < 18 + kFaceNameSize && a[i]; ++i)
                    face += static_cast<char>(a[i]);
                cp1252_to_utf8(face, o.font.name);
                store(o);
                break;
            }
            case META_SELECTOBJECT: {
                auto i = static_cast<std::size_t>(static_cast<std::uint16_t>(arg(r, 0)));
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
                auto i = static_cast<std::size_t>(static_cast<std::uint16_t>(arg(r, 0)));
                if (i < objects.size()) objects[i].kind = Object::None;
                break;
            }
            case META_MOVETO:
                cy = arg(r, 0);
                cx = arg(r, 1);
                break;
            case META_LINETO: {
                Mils y = arg(r, 0), x = arg(r, 1);
                visitor.line(st, cx, cy, x, y);
                cx = x;
                cy = y;
                break;
            }
            case META_RECTANGLE:
            case META_ELLIPSE: {
                Rect box{arg(r, 3), arg(r, 2), arg(r, 1) - arg(r, 3), arg(r, 0) - arg(r, 2)};
                if (r.function == META_RECTANGLE)
                    visitor.rectangle(st, box);
                else
                    visitor.ellipse(st, box);
                break;
            }
            case META_POLYGON: {
                // The corner count must fit the record and the limit; anything else is damage.
                const Mils count = arg(r, 0);
                if (n < 2 || count < 3 || count > kMaxPolygonPoints ||
                    n < 2 + 4 * static_cast<std::size_t>(count)) {
                    damaged = true;
                    return false;
                }
                std::vector<Point> points(static_cast<std::size_t>(count));
                for (std::size_t i = 0; i < points.size(); ++i)
                    points[i] = {arg(r, 1 + 2 * i), arg(r, 2 + 2 * i)};
                visitor.polygon(st, points);
                break;
            }
            case META_EXTTEXTOUT:
            case META_ESCAPE: {
                if (!is_text_record(r)) {
                    std::span<const std::uint8_t> img = own_escape(r, kImageFileTag);
                    if (img.size() > 8) {
                        Rect dest{s16(img.data()), s16(img.data() + 2), s16(img.data() + 4),
                                  s16(img.data() + 6)};
                        visitor.image_file(
                            st, dest,
                            std::string_view(reinterpret_cast<const char*>(img.data() + 8), img.size() - 8));
                    }
                    break;
                }
                auto t = text_record(r);
                if (!t) {
                    damaged = true;
                    return false;
                }
                st.font.color = st.text_color;
                visitor.text(st, t->x, t->y, (t->options & ETO_CLIPPED) ? &t->clip : nullptr, t->bytes,
                             t->utf8);
                break;
            }
            case META_STRETCHDIB: {
                if (n < 22) break;
                Rect dest{arg(r, 10), arg(r, 9), arg(r, 8), arg(r, 7)};
                visitor.image(st, dest, r.params.subspan(22));
                break;
            }
            default:
                break;
        }
        return true;
    });
    return whole && !damaged;
}

namespace {

class TextCollector final : public WmfVisitor {
  public:
    std::vector<PageText> texts;
    std::vector<std::string> images;
    void text(const DrawState& st, Mils x, Mils y, const Rect*, std::string_view s, bool utf8) override {
        PageText t;
        t.x = x;
        t.y = y;
        if (utf8)
            t.text = s;
        else
            cp1252_to_utf8(s, t.text);
        t.font = st.font;
        t.align = st.text_align;
        texts.push_back(std::move(t));
    }
    void line(const DrawState&, Mils, Mils, Mils, Mils) override {}
    void rectangle(const DrawState&, const Rect&) override {}
    void ellipse(const DrawState&, const Rect&) override {}
    void image(const DrawState&, const Rect&, std::span<const std::uint8_t>) override {}
    void image_file(const DrawState&, const Rect&, std::string_view path) override {
        images.emplace_back(path);
    }
};

}  // namespace

std::vector<PageText> read_page_texts(const WmfPage& page) {
    TextCollector c;
    play(page, c);
    return std::move(c.texts);
}

std::vector<std::string> read_page_images(const WmfPage& page) {
    TextCollector c;
    play(page, c);
    return std::move(c.images);
}

}  // namespace qal::report
