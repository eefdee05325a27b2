// Forms: text typed onto a pre-printed form at positions in thousandths of an inch, on letter and
// legal paper, lands within a hundredth of an inch of where the form asks, measured on the
// rendered page.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/report/font_faces.h"
#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

constexpr double kDpi = 300;
constexpr double kMilsPerDot = kMilsPerInch / kDpi;
constexpr Mils kTolerance = 10;  // a hundredth of an inch

struct FormCase {
    const char* paper_name;
    int paper;
    std::vector<Point> fields;  // where each field's text starts: left edge and top of its line
};

const FormCase kForms[] = {
    {"letter", kPaperLetter, {{250, 250}, {4125, 5500}, {7900, 10450}, {1333, 7777}}},
    {"legal", kPaperLegal, {{250, 250}, {4125, 7000}, {7900, 13450}, {2468, 11111}}},
};

// The ink of one field's "H": where its left stem and its top bar stand.
struct Stem {
    int left = -1;
    int top = -1;
};

Stem ink_near(const testing::Ink& ink, Point expected) {
    Stem s;
    const int x0 = static_cast<int>((expected.x - 60) / kMilsPerDot),
              x1 = static_cast<int>((expected.x + 200) / kMilsPerDot);
    const int y0 = static_cast<int>((expected.y - 60) / kMilsPerDot),
              y1 = static_cast<int>((expected.y + 250) / kMilsPerDot);
    for (int y = std::max(0, y0); y < std::min(ink.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(ink.width, x1); ++x)
            if (ink.at(x, y)) {
                s.left = s.left < 0 ? x : std::min(s.left, x);
                s.top = s.top < 0 ? y : std::min(s.top, y);
            }
    return s;
}

TEST(FormPrinting, TextLandsWithinAHundredthOfAnInchOnLetterAndLegal) {
    qal::testing::TempFolder dir;
    const Font font{"Courier New", 10};
    // Where the ink of "H" lies from the text's origin, as the face itself says.
    const FontFace& face = FontFaces::of_this_thread().get(font);
    ASSERT_NE(face.scaled, nullptr);
    cairo_text_extents_t h;
    cairo_scaled_font_text_extents(face.scaled, "H", &h);

    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.paper_name);
        ReportLayout l;
        l.paper = c.paper;
        l.font = font;
        Band& form = l.form({0, 0, l.page_width(), l.page_height()});
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            form.string("?FIELD" + std::to_string(i), {c.fields[i].x, c.fields[i].y, 200, 200}, "H");
        l.body = {0, 0, l.page_width(), 100};
        l.detail("?NOTHING", 10);
        Report r(std::move(l));
        r.set_page_file_namer([&](int) { return (dir / "form.wmf").string(); });
        ASSERT_TRUE(r.print("?NOTHING"));
        ASSERT_TRUE(r.end_report());
        const std::string png = (dir / "form.png").string();
        ASSERT_TRUE(render_png(r.pages().at(0), png, kDpi).ok);
        const testing::Ink ink = testing::read_ink(png);
        ASSERT_EQ(ink.height, static_cast<int>(r.layout().page_height() / kMilsPerDot + 0.5));

        for (const Point& at : c.fields) {
            SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
            const Stem s = ink_near(ink, at);
            ASSERT_GE(s.left, 0);
            EXPECT_NEAR(s.left * kMilsPerDot, at.x + h.x_bearing, kTolerance);
            EXPECT_NEAR(s.top * kMilsPerDot, at.y + face.ascent + h.y_bearing, kTolerance);
        }
    }
}

}  // namespace
}  // namespace qal::report
