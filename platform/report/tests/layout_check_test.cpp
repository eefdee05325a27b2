// The layout check: what a report draws judged against its boxes, the paper and each other.
// Each case is a small band; the findings must be exactly the faults it was made with, the
// pages the same with the check as without it, and the player must cut exactly the texts the
// check calls cut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "platform/report/text_ink.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

// Courier New at 10 points: 83.4 thousandths a character, so "MMMM" inks 333.6 across.
const Font kCourier{"Courier New", 10};

ReportLayout page_with(const std::function<void(Band&)>& controls) {
    ReportLayout l;
    l.title = "Check Test";
    l.body = {500, 500, 7500, 9000};
    controls(l.detail("?CASE", 1000));
    return l;
}

// A picture the cases draw, written before they run.
std::string& picture_file() {
    static std::string file;
    return file;
}

struct CheckCase {
    const char* what;
    std::function<void(Band&)> controls;
    std::vector<LayoutFault> faults;
};

const CheckCase kCases[] = {
    {"a text wider than its box",
     [](Band& b) {
         b.string("?T", {0, 0, 320, 200}, "MMMM").with_font(kCourier);
     },
     {LayoutFault::TextCut}},
    {"a text just inside its box",
     [](Band& b) {
         b.string("?T", {0, 0, 340, 200}, "MMMM").with_font(kCourier);
     },
     {}},
    {"a wrapped text over its height",
     [](Band& b) {
         b.string("?T", {0, 0, 500, 200}, "aaaa bbbb cccc dddd eeee").with_font(kCourier).wrapped();
     },
     {LayoutFault::TextCut}},
    {"a 130-mil check box captioned",
     [](Band& b) {
         b.check("?MALE", {0, 0, 130, 130}, "Male");
     },
     {LayoutFault::CaptionWithoutRoom}},
    {"a check box with room for its caption",
     [](Band& b) {
         b.check("?MALE", {0, 0, 600, 130}, "Male");
     },
     {}},
    {"a band past the paper's edge",
     [](Band& b) {
         b.string("?T", {7400, 0, 800, 200}, "edge");
     },
     {LayoutFault::PastPaperEdge}},
    {"two texts meeting",
     [](Band& b) {
         b.string("?A", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {300, 50, 1000, 200}, "MMMM").with_font(kCourier);
     },
     {LayoutFault::TextOverText}},
    {"two texts side by side, more than a blank apart",
     [](Band& b) {
         b.string("?A", {0, 0, 340, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {440, 0, 340, 200}, "MMMM").with_font(kCourier);
     },
     {}},
    {"two texts on one baseline with their ink nearly touching",
     [](Band& b) {
         b.string("?A", {0, 0, 340, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {340, 0, 340, 200}, "MMMM").with_font(kCourier);
     },
     {LayoutFault::TextsRunTogether}},
    {"two texts on one baseline less than a blank apart",
     [](Band& b) {
         b.string("?A", {0, 0, 340, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {400, 0, 340, 200}, "MMMM").with_font(kCourier);
     },
     {LayoutFault::TextsRunTogether}},
    {"a small text at the top of a larger one's line, close after it",
     [](Band& b) {
         b.string("?A", {0, 0, 340, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {360, 0, 300, 200}, "MMMM").with_font({"Courier New", 6});
     },
     {LayoutFault::TextsRunTogether}},
    {"a small text above a larger one's line, close after it",
     [](Band& b) {
         b.string("?A", {0, 60, 340, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {360, 0, 300, 200}, "MMMM").with_font({"Courier New", 6});
     },
     {}},
    {"a figure with its footnote's mark against it",
     [](Band& b) {
         b.string("?A", {0, 0, 340, 200}, "1234").with_font(kCourier).aligned(Align::Right);
         b.string("?B", {340, 0, 90, 200}, "*").with_font(kCourier);
     },
     {}},
    {"two texts close together a line apart",
     [](Band& b) {
         b.string("?A", {0, 0, 340, 200}, "MMMM").with_font(kCourier);
         b.string("?B", {340, 200, 340, 200}, "MMMM").with_font(kCourier);
     },
     {}},
    {"a rule through a text",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.line("?RULE", {160, 0, 0, 300});
     },
     {LayoutFault::RuleThroughText}},
    {"a box edge through a text",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.box("?FRAME", {0, 90, 1000, 300}, kBlack);
     },
     {LayoutFault::RuleThroughText}},
    {"a rule under a text, a box around it",
     [](Band& b) {
         b.string("?T", {50, 20, 1000, 200}, "MMMM").with_font(kCourier);
         b.line("?RULE", {0, 180, 1200, 0});
         b.box("?FRAME", {0, 0, 1200, 400}, kBlack);
     },
     {}},
    {"an underlined text",
     [](Band& b) {
         Font underlined = kCourier;
         underlined.style = FONT_UNDERLINE;
         b.string("?T", {0, 0, 400, 200}, "MMMM").with_font(underlined);
     },
     {}},
    {"a figure too wide for its picture",
     [](Band& b) {
         b.field("?N", {0, 0, 1000, 200}, "@n-_6b", [] { return Value(1000000); });
     },
     {LayoutFault::FigureTooWide}},
    {"a figure's padding past its box",
     [](Band& b) {
         b.field("?N", {0, 0, 400, 200}, "@n10.2", [] { return Value(5); }).aligned(Align::Right);
     },
     {}},
    {"a figure kept in its box by a narrower face",
     [](Band& b) {
         b.field("?N", {0, 0, 620, 200}, "@n14.2b", [] { return Value(Decimal::from_text("2065045.27")); })
             .aligned(Align::Right)
             .kept_in_box(6);
     },
     {}},
    {"the same figure bound to its field, fitted by default",
     [](Band& b) {
         b.field("?N", {0, 0, 620, 200}, "@n14.2b", [] {
              return Value(Decimal::from_text("2065045.27"));
          }).aligned(Align::Right);
     },
     {}},
    {"the same figure as a fixed text",
     [](Band& b) {
         b.string("?N", {0, 0, 620, 200}, "2,065,045.27").aligned(Align::Right);
     },
     {LayoutFault::TextCut}},
    {"a picture over a text",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.image("?PHOTO", {200, 0, 400, 300}, picture_file());
     },
     {LayoutFault::PictureOverText}},
    {"a picture beside a text",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.image("?PHOTO", {400, 0, 400, 300}, picture_file());
     },
     {}},
    {"a slanted line through a text",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.line("?DIAGONAL", {0, 200, 400, -200});
     },
     {LayoutFault::SlantThroughText}},
    {"a slanted line clear of a text",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.line("?DIAGONAL", {400, 200, 400, -200});
     },
     {}},
    {"a box edge through the top of a text's capitals",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.box("?FRAME", {0, 45, 1000, 300}, kBlack);
     },
     {LayoutFault::EdgeThroughTop}},
    {"a box's edge whose pen reaches a text's capitals",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.box("?FRAME", {0, -300, 1000, 333}, kBlack);
     },
     {LayoutFault::EdgeThroughTop}},
    {"a box's edge clear above a text's capitals",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "MMMM").with_font(kCourier);
         b.box("?FRAME", {0, -300, 1000, 300}, kBlack);
     },
     {}},
    {"a box's top edge through a caption's descenders",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "pppp").with_font(kCourier);
         b.box("?BOX", {0, 125, 300, 300}, kBlack);
     },
     {LayoutFault::EdgeThroughTop}},
    {"a rule clear under a caption's descenders",
     [](Band& b) {
         b.string("?T", {0, 0, 1000, 200}, "pppp").with_font(kCourier);
         b.line("?RULE", {0, 200, 1000, 0});
     },
     {}},
    {"a text marked to be cut at its box",
     [](Band& b) {
         b.string("?T", {0, 0, 320, 200}, "MMMM").with_font(kCourier).cut_to_box();
     },
     {}},
};

