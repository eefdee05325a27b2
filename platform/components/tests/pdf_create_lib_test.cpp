#include "platform/components/pdf_create_lib.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::components {
namespace {

bool have_poppler() {
    return file_exists("/usr/bin/pdftoppm") && file_exists("/usr/bin/qpdf");
}

// Three letter pages, each with a title line, a box and a few lines of text.
std::vector<std::string> three_pages(const qal::testing::TempFolder& dir) {
    report::ReportLayout l;
    l.title = "Three Pages";
    report::Band& b = l.detail("?LINE", 400);
    b.string("?TEXT", {0, 50, 6000, 250}, "");
    b.box("?FRAME", {6200, 20, 1200, 360}, report::kBlack, report::rgb(220, 220, 220));
    report::Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("page" + std::to_string(p) + ".wmf")).string(); });
    for (int page = 1; page <= 3; ++page) {
        for (int line = 1; line <= 5; ++line) {
            r.control("?TEXT")->text =
                "Payroll page " + std::to_string(page) + " line " + std::to_string(line);
            r.print("?LINE");
        }
        if (page < 3) r.new_page();
    }
    EXPECT_TRUE(r.end_report());
    return r.pages();
}

// Share of pixels whose colour differs by more than a third of the range.
double difference(const std::string& a, const std::string& b) {
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
    double share = 1.0;
    const int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS && w > 0 && h > 0 &&
        std::abs(w - cairo_image_surface_get_width(sb)) <= 1 &&
        std::abs(h - cairo_image_surface_get_height(sb)) <= 1) {
        const int cw = std::min(w, cairo_image_surface_get_width(sb));
        const int ch = std::min(h, cairo_image_surface_get_height(sb));
        long differing = 0;
        for (int y = 0; y < ch; ++y) {
            auto* ra = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sa) +
                                                              y * cairo_image_surface_get_stride(sa));
            auto* rb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sb) +
                                                              y * cairo_image_surface_get_stride(sb));
            for (int x = 0; x < cw; ++x) {
                int worst = 0;
                for (int shift : {0, 8, 16})
                    worst = std::max(worst,
                                     std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
                if (worst > 85) ++differing;
            }
        }
        share = double(differing) / (double(cw) * ch);
    }
    cairo_surface_destroy(sa);
    cairo_surface_destroy(sb);
    return share;
}

std::int32_t add_page_file(PxcCreateDocument* d, const std::string& file) {
    std::int32_t count = PXC_AddImageExA(d, file.c_str(), nullptr, 0);
    if (count < 1) return count;
    std::int32_t id = 0;
    if (PXC_AddImageExA(d, file.c_str(), &id, 1) != 1) return -1;
    PxcCreatePage* page = nullptr;
    if (PXC_AddPage(d, 612, 792, &page) != PXC_OK) return -1;
    if (PXC_PlaceImage(page, id, 0, 792, 612, 792) != PXC_OK) return -1;
    return PXC_EndPage(page);
}

TEST(PdfCreateLib, PagesMatchTheEnginesOwnImages) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils or qpdf missing";
    qal::testing::TempFolder dir;
    const auto pages = three_pages(dir);
    ASSERT_EQ(pages.size(), 3u);
    PxcCreateDocument* d = nullptr;
    ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
    for (const auto& p : pages) ASSERT_EQ(add_page_file(d, p), PXC_OK);
    const std::string pdf = (dir / "out.pdf").string();
    char buffer[260] = {};
    ASSERT_EQ(PXC_WriteDocumentExA(d, pdf.c_str(), 260, 0, buffer), PXC_OK);
    ASSERT_EQ(PXC_ReleaseDocument(d), PXC_OK);

    EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' > /dev/null").c_str()), 0);
    const std::string prefix = (dir / "pdfpage").string();
    ASSERT_EQ(std::system(("pdftoppm -r 72 -png '" + pdf + "' '" + prefix + "'").c_str()), 0);
    for (int i = 1; i <= 3; ++i) {
        const std::string engine = (dir / ("engine" + std::to_string(i) + ".png")).string();
        ASSERT_TRUE(report::render_png(pages[static_cast<std::size_t>(i - 1)], engine, 72).ok);
        const std::string from_pdf = prefix + "-" + std::to_string(i) + ".png";
        ASSERT_TRUE(file_exists(from_pdf)) << from_pdf;
        EXPECT_LT(difference(engine, from_pdf), 0.01) << "page " << i;
    }
    // Pages are not interchangeable: the comparison sees the difference of their texts.
    const std::string other = (dir / "engine-other.png").string();
    ASSERT_TRUE(report::render_png(pages[0], other, 72).ok);
    EXPECT_GT(difference(other, prefix + "-3.png"), 0.0);
}

