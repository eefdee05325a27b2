// The employee form's field rules: the letter-case menu remembered per field, the date keys and
// calendars of the date boxes, F2 on the photograph file; and the rules' texts on their own.
#include <map>

#include "core/SsnText.h"
#include "employees/UpdatePREmpFields.h"
#include "employees/tests/update_premp_actions_fixture.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"

namespace qal::employees::testing {
namespace {

TEST(EmpActFieldRules, TheCaseMenuMarksTheCurrentMode) {
    EXPECT_EQ(CaseMenuText("DEF"), "\u2022 small text|   Capitalized Text|   ALL CAPS");
    EXPECT_EQ(CaseMenuText("CAP"), "   small text|\u2022 Capitalized Text|   ALL CAPS");
    EXPECT_EQ(CaseMenuText("UPR"), "   small text|   Capitalized Text|\u2022 ALL CAPS");
    const auto menu = CaseMenu("CAP");
    ASSERT_EQ(menu.items().size(), 3u);
    EXPECT_EQ(menu.items()[1].name, "CAP");
    EXPECT_TRUE(menu.items()[1].checked);
    EXPECT_FALSE(menu.items()[0].checked);
    // the remembered mode wins over the switches; without one, all capitals comes first
    EXPECT_EQ(CaseMode("UPR", false, true), "UPR");
    EXPECT_EQ(CaseMode("", true, true), "UPR");
    EXPECT_EQ(CaseMode("", false, true), "CAP");
    EXPECT_EQ(CaseMode("   ", false, false), "DEF");
}

TEST(EmpActFieldRules, SSNsAndCostCodesReadAsShown) {
    EXPECT_EQ(core::SsnFormatted(12345678, core::NoSsn::Zeros), "012-34-5678");
    EXPECT_EQ(core::SsnFormatted(987654321, core::NoSsn::Zeros), "987-65-4321");
    EXPECT_EQ(core::SsnFormatted(0, core::NoSsn::Zeros), "000-00-0000");
    COSTCODELEN = 6;
    struct Case {
        const char* code;
        const char* suffix;
        const char* result;
    };
    const Case cases[] = {{"010100", "", "010100L"},
                          {"010100", "M", "010100M"},
                          {"010100M", "", "010100M"},
                          {"0101", "", "0101"},
                          {"", "M", ""},
                          {"010100L", "E", "010100E"}};
    for (const auto& c : cases)
        EXPECT_EQ(CostCodeWithSuffix(c.code, c.suffix), c.result) << c.code << c.suffix;
    EXPECT_EQ(CostCodeSuffix("010100ME"), "ME");
    EXPECT_EQ(CostCodeSuffix("010100"), "");
    COSTCODELEN = 0;
}

// GETCASE as the form calls it: every call noted, the modes kept here.
std::vector<std::string>& case_calls() {
    static std::vector<std::string> calls;
    return calls;
}
std::map<std::string, std::string>& case_memory() {
    static std::map<std::string, std::string> memory;
    return memory;
}
Value recording_get_case(std::span<const Value> args) {
    const std::string text = args.empty() ? "" : args[0].as_text();
    case_calls().push_back(text);
    const std::string command = text.substr(0, 3), key = text.substr(3);
    if (command == "000") return Value(case_memory()[key]);
    case_memory()[key] = command;
    return Value(command);
}

class EmpActFieldTest : public EmpActFixture {
  protected:
    void SetUp() override {
        case_calls().clear();
        case_memory().clear();
        replace("GETCASE", &recording_get_case);
        ASSERT_TRUE(fetch_employee(7));
    }
    int change(const char* tab, ScriptedSession::Handler h) {
        EXPECT_TRUE(fetch_employee(7));
        return open_form(ChangeRecord, [tab, h](WindowDriver& w) {
            w.choose("?CURRENTTAB", tab);
            h(w);
            w.press("?CANCEL");
        });
    }
    static void ctrl_click(WindowDriver& w, const char* control) {
        w.focus(control);
        w.post(event::AlertKey, control, key::Ctrl + key::MouseLeft);
    }
};

TEST_F(EmpActFieldTest, TheCaseMenuRemembersAChangedModePerField) {
    struct Case {
        const char* remembered;   // "" none
        bool upper, capitalized;  // the entry's switches before the click
        const char* chosen;       // "" closed without a choice
        std::vector<std::string> stores;
        bool upper_after, capitalized_after;
    };
    const Case cases[] = {
        {"", false, false, "DEF", {}, false, false},
        {"", false, false, "CAP", {"CAPPRE:City"}, false, true},
        {"UPR", false, false, "UPR", {}, true, false},  // the memory wins over the switches
        {"UPR", true, false, "CAP", {"CAPPRE:City"}, true, true},
        {"CAP", false, true, "DEF", {"DEFPRE:City"}, false, false},
        {"", true, false, "", {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remembered) + " -> " + c.chosen);
        case_calls().clear();
        case_memory().clear();
        if (*c.remembered) case_memory()["PRE:City"] = c.remembered;
        session.next_popup(c.chosen);
        change("General", [&c](WindowDriver& w) {
            auto& city = w.window().control("?PRE:CITY");
            city.upper = c.upper;
            city.capitalized = c.capitalized;
            case_calls().clear();
            ctrl_click(w, "?PRE:CITY");
            EXPECT_EQ(city.upper, c.upper_after);
            EXPECT_EQ(city.capitalized, c.capitalized_after);
        });
        std::vector<std::string> expected{"000PRE:City"};
        expected.insert(expected.end(), c.stores.begin(), c.stores.end());
        EXPECT_EQ(case_calls(), expected);
    }
}

TEST_F(EmpActFieldTest, ThePreferredNameIsRememberedWithoutItsPrefix) {
    session.next_popup("UPR");
    change("General", [](WindowDriver& w) {
        case_calls().clear();
        ctrl_click(w, "?PRE:PREFERREDNAME");
    });
    EXPECT_EQ(case_calls(), (std::vector<std::string>{"000PreferredName", "UPRPreferredName"}));
}

TEST_F(EmpActFieldTest, DateKeysGoToTheDateEditorAndF2ToTheCalendar) {
    const Day birthday = make_date(6, 15, 1990);
    session.on_date("Select a Date", birthday);
    change("Personal", [birthday](WindowDriver& w) {
        w.focus("?PRE:BIRTHDATE").press_key('T');  // an empty date goes to the editor too
        EXPECT_EQ(PRE.BirthDate, today());
        w.press_key(key::F2);  // the calendar, never the editor
        EXPECT_EQ(PRE.BirthDate, birthday);
        EXPECT_NE(clip(w.text("?LOC:AGESTRING")).find("(Age: "), std::string::npos);
        w.press_key('Y');
        EXPECT_EQ(PRE.BirthDate, make_date(1, 1, 1990));
        w.focus("?PRE:LASTDATEWORKED").press_key(key::Shift + 0xBB);
        EXPECT_EQ(PRE.LASTDATEWORKED, today() + 1);
    });
    change("Rates", [birthday](WindowDriver& w) {
        w.type("?PRE:LASTRAISEDATE", "");
        w.focus("?PRE:LASTRAISEDATE").press_key('T');  // no date keys here
        EXPECT_EQ(PRE.LASTRAISEDATE, 0);
        w.press_key(key::F2);
        EXPECT_EQ(PRE.LASTRAISEDATE, birthday);
    });
}

}  // namespace
}  // namespace qal::employees::testing