std::vector<std::string> file_bytes(const std::vector<std::string>& files) {
    std::vector<std::string> out;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out.push_back(s.str());
    }
    return out;
}

class LayoutCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        picture_file() = (dir / "photo.png").string();
        ASSERT_TRUE(testing::write_test_png(picture_file(), 40, 30));
    }
    qal::testing::TempFolder dir;
    int run = 0;
    std::vector<std::string> pages_of(Report& r) {
        const int n = ++run;
        r.set_page_file_namer([this, n](int page) {
            return (dir / ("r" + std::to_string(n) + "p" + std::to_string(page) + ".wmf")).string();
        });
        r.print("?CASE");
        r.end_report();
        return file_bytes(r.pages());
    }
};

TEST_F(LayoutCheckTest, FindsEachFaultAndOnlyThoseWithoutChangingThePage) {
    for (const CheckCase& c : kCases) {
        Report checked(page_with(c.controls));
        checked.check_layout();
        const std::vector<std::string> with_check = pages_of(checked);
        std::vector<LayoutFault> found;
        for (const LayoutFinding& f : checked.layout_findings()) {
            found.push_back(f.fault);
            EXPECT_EQ(f.report, "Check Test") << c.what;
            EXPECT_EQ(f.page, 1) << c.what;
            EXPECT_EQ(f.band, "?CASE") << c.what;
        }
        EXPECT_EQ(found, c.faults) << c.what;
        ASSERT_EQ(with_check.size(), 1u) << c.what << ": the run goes on";
        if (c.faults == std::vector{LayoutFault::PastPaperEdge}) continue;
        Report plain(page_with(c.controls));
        EXPECT_EQ(pages_of(plain), with_check) << c.what;
    }
}

TEST_F(LayoutCheckTest, OffABandPastThePapersEdgeStillStopsTheReport) {
    Report r(page_with([](Band& b) { b.string("?T", {7400, 0, 800, 200}, "edge"); }));
    EXPECT_TRUE(pages_of(r).empty());
    EXPECT_TRUE(r.failed());
    EXPECT_TRUE(r.layout_findings().empty());
}

// Dark pixels of the page's only text, drawn at 150 dpi.
int ink_of(const std::string& page, const std::string& png) {
    EXPECT_TRUE(render_png(page, png, 150).ok);
    const testing::Ink ink = testing::read_ink(png);
    int n = 0;
    for (bool d : ink.dark) n += d;
    return n;
}

