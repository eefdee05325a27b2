#include "core/PDFReportGenerator.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/PDFDocumentClass.h"
#include "core/PDFToolsClass.h"
#include "core/tests/pdf_test_files.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

namespace fs = std::filesystem;

bool have_tools() {
    return file_exists("/usr/bin/qpdf") && file_exists("/usr/bin/pdfinfo") && test::have_pdftotext();
}

// "612 x 792" of a page, from pdfinfo.
std::string page_size(const std::string& pdf, int page) {
    const std::string out = pdf + ".info";
    const std::string cmd = "pdfinfo -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                            pdf + "' > '" + out + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::string text = read_binary(out).bytes;
    (void)remove_file(out);
    const std::string key = "Page    " + std::to_string(page) + " size: ";
    const auto at = text.find(key);
    if (at == std::string::npos) return {};
    const auto end = text.find(" pts", at);
    const auto start = text.find_first_not_of(' ', at + key.size());
    return text.substr(start, end - start);
}

int pages_of(const std::string& pdf) {
    PDFToolsClass t;
    t.Init();
    if (t.Read(pdf) != 0) return -1;
    return t.PageCount();
}

class PDFReportGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Temporary files of the run go to a folder of the test's own.
        const char* old = std::getenv("TMPDIR");
        old_tmp_ = old ? old : "";
        fs::create_directories(dir_ / "tmp");
        setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
        session_.always_message("Cancel PDF?", "No");
    }
    void TearDown() override {
        if (old_tmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", old_tmp_.c_str(), 1);
    }

    std::vector<std::string> report_pages(int count,
                                          report::Orientation orientation = report::Orientation::Portrait) {
        report::ReportLayout l;
        l.orientation = orientation;
        l.detail("?LINE", 400).string("?TEXT", {0, 50, 6000, 250}, "");
        report_ = std::make_unique<report::Report>(std::move(l));
        report_->set_page_file_namer(
            [this](int p) { return (dir_ / ("page" + std::to_string(p) + ".wmf")).string(); });
        for (int page = 1; page <= count; ++page) {
            for (int line = 1; line <= 3; ++line) {
                report_->control("?TEXT")->text =
                    "Payroll page " + std::to_string(page) + " line " + std::to_string(line);
                report_->print("?LINE");
            }
            if (page < count) report_->new_page();
        }
        EXPECT_TRUE(report_->end_report());
        return report_->pages();
    }

    // The standard report sequence.
    bool generate(PDFReportGenerator& g, const std::vector<std::string>& pages, const std::string& name) {
        g.Construct();
        g.Init(*report_, name, (dir_ / "out").string());
        g.SetPaper(0, 0, std::nullopt, 0, 0);
        g.SetAuthor();
        g.SetTitle();
        g.SetSubject();
        g.SetCreator();
        g.SetKeywords();
        g.SetOpenAfter(0);
        return g.Generate(pages);
    }

    std::vector<std::string> temp_files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_ / "tmp"))
            out.push_back(e.path().filename().string());
        return out;
    }

    qal::testing::TempFolder dir_;
    std::string old_tmp_;
    framework::ScriptedSession session_;
    SessionScope scope_{session_};
    std::unique_ptr<report::Report> report_;
};

