#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/report/report.h"
#include "platform/report/tests/page_test_support.h"
#include "platform/runtime/picture.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

using testing::page_has;
using testing::page_strings;
using testing::page_texts;

// A letter page with a one-inch header, a footer with the page of pages and a detail area
// of exactly `rows` bands of 0.2 inch.
ReportLayout small_layout(int rows) {
    ReportLayout l;
    l.body = {500, 1500, 7500, 200 * rows};
    l.header({500, 500, 7500, 800}).string("?COMPANYNAME", {0, 0, 4000, 200}, "Dornvale Test Co");
    l.footer({500, 10000, 7500, 400}).page_number("?REPORTPAGENO", {0, 0, 2000, 200}, "Page {n} of {m}");
    l.detail("?DETAIL", 200).string("?LINE", {0, 0, 3000, 200}, "");
    return l;
}

class ReportEngine : public ::testing::Test {
  protected:
    qal::testing::TempFolder dir;
    int named = 0;
    void name_pages(Report& r) {
        r.set_page_file_namer(
            [this](int page) { return (dir / ("page" + std::to_string(page) + ".wmf")).string(); });
    }
};

TEST_F(ReportEngine, BandThatDoesNotFitStartsANewPageWithHeaderFooterAndPageOfPages) {
    Report r(small_layout(3));
    name_pages(r);
    int hooked = 0;
    r.set_page_hook([&](int page, const std::string&) { EXPECT_EQ(page, ++hooked); });
    for (int i = 1; i <= 7; ++i) {
        r.control("?line")->text = "Line " + std::to_string(i);
        ASSERT_TRUE(r.print("?DETAIL"));
    }
    ASSERT_TRUE(r.end_report());
    ASSERT_EQ(r.pages().size(), 3u);
    EXPECT_EQ(hooked, 3);
    const std::vector<std::vector<std::string>> expected = {
        {"Dornvale Test Co", "Line 1", "Line 2", "Line 3", "Page 1 of 3"},
        {"Dornvale Test Co", "Line 4", "Line 5", "Line 6", "Page 2 of 3"},
        {"Dornvale Test Co", "Line 7", "Page 3 of 3"},
    };
    for (std::size_t p = 0; p < 3; ++p)
        EXPECT_EQ(page_strings(r.pages()[p]), expected[p]) << "page " << p + 1;
}

TEST_F(ReportEngine, PageOfPagesKeepsItsAlignmentWhenPadded) {
    ReportLayout l = small_layout(1);
    l.control("?REPORTPAGENO")->align = Align::Right;
    Report r(std::move(l));
    name_pages(r);
    r.print("?DETAIL");
    r.end_report();
    auto raw = read_page_texts(*WmfPage::load(r.pages()[0]));
    // Right-aligned: the padding goes in front, so the text still ends at the right edge.
    EXPECT_EQ(raw.back().text.substr(raw.back().text.size() - 11), "Page 1 of 1");
    EXPECT_EQ(raw.back().align, Align::Right);
    EXPECT_EQ(raw.back().x, 500 + 2000);
}

TEST_F(ReportEngine, NarrowBandsFlowSideBySideWhileTheyFit) {
    struct Case {
        Mils band_width;
        int per_row;
    };
    for (Case c : {Case{1875, 4}, Case{3750, 2}, Case{2500, 3}, Case{4000, 1}}) {
        ReportLayout l = small_layout(20);
        l.detail("?CELL", 300, c.band_width).string("?CELLTEXT", {0, 0, 1000, 200}, "");
        Report r(std::move(l));
        name_pages(r);
        for (int i = 0; i < 8; ++i) {
            r.control("?CELLTEXT")->text = "c" + std::to_string(i);
            r.print("?CELL");
        }
        r.end_report();
        ASSERT_EQ(r.pages().size(), 1u);
        std::map<std::string, PageText> by_text;
        for (auto& t : page_texts(r.pages()[0])) by_text[t.text] = t;
        for (int i = 0; i < 8; ++i) {
            const PageText& t = by_text["c" + std::to_string(i)];
            EXPECT_EQ(t.x, 500 + (i % c.per_row) * c.band_width) << c.band_width << " cell " << i;
            EXPECT_EQ(t.y, 1500 + (i / c.per_row) * 300) << c.band_width << " cell " << i;
        }
    }
}

