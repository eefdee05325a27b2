// The state form: defaults, the state-name table, payment checks, and the rewrite of unposted
// timesheet lines that goes with the save.
#include "setup/tests/state_fixture.h"

#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/GLMaster.h"
#include "platform/framework/keys.h"
#include "platform/runtime/files.h"
#include "platform/siblings/stand_ins.h"

namespace qal::setup::testing {
namespace {

// Adds unposted timesheet lines to the state fixture, so a test can see which of their rates a
// save of the state rewrites.
class StateFormTest : public StateTest {
  protected:
    static void add_line(const std::string& unemp, const std::string& wc_state, const std::string& wc,
                         const std::string& lb_state, const std::string& lb) {
        PRTD = PRTimDetRecord{};
        PRTD.UnempState = unemp;
        PRTD.WCState = wc_state;
        PRTD.WCID = wc;
        PRTD.LBState = lb_state;
        PRTD.LiabID = lb;
        // All six rates start at 9, a value that no seeded rate uses. A 9 in lines() therefore
        // means the save left that rate alone.
        PRTD.UNEMPEMPLRRATE = PRTD.UNEMPEMPLERATE = 9;
        PRTD.WCEMPLRRATE = PRTD.WCEMPLERATE = 9;
        PRTD.LBEMPLRRATE = PRTD.LBEMPLERATE = 9;
        ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
    }
    // "unemp employer/employee wc employer/employee lb employer/employee" of each line in file order.
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        // The loop moves PRTD through the file, so the buffer no longer holds the line a test
        // added last.
        auto& f = Access_PRTimDet();
        f.Set();
        while (f.Next() == data::Level::Benign)
            out.push_back(real_to_text(PRTD.UNEMPEMPLRRATE) + "/" + real_to_text(PRTD.UNEMPEMPLERATE) + " " +
                          real_to_text(PRTD.WCEMPLRRATE) + "/" + real_to_text(PRTD.WCEMPLERATE) + " " +
                          real_to_text(PRTD.LBEMPLRRATE) + "/" + real_to_text(PRTD.LBEMPLERATE));
        return out;
    }
    // Three lines cover the cases of the rewrite: both classes have rates, neither class has
    // rates, and a different state with the same class codes.
    void seed_ohio() {
        add_state("OH", "Ohio");
        add_wc("OH", "5403", 4.5, 1.25);
        add_lb("OH", "GL1", 2, 0.5);
        add_line("OH", "OH", "5403", "OH", "GL1");
        add_line("OH", "OH", "9999", "OH", "NONE");  // classes without rate rows keep their rates
        add_line("MD", "MD", "5403", "MD", "GL1");   // another state's line is untouched
        // Leaves Ohio as stored in PRS, the record that the form then works on.
        ASSERT_TRUE(load_state("OH"));
    }
};

// Walks the sheet by keyboard only. Tab on the last control of a page must open the next page, and
// Shift+Tab on the first field must go back to the page before.
TEST_F(StateFormTest, TabAndShiftTabTurnThePages) {
    seed_ohio();
    add_table("OH", "Single");
    ASSERT_TRUE(load_state("OH"));
    PRS.Tax = 1;  // the tax table page is in use
    ASSERT_EQ(Access_PRState().TryUpdate(), data::Level::Benign);
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        // The choice is the number of the page in view, counted from 1.
        const auto page = [&] { return f.window().control("?CURRENTTAB").choice; };
        const auto focus = [&](const char* c) { return f.window().focus() == f.window().number(c); };
        f.focus("?DELETETAXTABLE").press_key(framework::key::Tab);
        EXPECT_EQ(page(), 2);
        EXPECT_TRUE(focus("?PRS:FUTACREDIT"));
        f.focus("?PRS:SDIEMPLRRATE").press_key(framework::key::Tab);
        EXPECT_EQ(page(), 3);
        f.focus("?DELETEWC").press_key(framework::key::Tab);
        EXPECT_EQ(page(), 4);
        EXPECT_TRUE(focus("?PRS:LBEMPLOYERACCT"));
        // Going back lands on the last control of page 3, the same one that Tab left a moment ago,
        // and not on the first.
        f.press_key(framework::key::ShiftTab);
        EXPECT_EQ(page(), 3);
        EXPECT_TRUE(focus("?DELETEWC"));
        // The page is chosen directly here, so this step does not depend on where the earlier ones
        // ended.
        f.choose("?CURRENTTAB", "?TAB2").focus("?PRS:FUTACREDIT").press_key(framework::key::ShiftTab);
        EXPECT_EQ(page(), 1);
        f.press("?CANCEL");
    });
    open("UpdatePRState", ChangeRecord);
}

