#include <filesystem>
#include <map>
#include <thread>

#include "core/ReportLimitsForm.h"
#include "core/ReportLimitsList.h"
#include "core/ReportServer.h"
#include "core/tests/report_test_support.h"
#include "platform/data/transaction.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"

namespace qal::core::test {
namespace {

constexpr ReportFamily kTestFamily{"Test Report",   "P/R Test Report",        "Test Report",
                                   "html/test.htm", "UpdateTestReportLimits", "PrintTestReport"};

// A family that hands the id over in DECIMALVARIABLE and refuses read-only users' writes.
constexpr ReportFamily kGuardedFamily{"Guarded Report",
                                      "P/R Guarded Report",
                                      "Guarded Report",
                                      "html/test.htm",
                                      "UpdateGuardedReportLimits",
                                      "PrintGuardedReport",
                                      IdHandover::DecimalVariable,
                                      true};

class BrowseTestReportLimits final : public ReportLimitsList {
  public:
    BrowseTestReportLimits() : ReportLimitsList("BrowseTestReportLimits", kTestFamily) {}
};

class UpdateTestReportLimits final : public ReportLimitsForm {
  public:
    UpdateTestReportLimits() : ReportLimitsForm("UpdateTestReportLimits", kTestFamily, "Test Report") {
        static constexpr framework::ControlSpec kOwn[] = {
            {framework::ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"}};
        window_.add_controls(kOwn);
    }
};

class BrowseGuardedReportLimits final : public ReportLimitsList {
  public:
    BrowseGuardedReportLimits() : ReportLimitsList("BrowseGuardedReportLimits", kGuardedFamily) {}
};

class UpdateGuardedReportLimits final : public ReportLimitsForm {
  public:
    UpdateGuardedReportLimits()
        : ReportLimitsForm("UpdateGuardedReportLimits", kGuardedFamily, "Guarded Report") {
        static constexpr framework::ControlSpec kOwn[] = {
            {framework::ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"}};
        window_.add_controls(kOwn);
    }
};

class GuardedReport final : public TestEmployeeReport {
  protected:
    IdHandover definition_handover() const override { return IdHandover::DecimalVariable; }
};

Value browse_entry(std::span<const Value>) {
    BrowseTestReportLimits w;
    w.run();
    return {};
}
Value form_entry(std::span<const Value>) {
    UpdateTestReportLimits w;
    GLOBALRESPONSE = w.run();
    return {};
}
Value report_entry(std::span<const Value>) {
    TestEmployeeReport r;
    r.run();
    return {};
}

Value guarded_browse_entry(std::span<const Value>) {
    BrowseGuardedReportLimits w;
    w.run();
    return {};
}
Value guarded_form_entry(std::span<const Value>) {
    UpdateGuardedReportLimits w;
    GLOBALRESPONSE = w.run();
    return {};
}
Value guarded_report_entry(std::span<const Value>) {
    GuardedReport r;
    r.run();
    return {};
}

class ReportLimitsTest : public ReportTest {
  protected:
    ReportLimitsTest() {
        siblings::register_report_lists();
        ProcedureTable::instance().add(
            {"BrowseGuardedReportLimits", ProcedureKind::List, "", &guarded_browse_entry});
        ProcedureTable::instance().add(
            {"UpdateGuardedReportLimits", ProcedureKind::Form, "", &guarded_form_entry});
        ProcedureTable::instance().add(
            {"PrintGuardedReport", ProcedureKind::Report, "", &guarded_report_entry});
        ProcedureTable::instance().add({"BrowseTestReportLimits", ProcedureKind::List, "", &browse_entry});
        ProcedureTable::instance().add({"UpdateTestReportLimits", ProcedureKind::Form, "", &form_entry});
        ProcedureTable::instance().add({"PrintTestReport", ProcedureKind::Report, "", &report_entry});
    }
    ~ReportLimitsTest() override { PRREADONLY = 0; }
    void open_list(framework::ScriptedSession::Handler h, std::string_view list = "BrowseTestReportLimits") {
        session_.ui.next_window(std::string(list), std::move(h));
        ProcedureTable::instance().call(list);
    }
    // A definition of the guarded family, another user's and locked when told.
    std::uint32_t add_guarded(std::string_view title, std::string_view owner = "ABC", bool locked = false) {
        const auto id = add_definition(title, 1, 2, owner, "Guarded Report");
        PRLIM.LOCKED = locked ? 1 : 0;
        EXPECT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
        return id;
    }
    PRLimitsRecord stored(std::uint32_t id) {
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
        return PRLIM;
    }
    std::int64_t count(data::FileManager& f) { return f.Records(); }
};

TEST_F(ReportLimitsTest, PrintWritesTheIdAndRunsTheFamilysReport) {
    add_employees(2);
    add_definition("Alpha", 1, 2);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return report::PreviewAnswer{}; };
    GLO.PRINTPREVIEW = 0;  // "Print Report Directly to Default Printer" leaves preview off once
    open_list([](framework::WindowDriver& d) {
        EXPECT_EQ(d.rows("?BROWSE:1"), 1);
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.close();
    });
    EXPECT_EQ(printer_.jobs.size(), 1u);
    EXPECT_EQ(GLO.PRINTPREVIEW, 1);
}

TEST_F(ReportLimitsTest, PrintingFromAnEmptyListAsksForAReportFormat) {
    session_.ui.expect_message("No Report Format Selected", "OK");
    open_list([](framework::WindowDriver& d) {
        d.press("?PRINT");
        d.close();
    });
    EXPECT_TRUE(session_.ui.unused_expectations().empty());
}

TEST_F(ReportLimitsTest, DeleteIsRefusedWhileAnotherExistingUsersLockHolds) {
    add_user("XYZ");
    add_definition("Locked", 1, 2, "XYZ");
    PRLIM.LOCKED = 1;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session_.ui.expect_message("Report Cannot Be Deleted", "OK");
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?DELETE");
        d.close();
    });
    const auto seen = session_.ui.message_transcript();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0],
              "Report Cannot Be Deleted: This report is locked and can only be modified or deleted by "
              "user XYZ.");
    EXPECT_EQ(count(Access_PRLimits()), 1);
}

TEST_F(ReportLimitsTest, LockOfAUserWhoNoLongerExistsDoesNotHold) {
    add_definition("Orphan", 1, 2, "OLD");
    PRLIM.LOCKED = 1;
    EXPECT_FALSE(locked_by_other_user());
    add_user("OLD");
    EXPECT_TRUE(locked_by_other_user());
    PRLIM.USERID = "ABC";  // the signed-in user's own lock
    EXPECT_FALSE(locked_by_other_user());
}

TEST_F(ReportLimitsTest, DuplicateCopiesTheDefinitionAndItsListRows) {
    const auto id = add_definition(std::string(40, 'T'), 1, 2, "XYZ");
    PRLIM.LOCKED = 1;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    for (std::uint32_t e : {4u, 9u}) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "EmployeeID";
        LL.Numeric = e;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?DUPLICATE");
        EXPECT_EQ(d.rows("?BROWSE:1"), 2);
        d.close();
    });
    ASSERT_EQ(count(Access_PRLimits()), 2);
    PRLIM.LimitID = id + 1;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Copy of " + std::string(32, 'T'));
    EXPECT_EQ(PRLIM.USERID.clip(), "ABC");
    EXPECT_EQ(PRLIM.LOCKED, 0);
    EXPECT_EQ(PRLIM.MODIFYDATE, today());
    EXPECT_EQ(PRLIM.EMPLOYEETO, 2u);
    EXPECT_EQ(count(Access_LimList()), 4);  // the copied definition keeps its own rows
}

