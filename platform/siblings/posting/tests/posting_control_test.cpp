// POSTINGCONTROL on a sample company: what a timesheet posting writes, what it refuses, a
// printed run and its preview.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <map>
#include <set>
#include <thread>

#include "platform/data/backend.h"
#include "platform/data/errors.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "testing/module/company_sql.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

// Two employees in one batch prove that figures are kept per paycheck and that the journal, the
// ledger and the log are kept per posting. Ann has no deductions and one line, so her figures are
// the plain calculation; Bob adds pre-tax and after-tax deductions, a second state and a locality.
// The last part posts again with the batch emptied.
TEST_F(PostTimesheets, PostsEachPaycheckWithItsLinesDeductionsAndABalancedLedger) {
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    SampleLine la = salary("800.00", "CA");
    la.locality = "LA";
    ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("1200.00", "CA"), la}), 0u);
    post();
    // POSTTYPE carries the posting's result back to its caller: 99 after a posting that ran to its
    // end, 0 when nothing was posted.
    EXPECT_EQ(POSTTYPE, 99);

    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 2u);
    const PRTransRecord& a = pcs[0];
    EXPECT_EQ(a.EmployeeID, 1u);
    EXPECT_EQ(a.GrossPay, D("2000.00"));
    // 2,000 x 26 = 52,000 - 8,600 = 43,400 a year: 10% of (17,600 - 6,000) = 1,160 + 12% of
    // (43,400 - 17,600) = 3,096, so 4,256 / 26 = 163.69.
    EXPECT_EQ(a.Federal, D("163.69"));
    EXPECT_EQ(a.SSWithheld, D("124.00"));
    EXPECT_EQ(a.MCWithheld, D("29.00"));
    // Federal unemployment is the employer's cost and stays out of net pay: 2,000.00 - 163.69 -
    // 124.00 - 29.00 = 1,683.31, with the 12.00 not taken off.
    EXPECT_EQ(a.FedUnemp, D("12.00"));
    EXPECT_EQ(a.NetPay, D("1683.31"));
    EXPECT_EQ(a.Paid, 0);
    EXPECT_EQ(a.FPPosted, sample::kPeriod);

    // Bob: 401(k) 100.00 off federal wages, dues 25.00 after tax; California on 2,000 and Los
    // Angeles 1% of 800: 2,000 x 26 - 2,600 = 49,400 -> 200 + 588 = 788 / 26 = 30.31.
    const PRTransRecord& b = pcs[1];
    // The 401(k) lowers the federal income tax wages only: Social Security and Medicare below are
    // still 124.00 and 29.00, which is 6.2% and 1.45% of the full 2,000.00. Federal tax is then
    // (1,900 x 26 - 8,600) = 40,800 -> 1,160 + 2,784 = 3,944 / 26 = 151.69.
    EXPECT_EQ(b.FedWages, D("1900.00"));
    EXPECT_EQ(b.Federal, D("151.69"));
    EXPECT_EQ(b.State, D("30.31"));
    EXPECT_EQ(b.Local, D("8.00"));
    EXPECT_EQ(b.NetPay, D("2000.00") - D("151.69") - D("124.00") - D("29.00") - D("30.31") - D("8.00") -
                            D("100.00") - D("25.00"));
    // One detail row per timesheet line, Ann's one and Bob's two; the two deduction rows are Bob's
    // 401(k) and his dues.
    EXPECT_EQ(Access_PRDetail().Records(), 3);
    EXPECT_EQ(Access_PRTDed().Records(), 2);

    // Both carry the journal, as do Systems and the ledger, which balances.
    EXPECT_EQ(a.PostedJournalNo, b.PostedJournalNo);
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    EXPECT_EQ(SYS.LastPostingJournalNo, static_cast<std::uint32_t>(a.PostedJournalNo));
    // Ledger amounts are signed, so a balanced ledger sums to zero. An empty one would too, which
    // is why the row count is checked next.
    EXPECT_EQ(ledger_total(), Decimal{});
    EXPECT_GT(Access_GLTrans().Records(), 0);
    // The account balances are kept apart from the ledger's rows and must sum to zero on their
    // own: a posting that wrote its rows but updated only some of the balances would pass the
    // check above and fail here.
    Decimal balances;
    auto& bal = Access_GLBal();
    bal.Set();
    while (bal.Next() == Level::Benign) balances += GLB.Balance;
    EXPECT_EQ(balances, Decimal{});

    // The batch is empty; a second posting finds nothing.
    EXPECT_EQ(Access_PRTimHd().Records(), 0);
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
    EXPECT_EQ(Access_PostLog().Records(), 1);
    // The number given to expect is the button the script answers with. It has to be queued before
    // post(), because the message comes up while the posting runs.
    messages.expect("Nothing to Post", 1u);
    post();
    EXPECT_EQ(POSTTYPE, 0);
    EXPECT_EQ(paychecks().size(), 2u);
}

// What another station is told when it tries to save now.
std::string other_station_save() {
    // The answer stays "(saved)" unless beginning a transaction fails. The attempt changes
    // nothing: a transaction that does begin is rolled back at once, so the function can be called
    // in the middle of a test.
    std::string told = "(saved)";
    // Connections belong to threads, so a thread of its own is what makes this another station: on
    // the test's own thread it would get the connection that is doing the posting. The join lets
    // told be written through the reference before it is returned.
    std::thread([&] {
        ScriptedMessages messages;
        SessionScope scope(messages);
        data::Backend* b = data::thread_backend();  // a connection of its own, as another station has
        if (!b) return;
        if (const data::Outcome o = b->begin(0); !o.ok()) {
            // The failed begin is turned into the text a user would read by recording it as the
            // current error, with PREmp as the file being saved, and asking for that error's
            // warning text.
            data::set_error(o.code, "PREmp", o.driver_code, o.driver_message);
            told = data::warning_error_text();
        } else {
            (void)b->rollback();
        }
        // The connection was opened for this thread alone, so it is closed here before the thread
        // ends.
        data::close_thread_connection();
    }).join();
    return told;
}

