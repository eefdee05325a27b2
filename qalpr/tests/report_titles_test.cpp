// Every report the module registers, run on the demo company as a menu runs it: each preview it
// shows is titled as its pages are (its definition's title or its own caption), never with the
// name of a procedure, which means nothing to the person reading the preview or the printer queue.
#include <gtest/gtest.h>

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "core/module_entry.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/fresh_company.h"

namespace qal {
namespace {

class ReportTitlesTest : public ::testing::Test {
  protected:
    ReportTitlesTest() { core::register_core_procedures(); }
    qal::testing::FreshCompany company;
};

TEST_F(ReportTitlesTest, NoReportPreviewIsTitledWithAProcedureName) {
    ASSERT_TRUE(company.ok());
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    {
        ScriptedMessages nobody;
        SessionScope scope(nobody);
        std::string report;
        for (auto step : {&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                          &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages})
            ASSERT_TRUE(step(report)) << report;
    }
    const auto all = ProcedureTable::instance().list();
    std::set<std::string> procedures;
    for (const auto& p : all) procedures.insert(upper(p.name));
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    std::vector<std::pair<std::string, std::string>> titles;  // each report and the title it showed
    int reports = 0;
    for (const auto& p : all) {
        if (p.kind != ProcedureKind::Report || !p.signature.empty()) continue;
        ++reports;
        framework::ScriptedSession s;
        s.on_window("", [](framework::WindowDriver& d) { d.close(); });  // its options as they stand
        s.always_message("", 1u);
        s.on_file_dialog("", std::nullopt);
        s.on_preview("", [&](const report::PreviewRequest& r) {
            titles.push_back({p.name, r.title});
            return report::PreviewAnswer{};
        });
        SessionScope scope(s);
        framework::global_request() = framework::NoRequest;
        try {
            (void)ProcedureTable::instance().call(p.name);
        } catch (const std::exception&) {
            // a report that needs what this company lacks shows nothing: no title to judge
        }
    }
    GLO.PRINTPREVIEW = preview;
    EXPECT_GT(reports, 50) << "the reports are not registered";
    // most reports need what the demo pays; the forms and cards print without it
    EXPECT_GE(titles.size(), 3u);
    for (const auto& [report, title] : titles) {
        EXPECT_FALSE(clip(title).empty()) << report << " shows an untitled preview";
        EXPECT_EQ(procedures.count(upper(clip(title))), 0u) << report << " titles its preview " << title;
    }
}

}  // namespace
}  // namespace qal
