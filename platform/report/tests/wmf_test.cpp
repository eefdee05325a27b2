/*
 * Writes page files in memory with WmfWriter and checks them from two sides: raw bytes at fixed
 * offsets, read through u16 and u32, and the project's own reader through WmfPage::parse followed
 * by read_page_texts or play. The byte checks pin the layout for other programs that read the
 * pages, while the reader checks show that fonts and texts survive the round trip. The last two
 * tests need no page file and cover the text codec and the paper sizes.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/report/paper.h"
#include "platform/report/text_codec.h"
#include "platform/report/wmf_format.h"
#include "platform/report/wmf_reader.h"
#include "platform/report/wmf_writer.h"

namespace qal::report {
namespace {

// Low byte first, as metafiles store their words. Nothing checks the range, so at + 1 must lie
// inside b.
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return u16(b, at) | (u16(b, at + 2) << 16);
}

TEST(PageFile, PlaceableHeaderAsThePdfSideReadsIt) {
    WmfWriter w;
    w.begin(8500, 11000);
    const auto& b = w.finish();
    EXPECT_EQ(u32(b, 0), 0x9AC6CDD7u);
    // The bounds are signed 16-bit values, hence the cast; a negative origin would otherwise read
    // as a large positive number.
    EXPECT_EQ(static_cast<std::int16_t>(u16(b, 6)), 0);
    EXPECT_EQ(static_cast<std::int16_t>(u16(b, 8)), 0);
    EXPECT_EQ(u16(b, 10), 8500);
    EXPECT_EQ(u16(b, 12), 11000);
    EXPECT_EQ(u16(b, 14), 1000);  // units per inch: 8500 x 11000 is 612 x 792 points
    // The checksum is the XOR of the ten words before it, bytes 0 to 19, so a change to any header
    // field changes it too.
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < 20; i += 2) sum ^= u16(b, i);
    EXPECT_EQ(u16(b, 20), sum);
    // Metafile header: 9 words, total size in words, then a record list ending in EOF.
    EXPECT_EQ(u16(b, 22), 1);
    EXPECT_EQ(u16(b, 24), 9);
    // The size leaves out the 22 bytes of the placeable header, which stands in front of the
    // metafile proper.
    EXPECT_EQ(u32(b, 28) * 2, b.size() - 22);
    // The closing record is six bytes long: a size of 3 words, then function 0.
    EXPECT_EQ(u32(b, b.size() - 6), 3u);
    EXPECT_EQ(u16(b, b.size() - 2), 0);
}

TEST(PageFile, TextRecordLayoutAsTheConverterWalksIt) {
    WmfWriter w;
    w.begin(8500, 11000);
    // The offset returned while writing must still hold in the finished file; it is compared below
    // with the place where the walk finds the characters.
    std::size_t chars =
        w.text(1200, 3400, {1000, 3400, 2000, 200}, "Café", Align::Left, Font{"Arial", 8}).offset;
    auto b = w.finish();
    // Walk the records as the PDF side does: size in words, function, parameters.
    std::size_t pos = 22 + 18;
    bool found = false;
    // Six bytes, a 4-byte size and a 2-byte function, are the least that can be read as a record.
    while (pos + 6 <= b.size()) {
        std::uint32_t words = u32(b, pos);
        std::uint16_t fn = u16(b, pos + 4);
        if (fn == 0) break;
        if (fn == wmf::META_EXTTEXTOUT) {
            found = true;
            EXPECT_EQ(u16(b, pos + 6), 3400);  // y
            EXPECT_EQ(u16(b, pos + 8), 1200);  // x
            // Counted in code-page bytes: "Café" is five bytes in UTF-8 but four here.
            EXPECT_EQ(u16(b, pos + 10), 4);    // characters
            EXPECT_TRUE(u16(b, pos + 12) & wmf::ETO_CLIPPED);
            EXPECT_EQ(pos + 22, chars);  // behind the 8-byte rectangle
            EXPECT_EQ(std::string(b.begin() + pos + 22, b.begin() + pos + 26), "Caf\xE9");
        }
        // The size covers the whole record, its own field included, so doubling it gives the step
        // to the next one.
        pos += 2 * words;
    }
    EXPECT_TRUE(found);
}

TEST(PageFile, FontsPensAndBrushesReuseObjectSlots) {
    WmfWriter w;
    w.begin(8500, 11000);
    // Two names and three sizes make six different fonts, more than the four slots allowed below,
    // so the writer cannot keep one object for each.
    for (int i = 0; i < 50; ++i) {
        w.text(0, i * 100, {0, i * 100, 1000, 100}, "x", Align::Left,
               Font{i % 2 ? "Arial" : "Courier New", 8 + i % 3});
        w.rectangle({0, i * 100, 100, 100}, i % 2 ? kBlack : kNoColor, 10,
                    i % 3 ? kNoColor : rgb(200, 200, 200));
    }
    auto b = w.finish();
    EXPECT_LE(u16(b, 22 + 10), 4);  // objects alive at once
    auto page = WmfPage::parse(b);
    ASSERT_TRUE(page);
    auto texts = read_page_texts(*page);
    ASSERT_EQ(texts.size(), 50u);
    // Text 49 is odd, so Arial, at 8 + 49 % 3 = 9 points; text 48 is even, so Courier New, at 8 +
    // 0 = 8.
    EXPECT_EQ(texts[49].font.name, "Arial");
    EXPECT_EQ(texts[49].font.size, 9);
    EXPECT_EQ(texts[48].font.name, "Courier New");
    EXPECT_EQ(texts[48].font.size, 8);
}

TEST(PageFile, ReaderRefusesWhatIsNotAPageFile) {
    // 64 bytes would hold both headers (22 + 18 = 40), so it is the content that gets refused
    // here, not the length.
    std::vector<std::uint8_t> junk(64, 0);
    EXPECT_FALSE(WmfPage::parse(junk));
    EXPECT_FALSE(WmfPage::parse({}));
    EXPECT_FALSE(WmfPage::load("/nonexistent/page.wmf"));
    // A record that claims more than the file holds stops the walk.
    WmfWriter w;
    w.begin(1000, 1000);
    w.text(0, 0, {0, 0, 100, 100}, "abc", Align::Left, Font{});
    auto b = w.finish();
    // Twelve bytes take away the 6-byte end record and six bytes of what stands before it. The
    // headers stay intact, so parse still accepts the file and only play fails.
    b.resize(b.size() - 12);
    auto page = WmfPage::parse(b);
    ASSERT_TRUE(page);
    // Draws nothing, so that the result of play depends on the walk over the records alone.
    struct Null final : WmfVisitor {
        void text(const DrawState&, Mils, Mils, const Rect*, std::string_view, bool) override {}
        void line(const DrawState&, Mils, Mils, Mils, Mils) override {}
        void rectangle(const DrawState&, const Rect&) override {}
        void ellipse(const DrawState&, const Rect&) override {}
        void image(const DrawState&, const Rect&, std::span<const std::uint8_t>) override {}
    } v;
    EXPECT_FALSE(play(*page, v));
}

TEST(PageFile, TextBeyondTheCodePageTravelsInUtf8) {
    const char* names[] = {"Łukasz Nguyễn", "Café", "日本 Co."};
    WmfWriter w;
    w.begin(8500, 11000);
    for (int i = 0; i < 3; ++i) {
        TextPlace at = w.text(0, i * 200, {0, i * 200, 3000, 200}, names[i], Align::Left, Font{});
        // Only "Café" fits the code page; the other two names hold characters it lacks and must be
        // flagged as UTF-8.
        EXPECT_EQ(at.utf8, i != 1) << names[i];
    }
    auto page = WmfPage::parse(w.finish());
    ASSERT_TRUE(page);
    auto texts = read_page_texts(*page);
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts[static_cast<std::size_t>(i)].text, names[i]);
}

TEST(TextCodec, Utf8AndTheWindowsCodePage) {
    struct Case {
        const char* utf8;
        const char* cp1252;
        const char* back;
    };
    // In the last case E9 announces a three-byte sequence but a blank follows, so the byte passes
    // through and then reads back as é.
    const Case cases[] = {
        {"Plain", "Plain", "Plain"},
        {"Café", "Caf\xE9", "Café"},
        {"€ 5 – “ok”", "\x80 5 \x96 \x93ok\x94", "€ 5 – “ok”"},
        {"日本", "??", "??"},
        {"bad \xE9 byte", "bad \xE9 byte", "bad é byte"},  // already in the code page
    };
    for (const Case& c : cases) {
        std::string out, back;
        // A '?' in the expected bytes stands for a lost character, which works as long as no case
        // has a question mark of its own.
        EXPECT_EQ(utf8_to_cp1252(c.utf8, out), std::string(c.cp1252).find('?') == std::string::npos);
        EXPECT_EQ(out, c.cp1252) << c.utf8;
        cp1252_to_utf8(out, back);
        EXPECT_EQ(back, c.back) << c.utf8;
    }
}

TEST(Paper, CodesAndSizes) {
    struct Case {
        int code;
        Mils width, height;
    };
    const Case cases[] = {
        {1, 8500, 11000}, {4, 17000, 11000}, {5, 8500, 14000}, {9, 8268, 11693}, {41, 8500, 13000}};
    for (const Case& c : cases) {
        auto p = paper_size(c.code);
        ASSERT_TRUE(p) << c.code;
        EXPECT_EQ(p->width(), c.width) << c.code;
        EXPECT_EQ(p->height(), c.height) << c.code;
    }
    EXPECT_FALSE(paper_size(0));
    EXPECT_FALSE(paper_size(42));
    // A custom paper has no size to look up; a layout states it in paper_width and paper_height.
    EXPECT_FALSE(paper_size(kPaperCustom));
}

}  // namespace
}  // namespace qal::report
