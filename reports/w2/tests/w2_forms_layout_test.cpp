// Every W-2 stock and the W-3 printed for the posted year under the layout check: nothing cut,
// every caption with room, no text over another, each copy on its paper. QALPR_KEEP_FORMS names
// a folder that keeps each report's pages as a PDF, to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/ReportRun.h"
#include "platform/report/page_renderer.h"
#include "reports/w2/tests/w2_company.h"

namespace qal::w2::testing {
namespace {

struct Stocks {
    const char* filing;    // REPORTTYPE
    const char* w3;        // REPORTBASEDON
    const char* employee;  // STATEFEDERAL
    std::vector<std::string> reports;  // previewed, with their pages
};

class W2FormsLayoutTest : public W2Company {
  protected:
    void SetUp() override {
        W2Company::SetUp();
        ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
        for (const char* w : {"PrintW2Server", "PrintW2", "PrintW3", "PrintW24Up", "PrintW2DoubleWide",
                              "PrintW2SelfMailer"})
            session.on_window(w, [](framework::WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
        session.always_message("W-2 forms for distribution", 1u);
        session.on_preview("", [this](const report::PreviewRequest& r) {
            previewed.push_back(r.title + ": " + std::to_string(r.pages->size()));
            if (const char* keep = std::getenv("QALPR_KEEP_FORMS"))
                report::render_pdf(*r.pages, std::string(keep) + "/" + name_ + "-" + r.title + ".pdf");
            return report::PreviewAnswer{};
        });
    }
    void TearDown() override {
        ::unsetenv("QALPR_LAYOUT_CHECK");
        W2Company::TearDown();
    }
    std::vector<std::string> previewed;
    std::string name_;
};

TEST_F(W2FormsLayoutTest, EveryStockPrintsWithoutAFinding) {
    const Stocks cases[] = {
        {"A", "A", "A", {"PrintW2: 2", "PrintW3: 1", "PrintW24Up: 4"}},
        {"B", "B", "B", {"PrintW2: 2", "PrintW3: 1", "PrintW24Up: 4"}},
        {"C", "", "C", {"PrintW2DoubleWide: 2", "PrintW2: 2"}},
        {"D", "", "D", {"PrintW2SelfMailer: 2", "PrintW2DoubleWide: 2"}},
        {"", "", "E", {"PrintW2SelfMailer: 2"}},
    };
    for (const Stocks& c : cases) {
        name_ = std::string(c.filing) + c.w3 + c.employee;
        SCOPED_TRACE(name_);
        const auto id = add_definition([&] {
            PRLIM.REPORTTYPE = c.filing;
            PRLIM.REPORTBASEDON = c.w3;
            PRLIM.STATEFEDERAL = c.employee;
        });
        previewed.clear();
        core::ReportRun::clear_layout_findings();
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PrintW2Server");
        EXPECT_EQ(previewed, c.reports);
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    }
}

}  // namespace
}  // namespace qal::w2::testing
