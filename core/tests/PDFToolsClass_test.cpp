#include "core/PDFToolsClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/tests/pdf_test_files.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

namespace lib = qal::components;

class PDFToolsTest : public ::testing::Test {
  protected:
    std::string file(const std::string& name) const { return (dir / name).string(); }
    std::string make(const std::string& name, int pages) {
        std::string f = file(name);
        test::write_test_pdf(f, pages);
        return f;
    }
    static int pages_of(const std::string& f, std::optional<std::string_view> password = std::nullopt) {
        PDFToolsClass t;
        t.Init();
        if (t.Read(f, false, password) != 0) return -1;
        return t.PageCount();
    }
    qal::testing::TempFolder dir;
};

TEST_F(PDFToolsTest, CutTenPagesIntoTenFilesAndJoinThemBack) {
    std::string source_file = make("run.pdf", 10);
    PDFToolsClass source;
    ASSERT_EQ(source.Init(), 0);
    ASSERT_EQ(source.Read(source_file), 0);
    ASSERT_EQ(source.PageCount(), 10);
    std::vector<std::string> pieces;
    for (int page = 1; page <= 10; ++page) {
        PDFToolsClass piece;
        ASSERT_EQ(piece.Init(), 0);
        ASSERT_EQ(piece.InsertPagesFrom(source, -1, page, page), 0);
        pieces.push_back(file("piece" + std::to_string(page) + ".pdf"));
        ASSERT_EQ(piece.Write(pieces.back(), false, -1, 2, 1), 0);
    }
    source.Kill();

    PDFToolsClass joined;
    joined.Init();
    ASSERT_EQ(joined.Read(pieces[0]), 0);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        PDFToolsClass next;
        next.Init();
        ASSERT_EQ(next.Read(pieces[i]), 0);
        ASSERT_EQ(joined.InsertPagesFrom(next, -1, 1, -1), 0);
        next.Kill();  // the joined document still writes the pages it took
    }
    ASSERT_EQ(joined.Optimize(true, true, true), 0);
    std::string out = file("joined.pdf");
    ASSERT_EQ(joined.Write(out), 0);
    EXPECT_EQ(pages_of(out), 10);
    if (test::have_pdftotext()) {
        std::string text = test::pdf_text(out);
        std::size_t at = 0;
        for (int page = 1; page <= 10; ++page) {
            at = text.find("Page " + std::to_string(page), at);
            EXPECT_NE(at, std::string::npos) << page;
        }
    }
}

TEST_F(PDFToolsTest, VoucherPasswordIsNeededToOpenTheFile) {
    std::string f = make("voucher.pdf", 2);
    {
        PDFToolsClass t;
        t.Init();
        ASSERT_EQ(t.Read(f), 0);
        ASSERT_EQ(t.SetPassword("S3cret-7", "", -4, 128), 0);
        ASSERT_EQ(t.Write(f), 0);
    }
    PDFToolsClass none;
    none.Init();
    EXPECT_EQ(none.Read(f), -1);
    EXPECT_EQ(none.LastResult(), lib::PXCP_ERR_NOT_READ);

    PDFToolsClass wrong;
    wrong.Init();
    EXPECT_EQ(wrong.Read(f, false, std::string_view("nope")), -1);
    EXPECT_EQ(wrong.LastResult(), lib::PXCP_ERR_PASSWORD);

    PDFToolsClass empty_owner;  // the owner password left empty was not kept as empty
    empty_owner.Init();
    EXPECT_EQ(empty_owner.Read(f, false, std::string_view("")), -1);

    EXPECT_EQ(pages_of(f, std::string_view("S3cret-7   ")), 2);
    if (file_exists("/usr/bin/qpdf")) {
        std::string info = f + ".enc";
        ASSERT_EQ(
            std::system(("qpdf --show-encryption --password=S3cret-7 '" + f + "' > '" + info + "'").c_str()),
            0);
        std::string shown = read_binary(info).bytes;
        EXPECT_NE(shown.find("R = 6"), std::string::npos) << shown;  // AES-256, whatever level was asked
        EXPECT_NE(shown.find("AESv3"), std::string::npos) << shown;
        EXPECT_EQ(std::system(("qpdf --check --password=S3cret-7 '" + f + "' > /dev/null").c_str()), 0);
    }
    if (test::have_pdftotext()) {
        EXPECT_NE(test::pdf_text(f, "S3cret-7").find("Page 2"), std::string::npos);
        EXPECT_EQ(test::pdf_text(f), "");
    }
}

TEST_F(PDFToolsTest, InsertPagesFromChecksItsRangeBeforeCallingTheLibrary) {
    std::string three = make("three.pdf", 3);
    PDFToolsClass source, target;
    source.Init();
    target.Init();
    ASSERT_EQ(source.Read(three), 0);
    EXPECT_EQ(target.InsertPagesFrom(source, -1, 1, 4), -1);
    EXPECT_EQ(target.InsertPagesFrom(source, -1, 0, 1), -1);
    EXPECT_EQ(target.InsertPagesFrom(source, -1, 3, 2), -1);
    EXPECT_EQ(target.InsertPagesFrom(source, -1, 1, -1), 0);
    EXPECT_EQ(target.PageCount(), 3);
    EXPECT_EQ(target.InsertPagesFrom(source, 0, 1, 1), -1);
    EXPECT_EQ(target.InsertPagesFrom(source, 4, 1, 1), -1);
    EXPECT_EQ(target.InsertPagesFrom(source, 1, 3, 3), 0);  // page 3 goes in front
    EXPECT_EQ(target.PageCount(), 4);
    std::string out = file("out.pdf");
    ASSERT_EQ(target.Write(out), 0);
    if (test::have_pdftotext()) {
        std::string text = test::pdf_text(out);
        EXPECT_LT(text.find("Page 3"), text.find("Page 1"));
    }
}

