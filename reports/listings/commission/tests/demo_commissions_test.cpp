// The demo's commissions step on a company the earlier demo steps set up and paid: the second
// commission pending on an unposted timesheet, both reports made into their PDFs, and the old
// commission marked paid.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/ReportServer.h"
#include "core/tests/pdf_test_files.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/files.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/listings/commission/DemoCommissions.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::listings::commission::testing {
namespace {

using DemoCommissionsTest = qal::testing::DemoCompanyTest;

TEST_F(DemoCommissionsTest, APendingCommissionBothReportsToPdfAndALineMarkedPaid) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: job names and classifications whole in their columns.
    const auto run = run_layout_checked(&DemoCommissions, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    const std::string commission_pdf = join_path(core::report_pdf_folder(), "Demo Commission Report.pdf");
    for (const std::string& pdf :
         {commission_pdf, join_path(core::report_pdf_folder(), "Demo Employee Profitability Report.pdf")})
        EXPECT_TRUE(file_exists(pdf)) << pdf << "\n" << report;
    Access_ARInvC().Clear();
    ARIC.CommissionID = 9002;
    ASSERT_EQ(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID), data::Level::Benign);
    EXPECT_NE(ARIC.TIMHDID, 0u);  // pending on its timesheet
    PRTH.TimesheetID = ARIC.TIMHDID;
    EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    ARIC.CommissionID = 9003;
    ASSERT_EQ(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID), data::Level::Benign);
    EXPECT_EQ(ARIC.Paid, 1);
    if (core::test::have_pdftotext()) {
        const std::string text = core::test::pdf_text(commission_pdf);
        for (const char* s : {"INV-9001", "INV-9002", "Unposted Timesheet, Pay Period Ending:"})
            EXPECT_NE(text.find(s), std::string::npos) << s;
        // The commission lines of INV-9001 (15,000.00), INV-9002 (9,000.00) and INV-9003 (2,500.00,
        // marked paid by hand) are commissionable: 26,500.00. The salesperson is billed the first
        // two, which the commissionable amount already counts, so nothing more is billed, and the
        // profit is 26,500.00 less the 1,971.17 of pay and burden.
        const std::string profit = core::test::pdf_text(
            join_path(core::report_pdf_folder(), "Demo Employee Profitability Report.pdf"));
        for (const char* figure : {"26,500.00", "1,971.17", "24,528.83"})
            EXPECT_NE(profit.find(figure), std::string::npos) << figure << "\n" << profit;
        // The commission report's totals hold the line paid by hand: 26,500.00 and 265.00.
        for (const char* figure : {"26,500.00", "265.00"})
            EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
    }
    // The billings balance in journals of their own, receivable against revenue.
    std::map<std::int64_t, Decimal> journals;
    int billings = 0;
    for (Access_GLTrans().Set(); Access_GLTrans().Next() == data::Level::Benign;) {
        journals[GLT.JournalNo.value().to_int64()] += GLT.Amount.value();
        if (GLT.SourceKind == 1) ++billings;
    }
    EXPECT_EQ(billings, 4);
    EXPECT_EQ(journals.count(0), 0u);
    for (const auto& [journal, sum] : journals)
        EXPECT_TRUE(sum.is_zero()) << journal << ": " << sum.to_string(2);
}

}  // namespace
}  // namespace qal::reports::listings::commission::testing
