// Voids entered through the void form, the run picker and the timesheet tagging window, posted
// through the posting controller: every posted figure comes back to 0 to the cent, and a check
// or paycheck is voided once.
#include "timesheets/tests/handcheck_fixture.h"

namespace qal::timesheets::testing {
namespace {

using framework::InsertRecord;
using framework::RequestCancelled;
using framework::RequestCompleted;

class VoidEntry : public HandcheckFixture {
  protected:
    // Ann's handcheck 777, posted and paid.
    void posted_handcheck() {
        (void)write_handcheck(1, 1, "777");
        ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
        ASSERT_EQ(paychecks().size(), 1u);
    }
    // Ann's and Bob's salary timesheets, posted and not paid yet.
    void posted_timesheets() {
        sample::SampleLine salary;
        salary.type = 6;
        salary.amount = Money("2000.00");
        ASSERT_NE(sample::write_timesheet(1, 1, kCheckPeriodEnd, {salary}), 0u);
        salary.amount = Money("1500.00");
        ASSERT_NE(sample::write_timesheet(1, 2, kCheckPeriodEnd, {salary}), 0u);
        ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
        ASSERT_EQ(paychecks().size(), 2u);
    }
    void void_check_through_form(const char* employee, const char* check) {
        session.next_window("UpdateVoidCheck", [=](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", employee)
                .type("?PRTH:CHECKNO", check)
                .type("?PRTH:VOIDREASON", "Lost");
            EXPECT_NE(w.text("?CHECKDESCRIPTION").find("net pay"), std::string::npos)
                << w.text("?CHECKDESCRIPTION");
            w.press("?OK");
        });
        ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
    }
};

TEST_F(VoidEntry, ASingleCheckVoidedThroughTheFormIsReversedToTheCent) {
    posted_handcheck();
    use_batch(2);
    void_check_through_form("1", "777");
    const auto voids = entries(2);
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_EQ(voids[0].TYPE.clip(), "V");
    EXPECT_EQ(voids[0].CheckNo.clip(), "777");
    EXPECT_EQ(voids[0].VOIDTYPE.clip(), "B");
    EXPECT_EQ(voids[0].VOIDREASON.clip(), "Lost");
    EXPECT_EQ(voids[0].NETPAY.value(), Money("1697.00"));
    EXPECT_EQ(voids[0].CHECKDATE, make_date(6, 15, 2024));

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    ASSERT_EQ(paychecks().size(), 2u);
    expect_all_reversed();
}

TEST_F(VoidEntry, ASecondVoidOfTheSameCheckIsRefused) {
    posted_handcheck();
    use_batch(2);
    void_check_through_form("1", "777");
    const auto refused = [this](const char* text) {
        use_batch(3);
        session.expect_message(text, "&OK");
        session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "777").press("?OK");
            EXPECT_TRUE(w.is_open());
            w.press("?CANCEL");
        });
        EXPECT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCancelled);
        EXPECT_TRUE(entries(3).empty());
    };
    // while the first void waits in its batch, and once it is posted
    refused("Paycheck 777 is already being voided in batch 2.");
    ASSERT_EQ(post({2}), 99);
    refused("Paycheck 777 is already voided.");
    // a check that was never posted
    use_batch(3);
    session.expect_message("Paycheck to void not found (employee 1, check 999).", "&OK");
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "999").press("?OK").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCancelled);
    EXPECT_EQ(paychecks().size(), 2u);
}

TEST_F(VoidEntry, AReadOnlyUserCannotEnterAVoid) {
    posted_handcheck();
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "&OK");
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "777").press("?OK").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCancelled);
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(VoidEntry, ACheckOnlyVoidListsThePaycheckAgainAndAFullOneRecreatesTheTimesheet) {
    posted_timesheets();
    pay_run(5001);
    use_batch(2);
    // Ann's check only; Bob's in full, his timesheet back in batch 3 (after one mistyped batch)
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "5001").choose("?PRTH:VOIDTYPE", "Check Only");
        w.press("?OK");
    });
    ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
    session.expect_message("Batch 9 does not exist.", "&OK");
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "2")
            .type("?PRTH:CHECKNO", "5002")
            .type("?PRTH:VOIDBATCH", "9")
            .press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTH:VOIDBATCH", "3").press("?OK");
    });
    ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
    const auto voids = entries(2);
    ASSERT_EQ(voids.size(), 2u);
    EXPECT_EQ(voids[0].VOIDTYPE.clip(), "C");
    EXPECT_EQ(voids[1].VOIDTYPE.clip(), "B");
    EXPECT_EQ(voids[1].VOIDBATCH, 3);

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    // Ann: check and reversal cancel out, a copy waits to be paid with the same net
    Decimal ann_paid, ann_unpaid;
    int ann_copies = 0;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 1) {
            if (p.Paid == 0) {
                ++ann_copies;
                ann_unpaid += p.NetPay.value();
                EXPECT_EQ(p.Voided, 0u);
            } else {
                ann_paid += p.NetPay.value();
            }
        }
    EXPECT_EQ(ann_copies, 1);
    EXPECT_EQ(ann_paid, Decimal(0));
    EXPECT_GT(ann_unpaid, Decimal(0));
    // Bob: every figure back to 0, and his timesheet in batch 3 again
    Decimal bob;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 2) bob += p.NetPay.value() + p.GrossPay.value() + p.Federal.value();
    EXPECT_EQ(bob, Decimal(0));
    const auto recreated = entries(3);
    ASSERT_EQ(recreated.size(), 1u);
    EXPECT_EQ(recreated[0].TYPE.clip(), "T");
    EXPECT_EQ(recreated[0].EmployeeID, 2u);
}

