// The federal table form, its bracket forms and the two federal viewers, driven by script.
#include "core/ProcedureRegistration.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "setup/UpdatePRFedTax.h"
#include "setup/ViewFedTaxesByYear.h"
#include "setup/tests/federal_fixture.h"

namespace qal::setup::testing {
namespace {

class FederalWindowsTest : public FederalTest {
  protected:
    // The seeded years, with 2024 in the PRTAXYR buffer.
    FederalWindowsTest() {
        seed();
        EXPECT_TRUE(load_year(2024));
    }

    // Opens the form on the 2024 table of that name.
    // The form is the options window's own: it is opened directly, not by name.
    int open_table(const std::string& name, int request) {
        EXPECT_TRUE(table(2024, name));
        return open_form(request);
    }
    static int open_form(int request) {
        framework::global_request() = request;
        framework::global_response() = framework::NoResponse;
        (void)core::RunWindow<UpdatePRFedTax>({});
        return framework::global_response();
    }
    static void add_line(std::uint16_t table_id, int schedule, const char* period, const char* minimum,
                         double rate) {
        PrimeFederalLine(table_id);
        PRTI.SecondaryTable = static_cast<std::uint8_t>(schedule);
        PRTI.PayPeriod = period;
        PRTI.Minimum = Decimal::from_text(minimum);
        PRTI.RATE = rate;
        ASSERT_EQ(Access_PRTaxItm().TryInsert(), data::Level::Benign);
    }
};

TEST(FederalTableForm, IsNotExported) {
    EXPECT_FALSE(ProcedureTable::instance().find("UpdatePRFedTax").has_value());
}

TEST_F(FederalWindowsTest, WithTheEditModeOffTheLinesShowButCannotBeChanged) {
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing a Federal Tax Table");
        EXPECT_EQ(w.text("?LOC:PAYPERIOD"), "Annual");
        EXPECT_FALSE(w.enabled("?PRTT:TABLENAME"));
        for (const char* list : {"?STANDARDTABLE", "?ALTERNATETABLE", "?PRE2020TABLE"})
            EXPECT_EQ(w.rows(list), 7) << list;
        EXPECT_EQ(w.cell("?STANDARDTABLE", 1, 1), "6,000");
        EXPECT_EQ(w.cell("?STANDARDTABLE", 1, 2), "10.0000%");
        for (const char* b : {"?INSERT:STANDARD", "?CHANGE:ALTERNATE", "?DELETE:PRE2020"})
            EXPECT_FALSE(w.enabled(b)) << b;
        w.choose("?LOC:PAYPERIOD", "Monthly");
        EXPECT_EQ(w.rows("?STANDARDTABLE"), 0);
        w.press("?OK");
    });
    EXPECT_EQ(open_table("Single", framework::ChangeRecord), framework::RequestCompleted);
}

TEST_F(FederalWindowsTest, TheModeTurnedOffWhileOpenRefusesEachButton) {
    FederalTableEditMode = 1;
    session.expect_message("Cannot Add Line Item", "OK")
        .expect_message("Cannot Change Line Item", "OK")
        .expect_message("Cannot Delete Line Item", "OK");
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        FederalTableEditMode = 0;
        w.select_row("?ALTERNATETABLE", 1);
        w.press("?INSERT:ALTERNATE").press("?CHANGE:ALTERNATE").press("?DELETE:ALTERNATE");
        EXPECT_EQ(w.rows("?ALTERNATETABLE"), 7);
        w.press("?CANCEL");
    });
    open_table("Single", framework::ChangeRecord);
    EXPECT_EQ(session.windows(), std::vector<std::string>{"UpdatePRFedTax"});
    EXPECT_EQ(lines(2024, "Single", 1).size(), 7u);
}

TEST_F(FederalWindowsTest, ANewLineBelongsToTheListAndPayPeriodItWasAddedFrom) {
    FederalTableEditMode = 1;
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        w.choose("?LOC:PAYPERIOD", "Monthly").press("?INSERT:ALTERNATE");
        ASSERT_EQ(w.rows("?ALTERNATETABLE"), 1);
        EXPECT_EQ(w.cell("?ALTERNATETABLE", 1, 1), "1,084");
        EXPECT_EQ(w.rows("?STANDARDTABLE"), 0);
        w.press("?OK");
    });
    session.on_window("UpdatePRFedTaxItem", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Record Will Be Added");
        f.type("?PRTI:MINIMUM", "1084").type("?PRTI:RATE", "10").press("?OK");
    });
    open_table("Single", framework::ChangeRecord);
    EXPECT_EQ(lines(2024, "Single", 1, "Monthly"), std::vector<std::string>{"1084@10"});
}

