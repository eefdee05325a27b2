// The module fixtures: the user signed in on a fresh company, report questions answered by the
// same script as the windows.
#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/framework/window_manager.h"
#include "platform/framework/window_registry.h"
#include "platform/report/previewer.h"
#include "platform/report/save_file_chooser.h"
#include "testing/module/fresh_company.h"

namespace qal::testing {
namespace {

std::string chosen_file;
bool printed = false;

// A window whose button previews a report and asks where to save a PDF.
class PrintSomething final : public framework::WindowManager {
  public:
    PrintSomething() : WindowManager("PrintSomething") {
        window_.title = "Print Something";
        window_.add(framework::ControlKind::Button, "?PRINT");
        window_.add(framework::ControlKind::Button, "?CLOSE");
        set_close_control("?CLOSE");
    }
    int take_accepted() override {
        if (field() == window_.number("?PRINT")) {
            const std::vector<std::string> pages{"p1", "p2"};
            printed = report::preview_pages({&pages, "Something Report"}).print;
            chosen_file = report::ask_save_file({"PDF File Name and Location", "PDF Files|*.pdf", "x.pdf"})
                              .value_or("(cancelled)");
        }
        return WindowManager::take_accepted();
    }
};

const RegisterProcedure reg{
    {"PrintSomething", ProcedureKind::Window, "", &framework::window_procedure<PrintSomething>}};

class ModuleFixtureTest : public ModuleTest {};

TEST_F(ModuleFixtureTest, SignsInOnAFreshCompanyAndAnswersReportQuestions) {
    EXPECT_EQ(UserID.str(), "ADM");
    EXPECT_EQ(data::company_folder(), company.folder().string());
    EXPECT_EQ(INIPATH, company.ini_file().string());
    session.on_preview("Something", report::PreviewAnswer{.print = true})
        .on_file_dialog("PDF File", std::string("/tmp/out.pdf"))
        .on_window("PrintSomething", [](framework::WindowDriver& w) { w.press("?PRINT").press("?CLOSE"); });
    EXPECT_EQ(open("PrintSomething"), framework::RequestCompleted);
    EXPECT_TRUE(printed);
    EXPECT_EQ(chosen_file, "/tmp/out.pdf");
    EXPECT_EQ(session.previews(), std::vector<std::string>{"Something Report: 2 pages"});
    EXPECT_EQ(session.file_dialogs(), std::vector<std::string>{"PDF File Name and Location"});
}

}  // namespace
}  // namespace qal::testing
