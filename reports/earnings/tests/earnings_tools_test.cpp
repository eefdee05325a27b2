// The pay-line repair over paychecks the posting controller posted, and the on-screen earnings
// listing's sorts and drill-down.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/USERLOG.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/EarningsModule.h"
#include "reports/earnings/FixPRDetail.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::earnings {
namespace {

using data::Level;
using framework::WindowDriver;

class PayLineRepairTest : public qal::testing::ModuleTest {
  protected:
    PayLineRepairTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        for (std::uint32_t e : {1u, 2u, 3u})
            EXPECT_TRUE(posting::sample::write_employee({e, "Employee " + std::to_string(e)}));
        posting::sample::SampleLine salary;
        salary.amount = Decimal(2000);
        posting::sample::SampleLine bonus;  // other pay posted without its amount
        bonus.type = 3;
        for (std::uint32_t e : {1u, 2u, 3u})
            EXPECT_NE(posting::sample::write_timesheet(1, e, make_date(6, 14, 2024), {salary, bonus}), 0u);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        EXPECT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }
    ~PayLineRepairTest() override {
        EXECPR = 0;
        PRREADONLY = 0;
        GLO.LOGUSERACTIVITY = 0;
    }
    struct Paycheck {
        Decimal gross, net, federal, line;
    };
    // Each paycheck's figures and its other-pay line's amount, by employee.
    static std::map<std::uint32_t, Paycheck> paychecks() {
        std::map<std::uint32_t, Paycheck> out;
        Access_PRTrans().Set(PRTR_KEYTRANSID);
        while (Access_PRTrans().Next() == Level::Benign)
            out[PRTR.EmployeeID] = {PRTR.GrossPay, PRTR.NetPay, PRTR.Federal, {}};
        Access_PRDetail().Set(PRDET_KEYDETAILID);
        while (Access_PRDetail().Next() == Level::Benign)
            if (PRDET.RecordType == 3) out[PRDET.EmployeeID].line = PRDET.Amount;
        return out;
    }
};

TEST_F(PayLineRepairTest, AmountsGoToTheLineAndGrossPayOnlyAndCancelOnTheThirdLineStops) {
    GLO.LOGUSERACTIVITY = 2;
    const auto before = paychecks();
    ASSERT_EQ(before.size(), 3u);
    for (const auto& [e, p] : before) ASSERT_EQ(p.line, Decimal(0)) << e;
    session.expect_message("Earnings Detail Repair Utility", "Yes");
    session.next_window("FixPRDetail", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Earnings Detail Repair Utility");
        d.type("?PRDET:AMOUNT", "125.50").press("?NEXT");
    });
    session.next_window("FixPRDetail", [](WindowDriver& d) { d.press("?NEXT"); });  // left at zero
    session.next_window("FixPRDetail", [](WindowDriver& d) {
        d.type("?PRDET:AMOUNT", "99.00");
        d.press("?CANCEL");
    });
    EXPECT_EQ(RepairZeroPayLines(), 1);
    const auto after = paychecks();
    EXPECT_EQ(after.at(1).line, Decimal::from_text("125.50"));
    EXPECT_EQ(after.at(1).gross, before.at(1).gross + Decimal::from_text("125.50"));
    EXPECT_EQ(after.at(1).net, before.at(1).net);
    EXPECT_EQ(after.at(1).federal, before.at(1).federal);
    for (std::uint32_t e : {2u, 3u}) {
        EXPECT_EQ(after.at(e).line, Decimal(0)) << e;
        EXPECT_EQ(after.at(e).gross, before.at(e).gross) << e;
    }
    // Logged with the paycheck, the old and the new amount.
    Access_USERLOG().Set();
    ASSERT_EQ(Access_USERLOG().Next(), Level::Benign);
    EXPECT_NE(USL.Action.clip().find("amount 0.00 to 125.50"), std::string::npos) << USL.Action.clip();
    // The next run offers only the lines still at zero.
    session.expect_message("Earnings Detail Repair Utility", "Yes");
    session.next_window("FixPRDetail", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRTR:EMPLOYEEID"), "2");
        d.press("?CANCEL");
    });
    EXPECT_EQ(RepairZeroPayLines(), 0);
}

