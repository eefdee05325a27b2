// A report's pages previewed on screen: drawn from their page files by the report engine's page
// player, paged with the buttons and the keyboard, zoomed, and answered with a choice offered.
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <fstream>

#include "platform/desktop/preview_dialog.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/report/previewer.h"
#include "platform/report/wmf_writer.h"
#include "testing/temp_folder.h"

namespace qal::desktop::testing {
namespace {

// Letter pages, each with its number in large type.
std::vector<std::string> write_pages(const qal::testing::TempFolder& folder, int count) {
    std::vector<std::string> pages;
    report::WmfWriter writer;
    for (int n = 1; n <= count; ++n) {
        writer.begin(8500, 11000);
        report::Font font;
        font.size = 36;
        writer.text(1000, 1000, {0, 0, 8500, 11000}, "Page " + std::to_string(n), report::Align::Left, font);
        writer.rectangle({500, 500, 7500, 10000}, report::kBlack, 20, report::kNoColor);
        const auto& bytes = writer.finish();
        pages.push_back((folder / ("page" + std::to_string(n) + ".wmf")).string());
        std::ofstream(pages.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return pages;
}

TEST(DesktopPreview, PagesAreDrawnPagedZoomedAndTheChoiceAnswered) {
    qal::testing::TempFolder folder;
    const auto pages = write_pages(folder, 3);
    AnsweringDesktop desktop;
    desktop.previews_on_screen = true;
    std::vector<QString> seen;
    desktop.on_preview_shown([&](QWidget& widget) {
        auto& preview = static_cast<PreviewDialog&>(widget);
        auto* where = preview.findChildren<QLabel*>().front();
        auto* page = find<QLabel>(preview, "Page");
        ASSERT_NE(page, nullptr);
        const auto picture = [&] { return page->pixmap().toImage(); };
        EXPECT_FALSE(picture().isNull());
        EXPECT_GE(colours(picture()), 2) << "the page's text and frame are drawn";
        seen.push_back(where->text());
        const int width = picture().width();
        QTest::mouseClick(find<QPushButton>(preview, "Next"), Qt::LeftButton);
        seen.push_back(where->text());
        QTest::keyClick(&preview, Qt::Key_PageDown);
        seen.push_back(where->text());
        EXPECT_FALSE(find<QPushButton>(preview, "Next")->isEnabled());
        preview.set_zoom(200);
        EXPECT_GT(picture().width(), width * 3 / 2);
        QTest::mouseClick(find<QPushButton>(preview, "First"), Qt::LeftButton);
        seen.push_back(where->text());
        QTest::mouseClick(find<QPushButton>(preview, "Pdf"), Qt::LeftButton);
    });
    SessionScope scope(desktop);
    const auto answer = report::preview_pages({&pages, "Proof Listing", 100, report::PREVIEW_PDF});
    EXPECT_TRUE(answer.make_pdf);
    EXPECT_FALSE(answer.print);
    EXPECT_EQ(seen, (std::vector<QString>{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 1 of 3"}));
}

TEST(DesktopPreview, OnlyTheOfferedChoicesHaveButtonsAndCloseAnswersNothing) {
    qal::testing::TempFolder folder;
    const auto pages = write_pages(folder, 1);
    AnsweringDesktop desktop;
    desktop.previews_on_screen = true;
    desktop.on_preview_shown([&](QWidget& preview) {
        EXPECT_EQ(find<QPushButton>(preview, "Export"), nullptr);
        EXPECT_EQ(find<QPushButton>(preview, "Email"), nullptr);
        EXPECT_NE(find<QPushButton>(preview, "Print"), nullptr);
        QTest::mouseClick(find<QPushButton>(preview, "Close"), Qt::LeftButton);
    });
    SessionScope scope(desktop);
    const auto answer = report::preview_pages({&pages, "Check Register", 100, report::PREVIEW_PDF});
    EXPECT_FALSE(answer.print || answer.make_pdf || answer.export_rows || answer.email);
}

}  // namespace
}  // namespace qal::desktop::testing
