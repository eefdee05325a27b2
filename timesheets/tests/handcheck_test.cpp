// The handcheck form, its distribution and deduction lines, the instant check, the conversion
// of a timesheet and the small windows the batch window asks through, run headless and posted
// through the posting controller.
#include "platform/data/records/Notes.h"
#include "timesheets/tests/handcheck_fixture.h"

#include <algorithm>
#include <thread>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PostLog.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "timesheets/UpdatePRHCheckHd.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using framework::ChangeRecord;
using framework::InsertRecord;
using framework::RequestCancelled;
using framework::RequestCompleted;

class HandcheckForm : public HandcheckFixture {
  protected:
    // The distribution line of 80 hours at 25.00 on the wages account.
    void script_line() {
        session.on_window("UpdateHCheckDist", [](WindowDriver& w) {
            w.choose("?PRTD:DETAILTYPE", "G/L Account")
                .type("?PRTD:GLACCOUNT", sample::kWagesExpense)
                .type("?PRTD:REGHOURS", "80")
                .type("?PRTD:REGRATE", "25")
                .press("?OK");
        });
    }
    // Ann's check 777 with its typed taxes.
    static void type_header(WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1")
            .type("?PRTH:CHECKNO", "777")
            .type("?PRTH:CHECKDATE", "06/15/24")
            .type("?PRTH:FEDERAL", "150")
            .type("?PRTH:SOCSEC", "124")
            .type("?PRTH:MEDICARE", "29");
    }
};

TEST_F(HandcheckForm, AHandcheckEnteredWithItsLinesPostsWithTheTypedTaxes) {
    script_line();
    session.on_window("UpdatePRHCkDet", [](WindowDriver& w) {
        w.type("?PRHCD:DEDNUMBER", "2").type("?PRHCD:AMOUNT", "25").press("?OK");
    });
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        type_header(w);
        w.press("?INSERT:DIST").choose("?SHEET1", 2).press("?INSERT:DED");
        EXPECT_EQ(w.rows("?LIST:DIST"), 1);
        EXPECT_EQ(w.rows("?LIST:DED"), 1);
        // 2,000.00 less 303.00 of taxes and 25.00 of dues; the net left blank takes it
        EXPECT_NE(w.text("?COMPUTEDNET").find("1,672.00"), std::string::npos) << w.text("?COMPUTEDNET");
        w.press("?OK");
    });
    ASSERT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCompleted);

    const auto batch = entries(1);
    ASSERT_EQ(batch.size(), 1u);
    const PRTimHdRecord h = batch[0];
    EXPECT_EQ(h.TYPE.clip(), "H");
    EXPECT_EQ(h.EmployeeID, 1u);
    EXPECT_EQ(h.CheckNo.clip(), "777");
    EXPECT_EQ(h.ENDDATE, kCheckPeriodEnd);
    EXPECT_EQ(h.NETPAY.value(), Money("1672.00"));
    const auto lines = lines_of(h.TimesheetID);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].RecordType, 2);
    EXPECT_EQ(lines[0].REGEARNINGS.value(), Money("2000.00"));
    EXPECT_EQ(lines[0].AMOUNT.value(), Money("2000.00"));
    const auto deductions = deductions_of(h.TimesheetID);
    ASSERT_EQ(deductions.size(), 1u);
    EXPECT_EQ(deductions[0].DEDNUMBER, 2);
    EXPECT_EQ(deductions[0].AMOUNT.value(), Money("25.00"));

    ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 1u);
    EXPECT_EQ(pcs[0].Paid, 1);
    EXPECT_EQ(pcs[0].CheckNo.clip(), "777");
    EXPECT_EQ(pcs[0].GrossPay.value(), Money("2000.00"));
    EXPECT_EQ(pcs[0].Federal.value(), Money("150.00"));
    EXPECT_EQ(pcs[0].SSWithheld.value(), Money("124.00"));
    EXPECT_EQ(pcs[0].MCWithheld.value(), Money("29.00"));
    EXPECT_EQ(pcs[0].NetPay.value(), Money("1672.00"));
    EXPECT_EQ(by_account()[sample::kChecking], Money("-1672.00"));
    EXPECT_TRUE(entries(1).empty());
}