TEST_F(FederalWindowsTest, DeletingFromOneListDeletesThatListsLine) {
    FederalTableEditMode = 1;
    session.expect_message("Are you sure you want to delete", "Yes");
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        w.select_row("?ALTERNATETABLE", 2);
        w.select_row("?PRE2020TABLE", 7).press("?DELETE:PRE2020");
        EXPECT_EQ(w.rows("?PRE2020TABLE"), 6);
        EXPECT_EQ(w.rows("?ALTERNATETABLE"), 7);
        w.press("?OK");
    });
    open_table("Single", framework::ChangeRecord);
    EXPECT_EQ(lines(2024, "Single", 2).back(), "249725@35");
    EXPECT_EQ(lines(2024, "Single", 1).size(), 7u);
}

TEST_F(FederalWindowsTest, ChangingALineKeepsItsOwnerAndTheHistoryKeyRecallsTheLastSaved) {
    FederalTableEditMode = 1;
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        w.select_row("?STANDARDTABLE", 1).press("?CHANGE:STANDARD");
        w.select_row("?STANDARDTABLE", 2).press("?CHANGE:STANDARD");
        w.press("?OK");
    });
    session.next_window("UpdatePRFedTaxItem", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Record Will Be Changed");
        EXPECT_EQ(f.text("?PRTI:MINIMUM"), "6,000");
        f.type("?PRTI:MINIMUM", "6100").press("?OK");
    });
    session.next_window("UpdatePRFedTaxItem", [](WindowDriver& f) {
        f.focus("?PRTI:MINIMUM").press_key(framework::key::CtrlH);
        EXPECT_EQ(f.text("?PRTI:MINIMUM"), "6,100");
        f.type("?PRTI:MINIMUM", "17700").press("?OK");
    });
    open_table("Single", framework::ChangeRecord);
    EXPECT_EQ(lines(2024, "Single", 0)[0], "6100@10");
    EXPECT_EQ(lines(2024, "Single", 0)[1], "17700@12");
}

TEST_F(FederalWindowsTest, AReadOnlyUserIsRefusedAtOkAndAtEveryListButton) {
    FederalTableEditMode = 1;
    SETUPREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        w.press("?INSERT:STANDARD").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_table("Married", framework::ChangeRecord), framework::RequestCancelled);
    EXPECT_EQ(session.windows(), std::vector<std::string>{"UpdatePRFedTax"});
    EXPECT_EQ(session.message_transcript().size(), 2u);
}

TEST_F(FederalWindowsTest, ANewTableNeedsANameAndTakesTheYearShown) {
    ASSERT_TRUE(load_year(2026));
    ASSERT_EQ(Relate_PRTaxTbl().Open(), data::Level::Benign);
    for (const auto& t : ReadFederalTables(2026)) {
        ASSERT_EQ(Access_PRTaxTbl().Reget(t.position), data::Level::Benign);
        ASSERT_EQ(Relate_PRTaxTbl().Delete(), data::Level::Benign);
    }
    session.expect_message("No Table Name Selected", "OK");
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding a Federal Tax Table");
        EXPECT_TRUE(w.enabled("?PRTT:TABLENAME"));
        w.press("?OK");
        ASSERT_TRUE(w.is_open());
        w.choose("?PRTT:TABLENAME", "Head of Household").press("?OK");
    });
    ASSERT_TRUE(load_year(2026));
    EXPECT_EQ(open_form(framework::InsertRecord), framework::RequestCompleted);
    const auto tables = ReadFederalTables(2026);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].name, "Head of Household");
}

