// State tax tables: the parts each state shows, Oregon's deduction limits, the Connecticut
// lines, and the tax table picker.
#include <set>

#include "setup/tests/state_fixture.h"

#include "platform/framework/keys.h"

namespace qal::setup::testing {
namespace {

class TaxTableTest : public StateTest {};

// Whether the control shows once the tab holding it is chosen (a tab the form hides stays unchosen).
bool visible_on_its_tab(WindowDriver& f, const char* control) {
    auto& w = f.window();
    for (int n = w.number(control); n > 0; n = w.control(n).parent) {
        const auto& c = w.control(n);
        if (c.kind() != ControlKind::Tab) continue;
        if (!c.hidden) f.choose(w.control(c.parent).name(), c.name());
        break;
    }
    return f.visible(control);
}

TEST_F(TaxTableTest, FormsCarryTheirPromptsTipsAndTheUtahWorksheet) {
    add_state("UT", "Utah");
    session.next_window("UpdatePRTaxTbl", [](WindowDriver& f) {
        const std::pair<const char*, const char*> texts[] = {
            {"?PRTT:EXEMPTION1:PROMPT", "First Exemption"},
            {"?PRTT:STDEDAMT:PROMPT", "Annual Amount"},
            {"?PRTT:GAMINIMUM:PROMPT", "Minimum of Range"},
            {"?UTAHLINE1", "1. Utah taxable wages"},
            {"?PRTT:STDTAXCREDIT:3:PROMPT", "4. Line 1 minus"},
            {"?UTAHLINE7:2", "line 2 minus line 6 (not less than 0)"},
        };
        for (const auto& [c, text] : texts) EXPECT_EQ(f.text(c), text) << c;
        EXPECT_TRUE(visible_on_its_tab(f, "?UTAHLINE6"));
        EXPECT_EQ(f.window().control("?PRTT:EXEMPTION2").tip, "Value of second personal exemption");
        f.press("?CANCEL");
    });
    open("UpdatePRTaxTbl", InsertRecord);
    ASSERT_TRUE(load_state("UT"));
    session.next_window("UpdatePRState", [](WindowDriver& f) {
        EXPECT_EQ(f.window().control("?PRS:UNEMPWAGELIMITE").tip,
                  "Indicate the wage limit at which unemployment deduction stops");
        EXPECT_EQ(f.window().control("?PRS:LBBASE").tip, "Select the Liability Insurance calculation method");
        f.press("?CANCEL");
    });
    open("UpdatePRState", ChangeRecord);
    session.next_window("UpdatePRLocal", [](WindowDriver& f) {
        EXPECT_EQ(f.window().control("?PRLO:TAXID").tip, "Local Tax Identification Number");
        f.press("?CANCEL");
    });
    open("UpdatePRLocal", InsertRecord);
}

TEST_F(TaxTableTest, EachStateShowsItsOwnParts) {
    struct Case {
        const char* state;
        const char* method;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {"CT",
         "P",
         {"?PRTT:CTFILINGSTATUS", "?GROUP2", "?GROUP1", "?BROWSE:2", "?CTEXEMPTIONS"},
         {"?GROUP5", "?UTAHTAB"}},
        {"UT", "A", {"?UTAHTAB", "?PRTT:TABLENAME"}, {"?TAB2", "?TAB3", "?GROUP1", "?GROUP5"}},
        {"OR", "A", {"?LIST:FEDLIMIT", "?GROUP5"}, {"?BROWSE:2", "?INSERT", "?CTEXEMPTIONS", "?GROUP2"}},
        {"OK", "A", {"?OKLAHOMA", "?BROWSE:2"}, {"?LIST:FEDLIMIT", "?PRTT:CTFILINGSTATUS"}},
    };
    for (const auto& c : cases) {
        add_state(c.state, c.state);
        PRS.StandardDed = c.method;
        session.next_window("UpdatePRTaxTbl", [&](WindowDriver& f) {
            EXPECT_EQ(f.title(), "Adding a State Tax Table  (New)");
            for (const char* s : c.shown) EXPECT_TRUE(visible_on_its_tab(f, s)) << c.state << " " << s;
            for (const char* h : c.hidden) EXPECT_FALSE(visible_on_its_tab(f, h)) << c.state << " " << h;
            f.press("?CANCEL");
        });
        open("UpdatePRTaxTbl", InsertRecord);
    }
}

TEST_F(TaxTableTest, OregonLinesShowTheirDeductionLimitAndTheLineFormStoresTheChoice) {
    add_state("OR", "Oregon");
    const auto id = add_table("OR", "Single");
    add_item(id, "0", 4.75, 0, "10000");
    add_item(id, "3650", 6.75, 0, "0");
    add_item(id, "9200", 8.75, 0, "8500");
    session.on_window("UpdatePRTaxTbl", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a State Tax Table  (Single)");
        f.choose("?SHEET1", "?TAB2");
        EXPECT_EQ(f.cell("?LIST:FEDLIMIT", 1, 3), "All");
        EXPECT_EQ(f.cell("?LIST:FEDLIMIT", 2, 3), "None");
        EXPECT_EQ(f.cell("?LIST:FEDLIMIT", 3, 3), "8,500");
        f.select_row("?LIST:FEDLIMIT", 3).press("?CHANGE:FEDLIMIT");
        EXPECT_EQ(f.cell("?LIST:FEDLIMIT", 3, 3), "All");
        f.press("?INSERT:FEDLIMIT");
        EXPECT_EQ(f.cell("?LIST:FEDLIMIT", 4, 3), "None");
        f.press("?OK");
    });
    session.next_window("UpdatePRTaxItm", [](WindowDriver& l) {
        EXPECT_EQ(l.title(), "Changing a Line Item");
        EXPECT_EQ(l.window().control("?FEDLIMITTYPE").choice, 2);  // specified amount
        l.choose("?FEDLIMITTYPE", "All federal tax can be deducted").press("?OK");
    });
    session.next_window("UpdatePRTaxItm", [](WindowDriver& l) {
        EXPECT_EQ(l.window().control("?FEDLIMITTYPE").choice, 3);  // a new line deducts none
        l.type("?PRTI:MINIMUM", "50000").type("?PRTI:RATE", "9.9").type("?PRTI:AMOUNT", "2500").press("?OK");
    });
    ASSERT_TRUE(load_state("OR"));
    EXPECT_EQ(open("UpdatePRTaxTbl", ChangeRecord), RequestCompleted);
    const auto sid = std::to_string(id);
    EXPECT_EQ(items(), (std::vector<std::string>{sid + "/0/0/4.75", sid + "/0/3650/6.75",
                                                 sid + "/0/9200/8.75", sid + "/0/50000/9.9"}));
}

TEST_F(TaxTableTest, ConnecticutListsKeepTheirOwnItemTypes) {
    add_state("CT", "Connecticut");
    const auto id = add_table("CT", "A");
    add_item(id, "0", 3.0);
    session.on_window("UpdatePRTaxTbl", [](WindowDriver& f) {
        f.choose("?SHEET1", "Tax Calculation Table")
            .press("?CTEXEMPTIONS")
            .press("?CTTAXCREDITS")
            .press("?CANCEL");
    });
    session.on_window("UpdateCTExemptions", [](WindowDriver& l) {
        EXPECT_EQ(l.rows("?BROWSE:1"), 0);
        l.press("?INSERT").type("?EIP:1", "24000").type("?EIP:2", "12000").press_key(key::Enter);
        l.press("?CLOSE");
    });
    session.on_window("UpdateCTCredits", [](WindowDriver& l) {
        EXPECT_EQ(l.rows("?BROWSE:1"), 0);  // neither brackets nor exemptions
        l.press("?INSERT").type("?EIP:1", "15000").type("?EIP:2", ".75").press_key(key::Enter);
        EXPECT_EQ(l.cell("?BROWSE:1", 1, 2), "0.75");
        l.press("?CLOSE");
    });
    ASSERT_TRUE(load_state("CT"));
    open("UpdatePRTaxTbl", ChangeRecord);
    const auto sid = std::to_string(id);
    EXPECT_EQ(items(),
              (std::vector<std::string>{sid + "/0/0/3", sid + "/1/24000/12000", sid + "/2/15000/0.75"}));
}

TEST_F(TaxTableTest, LinesOfACancelledNewTableAreRemoved) {
    add_state("GA", "Georgia");
    session.on_window("UpdatePRTaxTbl", [](WindowDriver& f) {
        f.choose("?SHEET1", "Tax Calculation Table");
        f.press("?INSERT").type("?EIP:1", "750").type("?EIP:2", "1").press_key(key::Enter);
        EXPECT_EQ(f.rows("?BROWSE:2"), 1);
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_state("GA"));
    EXPECT_EQ(open("UpdatePRTaxTbl", InsertRecord), RequestCancelled);
    EXPECT_EQ(rows(Access_PRTaxTbl()), 0);
    EXPECT_TRUE(items().empty());
}

// A bracket typed in place and left by OK without Enter is stored, not dropped.
TEST_F(TaxTableTest, ABracketLeftInEditByOkIsStored) {
    add_state("GA", "Georgia");
    session.on_window("UpdatePRTaxTbl", [](WindowDriver& f) {
        f.type("?PRTT:TABLENAME", "Single").choose("?SHEET1", "Tax Calculation Table");
        f.press("?INSERT").type("?EIP:1", "750").type("?EIP:2", "1").press("?OK");
    });
    ASSERT_TRUE(load_state("GA"));
    EXPECT_EQ(open("UpdatePRTaxTbl", InsertRecord), RequestCompleted);
    EXPECT_EQ(rows(Access_PRTaxTbl()), 1);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_NE(items()[0].find("/0/750/1"), std::string::npos) << items()[0];
}

TEST_F(TaxTableTest, PickerComparesTheStateIdAsAValue) {
    add_table("OH", "Single");
    add_table("OH", "Married");
    add_table("PA", "Flat");
    for (auto [filter, count] :
         {std::pair{"OH", 2}, std::pair{"OH x", 0}, std::pair{"OH' OR '1'='1", 0}, std::pair{"", 0}}) {
        ReportFilter = filter;
        session.next_window("BrowsePRTaxTabl", [count](WindowDriver& w) {
            EXPECT_EQ(w.rows("?BROWSE:1"), count);
            EXPECT_EQ(w.enabled("?SENDTO"), count > 0);
            w.press("?CLOSE");
        });
        EXPECT_EQ(open("BrowsePRTaxTabl"), RequestCompleted);
    }
    ReportFilter = "OH";
    session.next_window("BrowsePRTaxTabl",
                        [](WindowDriver& w) { w.select_row("?BROWSE:1", 2).press("?SELECT:2"); });
    EXPECT_EQ(open("BrowsePRTaxTabl", SelectRecord), RequestCompleted);
    EXPECT_EQ(PRTT.TableName.clip(), "Married");
    ReportFilter = "";
}

TEST_F(TaxTableTest, OklahomaFiguresStayInTheBufferUntilTheTableIsSaved) {
    add_state("OK", "Oklahoma");
    add_table("OK", "Single");
    session.on_window("UpdatePRTaxTbl", [](WindowDriver& f) { f.press("?OKLAHOMA").press("?OK"); });
    session.on_window("UpdateOKSpecial", [](WindowDriver& o) {
        o.choose("?PRTT:FEDERALMARITALSTATUS", "Married").type("?PRTT:ADDTABLEMAXIMUM", "12000").press("?OK");
    });
    ASSERT_TRUE(load_state("OK"));
    open("UpdatePRTaxTbl", ChangeRecord);
    PRTT.TABLEID = 1;
    ASSERT_EQ(Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID), data::Level::Benign);
    EXPECT_EQ(PRTT.FEDERALMARITALSTATUS.clip(), "M");
    EXPECT_EQ(PRTT.ADDTABLEMAXIMUM.to_string(), "12000");
}

}  // namespace
}  // namespace qal::setup::testing