// A new handcheck takes its number when its header is first written, under the company's lock:
// a timesheet another station added meanwhile, on a connection of its own, keeps its number and
// the handcheck's lines go with the handcheck.
TEST_F(HandcheckForm, ANumberAnotherStationTookWhileTheFormWasOpenIsNeverGivenTwice) {
    script_line();
    std::uint32_t theirs = 0;
    session.on_window("UpdatePRHCheckHd", [&](WindowDriver& w) {
        type_header(w);
        std::thread([&] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            std::uint32_t last = 0;
            Access_PRTimHd().Set();
            while (Access_PRTimHd().Next() == data::Level::Benign) last = std::max(last, PRTH.TimesheetID);
            theirs = last + 1;
            PRTH = PRTimHdRecord{};
            PRTH.TimesheetID = theirs;
            PRTH.BatchID = BatchText(1);
            PRTH.EmployeeID = 1;
            PRTH.TYPE = "T";
            PRTH.ENDDATE = kCheckPeriodEnd;
            ASSERT_EQ(Access_PRTimHd().TryInsert(), data::Level::Benign);
            data::close_thread_connection();
        }).join();
        w.press("?INSERT:DIST");
        w.press("?OK");
    });
    ASSERT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCompleted);
    std::vector<PRTimHdRecord> handchecks, others;
    for (const PRTimHdRecord& h : entries(1)) (h.TYPE.clip() == "H" ? handchecks : others).push_back(h);
    ASSERT_EQ(handchecks.size(), 1u);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].TimesheetID, theirs);
    EXPECT_NE(handchecks[0].TimesheetID, theirs);
    EXPECT_EQ(lines_of(handchecks[0].TimesheetID).size(), 1u);
    EXPECT_TRUE(lines_of(theirs).empty());
}

// 2024: the maximum is 6.2% of 168,600.00 = 10,453.20. A paid salary of 167,000.00 withheld
// 6.2% = 10,354.00; Social Security typed at 124.00 brings the year to 10,478.00, past it: the
// form warns and saves as typed. 99.20 reaches it exactly and is not questioned.
TEST_F(HandcheckForm, TypedSocialSecurityPastTheYearsMaximumIsWarnedAbout) {
    sample::SampleLine salary;
    salary.type = 6;
    salary.amount = Money("167000.00");
    ASSERT_NE(sample::write_timesheet(3, 1, kCheckPeriodEnd - 7, {salary}), 0u);
    ASSERT_EQ(post({3}), 99) << ::testing::PrintToString(session.message_transcript());
    pay_run(5001);
    use_batch(1);
    script_line();
    ASSERT_EQ(paychecks()[0].SSWithheld.value(), Money("10354.00"));
    for (const char* typed : {"124", "99.20"}) {
        SCOPED_TRACE(typed);
        const bool past = std::string(typed) == "124";
        if (past) session.expect_message("Social Security Maximum", "&OK");
        session.next_window("UpdatePRHCheckHd", [typed, past](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", "1")
                .type("?PRTH:CHECKNO", past ? "777" : "778")
                .type("?PRTH:CHECKDATE", "06/15/24")
                .type("?PRTH:FEDERAL", "150")
                .type("?PRTH:SOCSEC", typed)
                .type("?PRTH:MEDICARE", "29");
            w.press("?INSERT:DIST").press("?OK");
        });
        const std::size_t before = session.message_transcript().size();
        ASSERT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCompleted);
        const auto all = session.message_transcript();
        const std::vector<std::string> said(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        const bool warned = std::any_of(said.begin(), said.end(), [](const std::string& m) {
            return m.find(
                       "The Social Security of 124.00 typed on this handcheck brings the employee's 2024 "
                       "Social "
                       "Security to 10478.00, past the year's maximum of 10453.20 (6.2% of 168600.00).") !=
                   std::string::npos;
        });
        EXPECT_EQ(warned, past) << ::testing::PrintToString(said);
    }
    const auto saved = entries(1);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].SOCSEC.value(), Money("124.00"));
}