// A posting shows its progress, a part of its paychecks a tick, and can be cancelled until it
// commits: Cancel leaves nothing of it, whole or in parts. A station that tries to save meanwhile
// is told whose posting it is.
TEST_F(PostTimesheets, APostingCancelledBeforeItsCommitLeavesNothing) {
    // One row per way of splitting the posting. The bar counts three steps for two paychecks: one
    // for each paycheck and a last one for the ledger and the batch. In one part, both paychecks
    // are written by the first stop (2 of 3); in parts of one, only the first is (1 of 3).
    struct Case {
        std::size_t part_size;  // 0: the posting in one part
        const char* done;       // the bar when Cancel is pressed, after the first part
        long written;           // paychecks written by then
    };
    const Case cases[] = {{0, "2 of 3", 2}, {1, "1 of 3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part_size);
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("1200.00")}), 0u);
        // Counts are taken afresh in each round, since the first round ends with a completed
        // posting whose paychecks, ledger rows and log entry are still there in the second.
        // Comparing with zero would hold only once.
        const auto paychecks_before = paychecks().size();
        const auto ledger_rows = Access_GLTrans().Records();
        const auto logged = Access_PostLog().Records();
        set_posting_part_size(c.part_size);
        framework::ScriptedSession ui;
        // From here to the end of the round, messages and windows go to ui and not to the
        // fixture's messages, so the expectations of this test are set on ui.
        SessionScope scope(ui);
        std::string told;
        ui.on_process("PostingProgress", [&](framework::WindowDriver& w, int turn) {
            // The window calls this on each of its turns. Acting on one turn only fixes the moment
            // of Cancel: some paychecks are written, yet the transaction is still open.
            if (turn != 2) return;  // the first part written, the ledger and the batch not yet
            EXPECT_EQ(w.title(), "Posting Timesheets");
            EXPECT_EQ(w.text("?STATUS"), "Posting 2 paychecks");
            EXPECT_EQ(w.text("?PCTDONE"), c.done);
            // The uncommitted paychecks are visible here because the count is read through the
            // posting's own connection. This shows that the later count, back at its start, comes
            // from undoing real rows and not from a posting that had written none.
            EXPECT_EQ(static_cast<long>(paychecks().size() - paychecks_before), c.written);
            // The other station has to be asked before Cancel is pressed: it is refused only while
            // the posting's transaction is open, and the same question after the cancel must
            // answer "(saved)".
            told = other_station_save();
            w.press("?CANCEL");
        });
        ui.expect_message("Posting cancelled: nothing was posted.", 1u);
        post();
        EXPECT_EQ(told, "ADM is posting timesheets; try again when the posting has finished");
        EXPECT_EQ(POSTTYPE, 0);
        // A transaction left open would still hide the failure from this connection and lock out
        // the others, so its end is checked directly and then once more through the other
        // station's save.
        EXPECT_FALSE(data::thread_backend()->in_transaction());
        EXPECT_EQ(paychecks().size(), paychecks_before);
        EXPECT_EQ(Access_GLTrans().Records(), ledger_rows);
        EXPECT_EQ(Access_PRTimHd().Records(), 2);
        EXPECT_EQ(Access_PostLog().Records(), logged);
        EXPECT_EQ(other_station_save(), "(saved)");
        // Posted again to its end, it posts whole.
        post();
        // The part size is a setting that outlives the posting, so it goes back to one part before
        // the checks below and the tests that follow.
        set_posting_part_size(0);
        EXPECT_EQ(POSTTYPE, 99);
        EXPECT_EQ(paychecks().size(), paychecks_before + 2);
        EXPECT_EQ(Access_PRTimHd().Records(), 0);
        EXPECT_EQ(ledger_total(), Decimal{});
        // Expectations are only queued, so a message or window that never came up would otherwise
        // pass unnoticed. The list of problems covers the opposite case, something the script did
        // not provide for.
        EXPECT_TRUE(ui.unused_expectations().empty());
        EXPECT_TRUE(ui.problems().empty());
    }
}

TEST_F(PostTimesheets, NotesAndAttachmentsGoWithThePostedTimesheetToItsPaycheck) {
    const auto first = sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")});
    ASSERT_NE(first, 0u);
    // Attaches one note and one image to a timesheet. The two files name their owner differently:
    // a note by file name and the number as text, an image by type and a numeric id. Both must be
    // moved by the posting. An ASSERT failing in here leaves only the lambda, not the test.
    const auto attach = [](std::uint32_t timesheet, const char* text) {
        // The record buffer is shared, so it is reset first; otherwise fields left by an earlier
        // read would be written into the new note.
        NOTE = NotesRecord{};
        ASSERT_EQ(Access_Notes().PrimeRecord(), Level::Benign);
        NOTE.Filename = "PRTimHd";
        NOTE.EntityID = std::to_string(timesheet);
        NOTE.NOTE = text;
        ASSERT_EQ(Access_Notes().Insert(), Level::Benign);
        IMG = ImagesRecord{};
        ASSERT_EQ(Access_Images().PrimeRecord(), Level::Benign);
        IMG.Type = "PRTimHd";
        IMG.NUMERICID = timesheet;
        IMG.FILENAME = std::string(text) + ".pdf";
        ASSERT_EQ(Access_Images().Insert(), Level::Benign);
    };
    attach(first, "ann");
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 1u);
    // The timesheet is gone after posting, so its note and image must now name the paycheck: file
    // PRTrans and the paycheck's TransID in place of PRTimHd and the timesheet's number.
    const std::uint32_t paycheck = static_cast<std::uint32_t>(pcs[0].TransID);
    Access_Notes().Set();
    ASSERT_EQ(Access_Notes().Next(), Level::Benign);
    EXPECT_EQ(NOTE.Filename.clip(), "PRTrans");
    EXPECT_EQ(NOTE.EntityID.clip(), std::to_string(paycheck));
    EXPECT_EQ(NOTE.NOTE.clip(), "ann");
    Access_Images().Set();
    ASSERT_EQ(Access_Images().Next(), Level::Benign);
    EXPECT_EQ(IMG.Type.clip(), "PRTrans");
    EXPECT_EQ(IMG.NUMERICID, paycheck);
    EXPECT_EQ(IMG.FILENAME.clip(), "ann.pdf");

    // the next timesheet, another employee's, may take the posted one's number: it finds nothing
    const auto next = sample::write_timesheet(1, 2, kPeriodEnd, {salary("1200.00")});
    ASSERT_NE(next, 0u);
    NOTE = NotesRecord{};
    NOTE.Filename = "PRTimHd";
    NOTE.EntityID = std::to_string(next);
    // The read starts at the key values just put into NOTE, so they must be set before this call.
    // Next may also return a row further on in the key, which is why success alone proves nothing
    // and the file name is tested with it.
    Access_Notes().Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
    EXPECT_FALSE(Access_Notes().Next() == Level::Benign && NOTE.Filename.clip() == "PRTimHd");
    IMG = ImagesRecord{};
    IMG.Type = "PRTimHd";
    IMG.NUMERICID = next;
    Access_Images().Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
    EXPECT_FALSE(Access_Images().Next() == Level::Benign && IMG.Type.clip() == "PRTimHd");
}

