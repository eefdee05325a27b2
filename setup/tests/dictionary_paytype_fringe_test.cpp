// Other pay types with their built-in types, and the fringe benefit dictionary.
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/runtime/files.h"
#include "platform/siblings/stand_ins.h"
#include "setup/tests/dictionary_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

std::vector<std::string> pay_types() {
    std::vector<std::string> out;
    Access_PROther().Set(PRO_KEYRECORDID);
    while (Access_PROther().Next() == data::Level::Benign)
        out.push_back(PRO.Description.clip() + (PRO.TIPTYPE ? "*" : ""));
    return out;
}

class PayTypeTest : public DictionaryTest {
  protected:
    void open_once() {
        session.next_window("BrowsePROther", [](WindowDriver& w) { w.close(); });
        open("BrowsePROther");
    }
};

TEST_F(PayTypeTest, BuiltInTypesAreCreatedOnceInOrderEvenForAPicker) {
    PRO = PROtherRecord{};
    PRO.Description = "Retained Tips";  // a user's own: not the built-in one
    ASSERT_EQ(Access_PROther().TryPrimeAutoInc(), data::Level::Benign);
    ASSERT_EQ(Access_PROther().TryInsert(), data::Level::Benign);
    session.next_window("BrowsePROther", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Non-Taxable Other Pay");
        w.close();
    });
    EXPECT_EQ(open("BrowsePROther", SelectRecord), RequestCancelled);
    session.next_window("BrowsePROther", [](WindowDriver& w) { w.close(); });
    open("BrowsePROther");
    EXPECT_EQ(pay_types(),
              (std::vector<std::string>{"Retained Tips", "Taxable Other Pay", "Non-Taxable Other Pay",
                                        "Social Security Withholding Adjustment", "Retained Tips*",
                                        "Reported Tips*"}));
    PRO.Description = "Non-Taxable Other Pay";
    ASSERT_EQ(Access_PROther().TryFetch(PRO_KEYDESCRIPTION), data::Level::Benign);
    EXPECT_EQ(PRO.TIMESHEETTYPE, 4);
    EXPECT_EQ(PRO.EXEMPTMEDICARE, 1);
    EXPECT_EQ(PRO.NOFRINGES, 0);
}

TEST_F(PayTypeTest, BasicTypesAndBuiltInsThatPayItemsNameKeepTheirRows) {
    open_once();
    PRO.Description = "Reported Tips";
    ASSERT_EQ(Access_PROther().TryFetch(PRO_KEYDESCRIPTION), data::Level::Benign);
    PRPI = PRPayItmRecord{};
    PRPI.PayType = PRO.RECORDID;
    ASSERT_EQ(Access_PRPayItm().TryPrimeAutoInc(), data::Level::Benign);
    ASSERT_EQ(Access_PRPayItm().TryInsert(), data::Level::Benign);
    GLO.LOGUSERACTIVITY = 2;
    session.always_message("This Other Pay type cannot be deleted.", "OK");
    session.expect_message("Are you sure you want to delete", "&Yes");
    session.on_window("BrowsePROther", [](WindowDriver& w) {
        for (const char* d : {"Taxable Other Pay", "Reported Tips", "Retained Tips"}) {
            w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, d)).press("?DELETE");
        }
        EXPECT_EQ(w.rows("?BROWSE:1"), 4);
        w.close();
    });
    open("BrowsePROther");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Deleted Other Pay Type: Retained Tips"});
    open_once();
    EXPECT_EQ(pay_types().size(), 5u);  // Retained Tips came back
}