// One visit to the form covers the ways a lookup can go: found, cancelled, picked after F2, picked
// after an unknown entry, and asked again at OK. The pickers take their answers from queues, so
// the order of the script's steps must match the order of the answers.
TEST_F(StateFormTest, AccountVendorAndBatchEntriesAreLookedUp) {
    for (const char* a : {"2100", "2200"}) {
        GLM = GLMasterRecord{};
        GLM.Account = a;
        ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
    }
    APV = APVENDORRecord{};
    APV.VendorID = 7;
    ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
    APB = APBATCHRecord{};
    APB.BATCHID = 3;
    ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    add_state("OH", "Ohio");
    ASSERT_TRUE(load_state("OH"));
    PRS.Tax = 1;              // the withholding account is in use
    // This value is stored past the form's own checks, so the first time the form can object to it
    // is at OK.
    PRS.SDIAccount = "8888";  // unknown: asked about again at OK
    ASSERT_EQ(Access_PRState().TryUpdate(), data::Level::Benign);
    // each picker: what the script picks, "" for a cancel
    std::vector<std::string> gl{"", "2200", "", "2100"}, vendor{"7"};
    std::vector<std::string> positioned;
    // Builds a picker script around a queue of answers. The queue and the list of positions are
    // captured by reference, so they have to outlive the session's use of the script; put is
    // copied and writes the choice into the record buffer.
    const auto pick = [&positioned](std::vector<std::string>& answers, auto put) {
        return [&answers, &positioned, put](WindowDriver& p) {
            // An unplanned extra opening fails here, before front() is called on an empty queue.
            ASSERT_FALSE(answers.empty());
            const std::string answer = answers.front();
            answers.erase(answers.begin());
            // Taken before put changes the buffer, so it shows the account the picker was opened
            // on. The vendor picker adds an entry too, so an index counts the openings of both
            // pickers.
            positioned.push_back(GLM.Account.clip());
            if (!answer.empty()) put(answer);
            // A cancel leaves the record buffer as it was, and the form learns of it from the
            // response alone.
            p.manager().close(answer.empty() ? RequestCancelled : RequestCompleted);
            p.manager().pump();
        };
    };
    session.on_window("BROWSEGLMASTER", pick(gl, [](const std::string& a) { GLM.Account = a; }));
    session.on_window("BROWSEAPVENDOR", pick(vendor, [](const std::string& v) {
                          APV.VendorID = static_cast<std::uint32_t>(std::stoul(v));
                      }));
    session.next_window("UpdatePRState", [](WindowDriver& f) {
        f.type("?PRS:WITHHOLDINGACCOUNT", "2100");                                // found: no picker
        // Takes the first answer, the empty one. The entry is not accepted, and the focus stays on
        // the field.
        f.choose("?CURRENTTAB", "?TAB2").type("?PRS:UNEMPEMPLOYERACCT", "9999");  // cancelled: refused
        EXPECT_EQ(f.window().focus(), f.window().number("?PRS:UNEMPEMPLOYERACCT"));
        f.press_key(key::F2);  // the picker on the typed account: 2200 picked
        EXPECT_EQ(f.text("?PRS:UNEMPEMPLOYERACCT"), "2200");
        // Only vendor 7 is on file, so 5 opens the picker and the answer replaces what was typed.
        f.choose("?CURRENTTAB", "?TAB6").type("?PRS:TAXVENDORID", "5");  // vendor 7 picked
        EXPECT_EQ(f.text("?PRS:TAXVENDORID"), "7");
        // Batch 3 is on file. No script is set for the batch picker, so this entry has to be
        // accepted without one.
        f.type("?PRS:TAXBATCH", "3");
        // Takes the third answer, a cancel, so the save stops with the form open on the field in
        // question. The next OK asks again and takes the fourth answer, 2100.
        f.choose("?CURRENTTAB", "?TAB2").press("?OK");  // the SDI account is asked about: cancelled
        EXPECT_TRUE(f.is_open());
        EXPECT_EQ(f.window().focus(), f.window().number("?PRS:SDIACCOUNT"));
        f.press("?OK");  // 2100 picked
    });
    EXPECT_EQ(open("UpdatePRState", ChangeRecord), RequestCompleted);
    // Empty queues show that each scripted answer was used, so no expected picker was skipped.
    EXPECT_TRUE(gl.empty());
    EXPECT_TRUE(vendor.empty());
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(PRS.WithholdingAccount.clip(), "2100");
    EXPECT_EQ(PRS.UnempEmployerAcct.clip(), "2200");
    EXPECT_EQ(PRS.SDIAccount.clip(), "2100");
    EXPECT_EQ(PRS.TAXVENDORID, 7u);
    EXPECT_EQ(PRS.TAXBATCH, 3u);
    EXPECT_EQ(positioned[1], "9999");  // F2 opened the picker on the typed account
}

