#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/report/font_map.h"
#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "testing/pictures/page_words.h"
#include "testing/pictures/png_compare.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

namespace fs = std::filesystem;
using qal::testing::png_difference;
using qal::testing::PngDifference;

// Pages of reference layouts are compared with stored pictures and words; set
// QALPR_UPDATE_GOLDEN=1 to store new ones after an intended change.
fs::path golden_dir() {
    const char* src = std::getenv("QALPR_SOURCE_DIR");
    return fs::path(src ? src : ".") / "platform/report/tests/golden";
}

ReportLayout card(Mils height = 3000) {
    ReportLayout l;
    l.paper = kPaperCustom;
    l.paper_width = 4000;
    l.paper_height = height;
    l.body = {100, 100, 3800, height - 200};
    l.font = {"Arial", 8};
    return l;
}

void side_by_side(ReportLayout& l) {
    Band& cell = l.detail("?W2CELL", 700, 1900);
    cell.box("?CELLBOX", {20, 20, 1860, 660}, kBlack);
    cell.field("?CELLTEXT", {80, 60, 1700, 160}, "");
    Band& half = l.detail("?HALF", 250, 1900);
    half.string("?HALFTEXT", {80, 40, 1700, 160}, "");
}

void side_by_side_print(Report& r) {
    int n = 0;
    r.bind("?CELLTEXT", [&n] { return Value("Copy " + std::to_string(n)); });
    for (n = 1; n <= 4; ++n) r.print("?W2CELL");
    for (int i = 0; i < 3; ++i) {
        r.control("?HALFTEXT")->text = "Half " + std::to_string(i);
        r.print("?HALF");
    }
}

void shading(ReportLayout& l) {
    Band& head = l.detail("?HEAD", 300);
    head.box("?HEADERSHADING", {0, 0, 3800, 280}, kNoColor, rgb(0xD7, 0xFF, 0xD7));
    head.string("?TITLE", {100, 40, 3000, 200}, "Readability Bars")
        .with_font({"Arial", 10, rgb(0, 0, 128), FONT_BOLD});
    Band& line = l.detail("?BAR", 200);
    line.string("?BARTEXT", {100, 20, 2000, 160}, "");
    l.detail("?SHAPES", 800).ellipse("?DOT", {200, 100, 1200, 600}, rgb(128, 0, 0), rgb(255, 200, 120));
}

void shading_print(Report& r) {
    r.print("?HEAD");
    for (int i = 0; i < 8; ++i) {
        r.band("?BAR")->background = i % 6 < 3 ? rgb(0xD7, 0xFF, 0xD7) : kNoColor;
        r.control("?BARTEXT")->text = "Line " + std::to_string(i + 1);
        r.print("?BAR");
    }
    r.print("?SHAPES");
}

void fonts(ReportLayout& l) {
    Band& b = l.detail("?FONT", 260);
    b.string("?SAMPLE", {0, 0, 3800, 260}, "");
    Band& a = l.detail("?ALIGNED", 260);
    a.string("?LEFT", {0, 0, 1200, 200}, "left");
    a.string("?CENTER", {1300, 0, 1200, 200}, "centre").aligned(Align::Center);
    a.string("?RIGHT", {2600, 0, 1200, 200}, "right").aligned(Align::Right);
    a.line("?GUIDE", {2600, 200, 1200, 0}, 5);
}

void fonts_print(Report& r) {
    const Font samples[] = {{"Arial", 10},
                            {"Arial Narrow", 10},
                            {"Courier New", 10},
                            {"Times New Roman", 10},
                            {"Segoe UI", 10},
                            {"Arial", 12, kBlack, FONT_BOLD},
                            {"Arial", 9, rgb(200, 0, 0), FONT_ITALIC | FONT_UNDERLINE}};
    for (const Font& f : samples) {
        Control* c = r.control("?SAMPLE");
        c->font = f;
        c->text = f.name + " 0123456789 Wage $1,234.56";
        r.print("?FONT");
    }
    r.print("?ALIGNED");
}