TEST_F(ReportLimitsTest, ADuplicateWhoseListRowsFailLeavesNoCopy) {
    const auto id = add_definition("Weekly", 1, 2);
    Access_LimList().Clear();
    ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "EmployeeID";
    LL.Numeric = 4;
    ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    ASSERT_EQ(qal::testing::refuse_writes(folder_.path(), "LimList", "INSERT"), "");
    session_.ui.expect_message("the disk refused the write Inserting LimList", "OK");
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?DUPLICATE");
        EXPECT_EQ(d.rows("?BROWSE:1"), 1);
        d.close();
    });
    EXPECT_EQ(count(Access_PRLimits()), 1);
    EXPECT_EQ(count(Access_LimList()), 1);
}

TEST_F(ReportLimitsTest, AFailedSaveAndPrintSaysWhyUnderTheFailureCaptionAndPrintsNothing) {
    add_employees(1);
    const auto id = add_definition("Kept", 1, 1);
    struct Case {
        const char *write, *button, *said;
    };
    const Case cases[] = {{"UPDATE", "?CHANGE", "Updating PRLimits"},
                          {"INSERT", "?INSERT", "Inserting PRLimits"}};
    ASSERT_EQ(qal::testing::refuse_writes(folder_.path(), "PRLimits", "UPDATE"), "");
    ASSERT_EQ(qal::testing::refuse_writes(folder_.path(), "PRLimits", "INSERT"), "");
    session_.ui.on_window("PrintTestReport", run_to_end);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        session_.ui.expect_message("the disk refused the write", "OK");
        session_.ui.next_window("UpdateTestReportLimits", [](framework::WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", "Changed");
            d.press("?PRINT");
            EXPECT_TRUE(d.is_open());
            d.press("?CANCEL");
        });
        open_list([&](framework::WindowDriver& d) {
            d.select_row("?BROWSE:1", 1);
            d.press(c.button);
            d.close();
        });
        const auto said = session_.ui.message_transcript();
        ASSERT_FALSE(said.empty());
        EXPECT_TRUE(said.back().starts_with("Error: the disk refused the write")) << said.back();
        EXPECT_TRUE(said.back().ends_with(std::string(c.said) + "||Procedure: UpdateTestReportLimits"))
            << said.back();
    }
    EXPECT_TRUE(printer_.jobs.empty());
    EXPECT_EQ(stored(id).ReportTitle.clip(), "Kept");
    EXPECT_EQ(count(Access_PRLimits()), 1);
}