// Opens the form afresh for each case and compares the windows that Insert opens. With no tab
// chosen the result must be the same as for the first tab, so the key has to work before any
// change of page.
TEST_F(StateFormTest, InsertAddsOnTheTabInViewFromTheStart) {
    struct Case {
        const char* tab;  // "" none chosen
        const char* opens;
    };
    // The second tab has no list to add to, so Insert must open nothing there.
    const Case cases[] = {{"", "UpdatePRTaxTbl"},
                          {"?TAB3", "UpdatePRStWC"},
                          {"?TAB4", "UpdatePRStLiab"},
                          {"?TAB5", "UpdatePRLocal"},
                          {"?TAB2", ""},
                          {"?TAB1", "UpdatePRTaxTbl"}};
    add_state("OH", "Ohio");
    ASSERT_TRUE(load_state("OH"));
    PRS.Tax = 1;  // the tax table page is in use
    ASSERT_EQ(Access_PRState().TryUpdate(), data::Level::Benign);
    for (const auto& c : cases) {
        // Each pass starts from the stored row, not from what the last visit to the form left in
        // PRS.
        ASSERT_TRUE(load_state("OH"));
        // The session's list of opened windows grows over the whole test, so each pass looks only
        // at the names added after this point.
        const auto before = session.opened().size();
        session.next_window("UpdatePRState", [&c](WindowDriver& f) {
            if (*c.tab) f.choose("?CURRENTTAB", c.tab);
            f.press_key(key::Insert);
            f.press("?CANCEL");
        });
        // The form for the new row is cancelled at once; the case is only about which window comes
        // up.
        if (*c.opens) session.next_window(c.opens, [](WindowDriver& w) { w.press("?CANCEL"); });
        open("UpdatePRState", ChangeRecord);
        std::vector<std::string> opened(session.opened().begin() + static_cast<long>(before),
                                        session.opened().end());
        std::vector<std::string> expected{"UpdatePRState"};
        if (*c.opens) expected.push_back(c.opens);
        EXPECT_EQ(opened, expected) << c.tab;
    }
}