TEST(PdfCreateLib, ThePdfIsItsOwnersAloneWhateverTheUmask) {
    qal::testing::TempFolder dir;
    const auto pages = three_pages(dir);
    PxcCreateDocument* d = nullptr;
    ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
    ASSERT_EQ(add_page_file(d, pages.front()), PXC_OK);
    const std::string pdf = (dir / "Paycheck #1001.pdf").string();
    ASSERT_TRUE(qal::testing::plant_file(pdf, "an earlier run's").ok());  // replaced, and made private too
    char buffer[260] = {};
    const mode_t before = ::umask(022);
    EXPECT_EQ(PXC_WriteDocumentExA(d, pdf.c_str(), 260, 0, buffer), PXC_OK);
    ::umask(before);
    ASSERT_EQ(PXC_ReleaseDocument(d), PXC_OK);
    EXPECT_EQ(std::filesystem::status(pdf).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Where the file system has no unnamed files, a run killed while it wrote leaves its work
    // file; the next whole run takes it away.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const NamedWorkFilesOnly named;
        WholeFile f(pdf);
        if (f.open().ok() && f.write("%PDF-1.5 half a").ok()) (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    int left = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left += e.path().filename().string().find(".part-") != std::string::npos;
    EXPECT_EQ(left, 1);
    ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
    ASSERT_EQ(add_page_file(d, pages.front()), PXC_OK);
    EXPECT_EQ(PXC_WriteDocumentExA(d, pdf.c_str(), 260, 0, buffer), PXC_OK);
    ASSERT_EQ(PXC_ReleaseDocument(d), PXC_OK);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
    EXPECT_EQ(read_binary(pdf).bytes.substr(0, 5), "%PDF-");
}

// The file's bytes with its creation date and identifier blanked: what two writes of the same
// pages share.
std::string without_date_and_id(std::string bytes) {
    for (const std::string_view key : {"/CreationDate (", "/ID ["}) {
        const char close = key.back() == '(' ? ')' : ']';
        for (std::size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1))
            for (std::size_t i = at + key.size(); i < bytes.size() && bytes[i] != close; ++i) bytes[i] = '-';
    }
    return bytes;
}

TEST(PdfCreateLib, AStreamedDocumentIsDrawnPageByPageIntoTheSameFile) {
    qal::testing::TempFolder dir;
    const auto pages = three_pages(dir);
    char buffer[260] = {};
    const std::string whole = (dir / "whole.pdf").string();
    PxcCreateDocument* d = nullptr;
    ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
    ASSERT_EQ(PXC_SetDocumentInfoA(d, 0, "Certified Payroll"), PXC_OK);
    for (const auto& p : pages) ASSERT_EQ(add_page_file(d, p), PXC_OK);
    ASSERT_EQ(PXC_WriteDocumentExA(d, whole.c_str(), 260, 0, buffer), PXC_OK);
    ASSERT_EQ(PXC_ReleaseDocument(d), PXC_OK);

    const std::string streamed = (dir / "streamed.pdf").string();
    ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
    ASSERT_EQ(PXC_SetDocumentInfoA(d, 0, "Certified Payroll"), PXC_OK);
    ASSERT_EQ(PXC_StreamDocumentA(d, streamed.c_str()), PXC_OK);
    EXPECT_EQ(PXC_StreamDocumentA(d, streamed.c_str()), PXC_ERR_ARGUMENT);
    for (const auto& p : pages) {
        ASSERT_EQ(add_page_file(d, p), PXC_OK);
        // Drawn once its page ended: the page file is no longer needed.
        ASSERT_TRUE(remove_file(p).ok());
    }
    EXPECT_EQ(PXC_PageCount(d), 3);
    EXPECT_EQ(PXC_ImageCount(d), 3);
    EXPECT_EQ(PXC_SetDocumentInfoA(d, 1, "too late"), PXC_ERR_ARGUMENT);
    EXPECT_FALSE(file_exists(streamed));  // not there until it is whole
    ASSERT_EQ(PXC_WriteDocumentExA(d, streamed.c_str(), 260, 0, buffer), PXC_OK);
    ASSERT_EQ(PXC_ReleaseDocument(d), PXC_OK);
    const std::string bytes = read_binary(streamed).bytes;
    ASSERT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(without_date_and_id(bytes), without_date_and_id(read_binary(whole).bytes));
    EXPECT_EQ(std::filesystem::status(streamed).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(PdfCreateLib, AStreamedDocumentNotWrittenWholeLeavesNothing) {
    qal::testing::TempFolder dir;
    const auto pages = three_pages(dir);
    const NamedWorkFilesOnly named;  // its work file has a name to be left behind by
    char buffer[260] = {};
    const std::string pdf = (dir / "out.pdf").string();
    const std::string other = (dir / "other.pdf").string();
    ASSERT_TRUE(qal::testing::plant_file(pdf, "an earlier run's").ok());
    for (const bool write_elsewhere : {false, true}) {
        PxcCreateDocument* d = nullptr;
        ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
        ASSERT_EQ(PXC_StreamDocumentA(d, pdf.c_str()), PXC_OK);
        ASSERT_EQ(add_page_file(d, pages[0]), PXC_OK);
        ASSERT_EQ(add_page_file(d, pages[1]), PXC_OK);
        // Written under no other name than its own; released unwritten, as a cancelled run.
        if (write_elsewhere) {
            EXPECT_EQ(PXC_WriteDocumentExA(d, other.c_str(), 260, 0, buffer), PXC_ERR_ARGUMENT);
        }
        ASSERT_EQ(PXC_ReleaseDocument(d), PXC_OK);
        EXPECT_EQ(read_binary(pdf).bytes, "an earlier run's");
        EXPECT_FALSE(file_exists(other));
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
    }
}

TEST(PdfCreateLib, RefusalsLeaveNoFile) {
    qal::testing::TempFolder dir;
    PxcCreateDocument* d = nullptr;
    ASSERT_EQ(PXC_NewDocumentEx(&d, 0), PXC_OK);
    const std::string not_a_page = (dir / "note.txt").string();
    ASSERT_TRUE(qal::testing::plant_file(not_a_page, "not a metafile").ok());
    EXPECT_EQ(PXC_AddImageExA(d, not_a_page.c_str(), nullptr, 0), PXC_ERR_IMAGE);
    EXPECT_EQ(PXC_AddImageExA(nullptr, not_a_page.c_str(), nullptr, 0), PXC_ERR_HANDLE);
    PxcCreatePage* page = nullptr;
    EXPECT_EQ(PXC_AddPage(d, 0, 792, &page), PXC_ERR_ARGUMENT);
    EXPECT_EQ(PXC_SetFontEmbeddA(d, "Arial", 3), PXC_ERR_ARGUMENT);
    EXPECT_EQ(PXC_SetEmbeddingOptions(d, 0, 2, 0), PXC_ERR_ARGUMENT);
    const std::string pdf = (dir / "empty.pdf").string();
    char buffer[260] = {};
    // A document without pages is no document to write.
    EXPECT_EQ(PXC_WriteDocumentExA(d, pdf.c_str(), 260, 0, buffer), PXC_ERR_ARGUMENT);
    EXPECT_FALSE(file_exists(pdf));
    ASSERT_EQ(PXC_AddPage(d, 612, 792, &page), PXC_OK);
    const std::string unwritable = (dir / "missing-folder" / "x.pdf").string();
    EXPECT_EQ(PXC_WriteDocumentExA(d, unwritable.c_str(), 260, 0, buffer), PXC_ERR_WRITE);
    EXPECT_EQ(PXC_ReleaseDocument(d), PXC_OK);
}

}  // namespace
}  // namespace qal::components