TEST_F(ReportLimitsTest, ATitleAnotherDefinitionOfTheFamilyHoldsIsRefusedOnSaveAndCopy) {
    add_employees(1);
    bool printed = false;
    session_.ui.on_window("PrintTestReport", [&](framework::WindowDriver& d) {
        printed = true;
        run_to_end(d);
    });
    // Saves through the form: a new definition, or the list's row titled `row`, given `title`;
    // `button` OK or Save and Print. Answers whether the form closed or printed.
    const auto save = [&](const char* row, const char* title, const char* button) {
        bool saved = false;
        printed = false;
        session_.ui.next_window("UpdateTestReportLimits", [&](framework::WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            d.press(button);
            saved = !d.is_open() || printed;
            if (d.is_open()) d.press("?CANCEL");
        });
        open_list([&](framework::WindowDriver& d) {
            if (*row) d.select_row("?BROWSE:1", d.find_row("?BROWSE:1", 1, row));
            d.press(*row ? "?CHANGE" : "?INSERT");
            d.close();
        });
        return saved;
    };
    session_.ui.always_message("", "OK");
    ASSERT_TRUE(save("", "Weekly", "?OK"));
    ASSERT_TRUE(save("", "Monthly", "?OK"));
    add_definition("Weekly", 1, 1, "ABC", "Other Report");  // another family's title is its own
    struct Case {
        const char *row, *title, *button;
        bool saved;
    };
    const Case cases[] = {
        {"", "Weekly", "?OK", false},        {"", "weekly  ", "?PRINT", false},
        {"Monthly", "WEEKLY", "?OK", false}, {"Monthly", "Weekly", "?PRINT", false},
        {"Monthly", "Monthly", "?OK", true}, {"Weekly", "Weekly", "?PRINT", true},
        {"", "Other", "?PRINT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " as " + c.title + " by " + c.button);
        const std::size_t told = session_.ui.message_transcript().size();
        EXPECT_EQ(save(c.row, c.title, c.button), c.saved);
        const auto said = session_.ui.message_transcript();
        const auto refusal =
            std::find_if(said.begin() + static_cast<long>(told), said.end(),
                         [](const std::string& m) { return m.starts_with("Title Already Used"); });
        EXPECT_EQ(refusal == said.end(), c.saved);
        if (refusal != said.end()) {
            EXPECT_EQ(*refusal, "Title Already Used: Another definition of this report is already titled \"" +
                                    trim(std::string(c.title)) +
                                    "\".|Please give this one a title of its own.");
        }
    }
    std::vector<std::string> titles;
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    while (Access_PRLimits().Next() == data::Level::Benign)
        if (PRLIM.Report == "Test Report") titles.push_back(PRLIM.ReportTitle.clip());
    EXPECT_EQ(titles, (std::vector<std::string>{"Weekly", "Monthly", "Other"}));
    // A second copy would be titled as the first.
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", d.find_row("?BROWSE:1", 1, "Weekly"));
        d.press("?DUPLICATE");
        d.select_row("?BROWSE:1", d.find_row("?BROWSE:1", 1, "Weekly"));
        d.press("?DUPLICATE");
        d.close();
    });
    const auto said = session_.ui.message_transcript();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(
        said.back().rfind(
            "Title Already Used: Another definition of this report is already titled \"Copy of Weekly\"", 0),
        0u)
        << said.back();
    EXPECT_EQ(count(Access_PRLimits()), 5);
}

TEST_F(ReportLimitsTest, FavouriteIsAddedOncePerUser) {
    add_definition("Fave", 1, 2);
    session_.ui.expect_message("Report Added", "OK");
    session_.ui.expect_message("Report Already Added", "OK");
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?MEMORIZE");
        d.press("?MEMORIZE");
        d.close();
    });
    EXPECT_EQ(count(Access_MemLimit()), 1);
    Access_MemLimit().Set();
    ASSERT_EQ(Access_MemLimit().Next(), data::Level::Benign);
    EXPECT_EQ(ML.ReportName.clip(), "P/R Test Report");
    EXPECT_EQ(ML.ReportTitle.clip(), "Fave");
    EXPECT_TRUE(session_.ui.unused_expectations().empty());

    UserID = "XYZ";  // another user may add it to their own favourites
    session_.ui.expect_message("Report Added", "OK");
    EXPECT_TRUE(add_favourite("P/R Test Report"));
    EXPECT_EQ(count(Access_MemLimit()), 2);
}