TEST_F(ReportEngine, FullWidthBandAfterHalfWidthBandsStartsANewRow) {
    ReportLayout l = small_layout(10);
    l.detail("?HALF", 300, 3750).string("?H", {0, 0, 1000, 200}, "half");
    Report r(std::move(l));
    name_pages(r);
    r.print("?HALF");
    r.control("?LINE")->text = "full";
    r.print("?DETAIL");
    r.end_report();
    std::map<std::string, PageText> by_text;
    for (auto& t : page_texts(r.pages()[0])) by_text[t.text] = t;
    EXPECT_EQ(by_text["full"].x, 500);
    EXPECT_EQ(by_text["full"].y, 1800);
}

// A section's heading stands again over its rows on the page they continue on, and is kept with
// its first row; once the section ends, a page break repeats nothing.
TEST_F(ReportEngine, ASectionsHeadingRepeatsOnThePageItsRowsContinueOn) {
    ReportLayout l = small_layout(4);
    l.detail("?HEADING", 200).string("?TITLE", {0, 0, 3000, 200}, "");
    Report r(std::move(l));
    name_pages(r);
    const auto line = [&r](const std::string& text) {
        r.control("?LINE")->text = text;
        ASSERT_TRUE(r.print("?DETAIL"));
    };
    const auto section = [&](const std::string& title, int rows) {
        r.control("?TITLE")->text = title;
        r.keep_room(2 * 200);  // the heading and its first row
        ASSERT_TRUE(r.print("?HEADING"));
        r.continue_under(r.band("?HEADING"));
        for (int i = 1; i <= rows; ++i) line(title + " row " + std::to_string(i));
        r.continue_under(nullptr);
    };
    line("Opening line");
    line("Second line");
    section("Wages", 3);  // one row on page 1, two under the heading again on page 2
    section("Taxes", 2);  // one row's room left on page 2: the heading goes with its rows to page 3
    line("Closing line");
    line("Last line");  // past the section: no heading over it
    ASSERT_TRUE(r.end_report());
    const std::vector<std::vector<std::string>> expected = {
        {"Dornvale Test Co", "Opening line", "Second line", "Wages", "Wages row 1", "Page 1 of 4"},
        {"Dornvale Test Co", "Wages", "Wages row 2", "Wages row 3", "Page 2 of 4"},
        {"Dornvale Test Co", "Taxes", "Taxes row 1", "Taxes row 2", "Closing line", "Page 3 of 4"},
        {"Dornvale Test Co", "Last line", "Page 4 of 4"},
    };
    ASSERT_EQ(r.pages().size(), 4u);
    for (std::size_t p = 0; p < 4; ++p)
        EXPECT_EQ(page_strings(r.pages()[p]), expected[p]) << "page " << p + 1;
}

TEST_F(ReportEngine, PageBreakBandsNeverMakeEmptyPages) {
    ReportLayout l = small_layout(10);
    l.page_break("?PAGE");
    l.detail("?LAST", 200).page_after = true;
    Report r(std::move(l));
    name_pages(r);
    r.print("?PAGE");  // nothing printed yet: no page
    r.print("?DETAIL");
    r.print("?PAGE");
    r.print("?PAGE");  // the new page is still empty
    r.print("?DETAIL");
    r.print("?LAST");  // ends its page
    r.new_page();
    r.end_report();
    EXPECT_EQ(r.pages().size(), 2u);
}

TEST_F(ReportEngine, BandTallerThanThePagePrintsAloneWithoutLooping) {
    ReportLayout l = small_layout(2);
    l.detail("?TALL", 5000).string("?T", {0, 0, 1000, 200}, "tall");
    Report r(std::move(l));
    name_pages(r);
    r.print("?DETAIL");
    r.print("?TALL");
    r.print("?DETAIL");
    r.end_report();
    ASSERT_EQ(r.pages().size(), 3u);
    EXPECT_TRUE(page_has(r.pages()[1], "tall"));
}

