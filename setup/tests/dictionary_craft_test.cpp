// Craft code lists edited in place (workers comp, liability, billing crafts) and certified codes.
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/keys.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/tests/dictionary_fixture.h"

namespace qal::setup::testing {
namespace {

using namespace framework;

class CraftTest : public DictionaryTest {};

TEST_F(CraftTest, CodesAreAddedInPlaceInCapitalsWithWordsCapitalised) {
    add_user(&UserFileRecord::WCCodeRight);
    session.expect_message("Are you sure you want to delete", "&Yes");
    session.on_window("BrowsePRWC", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?SENDTO"));
        w.press("?INSERT").type("?EIP:1", "ab12").type("?EIP:2", "roofing work").press_key(key::Enter);
        ASSERT_EQ(w.rows("?BROWSE:1"), 1);
        EXPECT_TRUE(w.enabled("?SENDTO"));
        w.press("?INSERT").type("?EIP:1", "elec").type("?EIP:2", "electrical").press_key(key::Enter);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "AB12");
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "Roofing Work");
        w.select_row("?BROWSE:1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?BROWSE:1"), 1);
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowsePRWC"), RequestCompleted);
    PRWC.WCID = "ELEC";
    EXPECT_EQ(Access_PRWC().TryFetch(PRWC_KEYWCID), data::Level::Benign);
}

TEST_F(CraftTest, RefusalsComeInOrderAndAnUnreadableUserHasNoRight) {
    // no user row at all: the list opens after the message and refuses changes
    session.expect_message("Getting User Record", "OK").expect_message("Access Denied", "OK");
    session.next_window("BrowsePRLiab", [](WindowDriver& w) { w.press("?INSERT").close(); });
    open("BrowsePRLiab");

    add_user(&UserFileRecord::BillingCraftRight);
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK").expect_message("Insufficient Access", "OK");
    session.next_window("BrowsePRBCraft",
                        [](WindowDriver& w) { w.press("?INSERT").press("?CHANGE").close(); });
    open("BrowsePRBCraft");
}

TEST_F(CraftTest, BillingCraftsKeepTheirDescriptionAsTypedAndPickerAnswers) {
    add_user(&UserFileRecord::BillingCraftRight);
    session.next_window("BrowsePRBCraft", [](WindowDriver& w) {
        w.press("?INSERT").type("?EIP:1", "elec").type("?EIP:2", "wiring crew").type("?EIP:3", "-12.5");
        w.press_key(key::Enter);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 3), "-12.50");
        w.close();
    });
    open("BrowsePRBCraft");
    session.next_window("BrowsePRBCraft",
                        [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?SELECT"); });
    EXPECT_EQ(open("BrowsePRBCraft", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRBC.Craft.clip(), "ELEC");
    EXPECT_EQ(PRBC.Description.clip(), "wiring crew");
}

TEST_F(CraftTest, CertifiedRatesDefaultAndTakeFactors) {
    add_user(&UserFileRecord::CertifiedCodeRight);
    SYS = SystemsRecord{};
    SYS.PAYRATEDEFAULT = 0;
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    GLO.LOGUSERACTIVITY = 2;
    session.on_window("BrowsePRCert", [](WindowDriver& w) {
        w.press("?INSERT").select_row("?BROWSE:1", 1).press("?CHANGE").close();
    });
    session.next_window("UpdatePRCert", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Certified Code  (New)");
        EXPECT_EQ(f.text("?RATEGROUP"), "Default Rates for Job Wage Rate Table Creation");
        EXPECT_FALSE(f.enabled("?PRC:PREMIUMRATE"));
        f.type("?PRC:CERTIFIEDID", "CARP")
            .type("?PRC:DESCRIPTION", "Carpenter")
            .type("?PRC:REGULARRATE", "20");
        EXPECT_EQ(f.text("?PRC:OVERTIMERATE"), "30.000");
        EXPECT_EQ(f.text("?PRC:PREMIUMRATE"), "40.000");
        f.type("?PRC:REGULARRATE", "25");
        EXPECT_EQ(f.text("?PRC:OVERTIMERATE"), "30.000");
        f.type("?PRC:OVERTIMERATE", ".2");
        EXPECT_EQ(f.text("?PRC:OVERTIMERATE"), "50.000");
        f.type("?PRC:OVERTIMERATE", "1");
        EXPECT_EQ(f.text("?PRC:OVERTIMERATE"), "1.000");
        f.press("?OK");
    });
    session.next_window("UpdatePRCert", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a Certified Code  (Carpenter)");
        f.press("?OK");  // unchanged: no line
    });
    open("BrowsePRCert");
    EXPECT_EQ(log_actions(), std::vector<std::string>{"Added Certified Code (CARP) Carpenter"});
    PRC.CertifiedID = "CARP";
    ASSERT_EQ(Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID), data::Level::Benign);
    EXPECT_DOUBLE_EQ(PRC.PREMIUMRATE, 40.0);
}

TEST_F(CraftTest, AReadOnlyUserCanOpenACertifiedCodeButNotSaveIt) {
    add_user(&UserFileRecord::CertifiedCodeRight);
    PRC = PRCertRecord{};
    PRC.CertifiedID = "LAB";
    ASSERT_EQ(Access_PRCert().TryInsert(), data::Level::Benign);
    PRREADONLY = 1;
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("BrowsePRCert",
                      [](WindowDriver& w) { w.select_row("?BROWSE:1", 1).press("?CHANGE").close(); });
    session.on_window("UpdatePRCert", [](WindowDriver& f) {
        f.type("?PRC:DESCRIPTION", "Laborer").press("?OK");
        ASSERT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open("BrowsePRCert");
    EXPECT_TRUE(log_actions().empty());
}

}  // namespace
}  // namespace qal::setup::testing

namespace qal::setup::testing {
namespace {

TEST_F(CraftTest, TheDemoCompanyGetsItsDictionaries) {
    std::string report;
    EXPECT_TRUE(DemoCodeDictionaries(report)) << report;
    EXPECT_EQ(Access_PRDed().Records(), 3);
    EXPECT_EQ(Access_PROther().Records(), 7);
    EXPECT_EQ(Access_PRFringe().Records(), 2);
    PRD.DEDNUMBER = 30;
    ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
    EXPECT_EQ(PRD.ACCRUAL, 1);
}

}  // namespace
}  // namespace qal::setup::testing
