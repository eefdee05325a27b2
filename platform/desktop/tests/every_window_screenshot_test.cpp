// Every registered window on screen (offscreen), on the demo company: each is drawn, its picture
// taken and looked at (one colour, or no control drawn, is an empty window), then closed as its
// close box would. A window that throws or stays open fails here.
#include <QtCore/QDir>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <map>

#include "core/module_entry.h"
#include "platform/data/records/UserFile.h"
#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/globals.h"
#include "platform/framework/window_registry.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/fresh_company.h"

namespace qal::desktop::testing {
namespace {

void add_user_with_every_right() {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    for (auto right : {&UserFileRecord::WCCodeRight, &UserFileRecord::LiabilityCodeRight,
                       &UserFileRecord::CertifiedCodeRight, &UserFileRecord::BillingCraftRight,
                       &UserFileRecord::ViewWageRatesRight, &UserFileRecord::SetupChangeRight})
        USR.*right = 1;
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
}

// Where the pictures go: $QALPR_SCREENSHOTS, else a folder beside the test's working folder.
std::filesystem::path picture_folder() {
    const char* env = std::getenv("QALPR_SCREENSHOTS");
    std::filesystem::path p = env && *env ? env : std::filesystem::current_path() / "desktop-screenshots";
    std::filesystem::create_directories(p);
    return p;
}

TEST(DesktopEveryWindow, EachWindowIsDrawnPicturedAndClosedOnTheDemoCompany) {
    core::register_core_procedures();
    qal::testing::FreshCompany company;
    ASSERT_TRUE(company.ok());
    add_user_with_every_right();
    {
        ScriptedMessages nobody;
        SessionScope scope(nobody);
        std::string report;
        ASSERT_TRUE(setup::DemoPayrollOptions(report)) << report;
        ASSERT_TRUE(setup::DemoFederalTaxes(report)) << report;
        ASSERT_TRUE(setup::DemoCodeDictionaries(report)) << report;
        ASSERT_TRUE(setup::DemoStateTaxes(report)) << report;
        ASSERT_TRUE(setup::DemoUnionsAndPackages(report)) << report;
    }
    const auto folder = picture_folder();
    AnsweringDesktop desktop;
    std::vector<std::string> failures;
    std::map<std::string, int> pictures;
    desktop.on_shown([&](framework::WindowManager& w, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        const QImage image = widget.grab().toImage();
        int controls = 0;
        for (auto* child : widget.findChildren<QWidget*>())
            if (child->objectName().startsWith('?') && child->isVisible()) ++controls;
        // a window whose model has no controls (a place-holder of a later subsystem) is drawn empty
        if (w.window().size() > 0 && (image.isNull() || colours(image) < 2 || controls == 0))
            failures.push_back(w.procedure() + ": an empty window (" + std::to_string(controls) + " controls)");
        const int n = ++pictures[w.procedure()];
        image.save(QString::fromStdString((folder / (w.procedure() + (n > 1 ? "-" + std::to_string(n) : "") + ".png")).string()));
        view.act([](framework::WindowDriver& d) { d.close(); });
        if (w.is_open()) view.done(0);  // refused to close: the manager reports it left open
    });
    SessionScope scope(desktop);
    const auto windows = framework::window_procedures();
    ASSERT_GT(windows.size(), 50u);
    for (const auto& e : windows) {
        framework::global_request() = framework::default_request(e.kind);
        framework::global_response() = framework::NoResponse;
        try {
            const auto r = ProcedureTable::instance().call(e.name);
            if (const auto* err = std::get_if<CallError>(&r)) failures.push_back(e.name + ": " + err->message);
        } catch (const std::exception& ex) {
            failures.push_back(e.name + ": " + ex.what());
        }
    }
    for (const auto& f : failures) ADD_FAILURE() << f;
    EXPECT_GT(desktop.shown().size(), windows.size() / 2) << "most windows take a turn on screen";
}

}  // namespace
}  // namespace qal::desktop::testing
