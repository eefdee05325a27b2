// The employee's state and locality assignments.
#include <sqlite3.h>

#include "employees/RepairEmployeeKeys.h"
#include "employees/tests/employee_fixture.h"
#include "platform/data/database.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/keys.h"

namespace qal::employees::testing {
namespace {

class EmployeeStateTaxTest : public EmployeeTest {
  protected:
    void SetUp() override {
        add_state("CA", "California", 1);
        add_state("NV", "Nevada", 0);
        add_state("UT", "Utah", 1);
    }
    static void add_state(const std::string& id, const std::string& name, int tax) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        PRS.StateName = name;
        PRS.Tax = static_cast<std::uint8_t>(tax);
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    }
    // A withholding table; numbered false leaves it without an id, as old Utah tables are.
    static std::uint16_t add_table(const std::string& state, const std::string& name, bool numbered = true) {
        auto& t = Access_PRTaxTbl();
        EXPECT_EQ(t.PrimeRecord(), data::Level::Benign);
        PRTT.StateID = state;
        PRTT.TableName = name;
        EXPECT_EQ(t.TryInsert(), data::Level::Benign);
        if (!numbered) {
            PRTT.TABLEID = 0;
            EXPECT_EQ(t.TryUpdate(), data::Level::Benign);
        }
        return PRTT.TABLEID;
    }
    static std::vector<std::uint16_t> table_ids(const std::string& state) {
        std::vector<std::uint16_t> ids;
        auto& t = Access_PRTaxTbl();
        t.Set();
        while (t.Next() == data::Level::Benign)
            if (PRTT.StateID == state) ids.push_back(PRTT.TABLEID);
        return ids;
    }
    static void add_employee_state(const std::string& state, std::uint16_t table = 0) {
        PRES = PREmpSRecord{};
        PRES.EmployeeID = 7;
        PRES.StateID = state;
        PRES.TaxTable = table;
        ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    }
    static bool load_employee_state(const std::string& state) {
        PRES = PREmpSRecord{};
        PRES.EmployeeID = 7;
        PRES.StateID = state;
        return Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) == data::Level::Benign;
    }
};

TEST_F(EmployeeStateTaxTest, NewStateNeedsATableWhenTheStateTaxes) {
    add_table("CA", "Single");
    const auto married = add_table("CA", "Married");
    add_table("NV", "Other");
    session.expect_message("Required Field Missing", "OK");
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding an Employee State Tax Record  (New)");
        EXPECT_FALSE(f.visible("?PRES:TOTALEXEMPTAMOUNT"));
        f.type("?PRES:STATEID", "CA");
        EXPECT_EQ(f.text("?PRS:STATENAME"), "California");
        f.type("?PRES:EXEMPTIONS", "2").type("?PRES:ADDITIONALSTATE", "12.50");
        f.press("?OK");
        EXPECT_TRUE(f.is_open());
        f.choose("?TABLENAME", "Married").press("?OK");
    });
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 7;
    EXPECT_EQ(open("UpdatePREmployeeStateTax", InsertRecord), RequestCompleted);
    ASSERT_TRUE(load_employee_state("CA"));
    EXPECT_EQ(PRES.TaxTable, married);
    EXPECT_EQ(PRES.EXEMPTIONS, 2);
    EXPECT_EQ(PRES.AdditionalState.to_string(2), "12.50");
}

TEST_F(EmployeeStateTaxTest, StateWithoutTaxSavesWithoutATable) {
    session.on_window("UpdatePREmployeeStateTax",
                      [](WindowDriver& f) { f.type("?PRES:STATEID", "NV").press_key(key::F10); });
    PRES = PREmpSRecord{};
    EXPECT_EQ(open("UpdatePREmployeeStateTax", InsertRecord), RequestCompleted);
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(PRES.TaxTable, 0);
}