TEST_F(PDFReportGeneratorTest, ThreePageReportBecomesOneCheckedPdf) {
    if (!have_tools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    fs::create_directories(dir_ / "out");
    const auto pages = report_pages(3);
    std::vector<std::string> status;
    session_.on_process("PDFReportGenerator", [&](framework::WindowDriver& d, int) {
        status.push_back(d.title() + "|" + d.text("?STATUS") + "|" + d.text("?PCTDONE"));
    });
    PDFReportGenerator g;
    ASSERT_TRUE(generate(g, pages, "Payroll Summary"));

    const std::string pdf = (dir_ / "out" / "Payroll Summary.pdf").string();
    ASSERT_EQ(g.file_name, pdf);
    ASSERT_TRUE(file_exists(pdf));
    EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' > /dev/null").c_str()), 0);
    EXPECT_EQ(pages_of(pdf), 3);
    EXPECT_EQ(page_size(pdf, 2), "612 x 792");
    const std::string text = test::pdf_text(pdf);
    for (int p = 1; p <= 3; ++p)
        EXPECT_NE(text.find("Payroll page " + std::to_string(p) + " line 3"), std::string::npos);
    ASSERT_EQ(g.generated_files, std::vector<std::string>{pdf});
    EXPECT_TRUE(temp_files().empty());                        // batch and joined files are gone
    for (const auto& p : pages) EXPECT_TRUE(file_exists(p));  // the page files stay the report's
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front(), "Please Wait...|Generating PDF: Payroll Summary|");
    EXPECT_NE(
        std::find(status.begin(), status.end(), "Please Wait...|Generating PDF: Payroll Summary|Page 3 of 3"),
        status.end());
    g.Reset();
    EXPECT_FALSE(g.active);
}

