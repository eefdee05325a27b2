// Commission payment: the employee's unsettled commissions retrieved for a line, tagged, tagged
// all within the line's job, partly paid and released; the refusals (read-only users, an amount
// above the remaining commission, rows another station changed, add and delete requests); and the
// other-pay line summing what is marked for it.
#include <gtest/gtest.h>

#include "core/CommissionMarks.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRTimDet.h"
#include "timesheets/tests/line_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Decimal dec(const char* s) {
    return Decimal::from_text(s);
}

// "available/selected" as the totals under the list show them.
std::string TOTALS(WindowDriver& w) {
    return clip(left_justify(w.text("?LOC:TOTALAVAILABLE"))) + "/" +
           clip(left_justify(w.text("?LOC:TOTALSELECTED")));
}

struct CommissionRow {
    std::uint32_t id;
    std::uint32_t employee;
    const char* job;
    const char* amount;
    const char* reconciled;
    std::uint32_t invoice;
    std::uint8_t posted;
    std::uint8_t paid;
    std::uint32_t timesheet, line;
};
// 1 and 2 on the job (2 partly paid, unposted invoice), 3 on another job, 4 settled, 5 paid by a
// line of another timesheet, 6 another employee's.
constexpr CommissionRow kCommissions[] = {
    {1, 7, "100000", "100.00", "0", 501, 1, 0, 0, 0}, {2, 7, "100000", "80.00", "30.00", 601, 0, 0, 0, 0},
    {3, 7, "200000", "50.00", "0", 502, 1, 0, 0, 0},  {4, 7, "100000", "70.00", "0", 501, 1, 1, 0, 0},
    {5, 7, "100000", "20.00", "0", 502, 1, 0, 9, 99}, {6, 8, "100000", "40.00", "0", 501, 1, 0, 0, 0},
};

class CommissionTest : public LineFixture {
  protected:
    CommissionTest() {
        for (const auto& c : kCommissions) {
            ARIC = ARInvCRecord{};
            ARIC.CommissionID = c.id;
            ARIC.EMPLOYEEID = c.employee;
            ARIC.JobID = c.job;
            ARIC.COMMISSIONAMOUNT = dec(c.amount);
            ARIC.RECONCILEDAMOUNT = dec(c.reconciled);
            ARIC.INVOICEID = c.invoice;
            ARIC.INVOICEPOSTED = c.posted;
            ARIC.Paid = c.paid;
            ARIC.TIMHDID = c.timesheet;
            ARIC.TimDetID = c.line;
            EXPECT_EQ(Access_ARInvC().TryInsert(), Level::Benign);
        }
        ARC = ARCUSTRecord{};
        ARC.CustomerID = "C1";
        ARC.CUSTOMERNAME = "Acme Builders";
        EXPECT_EQ(Access_ARCUST().TryInsert(), Level::Benign);
        ARI = ARINVRecord{};
        ARI.INVOICEID = 501;
        ARI.CustomerID = "C1";
        ARI.InvoiceNumber = "INV-501";
        ARI.InvoiceDate = make_date(11, 20, 2026);
        ARI.InvoiceAmount = dec("12500.00");
        ARI.Status = "P";
        EXPECT_EQ(Access_ARINV().TryInsert(), Level::Benign);
        ARI.INVOICEID = 502;
        ARI.InvoiceNumber = "INV-502";
        ARI.Status = "";
        EXPECT_EQ(Access_ARINV().TryInsert(), Level::Benign);
        ARIB = ARINVBRecord{};
        ARIB.INVOICEID = 601;
        ARIB.CustomerID = "C1";
        ARIB.InvoiceNumber = "INV-601";
        EXPECT_EQ(Access_ARINVB().TryInsert(), Level::Benign);
    }
    ~CommissionTest() override { PRREADONLY = 0; }

