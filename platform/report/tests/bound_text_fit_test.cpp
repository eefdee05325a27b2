// A text bound to a record field prints whole at the field's full width: in its own face while
// that holds it, then the narrow face, then smaller down to 6 points, then on a second line where
// its box is tall enough; what even that cannot hold the layout check calls cut. Fixed texts and
// a form's fixed-width fields keep the face they were laid out in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "platform/report/text_ink.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

const std::string kStreet = "4500 Martin Luther King Jr Blvd Apt 12";  // 38 characters
const Font kArial{"Arial", 10};
const Font kNarrow{"Arial Narrow", 10};
const Font kNarrowSix{"Arial Narrow", 6};

Mils ink_width(const Font& f, const std::string& text) {
    const InkSpan ink = inked_span(f, text, 0);
    return static_cast<Mils>(ink.right - ink.left);
}

struct FitCase {
    const char* what;
    std::function<void(Band&)> controls;
    std::string face;                   // the face every line of the text prints in
    bool smaller;                       // than the 10 points it was laid out in
    std::size_t lines;                  // of the text on the page
    std::vector<std::string> expected;  // the lines, when more than one
    bool cut;                           // the check finds it cut
};

Control& bound(Band& b, Rect at, std::string text) {
    return b.field("?F", at, "", [text] { return Value(text); });
}

std::vector<FitCase> cases() {
    const Mils at_ten = ink_width(kArial, kStreet), narrow = ink_width(kNarrow, kStreet),
               six = ink_width(kNarrowSix, kStreet);
    const std::string figure = "98,765,432.10";
    return {
        {"a bound text its box holds",
         [=](Band& b) {
             bound(b, {0, 0, at_ten + 20, 200}, kStreet);
         },
         "Arial",
         false,
         1,
         {},
         false},
        {"a bound text the narrow face holds",
         [=](Band& b) {
             bound(b, {0, 0, narrow + 20, 200}, kStreet);
         },
         "Arial Narrow",
         false,
         1,
         {},
         false},
        {"a bound text a smaller size holds",
         [=](Band& b) {
             bound(b, {0, 0, narrow * 3 / 4, 200}, kStreet);
         },
         "Arial Narrow",
         true,
         1,
         {},
         false},
        {"a bound text right-aligned in a smaller size",
         [=](Band& b) {
             bound(b, {0, 0, narrow * 3 / 4, 200}, kStreet).aligned(Align::Right);
         },
         "Arial Narrow",
         true,
         1,
         {},
         false},
        {"a bound text on two lines of a tall box",
         [=](Band& b) {
             bound(b, {0, 0, six * 3 / 5, 300}, kStreet);
         },
         "Arial Narrow",
         true,
         2,
         {},
         false},
        {"a bound text on as many lines as the box takes",
         [=](Band& b) {
             bound(b, {0, 0, six * 3 / 5, 480}, kStreet);
         },
         "Arial Narrow",
         true,
         3,
         {},
         false},
        {"a bound text too long for a short box",
         [=](Band& b) {
             bound(b, {0, 0, six * 3 / 5, 150}, kStreet);
         },
         "Arial Narrow",
         true,
         1,
         {},
         true},
        {"a figure is never broken over lines",
         [=](Band& b) {
             b.field("?F", {0, 0, ink_width(kNarrowSix, figure) * 3 / 4, 600}, "@n-14.2", [] {
                  return Value(Decimal::from_text("98765432.10"));
              }).aligned(Align::Right);
         },
         "Arial Narrow",
         true,
         1,
         {},
         true},
        {"a bound text always wrapped, too long for its lines",
         [=](Band& b) {
             bound(b, {0, 0, at_ten / 3, 400}, kStreet).wrapped();
         },
         "Arial Narrow",
         true,
         2,
         {},
         false},
        {"a fixed text keeps its face",
         [=](Band& b) {
             b.string("?F", {0, 0, narrow + 20, 200}, kStreet);
         },
         "Arial",
         false,
         1,
         {},
         true},
        {"a form's fixed-width field keeps its face",
         [=](Band& b) {
             bound(b, {0, 0, narrow + 20, 200}, kStreet).cut_to_box();
         },
         "Arial",
         false,
         1,
         {},
         false},
    };
}

TEST(BoundTextFit, TheLargestFaceThenASecondLineThenTheCheckSaysCut) {
    qal::testing::TempFolder dir;
    int run = 0;
    for (const FitCase& c : cases()) {
        ReportLayout l;
        l.title = "Fit Test";
        l.body = {500, 500, 7500, 9000};
        c.controls(l.detail("?ROW", 1000));
        Report r(std::move(l));
        r.check_layout();
        r.set_page_file_namer([&](int page) {
            return (dir / (std::to_string(++run) + "-" + std::to_string(page) + ".wmf")).string();
        });
        ASSERT_TRUE(r.print("?ROW")) << c.what;
        ASSERT_TRUE(r.end_report()) << c.what;
        ASSERT_EQ(r.pages().size(), 1u) << c.what;
        const std::vector<PageText> texts = testing::page_texts(r.pages()[0]);
        ASSERT_EQ(texts.size(), c.lines) << c.what;
        std::string joined;
        for (const PageText& t : texts) {
            EXPECT_EQ(t.font.name, c.face) << c.what;
            EXPECT_EQ(t.font.size < 10, c.smaller) << c.what << ": " << t.font.size << " points";
            EXPECT_GE(t.font.size, 6) << c.what;
            joined += (joined.empty() ? "" : " ") + t.text;
        }
        if (!c.expected.empty()) {
            std::vector<std::string> lines;
            for (const PageText& t : texts) lines.push_back(t.text);
            EXPECT_EQ(lines, c.expected) << c.what;
        }
        if (c.lines > 1) {
            EXPECT_EQ(joined, kStreet) << c.what << ": every word, once, in order";
        }
        std::vector<LayoutFault> found;
        for (const LayoutFinding& f : r.layout_findings()) found.push_back(f.fault);
        EXPECT_EQ(found, c.cut ? std::vector{LayoutFault::TextCut} : std::vector<LayoutFault>{}) << c.what;
    }
}

}  // namespace
}  // namespace qal::report