TEST_F(PDFReportGeneratorTest, PagesPerFileMakeNumberedFilesInBatches) {
    if (!have_tools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    fs::create_directories(dir_ / "out");
    const auto pages = report_pages(5);
    PDFReportGenerator g;
    g.Construct();
    g.Init(*report_, (dir_ / "out" / "Run.pdf").string(), "");
    g.SetOpenAfter(1, "/bin/false");
    ASSERT_TRUE(g.Generate(pages, true, 1, 2));
    EXPECT_FALSE(g.open_after);  // several files: nothing is opened
    const std::vector<int> expected{2, 2, 1};
    ASSERT_EQ(g.generated_files.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string f = (dir_ / "out" / ("Run_" + std::to_string(i + 1) + ".pdf")).string();
        EXPECT_EQ(g.generated_files[static_cast<std::size_t>(i)], f);
        EXPECT_EQ(pages_of(f), expected[static_cast<std::size_t>(i)]);
    }
    EXPECT_NE(test::pdf_text(g.generated_files[2]).find("Payroll page 5"), std::string::npos);
    EXPECT_TRUE(temp_files().empty());
}

TEST_F(PDFReportGeneratorTest, FixedPaperSizesEveryPageAndBadPageFilesAreLeftOut) {
    if (!have_tools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    fs::create_directories(dir_ / "out");
    auto pages = report_pages(2);
    const std::string bad = (dir_ / "bad.wmf").string();
    ASSERT_TRUE(qal::testing::plant_file(bad, std::string(64, 'x')).ok());
    pages.insert(pages.begin() + 1, bad);

    PDFReportGenerator fixed;
    fixed.Construct();
    fixed.Init(*report_, (dir_ / "out" / "Fixed").string(), "");
    fixed.SetPaper(1, 0, 1, 0, 0);
    ASSERT_TRUE(fixed.Generate({pages[0], pages[2]}));
    EXPECT_EQ(page_size(fixed.file_name, 1), "792 x 612");

    PDFReportGenerator own;
    ASSERT_TRUE(generate(own, pages, "Own"));
    EXPECT_EQ(pages_of(own.file_name), 2);
    const std::string text = test::pdf_text(own.file_name);
    EXPECT_NE(text.find("Payroll page 1"), std::string::npos);
    EXPECT_NE(text.find("Payroll page 2"), std::string::npos);
}

TEST_F(PDFReportGeneratorTest, CancelAsksAndYesStopsWithoutAFile) {
    fs::create_directories(dir_ / "out");
    const auto pages = report_pages(3);
    framework::ScriptedSession answers;
    answers.expect_message("Cancel PDF?", "No").expect_message("Cancel PDF?", "Yes");
    answers.on_process("PDFReportGenerator", [&](framework::WindowDriver& d, int turn) {
        if (turn <= 2) d.press("?CANCEL");
    });
    SessionScope scope(answers);
    PDFReportGenerator g;
    EXPECT_FALSE(generate(g, pages, "Cancelled"));
    EXPECT_TRUE(answers.unused_expectations().empty());
    EXPECT_EQ(answers.message_transcript().at(0), "Cancel PDF?: Do you wish to Cancel the PDF Generation?");
    EXPECT_FALSE(file_exists(g.file_name));
    EXPECT_TRUE(g.generated_files.empty());
}

TEST_F(PDFReportGeneratorTest, EachPageGoesIntoThePdfAsItIsConverted) {
    if (!have_tools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    fs::create_directories(dir_ / "out");
    const auto pages = report_pages(6);
    // Turn t comes before page t is converted: the pages already converted are gone by the time
    // the PDF is completed, as a long run's pages would be from memory.
    session_.on_process("PDFReportGenerator", [&](framework::WindowDriver&, int turn) {
        if (turn >= 2 && turn - 2 < static_cast<int>(pages.size()))
            (void)remove_file(pages[static_cast<std::size_t>(turn - 2)]);
    });
    PDFReportGenerator g;
    ASSERT_TRUE(generate(g, pages, "Streamed"));
    EXPECT_EQ(pages_of(g.file_name), 6);
    const std::string text = test::pdf_text(g.file_name);
    std::size_t at = 0;
    for (int p = 1; p <= 6; ++p) {
        const std::size_t found = text.find("Payroll page " + std::to_string(p) + " line 1", at);
        ASSERT_NE(found, std::string::npos) << "page " << p << " missing or out of order";
        at = found;
    }
    EXPECT_TRUE(temp_files().empty());
}

// A run stopped halfway, by the user or by a disk that fills up, leaves neither the PDF nor its
// work file, whichever kind that is.
TEST_F(PDFReportGeneratorTest, ARunStoppedHalfwayLeavesNoPdfNorWorkFile) {
    struct Case {
        const char* name;
        bool cancel;
        bool named_work_files;
    };
    for (const Case& c : {Case{"Cancelled", true, false}, Case{"CancelledNamed", true, true},
                          Case{"Full", false, false}, Case{"FullNamed", false, true}}) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir_ / "out" / c.name);
        const auto pages = report_pages(4);
        std::optional<NamedWorkFilesOnly> named;
        if (c.named_work_files) named.emplace();
        framework::ScriptedSession answers;
        answers.always_message("Cancel PDF?", "Yes");
        answers.on_process("PDFReportGenerator", [&](framework::WindowDriver& d, int turn) {
            if (c.cancel && turn == 3) d.press("?CANCEL");
        });
        SessionScope scope(answers);
        PDFReportGenerator g;
        g.Construct();
        g.Init(*report_, "Halfway", (dir_ / "out" / c.name).string());
        g.SetOpenAfter(0);
        // No file of the process may grow past a few pages' bytes while the PDF is made.
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        full.rlim_cur = 2000;
        if (!c.cancel) {
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        }
        const bool made = g.Generate(pages);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, ignored);
        EXPECT_FALSE(made);
        EXPECT_FALSE(file_exists(g.file_name));
        EXPECT_TRUE(g.generated_files.empty());
        EXPECT_TRUE(fs::is_empty(dir_ / "out" / c.name));
        EXPECT_TRUE(temp_files().empty());
    }
}

TEST_F(PDFReportGeneratorTest, NothingToDoAnswersFalseAtOnce) {
    PDFReportGenerator g;
    g.Construct();
    g.Init(false, "", "");
    EXPECT_FALSE(g.Generate({"x.wmf"}));  // no output name
    g.Reset();
    g.Init(false, "Report", "");
    EXPECT_FALSE(g.Generate({}));
}