TEST_F(ReportLimitsTest, ListOpenedForOneDefinitionHidesAddDeleteAndFavourite) {
    add_definition("A", 1, 1);
    const auto b = add_definition("B", 1, 1);
    GLOBALREPORTLIMIT = b;
    open_list([](framework::WindowDriver& d) {
        EXPECT_EQ(d.rows("?BROWSE:1"), 1);
        EXPECT_FALSE(d.visible("?INSERT"));
        EXPECT_FALSE(d.visible("?MEMORIZE"));
        d.close();
    });
    EXPECT_EQ(GLOBALREPORTLIMIT, 0u);
    open_list([](framework::WindowDriver& d) {
        EXPECT_EQ(d.rows("?BROWSE:1"), 2);
        d.close();
    });
}

TEST_F(ReportLimitsTest, FormOfAnotherUsersLockedDefinitionCannotBeChanged) {
    add_user("XYZ");
    add_definition("Theirs", 1, 2, "XYZ");
    PRLIM.LOCKED = 1;
    PRLIM.ORIENTATION = "";
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session_.ui.on_window("UpdateTestReportLimits", [](framework::WindowDriver& d) {
        EXPECT_EQ(d.title(), "Changing a Test Report  (Theirs)");
        EXPECT_FALSE(d.enabled("?DISABLEGROUP"));
        d.press("?CANCEL");
    });
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    EXPECT_EQ(session_.ui.windows().size(), 2u);
}

TEST_F(ReportLimitsTest, LoadDefaultsKeepsIdOwnerAndTitleAndEmptiesTheLists) {
    const auto id = add_definition("Keep Me", 3, 4);
    Access_LimList().Clear();
    ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "EmployeeID";
    ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    session_.ui.expect_message("Confirm Loading Default Limits", "Yes");
    session_.ui.on_window("UpdateTestReportLimits", [](framework::WindowDriver& d) {
        d.press("?DEFAULTS");
        d.press("?OK");
    });
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Keep Me");
    EXPECT_EQ(PRLIM.USERID.clip(), "ABC");
    EXPECT_EQ(PRLIM.EMPLOYEETO, 0u);
    EXPECT_EQ(PRLIM.PRINTINACTIVE, 1);
    EXPECT_EQ(PRLIM.BarColor, ReportLimitsForm::kDefaultBarColour);
    EXPECT_EQ(PRLIM.MODIFYDATE, today());
    EXPECT_EQ(count(Access_LimList()), 0);
}

TEST_F(ReportLimitsTest, LoadDefaultsThenCancelKeepsTheListsAndListsAddedAfterwardStay) {
    const auto id = add_definition("Keep Lists", 3, 4);
    const auto add_row = [id](std::uint32_t value) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "EmployeeID";
        LL.Numeric = value;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    };
    add_row(4);
    add_row(9);
    const auto open_form = [this](framework::ScriptedSession::Handler h) {
        session_.ui.next_window("UpdateTestReportLimits", std::move(h));
        open_list([](framework::WindowDriver& d) {
            d.select_row("?BROWSE:1", 1);
            d.press("?CHANGE");
            d.close();
        });
    };
    session_.ui.expect_message("Confirm Loading Default Limits", "Yes");
    session_.ui.always_message("Update Cancelled", "Yes");
    open_form([](framework::WindowDriver& d) {
        d.press("?DEFAULTS");
        d.press("?CANCEL");
    });
    EXPECT_EQ(count(Access_LimList()), 2);
    // Loaded again and saved: the two go, a value listed after Load Defaults stays.
    session_.ui.expect_message("Confirm Loading Default Limits", "Yes");
    open_form([&add_row](framework::WindowDriver& d) {
        d.press("?DEFAULTS");
        add_row(12);
        d.press("?OK");
    });
    EXPECT_EQ(count(Access_LimList()), 1);
    Access_LimList().Set(LL_KEYRECORDID);
    ASSERT_EQ(Access_LimList().Next(), data::Level::Benign);
    EXPECT_EQ(LL.Numeric, 12u);
    EXPECT_TRUE(session_.ui.unused_expectations().empty());
}

TEST_F(ReportLimitsTest, ServerPatternNamesThePdfAndClearsEmail) {
    PDFPATH = "/tmp/pdfs";
    EmailMe = 1;
    add_employees(1);
    const auto id = add_definition("Served", 1, 1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return report::PreviewAnswer{}; };
    ReportFilter = std::to_string(id);
    static constexpr ReportServerRoute kRoutes[] = {{"Test Report", "PrintTestReport"}};
    EXPECT_TRUE(run_report_server("Test Report", kRoutes));
    EXPECT_EQ(PDFFILENAME, "/tmp/pdfs/Test Report.pdf");
    EXPECT_EQ(EmailMe, 0);
    EXPECT_EQ(session_.previews.size(), 1u);
}

