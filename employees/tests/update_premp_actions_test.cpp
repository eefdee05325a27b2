// The employee form's actions on its General, Personal and Rates tabs.
#include "employees/tests/update_premp_actions_fixture.h"
#include "platform/data/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"

namespace qal::employees::testing {
namespace {

inline constexpr char kSendEmail[] = "SENDEMAILMESSAGE";
inline constexpr char kMailClient[] = "SENDVIAEMAILCLIENT";
inline constexpr char kCoverage[] = "UpdateHealthCoverageDetail";
inline constexpr char kEnvelope[] = "BROWSEENVELOPE";

class EmpActFormTest : public EmpActFixture {
  protected:
    // Opens the form for a change of employee 7 on the tab; the handler acts, then Cancel.
    int change(const char* tab, ScriptedSession::Handler h) {
        EXPECT_TRUE(fetch_employee(7));
        return open_form(ChangeRecord, [tab, h](WindowDriver& w) {
            w.choose("?CURRENTTAB", tab);
            h(w);
            w.press("?CANCEL");
        });
    }
    static UpdatePREmp& form(WindowDriver& w) { return static_cast<UpdatePREmp&>(w.manager()); }
    static std::string shown(WindowDriver& w, const char* control) { return clip(w.text(control)); }
    static void store_other(std::uint32_t id, const char* name, std::int32_t ssn, bool executive) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FullName = name;
        PRE.SSN = ssn;
        PRE.Executive = executive ? 1 : 0;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
};

TEST_F(EmpActFormTest, ANewIdOfAnotherEmployeeIsRefused) {
    store_other(8, "Grace Hopper", 0, false);
    store_other(9, "", 0, false);  // a row without a name does not count
    session.expect_message(
        "Employee number 8, Grace Hopper already exists.|Please enter another employee number.", "OK");
    PRE = PREmpRecord{};
    open_form(InsertRecord, [](WindowDriver& w) {
        w.type("?PRE:EMPLOYEEID", "8");
        EXPECT_EQ(PRE.EmployeeID, 0u);
        EXPECT_EQ(w.window().focus(), w.window().number("?PRE:EMPLOYEEID"));
        w.type("?PRE:EMPLOYEEID", "9");
        EXPECT_EQ(PRE.EmployeeID, 9u);
        w.press("?CANCEL");
    });
    EXPECT_EQ(session.beeps(), 1);
}

TEST_F(EmpActFormTest, ADuplicateSSNIsNamedToThoseWhoMaySeeIt) {
    struct Case {
        bool warn;
        bool executive;
        int exec_right;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {true, false, 0,
         "Social Security Number 012-34-5678 has already been entered for|employee number 8, Grace Hopper."},
        {true, true, 1,
         "Social Security Number 012-34-5678 has already been entered for|employee number 8, Grace Hopper."},
        {true, true, 0, "Social Security Number 012-34-5678 has already been entered for|another employee."},
        {false, false, 0, nullptr},
    };
    store_other(8, "Grace Hopper", 12345678, false);
    store_other(10, "Alan Turing", 12345678, false);  // only the first in file order is named
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "off");
        PRE.EmployeeID = 8;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.Executive = c.executive ? 1 : 0;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        warn_duplicate_ssn(c.warn);
        EXECPR = static_cast<std::uint8_t>(c.exec_right);
        if (c.message) session.expect_message(c.message, "OK");
        change("Personal", [](WindowDriver& w) {
            w.type("?PRE:SSN", "012-34-5678");
            EXPECT_EQ(PRE.SSN, 12345678);  // kept as typed
        });
        EXPECT_TRUE(session.unused_expectations().empty());
    }
}

TEST_F(EmpActFormTest, TheDisplayNameFollowsTheNameParts) {
    struct Case {
        const char* first;
        const char* middle;
        const char* preferred;
        const char* suffix;
        const char* full;
    };
    const Case cases[] = {
        {"Ada", "", "", "", "Ada Lovelace"},
        {"Ada", "byron", "", "", "Ada b. Lovelace"},
        {"Ada", "Byron", "Countess", "", "Countess Lovelace"},
        {"Ada", "", "", "Jr.", "Ada Lovelace, Jr."},
    };
    for (const auto& c : cases) {
        change("General", [&c](WindowDriver& w) {
            w.type("?PRE:MIDDLE", c.middle)
                .type("?PRE:PREFERREDNAME", c.preferred)
                .type("?PRE:SUFFIX", c.suffix);
            w.type("?PRE:FIRSTNAME", c.first);
            EXPECT_EQ(PRE.FullName.clip(), c.full);
            EXPECT_EQ(w.title(), std::string("Changing an Employee  (") + c.full + ")");
        });
    }
}