TEST_F(ReportEngine, ControlsAreFoundByNameAndChangesApplyToLaterPrints) {
    ReportLayout l = small_layout(10);
    Band& d = l.detail("?AMOUNTS", 200);
    Decimal amount = Decimal::from_parts(123450, 2);
    d.field("?PRE:RATE", {3000, 0, 1000, 200}, "@n-10.2", [&] {
         return Value(amount);
     }).aligned(Align::Right);
    d.string("?NOTE", {0, 0, 1000, 200}, "shown");
    Report r(std::move(l));
    name_pages(r);
    EXPECT_EQ(r.control("?pre:rate"), r.control("?PRE:RATE"));
    EXPECT_EQ(r.control("?NOSUCH"), nullptr);
    EXPECT_FALSE(r.print("?NOSUCHBAND"));
    r.print("?AMOUNTS");
    amount = Decimal(-7);
    r.control("?NOTE")->hide = true;
    r.control("?PRE:RATE")->font.size = 14;
    r.control("?PRE:RATE")->at.x = 4000;
    r.print("?AMOUNTS");
    r.end_report();
    auto texts = page_texts(r.pages()[0]);
    std::vector<PageText> rates;
    for (auto& t : texts)
        if (t.align == Align::Right) rates.push_back(t);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[0].text, "1,234.50");
    EXPECT_EQ(rates[0].font.size, 10);
    EXPECT_EQ(rates[0].x, 500 + 4000);
    EXPECT_EQ(rates[1].text, "-7.00");
    EXPECT_EQ(rates[1].font.size, 14);
    EXPECT_EQ(rates[1].x, 500 + 5000);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](auto& t) { return t.text == "shown"; }), 1);
}

TEST_F(ReportEngine, FontsComeFromTheControlTheBandOrTheReport) {
    ReportLayout l = small_layout(10);
    l.font = {"Arial Narrow", 8};
    Band& d = l.detail("?FONTS", 200);
    d.font = Font{"Courier New", 9};
    d.string("?BANDFONT", {0, 0, 1000, 200}, "band");
    d.string("?OWNFONT", {1000, 0, 1000, 200}, "own")
        .with_font({"Times New Roman", 12, rgb(200, 0, 0), FONT_BOLD});
    Report r(std::move(l));
    name_pages(r);
    r.print("?FONTS");
    r.end_report();
    std::map<std::string, Font> fonts;
    for (auto& t : page_texts(r.pages()[0])) fonts[t.text] = t.font;
    EXPECT_EQ(fonts["Dornvale Test Co"].name, "Arial Narrow");
    EXPECT_EQ(fonts["band"].name, "Courier New");
    EXPECT_EQ(fonts["band"].size, 9);
    EXPECT_EQ(fonts["own"].name, "Times New Roman");
    EXPECT_EQ(fonts["own"].size, 12);
    EXPECT_EQ(fonts["own"].style, FONT_BOLD);
    EXPECT_EQ(fonts["own"].color, rgb(200, 0, 0));
}

TEST_F(ReportEngine, TextOnAShadedBandStaysReadableWhateverTheShade) {
    struct Case {
        Color shade;
        Color text;
        Color drawn;
    };
    const Case cases[] = {
        {kBlack, kBlack, kWhite},                               // a band shaded black: white text
        {rgb(0, 0, 128), rgb(0, 0, 0), kWhite},                 // dark blue
        {rgb(232, 232, 232), kBlack, kBlack},                   // light grey keeps black
        {rgb(240, 240, 240), kWhite, kBlack},                   // white on near-white turns black
        {rgb(60, 60, 60), rgb(255, 255, 0), rgb(255, 255, 0)},  // a colour that reads is kept
    };
    for (const Case& c : cases) {
        ReportLayout l = small_layout(10);
        Band& d = l.detail("?SHADED", 300);
        d.box("?SHADE", {0, 0, 7500, 300}, c.shade, c.shade);
        d.string("?ONSHADE", {100, 50, 2000, 200}, "heading").with_font({"Arial", 8, c.text, FONT_BOLD});
        Report r(std::move(l));
        name_pages(r);
        r.print("?SHADED");
        r.end_report();
        bool found = false;
        for (auto& t : page_texts(r.pages()[0]))
            if (t.text == "heading") {
                found = true;
                EXPECT_EQ(t.font.color, c.drawn) << std::hex << c.shade << " " << c.text;
            }
        EXPECT_TRUE(found);
        EXPECT_EQ(r.control("?ONSHADE")->font.color, c.text);  // the layout keeps its own colour
    }
}