TEST_F(FederalWindowsTest, AnAbandonedNewTableLeavesNoLinesAndADeletedTableTakesItsLines) {
    FederalTableEditMode = 1;
    const auto lines_before = Access_PRTaxItm().Records();
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        w.press("?INSERT:STANDARD");
        EXPECT_EQ(w.rows("?STANDARDTABLE"), 1);
        w.press("?CANCEL");
    });
    session.on_window("UpdatePRFedTaxItem",
                      [](WindowDriver& f) { f.type("?PRTI:MINIMUM", "100").press("?OK"); });
    EXPECT_EQ(open_form(framework::InsertRecord), framework::RequestCancelled);
    EXPECT_EQ(Access_PRTaxItm().Records(), lines_before);

    session.expect_message("Are you sure you want to delete", "Yes");
    EXPECT_EQ(open_table("Married", framework::DeleteRecord), framework::RequestCompleted);
    EXPECT_FALSE(table(2024, "Married"));
    EXPECT_EQ(Access_PRTaxItm().Records(), lines_before - 21);
}

TEST_F(FederalWindowsTest, DailyMinimumsShowInCentsInTheFormAndRoundedInTheViewer) {
    const auto single = table(2024, "Single");
    ASSERT_TRUE(single);
    add_line(single->id, 0, "Daily", "57.69", 6.2);
    add_line(single->id, 1, "Daily", "60", 12);
    add_line(single->id, 2, "Daily", "70", 22);
    add_line(single->id, 0, "Daily", "80", 24);
    GLO.LISTBOXGREENBAR = 9;
    session.on_window("UpdatePRFedTax", [](WindowDriver& w) {
        w.choose("?LOC:PAYPERIOD", "Daily");
        EXPECT_EQ(w.cell("?STANDARDTABLE", 1, 1), "57.69");
        w.choose("?LOC:PAYPERIOD", "Annual");
        EXPECT_EQ(w.cell("?STANDARDTABLE", 1, 1), "6,000");
        w.press("?CANCEL");
    });
    open_table("Single", framework::ChangeRecord);

    session.on_window("ViewPRTaxTbl", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Viewing a Federal Tax Table");
        EXPECT_EQ(w.text("?LOC:TIMEFRAME"), "Annual");
        EXPECT_EQ(w.rows("?STANDARDLIST"), 7);
        EXPECT_EQ(w.cell("?STANDARDLIST", 1, 1), "6,000");
        w.choose("?LOC:TIMEFRAME", "Daily");
        ASSERT_EQ(w.rows("?STANDARDLIST"), 2);
        EXPECT_EQ(w.cell("?STANDARDLIST", 1, 1), "57.70");
        EXPECT_EQ(w.cell("?STANDARDLIST", 1, 2), "6%");
        // One shading count runs over the three lists in reading order: 57.69, 60, 70, 80.
        EXPECT_EQ(w.look("?STANDARDLIST", 1, 1).bg, 9);
        EXPECT_EQ(w.look("?ALTERNATELIST", 1, 1).bg, -1);
        EXPECT_EQ(w.look("?PRE2020LIST", 1, 2).bg, 9);
        EXPECT_EQ(w.look("?STANDARDLIST", 2, 2).bg, -1);
        w.choose("?LOC:TIMEFRAME", "Weekly");
        EXPECT_EQ(w.rows("?STANDARDLIST") + w.rows("?ALTERNATELIST") + w.rows("?PRE2020LIST"), 0);
        w.press("?CLOSE");
    });
    ASSERT_TRUE(table(2024, "Single"));
    open("ViewPRTaxTbl");
}

TEST_F(FederalWindowsTest, TheLineFormsInViewAndTheirDailyPictures) {
    const auto single = table(2024, "Single");
    ASSERT_TRUE(single);
    add_line(single->id, 0, "Daily", "57.69", 10);
    session.on_window("UpdatePRFedTaxItem", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "View Record");
        EXPECT_EQ(f.text("?PRTI:MINIMUM"), "57.69");
        EXPECT_TRUE(f.window().control("?PRTI:MINIMUM").read_only);
        f.press("?OK");
    });
    session.on_window("UpdatePRFedTaxItem2", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?PRTI:MINIMUM"), "58");
        EXPECT_EQ(f.window().control(1).name(), "?OK");
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRFedTaxItem", framework::ViewRecord), framework::RequestCancelled);
    EXPECT_EQ(open("UpdatePRFedTaxItem2", framework::ViewRecord), framework::RequestCancelled);
}

