#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/MakePageFileName.h"
#include "core/tests/pdf_test_files.h"
#include "core/tests/report_test_support.h"
#include "platform/framework/keys.h"
#include "platform/report/page_renderer.h"
#include "testing/plant_file.h"

namespace qal::core::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> export_rows() {
    std::vector<std::string> rows;
    for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
    return rows;
}

report::PreviewAnswer answer(bool print = false, bool export_rows = false, bool pdf = false,
                             bool email = false) {
    return {print, export_rows, pdf, email};
}

class ReportRunTest : public ReportTest {
  protected:
    int run(TestEmployeeReport& r, std::uint32_t id) {
        ReportFilter = std::to_string(id);
        return r.run();
    }
};

TEST_F(ReportRunTest, PreviewsTheMatchingDefinitionAndStartsTheExportRows) {
    add_employees(5);
    add_definition("Other", 1, 5);
    const auto id = add_definition("First Three", 1, 3);
    add_definition("Last", 4, 5);
    session_.ui.on_window("PrintTestReport", run_to_end);
    std::string title;
    session_.on_preview = [&](const report::PreviewRequest& p) {
        title = p.title;
        return answer();
    };

    TestEmployeeReport r;
    EXPECT_EQ(run(r, id), 1);
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(session_.previews, std::vector<std::size_t>{1});
    EXPECT_EQ(title, "First Three") << "the report's own title, as its pages print it";
    EXPECT_TRUE(printer_.jobs.empty());
    EXPECT_EQ(export_rows(), (std::vector<std::string>{"Dornvale Builders", "First Three", "", "ID\tName",
                                                       "1\tEmployee 1", "2\tEmployee 2", "3\tEmployee 3"}));
    EXPECT_TRUE(session_.ui.problems().empty());
}

TEST_F(ReportRunTest, PreviewPrintAndDirectPrintUseTheReportsCopies) {
    add_employees(2);
    const auto id = add_definition("All", 1, 2);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(true); };
    TestEmployeeReport previewed;
    previewed.copies = 2;
    run(previewed, id);
    ASSERT_EQ(printer_.jobs.size(), 1u);
    EXPECT_EQ(printer_.jobs[0].copies, 2);
    EXPECT_EQ(printer_.jobs[0].title, "All");

    GLO.PRINTPREVIEW = 0;
    TestEmployeeReport direct;
    direct.copies = 3;
    run(direct, id);
    EXPECT_EQ(session_.previews.size(), 1u);  // no preview the second time
    ASSERT_EQ(printer_.jobs.size(), 2u);
    EXPECT_EQ(printer_.jobs[1].pages, 1u);
    EXPECT_EQ(printer_.jobs[1].copies, 3);
    EXPECT_EQ(printer_.jobs[1].title, "All");
}

TEST_F(ReportRunTest, ExportAddsParametersAndAtMostNineLimitLines) {
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, true); };
    const auto file = folder_ / "export.txt";
    session_.on_save = [&](const report::SaveFileQuestion&) {
        return std::optional<std::string>(file.string());
    };

    TestEmployeeReport r;
    r.extra_limit_lines = 14;  // 15 lines: 14 held, 12 printed, 9 exported
    run(r, id);
    EXPECT_EQ(r.limit_lines().size(), 14u);
    const auto rows = export_rows();
    ASSERT_EQ(rows.size(), 5u + 2u + 9u);
    EXPECT_EQ(rows[5], "");
    EXPECT_EQ(rows[6], "Report Parameters:");
    EXPECT_EQ(rows[7], "Employees from 1 to 1");
    EXPECT_EQ(rows.back(), "Line 9");
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(written.find("Report Parameters:\r\nEmployees from 1 to 1\r\n"), std::string::npos);
}

