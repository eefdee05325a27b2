// The payroll setup options window, driven as a user would: options changed, saved and
// logged; refusals; look-ups; the dictionary lists.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/database.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/framework/keys.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "setup/OfficeLookupPR.h"
#include "setup/tests/setup_options_fixture.h"

namespace qal::setup::testing {
namespace {

using framework::ChangeRecord;
using framework::RequestCancelled;
using framework::RequestCompleted;

class SetupOptionsWindowTest : public SetupOptionsTest {};

TEST_F(SetupOptionsWindowTest, EachKindOfOptionIsSavedAndLoggedInOrder) {
    TRACKPREMIUM = 0;
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3");
        w.check("?SYS:POSTINSUMMARY", true).check("?SYS:POSTINSUMMARY", false);  // undone: no line
        w.type("?SYS:REGULARHOURLIMIT", "45");
        w.choose("?PRPOSTINSUMMARY", "Summarize");
        w.choose("?SYS:PRVACATIONONSTUB", "Remaining Hours");
        w.check("?LOC:PREVAILINGWAGESONMULTIRATESTUB", false);
        w.choose("?SHEET1", "?TAB1");
        w.choose("?PAYRATEDEFAULT", "Certified Craft Dictionary");
        w.check("?SYS:TRACKPREMIUM", true);
        w.check("?SYS:WARNDUPLICATESSN", true);
        w.choose("?SHEET1", "?TAB2");
        w.type("?SYS:OFFICEACCRUALSFICA", "d");
        EXPECT_EQ(w.text("?SYS:OFFICEACCRUALSFICA"), "Distribute");
        w.type("?SYS:FIELDACCRUALSMATCH", "Dist");
        w.press("?OK");
        EXPECT_FALSE(w.is_open());
    });
    EXPECT_EQ(open("UpdatePRSetup", ChangeRecord), RequestCompleted);
    const auto s = stored();
    EXPECT_EQ(s.REGULARHOURLIMIT, Decimal(45));
    EXPECT_EQ(s.PRPostInSummary, 1);
    EXPECT_EQ(s.PAYRATEDEFAULT, 1);
    EXPECT_EQ(s.DEFAULTSTATE.clip(), "TX");  // blank becomes the company's own state
    EXPECT_EQ(s.PRCheckStubFlags, 1);        // 11 with the prevailing-wages box off
    EXPECT_EQ(s.FieldAccrualsMatch.clip(), "Dist");
    EXPECT_EQ(s.WARNDUPLICATESSN, 1);  // the employee form's duplicate-SSN warning reads it
    EXPECT_EQ(TRACKPREMIUM, 1);        // the suite learns at once that premium time is tracked
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{
                  "Changed Limit for Regular Hours from 40 to 45",
                  "Changed Payroll Posting Transaction Detail from 'Standard Level of Detail' to "
                  "'Summarize'",
                  "Turned on 'Remaining Vacation Hours' to print on check stub",
                  "Changed State for Entry of New Employees from  to TX",
                  "Set Source for Prevailing Wage Rates from 'Job Wage Rate Table' to 'Certified "
                  "Craft Dictionary'",
                  "Turned on 'Track Premium Hours'",
                  "Changed Office Accruals FICA Distribution from  to Distribute",
                  "Changed Job Accruals Deduction Matching Distribution from  to Dist",
              }));
    EXPECT_EQ(log_lines("Setup Payroll Options").size(), 8u);
}

TEST_F(SetupOptionsWindowTest, ReadOnlyUserMayLookButOkSavesNothing) {
    SETUPREADONLY = 1;
    TRACKPREMIUM = 0;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.check("?SYS:TRACKPREMIUM", true);
        w.choose("?SHEET1", "?TAB3").check("?SYS:ADJUSTSS", true).press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRSetup"), RequestCancelled);
    EXPECT_EQ(stored().ADJUSTSS, 0);
    EXPECT_EQ(TRACKPREMIUM, 0);
    EXPECT_TRUE(log_lines().empty());
    ASSERT_FALSE(session.message_transcript().empty());
    EXPECT_NE(session.message_transcript()[0].find("User ADM has read only privileges|in System Setup."),
              std::string::npos);
}