TEST_F(PostTimesheets, MissingSetUpRefusesWithOneMessageAndWritesNothing) {
    // Each case damages one thing in a good company and names the text the refusal must contain.
    // The damage is a function so that it runs against the fresh company of its round, after the
    // set-up and the timesheet are written.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* line;
    };
    const Case cases[] = {
        {"no federal year",
         [] {
             auto& y = Access_PRTAXYR();
             y.Set();
             ASSERT_EQ(y.Next(), Level::Benign);
             ASSERT_EQ(y.Delete(), Level::Benign);
         },
         "Federal tax figures of 2024 are missing."},
        {"state not set up",
         [] { ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("10.00", "NV")}), 0u); },
         "State NV is not set up."},
        {"set-up account not in the chart",
         [] {
             auto& sys = Access_Systems();
             sys.Set();
             ASSERT_EQ(sys.Next(), Level::Benign);
             SYS.FederalTax = "2999";
             ASSERT_EQ(sys.Update(), Level::Benign);
         },
         "Account 2999 (federal withholding) is not in the chart of accounts."},
        {"fiscal period closed", [] { CURRENTFISCALPERIOD = 13; }, "Fiscal period 13 is not open."},
        {"missing-accounts account not in the chart, though no line needs it",
         [] {
             auto& sys = Access_Systems();
             sys.Set();
             ASSERT_EQ(sys.Next(), Level::Benign);
             SYS.MissingAccounts = "8888";
             ASSERT_EQ(sys.Update(), Level::Benign);
         },
         "Account 8888 (Missing Accounts) is not in the chart of accounts."},
        {"taxable line without states",
         [] {
             auto& det = Access_PRTimDet();
             det.Set();
             ASSERT_EQ(det.Next(), Level::Benign);
             // Both states are cleared, the work state and the unemployment state, so that the
             // line has none left to be taxed in.
             PRTD.State = "";
             PRTD.UnempState = "";
             ASSERT_EQ(det.Update(), Level::Benign);
         },
         "of (1) Ann Able: line 1 has no state."},
        // A table with no annual line takes the employee's run: a biweekly one without it is refused.
        {"federal table without the employee's run",
         [] {
             auto& i = Access_PRTaxItm();
             i.Set();
             std::vector<std::int64_t> rows;
             while (i.Next() == Level::Benign) rows.push_back(i.Position());
             for (auto row : rows) {
                 ASSERT_EQ(i.Reget(row), Level::Benign);
                 // Every tax-table line becomes weekly. Ann is paid biweekly, so there is neither
                 // an annual line nor one of her own pay period, and the weekly ones must not be
                 // used in their place.
                 PRTI.PayPeriod = "Weekly";
                 ASSERT_EQ(i.Update(), Level::Benign);
             }
         },
         "Federal table \"Single\" of 2024 has no usable schedule brackets."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a fresh company.
        qal::testing::TempFolder company;
        // The thread holds one connection, still on the previous company. It is closed before the
        // next company is opened, or the set-up would go to the wrong folder.
        data::close_thread_connection();
        ASSERT_EQ(open_company(company.path().string()), 0);
        ASSERT_TRUE(sample::write_setup());
        SetUp();
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        sample::tag_batches({1});
        c.spoil();
        // Clearing what was said before makes the last message below belong to this case.
        messages.clear();
        messages.expect("Posting Not Completed", 1u);
        // Counted after the damage, because one case adds a timesheet of its own: the batch must
        // hold 2 there and 1 in the others, before and after.
        const auto before = Access_PRTimHd().Records();
        PostingControl();
        EXPECT_EQ(POSTTYPE, 0);
        ASSERT_FALSE(messages.seen().empty());
        // The message opens with a general line and may list several problems, so the expected
        // line is searched for within it and not compared with the whole.
        EXPECT_NE(messages.seen().back().text.find(c.line), std::string::npos) << messages.seen().back().text;
        EXPECT_EQ(Access_PRTrans().Records(), 0);
        EXPECT_EQ(Access_GLTrans().Records(), 0);
        EXPECT_EQ(Access_PRTimHd().Records(), before);
        // The connection is closed while the round's folder still exists; company goes out of
        // scope at the end of the round.
        data::close_thread_connection();
    }
    // The last round closed the thread's connection, so the fixture's own company is opened again
    // for whatever runs after the loop.
    ASSERT_EQ(open_company(folder.path().string()), 0);
}

// A line whose stored figure another program turned into text stops the posting, as a figure past
// its field does: never posted as 0.00 with its timesheet gone.
TEST_F(PostTimesheets, ALineWhoseFigureIsNoNumberIsRefusedAndStays) {
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    sample::tag_batches({1});
    // SQLite keeps text in a numeric column when it cannot be converted, so this plain UPDATE is
    // enough to leave 'abc' where the posting expects an amount.
    ASSERT_EQ(qal::testing::company_sql(folder.path(), "UPDATE \"PRTimDet\" SET \"REGEARNINGS\" = 'abc'"),
              "");
    messages.expect("Posting Not Completed", 1u);
    const auto before = Access_PRTimHd().Records();
    PostingControl();
    EXPECT_EQ(POSTTYPE, 0);
    ASSERT_FALSE(messages.seen().empty());
    const std::string text = messages.seen().back().text;
    EXPECT_NE(text.find("Nothing was posted."), std::string::npos) << text;
    // The message names the value, the file and the field, so the clerk can find the line. Reading
    // the text as zero would have raised no message and emptied the batch.
    EXPECT_NE(text.find("'abc' of PRTimDet field REGEARNINGS in row"), std::string::npos) << text;
    EXPECT_EQ(Access_PRTrans().Records(), 0);
    EXPECT_EQ(Access_PRTimHd().Records(), before);
}

// A gap in the set-up that every timesheet meets is one line of the message, however many
// timesheets meet it: the ten lines it shows stay free for the other problems.
TEST_F(PostTimesheets, AProblemEveryTimesheetMeetsIsSaidOnce) {
    // Three timesheets for two employees, so repeats are tried both across employees and for the
    // same one. All three also name a state that is not set up.
    for (std::uint32_t employee : {1u, 2u, 1u})
        ASSERT_NE(sample::write_timesheet(1, employee, kPeriodEnd, {salary("10.00", "NV")}), 0u);
    sample::tag_batches({1});
    auto& years = Access_PRTAXYR();
    years.Set();
    ASSERT_EQ(years.Next(), Level::Benign);
    ASSERT_EQ(years.Delete(), Level::Benign);
    CURRENTFISCALPERIOD = 13;
    messages.expect("Posting Not Completed", 1u);
    PostingControl();
    EXPECT_EQ(POSTTYPE, 0);
    ASSERT_FALSE(messages.seen().empty());
    // The whole text is compared, so a repeated line would fail. The bars separate its lines. The
    // missing year appears once for three timesheets, and state NV, though on each of them, has no
    // line here.
    EXPECT_EQ(messages.seen().back().text,
              "Nothing was posted.|Fiscal period 13 is not open.|Federal tax figures of 2024 are missing.");
    EXPECT_EQ(Access_PRTrans().Records(), 0);
    EXPECT_EQ(Access_PRTimHd().Records(), 3);
}

// A posting file the database will not write: the clerk is told once, in the posting's own words;
// the engine's text and the file's name go to the diagnostic log only.
TEST_F(PostTimesheets, AFailedWriteIsSaidOnceAsNothingPosted) {
    // The two files are refused at different stages: PRDetail with the paycheck's lines, GLTrans
    // with the ledger. The message must be the same for both.
    for (const char* file : {"PRDetail", "GLTrans"}) {
        SCOPED_TRACE(file);
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        sample::tag_batches({1});
        const std::string trigger = std::string("refuse_") + file;
        // The trigger makes the engine itself refuse each insert into this file, so the failure
        // takes the same path as a real write error. ABORT undoes the refused statement but leaves
        // the transaction open for the posting to roll back.
        ASSERT_EQ(qal::testing::company_sql(folder.path(),
                                            "CREATE TRIGGER " + trigger + " BEFORE INSERT ON \"" + file +
                                                "\" BEGIN SELECT RAISE(ABORT, 'disk full (test)'); END"),
                  "");
        messages.expect("Posting Not Completed", 1u);
        // The refused timesheet of the first round is still in the batch, so the second round
        // starts with two. The count is therefore compared with the one before, not with a fixed
        // number.
        const auto before = Access_PRTimHd().Records();
        const std::size_t said_before = messages.transcript().size();
        PostingControl();
        EXPECT_EQ(POSTTYPE, 0);
        const auto said = messages.transcript();
        // The transcript grows over both rounds, so only what was added since said_before is
        // compared. Requiring exactly one entry catches a second message, as well as the engine's
        // "disk full (test)" reaching the clerk.
        EXPECT_EQ(
            std::vector<std::string>(said.begin() + static_cast<std::ptrdiff_t>(said_before), said.end()),
            std::vector<std::string>{
                "Posting Not Completed: Nothing was posted.|A posting file could not be written."});
        EXPECT_EQ(Access_PRTrans().Records(), 0);
        EXPECT_EQ(Access_PRTimHd().Records(), before);
        ASSERT_EQ(qal::testing::company_sql(folder.path(), "DROP TRIGGER " + trigger), "");
    }
}