TEST_F(ReportEngine, BreakGroupsPrintHeadersAndFootersAroundEachKey) {
    ReportLayout l = small_layout(40);
    std::string dept, emp;
    l.detail("?DEPTHEAD", 200).field("?D", {0, 0, 2000, 200}, "", [&] { return Value("dept " + dept); });
    l.detail("?DEPTFOOT", 200).field("?DF", {0, 0, 2000, 200}, "", [&] { return Value("end dept " + dept); });
    l.detail("?EMPHEAD", 200).field("?E", {0, 0, 2000, 200}, "", [&] { return Value("emp " + emp); });
    l.breaks.push_back({"DEPT", [&] { return Value(dept); }, "?DEPTHEAD", "?DEPTFOOT", {"?DETAIL"}});
    l.breaks.push_back({"EMP", [&] { return Value(emp); }, "?EMPHEAD", "", {"?DETAIL"}});
    Report r(std::move(l));
    name_pages(r);
    r.bind("?LINE", [&] { return Value(dept + "/" + emp); });
    const std::pair<const char*, const char*> rows[] = {{"A", "1"}, {"A", "1"}, {"A", "2"}, {"B", "2"}};
    // A footer prints when the next key arrives, yet shows the values of the group it closes.
    for (auto [d, e] : rows) {
        dept = d;
        emp = e;
        r.print("?DETAIL");
    }
    r.end_report();
    std::vector<std::string> got = page_strings(r.pages()[0]);
    const std::vector<std::string> expected = {
        "Dornvale Test Co", "dept A", "emp 1", "A/1", "A/1",        "emp 2",      "A/2",
        "end dept A",       "dept B", "emp 2", "B/2", "end dept B", "Page 1 of 1"};
    EXPECT_EQ(got, expected);
}

TEST_F(ReportEngine, EmptyReportHasNoPages) {
    Report r(small_layout(3));
    name_pages(r);
    EXPECT_TRUE(r.end_report());
    EXPECT_TRUE(r.pages().empty());
    EXPECT_FALSE(r.print("?DETAIL"));  // ended
}

TEST_F(ReportEngine, UnwritablePageFileEndsTheReportWithAnErrorNamingIt) {
    // Page 2 cannot be written: the report stops there, keeps no later page and never counts
    // a page it lost ("Page 3 of 2").
    Report r(small_layout(1));
    const std::string bad = (dir / "missing" / "p2.wmf").string();
    r.set_page_file_namer([&](int page) {
        return page == 2 ? bad : (dir / ("page" + std::to_string(page) + ".wmf")).string();
    });
    EXPECT_TRUE(r.print("?DETAIL"));
    EXPECT_TRUE(r.print("?DETAIL"));
    EXPECT_FALSE(r.print("?DETAIL"));  // page 2 ends here and cannot be written
    EXPECT_TRUE(r.failed());
    EXPECT_NE(r.error().find(bad), std::string::npos) << r.error();
    EXPECT_FALSE(r.print("?DETAIL"));
    EXPECT_FALSE(r.end_report());
    EXPECT_EQ(r.pages().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "page3.wmf"));
}

TEST_F(ReportEngine, BandsPastThePapersEdgeAreAnError) {
    struct Case {
        const char* name;
        Rect control;  // within a detail band at the body's left, 1500 down
        bool fits;
    };
    const Case cases[] = {
        {"inside", {0, 0, 7500, 200}, true},
        {"to the right edge", {7000, 0, 1000, 200}, true},
        {"past the right edge", {7000, 0, 1500, 200}, false},
        {"past the bottom", {0, 9600, 1000, 200}, false},
        {"line back past the left", {0, 0, -600, 0}, false},
    };
    for (const Case& c : cases) {
        ReportLayout l = small_layout(3);
        l.detail("?WIDE", 200).string("?W", c.control, "w");
        Report r(std::move(l));
        name_pages(r);
        EXPECT_EQ(r.print("?WIDE"), c.fits) << c.name;
        EXPECT_EQ(r.end_report(), c.fits) << c.name;
        if (!c.fits) {
            EXPECT_NE(r.error().find("?WIDE runs past the paper's edge"), std::string::npos) << r.error();
            EXPECT_TRUE(r.pages().empty()) << c.name;
        }
    }
    // A footer placed below the paper stops the report at its first page.
    ReportLayout l = small_layout(3);
    l.band("?FOOTER")->at.y = 10900;
    Report r(std::move(l));
    name_pages(r);
    r.print("?DETAIL");
    EXPECT_FALSE(r.end_report());
    EXPECT_NE(r.error().find("?FOOTER"), std::string::npos);
}

TEST_F(ReportEngine, UnicodeNamesReachThePageWholeAndPageCountsStillFit) {
    ReportLayout l = small_layout(3);
    l.control("?REPORTPAGENO")->text = "Strona {n} z {m} – Łódź";
    Report r(std::move(l));
    name_pages(r);
    for (const char* name : {"Łukasz Nguyễn", "Zoë Ødegård", "Иван Петров"}) {
        r.control("?LINE")->text = name;
        r.print("?DETAIL");
    }
    r.end_report();
    EXPECT_EQ(page_strings(r.pages()[0]),
              (std::vector<std::string>{"Dornvale Test Co", "Łukasz Nguyễn", "Zoë Ødegård", "Иван Петров",
                                        "Strona 1 z 1 – Łódź"}));
}