TEST_F(EmployeeStateTaxTest, UnknownStateOpensThePickerAndACancelKeepsTheFocus) {
    session.next_window("BrowsePRState", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.next_window("BrowsePRState", [](WindowDriver& p) {
        PRS = PRStateRecord{};
        PRS.StateID = "NV";
        ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), data::Level::Benign);
        p.press("?SELECT");
    });
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        f.type("?PRES:STATEID", "XX");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRES:STATEID"));
        f.type("?PRES:STATEID", "ZZ");  // picked Nevada
        EXPECT_EQ(f.text("?PRES:STATEID"), "NV");
        EXPECT_EQ(f.text("?PRS:STATENAME"), "Nevada");
        f.press("?CANCEL");
    });
    PRES = PREmpSRecord{};
    EXPECT_EQ(open("UpdatePREmployeeStateTax", InsertRecord), RequestCancelled);
}

// A state the employee already has (as the mailing state adds it) is refused; the row stays one.
TEST_F(EmployeeStateTaxTest, AStateTheEmployeeHasIsRefused) {
    add_employee_state("NV");
    session.expect_message("Duplicate State", "OK");
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        f.type("?PRES:STATEID", "NV").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 7;
    EXPECT_EQ(open("UpdatePREmployeeStateTax", InsertRecord), RequestCancelled);
    int rows = 0;
    auto& f = Access_PREmpS();
    f.Set();
    while (f.Next() == data::Level::Benign) rows += PRES.EmployeeID == 7 && PRES.StateID == "NV";
    EXPECT_EQ(rows, 1);
    // Nor can another writer add it.
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 7;
    PRES.StateID = "NV";
    EXPECT_NE(Access_PREmpS().TryInsert(), data::Level::Benign);
}

// A company written before a state could be refused holds it twice: the row with figures keeps
// its settings and takes the other's figures.
TEST_F(EmployeeStateTaxTest, AStateHeldTwiceIsMergedIntoTheRowWithFigures) {
    data::close_thread_connection();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((company.folder() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP INDEX \"PREmpS.KEYEMPLOYEESTATE\"", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const auto add = [](const char* state, std::uint16_t table, std::uint8_t exemptions, const char* tax) {
        PRES = PREmpSRecord{};
        PRES.EmployeeID = 7;
        PRES.StateID = state;
        PRES.TaxTable = table;
        PRES.EXEMPTIONS = exemptions;
        PRES.YTDStateTax = Decimal::from_text(tax);
        PRES.MTDStateOtherPay = Decimal::from_text(tax);
        ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    };
    add("NV", 9, 2, "0");        // added by the mailing state: no figures
    add("NV", 5, 1, "52.20");    // the clerk's, posted to
    add("CA", 3, 0, "9999.99");  // one of its own
    session.expect_message("Employee States Merged", "OK");
    EXPECT_TRUE(MergeEmployeeStates());
    std::vector<std::tuple<std::string, int, int, std::string>> rows;
    auto& f = Access_PREmpS();
    f.Set(PRES_KEYEMPLOYEESTATE);
    while (f.Next() == data::Level::Benign)
        rows.emplace_back(PRES.StateID.clip(), PRES.TaxTable, PRES.EXEMPTIONS, PRES.YTDStateTax.to_string(2));
    EXPECT_EQ(rows, (std::vector<std::tuple<std::string, int, int, std::string>>{{"CA", 3, 0, "9999.99"},
                                                                                 {"NV", 5, 1, "52.20"}}));
    EXPECT_TRUE(MergeEmployeeStates());  // nothing left to merge: no message
}

TEST_F(EmployeeStateTaxTest, ChangeKeepsTheStateAndTitlesTheEmployee) {
    add_employee_state("NV");
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing an Employee State Tax Record  (7 Ada Lovelace)");
        EXPECT_FALSE(f.enabled("?CALLLOOKUP"));
        EXPECT_TRUE(f.window().control("?PRES:STATEID").read_only);
        f.choose("?PRES:ADDITIONALSTATETYPE", "Percent of Gross");
        EXPECT_EQ(f.window().control("?PRES:ADDITIONALSTATE").picture, "@n-11.2~%~b");
        f.type("?PRES:ADDITIONALSTATE", "1.5");
        f.choose("?PRES:ADDITIONALSTATETYPE", "Amount per Posting");
        EXPECT_EQ(f.window().control("?PRES:ADDITIONALSTATE").picture, "@n-11.2b");
        f.press("?OK");
    });
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(open("UpdatePREmployeeStateTax", ChangeRecord), RequestCompleted);
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(PRES.AdditionalStateType, 0);
    EXPECT_EQ(PRES.AdditionalState.to_string(2), "1.50");
}