// The dark pixels of a strip of page 1 of a PDF at 100 dots per inch (a pixel is 10 thousandths).
long dark_pixels(const std::string& pdf, int x, int y, int w, int h) {
    const std::string prefix = pdf + "-strip";
    const std::string cmd = "pdftoppm -q -gray -singlefile -r 100 -f 1 -l 1 -x " + std::to_string(x) +
                            " -y " + std::to_string(y) + " -W " + std::to_string(w) + " -H " +
                            std::to_string(h) + " '" + pdf + "' '" + prefix + "'";
    if (std::system(cmd.c_str()) != 0) return -1;
    std::ifstream in(prefix + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, max = 0;
    in >> magic >> width >> height >> max;
    in.get();
    long dark = 0;
    for (int i = 0; i < width * height; ++i)
        if (in.get() < 128) ++dark;
    return in ? dark : -1;
}

// A limit line longer than its footer column prints whole, across the empty columns beside it,
// and the short lines keep their places.
TEST_F(ReportRunTest, ALongLimitLinePrintsWholeAcrossTheFooter) {
    ASSERT_TRUE(have_pdftotext());
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    const std::string pdf = (folder_ / "page.pdf").string();
    session_.on_preview = [&](const report::PreviewRequest& r) {
        EXPECT_TRUE(r.pages && report::render_pdf(*r.pages, pdf).ok);
        return answer();
    };
    TestEmployeeReport r;
    r.extra_limit_lines = 4;  // "Employees ..." and "Line 2" to "Line 5", then the long line
    r.long_limit_line =
        "One or more Executive Employees were skipped because User ADM has insufficient access.";
    run(r, id);
    // The second column holds "Line 5" on the first row and the long line on the second, which runs on
    // past the column's edge into the third.
    EXPECT_GT(dark_pixels(pdf, 300, 1005, 60, 14), 0);   // "Line 5"
    EXPECT_GT(dark_pixels(pdf, 560, 1019, 150, 14), 0);  // the long line past the second column's edge
    const std::string text = pdf_text(pdf);
    EXPECT_NE(text.find("Line 5"), std::string::npos);
}

// The footer measures a limit line as it prints: a line of capitals takes the columns its ink
// needs, and one the footer has no whole room for at its size is fitted smaller, printing whole:
// the layout check lists neither.
TEST_F(ReportRunTest, LimitLinesTakeTheColumnsTheirInkNeeds) {
    struct Case {
        int short_lines;
        bool listed;
    };
    const std::string capitals = "MAXIMUM WAGE WORKERS, DEPARTMENT M";
    const fs::path file = folder_ / "findings.txt";
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", file.c_str(), 1), 0);
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(); };
    for (const Case& c : {Case{0, false}, Case{10, false}}) {
        ReportRun::clear_layout_findings();
        TestEmployeeReport r;
        r.extra_limit_lines = c.short_lines;
        r.long_limit_line = capitals;
        run(r, id);
        std::vector<std::string> listed;
        for (const report::LayoutFinding& f : ReportRun::layout_findings()) listed.push_back(f.line());
        if (c.listed)
            EXPECT_EQ(listed, std::vector<std::string>{"PrintTestReport\t1\t?FOOTER\t?LIMIT12\t" + capitals +
                                                       "\ttext cut"});
        else
            EXPECT_EQ(listed, std::vector<std::string>{});
    }
    ::unsetenv("QALPR_LAYOUT_CHECK");
}

TEST_F(ReportRunTest, ProgressWindowReadsTwentyFiveDefinitionsPerTick) {
    add_employees(1);
    std::uint32_t last = 0;
    for (int i = 0; i < 60; ++i) last = add_definition("D" + std::to_string(i), 1, 1);
    std::vector<std::string> progress;
    int ticks = 0;
    session_.ui.on_window("PrintTestReport", [&](framework::WindowDriver& d) {
        EXPECT_EQ(d.title(), "Generating Report");
        while (d.is_open()) {
            d.tick();
            ++ticks;
            progress.push_back(d.window().control("?PCTDONE").text);
        }
    });
    session_.on_preview = [](const report::PreviewRequest&) { return answer(); };
    TestEmployeeReport r;
    run(r, last);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(progress.front(), "25  Records Read");
    EXPECT_EQ(session_.previews, std::vector<std::size_t>{1});
}

struct CancelCase {
    const char* partial_answer;  // answer to the partial-preview question
    std::size_t previews;
    int response;
};

