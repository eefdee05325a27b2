#include "core/PDFPageMarkReader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/report/report.h"
#include "platform/report/wmf_reader.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

std::vector<std::string> texts_of(const std::string& file) {
    std::vector<std::string> out;
    for (const auto& t : report::read_page_texts(*report::WmfPage::load(file))) out.push_back(t.text);
    return out;
}

TEST(PDFPageMarkReader, PrefixedTextsBecomeMarksAndLeaveThePage) {
    qal::testing::TempFolder dir;
    report::ReportLayout l;
    report::Band& b = l.detail("?LINE", 300);
    b.string("?TEXT", {1000, 0, 4000, 200}, "");
    report::Report r(std::move(l));
    r.set_page_file_namer([&](int p) { return (dir / ("p" + std::to_string(p) + ".wmf")).string(); });
    for (const char* t : {"BM:Totals", "WM:DRAFT", "Plain line", "BM:Łukasz Nguyễn", "BM:Zoë"}) {
        r.control("?TEXT")->text = t;
        r.print("?LINE");
    }
    ASSERT_TRUE(r.end_report());
    const std::string page = r.pages().at(0);

    PDFPageMarkReader reader;
    double w = 0, h = 0;
    ASSERT_EQ(reader.ReadWmfPageSize(page, 1, w, h), 0);  // no prefixes: only the size
    EXPECT_NEAR(w, 612, 0.01);
    EXPECT_NEAR(h, 792, 0.01);
    EXPECT_EQ(reader.MarkCount(), 0);

    reader.AddPrefix(PDFPageMarkReader::Bookmark, 2, "BM:");
    reader.AddPrefix(PDFPageMarkReader::Watermark, 1, "WM:");
    ASSERT_EQ(reader.ReadWmfPageSize(page, 1, w, h), 0);
    ASSERT_EQ(reader.MarkCount(), 4);
    PDFPageMarkReader::Mark m;
    ASSERT_EQ(reader.GetMark(1, m), 0);
    EXPECT_EQ(m.kind, PDFPageMarkReader::Bookmark);
    EXPECT_EQ(m.value, 2);
    EXPECT_EQ(m.text, "Totals");
    EXPECT_EQ(m.page, 1);
    EXPECT_GT(m.x, 0);
    EXPECT_GT(m.y, 0);
    EXPECT_LT(m.y, 792);
    // Names beyond the code page and within it come out in UTF-8 alike.
    ASSERT_EQ(reader.GetMark(3, m), 0);
    EXPECT_EQ(m.text, "Łukasz Nguyễn");
    ASSERT_EQ(reader.GetMark(4, m), 0);
    EXPECT_EQ(m.text, "Zoë");
    EXPECT_EQ(reader.GetMark(5, m), -1);
    // The bookmark's text is blanked, the watermark's keeps its text without the prefix.
    const auto texts = texts_of(page);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(texts[0].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(texts[1].substr(0, 5), "DRAFT");
    EXPECT_EQ(texts[2], "Plain line");

    const std::string not_a_page = (dir / "x.wmf").string();
    EXPECT_EQ(reader.ReadWmfPageSize(not_a_page, 1, w, h), -1);
}

}  // namespace
}  // namespace qal::core
