// Pictures of every kind a report draws (JPEG, GIF, BMP beside PNG), stretched over their box or
// fitted into it at their natural size, proportions kept, never enlarged: measured on the
// rendered page. A picture that cannot be drawn is named in a message and the report goes on.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/report/page_renderer.h"
#include "platform/report/picture_file.h"
#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "platform/runtime/scripted_messages.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kInk = 0x202080;  // dark enough to measure, as RGB

std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A GIF of one colour: its LZW codes are the pixels themselves, with a clear code often enough
// that every code keeps 9 bits.
void write_gif(const std::string& path, int w, int h, std::uint32_t rgb) {
    std::vector<std::uint8_t> o;
    const auto put16 = [&](int v) {
        o.push_back(static_cast<std::uint8_t>(v & 0xFF));
        o.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    for (char c : std::string("GIF89a")) o.push_back(static_cast<std::uint8_t>(c));
    put16(w);
    put16(h);
    o.insert(o.end(), {0xF7, 0, 0});
    for (int i = 0; i < 256; ++i)
        for (int shift : {16, 8, 0}) o.push_back(i == 1 ? static_cast<std::uint8_t>(rgb >> shift) : 0xFF);
    o.push_back(0x2C);
    for (int v : {0, 0, w, h}) put16(v);
    o.insert(o.end(), {0, 8});
    std::vector<std::uint8_t> packed;
    std::uint32_t acc = 0;
    int bits = 0;
    const auto code = [&](std::uint32_t c) {
        acc |= c << bits;
        for (bits += 9; bits >= 8; bits -= 8, acc >>= 8) packed.push_back(static_cast<std::uint8_t>(acc));
    };
    code(256);
    for (int i = 0; i < w * h; ++i) {
        if (i % 250 == 249) code(256);
        code(1);
    }
    code(257);
    if (bits > 0) packed.push_back(static_cast<std::uint8_t>(acc));
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, packed.size() - at);
        o.push_back(static_cast<std::uint8_t>(n));
        o.insert(o.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                 packed.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    o.insert(o.end(), {0, 0x3B});
    write_bytes(path, o);
}

// PNG, JPEG and BMP through the decoding library's own writers.
void write_picture(const std::string& path, const char* kind, int w, int h) {
    if (std::string(kind) == "gif") return write_gif(path, w, h, kInk);
    GdkPixbuf* p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    gdk_pixbuf_fill(p, (kInk << 8) | 0xFF);
    GError* err = nullptr;
    const gboolean saved = gdk_pixbuf_save(p, path.c_str(), kind, &err, nullptr);
    g_object_unref(p);
    ASSERT_TRUE(saved) << (err ? err->message : kind);
}

struct PictureCase {
    const char* kind;
    int width, height;  // pixels, at 96 an inch
    Rect fitted;        // in the 1500 square box at the band's (50, 50)
};
// The box is 1500 thousandths square; natural sizes are pixels / 96 inches.
const PictureCase kPictures[] = {
    {"jpeg", 384, 192, {50, 50, 1500, 750}},  // 4000 x 2000, halved and more
    {"gif", 96, 192, {50, 50, 750, 1500}},    // 1000 x 2000
    {"bmp", 288, 96, {50, 50, 1500, 500}},    // 3000 x 1000
    {"png", 72, 48, {50, 50, 750, 500}},      // 750 x 500: smaller than the box, kept
};

class Pictures : public ::testing::Test {
  protected:
    qal::testing::TempFolder dir;

    // One page with the picture in a square box at (250, 250) on the page; answers its file.
    std::string page_with(const std::string& picture, PictureFit fit, ScriptedMessages& session) {
        SessionScope scope(session);
        ReportLayout l;
        l.paper = kPaperCustom;
        l.paper_width = 2000;
        l.paper_height = 2000;
        l.body = {200, 200, 1600, 1600};
        Band& b = l.detail("?PHOTO", 1600);
        b.image("?PICTURE", {50, 50, 1500, 1500}, picture).fit = fit;
        b.string("?CAPTION", {50, 1560, 1500, 40}, "after");
        Report r(std::move(l));
        r.set_page_file_namer([&](int) { return (dir / "page.wmf").string(); });
        EXPECT_TRUE(r.print("?PHOTO"));
        EXPECT_TRUE(r.end_report());
        EXPECT_EQ(r.pages().size(), 1u);
        return r.pages().empty() ? std::string() : r.pages()[0];
    }
};

// The ink's bounding box on a page drawn at 200 dots per inch, in thousandths.
Rect ink_box(const std::string& page_file, const qal::testing::TempFolder& dir) {
    const std::string png = (dir / "page.png").string();
    EXPECT_TRUE(render_png(page_file, png, 200).ok);
    const testing::Ink ink = testing::read_ink(png);
    int left = ink.width, top = ink.height, right = -1, bottom = -1;
    for (int y = 0; y * 5 < 1755; ++y)  // above the caption
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left * 5, top * 5, (right - left + 1) * 5, (bottom - top + 1) * 5};
}