TEST_F(EmpActFormTest, PhonesAndPostalCodesTakeTheirDisplayForm) {
    change("General", [](WindowDriver& w) {
        w.type("?PRE:PHONE", "5551234567").type("?PRE:PHONE2", "123 4567").type("?PRE:ZIP", "123456789");
        EXPECT_EQ(PRE.Phone.clip(), "(555) 123-4567");
        EXPECT_EQ(PRE.Phone2.clip(), "123-4567");
        EXPECT_EQ(PRE.Zip.clip(), "12345-6789");
        EXPECT_EQ(clip(w.text("?PRE:PHONE")), "(555) 123-4567");
    });
}

TEST_F(EmpActFormTest, OnlyNonStandardPayPeriodsWarn) {
    for (int warned = 0; warned < 3; ++warned) session.expect_message("Non-Standard Pay Periods...", "OK");
    change("Rates", [](WindowDriver& w) {
        for (const char* periods : {"13", "1", "2", "4", "12", "24", "26", "52", "0", "53", "3"})
            w.type("?PRE:PAYPERIODS", periods);
    });
    EXPECT_EQ(session.beeps(), 3);
}

TEST_F(EmpActFormTest, RatesBelowOneAreFactorsOfTheRegularRate) {
    struct Case {
        const char* typed;
        double rate;
    };
    const Case cases[] = {{"0.15", 30.0}, {"0.2", 40.0}, {"0.01", 0.01}, {"1.5", 1.5}, {"0.0125", 2.5}};
    TRACKPREMIUM = 1;  // the premium rate is entered only when premium time is tracked
    change("Rates", [&cases](WindowDriver& w) {
        w.type("?PRE:REGULARRATE", "20");
        EXPECT_DOUBLE_EQ(PRE.OvertimeRate, 30.0);
        EXPECT_DOUBLE_EQ(PRE.PremiumRate, 40.0);
        for (const auto& c : cases) {
            w.type("?PRE:OVERTIMERATE", c.typed);
            EXPECT_DOUBLE_EQ(PRE.OvertimeRate, c.rate) << c.typed;
            w.type("?PRE:PREMIUMRATE", c.typed);
            EXPECT_DOUBLE_EQ(PRE.PremiumRate, c.rate) << c.typed;
        }
    });
}

TEST_F(EmpActFormTest, RaisesAreKeptForAChangeOnly) {
    PRE.RegularRate = 20;
    PRE.YearlySalary = Decimal(50000);
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    change("Rates", [](WindowDriver& w) {
        w.choose("?PRE:PAYTYPE", "Salary");
        w.type("?PRE:YEARLYSALARY", "49000");
        EXPECT_TRUE(Decimal(PRE.LASTRAISEANNUALAMOUNT).is_zero());
        w.type("?PRE:YEARLYSALARY", "52000");
        EXPECT_EQ(Decimal(PRE.LASTRAISEANNUALAMOUNT), Decimal(2000));
        w.choose("?PRE:PAYTYPE", "Hourly");
        w.type("?PRE:REGULARRATE", "19.50");
        EXPECT_EQ(Decimal(PRE.LASTRAISEHOURLYAMOUNT), Decimal::from_text("-0.50"));
        EXPECT_EQ(PRE.LASTRAISEDATE, today());
    });
    // a new employee's first salary and rate are no raise
    PRE = PREmpRecord{};
    open_form(InsertRecord, [](WindowDriver& w) {
        w.choose("?CURRENTTAB", "Rates");
        w.choose("?PRE:PAYTYPE", "Salary").type("?PRE:YEARLYSALARY", "52000");
        w.choose("?PRE:PAYTYPE", "Hourly").type("?PRE:REGULARRATE", "25");
        EXPECT_TRUE(Decimal(PRE.LASTRAISEANNUALAMOUNT).is_zero());
        EXPECT_TRUE(Decimal(PRE.LASTRAISEHOURLYAMOUNT).is_zero());
        EXPECT_EQ(PRE.LASTRAISEDATE, 0);
        w.press("?CANCEL");
    });
}