// A write refused late in the posting, once the paychecks, their lines and part of the ledger are
// written (the ledger's third line, its first two kept by the refused statement; the emptied
// batch's timesheets), leaves the company exactly as it was before the posting.
TEST_F(PostTimesheets, AWriteRefusedLateLeavesTheCompanyAsItWas) {
    // Each case pairs the refused table with the body of its trigger. FAIL, unlike ABORT, keeps
    // the rows the statement had already written, so for GLTrans only a rollback of the whole
    // transaction can remove the first two rows. PRTimHd is refused on delete, after the ledger.
    struct Case {
        const char* table;
        const char* trigger;
    };
    const Case cases[] = {
        {"GLTrans",
         "BEFORE INSERT ON \"GLTrans\" WHEN (SELECT COUNT(*) FROM \"GLTrans\") >= 2 BEGIN SELECT "
         "RAISE(FAIL, 'disk full (test)'); END"},
        {"PRTimHd", "BEFORE DELETE ON \"PRTimHd\" BEGIN SELECT RAISE(ABORT, 'disk full (test)'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00"), salary("812.37", "CA")}), 0u);
        ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("1200.00"), salary("8123.45", "CA")}),
                  0u);
        sample::tag_batches({1});
        ASSERT_EQ(
            qal::testing::company_sql(folder.path(), std::string("CREATE TRIGGER refuse_late ") + c.trigger),
            "");
        // The picture of the company is taken after the batch is tagged and the trigger exists, so
        // any difference afterwards comes from the posting alone.
        const auto before = dump(folder.path());
        messages.expect("Posting Not Completed", 1u);
        PostingControl();
        EXPECT_EQ(POSTTYPE, 0);
        // Reads on this connection would show its own uncommitted state, so the transaction must
        // be closed before the comparison with the picture means anything.
        EXPECT_FALSE(data::thread_backend()->in_transaction());
        EXPECT_EQ(dump(folder.path()), before);
        ASSERT_EQ(qal::testing::company_sql(folder.path(), "DROP TRIGGER refuse_late"), "");
        // A refused posting keeps its timesheets. They are removed so that the next case posts
        // only its own two.
        ASSERT_EQ(
            qal::testing::company_sql(folder.path(), "DELETE FROM \"PRTimHd\"; DELETE FROM \"PRTimDet\""),
            "");
    }
}

// The Step 2 table's lines carry the published tentative amounts (2024 Single): Cy, biweekly,
// 2,500.00 -> 65,000 -> 8,584.25 + 24% x (65,000 - 57,563) = 10,369.13 / 26 = 398.81 (summed over
// the rounded minimums: 398.82).
TEST_F(PostTimesheets, TheStep2TableTakesItsPublishedTentativeAmounts) {
    // Keyed by the annual minimum of the bracket in whole dollars, which is how the rows to change
    // are recognised below; the value is the tax due at that minimum.
    const std::map<int, const char*> published = {{13'100, "580.00"},    {30'875, "2713.00"},
                                                  {57'563, "8584.25"},   {103'275, "19555.25"},
                                                  {129'163, "27839.25"}, {311'975, "91823.63"}};
    auto& i = Access_PRTaxItm();
    i.Set();
    std::vector<std::int64_t> rows;
    while (i.Next() == Level::Benign)
        if (PRTI.SecondaryTable == 1 && published.count(static_cast<int>(Decimal{PRTI.Minimum}.to_int64())))
            rows.push_back(i.Position());
    // Six rows for six keys: a minimum that differed from the stored table would leave its line
    // without an amount, and the test would go on with a half-changed table.
    ASSERT_EQ(rows.size(), 6u);
    for (auto row : rows) {
        ASSERT_EQ(i.Reget(row), Level::Benign);
        PRTI.TentativeAmount = D(published.at(static_cast<int>(Decimal{PRTI.Minimum}.to_int64())));
        ASSERT_EQ(i.Update(), Level::Benign);
    }
    sample::SampleEmployee cy{3, "Cy Step"};
    // This flag is what sends Cy to the secondary table. No 8,600 is taken off his annual wages
    // there: 2,500 x 26 = 65,000 is looked up as it stands.
    cy.step2 = true;
    ASSERT_TRUE(sample::write_employee(cy));
    ASSERT_NE(sample::write_timesheet(1, 3, kPeriodEnd, {salary("2500.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).Federal, D("398.81"));
}

// A federal table with no annual line: the employee's run alone, its bounds per pay period.
// 2024 Single, biweekly: 2,000.00 - 8,600 / 26 = 1,669.23 -> 10% of (677 - 231) = 44.60 + 12% of
// (1,669.23 - 677) = 119.07 -> 163.67 (the annual table gives 163.69).
TEST_F(PostTimesheets, AFederalTableWithoutAnnualLinesTakesTheEmployeesRun) {
    auto& i = Access_PRTaxItm();
    i.Set();
    std::vector<std::int64_t> rows;
    while (i.Next() == Level::Benign)
        if (PRTI.PayPeriod.clip() == "Annual") rows.push_back(i.Position());
    for (auto row : rows) {
        ASSERT_EQ(i.Reget(row), Level::Benign);
        // A copy is needed because PRTI is the shared buffer, overwritten by each of the inserts
        // below.
        const PRTaxItmRecord annual = PRTI;
        // The biweekly run, rounded to dollars as published, and a weekly one beside it.
        for (const auto& [period, n] : {std::pair{"BiWeekly", 26}, std::pair{"Weekly", 52}}) {
            (void)i.PrimeRecord();
            PRTI = annual;
            // With the annual row's number cleared, the copy goes in as a new row and does not
            // claim the number of the row it was made from.
            PRTI.RECORDID = 0;
            PRTI.PayPeriod = period;
            // The bounds of the worked figure come from here: 6,000 / 26 = 230.77 -> 231 and
            // 17,600 / 26 = 676.92 -> 677. The weekly ones are 115 and 338, and would give a
            // different tax if they were taken by mistake.
            PRTI.Minimum = (Decimal{annual.Minimum} / Decimal{n}).rounded(0);
            ASSERT_EQ(i.Insert(), Level::Benign);
        }
        // The buffer holds the weekly copy by now, so the annual row is read again before the
        // delete; without it the wrong row would be the current one.
        ASSERT_EQ(i.Reget(row), Level::Benign);
        ASSERT_EQ(i.Delete(), Level::Benign);
    }
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).Federal, D("163.67"));
}

// Ann: 1,200.00 in California and 800.00 in California's Los Angeles, which the state does not
// tax: 1,200 x 26 = 31,200 - 2,600 = 28,600 -> 200 + 172 = 372 / 26 = 14.31 (30.31 on all of it).
TEST_F(PostTimesheets, ALocalityTheStateDoesNotTaxIsLeftOutOfItsIncomeTax) {
    auto& lo = Access_PRLocal();
    // A keyed read: the buffer is cleared, the key field filled and the row fetched, so that
    // Update writes back the whole stored row with only NoStateTax changed.
    lo.Clear();
    PRLO.LocalID = "LA";
    ASSERT_EQ(lo.Fetch(PRLO_KEYLOCALID), Level::Benign);
    PRLO.NoStateTax = 1;
    ASSERT_EQ(lo.Update(), Level::Benign);
    SampleLine la = salary("800.00", "CA");
    la.locality = "LA";
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("1200.00", "CA"), la}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).State, D("14.31"));
    // The flag concerns the state's tax only: the locality still takes its 1% of 800.00.
    EXPECT_EQ(paychecks().at(0).Local, D("8.00"));
}