TEST_F(SetupOptionsWindowTest, AFailedSaveLeavesNoLogLines) {
    session.expect_message("This record was changed by another station.", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3").check("?SYS:ADJUSTSS", true);
        // Another station changes the company record meanwhile, the same setting among others.
        std::thread([] {
            auto& f = Access_Systems();
            f.Set();
            ASSERT_EQ(f.Next(), data::Level::Benign);
            SYS.FedTaxID = "99-9999999";
            SYS.ADJUSTSS = 2;
            EXPECT_EQ(f.TryUpdate(), data::Level::Benign);
            data::close_thread_connection();
        }).join();
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(stored().FedTaxID.clip(), "99-9999999");
    EXPECT_EQ(stored().ADJUSTSS, 2);  // the other station's
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(SetupOptionsWindowTest, NothingIsLoggedUnlessTheSuiteAsksForIt) {
    GLO.LOGUSERACTIVITY = 1;
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3").check("?SYS:ADJUSTSS", true).press("?OK");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(stored().ADJUSTSS, 1);
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(SetupOptionsWindowTest, OpeningAddsTheBuiltInOtherPayTypesOnce) {
    Access_PROther().Clear();
    PRO.RECORDID = 50;
    PRO.Description = "Retained Tips";  // without the tips flag: does not count
    ASSERT_EQ(Access_PROther().TryInsert(), data::Level::Benign);
    session.on_window("UpdatePRSetup", [](WindowDriver& w) { w.press("?CANCEL"); });
    open("UpdatePRSetup");
    open("UpdatePRSetup");
    std::vector<std::string> rows;
    auto& f = Access_PROther();
    f.Set(PRO_KEYDESCRIPTION);
    while (f.Next() == data::Level::Benign)
        rows.push_back(PRO.Description.clip() + "/" + std::to_string(PRO.TIMESHEETTYPE) + "/" +
                       std::to_string(PRO.TIPTYPE) + "/" + std::to_string(PRO.EXEMPTWCOMP));
    EXPECT_EQ(rows, (std::vector<std::string>{"Non-Taxable Other Pay/4/0/1", "Reported Tips/3/1/0",
                                              "Retained Tips/0/0/0", "Retained Tips/3/1/0",
                                              "Taxable Other Pay/3/0/0"}));
}

TEST_F(SetupOptionsWindowTest, AnUnknownAccountOpensThePickerAndCancelKeepsTheUserThere) {
    session.next_window("BROWSEGLMASTER", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.next_window("BROWSEGLMASTER", [](WindowDriver& p) {
        EXPECT_TRUE(p.visible("?SELECT"));
        p.select_row("?BROWSE:1", p.find_row("?BROWSE:1", 1, "2100")).press("?SELECT");
    });
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB2");
        w.type("?SYS:PRCHECKING", "1000");  // exists: no picker
        w.type("?SYS:WAGESPAYABLE", "9999");
        EXPECT_EQ(w.window().focus(), w.window().number("?SYS:WAGESPAYABLE"));
        EXPECT_EQ(w.text("?SYS:WAGESPAYABLE"), "9999");
        w.type("?SYS:WAGESPAYABLE", "9998");
        EXPECT_EQ(w.text("?SYS:WAGESPAYABLE"), "2100");
        w.press("?OK");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(stored().PRChecking.clip(), "1000");
    EXPECT_EQ(stored().WAGESPAYABLE.clip(), "2100");
}

TEST_F(SetupOptionsWindowTest, AnUnknownAccountLeftAfterACancelledPickerIsNotSaved) {
    session.on_window("BROWSEGLMASTER", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB2");
        w.type("?SYS:PRCHECKING", "9999");  // the picker is cancelled
        w.press("?OK");                     // asked again, cancelled again: nothing saved
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.window().focus(), w.window().number("?SYS:PRCHECKING"));
        w.type("?SYS:PRCHECKING", "1000").press("?OK");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(stored().PRChecking.clip(), "1000");
}

TEST_F(SetupOptionsWindowTest, CheckFormatDecidesCollationAndStubDetails) {
    SYS.PRCheckCopies = 21;
    SYS.PRCHECKCOLLATE = 1;
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& p) {
        p.select_row("?LIST", p.find_row("?LIST", 1, "6185b")).press("?SELECT");
    });
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& p) {
        p.select_row("?LIST", p.find_row("?LIST", 1, "6290")).press("?SELECT");
    });
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3").press("?SELECTCHECKFORMAT");
        EXPECT_EQ(w.text("?SELECTCHECKFORMAT"), "Select Check Format (6185b)");
        EXPECT_TRUE(w.enabled("?COLLATE"));
        EXPECT_FALSE(w.enabled("?LOC:PRCHECKSTUBDETAIL"));
        w.press("?SELECTCHECKFORMAT");  // cancelled: nothing changes
        EXPECT_EQ(w.text("?SELECTCHECKFORMAT"), "Select Check Format (6185b)");
        w.press("?SELECTCHECKFORMAT");
        EXPECT_FALSE(w.enabled("?COLLATE"));
        EXPECT_TRUE(w.enabled("?LOC:PRCHECKSTUBDETAIL"));
        w.press("?OK");
    });
    open("UpdatePRSetup");
    const auto s = stored();
    EXPECT_EQ(s.PRCheckFormat.clip(), "6290");
    EXPECT_EQ(s.PRCheckCopies, 1);
    EXPECT_EQ(s.PRCHECKCOLLATE, 0);
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Changed Payroll Check Format from  to 6290",
                                        "Changed State for Entry of New Employees from  to TX"}));
}