// Presses the send-to button of each of the four lists and checks that the file written holds that
// list's row and not one from a neighbour.
TEST_F(StateFormTest, EachListSendsItsRows) {
    seed_ohio();
    add_table("OH", "Single");
    PRLO = PRLocalRecord{};
    PRLO.LocalID = "CLEV";
    PRLO.StateID = "OH";
    PRLO.LocalName = "Cleveland";
    ASSERT_EQ(Access_PRLocal().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(load_state("OH"));
    PRS.Tax = 1;  // the tax table list is in use (a disabled group disables its send-to button)
    ASSERT_EQ(Access_PRState().TryUpdate(), data::Level::Benign);
    // The send-to buttons need this window registered before the form is opened.
    siblings::register_sendto_window();
    const auto folder = company.folder();
    // Each dialog is recognised by its title, which carries the state's name, and is answered with
    // a file of its own.
    const std::pair<const char*, const char*> sends[] = {{"Tax Tables for Ohio", "tables.csv"},
                                                         {"Workers Comp Rates for Ohio", "wc.csv"},
                                                         {"General Liability Rates for Ohio", "lb.csv"},
                                                         {"Local Tax Tables for Ohio", "locals.csv"}};
    // the longer title first: "Local Tax Tables for" holds "Tax Tables for"
    for (auto it = std::rbegin(sends); it != std::rend(sends); ++it)
        session.on_file_dialog(it->first, (folder / it->second).string());
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        for (const auto& [tab, b] : {std::pair{"?TAB1", "?SENDTO:4"}, std::pair{"?TAB3", "?SENDTO"},
                                     std::pair{"?TAB4", "?SENDTO:2"}, std::pair{"?TAB5", "?SENDTO:3"}}) {
            // The page is brought into view before its button is used. The button numbers do not
            // follow the tabs: the first tab has ?SENDTO:4 and the third has ?SENDTO.
            f.choose("?CURRENTTAB", tab);
            EXPECT_TRUE(f.enabled(b)) << b;
            f.press(b);
        }
        f.press("?CANCEL");
    });
    open("UpdatePRState", ChangeRecord);
    const std::pair<const char*, const char*> expected[] = {
        {"tables.csv", "Single"}, {"wc.csv", "5403"}, {"lb.csv", "GL1"}, {"locals.csv", "Cleveland"}};
    for (const auto& [name, text] : expected) {
        const auto lines = read_lines((folder / name).string()).lines;
        // One row was seeded for each list, and its text must be in the second of exactly two
        // lines. A third line would mean that rows of something else were sent.
        ASSERT_EQ(lines.size(), 2u) << name;
        EXPECT_NE(lines[1].find(text), std::string::npos) << name << ": " << lines[1];
    }
}

// The script never touches the tax base, standard deduction or exemptions, so the letters checked
// at the end are the form's defaults.
TEST_F(StateFormTest, NewStateStartsWithTheDefaultsAndTakesItsNameFromTheCode) {
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a State  (New)");
        EXPECT_TRUE(f.checked("?PRS:TAX"));
        EXPECT_TRUE(f.checked("?PRS:CUMULATIVE"));
        EXPECT_EQ(f.text("?PRS:FUTACREDIT"), "5.4%");
        f.choose("?PRS:STATEID", "MD");
        EXPECT_EQ(f.text("?PRS:STATENAME"), "Maryland");
        // A second choice of code replaces the name that the first one filled in.
        f.choose("?PRS:STATEID", "OS");
        EXPECT_EQ(f.text("?PRS:STATENAME"), "Overseas");
        // A name typed after the code was chosen is kept, and both the row and the log entry carry
        // it.
        f.type("?PRS:STATENAME", "Abroad").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("UpdatePRState", InsertRecord), RequestCompleted);
    ASSERT_TRUE(load_state("OS"));
    EXPECT_EQ(PRS.StateName.clip(), "Abroad");
    EXPECT_EQ(PRS.TaxBase.clip(), "G");
    EXPECT_EQ(PRS.StandardDed.clip(), "A");
    EXPECT_EQ(PRS.Exemptions.clip(), "G");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Added State (OS) Abroad"});
}