// The ledger's detail by the set-up: Ann's two lines on account 6000 make one pay row per
// paycheck (0), or one per line (2).
TEST_F(PostTimesheets, TheLedgerDetailFollowsTheSetUp) {
    // The pay rows on account 6000, in the order they are stored. Employer costs can be charged to
    // the same account as the pay, so the description's beginning is tested too; rfind with
    // position 0 matches only at the start.
    const auto pay_rows = [] {
        std::vector<Decimal> out;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign)
            if (GLT.Account.clip() == "6000" && GLT.Description.clip().rfind("Payroll Pay", 0) == 0)
                out.push_back(GLT.Amount);
        return out;
    };
    for (const std::uint8_t detail : {0, 2}) {
        SCOPED_TRACE(detail);
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), Level::Benign);
        SYS.PRPostInSummary = detail;
        ASSERT_EQ(sys.Update(), Level::Benign);
        const auto before = pay_rows().size();
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("1200.00"), salary("800.00")}), 0u);
        post();
        ASSERT_EQ(POSTTYPE, 99);
        const auto rows = pay_rows();
        // The ledger of the first round is still there, so only the rows past the earlier count
        // are compared. In summary that is one row of 2,000.00, in detail 1,200.00 and 800.00 in
        // the order of the timesheet's lines.
        const std::vector<Decimal> added(rows.begin() + static_cast<std::ptrdiff_t>(before), rows.end());
        const std::vector<Decimal> want = detail == 2 ? std::vector<Decimal>{D("1200.00"), D("800.00")}
                                                      : std::vector<Decimal>{D("2000.00")};
        EXPECT_EQ(added, want);
        EXPECT_EQ(ledger_total(), Decimal{});
    }
}

TEST_F(PostTimesheets, ALineWithoutAKnownAccountGoesToMissingAccounts) {
    SampleLine l = salary("2000.00");
    // No such account is in the chart. A line's unknown account does not refuse the posting, as an
    // unknown account of the set-up does: its amounts go to the Missing Accounts account and the
    // clerk is told.
    l.account = "7777";
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {l}), 0u);
    messages.expect("Posted to Missing Accounts", 1u);
    post();
    EXPECT_EQ(POSTTYPE, 99);
    Decimal missing;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign)
        if (GLT.Account.clip() == sample::kMissing) missing += GLT.Amount;
    // The pay and the employer costs charged like it: 2,000.00 + 153.00 FICA + 12.00 FUTA.
    EXPECT_EQ(missing, D("2165.00"));
    EXPECT_EQ(ledger_total(), Decimal{});
    // An ordinary posting leaves one log row; this one leaves a second, beside the posting's own.
    EXPECT_EQ(Access_PostLog().Records(), 2);
}

TEST_F(PostTimesheets, LateDecemberAsksWhichYearTheChecksBelongTo) {
    // One timesheet serves all three answers, since the first two post nothing and leave it in the
    // batch. The answers are told apart by their buttons: 1 for January, 2 for December, 3 for
    // Cancel.
    ASSERT_NE(sample::write_timesheet(1, 1, make_date(12, 20, 2024), {salary("2000.00")}), 0u);
    // Cancel: nothing posted.
    messages.expect("Year-End Tax Calculation", 3u);
    post();
    EXPECT_EQ(POSTTYPE, 0);
    EXPECT_EQ(Access_PRTrans().Records(), 0);
    // January: taxed with 2025's figures, which this company lacks.
    messages.expect("Year-End Tax Calculation", 1u);
    messages.expect("Posting Not Completed", 1u);
    post();
    EXPECT_EQ(POSTTYPE, 0);
    // Refusing for lack of 2025's figures is also the proof that January was understood: the pay
    // period itself lies in 2024, whose figures the company has.
    EXPECT_NE(messages.seen().back().text.find("Federal tax figures of 2025 are missing."),
              std::string::npos);
    // December: 2024, posted with the mark.
    messages.expect("Year-End Tax Calculation", 2u);
    post();
    EXPECT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).PayMonth.clip(), "D");
    EXPECT_EQ(paychecks().at(0).Federal, D("163.69"));
}

TEST_F(PostTimesheets, UnknownKindIsRefused) {
    messages.expect("Unknown posting kind 5.", 1u);
    // POSTTYPE works both ways: the caller puts the kind of posting in, and the result comes back
    // in the same variable. A kind that is not known must not be left standing there, hence the 0.
    POSTTYPE = 5;
    PostingControl();
    EXPECT_EQ(POSTTYPE, 0);
}

TEST_F(PostTimesheets, ACheckRunPostsPaymentsAndPriorFiguresAndAPreviewLeavesNothing) {
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto rows_before = Access_GLTrans().Records();

    // 1 asks for the preview and 0 for the run itself. A preview also ends with 99, so its success
    // has to be told from the real run by what it leaves: the paycheck unpaid and the ledger with
    // no new row.
    print_run(1);
    EXPECT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks().at(0).Paid, 0);
    EXPECT_EQ(Access_GLTrans().Records(), rows_before);

    print_run(0);
    EXPECT_EQ(POSTTYPE, 99);
    const auto pc = paychecks().at(0);
    EXPECT_EQ(pc.Paid, 1);
    EXPECT_EQ(pc.CheckingAccount.clip(), "1000");
    // Paying is a posting of its own with its own journal, apart from the one that wrote the
    // paycheck.
    EXPECT_NE(pc.PaidJournalNo, pc.PostedJournalNo);
    // One check adds two balancing rows for its net pay. The wages and taxes were charged when the
    // paycheck was posted and are not charged again.
    EXPECT_EQ(Access_GLTrans().Records(), rows_before + 2);
    EXPECT_EQ(ledger_total(), Decimal{});
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    // The prior figures are one row per employee and year, with sums by quarter and for the year.
    // The June check goes into the second quarter, and after a single check the year's sums equal
    // it.
    EXPECT_EQ(PRP.Q2FedGross, D("2000.00"));
    EXPECT_EQ(PRP.YTDFedGrossUser, D("2000.00"));
    EXPECT_EQ(PRP.YTDFedTax, D("163.69"));
    EXPECT_EQ(PRP.YTDSSWAGEUser, D("2000.00"));

    // The next paycheck counts the paid year to date: Social Security wages carried on.
    ASSERT_NE(sample::write_timesheet(1, 1, make_date(6, 28, 2024), {salary("2000.00")}), 0u);
    post();
    EXPECT_EQ(POSTTYPE, 99);
    // 2,000.00 paid before and 2,000.00 now is far below the wage base, so the full 6.2% is still
    // withheld.
    EXPECT_EQ(paychecks().at(1).SSWithheld, D("124.00"));
}

