// The demo's payroll through the timesheet windows, on a company the earlier demo steps set up:
// a batch, the staff's timesheets with their lines, a job timesheet with equipment use, a
// commission and a one-time deduction, the proof listing's PDF and the posting.
#include "timesheets/DemoTimesheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/module_entry.h"
#include "employees/DemoEmployees.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/demo_posting.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/PrintTimeProof.h"

namespace qal::timesheets::testing {
namespace {

namespace fs = std::filesystem;

class DemoTimesheetsTest : public qal::testing::DemoCompanyTest {
  protected:
    // Where the demo stands before this step.
    void set_up_company() {
        ASSERT_NO_FATAL_FAILURE(
            start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                         &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                         &employees::DemoEmployees}));
    }
};

TEST_F(DemoTimesheetsTest, EntersProvesAndPostsTheStaffsPayroll) {
    ASSERT_TRUE(company.ok());
    set_up_company();
    const auto transactions_before = Access_PRTrans().Records();
    std::string report;
    // Under the layout check: the proof listings' columns whole.
    const auto run = run_layout_checked(&DemoTimesheets, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");
    // The staff's ten timesheets and the Florida employee's fortnight: ten days of 8 hours.
    EXPECT_NE(report.find("11 timesheets, 89 lines, 682.00 regular and 11.00 overtime hours"),
              std::string::npos)
        << report;
    // The job's Saturday: Susan Kim 4 hours at 19.75 = 79.00 running the loader 3.5 hours at 65.00 =
    // 227.50, Jennifer Garcia 3 hours at 22.50 = 67.50.
    EXPECT_NE(report.find(
                  "job 1001 \"Lakeside Clinic Addition\": 2 lines, 7.00 hours, 146.50 pay; equipment LOADER1 "
                  "3.50 units, 227.50 charged"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("commission 150.00 paid as other pay, one-time deduction 45.00"), std::string::npos)
        << report;
    EXPECT_NE(report.find("2 executives left out"), std::string::npos) << report;

    // One batch, a timesheet for each of the staff but the executives.
    std::uint16_t batch = 0;
    for (Access_PRBatch().Set(); Access_PRBatch().Next() == data::Level::Benign;)
        if (PRB.Description.clip().starts_with("Demo Payroll")) batch = PRB.BatchID;
    EXPECT_NE(batch, 0);
    std::set<std::uint32_t> paid;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        if (PRTR.EmployeeID >= 201 && PRTR.EmployeeID <= 212) paid.insert(PRTR.EmployeeID);
    EXPECT_EQ(paid, (std::set<std::uint32_t>{201, 202, 203, 204, 205, 206, 207, 209, 210, 211}));
    EXPECT_EQ(Access_PRTrans().Records(), transactions_before + 11);  // and the Florida employee's
    // The union's wage table with overtime; the night shift's differential on both kinds of hours;
    // a salary of 68,000 over 26 periods spread over the fortnight's hours.
    // Job time on top of the grids: 30 x 19.75 + 79.00; 75 x 22.50 + 67.50.
    for (const auto& [id, gross] : {std::pair{201u, "1771.00"},
                                    {204u, "1134.75"},
                                    {203u, "2615.38"},
                                    {211u, "671.50"},
                                    {207u, "1755.00"}}) {
        bool found = false;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
            if (PRTR.EmployeeID == id) {
                found = true;
                EXPECT_EQ(PRTR.GrossPay.value(), Decimal::from_text(gross)) << id;
            }
        EXPECT_TRUE(found) << id;
    }

    // The one-time dues come off with the standard 25.00; the employer's 150.00 of health coverage
    // is no wage for federal or Ohio tax, Social Security or Medicare. Ohio: (1730.00 x 26 - 650 -
    // 26,050) x 2.75% / 26 = 19.33; 1730.00 - 49.15 - 107.26 - 25.09 - 19.33 - 70.00 = 1459.17.
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) {
        if (PRTR.EmployeeID != 206) continue;
        EXPECT_EQ(PRTR.State.value(), Decimal::from_text("19.33"));
        EXPECT_EQ(PRTR.NetPay.value(), Decimal::from_text("1459.17"));
        PRTRD.TRANSID = PRTR.TransID;
        PRTRD.DEDNUMBER = 20;
        ASSERT_EQ(Access_PRTDed().TryFetch(PRTRD_KEYTRANSDED), data::Level::Benign);
        EXPECT_EQ(PRTRD.AMOUNT.value(), Decimal::from_text("70.00"));
    }
    // The Florida employee's fortnight: 80 hours at 23.125; Florida withholds nothing and takes 2.7%
    // unemployment of her first 7,000.00.
    bool florida = false;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) {
        if (PRTR.EmployeeID != 213) continue;
        florida = true;
        EXPECT_EQ(PRTR.GrossPay.value(), Decimal::from_text("1850.00"));
        EXPECT_EQ(PRTR.State.value(), Decimal::from_text("0"));
        EXPECT_EQ(PRTR.StateUnempAccr.value(), Decimal::from_text("49.95"));
    }
    EXPECT_TRUE(florida);
    // The commission paid by the other-pay line is settled and no longer marked.
    ARIC.CommissionID = 9001;
    ASSERT_EQ(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID), data::Level::Benign);
    EXPECT_EQ(ARIC.Paid, 1);
    EXPECT_EQ(ARIC.RECONCILEDAMOUNT.value(), Decimal::from_text("150.00"));
    EXPECT_EQ(ARIC.TIMHDID, 0u);
    // Its line is taxed and insured in the employee's state.
    for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
        if (PRDET.EmployeeID == 210 && PRDET.RecordType == 3) {
            EXPECT_EQ(PRDET.State.clip(), "OH");
            EXPECT_EQ(PRDET.UnempState.clip(), "OH");
        }
    // The job lines are posted with their job, and the loader's use with Susan Kim's.
    int job_details = 0;
    for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;) {
        if (PRDET.JobID.clip() != "1001") continue;
        ++job_details;
        if (PRDET.EmployeeID != 211) continue;
        EXPECT_EQ(PRDET.EquipmentUsed.clip(), "LOADER1");
        EXPECT_EQ(PRDET.EquipmentUnits.value(), Decimal::from_text("3.5"));
        EXPECT_EQ(PRDET.EquipmentCharge.value(), Decimal::from_text("227.50"));
    }
    EXPECT_EQ(job_details, 2);

    const fs::path pdf = fs::path(PDFPATH) / std::string(kTimeProofPdf);
    ASSERT_TRUE(fs::exists(pdf)) << report;
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_NE(report.find("Ledger balance: 0.00"), std::string::npos) << report;

    // A second run finds the payroll posted and adds nothing.
    report.clear();
    ASSERT_TRUE(DemoTimesheets(report)) << report;
    EXPECT_NE(report.find("posted already"), std::string::npos) << report;
}

TEST_F(DemoTimesheetsTest, ARefusalEndsTheStepWithALineAndPostsNothing) {
    ASSERT_TRUE(company.ok());
    set_up_company();
    const auto transactions_before = Access_PRTrans().Records();
    PRREADONLY = 1;  // the batch window refuses to add anything
    std::string report;
    const bool ok = DemoTimesheets(report);
    PRREADONLY = 0;
    EXPECT_FALSE(ok) << report;
    EXPECT_NE(report.find("Timesheets: stopped: "), std::string::npos) << report;
    EXPECT_EQ(Access_PRTrans().Records(), transactions_before);
    EXPECT_FALSE(fs::exists(fs::path(PDFPATH) / std::string(kTimeProofPdf)));
}

}  // namespace
}  // namespace qal::timesheets::testing
