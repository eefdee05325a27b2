// The demo run to its last step, then every definition it saved printed again from its list, under
// the layout check: what only the finished company holds (the EEO step's ethnicities on the
// listing, the year's forms after the W-2s) prints whole too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/ReportRun.h"
#include "employees/DemoEmployees.h"
#include "employees/DemoW2Preview.h"
#include "paychecks/DemoPaychecks.h"
#include "paychecks/distribution/DemoEmailVouchers.h"
#include "paychecks/summary/DemoPayrollSummary.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/posting/demo_posting.h"
#include "qalpr/tests/demo_printing.h"
#include "reports/aca/DemoHealthCoverage.h"
#include "reports/compliance/certified/DemoCertified.h"
#include "reports/compliance/eeo/DemoEEOReports.h"
#include "reports/compliance/glaudit/DemoLBAudit.h"
#include "reports/compliance/railroad/DemoRailroadForms.h"
#include "reports/compliance/union/DemoUnionReports.h"
#include "reports/compliance/wcaudit/DemoWCAudit.h"
#include "reports/earnings/DeductionDefinition.h"
#include "reports/earnings/DemoEarningsLayouts.h"
#include "reports/earnings/DemoEarningsReports.h"
#include "reports/listings/DemoEmployeeListings.h"
#include "reports/listings/commission/DemoCommissions.h"
#include "reports/quarterly/DemoQuarterEnd.h"
#include "reports/quarterly/DemoStateQuarterEnd.h"
#include "reports/quarterly/forms/DemoFederalForms.h"
#include "reports/quarterly/vendor/DemoVendorExport.h"
#include "reports/quarterly/wagefiles/DemoStateWageFile.h"
#include "reports/w2/DemoW2.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"
#include "timesheets/transfer/DemoTransfer.h"

namespace qal::testing {
namespace {

// Each family of saved definitions and the list it prints from.
constexpr struct {
    const char* report;  // PRLIM:Report
    const char* list;
} kLists[] = {
    {"Vacation Report", "BrowseVacationReportLimits"},
    {"Timesheet Proof", "BrowseTimeProofLimits"},
    {"Print Pay Stubs", "BrowsePrintPayStubs"},
    {"Payroll Summary", "BrowsePRSummaryLimits"},
    {"Earnings Detail", "BrowseEarningsDetailLimits"},
    {"Deduction Report", "BrowseDeductionReportLimits"},
    {"Employee List", "BrowseEmployeeListLimits"},
    {"Commission Report", "BrowseCommissionReportLimits"},
    {"Commission Profit Share Report", "BrowseCommissionReportLimits"},
    {"Quarter End", "BrowseQuarterEndLimits"},
    {"Unemployment", "BrowseUnempLimits"},
    {"W2", "BrowseW2Limits"},
    {"Railroad", "BrowseRRLimits"},
    {"WC Audit", "BrowseWCAuditLimits"},
    {"LB Audit", "BrowseLBAuditLimits"},
    {"EEO", "BrowseEEOLimits"},
    {"OSHA", "BrowseOSHALimits"},
    {"Union Report", "BrowsePRUnionReportLimits"},
    {"Weekly Union Report", "BrowsePRWeeklyUnionReportLimits"},
    {"Fringe Benefit Listing", "BrowseFringeBenefitListingLimits"},
    {"Union Transaction List", "BrowsePRUnTransListLimits"},
    {"Certified", "BrowseCertifiedLimits"},
};
// What the demo saves that prints no report: the check run, which pays, and the files it imports
// and exports (the 401k files too, below).
constexpr const char* kNoReport[] = {"Print Paychecks", "Timesheet Import", "Handcheck Import",
                                     "Time Off Import", "Aatrix"};

using DemoFinished = DemoPrintingTest;

// What a run asks on the way, answered as the demo answers it: the returns' set-up windows
// printed as they stand.
void answer_as_the_demo(framework::ScriptedSession& s) {
    for (const char* form : {"Update941Limits", "Update940Limits", "Update944Limits", "UpdateCT1Limits"})
        s.on_window(form, [](framework::WindowDriver& d) { d.press("?PRINT").press("?CLOSE"); });
    s.always_message("Export File Created", 1u);
    s.always_message("Overpayment Handling", "Apply to next return");
    s.always_message("Prior Figures Missing", "OK");
}

// The W-2 definition printed as the demo's runs print it: filing copies, W-3, employee copies.
void w2_run(const char* filing, const char* w3, const char* employees) {
    PRLIM.REPORTTYPE = filing;
    PRLIM.REPORTBASEDON = w3;
    PRLIM.STATEFEDERAL = employees;
    PRLIM.UNPAIDEARNINGS = 0;  // no mail
    PRLIM.INCLUDEGL = 0;       // no file
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
}

TEST_F(DemoFinished, EveryDefinitionPrintsAgainAfterTheLastStepWithoutAFinding) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    // The host's steps after the paychecks, in its order.
    ASSERT_NO_FATAL_FAILURE(run_steps({&paychecks::DemoEmailVouchers,
                                       &paychecks::summary::DemoPayrollSummary,
                                       &reports::earnings::DemoEarningsReports,
                                       &reports::earnings::DemoEarningsLayouts,
                                       &reports::listings::DemoEmployeeListings,
                                       &reports::listings::commission::DemoCommissions,
                                       &reports::quarterly::DemoQuarterEnd,
                                       &reports::quarterly::DemoStateQuarterEnd,
                                       &reports::quarterly::wagefiles::DemoStateWageFile,
                                       &employees::DemoW2Preview,
                                       &transfer::DemoTransfer,
                                       &reports::quarterly::forms::DemoFederalForms,
                                       &reports::quarterly::vendor::DemoVendorExport,
                                       &reports::w2::DemoW2,
                                       &reports::aca::DemoHealthCoverage,
                                       &reports::compliance::railroad::DemoRailroadForms,
                                       &reports::compliance::wcaudit::DemoWCAudit,
                                       &reports::compliance::glaudit::DemoLBAudit,
                                       &reports::compliance::eeo::DemoEEOReports,
                                       &reports::compliance::unions::DemoUnionReports,
                                       &reports::compliance::certified::DemoCertified}));