// A deduction limit of 300.00 a year with 239.00 deducted in 2024: a 401(k) of 100.00 typed on a
// handcheck brings it to 339.00 and is warned about, saved as typed; 61.00 reaches it exactly.
TEST_F(HandcheckForm, ATypedDeductionPastItsYearsLimitIsWarnedAbout) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = 1;
    ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
    PRD.LIMITBASE = "Deduction";
    ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    PRED = PREmpDRecord{};
    PRED.EmployeeID = 1;
    PRED.DedNumber = 1;
    PRED.LIMIT = Money("300.00");
    ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
    ASSERT_EQ(Access_PRPriorD().PrimeRecord(), data::Level::Benign);
    PRPD.EmployeeID = 1;
    PRPD.DedNumber = Decimal(1);
    PRPD.EARNINGSYEAR = 2024;
    PRPD.YEARUSER = Money("239.00");
    ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
    script_line();
    for (const char* typed : {"100", "61"}) {
        SCOPED_TRACE(typed);
        const bool past = std::string(typed) == "100";
        if (past) session.expect_message("Deduction Limit", "&OK");
        session.next_window("UpdatePRHCkDet", [typed](WindowDriver& w) {
            w.type("?PRHCD:DEDNUMBER", "1").type("?PRHCD:AMOUNT", typed).press("?OK");
        });
        session.next_window("UpdatePRHCheckHd", [past](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", "1")
                .type("?PRTH:CHECKNO", past ? "777" : "778")
                .type("?PRTH:CHECKDATE", "06/15/24")
                .type("?PRTH:FEDERAL", "150")
                .type("?PRTH:SOCSEC", "124")
                .type("?PRTH:MEDICARE", "29");
            w.press("?INSERT:DIST").choose("?SHEET1", 2).press("?INSERT:DED").press("?OK");
        });
        const std::size_t before = session.message_transcript().size();
        ASSERT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCompleted);
        const auto all = session.message_transcript();
        const std::vector<std::string> said(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        const bool warned = std::any_of(said.begin(), said.end(), [](const std::string& m) {
            return m.find(
                       "The 401(k) of 100.00 typed on this handcheck brings the employee's 2024 401(k) to "
                       "339.00, past the limit of 300.00.") != std::string::npos;
        });
        EXPECT_EQ(warned, past) << ::testing::PrintToString(said);
    }
    EXPECT_EQ(entries(1).size(), 2u);
}

// The 401(k), made exempt from federal and state tax here; Ann's deduction row ignores its exempt
// flags, Bob's does not; neither has a standing rate. Each is paid 2,000.00 in Texas with 100.00
// of 401(k) typed on the entry.
// Ann's federal and state wages stay 2,000.00 and her year holds no state-exempt deduction; Bob's
// wages are 2,000.00 - 100.00 = 1,900.00 with 100.00 exempt. Either way the year's state gross
// (wages and exempt deductions) is 2,000.00.
class IgnoredExemptFlags : public HandcheckForm {
  protected:
    void SetUp() override {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = 1;
        ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
        PRD.EXEMPTSTATETAX = 1;
        ASSERT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
        for (const auto& [employee, ignore] : {std::pair{1u, 1}, std::pair{2u, 0}}) {
            PRED = PREmpDRecord{};
            PRED.EmployeeID = employee;
            PRED.DedNumber = 1;
            PRED.IGNOREEXEMPTFLAGS = static_cast<std::uint8_t>(ignore);
            ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
        }
    }
    // Each paid paycheck's wages and the year's state figures; answers the paychecks by employee.
    std::map<std::uint32_t, PRTransRecord> expect_wages() {
        struct Expected {
            std::uint32_t employee;
            const char *wages, *state_exempt;
        };
        const Expected cases[] = {{1, "2000.00", "0.00"}, {2, "1900.00", "100.00"}};
        std::map<std::uint32_t, PRTransRecord> by_employee;
        for (const auto& t : paychecks()) by_employee[t.EmployeeID] = t;
        EXPECT_EQ(by_employee.size(), 2u);
        for (const Expected& x : cases) {
            SCOPED_TRACE(x.employee);
            const PRTransRecord& pc = by_employee[x.employee];
            EXPECT_NE(pc.Paid, 0);
            EXPECT_EQ(pc.GrossPay.value(), Money("2000.00"));
            EXPECT_EQ(pc.FedWages.value(), Money(x.wages));
            EXPECT_EQ(pc.StateWages.value(), Money(x.wages));
            auto& prior = Access_PRPriorS();
            prior.Clear();
            PRPS.EmployeeID = x.employee;
            PRPS.StateID = "TX";
            PRPS.EarningsYear = 2024;
            EXPECT_EQ(prior.TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), data::Level::Benign);
            EXPECT_EQ(PRPS.YTDStateGross.value(), Money("2000.00"));
            EXPECT_EQ(PRPS.YTDStateNonTaxableDed.value(), Money(x.state_exempt));
        }
        return by_employee;
    }
};