// Covers the limit twice: an old value must not reappear when the flag is set, and a newly typed
// one must not be saved once the flag is cleared.
TEST_F(StateFormTest, ClearingDeductFederalHidesItsLimitAndSavesZero) {
    add_state("NY", "New York");
    PRS.Tax = 1;
    PRS.DeductFederal = 0;
    PRS.AnnualFedLimit = 500;  // a stale limit of a cleared flag
    ASSERT_EQ(Access_PRState().TryUpdate(), data::Level::Benign);
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        EXPECT_FALSE(f.visible("?PRS:ANNUALFEDLIMIT"));
        f.check("?PRS:DEDUCTFEDERAL", true);
        EXPECT_TRUE(f.visible("?PRS:ANNUALFEDLIMIT"));
        // The stored 500 is gone by the time the field is shown, so the user starts from an empty
        // entry.
        EXPECT_EQ(f.text("?PRS:ANNUALFEDLIMIT"), "");
        // The order matters: 3000 is typed while the field is visible, then clearing the flag
        // hides it, and the save must write 0.
        f.type("?PRS:ANNUALFEDLIMIT", "3000").check("?PRS:DEDUCTFEDERAL", false).press("?OK");
    });
    ASSERT_TRUE(load_state("NY"));
    EXPECT_EQ(open("UpdatePRState", ChangeRecord), RequestCompleted);
    ASSERT_TRUE(load_state("NY"));
    EXPECT_EQ(PRS.AnnualFedLimit, 0);
}

// Unemployment and workers compensation both get a vendor without a batch, so the focus after OK
// shows which of the two is checked first.
TEST_F(StateFormTest, VendorWithoutBatchStopsTheSaveAtTheFirstRowInCheckOrder) {
    seed_ohio();
    // Taken before the form opens, to compare with the lines after the refused save.
    const auto before = lines();
    // One message is scripted although two vendors lack a batch, because the check stops at the
    // first it meets.
    session.expect_message("Please supply a batch number.", "OK");
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "?TAB2").type("?PRS:UNEMPEMPLOYERRATE", "3.1");
        f.choose("?CURRENTTAB", "?TAB6").type("?PRS:UNEMPVENDORID", "0").type("?PRS:WCVENDORID", "0");
        // Set straight in the record, which the form reads again at OK.
        PRS.UNEMPVENDORID = 12;  // vendors on file need no picker here
        PRS.WCVENDORID = 12;
        f.press("?OK");
        ASSERT_TRUE(f.is_open());
        // The workers compensation batch is asked for first, although the unemployment vendor was
        // entered before it.
        EXPECT_EQ(f.window().focus(), f.window().number("?PRS:WCBATCH"));
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRState", ChangeRecord), RequestCancelled);
    // a refused save leaves the timesheet lines as they were
    EXPECT_EQ(lines(), before);
    ASSERT_TRUE(load_state("OH"));
    // The typed 3.1 was dropped with the cancel, so the seeded state still has no rate.
    EXPECT_EQ(PRS.UnempEmployerRate, 0);
}

// Changes only the unemployment rates, yet the class rates on the lines are refreshed from the
// state's rate rows as well.
TEST_F(StateFormTest, SavingAChangedStateRewritesTheUnpostedLinesOfThatState) {
    seed_ohio();
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a State  (Ohio)");
        // The code of an existing state cannot be changed, since its rate rows and the timesheet
        // lines refer to it.
        EXPECT_FALSE(f.enabled("?PRS:STATEID"));
        f.choose("?CURRENTTAB", "?TAB2");
        f.type("?PRS:UNEMPEMPLOYERRATE", "3.1").type("?PRS:UNEMPEMPLOYEERATE", "0.5").press("?OK");
    });
    EXPECT_EQ(open("UpdatePRState", ChangeRecord), RequestCompleted);
    // The first line takes 3.1/0.5 from the form, 4.5/1.25 from class 5403 and 2/0.5 from GL1. The
    // second takes only the unemployment rates, because its classes have no rate rows. The
    // Maryland line keeps its 9s although it names the same two classes.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"3.1/0.5 4.5/1.25 2/0.5", "3.1/0.5 9/9 9/9", "9/9 9/9 9/9"}));
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Changed State (OH) Ohio"});
}