    // The line the windows pay commissions on, as the other-pay form leaves it in the buffer.
    static void job_line(const char* job = "100000") {
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = 1;
        PRTD.DetailID = 5;
        PRTD.DETAILTYPE = "Job";
        PRTD.JobID = job;
        PRTD.COMMISSION = 1;
    }
    static ARInvCRecord commission(std::uint32_t id) {
        EXPECT_TRUE(core::FetchCommission(id));
        return ARIC;
    }
    static void expect_marked(std::uint32_t id, const char* amount) {
        const auto c = commission(id);
        EXPECT_EQ(c.TIMHDID, 1u) << id;
        EXPECT_EQ(c.TimDetID, 5u) << id;
        EXPECT_EQ(c.AMOUNTTOPAY.value(), dec(amount)) << id;
    }
    static void expect_free(std::uint32_t id) {
        const auto c = commission(id);
        EXPECT_EQ(c.TIMHDID, 0u) << id;
        EXPECT_EQ(c.TimDetID, 0u) << id;
        EXPECT_TRUE(c.AMOUNTTOPAY.is_zero()) << id;
    }
};

TEST_F(CommissionTest, AJobLineListsItsJobsCommissionsAndTagAllMarksOnlyThose) {
    job_line();
    session.next_window("RetrieveCommission", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Retrieve Commission Amounts");
        EXPECT_EQ(w.text("?LOC:JOBLIMITMESSAGE"), "Only Invoices for Job 100000 are displayed.");
        EXPECT_TRUE(w.visible("?LOC:SHOWALL"));
        ASSERT_EQ(w.rows("?LIST"), 2);
        EXPECT_EQ(clip(w.cell("?LIST", 1, 2)), "(C1) Acme Builders");
        EXPECT_EQ(clip(w.cell("?LIST", 1, 3)), "INV-501");
        EXPECT_EQ(clip(w.cell("?LIST", 1, 6)), "Paid");
        EXPECT_EQ(clip(w.cell("?LIST", 2, 6)), "Unposted");
        EXPECT_EQ(clip(left_justify(w.cell("?LIST", 2, 7))), "50.00");
        EXPECT_EQ(TOTALS(w), "180.00/0.00");
        // a partly paid commission is marked for what remains of it
        w.select_row("?LIST", 2).press("?TAG");
        EXPECT_TRUE(w.marked("?LIST", 2));
        w.press("?TAGALL");
        EXPECT_TRUE(w.marked("?LIST", 1));
        EXPECT_EQ(TOTALS(w), "180.00/150.00");
        w.check("?LOC:SHOWALL", true);
        ASSERT_EQ(w.rows("?LIST"), 3);
        const int other_job = w.find_row("?LIST", 3, "INV-502");
        ASSERT_GT(other_job, 0);
        EXPECT_EQ(clip(w.cell("?LIST", other_job, 6)), "Unpaid");
        EXPECT_FALSE(w.marked("?LIST", other_job));  // Tag All left the other job's alone
        w.double_click("?LIST", other_job);
        EXPECT_TRUE(w.marked("?LIST", other_job));
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("RetrieveCommission"), RequestCompleted);
    expect_marked(1, "100.00");
    expect_marked(2, "50.00");
    expect_marked(3, "50.00");
    EXPECT_EQ(commission(4).TIMHDID, 0u);
    EXPECT_EQ(commission(5).TimDetID, 99u);
    EXPECT_EQ(commission(6).TIMHDID, 0u);
    EXPECT_EQ(core::MarkedAmount(1, 5), dec("200.00"));

    // Tag/Untag twice frees a row; Untag All frees everything the line pays, the other job's too
    session.next_window("RetrieveCommission", [](WindowDriver& w) {
        w.select_row("?LIST", 1).press("?TAG");
        EXPECT_FALSE(w.marked("?LIST", 1));
        w.press("?UNTAGALL").press("?CLOSE");
    });
    EXPECT_EQ(open("RetrieveCommission"), RequestCompleted);
    for (std::uint32_t id : {1u, 2u, 3u}) expect_free(id);
}

