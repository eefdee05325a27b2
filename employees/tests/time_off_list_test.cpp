// The list of everybody's remaining time off: filters, captions, colours, editing in place, the
// import definition and the read-only refusals.
#include <string>

#include "employees/tests/timeoff_fixture.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

std::string g_import_layout;
int g_import_request = 0;

Value import_stand_in(std::span<const Value>) {
    g_import_layout = PRLIM.NameFrom.clip();
    g_import_request = GLOBALREQUEST;
    PRLIM.NameFrom = "E00S00V00P00";  // the import form saves the layout it was given
    (void)Access_PRLimits().TryUpdate();
    return Value(0);
}

class TimeOffListTest : public TimeOffTest {
  protected:
    TimeOffListTest() {
        add_employee(1, "Adams", "Ann", 1, 40);
        add_employee(2, "Baker", "Bob", 0, 8);
        add_employee(3, "Clark", "Cy", 2, 0);
        add_employee(4, "Davis", "Di", 1, 12.3456);
        add_employee(5, "Evans", "Ed", 7, 1);
        g_import_layout.clear();
        g_import_request = 0;
    }
};

TEST_F(TimeOffListTest, TheCheckBoxesAddInactiveAndTerminatedEmployeesInTheirColours) {
    GLO.LISTBOXGREENBAR = 7;
    session.next_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Employee Time Off");
        const auto& columns = w.window().control("?BROWSE:1").columns;
        EXPECT_EQ(columns[2].heading, "Holiday");
        EXPECT_EQ(columns[3].heading, "Sick Leave");
        EXPECT_EQ(columns[4].heading, "Personal");
        ASSERT_EQ(w.rows("?BROWSE:1"), 2);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "Ann Adams");
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 3), "12.35");
        EXPECT_EQ(w.look("?BROWSE:1", 1, 1).bg, 7);
        EXPECT_EQ(w.look("?BROWSE:1", 2, 1).bg, -1);
        w.check("?SHOWTERMINATED", true);
        ASSERT_EQ(w.rows("?BROWSE:1"), 3);
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 2), "Cy Clark");
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).fg, 0xFF0000);
        EXPECT_EQ(w.look("?BROWSE:1", 2, 2).sel_fg, 0xFF8080);
        w.check("?SHOWINACTIVE", true);
        ASSERT_EQ(w.rows("?BROWSE:1"), 4);  // status 7 is never listed
        EXPECT_EQ(w.look("?BROWSE:1", 2, 1).fg, 0x008000);
        w.press("?CLOSE");
    });
    session.next_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        EXPECT_FALSE(w.checked("?SHOWINACTIVE"));  // not remembered
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowseEmpTimeOff"), RequestCompleted);
    open("BrowseEmpTimeOff");
}

TEST_F(TimeOffListTest, AmountsAreEditedInPlaceAndUntouchedOnesKeepTheirPlaces) {
    // a balance is refused as the employee's time-off detail and the time-off import refuse it,
    // the row kept in edit at the refused cell
    session.expect_message("Holiday -4.5 cannot be negative.", "OK");
    session.on_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?CHANGE");
        EXPECT_TRUE(w.visible("?EDIT:3"));
        EXPECT_EQ(w.window().find("?EDIT:1"), nullptr);  // the id and name are not edited
        w.type("?EDIT:3", "-4.5").press_key(key::Enter);
        EXPECT_TRUE(w.visible("?EDIT:3"));
        EXPECT_EQ(w.window().focus(), w.window().number("?EDIT:3"));
        w.type("?EDIT:3", "4.5").press_key(key::Enter);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 3), "4.50");
        // editing goes on in the next row: Di's sick amount changes, her vacation does not
        w.press_key(key::Tab).type("?EDIT:4", "3").press_key(key::Esc);
        // more places than the cell shows: what is shown is stored
        w.select_row("?BROWSE:1", 2).press("?CHANGE").press_key(key::Tab).type("?EDIT:4", "8.125");
        w.press_key(key::Enter);
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 4), "8.13");
        w.press("?CLOSE");
    });
    open("BrowseEmpTimeOff");
    ASSERT_TRUE(fetch_employee(1));
    EXPECT_DOUBLE_EQ(PRE.VacEarned, 4.5);
    ASSERT_TRUE(fetch_employee(4));
    EXPECT_DOUBLE_EQ(PRE.SickEarned, 8.13);
    EXPECT_DOUBLE_EQ(PRE.VacEarned, 12.3456);
}

TEST_F(TimeOffListTest, TheNameHeaderSortsByTheWholeName) {
    add_employee(8, "adams", "Zed", 1, 0);
    session.next_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        w.header_click("?BROWSE:1", 2).header_click("?BROWSE:1", 2);  // descending
        ASSERT_EQ(w.rows("?BROWSE:1"), 3);
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "Di Davis");
        EXPECT_EQ(w.cell("?BROWSE:1", 2, 2), "Zed adams");
        EXPECT_EQ(w.cell("?BROWSE:1", 3, 2), "Ann Adams");
        w.press("?CLOSE");
    });
    open("BrowseEmpTimeOff");
}

TEST_F(TimeOffListTest, AReadOnlyUserCannotEditOrImport) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK").expect_message("Insufficient Access", "OK");
    session.on_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1).press("?CHANGE");
        EXPECT_FALSE(w.visible("?EDIT:3"));
        w.press("?IMPORT").press("?CLOSE");
    });
    open("BrowseEmpTimeOff");
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = "Time Off Import";
    EXPECT_NE(Access_PRLimits().TryFetch(PRLIM_KEYREPORT), data::Level::Benign);
}

TEST_F(TimeOffListTest, TheFirstImportMakesTheDefinitionAndLaterOnesReuseIt) {
    const RegisterProcedure stand_in{{"ImportTimeOff", ProcedureKind::Window, "", &import_stand_in}};
    session.on_window("BrowseEmpTimeOff",
                      [](WindowDriver& w) { w.press("?IMPORT").press("?IMPORT").press("?CLOSE"); });
    open("BrowseEmpTimeOff");
    (void)ProcedureTable::instance().remove("ImportTimeOff");
    EXPECT_EQ(g_import_layout, "E00S00V00P00");  // the second import found what the first saved
    EXPECT_EQ(g_import_request, ChangeRecord);
    EXPECT_EQ(Access_PRLimits().Records(), 1);
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = "Time Off Import";
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYREPORT), data::Level::Benign);
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "C");
    EXPECT_EQ(PRLIM.QUARTER, 1);
    EXPECT_EQ(PRLIM.USERID.clip(), "ADM");
}

TEST_F(TimeOffListTest, ExecutivesAreListedOnlyForUsersWithTheExecutiveRight) {
    add_employee(6, "Aaron", "Al", 1, 5, 1);
    EXECPR = 0;
    session.next_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?BROWSE:1"), 2);
        w.press("?CLOSE");
    });
    open("BrowseEmpTimeOff");
    EXECPR = 1;
    session.next_window("BrowseEmpTimeOff", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?BROWSE:1", 1, 2), "Al Aaron");
        w.press("?CLOSE");
    });
    open("BrowseEmpTimeOff");
}

}  // namespace
}  // namespace qal::employees::testing