// Handchecks entered through the form; both nets are 2,000.00 - 303.00 of typed taxes - 100.00.
TEST_F(IgnoredExemptFlags, AHandcheckTakesTheEmployeesRow) {
    script_line();
    for (const char* employee : {"1", "2"}) {
        session.next_window("UpdatePRHCkDet", [](WindowDriver& w) {
            w.type("?PRHCD:DEDNUMBER", "1").type("?PRHCD:AMOUNT", "100").press("?OK");
        });
        session.next_window("UpdatePRHCheckHd", [employee](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", employee)
                .type("?PRTH:CHECKNO", std::string("77") + employee)
                .type("?PRTH:CHECKDATE", "06/15/24")
                .type("?PRTH:FEDERAL", "150")
                .type("?PRTH:SOCSEC", "124")
                .type("?PRTH:MEDICARE", "29");
            w.press("?INSERT:DIST").choose("?SHEET1", 2).press("?INSERT:DED").press("?OK");
        });
        ASSERT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCompleted);
    }
    ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
    for (const auto& [employee, pc] : expect_wages()) EXPECT_EQ(pc.NetPay.value(), Money("1597.00"));
}

// A deduction line of a timesheet, posted and paid by a check run, the same.
TEST_F(IgnoredExemptFlags, ATimesheetsDeductionLineTakesTheEmployeesRow) {
    sample::SampleLine salary;
    salary.type = 6;
    salary.amount = Money("2000.00");
    sample::SampleLine k401;
    k401.type = 5;
    k401.amount = Money("100.00");
    k401.deduction = 1;
    for (std::uint32_t employee : {1u, 2u})
        ASSERT_NE(sample::write_timesheet(2, employee, kCheckPeriodEnd, {salary, k401}), 0u);
    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    pay_run(5001);
    (void)expect_wages();
}

// Posted with the rows as set up, then each row's setting turned the other way before the check
// run: the payment's figures are the paycheck's as posted.
TEST_F(IgnoredExemptFlags, ASettingChangedBeforeThePaymentCountsAsPosted) {
    sample::SampleLine salary;
    salary.type = 6;
    salary.amount = Money("2000.00");
    sample::SampleLine k401;
    k401.type = 5;
    k401.amount = Money("100.00");
    k401.deduction = 1;
    for (std::uint32_t employee : {1u, 2u})
        ASSERT_NE(sample::write_timesheet(2, employee, kCheckPeriodEnd, {salary, k401}), 0u);
    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    for (std::uint32_t employee : {1u, 2u}) {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = employee;
        PRED.DedNumber = 1;
        ASSERT_EQ(Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED), data::Level::Benign);
        PRED.IGNOREEXEMPTFLAGS = PRED.IGNOREEXEMPTFLAGS == 1 ? 0 : 1;
        ASSERT_EQ(Access_PREmpD().TryUpdate(), data::Level::Benign);
    }
    pay_run(5001);
    (void)expect_wages();
}

TEST_F(HandcheckForm, AHandcheckThatDoesNotBalanceIsQuestionedAndANewOneCancelledLeavesNothing) {
    script_line();
    session.expect_message("Handcheck Does Not Balance", "&No");
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        type_header(w);
        w.type("?PRTH:NETPAY", "1600").press("?INSERT:DIST").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    // the header written for its line goes with the line
    EXPECT_TRUE(entries(1).empty());
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
}

TEST_F(HandcheckForm, OKRefusesWhatTheCheckLacks) {
    (void)write_handcheck(2, 1, "777");
    struct Case {
        const char* name;
        std::function<void(WindowDriver&)> type;
        const char* caption;
    };
    const Case cases[] = {
        {"no employee", [](WindowDriver& w) { w.type("?PRTH:CHECKNO", "1"); }, "Invalid Employee"},
        {"no check number", [](WindowDriver& w) { w.type("?PRTH:EMPLOYEEID", "1"); },
         "Check Number Required"},
        {"no line", [](WindowDriver& w) { w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "1"); },
         "Distribution Required"},
        {"check number of another handcheck",
         [](WindowDriver& w) { w.type("?PRTH:EMPLOYEEID", "2").type("?PRTH:CHECKNO", "777"); },
         "Check number 777 is already used by the handcheck of employee 1 in batch 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.expect_message(c.caption, "&OK");
        session.next_window("UpdatePRHCheckHd", [&c](WindowDriver& w) {
            c.type(w);
            w.press("?OK");
            EXPECT_TRUE(w.is_open());
            w.press("?CANCEL");
        });
        EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
        EXPECT_TRUE(entries(1).empty());
    }
}

