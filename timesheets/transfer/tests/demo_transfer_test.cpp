// The demo's time transfer on a company the earlier demo steps set up and paid: the time clock's
// file imported into a batch with the daily rule, the three exports in the output folder, and
// the timesheet CSV giving back every line in a second batch, and a handcheck file's check in a
// third, and a time-off file's remaining hours in the employees; the handcheck file imported again
// is refused line by line.
#include <gtest/gtest.h>

#include <string>

#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/DemoTransfer.h"

namespace qal::transfer {
namespace {

using DemoTransferTest = qal::testing::DemoCompanyTest;

TEST_F(DemoTransferTest, ImportsExportsAndReadsTheExportBack) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    ASSERT_TRUE(DemoTransfer(report)) << report;
    EXPECT_NE(report.find("lines read back"), std::string::npos) << report;
    EXPECT_NE(report.find("1 handcheck imported"), std::string::npos) << report;
    EXPECT_NE(report.find("remaining time off of"), std::string::npos) << report;
    // the hours went in through the import window, nothing posted: the batches keep their lines
    long vacation = 0;
    auto& emp = Access_PREmp();
    for (emp.Set(PRE_KEYEMPLOYEEID); emp.Next() == data::Level::Benign;)
        if (PRE.VacEarned == 56.5) ++vacation;
    EXPECT_EQ(vacation, 1);
    std::string again;
    EXPECT_TRUE(DemoTransfer(again)) << again;  // a second run leaves the company as it is
    EXPECT_NE(again.find("on file already"), std::string::npos) << again;

    // The demo's own handcheck file imported again, into a new batch through its definition: its
    // check's number is taken, so the check and its line are refused and nothing is doubled.
    std::uint32_t employee = 0;
    std::string batch;
    long with_number = 0;
    const auto count_9001 = [&] {
        with_number = 0;
        auto& h = Access_PRTimHd();
        for (h.Set(); h.Next() == data::Level::Benign;)
            if (PRTH.TYPE == "H" && PRTH.CheckNo.clip() == "9001") {
                ++with_number;
                employee = PRTH.EmployeeID;
                batch = PRTH.BatchID.clip();
            }
        return with_number;
    };
    ASSERT_EQ(count_9001(), 1);
    framework::ScriptedSession s;
    // Taken again on purpose: past the question, each line is judged as it is.
    s.expect_message("This file was imported into batch", "&Yes");
    std::vector<std::pair<std::string, std::string>> listed;
    int previewed = -1;
    bool import_offered = true;
    s.next_window("BrowsePRBatch", [&](framework::WindowDriver& w) {
        s.next_window("UpdatePRBatch", [](framework::WindowDriver& b) {
            b.type("?PRB:DESCRIPTION", "Handchecks again").check("?PRB:REINSERT", false).press("?OK");
        });
        w.press("?ADD:BATCH");
        w.select_row("?BROWSE:1", std::max(1, w.find_row("?BROWSE:1", 4, "Handchecks again")), 2);
        s.next_window("ImportCheckBrowse", [&](framework::WindowDriver& i) {
            i.select_row("?BROWSE:1", std::max(1, i.find_row("?BROWSE:1", 1, "Demo outside checks")));
            s.next_window("BrowseErrQue", [&](framework::WindowDriver& e) {
                for (int r = 1; r <= e.rows("?LIST"); ++r)
                    listed.emplace_back(e.cell("?LIST", r, 1), e.cell("?LIST", r, 2));
                e.press("?FINISH");
            });
            i.press("?PREVIEW");
            previewed = i.rows("?PREVIEWLIST");
            import_offered = i.enabled("?IMPORT");
            i.close();
        });
        w.choose("?SHEET1", 3);
        w.press("?IMPORTHANDCHECKS");
        w.close();
    });
    {
        SessionScope scope(s);
        const auto called = ProcedureTable::instance().call("BrowsePRBatch");
        EXPECT_FALSE(std::holds_alternative<CallError>(called));
    }
    EXPECT_TRUE(s.problems().empty()) << ::testing::PrintToString(s.problems());
    ASSERT_EQ(listed.size(), 2u) << ::testing::PrintToString(listed);
    EXPECT_EQ(listed[0].first, "1");
    const std::string used = "Check number 9001 is already used by the handcheck of employee " +
                             std::to_string(employee) + " in batch " + batch + ".";
    EXPECT_EQ(listed[0].second.rfind(used, 0), 0u) << listed[0].second;
    EXPECT_EQ(listed[1].first, "2");
    EXPECT_EQ(listed[1].second.rfind("The check of this line is refused.", 0), 0u) << listed[1].second;
    EXPECT_EQ(previewed, 0);
    EXPECT_FALSE(import_offered);
    EXPECT_EQ(count_9001(), 1);
}

}  // namespace
}  // namespace qal::transfer