TEST_F(PostTimesheets, TheYearToDateOfTheRunCrossesTheWageBases) {
    // Four paychecks of 50,000.00 in one posting: Social Security stops at 168,600.
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd - 14 * (3 - i), {salary("50000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 4u);
    // The first three take 150,000.00 of the base, leaving 168,600 - 150,000 = 18,600.00, and 6.2%
    // of that is 1,153.20. None of the earlier three was stored before this posting, so the run
    // must count its own paychecks as it goes.
    EXPECT_EQ(pcs[3].SSWages, D("18600.00"));
    EXPECT_EQ(pcs[3].SSWithheld, D("1153.20"));
    // Medicare: 200,000 is reached exactly at the fourth check, no additional tax yet.
    EXPECT_EQ(pcs[3].AddMCWithheld, Decimal{});
    EXPECT_EQ(ledger_total(), Decimal{});
}

// Registered by the tests below under the name GETSSLIMIT. It knows one year: 160,000 for 2024,
// and 0 for another year or a wrong number of arguments.
Value wage_base_160000(std::span<const Value> args) {
    return Value(args.size() == 1 && args[0].as_decimal() == Decimal{2024} ? 160'000LL : 0LL);
}

// The wage base GETSSLIMIT gives the year stands before the year's own 168,600: two checks of
// 100,000.00, the second inside 60,000.00 of it.
TEST_F(PostTimesheets, TheSocialSecurityWageBaseComesFromGetSSLimit) {
    auto& table = ProcedureTable::instance();
    // The procedure table is shared by the whole process, so an existing entry is taken out before
    // the new one is added.
    table.remove("GETSSLIMIT");
    ASSERT_TRUE(table.add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &wage_base_160000}));
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd - 14 * (1 - i), {salary("100000.00")}), 0u);
    post();
    // Removed before the assertions: an ASSERT that fails leaves the test at once, and the changed
    // wage base would then reach the tests that follow.
    table.remove("GETSSLIMIT");
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 2u);
    // 160,000 - 100,000 = 60,000.00, at 6.2% 3,720.00. The year's own row would have left
    // 68,600.00, so the figure shows which source was used.
    EXPECT_EQ(pcs[1].SSWages, D("60000.00"));
    EXPECT_EQ(pcs[1].SSWithheld, D("3720.00"));
}

// The wage base of any year, from the built-in table, from the year's own row, or of a year nobody
// knows, leaves the thread's year row as the caller had it: a caller keeps its year there.
TEST_F(PostTimesheets, TheWageBaseOfAYearLeavesTheYearRowAsItWasFound) {
    auto& table = ProcedureTable::instance();
    table.remove("GETSSLIMIT");
    ASSERT_TRUE(table.add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &wage_base_160000}));
    // GETSSLIMIT answers for 2024 and gives 0 for the other two years, so the later cases go past
    // it and still end without a figure. Each path must leave PRTY alone.
    const struct {
        std::uint16_t year;
        const char* base;
    } cases[] = {{2024, "160000"}, {2023, "0"}, {1990, "0"}};
    for (const auto& c : cases) {
        PRTY = PRTAXYRRecord{};
        // Values no lookup here would produce: a year that is not asked for and an odd limit. If
        // the function read a year into PRTY without putting the old row back, one of them would
        // change.
        PRTY.YEAR = 2031;
        PRTY.SSLIMIT = D("123.45");
        EXPECT_EQ(social_security_wage_base(c.year), D(c.base)) << c.year;
        EXPECT_EQ(PRTY.YEAR, 2031) << c.year;
        EXPECT_EQ(PRTY.SSLIMIT, D("123.45")) << c.year;
    }
    table.remove("GETSSLIMIT");
    PRTY.YEAR = 1990;
    // With the procedure gone, the figure comes from the stored row of 2024. This is the path that
    // has to read the year file, so it is the one most likely to disturb the caller's 1990.
    EXPECT_EQ(social_security_wage_base(2024), D("168600"));
    EXPECT_EQ(PRTY.YEAR, 1990);
}

TEST_F(PostTimesheets, AVoidReversesAPaidCheckEverywhere) {
    ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("2000.00", "CA")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);

    // Enters a void as a timesheet: type V with no lines of its own, in batch 2, naming the check
    // to reverse. VOIDTYPE B reverses the paycheck and its payment; C, used in the next test, only
    // the payment. It is a lambda because the same void is entered twice.
    const auto write_void = [&] {
        const auto id = sample::write_timesheet(2, 2, kPeriodEnd, {}, "V");
        ASSERT_NE(id, 0u);
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = id;
        ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.CheckNo = "5001";
        PRTH.VOIDTYPE = "B";
        ASSERT_EQ(hd.Update(), Level::Benign);
    };
    write_void();
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 2u);
    // The two paychecks point at each other, so the void can be found from either side. The link
    // is also what shows that a check has been voided.
    EXPECT_EQ(pcs[0].Voided, static_cast<std::uint32_t>(pcs[1].TransID));
    EXPECT_EQ(pcs[1].Voided, static_cast<std::uint32_t>(pcs[0].TransID));
    EXPECT_EQ(pcs[1].CheckNo.clip(), "5001:V");
    // The void is the original with its signs turned, so each pair of figures must cancel. It
    // counts as paid, since there is nothing to print for it.
    EXPECT_EQ(pcs[0].NetPay + pcs[1].NetPay, Decimal{});
    EXPECT_EQ(pcs[0].State + pcs[1].State, Decimal{});
    EXPECT_EQ(pcs[1].Paid, 1);
    Decimal details;
    auto& det = Access_PRDetail();
    det.Set();
    while (det.Next() == Level::Benign) details += PRDET.Amount;
    EXPECT_EQ(details, Decimal{});
    Decimal deducted;
    auto& ded = Access_PRTDed();
    ded.Set();
    while (ded.Next() == Level::Benign) deducted += PRTRD.AMOUNT;
    // Bob's two deductions and their two reversals: the sum alone would also be zero if no
    // deduction had been written at all.
    EXPECT_EQ(Access_PRTDed().Records(), 4);
    EXPECT_EQ(deducted, Decimal{});

    // Every account nets to 0 and the prior figures are back where they were.
    std::map<std::string, Decimal> by_account;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign) by_account[GLT.Account.clip()] += GLT.Amount;
    for (const auto& [account, total] : by_account) EXPECT_EQ(total, Decimal{}) << account;
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = 2;
    PRP.EarningsYear = 2024;
    // The row of the year must still exist and hold zeros; a void takes its figures off it and
    // does not delete it.
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.YTDFedGrossUser, Decimal{});
    EXPECT_EQ(PRP.YTDFedTax, Decimal{});

    // A second void of the same check is refused.
    write_void();
    messages.expect("Posting Not Completed", 1u);
    // The batch is empty again after the first void, so this posting holds nothing but the second
    // attempt, and its refusal can only concern the check already voided.
    post({2});
    EXPECT_EQ(POSTTYPE, 0);
    EXPECT_NE(messages.seen().back().text.find("Paycheck 5001 is already voided."), std::string::npos);
}