namespace qal::setup::testing {
namespace {

class RowNumberTest : public StateTest {};

// Brackets, workers-comp and liability rows each get their own record number from the file.
TEST_F(RowNumberTest, RateAndBracketRowsAreNumberedByTheirFile) {
    add_state("OH", "Ohio");
    const auto table = add_table("OH", "Single");
    add_item(table, "0", 1);
    add_item(table, "1000", 2);
    add_item(0, "0", 2.5, 0, "0", "CLEV");
    add_wc("OH", "5403", 1, 0);
    add_wc("OH", "8810", 1, 0);
    add_lb("OH", "GL1", 1, 0);
    add_lb("OH", "GL2", 1, 0);
    const auto ids = [](data::FileManager& f, const char* field) {
        std::set<long long> seen;
        f.Set();
        while (f.Next() == data::Level::Benign) {
            const auto id = f.Get(field).value_or(Value()).as_int();
            EXPECT_NE(id, 0) << field;
            seen.insert(id);
        }
        return seen.size();
    };
    EXPECT_EQ(ids(Access_PRTaxItm(), "PRTI:RECORDID"), 3u);
    EXPECT_EQ(ids(Access_PRStWC(), "PRSW:RECORDID"), 2u);
    EXPECT_EQ(ids(Access_PRStLiab(), "PRSL:RECORDID"), 2u);
}

}  // namespace
}  // namespace qal::setup::testing
