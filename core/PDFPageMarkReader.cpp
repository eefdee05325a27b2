#include "core/PDFPageMarkReader.h"

#include <cstdio>
#include <memory>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableSize = 22;
constexpr std::size_t kMetaHeaderSize = 18;
constexpr std::uint16_t kExtTextOut = 0x0A32;
constexpr std::uint16_t kOptionOpaque = 2;
constexpr std::uint16_t kOptionClipped = 4;
constexpr std::size_t kPrefixMax = 20;
constexpr std::size_t kMarkTextMax = 511;
constexpr std::size_t kSplitTextMax = 270;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::int16_t s16(const unsigned char* p) {
    return static_cast<std::int16_t>(u16(p));
}
std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// (a - b) * 72 / unitsPerInch in decimal arithmetic, as a real.
double points(long a, long b, int units_per_inch) {
    Decimal d = (Decimal(a) - Decimal(b)) * Decimal(72) / Decimal(units_per_inch);
    return d.to_double();
}

}  // namespace

void PDFPageMarkReader::AddPrefix(std::int32_t kind, std::int32_t value, std::string_view text) {
    prefixes_.push_back({kind, value, std::string(text.substr(0, kPrefixMax))});
}

int PDFPageMarkReader::GetMark(int n, Mark& mark) {
    if (n < 1 || n > MarkCount()) return -1;
    mark = marks_[static_cast<std::size_t>(n - 1)];
    last_read_ = n;
    return 0;
}

std::string PDFPageMarkReader::Match(std::string_view text, int page, double x, double y, double width,
                                     double height) {
    Mark m;
    m.page = page;
    m.x = x;
    m.y = y;
    m.page_width = width;
    m.page_height = height;
    if (all_texts_) {
        m.kind = AllTexts;
        m.text = clip(text).substr(0, kMarkTextMax);
        marks_.push_back(std::move(m));
        return std::string(text.size(), ' ');
    }
    for (const Prefix& p : prefixes_) {
        const std::string prefix = clip(p.text);
        if (prefix.empty() || text.substr(0, prefix.size()) != prefix) continue;
        const std::string rest = clip(text.substr(prefix.size()));
        if (p.kind == Split) {
            split_text_ = rest.substr(0, kSplitTextMax);
            return std::string(text.size(), ' ');
        }
        m.kind = p.kind;
        m.value = p.value;
        m.prefix = prefix;
        m.text = rest.substr(0, kMarkTextMax);
        marks_.push_back(std::move(m));
        std::string kept = p.kind == Watermark ? std::string(text.substr(prefix.size())) : std::string();
        kept.resize(text.size(), ' ');
        return kept;
    }
    return std::string(text);
}

int PDFPageMarkReader::ReadWmfPageSize(const std::string& page_file, int page_number, double& width,
                                       double& height) {
    const bool marks = LooksForMarks();
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(page_file.c_str(), marks ? "r+b" : "rb"));
    if (!f) return -1;
    unsigned char h[kPlaceableSize];
    if (std::fread(h, 1, sizeof h, f.get()) != sizeof h || u32(h) != kPlaceableKey) return -1;
    const int left = s16(h + 6), top = s16(h + 8), right = s16(h + 10), bottom = s16(h + 12);
    const int upi = u16(h + 14);
    if (upi == 0) return -1;
    if (width == 0) width = points(right, left, upi);
    if (height == 0) height = points(bottom, top, upi);
    if (!marks) return 0;

    split_text_.clear();
    long pos = static_cast<long>(kPlaceableSize + kMetaHeaderSize);
    std::fseek(f.get(), 0, SEEK_END);
    const long end = std::ftell(f.get());
    while (pos + 6 <= end) {
        unsigned char rh[6];
        std::fseek(f.get(), pos, SEEK_SET);
        if (std::fread(rh, 1, sizeof rh, f.get()) != sizeof rh) break;
        const long size = static_cast<long>(u32(rh)) * 2;
        const std::uint16_t function = u16(rh + 4);
        if (function == 0 || size < 6 || pos + size > end) break;
        if (function == kExtTextOut && size >= 14) {
            std::string rec(static_cast<std::size_t>(size - 6), '\0');
            if (std::fread(rec.data(), 1, rec.size(), f.get()) != rec.size()) break;
            const auto* r = reinterpret_cast<const unsigned char*>(rec.data());
            const std::uint16_t y = u16(r), x = u16(r + 2), count = u16(r + 4), options = u16(r + 6);
            const std::size_t at = 8 + ((options & (kOptionOpaque | kOptionClipped)) ? 8 : 0);
            if (at + count <= rec.size()) {
                const std::string_view text(rec.data() + at, count);
                const double mx = (x + left) * 72.0 / upi;
                const double my = height - (y + top) * 72.0 / upi;
                const std::string kept = Match(text, page_number, mx, my, width, height);
                if (kept != text) {
                    std::fseek(f.get(), pos + 6 + static_cast<long>(at), SEEK_SET);
                    std::fwrite(kept.data(), 1, kept.size(), f.get());
                }
            }
        }
        pos += size;
    }
    return 0;
}

}  // namespace qal::core