TEST_F(Pictures, EachKindStretchesOrFitsItsBoxMeasuredOnThePage) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.kind);
        const std::string file = (dir / (std::string("picture.") + c.kind)).string();
        write_picture(file, c.kind, c.width, c.height);
        const Picture read = read_picture(file);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        ScriptedMessages quiet;
        const struct {
            PictureFit fit;
            Rect expected;
        } modes[] = {{PictureFit::Stretch, {50, 50, 1500, 1500}}, {PictureFit::Fit, c.fitted}};
        for (const auto& m : modes) {
            SCOPED_TRACE(m.fit == PictureFit::Fit ? "fit" : "stretch");
            const Rect got = ink_box(page_with(file, m.fit, quiet), dir);
            // The band starts at (200, 200); a pixel is 5 thousandths.
            EXPECT_NEAR(got.x, 200 + m.expected.x, 10);
            EXPECT_NEAR(got.y, 200 + m.expected.y, 10);
            EXPECT_NEAR(got.w, m.expected.w, 15);
            EXPECT_NEAR(got.h, m.expected.h, 15);
        }
        EXPECT_TRUE(quiet.seen().empty());
    }
}

TEST_F(Pictures, FittedPictureFollowsTheControlsAlignment) {
    const Rect box{100, 100, 2000, 1000};
    EXPECT_EQ(fitted(box, 96, 96, Align::Left), (Rect{100, 100, 1000, 1000}));
    EXPECT_EQ(fitted(box, 96, 96, Align::Center), (Rect{600, 100, 1000, 1000}));
    EXPECT_EQ(fitted(box, 96, 96, Align::Right), (Rect{1100, 100, 1000, 1000}));
}

// A BMP header that claims a size; no pixels follow.
std::vector<std::uint8_t> bmp_claiming(int w, int h) {
    std::vector<std::uint8_t> b(54, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54 + 3u * w * h);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    return b;
}

TEST_F(Pictures, DamagedOrUnsupportedPictureIsNamedAndTheReportGoesOn) {
    struct Damaged {
        std::string name;
        std::string reason;  // part of the message
    };
    std::vector<Damaged> cases;
    for (const PictureCase& c : kPictures) {
        const std::string whole = (dir / (std::string("whole.") + c.kind)).string();
        write_picture(whole, c.kind, c.width, c.height);
        std::vector<std::uint8_t> bytes = file_bytes(whole);
        bytes.resize(bytes.size() * 2 / 3);
        const std::string name = std::string("cut.") + c.kind;
        write_bytes((dir / name).string(), bytes);
        cases.push_back({name, "damaged or cut short"});
    }
    write_bytes((dir / "huge.bmp").string(), bmp_claiming(20000, 20000));
    cases.push_back({"huge.bmp", "more than a report may draw"});
    // Within the pixel limit, but far more pixels than 54 bytes could carry.
    write_bytes((dir / "small_file_large_size.bmp").string(), bmp_claiming(5000, 5000));
    cases.push_back({"small_file_large_size.bmp", "more than a report may draw"});
    write_bytes((dir / "notes.png").string(), {'h', 'e', 'l', 'l', 'o'});
    cases.push_back({"notes.png", "no PNG, JPEG, GIF or BMP picture"});

    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages session;
        session.always("Picture Not Drawn", "OK");
        const std::string page = page_with((dir / c.name).string(), PictureFit::Fit, session);
        ASSERT_EQ(session.seen().size(), 1u);
        const std::string text = session.seen()[0].text;
        EXPECT_NE(text.find((dir / c.name).string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        auto loaded = WmfPage::load(page);
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(read_page_images(*loaded).empty());
        EXPECT_TRUE(testing::page_has(page, "after"));
    }
}

}  // namespace
}  // namespace qal::report
