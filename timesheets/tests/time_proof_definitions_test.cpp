// The proof listing definitions: added and changed through the list and its form, run from the
// list, an unnumbered definition numbered before it runs, and the processing window's button.
#include <map>
#include <vector>

#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "testing/module/company_sql.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/tests/batch_fixture.h"
#include "timesheets/tests/time_proof_fixture.h"

namespace qal::timesheets::testing {
namespace {

using framework::WindowDriver;

PRLimitsRecord definition_titled(const char* title) {
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    while (Access_PRLimits().Next() == data::Level::Benign)
        if (PRLIM.ReportTitle.clip() == title) return PRLIM;
    return PRLimitsRecord{};
}

TEST_F(TimeProofTest, DefinitionsAreAddedChangedAndRunFromTheList) {
    add_company();
    tag(1);
    session.next_window("UpdateTimeProofLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Adding a Timesheet Proof Listing  (New)");
        for (const char* on :
             {"?PRLIM:INCLUDEGL", "?PRLIM:INCLUDEJOBS", "?PRLIM:INCLUDEEQUIPMENT", "?PRLIM:PAIDEARNINGS"})
            EXPECT_TRUE(d.checked(on)) << on;
        for (const char* off :
             {"?PRLIM:PRIORYEAR", "?PRLIM:INCLUDEOTHER", "?PRLIM:LOCALTAX", "?PRLIM:WCREPORTTYPE"})
            EXPECT_FALSE(d.checked(off)) << off;
        EXPECT_EQ(d.text("?PRLIM:REPORTTITLE"), "");
        EXPECT_FALSE(d.enabled("?PRLIM:EMPLOYEEFROM"));
        EXPECT_FALSE(d.enabled("?EDITLIST"));
        EXPECT_FALSE(d.enabled("?PRLIM:JOBFROM"));
        d.type("?PRLIM:REPORTTITLE", "Crew proof");
        d.check("?PRLIM:SELECTEDJOBS", true);
        EXPECT_TRUE(d.enabled("?PRLIM:JOBFROM"));
        d.type("?PRLIM:JOBFROM", "J-100");
        // Unchecking Select Jobs only freezes the range; unchecking Include Jobs empties it.
        d.check("?PRLIM:SELECTEDJOBS", false);
        EXPECT_FALSE(d.enabled("?PRLIM:JOBFROM"));
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "J-100");
        d.check("?PRLIM:SELECTEDJOBS", true);
        d.check("?PRLIM:INCLUDEJOBS", false);
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "");
        EXPECT_FALSE(d.checked("?PRLIM:SELECTEDJOBS"));
        EXPECT_FALSE(d.enabled("?PRLIM:SELECTEDJOBS"));
        d.check("?PRLIM:INCLUDEJOBS", true);
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        EXPECT_TRUE(d.enabled("?PRLIM:EMPLOYEEFROM"));
        d.type("?PRLIM:EMPLOYEEFROM", "1");
        d.focus("?PRLIM:EMPLOYEETO");  // an empty To takes the From
        EXPECT_EQ(d.text("?PRLIM:EMPLOYEETO"), "1");
        d.press("?OK");
    });
    session.next_window("UpdateTimeProofLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Changing a Timesheet Proof Listing  (Crew proof)");
        EXPECT_EQ(d.text("?PRLIM:EMPLOYEETO"), "1");
        d.check("?PRLIM:PRIORYEAR", true);
        d.press("?OK");
    });
    session.on_window("PrintTimeProof", run_to_end);
    session.on_preview("", report::PreviewAnswer{});
    session.on_window("BrowseTimeProofLimits", [](WindowDriver& d) {
        EXPECT_FALSE(d.visible("?DUPLICATE"));
        EXPECT_FALSE(d.visible("?MEMORIZE"));
        d.press("?INSERT");
        ASSERT_EQ(d.rows("?BROWSE:1"), 1);
        EXPECT_EQ(d.cell("?BROWSE:1", 1, 1), "Crew proof");
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.press("?PRINT");
        d.close();
    });
    open("BrowseTimeProofLimits");

    const PRLimitsRecord saved = definition_titled("Crew proof");
    EXPECT_EQ(saved.Report.clip(), "Timesheet Proof");
    EXPECT_EQ(saved.USERID.clip(), UserID.clip());
    EXPECT_EQ(saved.SELECTEDEMPLOYEES, 1);
    EXPECT_EQ(saved.EMPLOYEEFROM, 1u);
    EXPECT_EQ(saved.EMPLOYEETO, 1u);
    EXPECT_EQ(saved.PRIORYEAR, 1);
    EXPECT_EQ(saved.PRINTORDER.clip(), "E");
    EXPECT_EQ(saved.MODIFYDATE, today());
    ASSERT_EQ(session.previews().size(), 1u);
    // Only Ann (employee 1) is listed; the list passed TAGQUE through untouched.
    const auto rows = export_rows();
    EXPECT_TRUE(has(rows, "(1) Ann Lee"));
    EXPECT_FALSE(has(rows, "Bo Park\t\t2\t20.00\t0.00\t400.00"));
    EXPECT_EQ(TAGQUE.records(), 1u);
}