    // Every definition the demo saved, printed again as saved.
    std::vector<Variant> variants;
    for (Access_PRLimits().Set(); Access_PRLimits().Next() == data::Level::Benign;) {
        const std::string family = PRLIM.Report.clip(), title = PRLIM.ReportTitle.clip();
        if (std::find(std::begin(kNoReport), std::end(kNoReport), family) != std::end(kNoReport)) continue;
        if (family == reports::earnings::kDeductionFamily.report &&
            PRLIM.INCLUDEOTHER == reports::earnings::k401kExport)
            continue;
        const auto* list = std::find_if(std::begin(kLists), std::end(kLists),
                                        [&](const auto& l) { return family == l.report; });
        if (list == std::end(kLists)) {
            ADD_FAILURE() << "no list prints \"" << title << "\" of " << family;
            continue;
        }
        if (family == "W2") {
            const std::uint32_t id = PRLIM.LimitID;
            const auto run = [id](const char* filing, const char* w3, const char* employees) {
                return [=](framework::ScriptedSession& s) {
                    PRLIM.LimitID = id;
                    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
                    w2_run(filing, w3, employees);
                    answer_as_the_demo(s);
                };
            };
            variants.push_back(
                {title + ", filing copies", list->list, title, nullptr, {}, run("A", "N", "N")});
            variants.push_back({title + ", W-3", list->list, title, nullptr, {}, run("N", "A", "N")});
            variants.push_back(
                {title + ", employee copies", list->list, title, nullptr, {}, run("N", "N", "A")});
            continue;
        }
        variants.push_back({title, list->list, title, nullptr, {}, &answer_as_the_demo});
    }
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    // The EEO-1 prints its data file in the folder it runs in: the company's, not the test's, where
    // the demo's own EEO test looks for a file it must not leave.
    struct CurrentFolder {
        std::string before = current_folder();
        ~CurrentFolder() { (void)set_current_folder(before); }
    } restored;
    ASSERT_TRUE(set_current_folder(company.folder().string()).ok());
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });
    std::string findings;
    for (const Variant& v : variants) EXPECT_EQ(print(v, findings), "") << v.name;
    GLO.PRINTPREVIEW = preview;
    unsetenv("QALPR_LAYOUT_CHECK");
    EXPECT_EQ(findings, "");
}

}  // namespace
}  // namespace qal::testing