class ReportCancelTest : public ReportRunTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ReportCancelTest, CancelAsksAndOffersThePagesMadeSoFar) {
    const CancelCase c = GetParam();
    add_employees(3);
    std::uint32_t first = 0;
    for (int i = 0; i < 40; ++i) {
        const auto id = add_definition("D" + std::to_string(i), 1, 3);
        if (!first) first = id;
    }
    session_.ui.expect_message("CANCEL this Report", "Yes");
    session_.ui.expect_message("Preview Report generated so far", std::string(c.partial_answer));
    session_.on_preview = [](const report::PreviewRequest&) { return answer(); };
    session_.ui.on_window("PrintTestReport", [](framework::WindowDriver& d) {
        d.tick();                          // the first 25 definitions: the report is made
        d.press_key(framework::key::Esc);  // Esc presses Cancel
        run_to_end(d);
    });
    TestEmployeeReport r;
    EXPECT_EQ(run(r, first), c.response);
    EXPECT_EQ(session_.previews.size(), c.previews);
    EXPECT_TRUE(session_.ui.unused_expectations().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ReportCancelTest,
                         ::testing::Values(CancelCase{"Yes", 1, 1}, CancelCase{"No", 0, 2},
                                           CancelCase{"Ignore", 1, 1}));

TEST_F(ReportRunTest, CancelAnsweredNoGoesOn) {
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    session_.ui.expect_message("CANCEL this Report", "No");
    session_.on_preview = [](const report::PreviewRequest&) { return answer(); };
    session_.ui.on_window("PrintTestReport", [](framework::WindowDriver& d) {
        d.press("?CANCEL");
        run_to_end(d);
    });
    TestEmployeeReport r;
    EXPECT_EQ(run(r, id), 1);
    EXPECT_EQ(session_.previews.size(), 1u);
}

struct NothingCase {
    int employees;
    const char* text;
};

class NothingToPrintTest : public ReportRunTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToPrintTest, NoPagesGiveTheCountOfThePrimaryFile) {
    add_employees(GetParam().employees);
    const auto id = add_definition("None", 100, 200);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.ui.always_message("NOTE...", "Ok");
    TestEmployeeReport previewed;
    EXPECT_EQ(run(previewed, id), 1);
    GLO.PRINTPREVIEW = 0;
    TestEmployeeReport printed;
    EXPECT_EQ(run(printed, id), 1);
    const auto seen = session_.ui.message_transcript();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::string("NOTE...: Nothing to Preview.||") + GetParam().text);
    EXPECT_EQ(seen[1], std::string("NOTE...: Nothing to Print.||") + GetParam().text);
    EXPECT_TRUE(session_.previews.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, NothingToPrintTest,
                         ::testing::Values(NothingCase{0, "The primary file has no records!"},
                                           NothingCase{1, "Your Limits have excluded the one record!"},
                                           NothingCase{2, "Your Limits have excluded both records!"},
                                           NothingCase{7, "Your Limits have excluded all 7 records!"}));

TEST_F(ReportRunTest, AnUnknownIdOrNoDefinitionsEndsWithNothingToPrint) {
    add_employees(1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.ui.always_message("NOTE...", "Ok");
    TestEmployeeReport empty_file;
    EXPECT_EQ(run(empty_file, 5), 1);  // no definitions at all: the window closes at once
    add_definition("One", 1, 1);
    TestEmployeeReport unknown;
    EXPECT_EQ(run(unknown, 999), 1);
    EXPECT_EQ(session_.ui.message_transcript().size(), 2u);
}

TEST_F(ReportRunTest, PdfIsNamedAndConfirmedByTheUser) {
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, false, true); };
    session_.on_save = [&](const report::SaveFileQuestion& q) {
        EXPECT_EQ(q.masks, "PDF Files|*.pdf|All Files|*.*");
        return std::optional<std::string>((folder_ / "mine.pdf").string());
    };
    session_.ui.expect_message("View PDF?", "Yes");
    TestEmployeeReport r;
    run(r, id);
    EXPECT_EQ(session_.save_titles, std::vector<std::string>{"PDF File Name and Location"});
    ASSERT_EQ(pdf_.pdfs.size(), 1u);
    EXPECT_EQ(pdf_.pdfs[0].file, (folder_ / "mine.pdf").string());
    EXPECT_TRUE(pdf_.pdfs[0].open_after);
    EXPECT_EQ(pdf_.pdf_pages[0], 1u);
    EXPECT_EQ(PDFFILENAME, (folder_ / "mine.pdf").string());
    EXPECT_TRUE(pdf_.mails.empty());

    // A cancelled file dialog makes no PDF and clears the wish.
    session_.on_save = [](const report::SaveFileQuestion&) { return std::optional<std::string>(); };
    TestEmployeeReport again;
    run(again, id);
    EXPECT_EQ(pdf_.pdfs.size(), 1u);
    EXPECT_EQ(MAKEPDF, 0);
}