// A route may name its own PDF; one that names none takes the server's report name.
TEST_F(ReportLimitsTest, EachServerRouteNamesItsOwnPdf) {
    PDFPATH = "/tmp/pdfs";
    add_employees(1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return report::PreviewAnswer{}; };
    static constexpr ReportServerRoute kRoutes[] = {
        {"Quarter Summary", "PrintTestReport", "Quarter-End Summary"},
        {"Quarter Detail", "PrintTestReport"},
    };
    const struct {
        const char* type;
        const char* pdf;
    } cases[] = {
        {"Quarter Summary", "/tmp/pdfs/Quarter-End Summary.pdf"},
        {"Quarter Detail", "/tmp/pdfs/Quarter Reports.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ReportFilter = std::to_string(add_definition("Served", 1, 1, "ABC", c.type));
        PDFFILENAME = "left by another report.pdf";
        EXPECT_TRUE(run_report_server("Quarter Reports", kRoutes));
        EXPECT_EQ(PDFFILENAME, c.pdf);
    }
    EXPECT_EQ(session_.previews.size(), 2u);
    PDFPATH.clear();
}

TEST_F(ReportLimitsTest, ListLocatesOnTheTitleAndItsKeysPressAddAndClose) {
    for (const char* title : {"Alpha", "Beta", "Gamma", "Delta"}) add_definition(title, 1, 1);
    session_.ui.on_window("UpdateTestReportLimits", [](framework::WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding a Test Report  (New)");
        d.press("?CANCEL");
    });
    bool closed_by_f10 = false;
    open_list([&](framework::WindowDriver& d) {
        d.type("?LOC:LOCATOR", "Ga");
        EXPECT_EQ(d.cell("?BROWSE:1", d.selected_row("?BROWSE:1"), 1), "Gamma");
        d.press_key(framework::key::Insert);
        d.press_key(framework::key::AltI);
        d.press_key(framework::key::F10);
        closed_by_f10 = !d.is_open();
        if (d.is_open()) d.close();
    });
    EXPECT_EQ(session_.ui.windows().size(), 3u);  // the list and the form twice
    EXPECT_TRUE(closed_by_f10);
}

TEST_F(ReportLimitsTest, FormOffersEveryUserAsOwnerAndF10Saves) {
    add_user("ABC");
    add_user("XYZ");
    const auto id = add_definition("Mine", 1, 1);
    session_.ui.on_window("UpdateTestReportLimits", [](framework::WindowDriver& d) {
        const auto& items = d.window().control("?PRLIM:USERID").items;
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].text, "ABC");
        EXPECT_EQ(items[1].text, "XYZ");
        d.choose("?PRLIM:USERID", "XYZ");
        d.press_key(framework::key::F10);
        EXPECT_FALSE(d.is_open());
    });
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.USERID.clip(), "XYZ");
}

TEST_F(ReportLimitsTest, FormEditsTheEmployeeListAndTheBarColour) {
    const auto id = add_definition("Listed", 1, 1);
    add_definition("Other", 1, 1);
    session_.ui.on_window("UPDATELIMLIST", [](framework::WindowDriver& d) {
        EXPECT_EQ(d.title(), "Report List: EmployeeID");
        for (const char* v : {"7", "9", "12"}) {
            d.type("?LOC:VALUE", v);
            d.press("?INSERT");
        }
        EXPECT_EQ(d.rows("?BROWSE:1"), 3);
        d.select_row("?BROWSE:1", 1);
        d.press("?DELETE");
        EXPECT_EQ(d.rows("?BROWSE:1"), 2);
        d.close();
    });
    session_.ui.on_window("READABILITYBARS", [](framework::WindowDriver& d) {
        EXPECT_EQ(d.text("?LOC:COLOR"), std::to_string(ReportLimitsForm::kDefaultBarColour));
        d.type("?LOC:COLOR", "255");
        d.press("?OK");
    });
    session_.ui.on_window("UpdateTestReportLimits", [](framework::WindowDriver& d) {
        d.press("?EDITLIST");
        d.press("?COLORREGION");
        EXPECT_EQ(d.window().control("?COLORBOX").properties.at("FILL").as_text(), "255");
        d.press("?OK");
    });
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    EXPECT_EQ(PRLIM.BarColor, 255);
    std::vector<std::uint32_t> values;
    Access_LimList().Set(LL_KEYNUMERIC);
    while (Access_LimList().Next() == data::Level::Benign) {
        EXPECT_EQ(LL.LimitID, id);
        EXPECT_EQ(LL.ListName.clip(), "EmployeeID");
        EXPECT_EQ(LL.LimitsFile.clip(), "PRLimits");
        values.push_back(LL.Numeric);
    }
    EXPECT_EQ(values, (std::vector<std::uint32_t>{9, 12}));
}

