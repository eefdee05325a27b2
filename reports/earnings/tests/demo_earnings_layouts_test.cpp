// The demo's designed-layout step on a company the earlier demo steps set up and paid: each of the
// four reports runs on the sample layout the company is given, and its PDF totals what the
// database holds.
#include <gtest/gtest.h>

#include <string>

#include "core/tests/pdf_test_files.h"
#include "employees/DemoEmployees.h"
#include "paychecks/DemoPaychecks.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/posting/demo_posting.h"
#include "reports/earnings/DemoEarningsLayouts.h"
#include "reports/earnings/EarningsLayouts.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::reports::earnings::testing {
namespace {

using data::Level;
using DemoEarningsLayoutsTest = qal::testing::DemoCompanyTest;

// Whether the report prints the employee's rows: executives only for users with the right.
bool prints_employee(std::uint32_t id) {
    if (EXECPR != 0) return true;
    PRE.EmployeeID = id;
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign || PRE.Executive != 1;
}

// The figure each sample layout totals, summed straight from the database.
template <class Record, class Figure>
Decimal sum_of(data::FileManager& file, Record& buffer, std::uint32_t Record::*employee,
               Figure Record::*figure) {
    std::vector<std::pair<std::uint32_t, Decimal>> rows;
    file.Set();
    while (file.Next() == Level::Benign) rows.emplace_back(buffer.*employee, Decimal(buffer.*figure));
    Decimal total;
    for (const auto& [id, amount] : rows)
        if (prints_employee(id)) total += amount;
    return total;
}

TEST_F(DemoEarningsLayoutsTest, EachReportRunsOnItsSampleLayoutAndTotalsTheDatabase) {
    ASSERT_TRUE(company.ok());
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;
    // Under the layout check: the sample layouts with nothing cut, struck or printed over another text.
    const auto run = run_layout_checked(&DemoEarningsLayouts, report);
    ASSERT_TRUE(run.ok) << report;
    EXPECT_EQ(run.findings, "");

    // The detail rows are the paychecks' lines; their employee is the paycheck's.
    Decimal detail;
    {
        std::vector<std::pair<std::int32_t, Decimal>> lines;
        auto& d = Access_PRDetail();
        d.Set();
        while (d.Next() == Level::Benign) lines.emplace_back(PRDET.TransID, PRDET.Amount);
        for (const auto& [trans, amount] : lines) {
            PRTR.TransID = trans;
            if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == Level::Benign &&
                prints_employee(PRTR.EmployeeID))
                detail += amount;
        }
    }
    const struct {
        const core::EarningsLayoutRow& row;
        Decimal total;
    } cases[] = {
        {LocalEarningsLayout(),
         sum_of(Access_PRPriorL(), PRPL, &PRPriorLRecord::EmployeeID, &PRPriorLRecord::YTDLocalGrossUser)},
        {StateEarningsLayout(),
         sum_of(Access_PRPriorS(), PRPS, &PRPriorSRecord::EmployeeID, &PRPriorSRecord::YTDStateGrossUser)},
        {FedEarningsLayout(),
         sum_of(Access_PRPrior(), PRP, &PRPriorRecord::EmployeeID, &PRPriorRecord::YTDFedGrossUser)},
        {EarningsDetailLayout(), detail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.report_type);
        const std::string pdf = join_path(clip(PDFPATH), c.row.pdf_name);
        ASSERT_TRUE(file_exists(pdf)) << report;
        EXPECT_TRUE(file_exists(join_path(clip(DATAPATH), std::string(c.row.report_type) + ".rpt")));
        EXPECT_GT(c.total, Decimal(0));
        ASSERT_TRUE(core::test::have_pdftotext());
        const std::string text = core::test::pdf_text(pdf);
        EXPECT_NE(text.find(trim(format(c.total, "@n-14.2"))), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace qal::reports::earnings::testing