TEST_F(HandcheckForm, ACheckNumberAlreadyPaidToTheEmployeeThisYearIsRefused) {
    (void)write_handcheck(2, 1, "777");
    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    ASSERT_EQ(paychecks().size(), 1u);
    script_line();
    session.expect_message("Check number 777 is already on the paycheck of employee 1 of 06/15/2024.", "&OK");
    session.next_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        type_header(w);
        w.press("?INSERT:DIST").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(HandcheckForm, LinesAreChangedAndDeletedFromTheForm) {
    session.next_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account")
            .type("?PRTD:GLACCOUNT", sample::kWagesExpense)
            .type("?PRTD:REGHOURS", "10")
            .type("?PRTD:REGRATE", "20")
            .press("?OK");
    });
    session.next_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.type("?PRTD:OVTHOURS", "2")
            .type("?PRTD:OVTRATE", "30")
            .type("?PRTD:WCWITHHELD", "1.25")
            .press("?OK");
    });
    session.expect_message("Confirm Delete", "&Yes");
    std::uint32_t id = 0;
    session.on_window("UpdatePRHCheckHd", [&id](WindowDriver& w) {
        type_header(w);
        w.press("?INSERT:DIST").select_row("?LIST:DIST", 1).press("?CHANGE:DIST");
        id = PRTH.TimesheetID;
        const auto lines = lines_of(id);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].AMOUNT.value(), Money("260.00"));
        EXPECT_EQ(lines[0].OVTEARNINGS.value(), Money("60.00"));
        EXPECT_EQ(lines[0].WCWITHHELD.value(), Money("1.25"));
        // 260.00 less 303.00 of taxes and 1.25 withheld on the line
        EXPECT_NE(w.text("?COMPUTEDNET").find("-44.25"), std::string::npos) << w.text("?COMPUTEDNET");
        w.select_row("?LIST:DIST", 1).press("?DELETE:DIST");
        EXPECT_EQ(w.rows("?LIST:DIST"), 0);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    EXPECT_TRUE(lines_of(id).empty());
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(HandcheckForm, AReadOnlyUserIsRefused) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "&OK");
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        type_header(w);
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(HandcheckForm, AnExecutivesHandcheckIsRefusedWithoutTheExecutiveRight) {
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    // when the employee is typed, and again when a line would write the header
    for (int i = 0; i < 2; ++i)
        session.expect_message("User ADM is not authorized to enter handchecks for executive employees.",
                               "&OK");
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "2").press("?INSERT:DIST").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(HandcheckForm, TheInstantCheckPrintsTheSavedHandcheckAndKeepsIt) {
    script_line();
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        type_header(w);
        w.press("?INSERT:DIST").press("?PRINTCHECK").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    ASSERT_EQ(prints().size(), 1u);
    const auto batch = entries(1);
    ASSERT_EQ(batch.size(), 1u);  // the check is out: the handcheck stays
    EXPECT_EQ(prints()[0].mode, Decimal(3));
    EXPECT_EQ(prints()[0].timesheet, batch[0].TimesheetID);
    EXPECT_EQ(prints()[0].account, sample::kChecking);
    EXPECT_EQ(prints()[0].check_no, "777");
    EXPECT_EQ(batch[0].INSTANTCHECK, 1);
    EXPECT_EQ(batch[0].NETPAY.value(), Money("1697.00"));
    EXPECT_EQ(DECIMALVARIABLE, Decimal(0));
    auto& log = Access_PostLog();
    log.Set();
    ASSERT_EQ(log.Next(), Level::Benign);
    EXPECT_EQ(PLOG.Type.clip(), "I");
    EXPECT_EQ(PLOG.Amount.value(), Money("1697.00"));
    EXPECT_NE(PLOG.Description.clip().find("Check No: 777"), std::string::npos);
}