TEST_F(TimeProofTest, AJobIsFoundByPartOfItsName) {
    for (const auto& [id, name] : {std::pair{"J-200", "Harbor Pier"}, std::pair{"J-300", "Harbor Wall"}}) {
        Access_JCHeader().Clear();
        JCH.JOBID = id;
        JCH.JOBNAME = name;
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    JOBSEARCHQ.free();
    const auto id = add_definition("Jobs");
    PRLIM.SELECTEDJOBS = 1;
    save_definition();
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& d) {
        ASSERT_EQ(d.rows("?LIST"), 2);  // both harbour jobs
        d.select_row("?LIST", 2);
        d.press("?SELECT");
    });
    session.next_window("UpdateTimeProofLimits", [](WindowDriver& d) {
        d.type("?PRLIM:JOBFROM", "bridge");  // one match: taken at once
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "J-100");
        d.type("?PRLIM:JOBTO", "harbor");  // two: the user chooses
        EXPECT_EQ(d.text("?PRLIM:JOBTO"), "J-300");
        d.press("?OK");
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    open("UpdateTimeProofLimits", framework::ChangeRecord);
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.JobFrom.clip(), "J-100");
    EXPECT_EQ(PRLIM.JobTo.clip(), "J-300");
    JOBSEARCHQ.free();
}