TEST_F(PDFReportGeneratorTest, FileNamesTakeTheDefaultFolderAndExtension) {
    struct Case {
        const char* name;
        const char* folder;
        std::string expected;
    };
    const Case cases[] = {
        {"Report", "/srv/out/", "/srv/out/Report.pdf"},
        {"Report", "", temp_folder() + "Report.pdf"},
        {"/data/pay/Checks.PDF", "/srv/out", "/data/pay/Checks.PDF"},
        {"./rel/Summary", "/srv/out", "./rel/Summary.pdf"},
        {"  Spaced Name  ", "/srv/out", "/srv/out/Spaced Name.pdf"},
    };
    for (const Case& c : cases) {
        PDFReportGenerator g;
        g.Init(false, c.name, c.folder);
        EXPECT_EQ(g.file_name, c.expected) << c.name << " in " << c.folder;
    }
    PDFReportGenerator g;
    g.Init(false, "First", "/srv/out");
    g.Init(true, "Second", "/srv/other");  // active: the first run's settings stay
    EXPECT_EQ(g.file_name, "/srv/out/First.pdf");
    EXPECT_EQ(g.landscape, 0);
}

TEST_F(PDFReportGeneratorTest, LongNamesAreKeptWhole) {
    if (!have_tools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    // 300 characters and more: the PDF is made under its whole name, in a temporary folder of
    // as long a name, from page files named as long.
    const fs::path deep = dir_ / std::string(120, 'a') / std::string(120, 'b');
    fs::create_directories(deep);
    setenv("TMPDIR", deep.c_str(), 1);
    const auto pages = report_pages(2);
    const std::string name = (deep / (std::string(60, 'c') + " Payroll Register.pdf")).string();
    ASSERT_GT(name.size(), 300u);
    PDFReportGenerator g;
    EXPECT_TRUE(generate(g, pages, name));
    EXPECT_EQ(g.file_name, name);
    EXPECT_EQ(pages_of(name), 2);
    EXPECT_EQ(std::count_if(fs::directory_iterator(deep), fs::directory_iterator(),
                            [](const fs::directory_entry& e) { return e.path().extension() == ".pdf"; }),
              1);
}

TEST_F(PDFReportGeneratorTest, APlainRunWritesItsDocumentInformationStraightIntoThePdf) {
    if (!have_tools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    const auto pages = report_pages(3);
    const std::string name = (dir_ / "plain.pdf").string();
    PDFReportGenerator g;
    g.Construct();
    g.Init(*report_, name, (dir_ / "out").string());
    g.SetTitle("Payroll Register");
    g.SetAuthor("Dornvale Builders");
    ASSERT_TRUE(g.Generate(pages));
    const std::string info = name + ".info";
    ASSERT_EQ(std::system(("pdfinfo '" + name + "' > '" + info + "'").c_str()), 0);
    const std::string text = read_binary(info).bytes;
    EXPECT_NE(text.find("Payroll Register"), std::string::npos) << text;
    EXPECT_NE(text.find("Dornvale Builders"), std::string::npos) << text;
    EXPECT_NE(text.find("PDF version:     1.4"), std::string::npos) << text;
    EXPECT_EQ(pages_of(name), 3);
    EXPECT_TRUE(temp_files().empty());  // no batch or joined file is left behind
}

TEST_F(PDFReportGeneratorTest, ALogoOnEveryPageIsStoredOnceInThePdf) {
    if (!have_tools() || !file_exists("/usr/bin/pdfimages")) GTEST_SKIP() << "poppler-utils missing";
    // Any PNG serves as the logo: a page drawn small.
    const std::string logo = (dir_ / "logo.png").string();
    ASSERT_TRUE(report::render_png(report_pages(1).at(0), logo, 20).ok);
    report::ReportLayout l;
    l.header({500, 300, 7500, 900}).image("?LOGO", {6000, 0, 1500, 800}, logo);
    l.detail("?LINE", 400).string("?TEXT", {0, 50, 6000, 250}, "Check");
    report_ = std::make_unique<report::Report>(std::move(l));
    report_->set_page_file_namer(
        [this](int p) { return (dir_ / ("logo" + std::to_string(p) + ".wmf")).string(); });
    for (int page = 1; page <= 4; ++page) {
        report_->print("?LINE");
        report_->new_page();
    }
    ASSERT_TRUE(report_->end_report());
    const std::string name = (dir_ / "checks.pdf").string();
    PDFReportGenerator g;
    ASSERT_TRUE(generate(g, report_->pages(), name));
    // pdfimages lists every placement with the object that holds its pixels.
    const std::string list = name + ".images";
    ASSERT_EQ(std::system(("pdfimages -list '" + name + "' > '" + list + "'").c_str()), 0);
    const std::string text = read_binary(list).bytes;
    std::set<std::string> objects;
    int placements = 0;
    std::size_t at = text.find('\n', text.find('\n') + 1);  // past the two heading lines
    while (at != std::string::npos && at + 1 < text.size()) {
        const std::size_t end = text.find('\n', at + 1);
        std::vector<std::string> cols;
        std::string row = text.substr(at + 1, end - at - 1), word;
        for (std::istringstream in(row); in >> word;) cols.push_back(word);
        if (cols.size() > 11) {
            ++placements;
            objects.insert(cols[10] + " " + cols[11]);
        }
        at = end;
    }
    EXPECT_EQ(placements, 4) << text;
    EXPECT_EQ(objects.size(), 1u) << text;
}

TEST_F(PDFReportGeneratorTest, PaperSettings) {
    struct Case {
        int paper, unit;
        std::optional<int> landscape;
        double width, height;
        int expect_paper;
        double expect_width, expect_height;
        int expect_landscape;
    };
    const Case cases[] = {
        {256, kUnitMillimetres, std::nullopt, 210, 297, 256, 595.28, 841.89, 0},
        {256, kUnitThousandths, 1, 8500, 11000, 256, 612, 792, 1},
        {256, kUnitPoints, 0, 100, 200, 256, 100, 200, 0},
        {256, 99, 0, 100, 200, 0, 612, 792, 0},  // unknown unit: the previous size stays
        {0, 5, 1, 10, 10, 0, 0, 0, 0},
        {9, 0, 1, 0, 0, 9, 595.276, 841.89, 1},
        {45, 0, 0, 0, 0, 45, 612, 792, 0},  // no such row: sizes stay
    };
    for (const Case& c : cases) {
        PDFReportGenerator g;
        g.SetPaper(1, 0, 0, 0, 0);
        g.SetPaper(c.paper, c.unit, c.landscape, c.width, c.height);
        EXPECT_EQ(g.paper, c.expect_paper) << c.paper << "/" << c.unit;
        EXPECT_NEAR(g.paper_width, c.expect_width, 0.01) << c.paper << "/" << c.unit;
        EXPECT_NEAR(g.paper_height, c.expect_height, 0.01) << c.paper << "/" << c.unit;
        EXPECT_EQ(g.landscape, c.expect_landscape) << c.paper << "/" << c.unit;
    }
}

TEST_F(PDFReportGeneratorTest, SettingsAndTheirReset) {
    PDFReportGenerator g;
    g.Init(false, "Report", "/srv");
    g.SetTitle("  Quarterly  ");
    g.SetKeywords(std::string(2000, 'k'));
    g.SetOpenAfter(0, "viewer");
    EXPECT_EQ(g.title, "Quarterly");
    EXPECT_EQ(g.keywords.size(), 1023u);
    EXPECT_TRUE(g.viewer_program.empty());
    g.SetOpenAfter(1, " /usr/bin/viewer ");
    EXPECT_EQ(g.viewer_program, "/usr/bin/viewer");
    g.SetPaper(5, 0, 1, 0, 0);
    g.Reset();
    EXPECT_FALSE(g.active);
    EXPECT_TRUE(g.title.empty());
    EXPECT_TRUE(g.file_name.empty());
    EXPECT_EQ(g.paper, 5);  // paper settings outlive a reset
    EXPECT_EQ(g.landscape, 1);
    EXPECT_EQ(g.PageFileCount(), 0);
    EXPECT_EQ(g.GetPageFile(1), "");
}

}  // namespace
}  // namespace qal::core
