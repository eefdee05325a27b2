// The 2025 qualified overtime worked out from the employee's paid paychecks into the federal prior
// record, and the employee stamped so it runs once after 1 December 2025.
#include <gtest/gtest.h>

#include "core/RecomputeQualifiedOvertime2025.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

using core::RecomputeQualifiedOvertime2025;

using data::Level;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

struct Line {
    double rate;
    const char* ovt_hours;
    const char* ovt_earnings;
    const char* premium_hours = "0";
    const char* premium_earnings = "0";
};

class QualifiedOvertimeTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ada Stone";
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    // The employee's prior record of the year, read back so the buffer holds the stored row.
    static void prior(std::uint16_t year, const char* overtime_hours = "5") {
        PRP = PRPriorRecord{};
        ASSERT_EQ(Access_PRPrior().TryPrimeAutoInc(), Level::Benign);
        PRP.EmployeeID = 7;
        PRP.EarningsYear = year;
        PRP.YTDOvertimeHours = D(overtime_hours);
        PRP.Q1OVERTIMEAMOUNT = PRP.Q1OVERTIMEAMOUNTUser = D("999");
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
        PRP = stored_prior();
    }
    static PRPriorRecord stored_prior() {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 7;
        PRP.EarningsYear = 2025;
        auto& f = Access_PRPrior();
        f.Set(PRP_KEYEMPLOYEEID);
        EXPECT_EQ(f.Next(), Level::Benign);
        return PRP;
    }
    static PREmpRecord stored_employee() {
        PRE1 = PREmpRecord{};
        PRE1.EmployeeID = 7;
        EXPECT_EQ(Access_PREMPALIAS().TryFetch(PRE1_KEYEMPLOYEEID), Level::Benign);
        return PRE1;
    }
    static void paycheck(Day check_date, std::uint8_t paid, std::initializer_list<Line> lines) {
        const PREmpRecord employee = PRE;
        auto& tr = Access_PRTrans();
        ASSERT_EQ(tr.PrimeRecord(), Level::Benign);
        PRTR.EmployeeID = 7;
        PRTR.CheckDate = check_date;
        PRTR.Paid = paid;
        for (const Line& l : lines) {
            PRTR.OvtEarnings = Decimal(PRTR.OvtEarnings) + D(l.ovt_earnings);
            PRTR.PremiumEarnings = Decimal(PRTR.PremiumEarnings) + D(l.premium_earnings);
        }
        ASSERT_EQ(tr.TryInsert(), Level::Benign);
        for (const Line& l : lines) {
            auto& det = Access_PRDetail();
            ASSERT_EQ(det.PrimeRecord(), Level::Benign);
            PRDET.TransID = PRTR.TransID;
            PRDET.EmployeeID = 7;
            PRDET.RegRate = l.rate;
            PRDET.OvtHours = D(l.ovt_hours);
            PRDET.OvtEarnings = D(l.ovt_earnings);
            PRDET.PremiumHours = D(l.premium_hours);
            PRDET.PremiumEarnings = D(l.premium_earnings);
            ASSERT_EQ(det.TryInsert(), Level::Benign);
        }
        PRE = employee;
    }
};