TEST_F(PayLineRepairTest, ReadOnlyUsersAreRefusedAndExecutivesSkippedWithoutTheRight) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    EXPECT_EQ(RepairZeroPayLines(), 0);
    PRREADONLY = 0;
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    EXECPR = 0;
    session.expect_message("Earnings Detail Repair Utility", "Yes");
    session.next_window("FixPRDetail", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRTR:EMPLOYEEID"), "2");
        d.press("?CANCEL");
    });
    EXPECT_EQ(RepairZeroPayLines(), 0);
}

class EarningsListingTest : public qal::testing::ModuleTest {
  protected:
    EarningsListingTest() {
        siblings::register_stand_ins();
        auto& m = EarningsModule();
        m.EarningsListQueue.clear();
        m.ReportLimitQueue = {"Payroll > Reports > Earnings Detail", "Report Title: Weekly"};
        // Two employees, two paychecks each, listed newest first.
        const struct {
            std::uint32_t emp;
            const char* last;
            Day end;
            int gross;
        } kRows[] = {{7, "Young", make_date(6, 14, 2024), 900},
                     {7, "Young", make_date(6, 7, 2024), 800},
                     {3, "Adams", make_date(6, 14, 2024), 1200},
                     {3, "Adams", make_date(6, 7, 2024), 1100}};
        std::uint32_t n = 0;
        for (const auto& r : kRows) {
            EarningsListRow row;
            row.employee_id = r.emp;
            row.employee_name = r.last;
            row.sort_last = r.last;
            row.check_no = "Unpaid";
            row.period_end = r.end;
            row.gross = Decimal(r.gross);
            row.record_id = ++n;
            row.trans_id = 100 + n;
            m.EarningsListQueue.push_back(row);
        }
        m.ShowEarningsList = 1;
    }
    static std::vector<int> gross_column(WindowDriver& d) {
        std::vector<int> out;
        for (int r = 1; r <= d.rows("?EARNINGSLIST"); ++r) {
            std::string cell = d.cell("?EARNINGSLIST", r, 7);
            std::erase(cell, ',');
            out.push_back(static_cast<int>(Decimal::from_text(cell).to_int64()));
        }
        return out;
    }
    static std::string heading(WindowDriver& d, int column) {
        return d.window().control("?EARNINGSLIST").columns[static_cast<std::size_t>(column - 1)].heading;
    }
};

TEST_F(EarningsListingTest, HeadingsCarryTheSortStateAndTheHighlightFollowsItsRow) {
    session.next_window("ListPREarnings", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?LIMITLIST"), 2);
        d.select_row("?EARNINGSLIST", 2);  // Young, 06/07 (800)
        d.header_click("?EARNINGSLIST", 1);
        EXPECT_EQ(heading(d, 1), "Emp[+]");
        EXPECT_EQ(gross_column(d), (std::vector<int>{1100, 1200, 800, 900}));
        EXPECT_EQ(d.window().control("?EARNINGSLIST").choice, 3);
        d.header_click("?EARNINGSLIST", 1);
        EXPECT_EQ(heading(d, 1), "Emp[-]");
        // Each employee's paychecks stay oldest first.
        EXPECT_EQ(gross_column(d), (std::vector<int>{800, 900, 1100, 1200}));
        d.header_click("?EARNINGSLIST", 1);
        EXPECT_EQ(heading(d, 1), "Emp[+]");
        d.header_click("?EARNINGSLIST", 7);
        EXPECT_EQ(heading(d, 1), "Emp");
        EXPECT_EQ(heading(d, 7), "Gross Pay[+]");
        EXPECT_EQ(gross_column(d), (std::vector<int>{800, 900, 1100, 1200}));
        {
            framework::KeyStateScope shift(framework::key::Shift);
            d.header_click("?EARNINGSLIST", 7);
        }
        EXPECT_EQ(heading(d, 7), "Gross Pay");
        EXPECT_EQ(gross_column(d), (std::vector<int>{1100, 1200, 800, 900}));
        d.close();
    });
    open("ListPREarnings");
    EXPECT_EQ(EarningsModule().ShowEarningsList, 0);
}

TEST_F(EarningsListingTest, ADoubleClickOpensThePaycheckReadOnly) {
    session.next_window("ListPREarnings", [](WindowDriver& d) {
        d.double_click("?EARNINGSLIST", 3);
        d.close();
    });
    session.next_window("OVVIEWPRTRANS", [](WindowDriver& d) {
        EXPECT_EQ(PRTR.TransID, 103);
        d.close();
    });
    open("ListPREarnings");
}

}  // namespace
}  // namespace qal::reports::earnings
