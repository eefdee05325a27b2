#include <gtest/gtest.h>

#include <vector>

#include "employees/EmployeeSnapshot.h"
#include "employees/ForceEmployeeChanges.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

Decimal D(const char* text) {
    return Decimal::from_text(text);
}

class EmpSaveForceTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ada Byron";
        PRE.PayType = "Hourly";
        PRE.PayPeriods = 26;
        PRE.RegularRate = 20;
        PRE.OvertimeRate = 30;
        PRE.PremiumRate = 40;
        PRE.WComp = "5403";
        PRE.WCompState = "NY";
        PRE.TaxState = "NY";
        PRE.UnempState = "NY";
        PRE.DefaultUnion = 1;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign) << data::error();
        before = TakeEmployeeSnapshot();
    }

    // A line of the employee; answers its detail id.
    std::uint32_t AddLine(std::uint8_t type, double rate, const char* hours, const char* job = "") {
        PRTD = PRTimDetRecord{};
        PRTD.DetailID = ++next_id;
        PRTD.TIMESHEETID = 1;
        PRTD.EmployeeID = 7;
        PRTD.RecordType = type;
        PRTD.REGRATE = rate;
        PRTD.REGHOURS = D(hours);
        PRTD.REGEARNINGS = (D(hours) * Decimal::from_double(rate)).rounded(2);
        PRTD.AMOUNT = PRTD.REGEARNINGS;
        PRTD.WCID = "5403";
        PRTD.WCState = "NY";
        PRTD.State = "NY";
        PRTD.FRTable = 1;
        if (*job) {
            PRTD.DETAILTYPE = "Job";
            PRTD.JobID = job;
            PRTD.CostCode = "100";
            PRTD.WCState = "NJ";  // the job's state, taken when the line was entered
        }
        EXPECT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign) << data::error();
        return PRTD.DetailID;
    }

    static PRTimDetRecord Line(std::uint32_t id) {
        PRTD = PRTimDetRecord{};
        PRTD.DetailID = id;
        EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        return PRTD;
    }

    bool Force() {
        EXPECT_TRUE(TimesheetValuesChanged(before));
        return ForceEmployeeChanges(before);
    }

    EmployeeSnapshot before;
    std::uint32_t next_id = 0;
};

TEST_F(EmpSaveForceTest, NothingChangedOrNoLinesAsksNothing) {
    EXPECT_FALSE(TimesheetValuesChanged(before));
    EXPECT_FALSE(HasTimesheetLines(7));
    AddLine(1, 20, "8");
    EXPECT_TRUE(HasTimesheetLines(7));
    EXPECT_FALSE(HasTimesheetLines(8));
    PRE.Certified = "C1";  // a certified class alone is a change lines care about
    EXPECT_TRUE(TimesheetValuesChanged(before));
}

TEST_F(EmpSaveForceTest, ARaiseReachesLinesPaidLessAndACutNone) {
    const auto low = AddLine(1, 20, "8");
    const auto prevailing = AddLine(1, 30, "8");
    PRE.RegularRate = 22;
    ASSERT_TRUE(Force());
    EXPECT_EQ(Line(low).REGRATE, 22);
    EXPECT_EQ(Line(low).REGEARNINGS, D("176.00"));
    EXPECT_EQ(Line(low).AMOUNT, D("176.00"));
    EXPECT_EQ(Line(prevailing).REGRATE, 30);
    EXPECT_EQ(Line(prevailing).AMOUNT, D("240.00"));

    before = TakeEmployeeSnapshot();
    PRE.RegularRate = 20;
    ASSERT_TRUE(Force());
    EXPECT_EQ(Line(low).REGRATE, 22);
}

TEST_F(EmpSaveForceTest, AnOtherPayLineAtTheRateFollowsTheRaise) {
    const auto at_rate = AddLine(3, 20, "2");
    const auto flat = AddLine(3, 20, "2");
    PRTD = Line(flat);
    PRTD.REGEARNINGS = D("55.00");  // a flat amount, not quantity x rate
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    PRE.RegularRate = 25.5;
    ASSERT_TRUE(Force());
    EXPECT_EQ(Line(at_rate).REGRATE, 25.5);
    EXPECT_EQ(Line(at_rate).AMOUNT, D("51.00"));
    EXPECT_EQ(Line(flat).REGRATE, 20);
}

TEST_F(EmpSaveForceTest, StatesAndClassesGoToLinesThatDoNotTakeTheJobs) {
    JCH = JCHeaderRecord{};
    JCH.JOBID = "J1";
    JCH.WCState = "NJ";  // the job's own state
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    JCC = JCCOSTRecord{};
    JCC.JobID = "J1";
    JCC.COSTCODE = "100";  // no class of its own
    ASSERT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);
    for (const auto& [state, rate] : {std::pair{"NJ", 3.25}, std::pair{"PA", 4.5}}) {
        PRSW = PRStWCRecord{};
        PRSW.STATEID = state;
        PRSW.WCID = "8810";
        PRSW.EMPLOYERRATE = rate;
        ASSERT_EQ(Access_PRStWC().TryInsert(), data::Level::Benign) << data::error();
    }
    PRS = PRStateRecord{};
    PRS.StateID = "PA";
    PRS.UnempEmployerRate = 3.1;
    ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);

    const auto office = AddLine(1, 20, "8");
    const auto job = AddLine(1, 20, "8", "J1");
    PRE.WComp = "8810";
    PRE.WCompState = "PA";
    PRE.UnempState = "PA";
    PRE.TaxState = "PA";
    PRE.DefaultUnion = 4;
    ASSERT_TRUE(Force());

    const auto o = Line(office);
    EXPECT_EQ(o.WCID, "8810");
    EXPECT_EQ(o.WCState, "PA");
    EXPECT_EQ(o.WCEMPLRRATE, 4.5);
    EXPECT_EQ(o.State, "PA");
    EXPECT_EQ(o.UnempState, "PA");
    EXPECT_EQ(o.UNEMPEMPLRRATE, 3.1);
    EXPECT_EQ(o.FRTable, 4);
    const auto j = Line(job);
    EXPECT_EQ(j.WCID, "8810");
    EXPECT_EQ(j.WCState, "NJ");
    EXPECT_EQ(j.WCEMPLRRATE, 3.25);
    EXPECT_EQ(j.FRTable, 1);  // a fringe change leaves job lines alone
}

TEST_F(EmpSaveForceTest, AChangedSalaryIsSpreadToTheCent) {
    struct Case {
        std::vector<const char*> hours;
        std::vector<const char*> amounts;
    };
    const Case cases[] = {
        {{"40", "40"}, {"1000.00", "1000.00"}},
        {{"30", "30", "20"}, {"750.00", "750.00", "500.00"}},
        {{"30", "30", "30"}, {"666.60", "666.60", "666.80"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Access_PRTimDet().Empty(), data::Level::Benign);
        PRE.PayType = "Salary";
        PRE.YearlySalary = D("40000");
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        before = TakeEmployeeSnapshot();
        std::vector<std::uint32_t> ids;
        for (const auto* h : c.hours) ids.push_back(AddLine(6, 0, h));
        PRE.YearlySalary = D("52000");
        ASSERT_TRUE(Force());
        Decimal total;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(Line(ids[i]).REGEARNINGS, D(c.amounts[i])) << c.hours.size() << " lines, line " << i;
            total += Line(ids[i]).AMOUNT;
        }
        EXPECT_EQ(total, D("2000.00"));
    }
}

}  // namespace
}  // namespace qal::employees