TEST_F(LayoutCheckTest, ThePlayerCutsExactlyWhatTheCheckCallsCut) {
    struct Case {
        Mils width;
        bool cut;
    };
    int whole = 0;
    for (const Case& c : {Case{3000, false}, Case{340, false}, Case{320, true}}) {
        Report r(page_with([&](Band& b) {
            b.string("?T", {0, 0, c.width, 200}, "MMMM").with_font(kCourier);
        }));
        r.check_layout();
        ASSERT_EQ(pages_of(r).size(), 1u);
        EXPECT_EQ(r.layout_findings().size(), c.cut ? 1u : 0u) << c.width;
        const int ink = ink_of(r.pages()[0], (dir / ("w" + std::to_string(c.width) + ".png")).string());
        if (!whole) whole = ink;
        if (c.cut)
            EXPECT_LT(ink, whole) << c.width;
        else
            EXPECT_EQ(ink, whole) << c.width;
    }
}

TEST_F(LayoutCheckTest, TheSwitchAppendsOneTabSeparatedLineAFinding) {
    const std::string file = (dir / "findings.txt").string();
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", file.c_str(), 1), 0);
    for (int i = 0; i < 2; ++i) {
        Report r(page_with([](Band& b) { b.string("?T", {0, 0, 320, 200}, "MMMM").with_font(kCourier); }));
        pages_of(r);
    }
    ::unsetenv("QALPR_LAYOUT_CHECK");
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>(2, "Check Test\t1\t?CASE\t?T\tMMMM\ttext cut")));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

// A text of varying length keeps the face it was laid out in while it fits, then takes the
// narrow face, then smaller sizes of it down to the smallest, and the check finds it whole.
TEST_F(LayoutCheckTest, AFittedTextTakesTheLargestFaceItsBoxHolds) {
    const std::string name = "NORTHERN OHIO MECHANICAL & ELECTRICAL CO";
    const Font arial{"Arial", 10};
    const double at_ten = inked_span(arial, name, 0).right;
    const double narrow = inked_span(Font{"Arial Narrow", 10}, name, 0).right;
    ASSERT_LT(narrow, at_ten);
    struct Case {
        Mils width;
        const char* face;
        bool smaller;  // than 10 points
    };
    for (const Case& c : {Case{static_cast<Mils>(at_ten) + 10, "Arial", false},
                          Case{static_cast<Mils>(narrow) + 10, "Arial Narrow", false},
                          Case{static_cast<Mils>(narrow * 0.75), "Arial Narrow", true}}) {
        const Font f = fitting_font(arial, name, c.width, 4);
        EXPECT_EQ(f.name, c.face) << c.width;
        EXPECT_EQ(f.size < 10, c.smaller) << c.width;
        Report r(page_with([&](Band& b) { b.string("?T", {0, 0, c.width, 200}, name).with_font(f); }));
        r.check_layout();
        ASSERT_EQ(pages_of(r).size(), 1u);
        EXPECT_TRUE(r.layout_findings().empty()) << c.width;
    }
    EXPECT_EQ(fitting_font(arial, name, 100, 6).size, 6) << "the smallest when nothing fits";
    EXPECT_EQ(fitting_font(arial, "          1,771.00",
                           static_cast<Mils>(inked_span(arial, "1,771.00", 0).right) + 10, 6),
              arial)
        << "a figure's padding is no ink";
}

// A value set where clear_after puts it reads apart from its caption in any face; set half a
// blank nearer, the two run together.
TEST_F(LayoutCheckTest, AValueClearAfterItsCaptionStandsABlankPastItsInk) {
    // Courier New's blank is 0.6 em: 83.33 thousandths at 10 points.
    const double ink = inked_span(kCourier, "MMMM", 0).right;
    EXPECT_GT(clear_after(kCourier, "MMMM", 0), ink + 83.3);
    EXPECT_LE(clear_after(kCourier, "MMMM", 0), ink + 84.4);
    for (const Font& f : {kCourier, Font{"Arial", 12}, Font{"Arial Narrow", 7}}) {
        const Mils at = clear_after(f, "Hired:", 156);
        for (const auto& [x, faults] : {std::pair{at, std::vector<LayoutFault>{}},
                                        std::pair{at - static_cast<Mils>(blank_width(f) / 2),
                                                  std::vector{LayoutFault::TextsRunTogether}}}) {
            Report r(page_with([&](Band& b) {
                b.string("?CAPTION", {156, 0, 1000, 200}, "Hired:").with_font(f);
                b.string("?DATE", {x, 0, 900, 200}, "12/01/20").with_font(f);
            }));
            r.check_layout();
            ASSERT_EQ(pages_of(r).size(), 1u);
            std::vector<LayoutFault> found;
            for (const LayoutFinding& finding : r.layout_findings()) found.push_back(finding.fault);
            EXPECT_EQ(found, faults) << f.name << " " << f.size << " at " << x;
        }
    }
}

}  // namespace
}  // namespace qal::report