TEST_F(TimeProofTest, LoadDefaultsKeepsTheTitleAndDropsTheLists) {
    const auto id = add_definition("Listed");
    PRLIM.SELECTEDEMPLOYEES = 2;
    PRLIM.INCLUDEJOBS = 0;
    save_definition();
    for (const char* list : {"EmployeeID", "Other"}) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.Numeric = 4;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    session.expect_message("Confirm Loading Default Limits", "Yes");
    session.next_window("UpdateTimeProofLimits", [](WindowDriver& d) {
        d.press("?DEFAULTS");
        EXPECT_EQ(d.text("?PRLIM:REPORTTITLE"), "Listed");
        EXPECT_TRUE(d.checked("?PRLIM:INCLUDEJOBS"));
        d.press("?CANCEL");
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    open("UpdateTimeProofLimits", framework::ChangeRecord);
    Access_LimList().Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    const bool any = Access_LimList().Next() == data::Level::Benign && LL.LimitID == id;
    EXPECT_TRUE(any);  // kept: the lists go only when the form saves the defaults
}

// The same definitions on the embedded database and on a server company.
class TimeProofBackendsTest : public TimeProofTest, public ::testing::WithParamInterface<bool> {
  protected:
    TimeProofBackendsTest()
        : TimeProofTest({.postgres_url = GetParam() ? qal::testing::test_server_url() : std::string()}) {}
    void SetUp() override {
        if (GetParam() && qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        TimeProofTest::SetUp();
    }
};

// A cancelled new definition takes the lists its form made with it; a list row some station left
// under the id the next definition would be given is not shown for it and never becomes its own.
TEST_P(TimeProofBackendsTest, ACancelledNewDefinitionLeavesNoListsAndALeftRowIsNeverANewOnes) {
    const auto kept = add_definition("Kept");
    int shown = -1;
    session.on_window("UPDATELIMLIST", [&](WindowDriver& d) {
        shown = d.rows("?BROWSE:1");
        for (const char* v : {"4", "6"}) {
            d.type("?LOC:VALUE", v);
            d.press("?INSERT");
        }
        d.close();
    });
    session.always_message("Are you sure you want to cancel", std::string("&Yes"));
    std::vector<std::uint32_t> proposed;
    const auto add_with_list = [&](bool save) {
        session.next_window("UpdateTimeProofLimits", [&, save](WindowDriver& d) {
            proposed.push_back(PRLIM.LimitID);
            d.type("?PRLIM:REPORTTITLE", save ? "Saved" : "Cancelled");
            d.choose("?PRLIM:SELECTEDEMPLOYEES", "List");
            d.press("?EDITLIST");
            d.press(save ? "?OK" : "?CANCEL");
            EXPECT_FALSE(d.is_open());
        });
        session.next_window("BrowseTimeProofLimits", [](WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
        open("BrowseTimeProofLimits");
    };
    // Every LimList row as its definition id and value, read afresh.
    const auto lists = [] {
        std::map<std::uint32_t, std::vector<std::uint32_t>> rows;
        Access_LimList().Set(LL_KEYNUMERIC);
        while (Access_LimList().Next() == data::Level::Benign) {
            EXPECT_EQ(LL.LimitsFile.clip(), "PRLimits");
            rows[LL.LimitID].push_back(LL.Numeric);
        }
        return rows;
    };
    using Lists = std::map<std::uint32_t, std::vector<std::uint32_t>>;
    add_with_list(false);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(lists(), Lists{});
    EXPECT_EQ(Access_PRLimits().Records(), 1);
    // A row left under the id the next definition would be given, as a station that stopped
    // before its save leaves it.
    Access_LimList().Clear();
    ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
    LL.LimitsFile = "PRLimits";
    LL.LimitID = kept + 1;
    LL.ListName = "EmployeeID";
    LL.Numeric = 5;
    ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    shown = -1;
    add_with_list(true);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(proposed, (std::vector<std::uint32_t>{kept + 1, kept + 2}));
    const PRLimitsRecord saved = definition_titled("Saved");
    EXPECT_EQ(saved.LimitID, kept + 2);
    EXPECT_EQ(saved.SELECTEDEMPLOYEES, 2);
    EXPECT_EQ(definition_titled("Cancelled").LimitID, 0u);
    EXPECT_EQ(lists(), (Lists{{kept + 1, {5}}, {kept + 2, {4, 6}}}));
    if (!GetParam()) {  // the database file as another program reads it
        EXPECT_EQ(
            qal::testing::company_value(company.folder(),
                                        "SELECT group_concat(r, ' ') FROM (SELECT \"LimitID\" || ':' || "
                                        "\"Numeric\" AS r FROM \"LimList\" ORDER BY \"Numeric\")"),
            std::to_string(kept + 2) + ":4 " + std::to_string(kept + 1) + ":5 " + std::to_string(kept + 2) +
                ":6");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TimeProofBackendsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PostgreSQL" : "SQLite");
                         });

TEST_F(TimeProofTest, SaveAndPrintWritesTheValuesAndKeepsTheDate) {
    add_company();
    const auto id = add_definition("Kept date");
    PRLIM.MODIFYDATE = day(1);
    save_definition();
    tag(1);
    session.on_window("PrintTimeProof", run_to_end);
    session.on_preview("", report::PreviewAnswer{});
    session.next_window("UpdateTimeProofLimits", [](WindowDriver& d) {
        d.check("?PRLIM:LOCALTAX", true);
        d.press("?PRINT");
        EXPECT_TRUE(d.is_open());  // the form stays open
        d.press("?CANCEL");
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    open("UpdateTimeProofLimits", framework::ChangeRecord);
    ASSERT_EQ(session.previews().size(), 1u);
    EXPECT_TRUE(has(export_rows(), "Active Employees Not Included In This Proof Listing"));
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.LOCALTAX, 1);
    EXPECT_EQ(PRLIM.MODIFYDATE, day(1));
}

TEST_F(TimeProofTest, ADefinitionWithoutAnIdIsNumberedBeforeItRuns) {
    add_company();
    add_definition("Numbered");
    Access_PRLimits().Clear();
    PRLIM.LimitID = 0;
    PRLIM.Report = "Timesheet Proof";
    PRLIM.ReportTitle = "A first";
    PRLIM.INCLUDEGL = PRLIM.INCLUDEJOBS = PRLIM.INCLUDEEQUIPMENT = 1;
    PRLIM.PRINTORDER = "E";
    PRLIM.ORIENTATION = "P";
    ASSERT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    tag(1);
    session.on_window("PrintTimeProof", run_to_end);
    session.on_preview("", report::PreviewAnswer{});
    session.on_window("BrowseTimeProofLimits", [](WindowDriver& d) {
        ASSERT_EQ(d.rows("?BROWSE:1"), 2);
        d.select_row("?BROWSE:1", 1);  // "A first", in title order
        d.press("?PRINT");
        d.close();
    });
    open("BrowseTimeProofLimits");
    const PRLimitsRecord numbered = definition_titled("A first");
    EXPECT_GT(numbered.LimitID, 1u);
    EXPECT_EQ(ReportFilter.clip(), std::to_string(numbered.LimitID));
    EXPECT_EQ(session.previews().size(), 1u);  // the listing found it under its new id
}

// The processing window's button: the highlighted batch is tagged when nothing is, the
// definitions list gets the tags, and the window's tags come back as they were.
class ProofListButtonTest : public BatchFixture {
  protected:
    ProofListButtonTest() {
        auto& table = ProcedureTable::instance();
        if (auto saved = table.find("BrowseTimeProofLimits")) saved_ = *saved;
        table.remove("BrowseTimeProofLimits");
        table.add({"BrowseTimeProofLimits", ProcedureKind::List, "", &stand_in});
        seen().clear();
    }
    ~ProofListButtonTest() override {
        auto& table = ProcedureTable::instance();
        table.remove("BrowseTimeProofLimits");
        if (saved_) table.add(*saved_);
    }
    static std::vector<std::uint32_t>& seen() {
        static std::vector<std::uint32_t> s;
        return s;
    }
    static Value stand_in(std::span<const Value>) {
        for (const auto& r : TAGQUE) seen().push_back(r.RecordID);
        TAGQUE.free();  // a list that keeps tags of its own
        return Value(framework::RequestCompleted);
    }

  private:
    std::optional<ProcedureEntry> saved_;
};

TEST_F(ProofListButtonTest, TheHighlightedBatchIsTaggedAndTheTagsComeBack) {
    add_batch({.id = 1});
    add_batch({.id = 2});
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 2, 2).press("?PROOFLIST");
        EXPECT_EQ(seen(), (std::vector<std::uint32_t>{2}));
        EXPECT_EQ(TAGQUE.records(), 1u);
        EXPECT_TRUE(BrowsePRBatch::Tagged(2));
        w.close();
    });
    open("BrowsePRBatch");
}

TEST_F(ProofListButtonTest, ExecutiveTimesheetsAreRefused) {
    add_batch({.id = 1});
    add_employee(9, "Boss", "Big", "", "", "", 1, 1);
    add_timesheet(50, 1, 9);
    EXPECT_EQ(EXECPR, 0);
    session.expect_message("not authorized to print proof listings for executive timesheets", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1, 2).press("?PROOFLIST");
        EXPECT_TRUE(seen().empty());
        w.close();
    });
    open("BrowsePRBatch");
}

}  // namespace
}  // namespace qal::timesheets::testing