TEST_F(PostTimesheets, ACheckOnlyVoidListsThePaycheckAgainUnpaid) {
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    print_run(0);
    ASSERT_EQ(POSTTYPE, 99);
    // Called on the spot, so it holds the wages as they stood before the void. Compared with the
    // sum afterwards, it shows that they were neither reversed nor charged a second time.
    const auto wages_before = [] {
        Decimal sum;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign)
            if (GLT.Account.clip() == sample::kWagesExpense) sum += GLT.Amount;
        return sum;
    }();
    const auto id = sample::write_timesheet(2, 1, kPeriodEnd, {}, "V");
    ASSERT_NE(id, 0u);
    auto& hd = Access_PRTimHd();
    hd.Clear();
    PRTH.TimesheetID = id;
    ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
    PRTH.CheckNo = "5001";
    PRTH.VOIDTYPE = "C";
    ASSERT_EQ(hd.Update(), Level::Benign);
    post({2});
    ASSERT_EQ(POSTTYPE, 99);
    const auto pcs = paychecks();
    // Three paychecks: the original, its reversal and a fresh copy that waits for a new check. The
    // copy has no check number and no link to the void, so it can be printed like any unpaid
    // paycheck.
    ASSERT_EQ(pcs.size(), 3u);
    EXPECT_EQ(pcs[2].Paid, 0);
    EXPECT_EQ(pcs[2].Voided, 0u);
    EXPECT_EQ(pcs[2].NetPay, D("1683.31"));
    EXPECT_TRUE(pcs[2].CheckNo.clip().empty());
    // Only the payment was reversed: the wages stay charged once, the cash comes back.
    Decimal wages, checking;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign) {
        if (GLT.Account.clip() == sample::kWagesExpense) wages += GLT.Amount;
        if (GLT.Account.clip() == sample::kChecking) checking += GLT.Amount;
    }
    EXPECT_EQ(wages, wages_before);
    // The first check took 1,683.31 out of checking and the void put it back. The copy has not
    // been paid, so it adds nothing yet.
    EXPECT_EQ(checking, Decimal{});
    EXPECT_EQ(ledger_total(), Decimal{});
    // The copy's lines are there to be paid again.
    Decimal copy_lines;
    auto& det = Access_PRDetail();
    det.Set();
    while (det.Next() == Level::Benign)
        if (PRDET.TransID == pcs[2].TransID) copy_lines += PRDET.Amount;
    // Only the copy's own lines are summed, picked by its TransID. Without them the new check
    // would have a net pay and no lines behind it.
    EXPECT_EQ(copy_lines, D("2000.00"));
}

TEST_F(PostTimesheets, AHandcheckTakesTheEnteredAmountsAndIsPaidAtPosting) {
    // A handcheck was written outside the program, so its check number, date, taxes and net pay
    // are entered on the timesheet's header. The line is 80 hours at 25.00, 2,000.00 gross.
    const auto write_handcheck = [&](const char* net) {
        SampleLine l;
        l.type = 2;
        l.hours = Decimal{80};
        l.rate = D("25.00");
        const auto id = sample::write_timesheet(1, 1, kPeriodEnd, {l}, "H");
        ASSERT_NE(id, 0u);
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = id;
        ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.CheckNo = "777";
        PRTH.CHECKDATE = make_date(6, 15, 2024);
        PRTH.FEDERAL = D("150.00");
        PRTH.SOCSEC = D("124.00");
        PRTH.MEDICARE = D("29.00");
        PRTH.NETPAY = D(net);
        ASSERT_EQ(hd.Update(), Level::Benign);
    };
    // The entered net must agree with the entered taxes: 2,000.00 - 150.00 - 124.00 - 29.00 =
    // 1,697.00. An entry of 1,600.00 is refused and neither of the two figures is taken over the
    // other.
    write_handcheck("1600.00");
    messages.expect("Posting Not Completed", 1u);
    post();
    EXPECT_EQ(POSTTYPE, 0);
    EXPECT_NE(
        messages.seen().back().text.find("Handcheck 777 of (1) Ann Able does not balance: computed 1697.00, "
                                         "entered 1600.00."),
        std::string::npos)
        << messages.seen().back().text;
    EXPECT_EQ(Access_PRTrans().Records(), 0);

    auto& hd = Access_PRTimHd();
    hd.Set();
    ASSERT_EQ(hd.Next(), Level::Benign);
    // Only the net is corrected on the timesheet the refusal left in place; the taxes entered
    // before are still on it and are used now.
    PRTH.NETPAY = D("1697.00");
    ASSERT_EQ(hd.Update(), Level::Benign);
    post();
    ASSERT_EQ(POSTTYPE, 99);
    const auto pc = paychecks().at(0);
    EXPECT_EQ(pc.Paid, 1);
    EXPECT_EQ(pc.CheckNo.clip(), "777");
    EXPECT_EQ(pc.Federal, D("150.00"));
    EXPECT_EQ(pc.NetPay, D("1697.00"));
    // The check exists already, so it is paid by the same posting and under the same journal,
    // where a printed check gets a second journal.
    EXPECT_EQ(pc.PaidJournalNo, pc.PostedJournalNo);
    EXPECT_EQ(ledger_total(), Decimal{});
    Decimal checking;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign)
        if (GLT.Account.clip() == sample::kChecking) {
            checking += GLT.Amount;
            EXPECT_EQ(GLT.Description.clip(), "Handcheck");
            EXPECT_EQ(GLT.CheckNo.clip(), "777");
        }
    // Money going out of checking is negative.
    EXPECT_EQ(checking, D("-1697.00"));
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.YTDFedTax, D("150.00"));
    auto& acct = Access_GLMaster();
    acct.Clear();
    GLM.Account = sample::kChecking;
    ASSERT_EQ(acct.Fetch(GLM_KEYACCOUNT), Level::Benign);
    // The account's next number moves past the one used by hand, 777 + 1, so that a printed check
    // cannot take it again.
    EXPECT_EQ(GLM.NextCheckNumber, Decimal{778});
}

TEST_F(PostTimesheets, AHandchecksTypedLineWithholdingsReplaceTheCalculatedOnes) {
    SampleLine l;
    l.type = 2;
    l.hours = Decimal{80};
    l.rate = D("25.00");
    const auto id = sample::write_timesheet(1, 1, kPeriodEnd, {l}, "H");
    ASSERT_NE(id, 0u);
    auto& det = Access_PRTimDet();
    det.Set();
    ASSERT_EQ(det.Next(), Level::Benign);
    // Withholdings typed on the line itself, next to the ones on the header below. Together they
    // come to 10.00, and each has to reach its own field of the paycheck.
    PRTD.SUTAWITHHELD = D("5.00");
    PRTD.WCWITHHELD = D("3.00");
    PRTD.LBWITHHELD = D("2.00");
    PRTD.WCState = "TX";
    PRTD.LBState = "TX";
    ASSERT_EQ(det.Update(), Level::Benign);
    auto& hd = Access_PRTimHd();
    hd.Clear();
    PRTH.TimesheetID = id;
    ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
    PRTH.CheckNo = "778";
    PRTH.CHECKDATE = make_date(6, 15, 2024);
    PRTH.FEDERAL = D("150.00");
    PRTH.SOCSEC = D("124.00");
    PRTH.MEDICARE = D("29.00");
    PRTH.NETPAY = D("1687.00");  // 2000 - 303 of taxes - 10 typed on the line
    ASSERT_EQ(hd.Update(), Level::Benign);
    post();
    // On failure, the posting's last message is printed with the result, as the number alone would
    // not say why the handcheck was refused.
    ASSERT_EQ(POSTTYPE, 99) << (messages.seen().empty() ? "" : messages.seen().back().text);
    const auto pc = paychecks().at(0);
    EXPECT_EQ(pc.StateUnempWith, D("5.00"));
    EXPECT_EQ(pc.WCWithheld, D("3.00"));
    EXPECT_EQ(pc.LiabWithheld, D("2.00"));
    EXPECT_EQ(pc.NetPay, D("1687.00"));
    EXPECT_EQ(ledger_total(), Decimal{});
}

