// A pay package applied to a timesheet: the tree, the unit lines and rate sums of the second
// page, and the lines written with their amounts to the cent, distribution, tax and insurance
// codes, all of them or none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRStWC.h"
#include "timesheets/SelectPayPak.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

struct Item {
    const char* description;
    double rate;
    const char* unit;
    std::uint32_t pay_type = 0;
    const char* detail_type = "";
    const char* account = "";
    const char* job = "";
    const char* cost_code = "";
};

class PayPackageTest : public BatchFixture {
  protected:
    PayPackageTest() {
        add_batch({.id = 4});
        add_employee(7, "Worker", "Wanda");
        PRE.EmployeeID = 7;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.DefaultAccount = "5000";
        PRE.DefaultJob = "J1";
        PRE.DefaultCostCode = "100L";
        PRE.TaxState = "TX";
        PRE.UnempState = "TX";
        PRE.WCompState = "TX";
        PRE.WComp = "5403";
        PRE.RegularRate = 20;
        EXPECT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        add_timesheet(9, 4, 7);
        PayPackage() = PayPackageValues{};
    }
    ~PayPackageTest() override { PayPackage() = PayPackageValues{}; }

    static std::uint32_t package(const char* description, const std::vector<Item>& items) {
        PRPP = PRPayPakRecord{};
        EXPECT_EQ(Access_PRPayPak().PrimeRecord(), data::Level::Benign);
        PRPP.Description = description;
        EXPECT_EQ(Access_PRPayPak().TryInsert(), data::Level::Benign);
        const auto id = PRPP.RECORDID;
        for (const auto& i : items) {
            EXPECT_EQ(Access_PRPayItm().PrimeRecord(), data::Level::Benign);
            PRPI.PAYPAKID = id;
            PRPI.Description = i.description;
            PRPI.RATE = i.rate;
            PRPI.UNITNAME = i.unit;
            PRPI.PayType = i.pay_type;
            PRPI.DETAILTYPE = i.detail_type;
            PRPI.GLAccount = i.account;
            PRPI.JobID = i.job;
            PRPI.CostCode = i.cost_code;
            EXPECT_EQ(Access_PRPayItm().TryInsert(), data::Level::Benign);
        }
        return id;
    }
    static std::vector<PRTimDetRecord> lines() {
        std::vector<PRTimDetRecord> out;
        auto& f = Access_PRTimDet();
        f.Set(PRTD_KEYDETAILID);
        while (f.Next() == data::Level::Benign) out.push_back(PRTD);
        return out;
    }
    // Runs the window on the timesheet's buffers: picks the package row, applies, then acts.
    int apply(int row, const std::function<void(WindowDriver&)>& then) {
        PRE.EmployeeID = 7;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRTH.TimesheetID = 9;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        session.next_window("SelectPayPak", [row, then](WindowDriver& w) {
            w.select_row("?RELTREE", row).press("?APPLY");
            then(w);
        });
        return open("SelectPayPak");
    }
};

TEST_F(PayPackageTest, HourItemsShowTheirSumAndEachLineEarnsItsOwnRate) {
    package("Crew", {{"Foreman premium", 10.00, "Hour"}, {"Site pay", 12.50, "Hour"}});
    EXPECT_EQ(apply(2,
                    [](WindowDriver& w) {
                        EXPECT_EQ(trimmed(w.text("?MOD:PAYPAKHOURRATE")), "22.500");
                        EXPECT_FALSE(w.enabled("?MOD:PAYPAKHOURRATE"));
                        EXPECT_FALSE(w.visible("?MOD:PAYPAKDAYS"));
                        EXPECT_FALSE(w.visible("?MOD:PAYPAKFLATRATE"));
                        w.type("?MOD:PAYPAKHOURS", "8").press("?PROCEED");
                    }),
              RequestCompleted);
    const auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].AMOUNT, Decimal(80));
    EXPECT_EQ(l[1].AMOUNT, Decimal(100));
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].REGHOURS, Decimal(8));
        EXPECT_EQ(l[i].RecordType, 6);
        EXPECT_EQ(l[i].REGEARNINGS, l[i].AMOUNT);
        EXPECT_EQ(l[i].INPUTORDER, i + 1);
        EXPECT_EQ(l[i].TIMESHEETID, 9u);
        EXPECT_EQ(l[i].BATCHID, 4);
        EXPECT_EQ(l[i].EmployeeID, 7u);
        EXPECT_EQ(l[i].DETAILTYPE.clip(), "G/L Account");
        EXPECT_EQ(l[i].GLAccount.clip(), "5000");
        EXPECT_EQ(l[i].Date, today());
    }
    EXPECT_DOUBLE_EQ(l[1].REGRATE, 12.5);
    EXPECT_EQ(PayPackage().Result, 1);
}

TEST_F(PayPackageTest, AFlatSalaryItemPaysItsRateWhateverTheQuantities) {
    package("Monthly", {{"Allowance", 250.00, "Flat"}, {"Mileage", 0.655, "Mile"}});
    apply(2, [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?MOD:PAYPAKFLATRATE"));
        EXPECT_EQ(trimmed(w.text("?MOD:PAYPAKMILEAGERATE")), "0.655");
        w.type("?MOD:PAYPAKMILEAGE", "123.45").press("?PROCEED");
    });
    const auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].AMOUNT, Decimal(250));
    EXPECT_EQ(l[0].REGEARNINGS, Decimal(250));
    EXPECT_EQ(l[0].REGHOURS, Decimal(0));
    EXPECT_EQ(l[1].AMOUNT, Decimal::from_text("80.86"));  // 80.85975 to the cent
}