TEST_F(ReportEngine, ImagesAreNamedOnThePageNotCopiedIntoIt) {
    const std::string png = (dir / "logo.png").string();
    // A 300 x 200 logo: as pixels it would add 180 KB to every page.
    ASSERT_TRUE(testing::write_test_png(png, 300, 200));
    ReportLayout l = small_layout(1);
    l.header({500, 500, 7500, 800}).image("?LOGO", {5000, 0, 1500, 1000}, png);
    Report r(std::move(l));
    name_pages(r);
    for (int i = 0; i < 3; ++i) r.print("?DETAIL");
    r.end_report();
    ASSERT_EQ(r.pages().size(), 3u);
    for (const std::string& p : r.pages()) {
        EXPECT_LT(std::filesystem::file_size(p), 4000u) << p;
        auto page = WmfPage::load(p);
        ASSERT_TRUE(page);
        EXPECT_EQ(read_page_images(*page), std::vector<std::string>{std::filesystem::absolute(png).string()});
    }
}

TEST_F(ReportEngine, DefaultPageFilesAreUniqueTemporaryFilesAndCanBeDeleted) {
    Report r(small_layout(1));
    r.print("?DETAIL");
    r.print("?DETAIL");
    r.end_report();
    ASSERT_EQ(r.pages().size(), 2u);
    EXPECT_NE(r.pages()[0], r.pages()[1]);
    for (const auto& p : r.pages()) {
        EXPECT_EQ(std::filesystem::path(p).extension(), ".wmf");
        EXPECT_TRUE(std::filesystem::exists(p));
    }
    std::vector<std::string> files = r.pages();
    r.delete_page_files();
    EXPECT_TRUE(r.pages().empty());
    for (const auto& p : files) EXPECT_FALSE(std::filesystem::exists(p));
}

TEST_F(ReportEngine, APageWrittenOverALongerFileIsThePageAlone) {
    // A namer may hand back a file of an earlier run: what was longer is cut to the page.
    const std::filesystem::path reused = dir / "reused.wmf";
    std::ofstream(reused, std::ios::binary) << std::string(200000, 'x');
    Report r(small_layout(3));
    r.set_page_file_namer([&](int) { return reused.string(); });
    r.control("?LINE")->text = "Only line";
    r.print("?DETAIL");
    ASSERT_TRUE(r.end_report());
    const auto page = WmfPage::load(reused.string());
    ASSERT_TRUE(page);
    EXPECT_EQ(std::filesystem::file_size(reused), page->bytes().size());
    EXPECT_LT(page->bytes().size(), 200000u);
    EXPECT_TRUE(page_has(reused.string(), "Only line"));
    EXPECT_TRUE(page_has(reused.string(), "Page 1 of 1"));
    // Its headers alone give its size and nothing to draw.
    const auto header = WmfPage::load_header(reused.string());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->bounds(), page->bounds());
    EXPECT_EQ(header->units_per_inch(), page->units_per_inch());
    EXPECT_TRUE(read_page_texts(*header).empty());
    EXPECT_FALSE(WmfPage::load_header((dir / "missing.wmf").string()));
    EXPECT_FALSE(WmfPage::load_header(dir.path().string()));
}

TEST_F(ReportEngine, LandscapeSwapsThePaperAndCustomSizesAreKept) {
    ReportLayout l = small_layout(1);
    l.orientation = Orientation::Landscape;
    EXPECT_EQ(l.page_width(), 11000);
    EXPECT_EQ(l.page_height(), 8500);
    l.paper = kPaperCustom;
    l.paper_width = 4000;
    l.paper_height = 6000;
    l.orientation = Orientation::Portrait;
    l.control("?COMPANYNAME")->at.w = 3000;  // the bands must fit the small paper
    l.band("?FOOTER")->at.y = 5000;
    Report r(std::move(l));
    name_pages(r);
    r.print("?DETAIL");
    r.end_report();
    auto page = WmfPage::load(r.pages()[0]);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->bounds(), (Rect{0, 0, 4000, 6000}));
    EXPECT_DOUBLE_EQ(page->width_pt(), 288.0);
}

}  // namespace
}  // namespace qal::report