TEST_F(ReportRunTest, EmailMakesThePdfWithoutAskingAndSendsIt) {
    add_employees(1);
    add_user("ABC");
    USR.EmailText = "See attached.  ";
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    const auto id = add_definition("One", 1, 1);
    PDFFILENAME = (folder_ / "Test Report.pdf").string();
    MM = {"ann@example.com", "Ann", "Report"};
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, false, false, true); };
    TestEmployeeReport r;
    run(r, id);
    EXPECT_TRUE(session_.save_titles.empty());
    ASSERT_EQ(pdf_.mails.size(), 1u);
    EXPECT_EQ(pdf_.mails[0].pdf, (folder_ / "Test Report.pdf").string());
    EXPECT_EQ(pdf_.mails[0].to_address, "ann@example.com");
    EXPECT_EQ(pdf_.mails[0].text, "See attached.");
}

TEST_F(ReportRunTest, DefaultPdfMakerWritesOnePdfOfThePages) {
    set_report_pdf_maker(nullptr);
    add_employees(3);
    const auto id = add_definition("All", 1, 3);
    PDFFILENAME = (folder_ / "out.pdf").string();
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, false, false, true); };
    TestEmployeeReport r;
    run(r, id);
    std::ifstream in(folder_ / "out.pdf", std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    ASSERT_EQ(pdf_.mails.size(), 1u);
}

// The PDF goes straight to its name by the one whole-file writer: no second work name of its
// own beside it (here taken by a folder), and pages that cannot be read leave the earlier file.
TEST_F(ReportRunTest, TheDefaultPdfIsWrittenWholeUnderItsOwnName) {
    set_report_pdf_maker(nullptr);
    const std::string file = (folder_ / "out.pdf").string();
    ASSERT_TRUE(qal::testing::plant_file(file, "earlier").ok());
    std::filesystem::create_directory(file + ".part");
    ASSERT_TRUE(qal::testing::plant_file(file + ".part/theirs", "theirs").ok());
    session_.ui.expect_message("could not be made", BUTTON_OK);
    const std::vector<std::string> unreadable{(folder_ / "no such page").string()};
    EXPECT_FALSE(report_pdf_maker().make({file, unreadable, false}));
    EXPECT_EQ(read_binary(file).bytes, "earlier");
    add_employees(1);
    const auto id = add_definition("All", 1, 1);
    PDFFILENAME = file;
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, false, false, true); };
    TestEmployeeReport r;
    run(r, id);
    EXPECT_EQ(read_binary(file).bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(read_binary(file + ".part/theirs").bytes, "theirs");
    for (const auto& e : std::filesystem::directory_iterator(folder_.path())) {
        if (e.path().string() == file + ".part") continue;
        EXPECT_EQ(e.path().filename().string().rfind("out.pdf.", 0), std::string::npos) << e.path();
    }
}

TEST_F(ReportRunTest, PreviewerChoicesHoldForTheirRunOnly) {
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    PDFFILENAME = (folder_ / "Test Report.pdf").string();
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, false, false, true); };
    TestEmployeeReport mailed;
    run(mailed, id);
    ASSERT_EQ(pdf_.mails.size(), 1u);
    EXPECT_EQ(EmailMe, 0);
    EXPECT_EQ(MAKEPDF, 0);

    // A flag left set by anyone else is not taken for this run's choice either.
    EmailMe = 1;
    MAKEPDF = 1;
    session_.on_preview = [](const report::PreviewRequest&) { return answer(); };
    TestEmployeeReport plain;
    run(plain, id);
    EXPECT_EQ(pdf_.mails.size(), 1u);
    EXPECT_EQ(pdf_.pdfs.size(), 1u);
    EXPECT_TRUE(session_.save_titles.empty());
}

