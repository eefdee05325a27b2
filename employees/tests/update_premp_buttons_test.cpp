// The employee form's buttons that hand the employee to another window or printout, and the
// controls that follow a check box or the pay type.
#include "employees/EmployeeFormValues.h"
#include "employees/tests/update_premp_actions_fixture.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/PRDDep.h"
#include "platform/framework/keys.h"
#include "platform/runtime/text.h"

namespace qal::employees::testing {
namespace {

inline constexpr char kEnvelope[] = "BROWSEENVELOPE";
inline constexpr char kPrintNotes[] = "LIMITPRINTNOTES";
inline constexpr char kPassword[] = "EditOVPassword";
inline constexpr char kW4[] = "UpdatePREmpW4";
inline constexpr char kRates[] = "UpdatePREmpBillingRates";
inline constexpr char kDeposit[] = "UpdateDirectDeposit";

class EmpActButtonTest : public EmpActFixture {
  protected:
    void SetUp() override {
        count_calls<kEnvelope>();
        count_calls<kPrintNotes>();
        count_calls<kPassword>();
        count_calls<kW4>();
        count_calls<kRates>();
        count_calls<kDeposit>();
    }
    int change(const char* tab, ScriptedSession::Handler h) {
        EXPECT_TRUE(fetch_employee(7));
        return open_form(ChangeRecord, [tab, h](WindowDriver& w) {
            w.choose("?CURRENTTAB", tab);
            h(w);
            w.press("?CANCEL");
        });
    }
};

TEST_F(EmpActButtonTest, ButtonsHandTheEmployeeOn) {
    struct Case {
        const char* tab;
        const char* button;
        const char* call;  // procedure ReportFilter JOBFIELD
    };
    const Case cases[] = {
        {"General", "?PRINTENVELOPE", "BROWSEENVELOPE PREmp     7 "},
        {"Notes/Dependents", "?PRINTNOTES", "LIMITPRINTNOTES 7 Employee"},
        {"Notes/Dependents", "?PRINTDEPENDENTS", "LIMITPRINTNOTES 7 EmployeeD"},
        {"History", "?PRINTHISTORY", "LIMITPRINTNOTES 7 EmployeeH"},
        {"Personal", "?PASSWORDBUTTON", "EditOVPassword  "},
        {"Rates", "?W4BUTTON", "UpdatePREmpW4  "},
        {"Rates", "?CHARGERATES", "UpdatePREmpBillingRates  "},
        {"Rates", "?DIRECTDEPOSIT", "UpdateDirectDeposit  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EmpActCalls().clear();
        ReportFilter = "";
        JOBFIELD = "";
        change(c.tab, [&c](WindowDriver& w) { w.press(c.button); });
        EXPECT_EQ(EmpActCalls(), std::vector<std::string>{c.call});
    }
}

TEST_F(EmpActButtonTest, TheEnvelopeAsksForWhichAddress) {
    PRE.DIFFERENTPHYSICALADDRESS = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("Print Envelope / Label for which employee address?", "&Cancel");
    session.expect_message("Print Envelope / Label for which employee address?", "Address &2");
    change("General", [](WindowDriver& w) { w.press("?PRINTENVELOPE").press("?PRINTENVELOPE"); });
    EXPECT_EQ(EmpActCalls(), std::vector<std::string>{"BROWSEENVELOPE PREmp2    7 "});
}

TEST_F(EmpActButtonTest, DirectDepositOffersEachBankOnce) {
    for (const auto& [employee, bank, routing] :
         {std::tuple{7u, "First Bank", "011000015"}, std::tuple{8u, "First Bank", "011000015"},
          std::tuple{8u, "First Bank", "021000021"}, std::tuple{9u, "Acme Savings", "031000040"}}) {
        ASSERT_EQ(Access_PRDDep().PrimeRecord(), data::Level::Benign);
        PRDD.EMPLOYEEID = employee;
        PRDD.BankName = bank;
        PRDD.Routing = routing;
        ASSERT_EQ(Access_PRDDep().TryInsert(), data::Level::Benign);
    }
    BankList.clear();
    change("Rates", [](WindowDriver& w) { w.press("?DIRECTDEPOSIT"); });
    ASSERT_EQ(BankList.size(), 3u);
    EXPECT_EQ(BankList[0].name, "Acme Savings");
    EXPECT_EQ(BankList[1].routing, "011000015");
    EXPECT_EQ(BankList[2].routing, "021000021");
}

TEST_F(EmpActButtonTest, ControlsFollowTheirCheckBoxesAndThePayType) {
    change("Rates", [](WindowDriver& w) {
        struct Case {
            const char* type;
            bool hourly, salary;
        };
        const Case cases[] = {{"Salary", false, true},
                              {"Hourly", true, false},
                              {"Piecework", false, false},
                              {"Salary", false, true}};
        for (const auto& c : cases) {
            w.choose("?PRE:PAYTYPE", c.type);
            EXPECT_EQ(w.visible("?PRE:REGULARRATE"), c.hourly) << c.type;
            EXPECT_EQ(w.visible("?PRE:REGULARRATE:PROMPT"), c.hourly) << c.type;
            EXPECT_EQ(w.visible("?PRE:YEARLYSALARY"), c.salary) << c.type;
        }
        w.check("?PRE:COMMISSION", true);
        EXPECT_TRUE(w.enabled("?PRE:COMMISSIONRATE"));
        w.check("?PRE:COMMISSION", false);
        EXPECT_FALSE(w.enabled("?PRE:COMMISSIONRATE"));
    });
    change("General", [](WindowDriver& w) {
        w.check("?PRE:DIFFERENTPHYSICALADDRESS", true);
        EXPECT_TRUE(w.visible("?PHYSICALADDRESSGROUP"));
        w.check("?PRE:DIFFERENTPHYSICALADDRESS", false);
        EXPECT_FALSE(w.visible("?PHYSICALADDRESSGROUP"));
    });
}

TEST_F(EmpActButtonTest, TheFirstColourOfAClassificationAddsItToTheList) {
    session.expect_message("No Classification", "OK");
    session.on_colour("Choose Font Color", 0x0000FF);
    change("Personal", [](WindowDriver& w) {
        w.press("?CLASSCOLOR");  // nothing to colour yet
        w.type("?PRE:CLASSIFICATION", "Foreman");
        w.press("?CLASSCOLOR");
        EXPECT_EQ(w.window().control("?PRE:CLASSIFICATION").font.colour, 0x0000FF);
    });
    auto& f = Access_DROPLIST();
    f.Set();
    std::vector<std::string> rows;
    while (f.Next() == data::Level::Benign)
        rows.push_back(DPL.FIELDNAME.clip() + "/" + DPL.STRINGVAL.clip() + "/" + std::to_string(DPL.Color));
    EXPECT_EQ(rows, std::vector<std::string>{"PRE Classification/Foreman/255"});
}

}  // namespace
}  // namespace qal::employees::testing

namespace qal::employees::testing {
namespace {

inline constexpr char kMap[] = "DISPLAYMAP";
inline constexpr char kWCPicker[] = "BrowsePRWC";
inline constexpr char kStatePicker[] = "BrowsePRState";

class EmpActMoreTest : public EmpActFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(fetch_employee(7)); }
};

TEST_F(EmpActMoreTest, MapsNeedTheMailingAddress) {
    count_calls<kMap>();
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.press("?MAPADDRESS");
        EXPECT_EQ(w.window().focus(), w.window().number("?PRE:ADDRESS1"));
        w.type("?PRE:ADDRESS1", "12 Ada Way").press("?MAPADDRESS");
        w.check("?PRE:DIFFERENTPHYSICALADDRESS", true).press("?MAPPHYSICALADDRESS");
        w.press("?CANCEL");
    });
    EXPECT_EQ(EmpActCalls(), (std::vector<std::string>{"DISPLAYMAP  Employee", "DISPLAYMAP  EmployeePh"}));
}

