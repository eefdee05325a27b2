// The magnetic-ink line: its characters are outlines in the page file, at the standard pitch and
// height, and the page reader refuses an outline record whose corner count does not fit it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/report/micr_glyphs.h"
#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "platform/report/wmf_format.h"
#include "platform/report/wmf_reader.h"
#include "platform/report/wmf_writer.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

namespace fs = std::filesystem;

// PNGs are drawn at 1000 dots per inch, so that one pixel is one thousandth.
using testing::Ink;
using testing::read_ink;

// Left edge of each character's ink: a character starts after a blank run wider than any gap
// inside a symbol.
std::vector<int> glyph_starts(const Ink& ink, int& top, int& bottom) {
    std::vector<int> starts;
    top = ink.height;
    bottom = -1;
    int blank = 1000;
    for (int x = 0; x < ink.width; ++x) {
        bool col = false;
        for (int y = 0; y < ink.height; ++y)
            if (ink.at(x, y)) {
                col = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (col && blank >= 30) starts.push_back(x);
        blank = col ? 0 : blank + 1;
    }
    return starts;
}

// Draws one line of magnetic-ink text on a small card and renders it at the given resolution.
std::string draw_line(const qal::testing::TempFolder& dir, const std::string& text, double dpi) {
    ReportLayout l;
    l.paper = kPaperCustom;
    l.paper_width = 2400;
    l.paper_height = 400;
    l.body = {100, 100, 2200, 200};
    Band& b = l.detail("?LINE", 200);
    b.string("?MICR", {0, 50, 2200, 150}, text).with_font({std::string(micr::kFontName), 12});
    Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
    EXPECT_TRUE(r.print("?LINE"));
    EXPECT_TRUE(r.end_report());
    const std::string png = (dir / "line.png").string();
    EXPECT_TRUE(render_png(r.pages().at(0), png, dpi).ok);
    return png;
}

TEST(MicrLine, DigitsAreStandardHighAndPitched) {
    qal::testing::TempFolder dir;
    const Ink ink = read_ink(draw_line(dir, "0123456789", 1000));
    int top = 0, bottom = 0;
    const std::vector<int> starts = glyph_starts(ink, top, bottom);
    EXPECT_NEAR(bottom - top + 1, micr::kHeight, 2);
    ASSERT_EQ(starts.size(), 10u);
    // Each character is drawn in a cell of the pitch: its first ink lies in its own cell.
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[0], static_cast<int>(i) * micr::kPitch, micr::kPitch / 5) << i;
}

TEST(MicrLine, RepeatedCharacterRepeatsAtThePitch) {
    qal::testing::TempFolder dir;
    for (const char* text : {"00000", "AAAAA", "CCCCC"}) {
        const Ink ink = read_ink(draw_line(dir, text, 1000));
        int top = 0, bottom = 0;
        const std::vector<int> starts = glyph_starts(ink, top, bottom);
        ASSERT_EQ(starts.size(), 5u) << text;
        const double pitch = double(starts.back() - starts.front()) / double(starts.size() - 1);
        EXPECT_NEAR(pitch, micr::kPitch, 1.5) << text;
        EXPECT_LE(bottom - top + 1, micr::kHeight + 2) << text;
    }
}

TEST(MicrLine, SampleOfAllFourteenCharacters) {
    qal::testing::TempFolder dir;
    const std::string png = draw_line(dir, "0123456789ABCD", 300);
    EXPECT_TRUE(fs::exists(png));
    if (const char* src = std::getenv("QALPR_UPDATE_GOLDEN")) {
        (void)src;
        const char* root = std::getenv("QALPR_SOURCE_DIR");
        fs::copy_file(png, fs::path(root ? root : ".") / "docs/micr-e13b-sample.png",
                      fs::copy_options::overwrite_existing);
    }
}

TEST(MicrLine, OutlinesRoundTripThroughThePageFile) {
    WmfWriter w;
    w.begin(2000, 1000);
    const Point square[] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    w.polygon(square, kNoColor, 0, kBlack);
    auto page = WmfPage::parse(w.finish());
    ASSERT_TRUE(page);
    struct Seen final : WmfVisitor {
        std::vector<Point> points;
        void text(const DrawState&, Mils, Mils, const Rect*, std::string_view, bool) override {}
        void line(const DrawState&, Mils, Mils, Mils, Mils) override {}
        void rectangle(const DrawState&, const Rect&) override {}
        void ellipse(const DrawState&, const Rect&) override {}
        void image(const DrawState&, const Rect&, std::span<const std::uint8_t>) override {}
        void polygon(const DrawState&, std::span<const Point> p) override {
            points.assign(p.begin(), p.end());
        }
    } seen;
    EXPECT_TRUE(play(*page, seen));
    EXPECT_EQ(seen.points, std::vector<Point>(std::begin(square), std::end(square)));
}

TEST(MicrLine, OutlineWithMoreCornersThanItsRecordIsRefused) {
    WmfWriter w;
    w.begin(2000, 1000);
    const Point tri[] = {{100, 100}, {200, 100}, {200, 200}};
    w.polygon(tri, kNoColor, 0, kBlack);
    std::vector<std::uint8_t> bytes = w.finish();
    // Find the outline record and claim a thousand corners in it.
    bool patched = false;
    for (std::size_t i = wmf::kPlaceableHeaderSize + wmf::kMetaHeaderSize; i + 8 < bytes.size();) {
        const std::uint32_t words =
            bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | std::uint32_t(bytes[i + 3]) << 24;
        const std::uint16_t fn = static_cast<std::uint16_t>(bytes[i + 4] | bytes[i + 5] << 8);
        if (fn == wmf::META_POLYGON) {
            bytes[i + 6] = 0xE8;
            bytes[i + 7] = 0x03;
            patched = true;
            break;
        }
        if (words < 3) break;
        i += words * 2;
    }
    ASSERT_TRUE(patched);
    auto page = WmfPage::parse(bytes);
    if (!page)
        SUCCEED();  // refused when loaded
    else {
        struct Quiet final : WmfVisitor {
            void text(const DrawState&, Mils, Mils, const Rect*, std::string_view, bool) override {}
            void line(const DrawState&, Mils, Mils, Mils, Mils) override {}
            void rectangle(const DrawState&, const Rect&) override {}
            void ellipse(const DrawState&, const Rect&) override {}
            void image(const DrawState&, const Rect&, std::span<const std::uint8_t>) override {}
        } quiet;
        EXPECT_FALSE(play(*page, quiet));
    }
}

}  // namespace
}  // namespace qal::report