// Another station, on a connection of its own, adds a definition of the family under the id given.
void other_station_adds_definition(std::uint32_t id, const std::string& title) {
    std::thread([&] {
        ScriptedMessages messages;
        SessionScope scope(messages);
        {
            data::UnitOfWork add(data::UnitOfWork::Quiet{}, {&Access_PRLimits()}, 0);
            ASSERT_TRUE(add);
            Access_PRLimits().Clear();
            PRLIM.LimitID = id;
            PRLIM.Report = "Test Report";
            PRLIM.ReportTitle = title;
            PRLIM.USERID = "XYZ";
            ASSERT_EQ(add.Insert(Access_PRLimits()), data::Level::Benign);
            ASSERT_EQ(add.Commit(), data::Level::Benign);
        }
        data::close_thread_connection();
    }).join();
}

// The id a new definition shows is a proposal: one another station took while the form was open
// is never given twice, and the lists the clerk made on the form go with the definition.
TEST_F(ReportLimitsTest, AnIdAnotherStationTookWhileTheFormWasOpenIsNeverGivenTwice) {
    session_.ui.on_window("UPDATELIMLIST", [](framework::WindowDriver& d) {
        for (const char* v : {"7", "9"}) {
            d.type("?LOC:VALUE", v);
            d.press("?INSERT");
        }
        d.close();
    });
    std::uint32_t proposed = 0;
    session_.ui.on_window("UpdateTestReportLimits", [&](framework::WindowDriver& d) {
        proposed = PRLIM.LimitID;
        d.type("?PRLIM:REPORTTITLE", "Mine");
        d.press("?EDITLIST");
        other_station_adds_definition(proposed, "Theirs");
        d.press("?OK");
        EXPECT_FALSE(d.is_open());
    });
    open_list([](framework::WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    ASSERT_NE(proposed, 0u);
    std::map<std::string, std::uint32_t> ids;
    Access_PRLimits().Set();
    while (Access_PRLimits().Next() == data::Level::Benign) ids[PRLIM.ReportTitle.clip()] = PRLIM.LimitID;
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids["Theirs"], proposed);
    EXPECT_NE(ids["Mine"], proposed);
    std::map<std::uint32_t, std::vector<std::uint32_t>> lists;
    Access_LimList().Set(LL_KEYNUMERIC);
    while (Access_LimList().Next() == data::Level::Benign) lists[LL.LimitID].push_back(LL.Numeric);
    EXPECT_EQ(lists, (std::map<std::uint32_t, std::vector<std::uint32_t>>{{ids["Mine"], {7, 9}}}));
}

// A cancelled new definition takes the lists its form made with it; a list row some station left
// under the id the next definition would be given is never that definition's.
TEST_F(ReportLimitsTest, ACancelledNewDefinitionLeavesNoListsAndALeftRowIsNeverANewOnes) {
    const auto kept = add_definition("Kept", 1, 1);
    int shown = -1;
    session_.ui.on_window("UPDATELIMLIST", [&](framework::WindowDriver& d) {
        shown = d.rows("?BROWSE:1");
        for (const char* v : {"7", "9"}) {
            d.type("?LOC:VALUE", v);
            d.press("?INSERT");
        }
        d.close();
    });
    std::vector<std::uint32_t> proposed;
    const auto add_with_list = [&](bool save) {
        session_.ui.next_window("UpdateTestReportLimits", [&, save](framework::WindowDriver& d) {
            proposed.push_back(PRLIM.LimitID);
            d.type("?PRLIM:REPORTTITLE", save ? "Saved" : "Cancelled");
            d.press("?EDITLIST");
            d.press(save ? "?OK" : "?CANCEL");
            EXPECT_FALSE(d.is_open());
        });
        open_list([](framework::WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
    };
    session_.ui.always_message("Are you sure you want to cancel", std::string("&Yes"));
    add_with_list(false);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(count(Access_LimList()), 0);
    EXPECT_EQ(count(Access_PRLimits()), 1);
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
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(proposed[0], kept + 1);
    EXPECT_EQ(proposed[1], kept + 2);
    std::map<std::string, std::uint32_t> ids;
    Access_PRLimits().Set();
    while (Access_PRLimits().Next() == data::Level::Benign) ids[PRLIM.ReportTitle.clip()] = PRLIM.LimitID;
    EXPECT_EQ(ids, (std::map<std::string, std::uint32_t>{{"Kept", kept}, {"Saved", kept + 2}}));
    std::map<std::uint32_t, std::vector<std::uint32_t>> lists;
    Access_LimList().Set(LL_KEYNUMERIC);
    while (Access_LimList().Next() == data::Level::Benign) lists[LL.LimitID].push_back(LL.Numeric);
    EXPECT_EQ(lists,
              (std::map<std::uint32_t, std::vector<std::uint32_t>>{{kept + 1, {5}}, {kept + 2, {7, 9}}}));
}

TEST_F(ReportLimitsTest, ABlankPdfPathBecomesTheUsersPdfFolder) {
    PDFPATH = "   ";
    const std::string saved_app = APPDATAFOLDER;
    APPDATAFOLDER = (folder_ / "user").string();
    add_employees(1);
    const auto id = add_definition("Served", 1, 1);
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return report::PreviewAnswer{}; };
    ReportFilter = std::to_string(id);
    static constexpr ReportServerRoute kRoutes[] = {{"Test Report", "PrintTestReport"}};
    EXPECT_TRUE(run_report_server("Test Report", kRoutes));
    const std::string pdfs = (folder_ / "user" / "PDF").string();
    EXPECT_EQ(PDFPATH, pdfs);
    EXPECT_EQ(PDFFILENAME, pdfs + "/Test Report.pdf");
    EXPECT_TRUE(std::filesystem::is_directory(pdfs));
    APPDATAFOLDER = saved_app;
    PDFPATH.clear();
}

TEST_F(ReportLimitsTest, APdfNamedOutsideAnyFolderIsRefused) {
    add_employees(1);
    const auto id = add_definition("One", 1, 1);
    PDFFILENAME = "\\Test Report.pdf";
    session_.ui.on_window("PrintTestReport", run_to_end);
    session_.ui.expect_message("PDF File", "Ok");
    session_.on_preview = [](const report::PreviewRequest&) {
        return report::PreviewAnswer{false, false, false, true};
    };
    ReportFilter = std::to_string(id);
    TestEmployeeReport r;
    r.run();
    EXPECT_TRUE(pdf_.pdfs.empty());
    EXPECT_TRUE(pdf_.mails.empty());
    ASSERT_EQ(session_.ui.message_transcript().size(), 1u);
    EXPECT_NE(session_.ui.message_transcript()[0].find("has no folder"), std::string::npos);
}

TEST_F(ReportLimitsTest, AFamilyMayHandTheIdOverInTheDecimalVariable) {
    add_employees(2);
    add_guarded("Other");
    add_guarded("Wanted");
    ReportFilter = "1";  // the other definition's id: the family does not look there
    session_.ui.on_window("PrintGuardedReport", run_to_end);
    std::size_t pages = 0;
    session_.on_preview = [&](const report::PreviewRequest& r) {
        pages = r.pages->size();
        return report::PreviewAnswer{};
    };
    open_list(
        [](framework::WindowDriver& d) {
            d.select_row("?BROWSE:1", 2);  // "Wanted", in title order
            d.press("?PRINT");
            d.close();
        },
        "BrowseGuardedReportLimits");
    EXPECT_EQ(DECIMALVARIABLE.to_int64(), 2);
    EXPECT_EQ(ReportFilter.clip(), "1");
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(RXQUEUE.records(), 6);  // company, title, blank, heading and the two employees
    EXPECT_EQ(session_.previews.size(), 1u);

    // A server table hands over the same way.
    DECIMALVARIABLE = Decimal(2);
    static constexpr ReportServerRoute kRoutes[] = {{"Guarded Report", "PrintGuardedReport"}};
    EXPECT_TRUE(
        run_report_server("Guarded Report", kRoutes, &definition_report_type, IdHandover::DecimalVariable));
    EXPECT_EQ(session_.previews.size(), 2u);
}

// Each write a read-only user tries in a family that refuses them.
struct ReadOnlyCase {
    const char* what;
    std::function<void(framework::WindowDriver&)> list;  // on the list, one definition highlighted
    std::function<void(framework::WindowDriver&)> form;  // on its form, when the list opens it
};

TEST_F(ReportLimitsTest, AReadOnlyUserIsRefusedEveryWriteAndStillPrints) {
    const std::vector<ReadOnlyCase> cases{
        {"add", [](framework::WindowDriver& d) { d.press("?INSERT"); }, nullptr},
        {"delete", [](framework::WindowDriver& d) { d.press("?DELETE"); }, nullptr},
        {"duplicate", [](framework::WindowDriver& d) { d.press("?DUPLICATE"); }, nullptr},
        {"favourite", [](framework::WindowDriver& d) { d.press("?MEMORIZE"); }, nullptr},
        {"change", [](framework::WindowDriver& d) { d.press("?CHANGE"); },
         [](framework::WindowDriver& d) {
             d.type("?PRLIM:REPORTTITLE", "Renamed");
             d.press("?OK");
             EXPECT_TRUE(d.is_open());
             d.press("?CANCEL");
         }},
        {"load defaults", [](framework::WindowDriver& d) { d.press("?CHANGE"); },
         [](framework::WindowDriver& d) {
             d.press("?DEFAULTS");
             d.press("?OK");  // nothing changed: closes, writing nothing
             EXPECT_FALSE(d.is_open());
         }},
        {"list edit", [](framework::WindowDriver& d) { d.press("?CHANGE"); },
         [](framework::WindowDriver& d) {
             d.press("?EDITLIST");
             d.press("?CANCEL");
         }},
    };
    add_employees(2);
    const auto id = add_guarded("Mine");
    const PRLimitsRecord before = stored(id);
    PRREADONLY = 1;
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.what);
        session_.ui.expect_message("Insufficient Access", "OK");
        if (c.form) session_.ui.next_window("UpdateGuardedReportLimits", c.form);
        open_list(
            [&](framework::WindowDriver& d) {
                d.select_row("?BROWSE:1", 1);
                c.list(d);
                EXPECT_EQ(d.rows("?BROWSE:1"), 1);
                d.close();
            },
            "BrowseGuardedReportLimits");
        EXPECT_TRUE(session_.ui.unused_expectations().empty());
        const auto seen = session_.ui.message_transcript();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(),
                  "Insufficient Access: User ABC has read only privileges|in the Payroll module.");
        EXPECT_EQ(count(Access_PRLimits()), 1);
        EXPECT_EQ(count(Access_MemLimit()), 0);
        const PRLimitsRecord after = stored(id);
        EXPECT_EQ(after.ReportTitle.clip(), "Mine");
        EXPECT_EQ(after.MODIFYDATE, before.MODIFYDATE);
        EXPECT_EQ(after.SELECTEDEMPLOYEES, before.SELECTEDEMPLOYEES);
    }

    // Printing from the list and Save and Print from the form both run, writing nothing.
    session_.ui.expect_message("Insufficient Access", "OK");  // Save and Print's write of the change
    session_.ui.on_window("PrintGuardedReport", run_to_end);
    session_.on_preview = [](const report::PreviewRequest&) { return report::PreviewAnswer{}; };
    session_.ui.next_window("UpdateGuardedReportLimits", [](framework::WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Renamed");
        d.press("?PRINT");
        EXPECT_EQ(d.text("?PRLIM:REPORTTITLE"), "Mine");  // the stored definition again
        d.press("?CANCEL");
    });
    open_list(
        [](framework::WindowDriver& d) {
            d.select_row("?BROWSE:1", 1);
            d.press("?PRINT");
            d.press("?CHANGE");
            d.close();
        },
        "BrowseGuardedReportLimits");
    EXPECT_EQ(session_.previews.size(), 2u);
    EXPECT_EQ(stored(id).ReportTitle.clip(), "Mine");
    EXPECT_EQ(stored(id).MODIFYDATE, before.MODIFYDATE);
}

