#include "core/PDFMergeListClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/PDFToolsClass.h"
#include "core/tests/pdf_test_files.h"
#include "platform/runtime/files.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

class PDFMergeTest : public ::testing::Test {
  protected:
    std::string make(const std::string& name, int pages, const std::string& mark = "Page") {
        std::string f = (dir / name).string();
        test::write_test_pdf(f, pages, mark);
        return f;
    }
    static int pages_of(const std::string& f) {
        PDFToolsClass t;
        t.Init();
        return t.Read(f) == 0 ? t.PageCount() : -1;
    }
    qal::testing::TempFolder dir;
    std::string out = (dir / "out.pdf").string();
};

TEST_F(PDFMergeTest, FilesAreJoinedInListOrder) {
    PDFMergeListClass list;
    list.Start(false);
    EXPECT_EQ(list.AddFile(make("a.pdf", 5, "Alpha")), 0);
    EXPECT_EQ(list.AddFile(make("b.pdf", 5, "Beta")), 0);
    EXPECT_EQ(list.AddFile(make("c.pdf", 2, "Gamma")), 0);
    EXPECT_EQ(list.Entries()[2].page_count, 2);
    ASSERT_EQ(list.MergePdfFiles(out), 0);
    EXPECT_EQ(pages_of(out), 12);
    if (test::have_pdftotext()) {
        std::string text = test::pdf_text(out);
        EXPECT_LT(text.find("Alpha 5"), text.find("Beta 1"));
        EXPECT_LT(text.find("Beta 5"), text.find("Gamma 1"));
    }
    list.Clear(true);
    EXPECT_FALSE(file_exists((dir / "a.pdf").string()));
    EXPECT_FALSE(file_exists((dir / "c.pdf").string()));
    EXPECT_TRUE(file_exists(out));
}

TEST_F(PDFMergeTest, OneFileIsWrittenAsItIs) {
    PDFMergeListClass list;
    list.Start(false);
    list.AddFile(make("a.pdf", 3));
    ASSERT_EQ(list.MergePdfFiles(out), 0);
    EXPECT_EQ(pages_of(out), 3);
}

TEST_F(PDFMergeTest, RefusalsAndFailures) {
    PDFMergeListClass list;
    EXPECT_EQ(list.AddFile(make("a.pdf", 1)), -1);  // not active
    EXPECT_EQ(list.MergePdfFiles(out), -1);
    list.Start(false);
    EXPECT_EQ(list.MergePdfFiles(out), -1);  // empty
    EXPECT_EQ(list.AddFile((dir / "gone.pdf").string()), -1);
    EXPECT_EQ(list.AddFile(make("a.pdf", 1)), 0);
    std::string b = make("b.pdf", 1);
    EXPECT_EQ(list.AddFile(b), 0);
    ASSERT_TRUE(qal::testing::plant_file(b, "not a pdf").ok());  // spoiled after it was listed
    EXPECT_LT(list.MergePdfFiles(out), 0);
    EXPECT_FALSE(file_exists(out));

    PDFMergeListClass inactive;
    inactive.Clear(true);  // removes nothing
    EXPECT_TRUE(file_exists((dir / "a.pdf").string()));
}

TEST_F(PDFMergeTest, BookmarksPointAtEachFilesFirstPage) {
    PDFMergeListClass list;
    list.Start(true);
    list.AddFile(make("a.pdf", 3), std::nullopt, std::string_view("A"));
    list.AddFile(make("b.pdf", 4), std::nullopt, std::string_view("B"));
    ASSERT_EQ(list.MergePdfFiles(out), 0);
    EXPECT_EQ(pages_of(out), 7);
    if (!file_exists("/usr/bin/qpdf")) GTEST_SKIP() << "qpdf is not installed";
    std::string json = out + ".json";
    ASSERT_EQ(std::system(("qpdf --json=2 --json-key=outlines '" + out + "' > '" + json + "'").c_str()), 0);
    std::string outlines = read_binary(json).bytes;
    std::size_t a = outlines.find("\"title\": \"A\"");
    std::size_t b = outlines.find("\"title\": \"B\"");
    ASSERT_NE(a, std::string::npos) << outlines;
    ASSERT_NE(b, std::string::npos) << outlines;
    // Each outline item lists its target page before its title.
    EXPECT_LT(outlines.find("\"destpageposfrom1\": 1"), a) << outlines;
    std::size_t four = outlines.find("\"destpageposfrom1\": 4");
    EXPECT_GT(four, a);
    EXPECT_LT(four, b);
}

TEST(PDFBookmarkList, LevelsMakeATree) {
    qal::testing::TempFolder dir;
    std::string f = (dir / "a.pdf").string();
    test::write_test_pdf(f, 4);
    PDFToolsClass doc;
    doc.Init();
    ASSERT_EQ(doc.Read(f), 0);
    PDFBookmarkListClass list;
    list.Add("One", 1, 1);
    list.Add("One.a", 2, 2);
    list.Add("One.b", 2, 3);
    list.Add("Two", 1, 4);
    list.Apply(doc);
    EXPECT_EQ(components::PXCp_BMDescribe(doc.Handle()), "One@1\n  One.a@2\n  One.b@3\nTwo@4\n");
}

TEST(PDFBookmarkList, SetPlacesOnceThenCopies) {
    PDFBookmarkListClass list;
    list.Add("Totals", 1, 0);
    list.Set(1, 3, std::nullopt);
    list.Set(1, 5, std::string_view("Totals again"));
    list.Set(9, 5, std::nullopt);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1).page, 3);
    EXPECT_EQ(list.At(1).title, "Totals");
    EXPECT_EQ(list.At(2).page, 5);
    EXPECT_EQ(list.At(2).title, "Totals again");
    EXPECT_EQ(list.At(1).values[4], 62);
}

}  // namespace
}  // namespace qal::core