TEST_F(HandcheckForm, ATimesheetOpenedHereBecomesAHandcheckForGood) {
    sample::SampleLine hours;
    hours.type = 1;
    hours.hours = Decimal{80};
    hours.rate = Money("25.00");
    sample::SampleLine salary;
    salary.type = 6;
    salary.amount = Money("500.00");
    sample::SampleLine dues;
    dues.type = 5;
    dues.amount = Money("25.00");
    dues.deduction = 2;
    const auto id = sample::write_timesheet(1, 1, kCheckPeriodEnd, {hours, salary, dues});
    ASSERT_NE(id, 0u);
    PRTH.TimesheetID = id;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), Level::Benign);

    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:DIST"), 2);
        EXPECT_EQ(w.rows("?LIST:DED"), 1);
        w.type("?PRTH:CHECKNO", "778")
            .type("?PRTH:CHECKDATE", "06/15/24")
            .type("?PRTH:FEDERAL", "200")
            .type("?PRTH:NETPAY", "2275")
            .press("?OK");
    });
    ASSERT_EQ(open("UpdatePRHCheckHd", ChangeRecord), RequestCompleted);
    const auto batch = entries(1);
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0].TYPE.clip(), "H");
    const auto lines = lines_of(id);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.RecordType, 2);
        EXPECT_EQ(l.AMOUNT.value(),
                  l.REGEARNINGS.value() + l.OVTEARNINGS.value() + l.PREMIUMEARNINGS.value());
    }
    EXPECT_EQ(lines[0].AMOUNT.value() + lines[1].AMOUNT.value(), Money("2500.00"));
    const auto deductions = deductions_of(id);
    ASSERT_EQ(deductions.size(), 1u);
    EXPECT_EQ(deductions[0].AMOUNT.value(), Money("25.00"));

    ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 1u);
    EXPECT_EQ(pcs[0].Paid, 1);
    EXPECT_EQ(pcs[0].GrossPay.value(), Money("2500.00"));
    EXPECT_EQ(pcs[0].NetPay.value(), Money("2275.00"));
}

TEST_F(HandcheckForm, AConvertedTimesheetStaysAHandcheckWhenTheFormIsCancelled) {
    sample::SampleLine hours;
    hours.type = 1;
    hours.hours = Decimal{8};
    hours.rate = Money("20.00");
    const auto id = sample::write_timesheet(1, 1, kCheckPeriodEnd, {hours});
    PRTH.TimesheetID = id;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), Level::Benign);
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_EQ(open("UpdatePRHCheckHd", ChangeRecord), RequestCancelled);
    const auto batch = entries(1);
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0].TYPE.clip(), "H");
    ASSERT_EQ(lines_of(id).size(), 1u);
    EXPECT_EQ(lines_of(id)[0].REGEARNINGS.value(), Money("160.00"));
}

// The timesheet's note stays with the handcheck it became, and goes when the handcheck is deleted:
// the next entry given the number starts without it.
TEST_F(HandcheckForm, ADeletedHandcheckTakesTheNotesOfTheTimesheetItWas) {
    sample::SampleLine hours;
    hours.type = 1;
    hours.hours = Decimal{8};
    hours.rate = Money("20.00");
    const auto id = sample::write_timesheet(1, 1, kCheckPeriodEnd, {hours});
    ASSERT_EQ(Access_Notes().PrimeRecord(), Level::Benign);
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(id);
    NOTE.HEADING = "asked for an advance";
    ASSERT_EQ(Access_Notes().TryInsert(), Level::Benign);
    PRTH.TimesheetID = id;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), Level::Benign);
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_EQ(open("UpdatePRHCheckHd", ChangeRecord), RequestCancelled);
    EXPECT_EQ(Access_Notes().Records(), 1);  // still the entry's own
    PRTH.TimesheetID = id;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), Level::Benign);
    session.expect_message("Are you sure you want to delete", "&Yes");
    EXPECT_EQ(open("UpdatePRHCheckHd", framework::DeleteRecord), framework::RequestCompleted);
    EXPECT_TRUE(entries(1).empty());
    EXPECT_EQ(Access_Notes().Records(), 0);
}