TEST_F(PayPackageTest, OtherPayTakesItsCodesUnlessExempt) {
    PRO = PROtherRecord{};
    ASSERT_EQ(Access_PROther().PrimeRecord(), data::Level::Benign);
    PRO.Description = "Bonus";
    PRO.TIMESHEETTYPE = 3;
    PRO.TAXSTATE = "CA";
    PRO.EXEMPTSTATETAX = 1;
    PRO.UNEMPSTATE = "No";
    PRO.WCSTATE = "OK";
    PRO.NOFRINGES = 1;
    PRO.SPECIALTYPE = "B";
    ASSERT_EQ(Access_PROther().TryInsert(), data::Level::Benign);
    const auto bonus = PRO.RECORDID;
    PRSW = PRStWCRecord{};
    ASSERT_EQ(Access_PRStWC().PrimeRecord(), data::Level::Benign);
    PRSW.STATEID = "OK";
    PRSW.WCID = "5403";
    PRSW.EMPLOYERRATE = 3.25;
    ASSERT_EQ(Access_PRStWC().TryInsert(), data::Level::Benign);
    package("Mixed", {{"Bonus", 100, "Flat", bonus}, {"Salary", 500, "Week"}});
    apply(2, [](WindowDriver& w) { w.type("?MOD:PAYPAKWEEKS", "2").press("?PROCEED"); });
    const auto l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].RecordType, 3);
    EXPECT_EQ(l[0].OTHERPAYID, bonus);
    EXPECT_EQ(l[0].State.clip(), "TX");       // exempt from state tax: the employee's state
    EXPECT_EQ(l[0].UnempState.clip(), "TX");  // "No" stands for none
    EXPECT_EQ(l[0].WCState.clip(), "OK");
    EXPECT_DOUBLE_EQ(l[0].WCEMPLRRATE, 3.25);
    EXPECT_EQ(l[0].NOFRINGES, 1);
    EXPECT_EQ(l[0].SPECIALTYPE.clip(), "B");
    EXPECT_EQ(l[0].REGEARNINGS, Decimal(0));  // other pay earns no regular earnings
    EXPECT_EQ(l[1].RecordType, 6);
    EXPECT_EQ(l[1].AMOUNT, Decimal(1000));
    EXPECT_EQ(PayPackage().Result, 3);
}

TEST_F(PayPackageTest, AJobOnThePageChargesEveryItemToItsCostCodeOnThatJob) {
    JCH = JCHeaderRecord{};
    JCH.JOBID = "J77";
    JCH.JOBNAME = "Bridge";
    ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    package("Crew", {{"Site pay", 12.50, "Hour", 0, "G/L Account", "6000", "", "200L"}});
    apply(2, [](WindowDriver& w) {
        w.type("?MOD:JOBID", "J77").type("?MOD:PAYPAKHOURS", "4").press("?PROCEED");
    });
    const auto l = lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].DETAILTYPE.clip(), "Job");
    EXPECT_EQ(l[0].JobID.clip(), "J77");
    EXPECT_EQ(l[0].CostCode.clip(), "200L");
    EXPECT_EQ(l[0].AMOUNT, Decimal(50));
    EXPECT_EQ(PayPackage().JobID.clip(), "J77");  // offered again next time
}

TEST_F(PayPackageTest, GoingBackShowsOnlyTheOtherPackagesUnits) {
    package("Hours", {{"Site pay", 12.50, "Hour"}});
    package("Days", {{"Per diem", 40, "Day"}, {"Travel", 10, "Day"}});
    apply(2, [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?MOD:PAYPAKHOURS"));
        w.press("?BACK").select_row("?RELTREE", 3).press("?APPLY");
        EXPECT_FALSE(w.visible("?MOD:PAYPAKHOURS"));
        EXPECT_TRUE(w.visible("?MOD:PAYPAKDAYS"));
        EXPECT_EQ(trimmed(w.text("?MOD:PAYPAKDAYRATE")), "50.000");
        w.press("?CANCEL:2");
    });
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(PayPackage().Result, 0);
}

TEST_F(PayPackageTest, TheDefaultPackageIsHighlighted) {
    package("First", {{"A", 1, "Hour"}});
    const auto second = package("Second", {{"B", 2, "Hour"}});
    PRE.EmployeeID = 7;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    PRE.DEFAULTPAYPAK = static_cast<std::int32_t>(second);
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.next_window("SelectPayPak", [](WindowDriver& w) {
        EXPECT_EQ(w.selected_row("?RELTREE"), 3);
        EXPECT_EQ(trimmed(w.cell("?RELTREE", 3, 1)), "Second");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectPayPak"), RequestCancelled);
}

TEST_F(PayPackageTest, AnItemThatCannotBeWrittenLeavesNoLineOfThePackage) {
    package("Huge", {{"Fine", 10, "Hour"}, {"Too much", 1e12, "Hour"}});
    session.expect_message("Inserting PRTimDet", 1u);
    apply(2, [](WindowDriver& w) {
        w.type("?MOD:PAYPAKHOURS", "99999").press("?PROCEED");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL:2");
    });
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(PayPackage().Result, 0);
}

TEST_F(PayPackageTest, AReadOnlyUserWritesNothing) {
    package("Crew", {{"Site pay", 12.50, "Hour"}});
    PRREADONLY = 1;
    session.expect_message("has read only privileges", 1u);
    apply(2, [](WindowDriver& w) {
        w.type("?MOD:PAYPAKHOURS", "8").press("?PROCEED");
        w.press("?CANCEL:2");
    });
    EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace qal::timesheets::testing
