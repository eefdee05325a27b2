/*
 * Finds marks among the texts of a WMF page file and blanks them there. ReadWmfPageSize loads the
 * page, works out its size in points and hands the bytes of its text records to Match, which
 * compares them with the prefixes given beforehand and appends what it finds to the mark list.
 * Match answers with text of the same length, so changed records can be written back over their
 * old bytes once the walk is over. Marks pile up from page to page until they are cleared, while
 * the split text belongs to the last page searched.
 */
#include "core/PDFPageMarkReader.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/report/text_codec.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::size_t kPrefixMax = 20;
constexpr std::size_t kMarkTextMax = 511;
constexpr std::size_t kSplitTextMax = 270;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// (a - b) * 72 / unitsPerInch in decimal arithmetic, as a real.
double points(long a, long b, int units_per_inch) {
    // The product is formed before the division: 12240 and 0 at 1440 units per inch give 881280 /
    // 1440 = 612 points.
    Decimal d = (Decimal(a) - Decimal(b)) * Decimal(72) / Decimal(units_per_inch);
    return d.to_double();
}

}  // namespace

void PDFPageMarkReader::AddPrefix(std::int32_t kind, std::int32_t value, std::string_view text) {
    // A longer prefix is cut to its first 20 bytes, and those alone decide the match.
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
    // This mode goes before the prefixes: every text becomes a mark and none is compared.
    if (all_texts_) {
        m.kind = AllTexts;
        m.text = clip(text).substr(0, kMarkTextMax);
        marks_.push_back(std::move(m));
        return std::string(text.size(), ' ');
    }
    for (const Prefix& p : prefixes_) {
        const std::string prefix = clip(p.text);
        // An empty prefix would match every text, so it is passed over. The first match in the
        // order of adding wins, so a short prefix added early hides a longer one that starts the
        // same.
        if (prefix.empty() || text.substr(0, prefix.size()) != prefix) continue;
        const std::string rest = clip(text.substr(prefix.size()));
        if (p.kind == Split) {
            // A split text makes no entry in the mark list, and a later one on the same page
            // replaces it.
            split_text_ = rest.substr(0, kSplitTextMax);
            return std::string(text.size(), ' ');
        }
        m.kind = p.kind;
        m.value = p.value;
        m.prefix = prefix;
        m.text = rest.substr(0, kMarkTextMax);
        marks_.push_back(std::move(m));
        std::string kept = p.kind == Watermark ? std::string(text.substr(prefix.size())) : std::string();
        // Padding to the old length keeps the record's size. A watermark with prefix "WM:" turns
        // "WM:Draft" into "Draft" and three spaces; other kinds leave spaces only.
        kept.resize(text.size(), ' ');
        return kept;
    }
    return std::string(text);
}

int PDFPageMarkReader::ReadWmfPageSize(const std::string& page_file, int page_number, double& width,
                                       double& height) {
    // The size is in the headers; the texts are read only when marks are looked for.
    std::optional<report::WmfPage> page =
        LooksForMarks() ? report::WmfPage::load(page_file) : report::WmfPage::load_header(page_file);
    if (!page) return -1;
    const report::Rect& b = page->bounds();
    const int upi = page->units_per_inch();
    if (width == 0) width = points(b.right(), b.x, upi);
    // The height must be settled before the walk below, which measures y up from the bottom edge
    // with it. A size the caller passes in is kept.
    if (height == 0) height = points(b.bottom(), b.y, upi);
    if (!LooksForMarks()) return 0;

    split_text_.clear();
    std::vector<std::pair<std::size_t, std::string>> blanked;
    report::for_each_record(*page, [&](const report::WmfRecord& r) {
        const std::optional<report::TextRecord> t = report::text_record(r);
        if (!t) return true;
        const double mx = (t->x + b.x) * 72.0 / upi;
        const double my = height - (t->y + b.y) * 72.0 / upi;
        // Match does not say what it added, so the state before the call shows which marks and
        // split text still need converting.
        const std::size_t marks_before = marks_.size();
        const std::string split_before = split_text_;
        std::string kept = Match(t->bytes, page_number, mx, my, width, height);
        if (!t->utf8) {
            // Marks are kept in UTF-8 whatever record they came from.
            for (std::size_t i = marks_before; i < marks_.size(); ++i) {
                std::string text;
                report::cp1252_to_utf8(marks_[i].text, text);
                marks_[i].text = std::move(text);
            }
            if (split_text_ != split_before) {
                std::string text;
                report::cp1252_to_utf8(split_text_, text);
                split_text_ = std::move(text);
            }
        }
        // Writes are only collected here and done after the walk, so a page without changes is
        // never opened for writing.
        if (kept != t->bytes) blanked.emplace_back(t->offset, std::move(kept));
        return true;
    });
    if (blanked.empty()) return 0;
    // Only the marks' characters change, in place, so the page keeps its own file and rights.
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(page_file.c_str(), "r+b"));
    if (!f) return -1;
    for (const auto& [offset, text] : blanked)
        if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0 ||
            std::fwrite(text.data(), 1, text.size(), f.get()) != text.size())
            return -1;
    // Closing by hand brings out a write error that shows only when the buffer is flushed, and
    // release() keeps the deleter from closing the file again.
    if (std::fclose(f.release()) != 0) return -1;
    return 0;
}

}  // namespace qal::core