// The commission window marks commission 501's 300.00 for the line it was opened on.
Value mark_commission(std::span<const Value>) {
    auto& c = Access_ARInvC();
    (void)c.PrimeRecord();
    ARIC.CommissionID = 501;
    ARIC.EMPLOYEEID = 1;
    ARIC.COMMISSIONAMOUNT = Money("300.00");
    ARIC.AMOUNTTOPAY = Money("300.00");
    ARIC.TIMHDID = PRTH.TimesheetID;
    ARIC.TimDetID = PRTD.DetailID;
    EXPECT_EQ(c.Insert(), Level::Benign);
    return Value(0);
}

ARInvCRecord commission_501() {
    auto& c = Access_ARInvC();
    c.Clear();
    ARIC.CommissionID = 501;
    EXPECT_EQ(c.TryFetch(ARIC_KEYCOMMISSIONID), Level::Benign);
    return ARIC;
}

TEST_F(HandcheckForm, ACommissionLinePaysWhatIsMarkedForIt) {
    auto& table = ProcedureTable::instance();
    table.remove("RetrieveCommission");
    table.add({"RetrieveCommission", ProcedureKind::Window, "", &mark_commission});
    session.on_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account")
            .type("?PRTD:GLACCOUNT", sample::kWagesExpense)
            .type("?PRTD:DESCRIPTION", "Sales")
            .check("?PRTD:COMMISSION", true);
        EXPECT_FALSE(w.enabled("?PRTD:REGHOURS"));
        w.press("?RETRIEVECOMMISSION");
        EXPECT_NE(w.text("?PRTD:AMOUNT").find("300.00"), std::string::npos) << w.text("?PRTD:AMOUNT");
        w.press("?OK");
    });
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "780").type("?PRTH:CHECKDATE", "06/15/24");
        w.press("?INSERT:DIST").press("?OK");
    });
    ASSERT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCompleted);
    const auto batch = entries(1);
    ASSERT_EQ(batch.size(), 1u);
    const auto lines = lines_of(batch[0].TimesheetID);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Description.clip(), "Sales");
    EXPECT_EQ(lines[0].AMOUNT.value(), Money("300.00"));
    EXPECT_EQ(lines[0].REGEARNINGS.value(), Money("300.00"));
    EXPECT_EQ(commission_501().TimDetID, lines[0].DetailID);
    EXPECT_EQ(batch[0].NETPAY.value(), Money("300.00"));

    ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
    ASSERT_EQ(paychecks().size(), 1u);
    EXPECT_EQ(paychecks()[0].GrossPay.value(), Money("300.00"));
    EXPECT_EQ(paychecks()[0].NetPay.value(), Money("300.00"));
    EXPECT_EQ(commission_501().Paid, 1);
}

TEST_F(HandcheckForm, ACancelledCommissionLineGivesItsCommissionsBack) {
    auto& table = ProcedureTable::instance();
    table.remove("RetrieveCommission");
    table.add({"RetrieveCommission", ProcedureKind::Window, "", &mark_commission});
    session.on_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.check("?PRTD:COMMISSION", true).press("?RETRIEVECOMMISSION").press("?CANCEL");
    });
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").press("?INSERT:DIST");
        EXPECT_EQ(w.rows("?LIST:DIST"), 0);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    const ARInvCRecord c = commission_501();
    EXPECT_EQ(c.TIMHDID, 0u);
    EXPECT_EQ(c.TimDetID, 0u);
    EXPECT_EQ(c.AMOUNTTOPAY.value(), Decimal(0));
}