TEST_F(QualifiedOvertimeTest, PaidPaychecksOfTheYearFillBothFieldsOfEachQuarter) {
    prior(2025);
    paycheck(make_date(3, 14, 2025), 1, {{20, "5", "150.00"}});  // 150 - 20 x 5 = 50
    paycheck(make_date(4, 4, 2025), 1,
             {{20, "0", "0", "3", "90.00"},                       // premium: 90 - 60 = 30
              {18.5, "2.25", "62.44"}});                          // 62.44 - 41.625 = 20.815
    paycheck(make_date(12, 31, 2024), 1, {{20, "5", "150.00"}});  // another year
    paycheck(make_date(5, 2, 2025), 0, {{20, "5", "150.00"}});    // not paid
    paycheck(make_date(11, 7, 2025), 1, {});                      // no lines
    PRE.FullName = "Ada Stone-Whitby";                            // typed on the employee form, not saved yet
    EXPECT_TRUE(RecomputeQualifiedOvertime2025());

    const PRPriorRecord r = stored_prior();
    const struct {
        const char* what;
        Decimal calculated, in_force, expected;
    } cases[] = {
        {"Q1", r.Q1OVERTIMEAMOUNT, r.Q1OVERTIMEAMOUNTUser, D("50")},
        {"Q2", r.Q2OVERTIMEAMOUNT, r.Q2OVERTIMEAMOUNTUser, D("50.82")},  // 30 + 20.815, to the cent once
        {"Q3", r.Q3OVERTIMEAMOUNT, r.Q3OVERTIMEAMOUNTUser, D("0")},
        {"Q4", r.Q4OVERTIMEAMOUNT, r.Q4OVERTIMEAMOUNTUser, D("0")},
        {"YTD", r.YTDOVERTIMEAMOUNT, r.YTDOVERTIMEAMOUNTUser, D("100.82")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.calculated, c.expected);
        EXPECT_EQ(c.in_force, c.expected);
    }
    // Only the date reached the stored employee; the form can still save its own changes over it.
    EXPECT_EQ(stored_employee().QualifiedOvertimeDate, today());
    EXPECT_EQ(stored_employee().FullName.clip(), "Ada Stone");
    EXPECT_EQ(PRE.QualifiedOvertimeDate, today());
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    EXPECT_EQ(stored_employee().FullName.clip(), "Ada Stone-Whitby");
}

TEST_F(QualifiedOvertimeTest, RunsOnlyForUnstampedEmployeesWithOvertimeIn2025) {
    const struct {
        const char* what;
        std::uint16_t year;
        Day stamp;
        const char* overtime_hours;
        bool recomputed;
    } cases[] = {
        {"2025, never stamped", 2025, 0, "5", true},
        {"stamped 20 November", 2025, make_date(11, 20, 2025), "5", true},
        {"stamped 5 December", 2025, make_date(12, 5, 2025), "5", false},
        {"another year", 2024, 0, "5", false},
        {"no overtime or premium hours", 2025, 0, "0", false},
    };
    paycheck(make_date(3, 14, 2025), 1, {{20, "5", "150.00"}});
    paycheck(make_date(3, 14, 2024), 1, {{20, "5", "150.00"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Access_PRPrior().Empty(), Level::Benign);
        PRE = stored_employee();
        PRE.QualifiedOvertimeDate = c.stamp;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.QualifiedOvertimeDate = c.stamp;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        prior(c.year, c.overtime_hours);
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 7;
        PRP.EarningsYear = c.year;
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
        EXPECT_TRUE(RecomputeQualifiedOvertime2025());
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
        EXPECT_EQ(PRP.Q1OVERTIMEAMOUNTUser, c.recomputed ? D("50") : D("999"));
        EXPECT_EQ(stored_employee().QualifiedOvertimeDate, c.recomputed ? today() : c.stamp);
    }
}

TEST_F(QualifiedOvertimeTest, AFailedWriteIsShownAndLeavesTheEmployeeUnstamped) {
    paycheck(make_date(3, 14, 2025), 1, {{20, "5", "150.00"}});
    // A prior record that was never stored: there is nothing to write over.
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 7;
    PRP.EarningsYear = 2025;
    PRP.YTDOvertimeHours = D("5");
    session.expect_message("Saving PRPrior", "OK");
    EXPECT_FALSE(RecomputeQualifiedOvertime2025());
    EXPECT_EQ(stored_employee().QualifiedOvertimeDate, 0);
    EXPECT_EQ(PRP.YTDOVERTIMEAMOUNTUser, D("50"));  // the preview goes on with the figures
}

}  // namespace
}  // namespace qal::employees
