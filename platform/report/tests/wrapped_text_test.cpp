// Wrapped text: a text control with a box breaks its text into lines at blanks within the box's
// width in its own font, keeps explicit line breaks, and leaves out (and says so) the lines that
// do not fit the box's height. Checked in the page file, in the PDF as pdftotext reads it, and in
// the PNG, where no ink may fall outside the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

// A monospaced face, so that the expected lines can be counted in characters: Courier New at 10
// points is 83.4 thousandths a character, at 20 points 166.8.
constexpr Mils kTenChars = 880;

struct WrapCase {
    const char* what;
    std::string text;
    int points;
    Mils width;
    Mils height;
    std::vector<std::string> lines;  // as the page file holds them
    bool cut;
};

const WrapCase kWrapCases[] = {
    {"words at blanks", "aaaa bbbb cccc dddd", 10, kTenChars, 1500, {"aaaa bbbb", "cccc dddd"}, false},
    {"a word longer than the box",
     "abcdefghijklmnopqrstuvwxyz end",
     10,
     kTenChars,
     1500,
     {"abcdefghij", "klmnopqrst", "uvwxyz end"},
     false},
    {"explicit breaks, a blank line kept",
     "one\ntwo three\r\n\nfour",
     10,
     1500,
     1500,
     {"one", "two three", "", "four"},
     false},
    {"blanks at a break dropped, inside kept",
     "ab  cd     efgh ij",
     10,
     kTenChars,
     1500,
     {"ab  cd", "efgh ij"},
     false},
    {"the font's own width", "aaaa bbbb", 20, kTenChars, 1500, {"aaaa", "bbbb"}, false},
    {"a box too short cut at a whole line",
     "aaaa bbbb cccc dddd eeee ffff",
     10,
     kTenChars,
     350,
     {"aaaa bbbb", "cccc dddd"},
     true},
    {"a box lower than a line keeps the first", "aaaa bbbb cccc", 10, kTenChars, 100, {"aaaa bbbb"}, true},
    {"trailing blanks and breaks are no cut", "aaaa bbbb   \n\n\n", 10, kTenChars, 160, {"aaaa bbbb"}, false},
};

TEST(WrappedText, LinesInTheBoxInPageFilePdfAndPng) {
    qal::testing::TempFolder dir;
    const Point box_on_page{300, 300};
    // pdftotext shows a run of blanks as one.
    const auto squeezed = [](std::string s) {
        for (std::size_t at = s.find("  "); at != std::string::npos; at = s.find("  ", at)) s.erase(at, 1);
        return s;
    };
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(c.what);
        ReportLayout l;
        l.paper = kPaperCustom;
        l.paper_width = 2000;
        l.paper_height = 2000;
        l.body = {200, 200, 1600, 1700};
        Band& band = l.detail("?MESSAGE", 1600);
        band.string("?TEXT", {100, 100, c.width, c.height}, c.text)
            .wrapped()
            .with_font({"Courier New", c.points});
        Report r(std::move(l));
        r.set_page_file_namer([&](int) { return (dir / "page.wmf").string(); });
        ASSERT_TRUE(r.print("?MESSAGE"));
        EXPECT_EQ(r.control("?TEXT")->cut, c.cut);
        ASSERT_TRUE(r.end_report());
        ASSERT_EQ(r.pages().size(), 1u);
        EXPECT_EQ(testing::page_strings(r.pages()[0]), c.lines);

        const std::string pdf = (dir / "page.pdf").string();
        ASSERT_TRUE(render_pdf(r.pages(), pdf).ok);
        std::vector<std::string> printed;
        for (const std::string& line : c.lines)
            if (!line.empty()) printed.push_back(squeezed(line));
        EXPECT_EQ(testing::pdf_text_lines(pdf), printed);

        // At 250 dots per inch a pixel is four thousandths: every dark pixel lies in the box.
        const std::string png = (dir / "page.png").string();
        ASSERT_TRUE(render_png(r.pages()[0], png, 250).ok);
        const testing::Ink ink = testing::read_ink(png);
        ASSERT_GT(ink.width, 0);
        int inside = 0, outside = 0;
        for (int y = 0; y < ink.height; ++y)
            for (int x = 0; x < ink.width; ++x) {
                if (!ink.at(x, y)) continue;
                const int mx = 4 * x, my = 4 * y;
                const bool in = mx >= box_on_page.x - 4 && mx <= box_on_page.x + c.width + 4 &&
                                my >= box_on_page.y - 4 && my <= box_on_page.y + c.height + 4;
                ++(in ? inside : outside);
            }
        EXPECT_GT(inside, 0);
        // A box lower than a line is the layout's own fault: its one line may reach below it.
        if (c.height >= 160) {
            EXPECT_EQ(outside, 0);
        }
    }
}

TEST(WrappedText, UnwrappedTextStaysOnOneLine) {
    qal::testing::TempFolder dir;
    ReportLayout l;
    l.detail("?LINE", 600)
        .string("?TEXT", {0, 0, kTenChars, 600}, "aaaa bbbb cccc")
        .with_font({"Courier New", 10});
    Report r(std::move(l));
    r.set_page_file_namer([&](int) { return (dir / "page.wmf").string(); });
    ASSERT_TRUE(r.print("?LINE"));
    ASSERT_TRUE(r.end_report());
    EXPECT_EQ(testing::page_strings(r.pages().at(0)), std::vector<std::string>{"aaaa bbbb cccc"});
    EXPECT_FALSE(r.control("?TEXT")->cut);
}

}  // namespace
}  // namespace qal::report