void rules(ReportLayout& l) {
    Band& b = l.detail("?RULES", 1500);
    b.line("?THIN", {0, 50, 3800, 0}, 0);
    b.line("?THICK", {0, 200, 3800, 0}, 30);
    b.line("?DIAGONAL", {0, 300, 1000, 600}, 10);
    b.box("?BORDER", {1200, 300, 1000, 600}, rgb(0, 0, 200), kNoColor);
    b.box("?FILLED", {2400, 300, 1000, 600}, kBlack, rgb(220, 220, 220));
    b.check("?YES", {0, 1100, 1500, 160}, "Checked").checked = true;
    b.check("?NO", {1800, 1100, 1500, 160}, "Not checked");
}

void rules_print(Report& r) {
    r.print("?RULES");
}

struct GoldenCase {
    const char* name;
    std::function<void(ReportLayout&)> layout;
    std::function<void(Report&)> print;
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, PageLooksAsStored) {
    const GoldenCase& c = GetParam();
    qal::testing::TempFolder dir;
    ReportLayout l = card();
    c.layout(l);
    Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
    c.print(r);
    ASSERT_TRUE(r.end_report());
    ASSERT_EQ(r.pages().size(), 1u);
    std::string png = (dir / "page.png").string();
    ASSERT_TRUE(render_png(r.pages()[0], png, 72).ok);
    // The same page as a PDF for its words.
    const std::string pdf = (dir / "page.pdf").string();
    ASSERT_TRUE(render_pdf(r.pages(), pdf).ok);
    fs::path golden = golden_dir() / (std::string(c.name) + ".png");
    if (std::getenv("QALPR_UPDATE_GOLDEN")) {
        fs::copy_file(png, golden, fs::copy_options::overwrite_existing);
        EXPECT_EQ(qal::testing::golden_words_difference(pdf, 1, golden.string(), true), "");
        GTEST_SKIP() << "stored " << golden;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " missing; run with QALPR_UPDATE_GOLDEN=1";
    PngDifference d = png_difference(png, golden.string());
    EXPECT_TRUE(d.same_size);
    EXPECT_LT(d.share, 0.005) << c.name << ": " << d.share * 100 << "% of pixels differ; see " << png;
    EXPECT_EQ(qal::testing::golden_words_difference(pdf, 1, golden.string(), false), "") << c.name;
    if (HasFailure())
        fs::copy_file(png, fs::temp_directory_path() / (std::string(c.name) + "-actual.png"),
                      fs::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Golden,
                         ::testing::Values(GoldenCase{"side_by_side", side_by_side, side_by_side_print},
                                           GoldenCase{"shading", shading, shading_print},
                                           GoldenCase{"fonts", fonts, fonts_print},
                                           GoldenCase{"rules", rules, rules_print}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Golden, ComparisonSeesALayoutChange) {
    qal::testing::TempFolder dir;
    std::string pngs[2];
    for (int shift = 0; shift < 2; ++shift) {
        ReportLayout l = card();
        rules(l);
        l.control("?FILLED")->at.y += shift * 200;
        Report r(std::move(l));
        r.set_page_file_namer([&](int) { return (dir / ("p" + std::to_string(shift) + ".wmf")).string(); });
        rules_print(r);
        r.end_report();
        pngs[shift] = (dir / ("s" + std::to_string(shift) + ".png")).string();
        ASSERT_TRUE(render_png(r.pages()[0], pngs[shift], 72).ok);
    }
    EXPECT_GT(png_difference(pngs[0], pngs[1]).share, 0.005);
    EXPECT_EQ(png_difference(pngs[0], pngs[0]).share, 0.0);
}

TEST(Fonts, LayoutNamesResolveToInstalledMetricCompatibleFaces) {
    const std::pair<const char*, const char*> cases[] = {{"Arial", "Liberation Sans"},
                                                         {"arial narrow", "Liberation Sans Narrow"},
                                                         {"Courier New", "Liberation Mono"},
                                                         {"Times New Roman", "Liberation Serif"},
                                                         {"Segoe UI", "DejaVu Sans"}};
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* ctx = pango_font_map_create_context(map);
    for (auto [layout, installed] : cases) {
        EXPECT_EQ(installed_family(layout), installed);
        PangoFontDescription* desc = pango_font_description_from_string(installed_family(layout).c_str());
        PangoFont* font = pango_font_map_load_font(map, ctx, desc);
        ASSERT_NE(font, nullptr) << layout;
        PangoFontDescription* got = pango_font_describe(font);
        EXPECT_STREQ(pango_font_description_get_family(got), installed) << layout << " is not installed";
        pango_font_description_free(got);
        pango_font_description_free(desc);
        g_object_unref(font);
    }
    EXPECT_EQ(installed_family("Wingdings"), "Wingdings");
    g_object_unref(ctx);
    g_object_unref(map);
}

std::string run_tool(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST(Pdf, PagesBecomeOneVectorPdfWithEmbeddedFonts) {
    qal::testing::TempFolder dir;
    ReportLayout l;
    l.body = {500, 1500, 7500, 600};
    l.header({500, 500, 7500, 800}).string("?TITLE", {0, 0, 4000, 200}, "Payroll Batch Proof Listing");
    l.footer({500, 10000, 7500, 400}).page_number("?PAGENO", {0, 0, 2000, 200}, "Page {n} of {m}");
    l.detail("?DETAIL", 200)
        .string("?LINE", {0, 0, 3000, 200}, "Regular Hours 40.00")
        .with_font({"Courier New", 9});
    Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
    for (int i = 0; i < 8; ++i) r.print("?DETAIL");
    r.end_report();
    ASSERT_EQ(r.pages().size(), 3u);
    std::vector<std::string> files = r.pages();
    std::string junk = (dir / "junk.wmf").string();
    std::ofstream(junk) << "not a page";
    files.insert(files.begin() + 1, junk);
    std::string pdf = (dir / "out.pdf").string();
    const mode_t umask_before = ::umask(022);
    RenderResult res = render_pdf(files, pdf);
    ::umask(umask_before);
    EXPECT_TRUE(res.ok);
    // Reports hold pay figures: their owner's alone.
    EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(res.pages, 3);  // the junk file is left out
    std::ifstream in(pdf, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    if (!fs::exists("/usr/bin/pdftotext") || !fs::exists("/usr/bin/pdffonts"))
        GTEST_SKIP() << "poppler-utils missing";
    std::string text = run_tool("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Payroll Batch Proof Listing"), std::string::npos);
    EXPECT_NE(text.find("Page 2 of 3"), std::string::npos);
    std::string fonts = run_tool("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "a font is not embedded:\n" << fonts;
    std::string info = run_tool("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
}

// Shapes of one pen and brush that touch, outlines of two pens in turn, texts of two colours
// between them and on a shaded box: what a PDF may draw in fewer strokes must still look drawn
// one by one.
void overlaps(ReportLayout& l) {
    Band& b = l.detail("?OVERLAPS", 2600);
    b.box("?UNDER", {100, 100, 1200, 700}, kBlack, kWhite);
    b.box("?OVER", {700, 400, 1200, 700}, kBlack, kWhite);
    b.box("?APART", {2200, 100, 600, 300}, kBlack, kWhite);
    b.ellipse("?RING", {2900, 100, 600, 300}, kBlack, kWhite);
    b.box("?SHADE", {2200, 600, 1400, 500}, kNoColor, rgb(0, 0, 128));
    b.string("?ONSHADE", {2300, 700, 1200, 200}, "On the shade");
    b.line("?RULE1", {100, 1300, 3400, 0}, 5);
    b.string("?RED", {100, 1400, 1000, 200}, "Red text").with_font({"Arial", 10, rgb(200, 0, 0)});
    b.string("?BLUE", {1100, 1400, 700, 200}, "Blue text").with_font({"Arial", 10, rgb(0, 0, 200)});
    b.line("?RULE2", {100, 1650, 3400, 0}, 30);
    b.string("?BLACK", {1800, 1400, 1600, 200}, "Black text");
    b.line("?RULE3", {100, 1900, 3400, 0}, 5);
    b.check("?TICK1", {100, 2100, 1000, 160}, "One").checked = true;
    b.check("?TICK2", {1200, 2100, 1000, 160}, "Two").checked = true;
    b.box("?COVER", {2400, 1800, 800, 600}, kNoColor, kWhite);
}

void overlaps_print(Report& r) {
    r.print("?OVERLAPS");
}

// Pixels that differ strongly between two images of one size; -1 when the sizes differ.
long strong_differences(const std::string& a, const std::string& b) {
    const PngDifference d = png_difference(a, b);
    if (!d.same_size) return -1;
    cairo_surface_t* s = cairo_image_surface_create_from_png(a.c_str());
    const long pixels = long(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s);
    cairo_surface_destroy(s);
    return std::lround(d.share * double(pixels));
}

// Dark pixels of a PNG inside a rectangle given in thousandths of an inch.
long dark_pixels(const std::string& png, double dpi, const Rect& r) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    long dark = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const auto px = [dpi](Mils m) { return static_cast<int>(std::lround(m * dpi / 1000.0)); };
        for (int y = std::max(0, px(r.y)); y < std::min(h, px(r.bottom())); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                     y * cairo_image_surface_get_stride(s));
            for (int x = std::max(0, px(r.x)); x < std::min(w, px(r.right())); ++x)
                if (((row[x] >> 16) & 0xFF) < 128 || ((row[x] >> 8) & 0xFF) < 128 || (row[x] & 0xFF) < 128)
                    ++dark;
        }
    }
    cairo_surface_destroy(s);
    return dark;
}

// A text wider than its box is cut at the box's edge; blanks past it (a number's padding) draw
// nothing, so what they leave is drawn whole, and an underline under them is cut as the text.
TEST(Pdf, ATextIsCutAtItsBoxButItsBlanksCutNothing) {
    if (!fs::exists("/usr/bin/pdftocairo")) GTEST_SKIP() << "poppler-utils missing";
    struct Case {
        const char* name;
        const char* text;
        const char* picture;
        Align align;
        Font font;
        const char* printed;  // what pdftotext finds; empty: nothing asked
    };
    const Font narrow{"Arial Narrow", 8}, underlined{"Arial", 8, kBlack, FONT_UNDERLINE};
    const Case cases[] = {
        {"a padded number in a narrow box", "1234.5", "@n-15.2", Align::Right, narrow, "1,234.50"},
        {"a name past the right edge", "WWWWWWWWWWWWWWWWWWWW", "", Align::Left, narrow, ""},
        {"a padded text past the left edge", "    WWWWWWWWWWWWWWWWWWWW", "", Align::Right, narrow, ""},
        {"an underline under blanks past the edge", "AB                                        ", "",
         Align::Left, underlined, "AB"},
    };
    constexpr Mils kLeft = 1500, kWidth = 420, kRow = 400;
    for (PageRenderer::Runs runs : {PageRenderer::Runs::Joined, PageRenderer::Runs::OneByOne}) {
        qal::testing::TempFolder dir;
        ReportLayout l = card();
        Band& b = l.detail("?CASE", kRow);
        b.field("?TEXT", {kLeft, 100, kWidth, 160}, "");
        Report r(std::move(l));
        r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
        for (const Case& c : cases) {
            Control* t = r.control("?TEXT");
            t->picture = c.picture;
            t->align = c.align;
            t->font = c.font;
            const std::string value = c.text;
            r.bind("?TEXT",
                   [value, &c] { return *c.picture ? Value(Decimal::from_text(value)) : Value(value); });
            r.print("?CASE");
        }
        ASSERT_TRUE(r.end_report());
        ASSERT_EQ(r.pages().size(), 1u);
        const std::string pdf = (dir / "page.pdf").string(), png = (dir / "page").string();
        ASSERT_TRUE(render_pdf(r.pages(), pdf, runs).ok);
        run_tool("pdftocairo -png -r 144 -singlefile '" + pdf + "' '" + png + "'");
        const std::string text = run_tool("pdftotext -layout '" + pdf + "' -");
        Mils top = 100 + 100;  // the body's top, then the box's
        for (const Case& c : cases) {
            const bool joined = runs == PageRenderer::Runs::Joined;
            SCOPED_TRACE(std::string(c.name) + (joined ? ", joined" : ", one by one"));
            const Mils box = 100 + kLeft;
            EXPECT_GT(dark_pixels(png + ".png", 144, {box, top - 20, kWidth, 200}), 20);
            // Beyond either edge of the box, two pixels off for shading.
            EXPECT_EQ(dark_pixels(png + ".png", 144, {box - 1200, top - 60, 1180, 280}), 0);
            EXPECT_EQ(dark_pixels(png + ".png", 144, {box + kWidth + 20, top - 60, 1200, 280}), 0);
            if (*c.printed) {
                EXPECT_NE(text.find(c.printed), std::string::npos) << text;
            }
            top += kRow;
        }
    }
}

TEST(Pdf, RunsDrawnTogetherLookAsDrawnOneByOne) {
    if (!fs::exists("/usr/bin/pdftocairo")) GTEST_SKIP() << "poppler-utils missing";
    const GoldenCase cases[] = {{"side_by_side", side_by_side, side_by_side_print},
                                {"shading", shading, shading_print},
                                {"fonts", fonts, fonts_print},
                                {"rules", rules, rules_print},
                                {"overlaps", overlaps, overlaps_print}};
    for (const GoldenCase& c : cases) {
        qal::testing::TempFolder dir;
        ReportLayout l = card();
        c.layout(l);
        Report r(std::move(l));
        r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
        c.print(r);
        ASSERT_TRUE(r.end_report());
        std::string pngs[2];
        for (PageRenderer::Runs runs : {PageRenderer::Runs::Joined, PageRenderer::Runs::OneByOne}) {
            const std::string name =
                (dir / (runs == PageRenderer::Runs::Joined ? "joined" : "single")).string();
            ASSERT_TRUE(render_pdf(r.pages(), name + ".pdf", runs).ok);
            run_tool("pdftocairo -png -r 144 -singlefile '" + name + ".pdf' '" + name + "'");
            pngs[runs == PageRenderer::Runs::Joined ? 0 : 1] = name + ".png";
        }
        // Edges where two strokes met may shade a little apart; an uncovered or lost outline,
        // a text or a fill out of turn differs over far more.
        const long differing = strong_differences(pngs[0], pngs[1]);
        EXPECT_GE(differing, 0) << c.name;
        EXPECT_LT(differing, 20) << c.name;
    }
}

TEST(Pdf, NamesBeyondTheCodePagePrintWhole) {
    qal::testing::TempFolder dir;
    ReportLayout l;
    l.body = {500, 1500, 7500, 2000};
    l.detail("?DETAIL", 200).string("?NAME", {0, 0, 5000, 200}, "");
    Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
    for (const char* name : {"Łukasz Nguyễn", "Zoë Ødegård"}) {
        r.control("?NAME")->text = name;
        r.print("?DETAIL");
    }
    ASSERT_TRUE(r.end_report());
    std::string pdf = (dir / "names.pdf").string();
    ASSERT_TRUE(render_pdf(r.pages(), pdf).ok);
    if (!fs::exists("/usr/bin/pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    std::string text = run_tool("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Łukasz Nguyễn"), std::string::npos) << text;
    EXPECT_NE(text.find("Zoë Ødegård"), std::string::npos) << text;
}

TEST(Png, ResolutionSetsTheImageSize) {
    qal::testing::TempFolder dir;
    ReportLayout l = card();
    rules(l);
    Report r(std::move(l));
    r.set_page_file_namer([&](int) { return (dir / "p.wmf").string(); });
    rules_print(r);
    r.end_report();
    for (double dpi : {72.0, 150.0}) {
        std::string png = (dir / "p.png").string();
        ASSERT_TRUE(render_png(r.pages()[0], png, dpi).ok);
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        EXPECT_EQ(cairo_image_surface_get_width(s), int(4 * dpi));
        EXPECT_EQ(cairo_image_surface_get_height(s), int(3 * dpi));
        cairo_surface_destroy(s);
    }
    EXPECT_FALSE(render_png((dir / "missing.wmf").string(), (dir / "x.png").string()).ok);
}

}  // namespace
}  // namespace qal::report