TEST_F(SetupOptionsWindowTest, PrinterTurnedOffIsClearedAndAlignmentIsRefusedToReadOnlyUsers) {
    SYS.PRCheckPrinter = "Check Printer";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    SETUPREADONLY = 1;
    session.expect_message("Insufficient Access", "OK").expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3");
        EXPECT_TRUE(w.checked("?LOC:SELECTPRINTER"));
        EXPECT_TRUE(w.visible("?SYS:PRCHECKPRINTER"));
        w.check("?LOC:SELECTPRINTER", false).check("?LOC:SELECTPRINTER", true);
        EXPECT_EQ(w.text("?SYS:PRCHECKPRINTER"), "");
        w.press("?ALIGNMENT");  // would write the record: refused
        w.press("?OK");
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(stored().PRCheckPrinter.clip(), "Check Printer");
}

TEST_F(SetupOptionsWindowTest, DistributionLookupTakesTheChosenValue) {
    COSTCODELEN = 6;
    Access_JCCODE().Clear();
    JCD.CostCode = "100";
    JCD.Description = "Labor";
    ASSERT_EQ(Access_JCCODE().TryInsert(), data::Level::Benign);
    session.on_window("OfficeLookupPR", [](WindowDriver& p) {
        EXPECT_TRUE(p.visible("?DISTRIBUTIONTYPE:RADIO3"));
        p.choose("?DISTRIBUTIONTYPE", "Job Cost Code").select_row("?LIST:2", 1);
        p.choose("?COSTTYPE", "Burden").press("?OK");
    });
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB2").press("?SYS:FIELDACCRUALSFICA:LOOKUP");
        EXPECT_EQ(w.text("?SYS:FIELDACCRUALSFICA"), "100   B");
        w.press("?OK");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(stored().FieldAccrualsFICA.str(), "100   B");
    COSTCODELEN = 0;
}

// F2 in a distribution entry and in the check file's entry presses its button, and the focus
// comes back to the entry after the distribution picker; a lone "D" stands for "Distribute" in
// the accrual entries only.
TEST_F(SetupOptionsWindowTest, DistributionAndCheckFileEntriesTakeF2) {
    (void)stored();
    SYS.PRCheckFormat = "Vellumark";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    AccrualLookupMode = "";
    session.on_window("OfficeLookupPR", [](WindowDriver& p) {
        EXPECT_EQ(AccrualLookupMode, "P");
        EXPECT_EQ(AccrualLookupValue.str(), "1000");
        p.select_row("?LIST", 2).press("?OK");
    });
    session.on_file_dialog("Select a Check Format", std::string("/checks/Payroll.rpt"));
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        auto focused = [&w](const char* c) { return w.window().focus() == w.window().number(c); };
        w.choose("?SHEET1", "?TAB2").type("?SYS:PREMIUMEARNINGS", "d");
        EXPECT_EQ(w.text("?SYS:PREMIUMEARNINGS"), "Distribute");
        w.type("?SYS:VACATIONPAY", "1000").focus("?SYS:VACATIONPAY").press_key(framework::key::F2);
        EXPECT_EQ(w.text("?SYS:VACATIONPAY"), "1010");
        EXPECT_TRUE(focused("?SYS:VACATIONPAY"));
        w.type("?SYS:SICKPAY", "D");  // not an accrual entry: kept as typed
        EXPECT_EQ(w.text("?SYS:SICKPAY"), "D");
        w.choose("?SHEET1", "?TAB3").focus("?SYS:PRCHECKFILENAME").press_key(framework::key::F2);
        EXPECT_EQ(w.text("?SYS:PRCHECKFILENAME"), "/checks/Payroll.rpt");
        w.press("?OK");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(session.file_dialogs().size(), 1u);
    EXPECT_EQ(stored().PremiumEarnings.clip(), "Distribute");
    EXPECT_EQ(stored().VacationPay.clip(), "1010");
    EXPECT_EQ(stored().PRCheckFilename.clip(), "/checks/Payroll.rpt");
}

// ----- the dictionary lists -----

class SetupOptionsListsTest : public SetupOptionsTest {
  protected:
    SetupOptionsListsTest() {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = 7;
        PRD.Description = "Uniforms";
        expect_ok(Access_PRDed().TryInsert());
        Access_PRState().Clear();
        PRS.StateID = "OK";
        PRS.StateName = "Oklahoma";
        expect_ok(Access_PRState().TryInsert());
        Access_PRUnHd().Clear();
        PRUH.UNIONID = 12;
        PRUH.Description = "Carpenters Local";
        expect_ok(Access_PRUnHd().TryInsert());
    }
    static void expect_ok(data::Level l) { EXPECT_EQ(l, data::Level::Benign); }
    static bool exists(data::FileManager& f, const data::Key& k) {
        return f.TryFetch(k) == data::Level::Benign;
    }
};