TEST_F(EmpActFormTest, TheMailingStateSetsTheTaxStates) {
    add_state("OH");
    add_state("PA");
    const auto table = add_table("PA", "Single");
    PRE = PREmpRecord{};
    open_form(InsertRecord, [table](WindowDriver& w) {
        w.type("?PRE:EMPLOYEEID", "30");
        w.type("?PRE:STATE", "OH");
        w.type("?PRE:STATE", "PA");  // every state entered while adding
        EXPECT_EQ(PRE.TaxState.clip() + PRE.WCompState.clip() + PRE.LBState.clip() + PRE.UnempState.clip(),
                  "PAPAPAPA");
        EXPECT_EQ(employee_state_table(30, "OH"), 0);  // a state without tables still gets its row
        EXPECT_EQ(employee_state_table(30, "PA"), table);
        w.press("?CANCEL");
    });
    // the rows go with the employee given up
    EXPECT_EQ(employee_state_table(30, "OH"), std::nullopt);
    EXPECT_EQ(employee_state_table(30, "PA"), std::nullopt);

    // changing: asked; the same state asks nothing
    ASSERT_TRUE(fetch_employee(7));
    PRE.TaxState = "OH";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("Do you want to change the employee's |Tax State to PA?", "&No");
    session.expect_message("Do you want to change the employee's |Tax State to PA?", "&Yes");
    change("General", [](WindowDriver& w) {
        w.type("?PRE:STATE", "OH");
        w.type("?PRE:STATE", "PA");
        EXPECT_EQ(PRE.TaxState.clip(), "OH");
        w.type("?PRE:STATE", "PA");
        EXPECT_EQ(PRE.TaxState.clip() + PRE.UnempState.clip(), "PAPA");
    });
    EXPECT_TRUE(employee_state_table(7, "PA").has_value());
}

TEST_F(EmpActFormTest, EmailGoesToTheChosenAddress) {
    count_calls<kSendEmail>();
    count_calls<kMailClient>();
    PRE.Email = "ada@example.com";
    PRE.Email2 = "countess@example.org";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("Send email to which address?", "&Cancel");
    session.expect_message("Send email to which address?", "Email &2");
    change("General", [](WindowDriver& w) {
        w.press("?SENDEMAIL");
        EXPECT_TRUE(EmpActCalls().empty());
        w.press("?SENDEMAIL");
    });
    EXPECT_EQ(EmpActCalls(),
              std::vector<std::string>{"SENDEMAILMESSAGE Email to Ada Lovelace <countess@example.org> "});
    session.expect_message("Unable to Send Email", "OK");
    change("General", [](WindowDriver& w) {
        w.type("?PRE:EMAIL2", "nobody").type("?PRE:EMAIL", "");
        w.press("?SENDEMAIL");
    });
    EXPECT_EQ(EmpActCalls().size(), 1u);
}

TEST_F(EmpActFormTest, TheHealthCoverageComesBackThroughTheFilter) {
    count_calls<kCoverage>();
    PRE.CoverageMonths = "X";
    PRE.Line14Codes = std::string(28, '1') + "03";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    change("Personal", [](WindowDriver& w) {
        w.press("?HEALTHCOVERAGE");  // cancelled: handed back what it was given
        EXPECT_EQ(PRE.CoverageMonths.clip(), "X");
        EXPECT_EQ(PRE.Line14Codes.str().substr(28), "03");
    });
    EXPECT_EQ(EmpActCalls(), std::vector<std::string>{"UpdateHealthCoverageDetail X" + std::string(12, ' ') +
                                                      "03Ada Lovelace "});
    // "None" clears the months and still hands back the start month
    replace(kCoverage, [](std::span<const Value>) {
        ReportFilter = "None" + std::string(9, ' ') + "07";
        return Value(0);
    });
    change("Personal", [](WindowDriver& w) {
        w.press("?HEALTHCOVERAGE");
        EXPECT_TRUE(PRE.CoverageMonths.empty());
        EXPECT_EQ(PRE.Line14Codes.str(), std::string(28, '1') + "07");
    });
}

}  // namespace
}  // namespace qal::employees::testing