TEST_F(CommissionTest, APartialAmountAboveTheRemainingCommissionIsRefused) {
    job_line("");
    session.expect_message("Amount Too Large", BUTTON_OK);
    session.next_window("RetrieveCommission", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?LOC:SHOWALL"));
        EXPECT_EQ(w.rows("?LIST"), 3);  // no job: every unsettled commission no other line pays
        const int row = w.find_row("?LIST", 3, "INV-601");
        w.select_row("?LIST", row).press("?PARTIAL");
        EXPECT_EQ(clip(left_justify(w.cell("?LIST", row, 8))), "35.00");
        w.press("?CLOSE");
    });
    session.next_window("PartialCommission", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Selecting Commission Amount");
        EXPECT_EQ(clip(left_justify(w.text("?LOC:REMAININGAMOUNT"))), "50.00");
        EXPECT_EQ(clip(left_justify(w.text("?ARIC:AMOUNTTOPAY"))), "50.00");
        EXPECT_EQ(clip(w.text("?LOC:INVOICENUMBER")), "INV-601");
        w.type("?ARIC:AMOUNTTOPAY", "50.01").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?ARIC:AMOUNTTOPAY", "35").press("?OK");
    });
    EXPECT_EQ(open("RetrieveCommission"), RequestCompleted);
    expect_marked(2, "35.00");
}

TEST_F(CommissionTest, ARowAnotherStationChangedSinceTheListReadItIsLeftAlone) {
    job_line();
    session.expect_message("Commission Changed", BUTTON_OK);
    session.next_window("RetrieveCommission", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 2);
        // another station pays commission 1 from its own timesheet meanwhile
        ASSERT_TRUE(core::FetchCommission(1));
        core::MarkCommission(9, 98, dec("100.00"));
        ASSERT_EQ(Access_ARInvC().TryUpdate(), Level::Benign);
        w.select_row("?LIST", 1).press("?TAG");
        EXPECT_EQ(w.rows("?LIST"), 1);  // read again: it is another line's now
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("RetrieveCommission"), RequestCompleted);
    EXPECT_EQ(commission(1).TIMHDID, 9u);
    EXPECT_EQ(commission(1).TimDetID, 98u);
}

TEST_F(CommissionTest, ReadOnlyUsersMarkNothingAndTheCommissionFormsRefuseThem) {
    job_line();
    PRREADONLY = 1;
    session.always_message("Insufficient Access", BUTTON_OK);
    session.next_window("RetrieveCommission", [](WindowDriver& w) {
        w.select_row("?LIST", 1).press("?TAG").press("?TAGALL").press("?PARTIAL").press("?CLOSE");
    });
    EXPECT_EQ(open("RetrieveCommission"), RequestCompleted);
    for (std::uint32_t id : {1u, 2u}) expect_free(id);
    ASSERT_TRUE(core::FetchCommission(1));
    EXPECT_EQ(open("UpdateARInvCPR", ChangeRecord), RequestCancelled);
    EXPECT_EQ(open("PartialCommission", ChangeRecord), RequestCancelled);

    PRREADONLY = 0;
    ASSERT_TRUE(core::FetchCommission(1));
    session.next_window("UpdateARInvCPR", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing a Commission");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdateARInvCPR", ChangeRecord), RequestCompleted);
    session.expect_message("Request Not Allowed", BUTTON_OK);
    EXPECT_EQ(open("PartialCommission", InsertRecord), RequestCancelled);
}

TEST_F(CommissionTest, TheOtherPayLinePaysWhatIsRetrievedAndACancelledNewLineReleasesItAtOnce) {
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.check("?PRTD:COMMISSION", true).press("?RETRIEVECOMMISSION");
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "200.00");
        EXPECT_EQ(w.text("?PRTD:DESCRIPTION"), "Commission");
        w.press("?CANCEL");
    });
    session.next_window("RetrieveCommission", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 3);
        w.press("?TAGALL").press("?CLOSE");
    });
    EXPECT_EQ(open("UpdatePRTimDetOther", InsertRecord), RequestCancelled);
    for (std::uint32_t id : {1u, 2u, 3u}) expect_free(id);
}

}  // namespace
}  // namespace qal::timesheets::testing