TEST_F(EmployeeStateTaxTest, ReadOnlyUserIsRefusedOnOkTheYearButtonsAndDelete) {
    add_employee_state("NV");
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        f.type("?PRES:EXEMPTIONS", "3").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?INSERT");  // the prior figures' form does not open
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(open("UpdatePREmployeeStateTax", ChangeRecord), RequestCancelled);
    session.expect_message("Insufficient Access", "OK");
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(open("UpdatePREmployeeStateTax", DeleteRecord), RequestCancelled);
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(PRES.EXEMPTIONS, 0);
}

TEST_F(EmployeeStateTaxTest, DeleteAsksAndRemovesTheRow) {
    add_employee_state("NV");
    session.expect_message("Confirm Delete", "&Yes");
    ASSERT_TRUE(load_employee_state("NV"));
    EXPECT_EQ(open("UpdatePREmployeeStateTax", DeleteRecord), RequestCompleted);
    EXPECT_FALSE(load_employee_state("NV"));
}

TEST_F(EmployeeStateTaxTest, UtahTablesAreNumberedOnlyWhenTheStateIsSaved) {
    const auto single = add_table("UT", "Single");
    add_table("UT", "Married", false);  // the file's unique key allows one table without an id
    add_employee_state("UT");
    PRE.FedMaritalStatus = "Married";
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) { f.press("?OK"); });
    ASSERT_TRUE(load_employee_state("UT"));
    EXPECT_EQ(open("UpdatePREmployeeStateTax", ViewRecord), RequestCancelled);
    EXPECT_EQ(table_ids("UT"), (std::vector<std::uint16_t>{single, 0}));  // viewing writes nothing
    ASSERT_TRUE(load_employee_state("UT"));
    EXPECT_EQ(PRES.TaxTable, 0);
    EXPECT_EQ(open("UpdatePREmployeeStateTax", ChangeRecord), RequestCompleted);
    const auto ids = table_ids("UT");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], single);
    EXPECT_NE(ids[1], 0);
    EXPECT_NE(ids[1], single);
    ASSERT_TRUE(load_employee_state("UT"));
    EXPECT_EQ(PRES.TaxTable, ids[1]);  // the Married table, numbered by the file
}

TEST_F(EmployeeStateTaxTest, UtahEmployeeTakesTheTableOfTheFederalStatus) {
    const auto single = add_table("UT", "Single");
    const auto married = add_table("UT", "MARRIED");
    for (const auto& [status, expected] : {std::pair{"Married", married}, std::pair{"Single", single},
                                           std::pair{"Head of Household", single}}) {
        PRE.FedMaritalStatus = status;
        add_employee_state("UT");
        session.next_window("UpdatePREmployeeStateTax", [](WindowDriver& f) { f.press("?OK"); });
        ASSERT_TRUE(load_employee_state("UT"));
        EXPECT_EQ(open("UpdatePREmployeeStateTax", ChangeRecord), RequestCompleted);
        ASSERT_TRUE(load_employee_state("UT"));
        EXPECT_EQ(PRES.TaxTable, expected) << status;
        ASSERT_EQ(Access_PREmpS().TryDelete(), data::Level::Benign);
    }
}