TEST_F(FederalWindowsTest, TheLineFormRefusesAReadOnlyUser) {
    SETUPREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.expect_message("Are you sure you want to cancel", "Yes");
    ASSERT_TRUE(table(2024, "Single"));
    (void)Access_PRTaxItm().Reget(ReadBracketLines(PRTT.TABLEID).front().position);
    session.on_window("UpdatePRFedTaxItem", [](WindowDriver& f) {
        f.type("?PRTI:MINIMUM", "1").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRFedTaxItem", framework::ChangeRecord), framework::RequestCancelled);
    EXPECT_EQ(lines(2024, "Single", 0).front(), "6000@10");
}

TEST_F(FederalWindowsTest, TheYearGridShowsUpToFourYearsNewestFirst) {
    for (int year : {2026, 2024}) {
        ASSERT_TRUE(load_year(year));
        ASSERT_EQ(Access_PRTAXYR().TryDelete(), data::Level::Benign);
    }
    session.on_window("ViewFedTaxesByYear", [](WindowDriver& w) {
        const auto& columns = w.window().control("?FEDTAXLIST").columns;
        EXPECT_EQ(columns[1].heading, "2025");
        EXPECT_EQ(columns[2].heading, "2023");
        EXPECT_EQ(columns[3].heading, "2022");
        EXPECT_EQ(columns[4].heading, "Year 4");
        const int ss = w.find_row("?FEDTAXLIST", 1, "Social Security Wage Limit");
        ASSERT_GT(ss, 0);
        EXPECT_LE(ss, 14);  // settings stand before the tables
        EXPECT_EQ(w.cell("?FEDTAXLIST", ss, 2), "176,100");
        EXPECT_EQ(w.cell("?FEDTAXLIST", ss, 4), "147,000");
        EXPECT_EQ(w.cell("?FEDTAXLIST", w.find_row("?FEDTAXLIST", 1, "Medicare Rate"), 2), "1.45%");
        EXPECT_EQ(w.cell("?FEDTAXLIST", w.find_row("?FEDTAXLIST", 1, "Medicare Wage Limit"), 2), "");
        EXPECT_EQ(w.cell("?FEDTAXLIST", w.find_row("?FEDTAXLIST", 1, "Single Table Minimum 1"), 2), "6,400");
        EXPECT_GT(w.find_row("?FEDTAXLIST", 1, "Alternate Married Table Rate 3"), 0);
        EXPECT_GT(w.find_row("?FEDTAXLIST", 1, "Single Table Minimum 1"), 14);
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("ViewFedTaxesByYear"), framework::RequestCompleted);
}

TEST_F(FederalWindowsTest, TheYearGridOrdersLinesByPayPeriodScheduleThenAmount) {
    ASSERT_TRUE(table(2026, "Single"));
    const auto single = PRTT.TABLEID;
    add_line(single, 0, "Monthly", "900", 12);
    add_line(single, 0, "Monthly", "100", 10);
    session.on_window("ViewFedTaxesByYear", [](WindowDriver& w) {
        const auto at = [&](const char* d) { return w.find_row("?FEDTAXLIST", 1, d); };
        ASSERT_GT(at("Single Table Minimum 2"), 0);
        EXPECT_EQ(at("Single Table Rate 1"), at("Single Table Minimum 1") + 1);
        EXPECT_EQ(at("Single Table Minimum 2"), at("Single Table Rate 1") + 1);
        EXPECT_LT(at("Single Table Rate 7"), at("Alternate Single Table Minimum 1"));
        EXPECT_LT(at("Alternate Single Table Rate 7"), at("Single Monthly Table Minimum 1"));
        EXPECT_EQ(w.cell("?FEDTAXLIST", at("Single Monthly Table Minimum 1"), 2), "100");
        EXPECT_EQ(w.cell("?FEDTAXLIST", at("Single Monthly Table Minimum 2"), 2), "900");
        EXPECT_LT(at("Single Monthly Table Rate 2"), at("Married Table Minimum 1"));
        w.press("?CLOSE");
    });
    open("ViewFedTaxesByYear");
}

TEST_F(FederalWindowsTest, NoYearsGiveAnEmptyGrid) {
    Access_PRTAXYR().Set();
    while (Access_PRTAXYR().Next() == data::Level::Benign) (void)Access_PRTAXYR().TryDelete();
    session.on_window("ViewFedTaxesByYear", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?FEDTAXLIST"), 0);
        EXPECT_EQ(w.window().control("?FEDTAXLIST").columns[1].heading, "Year 1");
        w.press("?CLOSE");
    });
    open("ViewFedTaxesByYear");
}

}  // namespace
}  // namespace qal::setup::testing