// The form opens and its pages can be turned, but both ways of writing, OK and adding a rate, are
// refused.
TEST_F(StateFormTest, ReadOnlyUserCanLookButNotSave) {
    seed_ohio();
    SETUPREADONLY = 1;
    // Two messages are expected, one for OK and one for the insert button.
    session.expect_message("Insufficient Access", "OK").expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        f.type("?PRS:TAXID", "123").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.choose("?CURRENTTAB", "Workers Compensation").press("?INSERTWC");
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRState", ChangeRecord), RequestCancelled);
    // The first message is the one from OK; it names the user and the area that is read only.
    EXPECT_EQ(session.message_transcript().front(),
              "Insufficient Access: User ADM has read only privileges|in System Setup.");
    ASSERT_TRUE(load_state("OH"));
    EXPECT_EQ(PRS.TaxID.clip(), "");
}

// The two lists are given different methods, so a list that followed the other's setting would
// show the wrong sign.
TEST_F(StateFormTest, RateListsFollowTheirOwnCalculationMethod) {
    add_state("TX", "Texas");
    PRS.WCBase = 0;
    PRS.LBBase = 3;
    ASSERT_EQ(Access_PRState().TryUpdate(), data::Level::Benign);
    add_wc("TX", "5403", 4.5, 0);
    add_lb("TX", "GL1", 1.25, 0);
    ASSERT_TRUE(load_state("TX"));
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        // Method 0 shows the rate as a percentage, while method 3 on the liability list shows an
        // amount.
        EXPECT_EQ(f.cell("?LIST:3", 1, 2), "4.50000%");
        EXPECT_EQ(f.cell("?LIST:4", 1, 2), "$1.25000");
        // a count is read while its page is in view
        EXPECT_EQ(f.choose("?CURRENTTAB", "?TAB3").text("?LOC:RECORDCOUNTDISPLAYWC"), "1 Record");
        EXPECT_EQ(f.choose("?CURRENTTAB", "?TAB5").text("?LOC:RECORDCOUNTDISPLAYLOCAL"), "0 Records");
        f.choose("?CURRENTTAB", "?TAB3").choose("?PRS:WCBASE", "Base Workers Comp on an Amount per Hour");
        // The list follows the new choice at once, without a save. The stored 4.5 is not
        // converted; only its format changes from 4.50000% to $4.50000.
        EXPECT_EQ(f.cell("?LIST:3", 1, 2), "$4.50000");
        f.press("?CANCEL");
    });
    open("UpdatePRState", ChangeRecord);
}

// A table can be added before its new state is saved, so a cancel must take away the table and its
// items, or they would belong to a state that does not exist.
TEST_F(StateFormTest, RowsAddedToANewStateThatIsCancelledAreRemoved) {
    session.on_window("UpdatePRState", [](WindowDriver& f) {
        // This press gives the message scripted below and opens no table form, since a table row
        // needs a state code.
        f.press("?INSERTTAXTABLE");  // no state chosen yet: refused
        f.choose("?PRS:STATEID", "KY").press("?INSERTTAXTABLE");
        // Once a table has been stored under KY the code is locked, so the row cannot be left
        // behind under another code.
        EXPECT_FALSE(f.enabled("?PRS:STATEID"));
        EXPECT_EQ(f.rows("?LIST"), 1);
        f.press("?CANCEL");
    });
    session.expect_message("Please choose the State ID first.", "OK");
    // Scripts only run when open() is called, so this one can be set after the script of the form
    // that leads to it.
    session.on_window("UpdatePRTaxTbl", [](WindowDriver& t) {
        t.type("?PRTT:TABLENAME", "Single").choose("?SHEET1", "Tax Calculation Table");
        // Enter completes the row being edited in the list, before OK saves the table.
        t.press("?INSERT").type("?EIP:1", "1000").type("?EIP:2", "2").press_key(key::Enter);
        t.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRState", InsertRecord), RequestCancelled);
    // Both files are checked, because removing the table alone would leave its items without an
    // owner.
    EXPECT_EQ(rows(Access_PRTaxTbl()), 0);
    EXPECT_TRUE(items().empty());
}

}  // namespace
}  // namespace qal::setup::testing