TEST_F(ReportLimitsTest, ALandedFamilyKeepsWritingForReadOnlyUsers) {
    add_definition("Theirs", 1, 2);
    PRREADONLY = 1;
    open_list([](framework::WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?DUPLICATE");
        EXPECT_EQ(d.rows("?BROWSE:1"), 2);
        d.close();
    });
    EXPECT_TRUE(session_.ui.message_transcript().empty());
    EXPECT_EQ(count(Access_PRLimits()), 2);
}

// OK and Save and Print on another user's locked definition, in a landed family and a new one.
TEST_F(ReportLimitsTest, AnotherUsersLockedDefinitionIsNeverWritten) {
    struct Family {
        const char* list;
        const char* form;
        const char* report;
        const char* type;
    };
    constexpr Family kFamilies[] = {
        {"BrowseTestReportLimits", "UpdateTestReportLimits", "PrintTestReport", "Test Report"},
        {"BrowseGuardedReportLimits", "UpdateGuardedReportLimits", "PrintGuardedReport", "Guarded Report"},
    };
    add_employees(2);
    add_user("XYZ");
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.list);
        Access_PRLimits().Set();
        while (Access_PRLimits().Next() == data::Level::Benign) Access_PRLimits().TryDelete();
        const auto id = add_definition("Theirs", 1, 2, "XYZ", f.type);
        PRLIM.LOCKED = 1;
        PRLIM.MODIFYDATE = 1000;
        ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
        session_.ui.on_window(f.report, run_to_end);
        session_.on_preview = [](const report::PreviewRequest&) { return report::PreviewAnswer{}; };
        const std::size_t previews = session_.previews.size();
        bool closed_by_ok = false;
        session_.ui.next_window(f.form, [](framework::WindowDriver& d) {
            d.press("?PRINT");
            d.press("?CANCEL");
        });
        session_.ui.next_window(f.form, [&](framework::WindowDriver& d) {
            d.press("?OK");
            closed_by_ok = !d.is_open();
            if (d.is_open()) d.press("?CANCEL");
        });
        open_list(
            [](framework::WindowDriver& d) {
                d.select_row("?BROWSE:1", 1);
                d.press("?CHANGE");
                d.press("?CHANGE");
                d.close();
            },
            f.list);
        EXPECT_TRUE(closed_by_ok);
        EXPECT_EQ(session_.previews.size(), previews + 1);  // Save and Print printed the stored definition
        const PRLimitsRecord after = stored(id);
        EXPECT_EQ(after.MODIFYDATE, 1000);
        EXPECT_EQ(after.USERID.clip(), "XYZ");
        EXPECT_EQ(after.LOCKED, 1);
        EXPECT_TRUE(session_.ui.message_transcript().empty());
    }
}

}  // namespace
}  // namespace qal::core::test