TEST_F(VoidEntry, AWholePaycheckRunIsVoidedAndReversedToTheCent) {
    posted_timesheets();
    pay_run(5001);
    use_batch(2);
    session.expect_message("Void Paycheck Run", "&Yes");
    session.next_window("SelectCheckRunForVoiding", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:RUNS"), 1);
        EXPECT_EQ(w.cell("?LIST:RUNS", 1, 3), "2");
        w.select_row("?LIST:RUNS", 1).type("?VOIDREASON", "Wrong rates").press("?VOIDRUN");
    });
    EXPECT_EQ(open("SelectCheckRunForVoiding"), RequestCompleted);
    const auto voids = entries(2);
    ASSERT_EQ(voids.size(), 2u);
    for (const auto& v : voids) {
        EXPECT_EQ(v.TYPE.clip(), "V");
        EXPECT_EQ(v.VOIDREASON.clip(), "Wrong rates");
    }
    EXPECT_EQ(voids[0].CheckNo.clip(), "5001");
    EXPECT_EQ(voids[1].CheckNo.clip(), "5002");

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    ASSERT_EQ(paychecks().size(), 4u);
    expect_all_reversed();

    // the run is gone from the picker; nothing is entered twice
    session.next_window("SelectCheckRunForVoiding", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:RUNS"), 0);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectCheckRunForVoiding"), RequestCancelled);
}

TEST_F(VoidEntry, UnpaidPostedTimesheetsAreVoidedAndReversedToTheCent) {
    posted_timesheets();
    use_batch(2);
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMESHEETS"), 2);
        w.press("?DASTAGALL");
        EXPECT_TRUE(w.marked("?LIST:TIMESHEETS", 1));
        EXPECT_TRUE(w.marked("?LIST:TIMESHEETS", 2));
        w.press("?OK");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCompleted);
    EXPECT_EQ(TAGQUE.records(), 2u);
    auto voids = entries(2);
    ASSERT_EQ(voids.size(), 2u);
    for (const auto& v : voids) EXPECT_EQ(v.TYPE.clip(), "S");

    // opened again, the batch's voids are tagged; untagging one takes its entry away
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMESHEETS"), 2);
        EXPECT_TRUE(w.marked("?LIST:TIMESHEETS", 2));
        w.select_row("?LIST:TIMESHEETS", 2).press("?DASTAG");
        EXPECT_FALSE(w.marked("?LIST:TIMESHEETS", 2));
        w.press("?OK");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCompleted);
    voids = entries(2);
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_EQ(voids[0].VOIDTRANSID, static_cast<std::uint32_t>(paychecks()[0].TransID));

    // another batch does not list what this one voids
    use_batch(3);
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:TIMESHEETS"), 1);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCancelled);

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    // Ann's paycheck and its reversal close each other, both paid; Bob's stays to be paid
    Decimal ann_net;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 1) {
            ann_net += p.NetPay.value();
            EXPECT_EQ(p.Paid, 1);
            EXPECT_NE(p.Voided, 0u);
        } else {
            EXPECT_EQ(p.Paid, 0);
            EXPECT_EQ(p.Voided, 0u);
        }
    EXPECT_EQ(ann_net, Decimal(0));
    EXPECT_EQ(paychecks().size(), 3u);

    // voided once: the list no longer offers it
    use_batch(3);
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMESHEETS"), 1);
        EXPECT_EQ(w.cell("?LIST:TIMESHEETS", 1, 1), "2");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCancelled);
}

}  // namespace
}  // namespace qal::timesheets::testing
