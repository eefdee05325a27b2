// The employee profitability report over the posted fixture: commissionable amounts, ledger
// billings, gross pay and burden against the database's own sums; the voided paycheck and its
// reversal together; an employee with pay alone prints nothing; the invoice range on billings.
#include <gtest/gtest.h>

#include <map>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/tests/commission_fixture.h"

namespace qal::reports::listings::commission::testing {
namespace {

// The export's employee rows by id: the six amounts without their thousands separators.
std::map<std::string, std::vector<std::string>> profit_rows(const std::vector<std::string>& rows) {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& r : rows) {
        std::vector<std::string> cells(1);
        for (char c : r)
            if (c == '\t')
                cells.emplace_back();
            else if (c != ',')
                cells.back() += c;
        if (cells.size() == 8 && cells[0] != "Employee")
            out[cells[0].empty() ? cells[1] : cells[0]] = {cells.begin() + 2, cells.end()};
    }
    return out;
}

class ProfitabilityReportTest : public CommissionFixture {
  protected:
    std::vector<std::string> expected(int employee, const char* commissionable, const char* billed) const {
        const std::string where = "FROM \"PRTrans\" WHERE \"EmployeeID\" = " + std::to_string(employee);
        const std::string gross = sql_money("\"GrossPay\"", where);
        const std::string burden = sql_money(
            "\"SSAccrued\" + \"MCAccrued\" + \"FedUnemp\" + \"WCAccrued\" + \"LiabAccrued\" + "
            "\"StateUnempAccr\" + "
            "\"T2ACCRUED\"",
            where);
        const Decimal cost = D(gross.c_str()) + D(burden.c_str());
        const Decimal profit = D(commissionable) + D(billed) - cost;
        return {commissionable, billed, gross, burden, cost.to_string(2), profit.to_string(2)};
    }
};

TEST_F(ProfitabilityReportTest, FiguresMatchTheDatabasesSums) {
    const auto id = add_commission_definition([] { PRLIM.REPORTTYPE = "P"; });
    const Printed p = print("PrintEmployeeProfitReport", id);
    ASSERT_EQ(p.procedure, "PrintEmployeeProfitReport");
    EXPECT_TRUE(p.shows("Employee Profitability Report"));
    const auto rows = profit_rows(export_rows());
    // The ledger's billings with a source invoice; the row without one never counts.
    EXPECT_EQ(sql_money("\"Amount\"", "FROM \"GLTrans\" WHERE \"EmployeeID\" = 1 AND \"SourceKind\" <> 0"),
              "15000.00");
    // Every billing is of an invoice the employee's own commission lines already count
    // (Ann's 501 and 601, Bob's 501): none is counted again.
    const auto ann = expected(1, "18000.00", "0.00");
    const auto bob = expected(2, "4000.00", "0.00");
    EXPECT_EQ(rows.at("1"), ann);
    // Bob's voided paycheck and its reversal cancel out.
    EXPECT_EQ(bob[2], "0.00");
    EXPECT_EQ(rows.at("2"), bob);
    EXPECT_EQ(rows.count("3"), 0u);  // Cy: pay alone
    std::vector<std::string> totals;
    for (std::size_t i = 0; i < 6; ++i)
        totals.push_back((D(ann[i].c_str()) + D(bob[i].c_str())).to_string(2));
    EXPECT_EQ(rows.at("Totals:"), totals);
}

TEST_F(ProfitabilityReportTest, TheInvoiceRangeLimitsBillingsAndCommissionLinesAlike) {
    // From June: 601 (June 1) and its billing stay, 501 and 502 (May) go.
    const auto id = add_commission_definition([] {
        PRLIM.REPORTTYPE = "P";
        PRLIM.SELECTEDDATES = 1;
        PRLIM.DATEFROM = make_date(6, 1, kYear);
    });
    (void)print("PrintEmployeeProfitReport", id);
    const auto rows = profit_rows(export_rows());
    // 601's billing is the commissionable 5,000.00 itself.
    EXPECT_EQ(rows.at("1"), expected(1, "5000.00", "0.00"));
    EXPECT_EQ(rows.count("2"), 0u);
}

TEST_F(ProfitabilityReportTest, OnlyInvoicesTheCommissionLinesLeaveOutCountAsBilled) {
    // 701 carries no commission line; 502 is Ann's line, not Bob's.
    write_invoice(701, true, "C2", "INV-701", make_date(6, 5, kYear), "1002", "2500.00");
    write_billing(1, 1, 701, "2500.00", make_date(6, 5, kYear));
    write_billing(2, 1, 502, "3000.00", make_date(5, 20, kYear));
    const auto id = add_commission_definition([] { PRLIM.REPORTTYPE = "P"; });
    (void)print("PrintEmployeeProfitReport", id);
    const auto rows = profit_rows(export_rows());
    EXPECT_EQ(rows.at("1"), expected(1, "18000.00", "2500.00"));
    EXPECT_EQ(rows.at("2"), expected(2, "4000.00", "3000.00"));
}

}  // namespace
}  // namespace qal::reports::listings::commission::testing