TEST_F(PayTypeTest, FormRulesOfTypesNamesAndStates) {
    open_once();
    session.expect_message("Required Field", "OK").expect_message("Cannot Save", "OK");
    session.on_window("BrowsePROther", [](WindowDriver& w) {
        w.press("?INSERT");
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Taxable Other Pay")).press("?CHANGE");
        w.close();
    });
    session.on_window("Adding an Other Pay Type", [](WindowDriver& f) {
        f.type("?PRO:DESCRIPTION", "Bonus").check("?PRO:EXEMPTFEDTAX", true);
        f.choose("?PRO:TIMESHEETTYPE", "Non-Taxable Other Pay");
        EXPECT_TRUE(f.checked("?PRO:EXEMPTMEDICARE"));
        EXPECT_FALSE(f.enabled("?PRO:EXEMPTMEDICARE"));
        f.choose("?PRO:TIMESHEETTYPE", "Taxable Other Pay");
        EXPECT_FALSE(f.checked("?PRO:EXEMPTFEDTAX"));
        f.choose("?PRO:TAXSTATE", "None").press("?OK");  // neither account nor cost code
        f.type("?PRO:COSTCODE", "100-200").type("?PRO:DESCRIPTION", "Non-Taxable Other Pay").press("?OK");
        f.type("?PRO:DESCRIPTION", "Bonus").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    session.on_window("Changing an Other Pay Type", [](WindowDriver& f) {
        EXPECT_FALSE(f.enabled("?PRO:DESCRIPTION"));
        EXPECT_TRUE(f.enabled("?PRO:COSTCODE"));
        f.press("?CANCEL");
    });
    open("BrowsePROther");
    PRO.Description = "Bonus";
    ASSERT_EQ(Access_PROther().TryFetch(PRO_KEYDESCRIPTION), data::Level::Benign);
    EXPECT_EQ(PRO.TAXSTATE.clip(), "");
    EXPECT_EQ(PRO.EXEMPTFEDTAX, 0);
    EXPECT_EQ(PRO.TIMESHEETTYPE, 3);
}

class FringeTest : public DictionaryTest {};

TEST_F(FringeTest, ChecksOfWhoPaysAndBatchAdding) {
    add_user(&UserFileRecord::SetupChangeRight);
    add_accounts({"5400"});
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Conflict Detected", "OK")
        .expect_message("Missing Deduction Number", "OK")
        .expect_message("Missing Deduction Number", "OK");
    session.on_window("BrowsePRFringe", [](WindowDriver& w) { w.press("?INSERT").close(); });
    session.on_window("Adding a Fringe Benefit", [](WindowDriver& f) {
        EXPECT_EQ(f.window().control("?CERTLIST").choice, 1);
        f.type("?PRF:FRINGEID", "1").type("?PRF:DESCRIPTION", "Health").type("?PRF:ACCOUNT", "5400");
        f.choose("?PRF:PAIDBY", "Paid by Employee").check("?PRF:CHECKSTUB", true).press("?OK");
        f.check("?PRF:CHECKSTUB", false).press("?OK");
        f.choose("?PRF:PAIDBY", "Paid by Employer").check("?PRF:TAXABLE", true).press("?OK");
        f.check("?PRF:PAIDTOEMPLOYEE", true).choose("?CERTLIST", 3).press("?OK");
        ASSERT_TRUE(f.is_open());  // ready for the next
        EXPECT_EQ(f.text("?PRF:DESCRIPTION"), "");
        f.type("?PRF:FRINGEID", "2").type("?PRF:DESCRIPTION", "Pension").press("?OK");
        f.press("?CANCEL");
    });
    open("BrowsePRFringe");
    PRF.FRINGEID = 1;
    ASSERT_EQ(Access_PRFringe().TryFetch(PRF_KEYFRINGEID), data::Level::Benign);
    EXPECT_EQ(PRF.CERTCATEGORY, 2);
    EXPECT_EQ(PRF.PAIDBY.clip(), "Employer");
    EXPECT_EQ(log_actions(), (std::vector<std::string>{"Added Fringe Benefit (1) Health",
                                                       "Added Fringe Benefit (2) Pension"}));
}

TEST_F(FringeTest, RightsAndReadOnlyRefusals) {
    add_user();  // no set-up change right
    SETUPREADONLY = 1;
    session.expect_message("Insufficient Access", "OK").expect_message("Access Denied", "OK");
    session.on_window("BrowsePRFringe", [](WindowDriver& w) { w.press("?INSERT").press("?CHANGE").close(); });
    open("BrowsePRFringe");
}

TEST_F(FringeTest, SendToFromTheRightClickMenuSendsEveryRowUnderTheDictionaryTitle) {
    siblings::register_stand_ins();  // the send-to window
    add_user();
    for (std::uint16_t id : {3, 1, 2}) {
        PRF = PRFringeRecord{};
        PRF.FRINGEID = id;
        PRF.Description = "Fringe " + std::to_string(id);
        ASSERT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
    }
    const auto file = (company.folder() / "fringes.csv").string();
    session.on_file_dialog("Fringe Benefit Dictionary", file);
    session.next_popup("SendTo");
    session.on_window("BrowsePRFringe", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?SENDTO"));
        w.right_click("?BROWSE:1", 1).close();
    });
    open("BrowsePRFringe");
    EXPECT_EQ(session.file_dialogs(), std::vector<std::string>{"Fringe Benefit Dictionary"});
    const auto lines = read_lines(file).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].substr(0, 10), "1,Fringe 1");
    EXPECT_EQ(lines[3].substr(0, 10), "3,Fringe 3");
}

TEST_F(FringeTest, DeductionNumbersAbove255AreKept) {
    PRF = PRFringeRecord{};
    PRF.FRINGEID = 4;
    PRF.DEDNUMBER = 401;
    ASSERT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
    ASSERT_EQ(Access_PRFringe().TryFetch(PRF_KEYFRINGEID), data::Level::Benign);
    EXPECT_EQ(PRF.DEDNUMBER, 401);
}

}  // namespace
}  // namespace qal::setup::testing
