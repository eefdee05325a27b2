// A ledger merges rows of one account, job, cost code, period, paycheck and description, in the
// order each place first came, whether it holds a paycheck's few rows or a posting's many; a
// payment row is never merged, nor merged into.
#include "platform/siblings/posting/ledger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qal::posting {
namespace {

LedgerRow row(const std::string& account, const char* amount, std::uint32_t trans_id = 7001,
              const std::string& job = {}) {
    LedgerRow r;
    r.account = account;
    r.amount = Decimal::from_text(amount);
    r.description = "Payroll Gross Pay PE 06/14/24";
    r.trans_id = trans_id;
    r.job = job;
    r.cost_code = job.empty() ? "" : "100";
    r.period = 6;
    return r;
}

TEST(LedgerMerging, RowsOfOnePlaceAddUpInTheOrderTheyCame) {
    // Few rows (compared one by one) and many (past a few dozen, found by an index).
    for (const int accounts : {3, 120}) {
        SCOPED_TRACE(std::to_string(accounts) + " accounts");
        Ledger l;
        for (int round = 0; round < 2; ++round)
            for (int a = 0; a < accounts; ++a) {
                const std::string account = "5" + std::to_string(100000 + a);
                l.add(row(account, "1234567890.12"));
                l.add(row(account, "-0.01", 7002));           // another paycheck
                l.add(row(account, "99999.99", 7001, "J1"));  // a job's
            }
        LedgerRow payment = row("5100000", "-250.00");
        l.add(payment, false);
        l.add(row("5100000", "0.00"));  // an empty row adds nothing
        const std::vector<LedgerRow>& rows = l.rows();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(3 * accounts + 1));
        for (int a = 0; a < accounts; ++a) {
            const std::string account = "5" + std::to_string(100000 + a);
            const LedgerRow* r = &rows[static_cast<std::size_t>(3 * a)];
            EXPECT_EQ(r[0].account, account);
            EXPECT_EQ(r[0].amount, Decimal::from_text("2469135780.24"));
            EXPECT_EQ(r[1].trans_id, 7002u);
            EXPECT_EQ(r[1].amount, Decimal::from_text("-0.02"));
            EXPECT_EQ(r[2].job, "J1");
            EXPECT_EQ(r[2].amount, Decimal::from_text("199999.98"));
        }
        EXPECT_EQ(rows.back().amount, Decimal::from_text("-250.00"));
        // A row of the payment's place after it merges with the first row, not the payment.
        l.add(row("5100000", "0.76"));
        EXPECT_EQ(l.rows().size(), static_cast<std::size_t>(3 * accounts + 1));
        EXPECT_EQ(l.rows().front().amount, Decimal::from_text("2469135781.00"));
        EXPECT_EQ(l.rows().back().amount, Decimal::from_text("-250.00"));
        // Taken, the ledger starts again.
        const std::vector<LedgerRow> taken = l.take();
        EXPECT_EQ(taken.size(), static_cast<std::size_t>(3 * accounts + 1));
        l.add(row("5100000", "1.00"));
        ASSERT_EQ(l.rows().size(), 1u);
        EXPECT_EQ(l.rows()[0].amount, Decimal{1});
    }
}

}  // namespace
}  // namespace qal::posting