TEST_F(SetupOptionsListsTest, ConfirmedDeletesAreLoggedWithTheirTexts) {
    session.always_message("Confirm Delete", "Yes");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB4");
        ASSERT_EQ(w.rows("?LIST:DEDUCTIONS"), 1);
        EXPECT_EQ(w.cell("?LIST:DEDUCTIONS", 1, 2), "Standard Deduction");
        w.select_row("?LIST:DEDUCTIONS", 1).press("?DELETEDEDUCTION");
        EXPECT_EQ(w.rows("?LIST:DEDUCTIONS"), 0);
        EXPECT_FALSE(w.enabled("?SENDTO:DEDUCTIONS"));
        w.choose("?SHEET1", "?TAB7");
        w.select_row("?LIST:STATES", 1).press("?DELETESTATE");
        w.choose("?SHEET1", "?TAB8");
        w.select_row("?LIST:2", 1).press("?DELETEUNION");
        w.choose("?SHEET1", "?TAB5");
        w.select_row("?LIST:OTHERPAYTYPES", w.find_row("?LIST:OTHERPAYTYPES", 2, "Reported Tips"))
            .press("?DELETEOTHERPAY");
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(log_lines(),
              (std::vector<std::string>{"Deleted Standard Deduction (7) Uniforms",
                                        "Deleted State (OK) Oklahoma", "Deleted Union (12) Carpenters Local",
                                        "Deleted Other Pay Type: Reported Tips"}));
    EXPECT_EQ(log_lines("Setup Payroll State & Local Taxes").size(), 1u);
    EXPECT_EQ(log_lines("Setup Payroll Unions").size(), 1u);
    EXPECT_EQ(log_lines("Setup Payroll Other Pay Types").size(), 1u);
    PRD.DEDNUMBER = 7;
    EXPECT_FALSE(exists(Access_PRDed(), PRD_KEYDEDNUMBER));
}

TEST_F(SetupOptionsListsTest, DeletesThatWouldBreakSomethingAreRefused) {
    PRES.StateID = "OK";
    ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    session.expect_message("This Other Pay type cannot be deleted.", "OK")
        .expect_message(
            "Employees are currently set up with taxes in this state.  It cannot be deleted at this "
            "time.",
            "OK")
        .expect_message("Confirm Delete", "No");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB5");
        w.select_row("?LIST:OTHERPAYTYPES", w.find_row("?LIST:OTHERPAYTYPES", 2, "Taxable Other Pay"))
            .press("?DELETEOTHERPAY");
        w.choose("?SHEET1", "?TAB7");
        w.select_row("?LIST:STATES", 1).press("?DELETESTATE");
        w.choose("?SHEET1", "?TAB8");
        w.select_row("?LIST:2", 1).press("?DELETEUNION");  // answered No
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_TRUE(log_lines().empty());
    PRS.StateID = "OK";
    EXPECT_TRUE(exists(Access_PRState(), PRS_KEYSTATEID));
    PRUH.UNIONID = 12;
    EXPECT_TRUE(exists(Access_PRUnHd(), PRUH_KEYUNIONID));
}

TEST_F(SetupOptionsListsTest, ReadOnlyAndUnionRightsRefuseListChanges) {
    USR.USERID = "ADM";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), data::Level::Benign);
    USR.SetupChangeRight = 0;
    ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    session.expect_message("Access Denied", "OK").expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB8");
        w.select_row("?LIST:2", 1).press("?CHANGEUNION");
        SETUPREADONLY = 1;
        w.choose("?SHEET1", "?TAB4");
        w.press_key(framework::key::Insert);  // presses Add: refused
        SETUPREADONLY = 0;
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(session.windows(), std::vector<std::string>{"UpdatePRSetup"});
}

TEST_F(SetupOptionsListsTest, SendToWritesTheListToTheChosenFile) {
    const auto file = (company.folder() / "deductions.csv").string();
    session.on_file_dialog("Payroll Setup Options", file);
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB4");
        EXPECT_TRUE(w.enabled("?SENDTO:DEDUCTIONS"));
        w.press("?SENDTO:DEDUCTIONS").press("?CANCEL");
    });
    open("UpdatePRSetup");
    const auto lines = read_lines(file).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "#,Type,Description,Abbreviation,Account");
    EXPECT_EQ(lines[1], "7,Standard Deduction,Uniforms,,");
}

}  // namespace
}  // namespace qal::setup::testing
