// The union transactions of posted paychecks: what the posting wrote for the fixture's union
// payroll, and the union transaction windows over them.
#include <gtest/gtest.h>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRUnTran.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::union_reports::testing {
namespace {

using data::Level;

class UnionTransactionsTest : public UnionTest {};

TEST_F(UnionTransactionsTest, PostingWritesOneTransactionPerPaycheckTableAndFringeWithItsCraft) {
    struct Case {
        std::uint32_t employee;
        int week;
        std::uint16_t table, fringe;
        const char *amount, *paid_by, *craft;
    };
    const Case cases[] = {
        {1, 0, kTableJourneyman, 1, "250.00", "Employer", "CARP"},  // 40 h x 6.25
        {1, 1, kTableJourneyman, 2, "155.80", "Employer", "CARP"},  // (32 + 1.5 x 4) x 4.10
        {1, 1, kTableJourneyman, 3, "18.00", "Employee", "CARP"},   // flat
        {2, 1, kTableJourneyman, 1, "125.00", "Employer", "CARP"},  // Bob under union 101 ...
        {2, 1, kTableLaborers, 7, "15.00", "Employer", "LAB"},      // ... and 205: 2.5% of 20 x 30.00
        {3, 1, kTableLaborers, 5, "52.80", "Employee", "LAB"},      // 4% of 1,320.00 gross
        {3, 1, kTableLaborers, 2, "103.40", "Employer", "LAB"},     // (40 + 2 x 2) x 2.35
        {4, 1, kTableBridge, 7, "56.70", "Employer", "CARP"},       // 3% of 42 h x 45.00
        {4, 1, kTableBridge, 5, "113.85", "Employee", "CARP"},      // 5.5% of 2,070.00
        {4, 1, kTableJourneyman, 1, "25.00", "Employer", "CARP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.employee) + " table " + std::to_string(c.table) + " fringe " +
                     std::to_string(c.fringe));
        const std::uint32_t trans = paycheck(c.employee, c.week);
        ASSERT_NE(trans, 0u);
        int found = 0;
        auto& un = Access_PRUnTran();
        un.Set(PRUNTR_KEYRECORDID);
        while (un.Next() == Level::Benign)
            if (PRUNTR.TRANSID == trans && PRUNTR.UnionID == c.table && PRUNTR.FringeID == c.fringe) {
                ++found;
                EXPECT_EQ(PRUNTR.AMOUNT.value(), *Decimal::parse(c.amount));
                EXPECT_EQ(PRUNTR.PAIDBY.clip(), c.paid_by);
                EXPECT_EQ(PRUNTR.CertifiedCraft.clip(), c.craft);
                EXPECT_EQ(PRUNTR.EMPLOYEEID, c.employee);
            }
        EXPECT_EQ(found, 1);
    }
    // Ann's week: three fringes of one table; Eve's salary carries none.
    EXPECT_EQ(union_rows(), 29);
    EXPECT_EQ(paycheck(5, 1) != 0, true);
    EXPECT_EQ(union_amount(kTableLaborers, 3), *Decimal::parse("37.50"));  // Bob, Cy and Sam, once a paycheck
}

}  // namespace
}  // namespace qal::reports::union_reports::testing
