// Damaged and hostile page files: each is refused or drawn within its limits, never read past
// its records and never allowed to ask for huge images.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/report/page_renderer.h"
#include "platform/report/wmf_format.h"
#include "platform/report/wmf_reader.h"
#include "platform/report/wmf_writer.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A record whose size covers exactly the words given.
Bytes record(std::uint16_t function, std::initializer_list<std::uint32_t> words) {
    Bytes b;
    put32(b, 3 + static_cast<std::uint32_t>(words.size()));
    put16(b, function);
    for (std::uint32_t w : words) put16(b, w);
    return b;
}

// A device-independent bitmap record claiming the given size, with `bits` bytes of pixels.
Bytes dib_record(std::int32_t width, std::int32_t height, std::uint32_t header, std::size_t bits) {
    Bytes p;
    put32(p, wmf::SRCCOPY);
    for (int i = 0; i < 5; ++i) put16(p, 0);
    for (std::uint32_t v : {200u, 200u, 100u, 100u}) put16(p, v);  // destination
    put32(p, header);
    put32(p, static_cast<std::uint32_t>(width));
    put32(p, static_cast<std::uint32_t>(height));
    put16(p, 1);
    put16(p, 24);
    for (int i = 0; i < 6; ++i) put32(p, 0);
    p.resize(p.size() + bits, 0x80);
    Bytes b;
    put32(b, static_cast<std::uint32_t>(3 + p.size() / 2));
    put16(b, wmf::META_STRETCHDIB);
    b.insert(b.end(), p.begin(), p.end());
    return b;
}

// A letter page holding the records, then the end record.
Bytes page_with(std::initializer_list<Bytes> records) {
    WmfWriter w;
    w.begin(8500, 11000);
    Bytes b = w.finish();
    b.resize(b.size() - 6);  // the end record goes last again
    for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
    Bytes eof = record(wmf::META_EOF, {});
    b.insert(b.end(), eof.begin(), eof.end());
    return b;
}

// A placeable header with any units and bounds, then the metafile header and an end record.
Bytes header_only(std::uint16_t units_per_inch, std::uint16_t right, std::uint16_t bottom) {
    Bytes b;
    put32(b, wmf::kPlaceableKey);
    for (std::uint32_t v :
         {0u, 0u, 0u, std::uint32_t{right}, std::uint32_t{bottom}, std::uint32_t{units_per_inch}, 0u, 0u, 0u})
        put16(b, v);
    for (std::uint32_t v : {1u, 9u, 0x300u, 0u, 0u, 0u, 0u, 0u, 0u}) put16(b, v);
    Bytes eof = record(wmf::META_EOF, {});
    b.insert(b.end(), eof.begin(), eof.end());
    return b;
}

struct MalformedCase {
    const char* name;
    Bytes bytes;
    bool is_page;  // parse accepts it
    bool plays;    // play walks it to the end
};

class MalformedPage : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPage, IsRefusedOrDrawnWithinItsRecords) {
    const MalformedCase& c = GetParam();
    auto page = WmfPage::parse(c.bytes);
    ASSERT_EQ(page.has_value(), c.is_page);
    if (!page) return;
    struct Counter final : WmfVisitor {
        void text(const DrawState&, Mils, Mils, const Rect*, std::string_view, bool) override {}
        void line(const DrawState&, Mils, Mils, Mils, Mils) override {}
        void rectangle(const DrawState&, const Rect&) override {}
        void ellipse(const DrawState&, const Rect&) override {}
        void image(const DrawState&, const Rect&, std::span<const std::uint8_t>) override {}
    } v;
    EXPECT_EQ(play(*page, v), c.plays);
    // The renderer gets the same file: it must neither crash nor ask for a huge image.
    qal::testing::TempFolder dir;
    const std::string file = (dir / "p.wmf").string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    EXPECT_TRUE(render_png(file, (dir / "p.png").string(), 24).ok);
}

const Bytes kShortText = [] {
    Bytes r = record(wmf::META_EXTTEXTOUT, {0, 0, 40, 0});  // 40 characters, none there
    return r;
}();

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedPage,
    ::testing::Values(
        MalformedCase{"TextColourWithoutItsColour", page_with({record(wmf::META_SETTEXTCOLOR, {})}), true,
                      true},
        MalformedCase{"PenWithoutItsColour", page_with({record(wmf::META_CREATEPENINDIRECT, {0})}), true,
                      true},
        MalformedCase{"BrushWithoutItsColour", page_with({record(wmf::META_CREATEBRUSHINDIRECT, {0})}), true,
                      true},
        MalformedCase{"FontWithoutAFace", page_with({record(wmf::META_CREATEFONTINDIRECT, {0xFF38})}), true,
                      true},
        MalformedCase{"TextLongerThanItsRecord", page_with({kShortText}), true, false},
        MalformedCase{"ImageWiderThanAnySurface", page_with({dib_record(40000, 1, 40, 120000)}), true, true},
        MalformedCase{"ImageOfAHugeArea", page_with({dib_record(30000, 30000, 40, 0)}), true, true},
        MalformedCase{"ImageWithTooFewPixels", page_with({dib_record(100, 100, 40, 10)}), true, true},
        MalformedCase{"ImageWithAHeaderPastItsRecord", page_with({dib_record(1, 1, 0x7FFFFFF0, 4)}), true,
                      true},
        MalformedCase{"ImageOfTheLowestHeight", page_with({dib_record(1, INT32_MIN, 40, 4)}), true, true},
        MalformedCase{"EscapeLongerThanItsRecord",
                      page_with({record(wmf::META_ESCAPE, {wmf::MFCOMMENT, 500})}), true, true},
        MalformedCase{"RecordPastTheFile", page_with({Bytes{0xFF, 0xFF, 0, 0, 0x13, 0x02}}), true, false},
        // 46 bytes that once asked for a 4 GB image: one unit per inch, 32,767 units a side.
        MalformedCase{"TinyFileOfAHugePage", header_only(1, 32767, 32767), false, false},
        MalformedCase{"PageOverAHundredInches", header_only(100, 32000, 32000), false, false},
        MalformedCase{"ZeroUnitsPerInch", header_only(0, 100, 100), false, false}),
    [](const ::testing::TestParamInfo<MalformedCase>& i) { return std::string(i.param.name); });

TEST(Png, HugeResolutionsAreRefused) {
    qal::testing::TempFolder dir;
    const std::string file = (dir / "p.wmf").string();
    Bytes b = header_only(1000, 8500, 11000);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    EXPECT_TRUE(render_png(file, (dir / "ok.png").string(), 96).ok);
    EXPECT_FALSE(render_png(file, (dir / "huge.png").string(), 5000).ok);
    EXPECT_FALSE(render_png(file, (dir / "none.png").string(), 0).ok);
}

}  // namespace
}  // namespace qal::report