TEST_F(EmployeeStateTaxTest, MonthFiguresShowBesideTheCurrentYearOnly) {
    add_employee_state("NV");
    ASSERT_TRUE(load_employee_state("NV"));
    PRES.MTDStateGross = Decimal::from_text("1234.56");
    ASSERT_EQ(Access_PREmpS().TryUpdate(), data::Level::Benign);
    for (int year : {2025, 2026}) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = 7;
        PRPS.StateID = "NV";
        PRPS.EarningsYear = static_cast<std::uint16_t>(year);
        PRPS.Q1StateGrossUser = Decimal::from_text(year == 2025 ? "100.00" : "200.00");
        ASSERT_EQ(Access_PRPriorS().TryInsert(), data::Level::Benign);
    }
    CurrentFiscalYear = 2026;
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        ASSERT_EQ(f.rows("?LIST"), 2);
        f.select_row("?LIST", 1);
        EXPECT_FALSE(f.visible("?MONTHGROUP"));
        EXPECT_EQ(f.text("?PRPS:Q1STATEGROSSUSER"), "100.00");
        f.select_row("?LIST", 2);
        EXPECT_TRUE(f.visible("?MONTHGROUP"));
        EXPECT_EQ(f.text("?PRPS:Q1STATEGROSSUSER"), "200.00");
        EXPECT_EQ(f.text("?PRES:MTDSTATEGROSS"), "1,234.56");
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_employee_state("NV"));
    open("UpdatePREmployeeStateTax", ChangeRecord);
}

TEST_F(EmployeeStateTaxTest, CanadaShowsTheProvinceAndTheExemptAmount) {
    COUNTRY = "Canada";
    session.on_window("UpdatePREmployeeStateTax", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?PRES:STATEID:PROMPT"), "Province");
        EXPECT_TRUE(f.visible("?PRES:TOTALEXEMPTAMOUNT"));
        EXPECT_FALSE(f.visible("?TABLENAME"));
        EXPECT_EQ(f.text("?ROW:STATETAX"), "Provincial Tax");
        f.press("?CANCEL");
    });
    PRES = PREmpSRecord{};
    open("UpdatePREmployeeStateTax", InsertRecord);
}

class EmployeeLocalTaxTest : public EmployeeTest {
  protected:
    void SetUp() override {
        for (auto [id, name, state] :
             {std::tuple{"LA1", "Los Angeles", "CA"}, std::tuple{"RENO", "Reno", "NV"}}) {
            PRLO = PRLocalRecord{};
            PRLO.LocalID = id;
            PRLO.LocalName = name;
            PRLO.StateID = state;
            ASSERT_EQ(Access_PRLocal().TryInsert(), data::Level::Benign);
        }
    }
    static void add_employee_state(const std::string& state) {
        PRES = PREmpSRecord{};
        PRES.EmployeeID = 7;
        PRES.StateID = state;
        ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    }
    static bool load_locality(const std::string& id) {
        PREL = PREmpLRecord{};
        PREL.EmployeeID = 7;
        PREL.LocalityID = id;
        return Access_PREmpL().TryFetch(PREL_KEYEMPLOYEELOCALITY) == data::Level::Benign;
    }
};

TEST_F(EmployeeLocalTaxTest, NewLocalityIsSavedAndTheStatesAreKeptAsValues) {
    add_employee_state("NV");
    add_employee_state("CA");
    ReportFilter = "stale";
    session.on_window("UpdatePREmployeeLocalTax", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding an Employee Local Tax Record");
        EXPECT_EQ(f.text("?PRE:FULLNAME"), "Ada Lovelace");
        f.type("?PREL:LOCALITYID", "RENO");
        EXPECT_EQ(f.text("?LOCALITYNAME"), "Reno");
        f.choose("?PREL:ADDITIONALLOCALTYPE", "Percent of Gross");
        EXPECT_EQ(f.window().control("?PREL:ADDITIONALLOCAL").picture, "@n-11.2b");
        f.type("?PREL:ADDITIONALLOCAL", "2").press("?OK");
    });
    PREL = PREmpLRecord{};
    PREL.EmployeeID = 7;
    EXPECT_EQ(open("UpdatePREmployeeLocalTax", InsertRecord), RequestCompleted);
    ASSERT_TRUE(load_locality("RENO"));
    EXPECT_EQ(PREL.AdditionalLocalType, 1);
    EXPECT_EQ(ReportFilter.clip(), "");  // no expression text is built from the data
    EXPECT_EQ(EmployeeLocalityStates.states, (std::vector<std::string>{"CA", "NV"}));
    EXPECT_TRUE(EmployeeLocalityStates.allows("NV"));
    EXPECT_FALSE(EmployeeLocalityStates.allows("OH"));
    EXPECT_FALSE(EmployeeLocalityStates.allows("NV' OR 'A'='A"));
}