TEST_F(ReportRunTest, AnUnknownIdExportsNothingOfThePreviousRun) {
    add_employees(2);
    const auto id = add_definition("Two", 1, 2);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.ui.always_message("NOTE...", "Ok");
    session_.on_preview = [](const report::PreviewRequest&) { return answer(false, true); };
    session_.on_save = [&](const report::SaveFileQuestion&) {
        return std::optional<std::string>((folder_ / "export.txt").string());
    };
    TestEmployeeReport exported;
    run(exported, id);
    ASSERT_EQ(session_.save_titles.size(), 1u);

    TestEmployeeReport unknown;
    run(unknown, id + 100);
    EXPECT_EQ(session_.save_titles.size(), 1u);  // no second export
    EXPECT_TRUE(export_rows().empty());
    EXPECT_EQ(EXPORTME, 0);
}

TEST_F(ReportRunTest, APageFileThatCannotBeWrittenEndsTheRunNamingIt) {
    add_employees(200);  // several pages
    const auto id = add_definition("All", 1, 200);
    const std::string bad = (folder_ / "no such folder" / "page2.wmf").string();
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.ui.expect_message("Report Not Made", "Ok");
    TestEmployeeReport r;
    r.page_names = [&](int page) {
        return page == 2 ? bad : (folder_ / ("page" + std::to_string(page) + ".wmf")).string();
    };
    EXPECT_EQ(run(r, id), 2);
    const auto seen = session_.ui.message_transcript();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find(bad), std::string::npos) << seen[0];
    EXPECT_EQ(seen[0].find("excluded"), std::string::npos);
    EXPECT_TRUE(session_.previews.empty());
    EXPECT_TRUE(printer_.jobs.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "page1.wmf"));  // the pages made are removed
}

// The run's page files, in a temporary folder of the test's own:
// a run cancelled halfway and one whose page cannot be written leave none behind.
TEST_F(ReportRunTest, CancelledAndFailedRunsLeaveNoPageFile) {
    const fs::path tmp = folder_.path() / "tmp";
    fs::create_directories(tmp);
    struct OwnTemporaryFolder {
        const char* old = std::getenv("TMPDIR");
        std::string kept = old ? old : "";
        explicit OwnTemporaryFolder(const fs::path& p) { ::setenv("TMPDIR", p.c_str(), 1); }
        ~OwnTemporaryFolder() {
            old ? (void)::setenv("TMPDIR", kept.c_str(), 1) : (void)::unsetenv("TMPDIR");
        }
    } own{tmp};
    const auto nothing_left = [&] {
        for (const auto& e : fs::recursive_directory_iterator(tmp))
            if (!e.is_directory() && (e.path().extension() == ".wmf" || e.file_size() != 0)) return false;
        return true;
    };
    add_employees(200);
    const auto all = add_definition("All", 1, 200);
    std::uint32_t first = 0;
    for (int i = 0; i < 40; ++i) {
        const auto id = add_definition("D" + std::to_string(i), 1, i == 0 ? 200 : 3);
        if (!first) first = id;
    }
    int pages_made = 0;
    session_.ui.expect_message("CANCEL this Report", "Yes");
    session_.ui.expect_message("Preview Report generated so far", "No");
    session_.ui.next_window("PrintTestReport", [](framework::WindowDriver& d) {
        d.tick();
        d.press_key(framework::key::Esc);
        run_to_end(d);
    });
    TestEmployeeReport cancelled;
    cancelled.page_names = [&](int page) {
        ++pages_made;
        return MakePageFileName(page);
    };
    EXPECT_EQ(run(cancelled, first), 2);
    EXPECT_GE(pages_made, 1);
    EXPECT_TRUE(nothing_left());

    pages_made = 0;
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.ui.expect_message("Report Not Made", "Ok");
    TestEmployeeReport failed;
    failed.page_names = [&](int page) {
        ++pages_made;
        return page == 3 ? std::string() : MakePageFileName(page);
    };
    EXPECT_EQ(run(failed, all), 2);
    EXPECT_EQ(pages_made, 3);
    EXPECT_TRUE(nothing_left());
}

