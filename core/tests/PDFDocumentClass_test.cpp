#include "core/PDFDocumentClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/report/report.h"
#include "platform/runtime/files.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

std::string one_page_file(const qal::testing::TempFolder& dir) {
    report::ReportLayout l;
    l.detail("?LINE", 300).string("?TEXT", {0, 0, 4000, 200}, "Batch page");
    report::Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
    r.print("?LINE");
    EXPECT_TRUE(r.end_report());
    return r.pages().at(0);
}

TEST(PDFDocumentClass, TheBaseSeesTheDocument) {
    // The base's checks stand on the one handle the document class keeps in it.
    PDFDocumentClass d;
    EXPECT_EQ(d.OpenInViewer(-1, false, true, "x.pdf"), -1);
    ASSERT_EQ(d.Create("Batch.pdf"), 0);
    EXPECT_EQ(d.OpenInViewer(-1, false, true, "x.pdf"), 0);
    EXPECT_EQ(d.LastResult(), 0);
    d.Release();
    EXPECT_FALSE(d.HasDocument());
    EXPECT_EQ(d.OpenInViewer(-1, false, true, "x.pdf"), -1);
}

TEST(PDFDocumentClass, WithoutADocumentEveryOperationFails) {
    PDFDocumentClass d;
    const std::function<int()> calls[] = {
        [&] { return d.SetCompression(1, 0, 0, 0, 0, 0, 0); },
        [&] { return d.EnableLinkAnalyzer(1); },
        [&] { return d.SetEmbeddingOptions(0, 0, 0); },
        [&] { return d.ClearNoEmbedList(); },
        [&] { return d.SetFontEmbedding("Arial", 1); },
        [&] { return d.AddImage("x.wmf"); },
        [&] { return d.AddSizedPage(0, kUnitPoints, 612, 792, 0, 0); },
        [&] { return d.PlaceImage(1, 0, 0, 612, 792); },
        [&] { return d.EndPage(); },
        [&] { return d.Write("x.pdf"); },
        [&] { return d.SetAnnotationDefaults(255, 0, 0, 0, 0, 0, 0); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(call(), -1);
        EXPECT_EQ(d.LastResult(), -1);
    }
}

TEST(PDFDocumentClass, RefusalsBeforeTheLibrary) {
    qal::testing::TempFolder dir;
    PDFDocumentClass d;
    ASSERT_EQ(d.Create(), 0);
    EXPECT_EQ(d.Create(), -1);  // one document per object
    const std::string text = (dir / "note.txt").string();
    ASSERT_TRUE(qal::testing::plant_file(text, "plain text").ok());
    EXPECT_EQ(d.AddImage(text), -1);
    EXPECT_EQ(d.ImageCount(), 0);
    EXPECT_EQ(d.AddSizedPage(0, kUnitPoints, 0, 792, 0, 0), -1);
    EXPECT_EQ(d.AddSizedPage(2, kUnitPoints, 612, 792, 0, 0), -1);
    EXPECT_EQ(d.AddPage(), -1);  // no page size yet
    EXPECT_EQ(d.SetFontEmbedding("Arial", 3), -1);
    EXPECT_EQ(d.SetFontEmbedding("   ", 1), -1);
    EXPECT_EQ(d.SetEmbeddingOptions(0, 1, 2), -1);
    EXPECT_EQ(d.SetFontEmbedding("Arial", 2), 0);
    EXPECT_EQ(d.ImageId(1), -1);
}

TEST(PDFDocumentClass, LandscapePageIsWideAndTheImageCoversIt) {
    qal::testing::TempFolder dir;
    const std::string page = one_page_file(dir);
    PDFDocumentClass d;
    ASSERT_EQ(d.Create(), 0);
    ASSERT_EQ(d.AddImage(page), 0);
    ASSERT_EQ(d.ImageCount(), 1);
    ASSERT_EQ(d.AddSizedPage(1, kUnitThousandths, 8500, 11000, 0, 0), 0);
    EXPECT_NEAR(d.PageWidth(), 612, 1e-9);
    ASSERT_EQ(d.PlaceImage(1, 0, 0, 792, 612), 0);
    EXPECT_EQ(d.PlaceImage(2, 0, 0, 792, 612), -1);
    ASSERT_EQ(d.EndPage(), 0);
    const std::string pdf = (dir / "batch.pdf").string();
    ASSERT_EQ(d.Write(pdf), 0);
    d.Release();
    EXPECT_FALSE(d.HasDocument());
    if (!file_exists("/usr/bin/pdfinfo")) return;
    const std::string info = (dir / "info.txt").string();
    ASSERT_EQ(std::system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
    EXPECT_NE(read_binary(info).bytes.find("792 x 612 pts"), std::string::npos);
}

}  // namespace
}  // namespace qal::core