TEST_F(EmployeeLocalTaxTest, EmployeeWithoutStatesAllowsNone) {
    session.on_window("UpdatePREmployeeLocalTax", [](WindowDriver& f) { f.press("?CANCEL"); });
    PREL = PREmpLRecord{};
    open("UpdatePREmployeeLocalTax", InsertRecord);
    EXPECT_TRUE(EmployeeLocalityStates.states.empty());
    EXPECT_EQ(ReportFilter.clip(), "");
}

TEST_F(EmployeeLocalTaxTest, UnknownLocalityOpensThePickerAndChangeKeepsTheLocality) {
    session.next_window("BrowsePRLocal", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.next_window("UpdatePREmployeeLocalTax", [](WindowDriver& f) {
        f.type("?PREL:LOCALITYID", "NOPE");
        EXPECT_EQ(f.window().focus(), f.window().number("?PREL:LOCALITYID"));
        f.type("?PREL:LOCALITYID", "LA1").press("?OK");
    });
    PREL = PREmpLRecord{};
    EXPECT_EQ(open("UpdatePREmployeeLocalTax", InsertRecord), RequestCompleted);
    session.next_window("UpdatePREmployeeLocalTax", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing an Employee Local Tax Record");
        EXPECT_FALSE(f.enabled("?PREL:LOCALITYID"));
        EXPECT_FALSE(f.enabled("?CALLLOOKUP"));
        EXPECT_EQ(f.text("?LOCALITYNAME"), "Los Angeles");
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_locality("LA1"));
    open("UpdatePREmployeeLocalTax", ChangeRecord);
}

TEST_F(EmployeeLocalTaxTest, DeleteAsksAndRemovesTheRowButNotForAReadOnlyUser) {
    PREL = PREmpLRecord{};
    PREL.EmployeeID = 7;
    PREL.LocalityID = "RENO";
    ASSERT_EQ(Access_PREmpL().TryInsert(), data::Level::Benign);
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    ASSERT_TRUE(load_locality("RENO"));
    EXPECT_EQ(open("UpdatePREmployeeLocalTax", DeleteRecord), RequestCancelled);
    PRREADONLY = 0;
    session.expect_message("Confirm Delete", "&Yes");
    ASSERT_TRUE(load_locality("RENO"));
    EXPECT_EQ(open("UpdatePREmployeeLocalTax", DeleteRecord), RequestCompleted);
    EXPECT_FALSE(load_locality("RENO"));
}

TEST_F(EmployeeLocalTaxTest, ReadOnlyUserIsRefusedOnOk) {
    PRREADONLY = 1;
    session.expect_message("User ADM has read only privileges|in the Payroll module.", "OK");
    session.on_window("UpdatePREmployeeLocalTax", [](WindowDriver& f) {
        f.type("?PREL:LOCALITYID", "LA1").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    PREL = PREmpLRecord{};
    EXPECT_EQ(open("UpdatePREmployeeLocalTax", InsertRecord), RequestCancelled);
    EXPECT_FALSE(load_locality("LA1"));
}

}  // namespace
}  // namespace qal::employees::testing