TEST_F(EmpActMoreTest, AChosenPhotographIsShownAndMarkedForTheSave) {
    session.on_file_dialog("Select an Image File", "/photos/lovelace.gif");
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = static_cast<UpdatePREmp&>(w.manager());
        w.choose("?CURRENTTAB", "Personal");
        EXPECT_EQ(form.PhotoChanged, 0);
        w.type("?PHOTOFILE", "/photos/ada.jpg");
        EXPECT_EQ(w.text("?IMAGE1"), "/photos/ada.jpg");
        EXPECT_EQ(form.PhotoChanged, 1);
        w.type("?PHOTOFILE", "");  // cleared: the placeholder, and the save deletes the stored one
        EXPECT_EQ(w.text("?IMAGE1"), "~NoEmpPhoto.bmp");
        w.focus("?PHOTOFILE").press_key(key::F2);  // the file dialog
        EXPECT_EQ(form.PhotoFile, "/photos/lovelace.gif");
        EXPECT_EQ(w.text("?IMAGE1"), "/photos/lovelace.gif");
        w.press("?CANCEL");
    });
}

TEST_F(EmpActMoreTest, TheStatePickerIsToldTheEmployee) {
    replace(kStatePicker, [](std::span<const Value>) {
        EmpActCalls().push_back("BrowsePRState " + ReportFilter.clip());
        global_response() = RequestCancelled;
        return Value(RequestCancelled);
    });
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?CURRENTTAB", "Rates");
        w.press("?CALLLOOKUP:2");
        w.press("?CANCEL");
    });
    EXPECT_EQ(EmpActCalls(), std::vector<std::string>{"BrowsePRState 7"});
}

TEST_F(EmpActMoreTest, AViewOpensNoPicker) {
    stand_in<kWCPicker>();  // never opened: an unscripted window would fail the test
    EXPECT_EQ(open_form(ViewRecord,
                        [](WindowDriver& w) {
                            w.choose("?CURRENTTAB", "Rates");
                            w.press("?CALLLOOKUP:DEFAULTWC");
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
}

}  // namespace
}  // namespace qal::employees::testing
