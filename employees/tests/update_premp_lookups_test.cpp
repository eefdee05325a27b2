// The employee form's code entries: typed codes checked against their dictionaries, pickers on a
// bad code, the button and F2, descriptions, the employee's own state and locality rows, the tax
// state's row and copies, and the cost code's category.
#include "employees/tests/update_premp_actions_fixture.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRWC.h"
#include "platform/framework/keys.h"
#include "platform/runtime/text.h"

namespace qal::employees::testing {
namespace {

inline constexpr char kWC[] = "BrowsePRWC";
inline constexpr char kGL[] = "BROWSEGLMASTER";
inline constexpr char kUnion[] = "BrowsePRUnTabl";
inline constexpr char kJob[] = "BROWSEJCHEADER";
inline constexpr char kCost[] = "BROWSEJCCODE";
inline constexpr char kPak[] = "BrowsePRPayPak";
inline constexpr char kState[] = "BrowsePRState";
inline constexpr char kLocal[] = "BrowsePRLocal";

class EmpActLookupTest : public EmpActFixture {
  protected:
    void SetUp() override {
        stand_in<kWC>();
        stand_in<kGL>();
        stand_in<kUnion>();
        stand_in<kJob>();
        stand_in<kCost>();
        stand_in<kPak>();
        stand_in<kState>();
        stand_in<kLocal>();
        PRWC = PRWCRecord{};
        PRWC.WCID = "5403";
        PRWC.DESCRIPTION = "Carpentry";
        ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
        PRWC.WCID = "5645";
        PRWC.DESCRIPTION = "Framing";
        ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
        GLM = GLMasterRecord{};
        GLM.Account = "5000";
        GLM.Description = "Direct Labor";
        ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        GLM.Account = "5100";
        GLM.Description = "Indirect Labor";
        ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        PRUT = PRUnTablRecord{};
        PRUT.TABLEID = 3;
        PRUT.Description = "Carpenters Local 12";
        ASSERT_EQ(Access_PRUnTabl().TryInsert(), data::Level::Benign);
        PRUT.TABLEID = 4;
        PRUT.Description = "Laborers Local 9";
        ASSERT_EQ(Access_PRUnTabl().TryInsert(), data::Level::Benign);
        JCH = JCHeaderRecord{};
        JCH.JOBID = "J100";
        JCH.JOBNAME = "Harbor Bridge";
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
        JCH.JOBID = "J200";
        JCH.JOBNAME = "Mill Street School";
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
        for (const char* d : {"Standard Crew", "Night Crew"}) {
            ASSERT_EQ(Access_PRPayPak().PrimeRecord(), data::Level::Benign);
            PRPP.Description = d;
            ASSERT_EQ(Access_PRPayPak().TryInsert(), data::Level::Benign);
        }
        ASSERT_TRUE(fetch_employee(7));
    }
    int change(ScriptedSession::Handler h) {
        return open_form(ChangeRecord, [h](WindowDriver& w) {
            w.choose("?CURRENTTAB", "Rates");
            h(w);
            w.press("?CANCEL");
        });
    }
    static std::string shown(WindowDriver& w, const char* control) { return clip(w.text(control)); }
};

// Each code typed good, typed bad and picked, typed bad and the pick cancelled, and picked through
// its button.
TEST_F(EmpActLookupTest, CodesAreCheckedPickedAndDescribed) {
    struct Case {
        const char* entry;
        const char* button;
        const char* picker;
        const char* good;
        const char* good_description;
        const char* bad;
        std::function<void()> pick_second;
        const char* second;
        const char* second_description;
        const char* description;
    };
    const Case cases[] = {
        {"?PRE:WCOMP", "?CALLLOOKUP:DEFAULTWC", kWC, "5403", "Carpentry", "9999", [] { PRWC.WCID = "5645"; },
         "5645", "Framing", "?WCDESCRIPTION"},
        {"?PRE:DEFAULTACCOUNT", "?CALLLOOKUP:DEFAULTGL", kGL, "5000", "Direct Labor", "4000",
         [] { GLM.Account = "5100"; }, "5100", "Indirect Labor", "?GLACCOUNTDESC"},
        {"?PRE:DEFAULTUNION", "?CALLLOOKUP:DEFAULTFRINGE", kUnion, "3", "Carpenters Local 12", "77",
         [] { PRUT.TABLEID = 4; }, "4", "Laborers Local 9", "?FRINGEDESCRIPTION"},
        {"?PRE:DEFAULTJOB", "?CALLLOOKUP:DEFAULTJOB", kJob, "J100", "Harbor Bridge", "J999",
         [] { JCH.JOBID = "J200"; }, "J200", "Mill Street School", "?JOBNAME"},
        {"?PRE:DEFAULTPAYPAK", "?CALLLOOKUP:PRPAYPAK", kPak, "1", "Standard Crew", "55",
         [] { PRPP.RECORDID = 2; }, "2", "Night Crew", "?PAYPACKAGEDESCRIPTION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        pick(c.picker, c.pick_second);
        cancel_pick(c.picker);
        pick(c.picker, c.pick_second);
        EXPECT_EQ(change([&](WindowDriver& w) {
                      w.type(c.entry, c.good);  // good: no picker
                      EXPECT_EQ(shown(w, c.entry), c.good);
                      EXPECT_EQ(shown(w, c.description), c.good_description);
                      w.type(c.entry, c.bad);  // bad: picked
                      EXPECT_EQ(shown(w, c.entry), c.second);
                      EXPECT_EQ(shown(w, c.description), c.second_description);
                      w.type(c.entry, c.bad);  // bad and cancelled: stays, focus back on it
                      EXPECT_EQ(shown(w, c.entry), c.bad);
                      EXPECT_EQ(w.window().focus(), w.window().number(c.entry));
                      w.type(c.entry, c.good);
                      w.press(c.button);  // the button picks
                      EXPECT_EQ(shown(w, c.entry), c.second);
                      EXPECT_EQ(shown(w, c.description), c.second_description);
                  }),
                  RequestCancelled);
    }
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(EmpActLookupTest, F2PressesTheButtonAndBlankCodesNeedNoPicker) {
    pick(kWC, [] { PRWC.WCID = "5645"; });
    change([](WindowDriver& w) {
        w.type("?PRE:WCOMP", "5403");
        w.type("?PRE:WCOMP", "");  // a blank code passes and the description stays
        EXPECT_EQ(shown(w, "?WCDESCRIPTION"), "Carpentry");
        w.type("?PRE:DEFAULTJOB", "J100");
        w.type("?PRE:DEFAULTJOB", "");  // a blank job clears its name
        EXPECT_EQ(shown(w, "?JOBNAME"), "");
        w.focus("?PRE:WCOMP").press_key(key::F2);
        EXPECT_EQ(shown(w, "?PRE:WCOMP"), "5645");
    });
}

TEST_F(EmpActLookupTest, AStateOfTheEmployeeMustHaveItsRow) {
    for (const char* s : {"CA", "NV"}) add_state(s);
    add_employee_state(8, "NV");  // another employee's row does not count
    session.expect_message("Invalid State ID", "OK");
    session.expect_message("Invalid State ID", "OK");
    change([this](WindowDriver& w) {
        w.type("?PRE:WCOMPSTATE", "NV");
        EXPECT_EQ(w.window().focus(), w.window().number("?PRE:WCOMPSTATE"));
        EXPECT_EQ(static_cast<UpdatePREmp&>(w.manager()).WCompStateRefused, 1);
        w.type("?PRE:UNEMPSTATE", "NV");
        EXPECT_EQ(static_cast<UpdatePREmp&>(w.manager()).UnempStateRefused, 1);
        add_employee_state(7, "NV");
        w.type("?PRE:WCOMPSTATE", "NV");
        EXPECT_EQ(static_cast<UpdatePREmp&>(w.manager()).WCompStateRefused, 0);
    });
    const auto t = session.message_transcript();
    ASSERT_GE(t.size(), 2u);
    EXPECT_NE(
        t[0].find("The state entered (NV) has not been set up for this employee.  To use this state, you "
                  "must first add the state to the State Tab for this employee."),
        std::string::npos);
    EXPECT_NE(t[1].find("The State Entered (NV)"), std::string::npos);
}

TEST_F(EmpActLookupTest, ANewTaxStateGetsItsRowWithTheMaritalTable) {
    add_state("CA");
    add_table("CA", "Head of Household");
    add_table("CA", "Single");
    const auto married = add_table("CA", "Married");
    PRE.MaritalStatus = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    change([](WindowDriver& w) {
        w.type("?PRE:TAXSTATE", "CA");
        EXPECT_EQ(shown(w, "?PRE:WCOMPSTATE"), "");  // copied only on an insert
    });
    EXPECT_EQ(employee_state_table(7, "CA"), married);
}

TEST_F(EmpActLookupTest, OnAnInsertTheTaxStateIsCopied) {
    add_state("NV");
    const auto first = add_table("NV", "Household");
    PRE = PREmpRecord{};
    EXPECT_EQ(open_form(InsertRecord,
                        [first](WindowDriver& w) {
                            w.type("?PRE:EMPLOYEEID", "21");
                            w.choose("?CURRENTTAB", "Rates");
                            w.type("?PRE:TAXSTATE", "NV");
                            for (const char* s : {"?PRE:WCOMPSTATE", "?PRE:LBSTATE", "?PRE:UNEMPSTATE"})
                                EXPECT_EQ(shown(w, s), "NV") << s;
                            // no table named for the marital status: the first
                            EXPECT_EQ(employee_state_table(21, "NV"), first);
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
    EXPECT_EQ(employee_state_table(21, "NV"), std::nullopt);  // it goes with the employee given up
}

TEST_F(EmpActLookupTest, TheCostCodeKeepsItsCategory) {
    COSTCODELEN = 6;
    for (const char* code : {"010100", "020200"}) {
        JCD = JCCODERecord{};
        JCD.CostCode = code;
        JCD.Description = std::string("Code ") + code;
        ASSERT_EQ(Access_JCCODE().TryInsert(), data::Level::Benign);
    }
    pick(kCost, [] { JCD.CostCode = "010100"; });
    change([](WindowDriver& w) {
        w.type("?PRE:DEFAULTCOSTCODE", "010100");
        EXPECT_EQ(shown(w, "?PRE:DEFAULTCOSTCODE"), "010100L");
        EXPECT_EQ(shown(w, "?COSTCODEDESCRIPTION"), "Code 010100");
        w.type("?PRE:DEFAULTCOSTCODE", "020200M");
        EXPECT_EQ(shown(w, "?PRE:DEFAULTCOSTCODE"), "020200M");
        w.type("?PRE:DEFAULTCOSTCODE", "010100M");
        w.press("?CALLLOOKUP:DEFAULTCOSTCODE");
        EXPECT_EQ(shown(w, "?PRE:DEFAULTCOSTCODE"), "010100M");
    });
}

}  // namespace
}  // namespace qal::employees::testing
