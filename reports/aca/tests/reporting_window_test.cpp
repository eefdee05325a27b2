// The reporting window through the scripted session: codes stored on the employee the highlight
// leaves and loaded again, tags kept between openings, the reporting year, the employer type, the
// SSN right, read-only refusals and the global changes; and from it the print and the upload.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/data/database.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRPrior.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "reports/aca/tests/aca_company.h"
#include "testing/module/company_sql.h"

namespace qal::reports::aca::testing {
namespace {

using framework::WindowDriver;
namespace fs = std::filesystem;

class ReportingWindowTest : public AcaCompanyTest {
  protected:
    void SetUp() override {
        AcaCompanyTest::SetUp();
        year_ = static_cast<std::uint16_t>(year_of(today()) - (month_of(today()) >= 10 ? 0 : 1));
        for (std::uint32_t id : {1u, 2u, 3u}) {
            const char* last[] = {"", "Archer", "Baker", "Carter"};
            add_employee({.id = id,
                          .first = "Emp",
                          .last = last[id],
                          .ssn = static_cast<std::int32_t>(id * 111111111)});
            add_prior(id, year_);
        }
        add_employee({.id = 4, .first = "Former", .last = "Zed"});  // no figures this year
        add_prior(4, static_cast<std::uint16_t>(year_ - 3));
    }
    static void add_prior(std::uint32_t id, std::uint16_t year) {
        ASSERT_EQ(Access_PRPrior().PrimeRecord(), data::Level::Benign);
        PRP.EmployeeID = id;
        PRP.EarningsYear = year;
        ASSERT_EQ(Access_PRPrior().TryInsert(), data::Level::Benign);
    }
    // The stored row, leaving the buffer the window works on as it was.
    static PREmpRecord employee(std::uint32_t id) {
        const PREmpRecord kept = PRE;
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        const PREmpRecord stored = PRE;
        PRE = kept;
        return stored;
    }
    std::vector<std::uint32_t> stored_tags() {
        std::vector<std::uint32_t> ids;
        auto& ll = Access_LimList();
        ll.Set();
        while (ll.Next() == data::Level::Benign)
            if (LL.LimitsFile == "Health" && LL.ListName == "Tag") ids.push_back(LL.Numeric);
        return ids;
    }
    using ScriptedHandler = framework::ScriptedSession::Handler;
    void run_window(ScriptedHandler h) {
        session.next_window("UpdateHealthCoverageReporting", h);
        framework::global_request() = 0;
        (void)ProcedureTable::instance().call("UpdateHealthCoverageReporting");
    }
    std::uint16_t year_ = 0;
};

TEST_F(ReportingWindowTest, LineCodesAreStoredOnTheEmployeeLeftAndShownAgain) {
    struct Case {
        const char* choice;
        std::array<const char*, 3> months;  // Jan .. Mar
        std::string stored;                 // characters 1-8 of the line 14 string
    };
    const Case cases[] = {
        {"1C all year", {"", "", ""}, "1C      "},
        {"Different by month", {"1E", "1F", ""}, "Di1E1F  "},
        {"None all year", {"", "", ""}, "No      "},
        {"", {"1H", "", "1A"}, "--1H  1A"},
    };
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    for (const Case& c : cases) {
        run_window([&](WindowDriver& w) {
            ASSERT_EQ(w.rows("?LIST:EMPLOYEES"), 3);  // Zed has no figures this year
            EXPECT_EQ(w.cell("?LIST:EMPLOYEES", 1, 3), "Emp Archer");
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            w.choose("?LOC:SERIES1ALL", c.choice);
            if (w.visible("?LOC:SERIES1JAN")) {
                const char* stems[] = {"?LOC:SERIES1JAN", "?LOC:SERIES1FEB", "?LOC:SERIES1MAR"};
                for (int m = 0; m < 3; ++m) w.choose(stems[m], c.months[static_cast<std::size_t>(m)]);
            }
            w.choose("?LOC:STARTMONTH", "05");
            w.select_row("?LIST:EMPLOYEES", 2, 3);  // stores Archer's codes
            EXPECT_EQ(employee(1).Line14Codes.str().substr(0, 8), c.stored) << c.choice;
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            EXPECT_EQ(w.text("?LOC:SERIES1ALL"), c.choice);
            EXPECT_EQ(w.text("?LOC:STARTMONTH"), "05");
            w.press("?OK");
        });
        EXPECT_EQ(employee(1).Line14Codes.str().substr(28, 2), "05");
    }
}

TEST_F(ReportingWindowTest, TagsAreKeptBetweenOpeningsAndANewYearUntagsThem) {
    // a list row of another definition, read after the tags' rows, stays as it is
    for (const char* file : {"Health", "PRLimits"}) {
        ASSERT_EQ(Access_LimList().PrimeRecord(), data::Level::Benign);
        LL.LimitsFile = file;
        LL.LimitID = 1;
        LL.ListName = std::string(file) == "Health" ? "Tag" : "Employees";
        LL.Numeric = 3;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    run_window([](WindowDriver& w) {
        EXPECT_EQ(HealthCoverage().EmployeeTagQueue.at(3).TAG, 1);  // Carter's stored tag
        w.select_row("?LIST:EMPLOYEES", 3, 3).press("?TAG");
        w.select_row("?LIST:EMPLOYEES", 2, 3).press("?TAG");
        w.close();  // the close box keeps what OK keeps
    });
    EXPECT_EQ(stored_tags(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(qal::testing::company_value(company.folder(),
                                          "select count(*) from LimList where LimitsFile = 'PRLimits'"),
              "1");
    run_window([&](WindowDriver& w) {
        EXPECT_EQ(HealthCoverage().EmployeeTagQueue.at(2).TAG, 1);
        w.check("?LOC:INCLUDEUNPAID", true);
        EXPECT_EQ(w.rows("?LIST:EMPLOYEES"), 4);
        w.type("?MOD:REPORTYEAR", std::to_string(year_ - 3));
        w.check("?LOC:INCLUDEUNPAID", false);
        EXPECT_EQ(w.rows("?LIST:EMPLOYEES"), 1);
        EXPECT_EQ(w.cell("?LIST:EMPLOYEES", 1, 3), "Former Zed");
        w.press("?TAGALL").press("?OK");
    });
    EXPECT_EQ(stored_tags(), std::vector<std::uint32_t>{4});
}

TEST_F(ReportingWindowTest, TheEmployerTypeShowsItsTabsAndKeepsTheFilersEntries) {
    run_window([](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?TAB:1094C"));
        w.choose("?LOC:ALE", "Applicable Large Employer (50 or more full time employees)");
        EXPECT_TRUE(w.visible("?TAB:1094C"));
        w.choose("?SHEET", "Form 1094-C");
        w.type("?PRIN:DGENAME", "County Board");
        w.choose("?SHEET", "Form 1094-C (Cont.)");
        w.choose("?LOC:MINIMUMOFFERJAN", "Yes");
        w.choose("?LOC:ALE", "Small Employer (Fewer than 50 full time employees)");
        EXPECT_FALSE(w.visible("?TAB:1095C"));
        w.press("?OK");
    });
    ASSERT_TRUE(FetchFilerRow());
    EXPECT_EQ(PRIN.DGEName.clip(), "County Board");
    EXPECT_EQ(PRIN.MinimumOffer.str().substr(0, 1), "1");
    EXPECT_EQ(IniFile(core::TarnockSetupIniFile()).read("Dornvale Tarnock", "ALE"), "0");
}

TEST_F(ReportingWindowTest, NumbersAreBlankWithoutTheRightAndReadOnlyUsersStoreNothing) {
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    ssn_right(false);
    PRREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    run_window([](WindowDriver& w) {
        w.select_row("?LIST:EMPLOYEES", 1, 3);
        EXPECT_EQ(clip(w.text("?LOC:PRESSN")), "");
        w.choose("?LOC:SERIES1ALL", "1A all year");
        w.press("?APPLYALL");              // refused
        w.press("?TAG").press("?UPLOAD");  // refused
        w.press("?OK");
    });
    EXPECT_TRUE(clip(employee(1).Line14Codes.str()).empty() ||
                employee(1).Line14Codes.str().substr(0, 2) == "--");
    EXPECT_TRUE(stored_tags().empty());
    ssn_right(true);
    PRREADONLY = 0;
    run_window([](WindowDriver& w) {
        w.select_row("?LIST:EMPLOYEES", 1, 3);
        EXPECT_EQ(clip(w.text("?LOC:PRESSN")), "111-11-1111");
        w.press("?OK");
    });
}

TEST_F(ReportingWindowTest, AGlobalChangeAnsweredNoChangesNothingAndYesReachesEveryone) {
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    add_dependent(3, "Kid", "Carter", "", "");
    PRE = employee(1);
    PRE.CoverageMonths = "X";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("Confirm Global Changes", "No");
    session.expect_message("Confirm Global Changes", "Yes");
    session.expect_message("Process Complete", "OK");
    session.expect_message("Confirm Global Changes", "Yes");
    session.expect_message("Process Complete", "OK");
    run_window([&](WindowDriver& w) {
        w.select_row("?LIST:EMPLOYEES", 1, 3);
        w.choose("?LOC:SERIES1ALL", "1B all year").choose("?LOC:SERIES2ALL", "2C all year");
        w.type("?PRE:LOWPREMIUMALL", "85.25");
        w.press("?APPLYALL");  // No
        EXPECT_TRUE(clip(employee(2).Line14Codes.str()).empty() ||
                    employee(2).Line14Codes.str().substr(0, 2) == "--");
        w.press("?APPLYALL");  // Yes
        for (std::uint32_t id : {2u, 3u, 4u}) {
            const PREmpRecord e = employee(id);
            EXPECT_EQ(e.Line14Codes.str().substr(0, 2), "1B") << id;
            EXPECT_EQ(e.Line16Codes.str().substr(0, 2), "2C") << id;
            EXPECT_EQ(e.LOWPREMIUMALL.value(), Decimal::from_text("85.25")) << id;
        }
        w.check("?PRE:SELFINSUREDCOVERAGE", true);
        w.press("?APPLYALLDEP");  // Yes: the employee's own months reach everyone
        w.press("?OK");
    });
    PREP = PREmpDepRecord{};
    auto& deps = Access_PREmpDep();
    deps.Set();
    ASSERT_EQ(deps.Next(), data::Level::Benign);
    EXPECT_EQ(PREP.CoverageMonths.clip(), "X");
    EXPECT_EQ(employee(4).CoverageMonths.clip(), "X");
    EXPECT_EQ(employee(4).SELFINSUREDCOVERAGE, 1);
}

// Every row of the table as the database holds it, one text a row in row order.
std::vector<std::string> stored_employee_rows(const fs::path& folder, const std::string& table = "PREmp") {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open((folder / data::kDatabaseFileName).c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    row += std::string(t ? t : "") + "|";
                }
                rows.push_back(row);
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

TEST_F(ReportingWindowTest, AGlobalChangeWhoseWriteFailsSaysSoOnceAndLeavesEveryEmployeeAsItWas) {
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    add_dependent(3, "Kid", "Carter", "", "");
    for (const char* button : {"?APPLYALL", "?APPLYALLDEP"}) {
        SCOPED_TRACE(button);
        run_window([&](WindowDriver& w) {
            // Archer's codes, then Baker's responsible individual, stored by moving the highlight.
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            w.choose("?LOC:SERIES1ALL", "1B all year");
            w.select_row("?LIST:EMPLOYEES", 2, 3);
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            const std::vector<std::string> before = stored_employee_rows(company.folder());
            ASSERT_EQ(before.size(), 4u);
            // Baker's row refuses the write, so the change reaches no one.
            ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                                "CREATE TRIGGER refuse_baker BEFORE UPDATE ON \"PREmp\" "
                                                "WHEN OLD.\"EmployeeID\" = 2 BEGIN SELECT "
                                                "RAISE(ABORT, 'disk full'); END"),
                      "");
            session.expect_message("Confirm Global Changes", "Yes");
            session.expect_message("disk full", "OK");
            w.press(button);
            ASSERT_EQ(qal::testing::company_sql(company.folder(), "DROP TRIGGER refuse_baker"), "");
            EXPECT_EQ(stored_employee_rows(company.folder()), before);
            // What the window shows afterwards is Archer's, stored on Archer as it was.
            EXPECT_EQ(clip(w.text("?PRE:FULLNAME")), "Emp Archer");
            w.select_row("?LIST:EMPLOYEES", 2, 3);
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            EXPECT_EQ(stored_employee_rows(company.folder()), before);
            w.press("?OK");
        });
        EXPECT_EQ(employee(1).LastName.clip(), "Archer");
        EXPECT_EQ(employee(2).Line14Codes.str().substr(0, 2), "--");
        EXPECT_TRUE(session.problems().empty()) << session.problems().front();
    }
    // Told once a change, under the failure's caption, naming the window.
    std::vector<std::string> failures;
    for (const std::string& m : session.message_transcript())
        if (m.find("disk full") != std::string::npos) failures.push_back(m);
    EXPECT_EQ(failures, std::vector<std::string>(2,
                                                 "Error: disk full Saving PREmp||Procedure: "
                                                 "UpdateHealthCoverageReporting"));
}

TEST_F(ReportingWindowTest, ACoverageChangeWhoseWriteFailsSaysSoOnceAndLeavesTheRowsAsTheyWere) {
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    add_dependent(1, "Kid", "Archer", "", "");
    struct Case {
        int covered;  // the employee's own row or the dependent's
        const char* table;
        bool months_only;  // only a change of the months is refused (else every write, the codes' first)
    };
    for (const Case& c : {Case{1, "PREmp", true}, Case{1, "PREmp", false}, Case{2, "PREmpDep", true}}) {
        SCOPED_TRACE(c.table);
        run_window([&](WindowDriver& w) {
            // Archer self-insured, stored by moving the highlight away and back.
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            w.check("?PRE:SELFINSUREDCOVERAGE", true);
            w.select_row("?LIST:EMPLOYEES", 2, 3);
            w.select_row("?LIST:EMPLOYEES", 1, 3);
            const auto employees = stored_employee_rows(company.folder());
            const auto dependents = stored_employee_rows(company.folder(), "PREmpDep");
            ASSERT_EQ(
                qal::testing::company_sql(
                    company.folder(),
                    std::string("CREATE TRIGGER refuse_months BEFORE UPDATE ON \"") + c.table + "\" " +
                        (c.months_only ? "WHEN NEW.\"CoverageMonths\" IS NOT OLD.\"CoverageMonths\" " : "") +
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
                "");
            // Codes that cannot be stored take no coverage: the months are not asked.
            if (c.months_only)
                session.next_window("UpdateHealthCoverageDetail", [](WindowDriver& d) {
                    d.choose("?MOD:COVERAGEDESCRIPTION", "Covered all 12 months");
                    d.press("?OKBUTTON");
                });
            session.expect_message("disk full", "OK");
            w.select_row("?LIST:COVERED", c.covered, 1);
            w.press("?CHANGE");
            ASSERT_EQ(qal::testing::company_sql(company.folder(), "DROP TRIGGER refuse_months"), "");
            EXPECT_EQ(stored_employee_rows(company.folder()), employees);
            EXPECT_EQ(stored_employee_rows(company.folder(), "PREmpDep"), dependents);
            // The window goes on with Archer as stored: its next save changes no row.
            EXPECT_EQ(clip(w.text("?PRE:FULLNAME")), "Emp Archer");
            w.select_row("?LIST:EMPLOYEES", 2, 3);
            EXPECT_EQ(stored_employee_rows(company.folder()), employees);
            w.press("?OK");
        });
        EXPECT_TRUE(session.unused_expectations().empty());
    }
    // One message a failed change.
    std::vector<std::string> failures;
    for (const std::string& m : session.message_transcript())
        if (m.find("disk full") != std::string::npos) failures.push_back(m);
    const std::string said = "Error: disk full Saving PREmp";
    EXPECT_EQ(failures, (std::vector<std::string>{said + "||Procedure: UpdateHealthCoverageReporting",
                                                  said + "||Procedure: UpdateHealthCoverageReporting",
                                                  said + "Dep||Procedure: UpdateHealthCoverageReporting"}));
}

TEST_F(ReportingWindowTest, ThePrintAndTheUploadRunFromTheWindow) {
    IniFile(core::TarnockSetupIniFile()).write("Dornvale Tarnock", "ALE", "1");
    session.on_window("PrintCoverageC", RunToEnd);
    int previews = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        ++previews;
        EXPECT_EQ(r.pages->size(), 4u);  // one Form 1095-C and Form 1094-C
        return report::PreviewAnswer{};
    });
    session.expect_message("XML Successfully Created", "OK");
    session.next_window("TransmitHealthCoverage",
                        [](WindowDriver& t) { t.type("?LOC:TCC", "AB1CD").press("?CREATE"); });
    run_window([](WindowDriver& w) {
        w.select_row("?LIST:EMPLOYEES", 3, 3).press("?TAG");
        w.choose("?LOC:SERIES1ALL", "1E all year");
        w.press("?PRINT");
        w.press("?UPLOAD");
        w.press("?OK");
    });
    EXPECT_EQ(previews, 1);
    std::string request;
    for (const auto& e : fs::directory_iterator(DATAPATH))
        if (e.path().filename().string().rfind("1094C_Request_AB1CD_", 0) == 0 &&
            e.path().string().find("Manifest") == std::string::npos)
            request = read_binary(e.path().string()).bytes;
    EXPECT_NE(request.find("<p1:AnnualOfferOfCoverageCd>1E</p1:AnnualOfferOfCoverageCd>"), std::string::npos);
    EXPECT_NE(request.find("<p1:PersonLastNm>Carter</p1:PersonLastNm>"), std::string::npos);
}

}  // namespace
}  // namespace qal::reports::aca::testing

namespace qal::reports::aca::testing {
namespace {

TEST_F(ReportingWindowTest, ASmallEmployersProviderIsPickedAndGivenToEveryone) {
    ASSERT_EQ(Access_PRInsure().PrimeRecord(), data::Level::Benign);
    PRIN.ProviderName = "Blue Mesa Health";
    ASSERT_EQ(Access_PRInsure().TryInsert(), data::Level::Benign);
    const std::uint32_t provider = PRIN.RecordID;
    session.next_window("BrowsePRInsure",
                        [](WindowDriver& p) { p.select_row("?BROWSE:1", 1).press("?SELECT"); });
    session.expect_message("Confirm Global Changes", "Yes");
    session.expect_message("Process Complete", "OK");
    run_window([&](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?TAB:1095B"));
        w.select_row("?LIST:EMPLOYEES", 2, 3);
        // shown from the employee, not yet stored
        EXPECT_EQ(clip(w.text("?PRE:LASTNAME1095B")), "Baker");
        EXPECT_TRUE(employee(2).LastName1095B.empty());
        w.choose("?PRE:POLICYORIGIN", "B Employer-sponsored coverage.");
        w.press("?PROVIDERLOOKUP");
        EXPECT_EQ(clip(w.text("?PRIN:PROVIDERNAME")), "Blue Mesa Health");
        w.press("?APPLYALLB");
        w.press("?OK");
    });
    EXPECT_EQ(employee(2).LastName1095B.clip(), "Baker");
    for (std::uint32_t id : {1u, 2u, 3u, 4u}) {
        EXPECT_EQ(employee(id).ProviderID, provider) << id;
        EXPECT_EQ(employee(id).POLICYORIGIN.clip(), "B") << id;
    }
    EXPECT_TRUE(employee(4).LastName1095B.empty());  // not listed: never shown, never stored
}

}  // namespace
}  // namespace qal::reports::aca::testing

namespace qal::reports::aca::testing {
namespace {

// Line 2 and line 3 of Form 1095-B: shown from the employee, stored with the codes; the number only
// for users with the SSN right, and never one longer than nine digits.
TEST_F(ReportingWindowTest, TheResponsibleIndividualsNumberAndBirthDateAreStoredWithTheCodes) {
    const Day picked = make_date(4, 9, 1981), typed_over = make_date(12, 1, 1979);
    session.on_date("Select a Date", picked);
    session.expect_message("Social Security Number", "OK");
    run_window([&](WindowDriver& w) {
        w.select_row("?LIST:EMPLOYEES", 2, 3);
        EXPECT_EQ(clip(w.text("?LOC:SSN")), "222222222");  // the employee's own until stored
        w.type("?LOC:SSN", "012-34-5678");
        w.focus("?PRE:DATEOFBIRTH1095B").press_key(framework::key::F2);
        EXPECT_EQ(PRE.DATEOFBIRTH1095B, picked);
        w.select_row("?LIST:EMPLOYEES", 3, 3);
        w.type("?LOC:SSN", "1234567890");  // ten digits: told, the stored number kept
        w.type("?PRE:DATEOFBIRTH1095B", "12/01/1979");
        w.select_row("?LIST:EMPLOYEES", 2, 3);
        EXPECT_EQ(clip(w.text("?LOC:SSN")), "012345678");
        w.press("?OK");
    });
    EXPECT_EQ(employee(2).SSN1095B, 12345678u);
    EXPECT_EQ(employee(2).DATEOFBIRTH1095B, picked);
    EXPECT_EQ(employee(3).SSN1095B, 333333333u);
    EXPECT_EQ(employee(3).DATEOFBIRTH1095B, typed_over);

    ssn_right(false);
    run_window([&](WindowDriver& w) {
        w.select_row("?LIST:EMPLOYEES", 3, 3);
        EXPECT_EQ(clip(w.text("?LOC:SSN")), "");
        w.type("?LOC:SSN", "999999999");
        w.press("?CALENDAR1095B");
        w.press("?OK");
    });
    EXPECT_EQ(employee(3).SSN1095B, 333333333u);  // kept as stored
    EXPECT_EQ(employee(3).DATEOFBIRTH1095B, picked);
}

}  // namespace
}  // namespace qal::reports::aca::testing