TEST_F(PDFToolsTest, WithoutADocumentEveryOperationFails) {
    PDFToolsClass t;
    EXPECT_EQ(t.PageCount(), -1);
    EXPECT_EQ(t.LastResult(), -1);
    EXPECT_EQ(t.SetTitle("x"), -1);
    EXPECT_EQ(t.Write(file("x.pdf")), -1);
    EXPECT_EQ(t.Init(), 0);
    EXPECT_EQ(t.Init(), -1);  // a second Init refuses
    t.Release();
    t.Release();
}

TEST_F(PDFToolsTest, WriteWithoutKeepingLetsTheDocumentGo) {
    std::string f = make("a.pdf", 1);
    PDFToolsClass t;
    t.Init();
    ASSERT_EQ(t.Read(f), 0);
    EXPECT_EQ(t.Write(file("b.pdf"), false, -1, 2, 0), 0);
    EXPECT_EQ(t.Write(file("c.pdf"), false, -1, 2, 1), -1);
    EXPECT_EQ(pages_of(file("b.pdf")), 1);
}

TEST_F(PDFToolsTest, OpenInViewerWithShowMinusOneStartsNothing) {
    std::vector<LaunchRequest> seen;
    LauncherScope scope([&seen](const LaunchRequest& r) {
        seen.push_back(r);
        return LaunchResult{};
    });
    std::string f = make("a.pdf", 1);
    PDFToolsClass t;
    t.Init();
    t.Read(f);
    EXPECT_EQ(t.OpenInViewer(-1, false, true, f), 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(t.Write(file("shown.pdf"), false, 1, 2, 1), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].argv, std::vector<std::string>{file("shown.pdf")});
    EXPECT_EQ(t.OpenInViewer(1, false, false, f, "  evince "), 0);
    EXPECT_EQ(seen.back().argv, (std::vector<std::string>{"evince", f}));
}

TEST_F(PDFToolsTest, ToWideRefusesWhatDoesNotFitItsBuffer) {
    std::u16string out;
    EXPECT_EQ(PDFLibraryClass::ToWide(std::string(300, 'a'), 522, out), -1);
    EXPECT_EQ(PDFLibraryClass::ToWide(std::string(260, 'a'), 522, out), 0);
    EXPECT_EQ(out.size(), 260u);
    EXPECT_EQ(PDFLibraryClass::ToWide("", 522, out), -1);
    EXPECT_EQ(PDFLibraryClass::ToWide("Zoë", 522, out), 0);
    EXPECT_EQ(out, u"Zoë");
}

TEST_F(PDFToolsTest, OverlayPagePairs) {
    EXPECT_EQ(PDFToolsClass::OverlayPages(5, 2, 1), (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(PDFToolsClass::OverlayPages(5, 2, 2), (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_EQ(PDFToolsClass::OverlayPages(5, 2, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(PDFToolsClass::OverlayPages(2, 5, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(PDFToolsClass::OverlayPages(5, 2, 7).empty());
}

TEST_F(PDFToolsTest, OverlayAndWatermarkShowOnThePages) {
    std::string doc = make("doc.pdf", 3);
    std::string over = file("over.pdf");
    test::write_test_pdf(over, 1, "Overlay");
    ASSERT_EQ(pages_of(over), 1);
    PDFToolsClass t;
    t.Init();
    ASSERT_EQ(t.Read(doc), 0);
    ASSERT_EQ(t.PlaceContents(over, std::nullopt, 1, 0), 0);
    EXPECT_EQ(t.PlaceContents(over, std::nullopt, 9, 0), -1);
    lib::PXCp_WatermarkRecord w;
    w.text = "COPY";
    w.x = 200;
    w.y = 400;
    w.first_page = -1;
    ASSERT_EQ(t.AddWatermark(w), 0);
    ASSERT_EQ(t.SetTitle("Payroll Register  "), 0);
    ASSERT_EQ(t.SetSpecVersion(0x15, 1), 0);
    std::string out = file("marked.pdf");
    ASSERT_EQ(t.Write(out), 0);
    EXPECT_EQ(pages_of(out), 3);
    if (test::have_pdftotext()) {
        std::string text = test::pdf_text(out);
        std::size_t overlays = 0;
        for (std::size_t at = text.find("Overlay"); at != std::string::npos;
             at = text.find("Overlay", at + 1))
            ++overlays;
        EXPECT_EQ(overlays, 3u) << text;
        EXPECT_NE(text.find("COPY"), std::string::npos);
    }
}

TEST_F(PDFToolsTest, SigningIsRefused) {
    std::string f = make("a.pdf", 2);
    PDFToolsClass t;
    t.Init();
    t.Read(f);
    const double rect[4] = {0, 0, 100, 50};
    EXPECT_EQ(t.SignWithCertificate(1, -1, rect, "a", "b", "c", "d", 0), -1);
    EXPECT_EQ(t.LastResult(), lib::PXCP_ERR_UNSUPPORTED);
    EXPECT_EQ(t.SignWithPfxFile("x.pfx", "pw", 1, rect, "a", "b", "c", "d", 0), -1);
}

}  // namespace
}  // namespace qal::core
