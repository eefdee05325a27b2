// The commission report over the posted fixture: each invoice's available, paid, pending and
// remaining amounts against the database's own sums, the include switches, the pay-period and
// invoice ranges, the payment detail, lines whose invoice or commission line is gone, and the
// export read back as a tab-separated file.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/data/globals.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/tests/commission_fixture.h"

namespace qal::reports::listings::commission::testing {
namespace {

using data::Level;

// The export's detail rows by employee and invoice number: available|paid|pending|remaining.
std::map<std::string, std::string> detail_rows(const std::vector<std::string>& rows) {
    std::map<std::string, std::string> out;
    std::string employee;
    for (const std::string& r : rows) {
        std::vector<std::string> cells(1);
        for (char c : r)
            if (c == '\t')
                cells.emplace_back();
            else
                cells.back() += c;
        if (cells.size() == 1 && r.find(" (") != std::string::npos) employee = r;
        if (cells.size() == 11 && !cells[2].empty() && cells[2] != "Invoice #" &&
            cells[2].rfind("Totals for", 0) != 0)
            out[employee + " " + cells[2]] = cells[7] + "|" + cells[8] + "|" + cells[9] + "|" + cells[10];
    }
    return out;
}

class CommissionReportTest : public CommissionFixture {};

TEST_F(CommissionReportTest, EachInvoiceCrossFootsWithThePaymentsAndMarksStored) {
    const auto id = add_commission_definition([] { PRLIM.INCLUDEFRINGES = 1; });
    const Printed p = print("PrintCommissionReport", id, true);
    ASSERT_EQ(p.procedure, "PrintCommissionReport");
    const auto rows = export_rows();
    const auto detail = detail_rows(rows);
    // The database's own sums of what was paid (ARINVCP), marked on unposted timesheets and earned.
    const auto paid = [&](int line) {
        return sql_money("\"AMOUNT\"", "FROM \"ARINVCP\" WHERE \"COMMISSIONID\" = " + std::to_string(line));
    };
    const auto pending = [&](int line) {
        return sql_money("\"AMOUNTTOPAY\"",
                         "FROM \"ARInvC\" WHERE \"CommissionID\" = " + std::to_string(line) +
                             " AND \"TIMHDID\" IN (SELECT \"TimesheetID\" FROM \"PRTimHd\")");
    };
    EXPECT_EQ(paid(11), "200.00");
    EXPECT_EQ(pending(12), "50.00");
    EXPECT_EQ(paid(14), "0.00");  // the void took it back
    EXPECT_EQ(pending(14), "0.00");
    EXPECT_EQ(sql_money("\"CommissionTotal\"", "FROM \"PRTrans\" WHERE \"EmployeeID\" = 1"), "200.00");
    const std::map<std::string, std::string> expected{
        {"Ann Able (1) INV-501", "200.00|" + paid(11) + "|0.00|0.00"},
        {"Ann Able (1) INV-601", "50.00|0.00|" + pending(12) + "|0.00"},
        {"Ann Able (1) INV-502", "45.00|0.00|0.00|45.00"},
        {"Bob Baker (2) INV-501", "100.00|" + paid(14) + "|" + pending(14) + "|100.00"},
    };
    EXPECT_EQ(detail, expected);
    // Ann's totals: 18,000.00 commissionable, 295.00 available of which 200.00 paid and 50.00 pending.
    EXPECT_TRUE(
        std::find(rows.begin(), rows.end(),
                  "\t\tTotals for Ann Able (1):\t\t\t18,000.00\t1.64%\t295.00\t200.00\t50.00\t45.00") !=
        rows.end());
    EXPECT_TRUE(p.shows("Commission Report"));
    EXPECT_TRUE(p.shows("Totals for Bob Baker (2):"));
    // The payment detail: both payments of line 11, the pending marks of 12 and of 14.
    int posted = 0, unposted = 0;
    for (const std::string& r : rows) {
        if (r.find("Posted Timesheet, Pay Period Ending") != std::string::npos) ++posted;
        if (r.find("Unposted Timesheet, Pay Period Ending") != std::string::npos) ++unposted;
    }
    EXPECT_EQ(posted, 2);
    EXPECT_EQ(unposted, 1);
    // The file the export wrote, as Python's csv module reads it with tabs.
    const auto file = exported_file();
    ASSERT_EQ(file.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string joined;
        for (std::size_t c = 0; c < file[i].size(); ++c) joined += (c ? "\t" : "") + file[i][c];
        EXPECT_EQ(joined, rows[i]) << i;
    }
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[1], "Commission Report");
    EXPECT_EQ(rows[4],
              "Customer\t\tInvoice #\tDate\tJob\tCommissionable\t%\tAvailable\tPaid\tPending\tRemaining");
}

struct IncludeCase {
    const char* name;
    std::uint8_t open, pending, paid;
    std::set<std::string> rows;
};

class IncludeSwitches : public CommissionReportTest, public ::testing::WithParamInterface<IncludeCase> {};

TEST_P(IncludeSwitches, KeepOnlyTheRowsWhosePartsTheyInclude) {
    const IncludeCase& c = GetParam();
    const auto id = add_commission_definition([&] {
        PRLIM.INCLUDEOTHER = c.open;
        PRLIM.INCLUDETAXDEFERRED = c.pending;
        PRLIM.INCLUDEUNIONFRINGES = c.paid;
    });
    (void)print("PrintCommissionReport", id);
    std::set<std::string> shown;
    for (const auto& [key, amounts] : detail_rows(export_rows())) shown.insert(key);
    EXPECT_EQ(shown, c.rows);
}

const std::set<std::string> kEveryRow{"Ann Able (1) INV-501", "Ann Able (1) INV-601", "Ann Able (1) INV-502",
                                      "Bob Baker (2) INV-501"};
INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeSwitches,
    ::testing::Values(IncludeCase{"All", 1, 1, 1, kEveryRow}, IncludeCase{"NoneMeansAll", 0, 0, 0, kEveryRow},
                      IncludeCase{"PaidOnly", 0, 0, 1, {"Ann Able (1) INV-501"}},
                      IncludeCase{"PendingOnly", 0, 1, 0, {"Ann Able (1) INV-601"}},
                      IncludeCase{"OpenOnly", 1, 0, 0, {"Ann Able (1) INV-502", "Bob Baker (2) INV-501"}},
                      IncludeCase{"OpenAndPending",
                                  1,
                                  1,
                                  0,
                                  {"Ann Able (1) INV-601", "Ann Able (1) INV-502", "Bob Baker (2) INV-501"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line marked paid by hand, as the commission list does, no paycheck having paid it: a paid
// line in full, shown with the paid lines and not with the open ones.
TEST_F(CommissionReportTest, ALineMarkedPaidByHandIsAPaidLine) {
    Access_ARInvC().Clear();
    ARIC.CommissionID = 13;
    ASSERT_EQ(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID), data::Level::Benign);
    ARIC.Paid = 1;
    ASSERT_EQ(Access_ARInvC().TryUpdate(), data::Level::Benign);
    const struct {
        std::uint8_t open, paid;
        std::set<std::string> rows;
    } kCases[] = {{0, 1, {"Ann Able (1) INV-501", "Ann Able (1) INV-502"}},
                  {1, 0, {"Bob Baker (2) INV-501"}},
                  {1, 1, {"Ann Able (1) INV-501", "Ann Able (1) INV-502", "Bob Baker (2) INV-501"}}};
    for (const auto& c : kCases) {
        const auto id = add_commission_definition([&] {
            PRLIM.INCLUDEOTHER = c.open;
            PRLIM.INCLUDETAXDEFERRED = 0;
            PRLIM.INCLUDEUNIONFRINGES = c.paid;
        });
        (void)print("PrintCommissionReport", id);
        auto detail = detail_rows(export_rows());
        std::set<std::string> shown;
        for (const auto& [key, amounts] : detail) shown.insert(key);
        EXPECT_EQ(shown, c.rows) << int(c.open) << int(c.paid);
        if (c.paid) {
            EXPECT_EQ(detail["Ann Able (1) INV-502"], "45.00|45.00|0.00|0.00");
        }
    }
}

TEST_F(CommissionReportTest, RangesLimitThePaychecksTimesheetsAndInvoices) {
    // Paychecks and timesheets of June 1 to 20: 120.00 of line 11; the July timesheet is out.
    auto id = add_commission_definition([] {
        PRLIM.SELECTEDCHECKDATES = 1;
        PRLIM.CHECKDATEFROM = make_date(6, 1, kYear);
        PRLIM.CHECKDATETO = make_date(6, 20, kYear);
    });
    (void)print("PrintCommissionReport", id);
    auto detail = detail_rows(export_rows());
    EXPECT_EQ(detail["Ann Able (1) INV-501"], "200.00|120.00|0.00|80.00");
    EXPECT_EQ(detail["Ann Able (1) INV-601"], "50.00|0.00|0.00|50.00");  // open, as Include Unpaid is on
    // Invoices of May 15 to an open end: 501 (May 10) is out.
    id = add_commission_definition([] {
        PRLIM.SELECTEDDATES = 1;
        PRLIM.DATEFROM = make_date(5, 15, kYear);
    });
    (void)print("PrintCommissionReport", id);
    detail = detail_rows(export_rows());
    std::set<std::string> shown;
    for (const auto& [key, amounts] : detail) shown.insert(key);
    EXPECT_EQ(shown, (std::set<std::string>{"Ann Able (1) INV-601", "Ann Able (1) INV-502"}));
}

TEST_F(CommissionReportTest, ANameRangeWhoseLastEmployeeIsGoneEndsAtTheStoredName) {
    // "To" names employee 99, who no longer exists: the range ends at the stored "Able, Ann", neither
    // selecting nothing nor running on to Bob.
    const auto id = add_commission_definition([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 1;
        PRLIM.EMPLOYEETO = 99;
        PRLIM.NameFrom = "Able, Ann";
        PRLIM.NameTo = "Able, Ann";
    });
    (void)print("PrintCommissionReport", id, true);
    std::set<std::string> employees;
    for (const auto& [key, amounts] : detail_rows(export_rows()))
        employees.insert(key.substr(0, key.find(')') + 1));
    EXPECT_EQ(employees, (std::set<std::string>{"Ann Able (1)"}));
    const auto rows = export_rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Employees: Able, Ann TO Able, Ann"), rows.end());
}

TEST_F(CommissionReportTest, AMissingInvoiceOrCommissionLineIsShownOnItsOwn) {
    // Invoice 502 deleted in receivables; line 11 deleted after it was paid.
    ARI.INVOICEID = 502;
    ASSERT_EQ(Access_ARINV().TryFetch(ARI_KEYINVOICEID), Level::Benign);
    ASSERT_EQ(Access_ARINV().TryDelete(), Level::Benign);
    Access_ARInvC().Clear();
    ARIC.CommissionID = 11;
    ASSERT_EQ(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID), Level::Benign);
    ASSERT_EQ(Access_ARInvC().TryDelete(), Level::Benign);
    const auto id = add_commission_definition();
    (void)print("PrintCommissionReport", id);
    const auto detail = detail_rows(export_rows());
    // The payments of the lost line stand apart, under its id; 502's line keeps blank invoice fields.
    EXPECT_EQ(detail.at("Ann Able (1) Commission 11"), "0.00|200.00|0.00|-200.00");
    EXPECT_EQ(detail.count("Ann Able (1) INV-501"), 0u);
    EXPECT_EQ(detail.at("Bob Baker (2) INV-501"), "100.00|0.00|0.00|100.00");
    int blank_invoice = 0;
    for (const std::string& r : export_rows())
        if (r.rfind("\t\t\t\t\t3,000.00\t1.50%\t45.00", 0) == 0) ++blank_invoice;
    EXPECT_EQ(blank_invoice, 1);
}

}  // namespace
}  // namespace qal::reports::listings::commission::testing