TEST_F(ReportRunTest, ReadabilityBarsShadeThreeBandsOfEverySix) {
    add_employees(8);
    const auto id = add_definition("Bars", 1, 8);
    PRLIM.COLORBARS = 1;
    PRLIM.BarColor = 0xD7FFD7;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return answer(); };
    TestEmployeeReport r;
    run(r, id);
    const report::Color s = 0xD7FFD7, n = report::kNoColor;
    EXPECT_EQ(r.backgrounds, (std::vector<report::Color>{s, s, s, n, n, n, s, s}));
}

TEST(ReportLayoutChanges, LandscapeWidensTheReportAndScalesControls) {
    report::ReportLayout l;
    ReportRun::add_standard_bands(l);
    auto& d = l.detail("?DETAIL", 200);
    d.string("?WIDE", {1000, 0, 100, 100}, "x");
    d.line("?NARROW", {2000, 0, 10, 100});
    const report::Rect body = l.body;
    const report::Rect header = l.band("?HEADER")->at;
    const report::Rect footer = l.band("?FOOTER")->at;

    ReportRun::turn_to_landscape(l);
    EXPECT_EQ(l.orientation, report::Orientation::Landscape);
    EXPECT_EQ(l.body.w, body.w + 2500);
    EXPECT_EQ(l.body.h, body.h - 2500);
    EXPECT_EQ(l.body.y, body.y);
    EXPECT_EQ(l.body.x, header.x);
    EXPECT_EQ(l.band("?HEADER")->at, header);
    EXPECT_EQ(l.band("?FOOTER")->at.y, footer.y - 2500);
    EXPECT_EQ(l.control("?WIDE")->at, (report::Rect{1300, 0, 130, 100}));
    EXPECT_EQ(l.control("?NARROW")->at, (report::Rect{2600, 0, 10, 100}));
}

struct FontCase {
    const char* name;
    int size;
    const char* want_name;
    int want_size_of_8;
    int want_size_of_10;
};

class UserFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(UserFontTest, NameAndSizeReplaceOnlyWhatTheRuleAllows) {
    const FontCase c = GetParam();
    report::ReportLayout l;
    l.font = {"Arial Narrow", 8};
    auto& d = l.detail("?DETAIL", 200);
    d.string("?SMALL", {0, 0, 100, 100}, "a");
    d.string("?BIG", {0, 0, 100, 100}, "b").with_font({"Arial", 10});
    report::Report r(std::move(l));
    ReportRun::apply_user_font(r, c.name, c.size);
    EXPECT_EQ(r.control("?SMALL")->font.name, c.want_name);
    EXPECT_EQ(r.control("?SMALL")->font.size, c.want_size_of_8);
    EXPECT_EQ(r.control("?BIG")->font.size, c.want_size_of_10);
}

INSTANTIATE_TEST_SUITE_P(Rules, UserFontTest,
                         ::testing::Values(FontCase{"", 0, "Arial Narrow", 8, 10},
                                           FontCase{"Arial Narrow", 8, "Arial Narrow", 8, 10},
                                           FontCase{"Arial Narrow", 12, "Arial Narrow", 12, 10},
                                           FontCase{"Courier New", 0, "Courier New", 8, 10},
                                           FontCase{"Times New Roman", 9, "Times New Roman", 9, 10}));

TEST(ReportLayoutChanges, ShadingColourMinusOneHidesTheHeaderShading) {
    report::ReportLayout l;
    ReportRun::add_standard_bands(l);
    report::Report r(std::move(l));
    REPORTSHADINGCOLOR = -1;
    REPORTFOOTERCOLOR = 0x0000FF;
    ReportRun::apply_report_colours(r);
    EXPECT_TRUE(r.control("?HEADERSHADING")->hide);
    EXPECT_EQ(r.control("?LIMIT12")->font.color, 0x0000FF);
    REPORTSHADINGCOLOR = 0xC0C0C0;
    ReportRun::apply_report_colours(r);
    EXPECT_FALSE(r.control("?HEADERSHADING")->hide);
    EXPECT_EQ(r.control("?HEADERSHADING")->fill, 0xC0C0C0);
    REPORTSHADINGCOLOR = REPORTFOOTERCOLOR = 0;
}

}  // namespace
}  // namespace qal::core::test