TEST_F(HandcheckForm, AChangedCommissionLineCancelledKeepsItsCommissions) {
    auto& table = ProcedureTable::instance();
    table.remove("RetrieveCommission");
    table.add({"RetrieveCommission", ProcedureKind::Window, "", &mark_commission});
    session.next_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account")
            .type("?PRTD:GLACCOUNT", sample::kWagesExpense)
            .check("?PRTD:COMMISSION", true)
            .press("?RETRIEVECOMMISSION")
            .press("?OK");
    });
    // the change clears the box, which frees the commission at once, then is cancelled
    session.next_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.check("?PRTD:COMMISSION", false);
        EXPECT_EQ(commission_501().TimDetID, 0u);
        w.press("?CANCEL");
    });
    std::uint32_t line = 0;
    session.on_window("UpdatePRHCheckHd", [&line](WindowDriver& w) {
        type_header(w);
        w.press("?INSERT:DIST");
        ASSERT_EQ(lines_of(PRTH.TimesheetID).size(), 1u);
        line = lines_of(PRTH.TimesheetID)[0].DetailID;
        w.select_row("?LIST:DIST", 1).press("?CHANGE:DIST");
        const ARInvCRecord c = commission_501();
        EXPECT_EQ(c.TimDetID, line);  // the stored line still pays it
        EXPECT_EQ(c.AMOUNTTOPAY.value(), Money("300.00"));
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
    EXPECT_NE(line, 0u);
}

TEST_F(HandcheckForm, ALineWithoutADistributionIsRefused) {
    session.expect_message("Distribution Required", 1u);
    session.next_window("UpdateHCheckDist", [](WindowDriver& w) {
        w.type("?PRTD:REGHOURS", "10").type("?PRTD:REGRATE", "20").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    session.on_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        type_header(w);
        w.press("?INSERT:DIST");
        EXPECT_EQ(w.rows("?LIST:DIST"), 0);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRHCheckHd", InsertRecord), RequestCancelled);
}

TEST_F(HandcheckForm, TheConversionQuestionRecordsOnlyItsOK) {
    for (const auto& [button, expected] : {std::pair{"?OK", 1}, std::pair{"?CANCEL", 0}}) {
        ConvertConfirmed = 0;
        session.next_window("ConfirmConvert", [button = std::string(button)](WindowDriver& w) {
            EXPECT_EQ(w.title(), "Confirmation");
            w.press(button);
        });
        (void)open("ConfirmConvert");
        EXPECT_EQ(ConvertConfirmed, expected) << button;
    }
}

TEST_F(HandcheckForm, TheVoidKindIsTheButtonPressed) {
    for (const auto& [button, kind] :
         {std::pair{"?SINGLECHECK", "V"}, std::pair{"?CHECKRUN", "R"}, std::pair{"?TIMESHEETS", "S"}}) {
        VoidKind = "";
        session.next_window("SelectVoidType",
                            [button = std::string(button)](WindowDriver& w) { w.press(button); });
        (void)open("SelectVoidType");
        EXPECT_EQ(VoidKind.clip(), kind);
    }
    VoidKind = "";
    session.next_window("SelectVoidType", [](WindowDriver& w) { w.close(); });
    (void)open("SelectVoidType");
    EXPECT_EQ(VoidKind.clip(), "");
}

// The batch window's Change on the Handchecks tab, on a timesheet: once the question is answered
// with OK, the handcheck form opens on it and makes it a handcheck.
class ConvertFromBatchWindow : public BatchFixture {
  protected:
    ConvertFromBatchWindow() {
        auto& table = ProcedureTable::instance();
        table.remove("UpdatePRHCheckHd");
        table.add({"UpdatePRHCheckHd", ProcedureKind::Form, "", &core::RunWindow<UpdatePRHCheckHd>});
        answers()["ConfirmConvert"] = [](int) {
            ConvertConfirmed = 1;
            return 1;
        };
        add_batch({.id = 1, .description = "Weekly"});
        add_employee(7, "Baker", "Ann");
    }
};

TEST_F(ConvertFromBatchWindow, TheTimesheetBecomesAHandcheckWithItsLines) {
    add_timesheet(10, 1, 7, "T");
    (void)add_line(10, 1, 0, "8");
    session.next_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:DIST"), 1);
        w.type("?PRTH:CHECKNO", "1001").type("?PRTH:CHECKDATE", "06/15/24").press("?OK");
    });
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2);
        w.choose("?SHEET1", 3);
        const int row = w.find_row("?LIST:HANDCHECKS", 6, "Timesheet");
        ASSERT_GT(row, 0);
        w.select_row("?LIST:HANDCHECKS", row).press("?CHANGE:HANDCHECK");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(called(), (std::vector<std::string>{"ConfirmConvert"}));
    PRTH.TimesheetID = 10;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    EXPECT_EQ(PRTH.TYPE.clip(), "H");
    EXPECT_EQ(PRTH.CheckNo.clip(), "1001");
    auto& det = Access_PRTimDet();
    PRTD.TIMESHEETID = 10;
    PRTD.DetailID = 0;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    ASSERT_EQ(det.Next(), data::Level::Benign);
    EXPECT_EQ(PRTD.RecordType, 2);
}

}  // namespace
}  // namespace qal::timesheets::testing