// A report run leaves its definition's id in DECIMALVARIABLE, from which new tax-table lines take
// their item type: a company set up afterwards still withholds its state's tax.
TEST(SampleCompanyAfterAReport, TaxTableLinesStayBracketLines) {
    ScriptedMessages messages;
    SessionScope scope(messages);
    register_posting_control();
    qal::testing::TempFolder folder;
    ASSERT_TRUE(qal::testing::copy_fresh_database(folder.path()));
    ASSERT_EQ(open_company(folder.path().string()), 0);
    DECIMALVARIABLE = Decimal{2};
    // EXPECT and not ASSERT, so that the line below runs even if the set-up fails and the variable
    // does not keep its 2 for the next test.
    EXPECT_TRUE(sample::write_setup());
    DECIMALVARIABLE = Decimal{};
    sample::SampleEmployee bob{2, "Bob Baker"};
    ASSERT_TRUE(sample::write_employee(bob));
    ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {salary("2000.00", "CA")}), 0u);
    sample::tag_batches({1});
    PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    // 2,000 x 26 - 2,600 = 49,400: 200 + 588 = 788 / 26.
    auto& tr = Access_PRTrans();
    tr.Set();
    ASSERT_EQ(tr.Next(), Level::Benign);
    EXPECT_EQ(PRTR.State, D("30.31"));
    // Closed by hand, as there is no fixture to do it, while the folder of the database still
    // exists.
    data::close_thread_connection();
}

// A posting of many employees reads their figures in one pass over each file; one of employees
// spread thin reads each employee's own. Both give every employee the same paychecks and sums:
// employee n of the first and 1000 n of the second, over two periods (the first period's unpaid
// paychecks count in the second's year to date, unemployment wages reach their limit).
TEST_F(PostingTest, APostingOfManyEmployeesFiguresAsOneOfFewDoes) {
    constexpr std::uint32_t kMany = 40;
    // Mixes pay, states and a locality by remainders, so that neighbouring employees differ and an
    // employee given another's figures shows up. Number 20 gets 3,100.00 and 410.00 in California
    // and Los Angeles. Number n and its twin 1000 n get the same lines.
    const auto lines_of = [](std::uint32_t n) {
        SampleLine a = salary(n % 2 ? "5200.00" : "3100.00");
        SampleLine b = salary(n % 3 ? "410.00" : "1250.00", n % 4 ? "TX" : "CA");
        if (n % 5 == 0) b.locality = "LA";
        return std::vector<SampleLine>{a, b};
    };
    for (std::uint32_t n = 1; n <= kMany; ++n)
        for (const std::uint32_t id : {n, 1000 * n}) {
            sample::SampleEmployee e{id, "Worker " + std::to_string(id)};
            e.k401 = n % 3 == 0;
            e.union_dues = n % 4 == 1;
            ASSERT_TRUE(sample::write_employee(e));
        }
    const Day ends[] = {kPeriodEnd, kPeriodEnd + 14};
    std::uint16_t batch = 0;
    // Four batches: both sets for the first period, then both for the second. Each set's first
    // period is posted before its second, which needs it. At the 7,000 federal unemployment limit,
    // 3,510.00 twice makes 7,020.00, so only 3,490.00 of the second counts.
    for (const Day end : ends)
        for (const bool spread : {false, true}) {
            ++batch;
            for (std::uint32_t n = 1; n <= kMany; ++n)
                ASSERT_NE(sample::write_timesheet(batch, spread ? 1000 * n : n, end, lines_of(n)), 0u);
            sample::tag_batches({batch});
            (void)ProcedureTable::instance().call("POSTINGCONTROL");
            ASSERT_EQ(POSTTYPE, 99) << "batch " << batch;
        }
    // Every field but the ones naming the employee, the paycheck or its rows.
    const auto figures = [](const data::FileDef& file, const void* record) {
        static const std::set<std::string> kNames = {
            "EMPLOYEEID",  "FULLNAME",  "LASTNAME",        "FIRSTNAME",    "TRANSID",
            "TIMESHEETID", "BATCHID",   "RECORDID",        "SORTID",       "DETAILID",
            "SSN",         "CHECKNAME", "POSTEDJOURNALNO", "PAIDJOURNALNO"};
        std::string out;
        for (const data::FieldDef& f : file.fields) {
            if (kNames.count(upper(std::string(f.name)))) continue;
            out += std::string(f.name) + "=" + data::get_field(file, record, f.name)->as_text() + " ";
        }
        return out;
    };
    // One list per employee takes the rows of four files one after another. The files are read in
    // the same order for all, so equal positions in the lists of two twins hold the same kind of
    // row.
    std::map<std::uint32_t, std::vector<std::string>> by_employee;
    auto& tr = Access_PRTrans();
    // Read by paycheck number, an employee's paychecks come in the order they were posted, so the
    // first period of one twin is compared with the first of the other.
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign) by_employee[PRTR.EmployeeID].push_back(figures(PRTrans_file, &PRTR));
    auto& emp = Access_PREmp();
    emp.Set(PRE_KEYEMPLOYEEID);
    while (emp.Next() == Level::Benign) by_employee[PRE.EmployeeID].push_back(figures(PREmp_file, &PRE));
    auto& es = Access_PREmpS();
    es.Set(PRES_KEYEMPLOYEESTATE);
    while (es.Next() == Level::Benign) by_employee[PRES.EmployeeID].push_back(figures(PREmpS_file, &PRES));
    auto& el = Access_PREmpL();
    el.Set(PREL_KEYEMPLOYEELOCALITY);
    while (el.Next() == Level::Benign) by_employee[PREL.EmployeeID].push_back(figures(PREmpL_file, &PREL));
    for (std::uint32_t n = 1; n <= kMany; ++n) {
        // The lengths are compared first because the loop below runs over the first list and would
        // read past the end of a shorter second one.
        ASSERT_EQ(by_employee[n].size(), by_employee[1000 * n].size()) << n;
        for (std::size_t i = 0; i < by_employee[n].size(); ++i)
            EXPECT_EQ(by_employee[n][i], by_employee[1000 * n][i]) << "employee " << n << ", row " << i;
    }
    // Two employees with no rows would count as equal, since looking up a missing one gives an
    // empty list. This makes sure there was something to compare.
    EXPECT_GE(by_employee[1].size(), 4u);  // two paychecks, the employee, a state at least
}

}  // namespace
}  // namespace qal::posting::testing
