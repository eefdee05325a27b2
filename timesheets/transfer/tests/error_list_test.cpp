// The import error list: Print from the list prints every entry two to a row, whatever the
// definition file holds (an empty one included), and leaves the list and its answer as they were;
// record numbers past 65,535 show whole.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/page_files.h"
#include "testing/module/fresh_company.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {
namespace {

using framework::WindowDriver;

class ErrorListTest : public qal::testing::ModuleTest {
  protected:
    ErrorListTest() {
        ResetTransferModule();
        for (std::uint32_t r : {1u, 70000u, 3u})
            AddImportError(r, "Record " + std::to_string(r) + " " + std::string(60, 'x'));
    }
};

TEST_F(ErrorListTest, PrintsWithoutDefinitionsAndFinishAnswersOne) {
    ASSERT_EQ(Access_PRLimits().Records(), 0);
    std::size_t pages = 0;
    session.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? r.pages->size() : 0;
        return report::PreviewAnswer{};
    });
    session.on_window("PrintErrQ", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.next_window("BrowseErrQue", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 3);
        EXPECT_EQ(w.cell("?LIST", 2, 1), "70000");
        w.press("?PRINT");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.rows("?LIST"), 3);
        w.press("?FINISH");
    });
    open("BrowseErrQue");
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(TransferModule().ErrQueFinish, 1);
    EXPECT_EQ(TransferModule().ErrQue.size(), 3u);
    EXPECT_NE(PDFFILENAME.find("Timesheet Import Errors.pdf"), std::string::npos);
}

TEST_F(ErrorListTest, ClosingTheListIsUndo) {
    session.next_window("BrowseErrQue", [](WindowDriver& w) { w.close(); });
    open("BrowseErrQue");
    EXPECT_EQ(TransferModule().ErrQueFinish, 0);
}

}  // namespace
}  // namespace qal::transfer
