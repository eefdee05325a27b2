// The employee search from the list, the superintendent picker and the Utah table repair.
#include "employees/SearchPREmp.h"
#include "employees/TOGGLEEASYAUTOENTRYPR.h"
#include "employees/UtahTableRepair.h"
#include "employees/tests/employee_list_fixture.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/keys.h"
#include "platform/framework/type_ahead.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

class EmployeeSearchTest : public EmployeeListFixture {
  protected:
    // Three employees with addresses, one of each status.
    void add_people() {
        add_user();
        add_employee({1, "Adams", "Al", 1});
        set_address("12 Oak Street", "suite four", "Provo", "UT", "84601");
        add_employee({2, "Baker", "Bo", 0});
        set_address("9 Elm Road", "", "Ogden", "UT", "84401");
        add_employee({3, "Cole", "Cy", 2});
        set_address("1 Main", "", "", "", "84601");
    }
    static void set_address(const char* a1, const char* a2, const char* city, const char* state,
                            const char* zip) {
        PRE.Address1 = a1;
        PRE.Address2 = a2;
        PRE.City = city;
        PRE.State = state;
        PRE.Zip = zip;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    // The ids the search window lists after typing text and pressing Go.
    std::vector<int> search(std::uint8_t active, std::uint8_t inactive, const std::string& text) {
        SEARCHSHOWACTIVE = active;
        SEARCHSHOWINACTIVE = inactive;
        SEARCHEMPID = 0;
        std::vector<int> ids;
        session.next_window("SearchPREmp", [&](WindowDriver& w) {
            w.type("?SEARCHTEXT", text);
            for (int r = 1; r <= w.rows("?LIST1"); ++r) ids.push_back(std::stoi(w.cell("?LIST1", r, 1)));
            w.press("?CANCEL");
        });
        open("SearchPREmp");
        EXPECT_EQ(SEARCHEMPID, 0u);
        return ids;
    }
};

TEST_F(EmployeeSearchTest, FindsAnyPartOfNameAndAddressAmongTheStatusesAsked) {
    add_people();
    struct Case {
        std::uint8_t active, inactive;
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {1, 1, "", {1, 2, 3}},
        {1, 1, "   ", {1, 2, 3}},
        {1, 0, "", {1, 3}},  // terminated counts as active here
        {0, 1, "", {2}},
        {1, 1, "SUITE FOUR", {1}},
        {1, 1, "84601", {1, 3}},
        {1, 1, "baker 9 elm", {2}},  // the end of the name and the start of the address
        {1, 1, "Provo, UT 84601", {1}},
        {1, 1, "nobody", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(search(c.active, c.inactive, c.text), c.ids) << c.text;
    EXPECT_EQ(SearchAddressLine(), "1 Main 84601");  // the last employee read: blanks leave no commas
}

TEST_F(EmployeeSearchTest, TheListMovesToTheEmployeeChosen) {
    add_people();
    add_employee({4, "Dunn", "Di", 1, 0, "", "", "", 1});  // an executive: not offered
    session.on_window("SearchPREmp", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 3);
        w.type("?SEARCHTEXT", "cole").double_click("?LIST1", 1);
    });
    session.on_window("BrowsePREmp", [](WindowDriver& w) {
        EXPECT_EQ(w.selected_row("?BROWSE:1"), 1);
        w.press_key(key::F2);
        EXPECT_EQ(w.cell("?BROWSE:1", w.selected_row("?BROWSE:1"), 2), "Cole, Cy");
        w.close();
    });
    open("BrowsePREmp");
    EXPECT_EQ(SEARCHEMPID, 3u);
}

TEST_F(EmployeeSearchTest, SuperintendentPickerListsSuperintendentsOfEveryStatus) {
    add_people();
    add_employee({4, "Dunn", "Di", 1, 0, "", "", "", 1});
    for (std::uint32_t id : {2u, 3u, 4u}) {
        ASSERT_TRUE(employee(id));
        PRE.Superintendent = 1;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    for (const bool right : {false, true}) {
        EXECPR = right ? 1 : 0;
        session.next_window("SelectSuper", [right](WindowDriver& w) {
            ASSERT_EQ(w.rows("?BROWSE:1"), right ? 3 : 2);
            EXPECT_EQ(w.cell("?BROWSE:1", 1, 1), "Bo Baker");
            EXPECT_EQ(w.cell("?BROWSE:1", 2, 1), "Cy Cole");
            w.select_row("?BROWSE:1", 2).press("?SELECT:2");
        });
        EXPECT_EQ(open("SelectSuper", SelectRecord), RequestCompleted);
        EXPECT_EQ(PRE.EmployeeID, 3u);
    }
    session.next_window("SelectSuper", [](WindowDriver& w) { w.press("?CLOSE"); });
    EXPECT_EQ(open("SelectSuper", SelectRecord), RequestCancelled);
}

class UtahRepairTest : public EmployeeListFixture {
  protected:
    // A table with its id, or with none (0) as the lost ones were left.
    static std::int64_t add_table(const char* name, std::uint16_t id) {
        PRTT = PRTaxTblRecord{};
        PRTT.StateID = "UT";
        PRTT.TableName = name;
        PRTT.TABLEID = id;
        EXPECT_EQ(Access_PRTaxTbl().TryInsert(), data::Level::Benign);
        if (id == 0) {
            PRTT.TABLEID = 0;
            EXPECT_EQ(Access_PRTaxTbl().TryUpdate(), data::Level::Benign);
        }
        return Access_PRTaxTbl().Position();
    }
    static void add_state(std::uint32_t employee, const char* marital, std::uint16_t table) {
        add_employee({employee, "Worker", "W"});
        PRE.FedMaritalStatus = marital;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        PRES = PREmpSRecord{};
        PRES.EmployeeID = employee;
        PRES.StateID = "UT";
        PRES.TaxTable = table;
        ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    }
    static std::uint16_t id_of(std::int64_t row) {
        EXPECT_EQ(Access_PRTaxTbl().Reget(row), data::Level::Benign);
        return PRTT.TABLEID;
    }
};

TEST_F(UtahRepairTest, ALostTableIdComesBackFromTheEmployeesOnlyWhenTheListMayWrite) {
    add_user();
    const auto single = add_table("Single", 0);
    const auto married = add_table("Married", 50);
    add_state(1, "Single", 41);
    add_state(2, "Married", 42);
    session.on_window("BrowsePREmp", [](WindowDriver& w) { w.close(); });
    open("BrowsePREmp", ViewRecord);
    EXPECT_EQ(id_of(single), 0);
    open("BrowsePREmp");
    EXPECT_EQ(id_of(single), 41);
    EXPECT_EQ(id_of(married), 50);     // it has its id: untouched
    EXPECT_EQ(RepairUtahTables(), 0);  // once repaired nothing changes
}

TEST_F(UtahRepairTest, ANumberAnotherTableHoldsIsNotTakenTwice) {
    const auto other = add_table("Head of Household", 7);
    const auto single = add_table("Single", 60);
    const auto married = add_table("Married", 0);
    add_state(1, "Married", 7);  // points at a table that exists
    EXPECT_EQ(RepairUtahTables(), 1);
    EXPECT_EQ(id_of(other), 7);
    EXPECT_EQ(id_of(single), 60);
    const auto renumbered = id_of(married);
    EXPECT_NE(renumbered, 0);
    EXPECT_NE(renumbered, 7);
    EXPECT_NE(renumbered, 60);
}

TEST_F(UtahRepairTest, NoEmployeeNumberLeavesTheTablesAlone) {
    const auto single = add_table("Single", 0);
    add_state(1, "Single", 0);
    EXPECT_EQ(RepairUtahTables(), 0);
    EXPECT_EQ(id_of(single), 0);
}

TEST(AutoEntryTest, TheSwitchFollowsTheOptionAndTheStoreTheCompany) {
    const auto saved = GLO;
    const auto folder = DATAPATH;
    DATAPATH = "/data/co1";
    GLO.EASYAUTOENTRY = 1;
    ASSERT_TRUE(ProcedureTable::instance().find("TOGGLEEASYAUTOENTRYPR"));
    (void)ProcedureTable::instance().call("TOGGLEEASYAUTOENTRYPR");
    EXPECT_TRUE(EasyAutoEntry().on());
    EXPECT_EQ(EasyAutoEntry().store(), "/data/co1/EasyAutoEntry.db");

    framework::Control entry(1, framework::ControlKind::Entry, "?NAME", "Smith");
    framework::remember_typed("FORM?NAME", entry);
    DATAPATH = "/data/co2";
    GLO.EASYAUTOENTRY = 0;
    (void)ProcedureTable::instance().call("TOGGLEEASYAUTOENTRYPR");
    EXPECT_FALSE(EasyAutoEntry().on());
    EXPECT_EQ(EasyAutoEntry().store(), "/data/co2/EasyAutoEntry.db");
    EXPECT_TRUE(framework::typed_history("FORM?NAME", "").empty());  // the other company's entries
    GLO = saved;
    DATAPATH = folder;
}

}  // namespace
}  // namespace qal::employees::testing
