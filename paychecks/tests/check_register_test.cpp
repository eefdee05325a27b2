// The check register against paychecks posted and paid through the posting controller, and its
// saved definitions kept by the list and the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "core/ReportRun.h"
#include "paychecks/run/PrintPRCkRegister.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {
namespace {

using data::Level;
using framework::WindowDriver;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

std::vector<std::string> page_texts(const std::string& file) {
    std::vector<std::string> out;
    const auto page = report::WmfPage::load(file);
    if (!page) return out;
    for (const report::PageText& t : report::read_page_texts(*page)) out.push_back(t.text);
    return out;
}

class CheckRegisterTest : public qal::testing::ModuleTest {
  protected:
    CheckRegisterTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
        posting::sample::SampleEmployee bob{2, "Bob Baker"};
        bob.k401 = true;
        bob.union_dues = true;
        EXPECT_TRUE(posting::sample::write_employee(bob));
        EXPECT_TRUE(posting::sample::write_employee({3, "Cy Cole"}));
        // The 401(k) has an abbreviation; the union dues have none.
        PRD.DEDNUMBER = 1;
        EXPECT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), Level::Benign);
        PRD.Abbreviation = "401K";
        EXPECT_EQ(Access_PRDed().TryUpdate(), Level::Benign);
    }
    ~CheckRegisterTest() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PDFPATH.clear();
        RXQUEUE.free();
        POSTTYPE = 0;
    }

    static posting::sample::SampleLine salary(const char* amount) {
        posting::sample::SampleLine l;
        l.amount = D(amount);
        return l;
    }
    // Posts one salary timesheet per employee, then pays them through a printed check run with
    // these check numbers.
    void post_and_pay(const std::vector<std::pair<std::uint32_t, const char*>>& checks) {
        const Day end = make_date(6, 14, 2024);
        for (const auto& [emp, check] : checks)
            ASSERT_NE(
                posting::sample::write_timesheet(1, emp, end, {salary(emp == 2 ? "1500.00" : "2000.00")}),
                0u);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        pay(checks);
    }
    // The unpaid paychecks printed as these employees' checks, then the run posted.
    static void pay(const std::vector<std::pair<std::uint32_t, const char*>>& checks) {
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.Paid == 0) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            for (const auto& [emp, check] : checks)
                if (PRTR.EmployeeID == emp) PRTR.CheckNo = check;
            PRTR.Paid = 2;
            PRTR.CheckDate = make_date(6, 20, 2024);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = posting::sample::kPeriod;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = make_date(6, 20, 2024);
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
    static std::uint32_t add_definition(const char* title, const char* owner = "ADM",
                                        std::uint8_t locked = 0) {
        Access_GLLimits().UseFile();
        EXPECT_EQ(Access_GLLimits().PrimeRecord(), Level::Benign);
        GLL.REPORT = kCheckRegisterReport;
        GLL.ReportTitle = title;
        GLL.USERID = owner;
        GLL.LOCKED = locked;
        GLL.AccountFrom = posting::sample::kChecking;
        EXPECT_EQ(Access_GLLimits().TryInsert(), Level::Benign);
        return GLL.LimitID;
    }
    static void change_definition(std::uint32_t id, void (*change)()) {
        GLL.LimitID = id;
        ASSERT_EQ(Access_GLLimits().TryFetch(GLL_KEYLIMITID), Level::Benign);
        change();
        ASSERT_EQ(Access_GLLimits().TryUpdate(), Level::Benign);
    }
    // Runs the register; answers the texts of its pages.
    std::vector<std::vector<std::string>> run_register(std::uint32_t id) {
        ReportFilter = std::to_string(id);
        pages_.clear();
        if (!scripted_) {
            session.on_window("PrintPRCkRegister", [](WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
            session.on_preview("", [this](const report::PreviewRequest& r) {
                for (const std::string& p : *r.pages) pages_.push_back(page_texts(p));
                return report::PreviewAnswer{.export_rows = export_};
            });
            scripted_ = true;
        }
        (void)open("PrintPRCkRegister");
        return pages_;
    }
    static std::vector<std::string> export_rows() {
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    static PRTransRecord paycheck(std::uint32_t employee) {
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID == employee) return PRTR;
        return {};
    }
    static Decimal deduction(std::int32_t trans, std::uint16_t number) {
        Decimal sum;
        auto& d = Access_PRTDed();
        d.Set();
        while (d.Next() == Level::Benign)
            if (PRTRD.TRANSID == static_cast<std::uint32_t>(trans) && PRTRD.DEDNUMBER == number)
                sum += PRTRD.AMOUNT;
        return sum;
    }
    static std::string money(const Decimal& d) { return trim(format(d, "@n-21.2")); }
    static bool any_has(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
        for (const auto& p : pages)
            for (const auto& t : p)
                if (t.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::vector<std::string>> pages_;
    bool scripted_ = false;
    bool export_ = false;  // the preview asks for the text export
};

TEST_F(CheckRegisterTest, PrintsThePostedFiguresOfEveryPaidCheckInCheckNumberOrder) {
    post_and_pay({{1, "1000"}, {2, "999"}});
    const PRTransRecord ann = paycheck(1), bob = paycheck(2);
    ASSERT_EQ(ann.Paid, 1);
    ASSERT_EQ(bob.Paid, 1);
    const auto id = add_definition("Week 24");
    const auto pages = run_register(id);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(any_has(pages, "Payroll Check Register"));
    EXPECT_TRUE(any_has(pages, "Report Title: Week 24"));
    const auto rows = export_rows();
    ASSERT_GE(rows.size(), 8u);
    EXPECT_EQ(rows[1], "Payroll Check Register");
    // Columns are the deductions met, by title: Bob's 401(k) "401K" and his union dues "Ded2".
    EXPECT_EQ(rows[4], "Check Number\tName\tRegular\tGross\tFederal\tState\t401K\tDed2\t\t\tNet Pay");
    const auto at = std::find(rows.begin(), rows.end(),
                              "999\tBob Baker\t0.00\t" + money(bob.GrossPay) + "\t" + money(bob.Federal) +
                                  "\t" + money(bob.State) + "\t" + money(deduction(bob.TransID, 1)) + "\t" +
                                  money(deduction(bob.TransID, 2)) + "\t0.00\t0.00\t" + money(bob.NetPay));
    ASSERT_NE(at, rows.end()) << rows[8];
    EXPECT_EQ(*(at + 1), "6/20/24\t2\t0.00\t" + money(bob.NonTaxPay) + "\t" + money(bob.SSWithheld) + "\t" +
                             money(Decimal(bob.MCWithheld) + Decimal(bob.T2WITHHELD)) +
                             "\t0.00\t0.00\t0.00\t0.00");
    // Check 999 comes before check 1000.
    const auto ann_at = std::find_if(rows.begin(), rows.end(),
                                     [](const std::string& r) { return r.rfind("1000\t", 0) == 0; });
    ASSERT_NE(ann_at, rows.end());
    EXPECT_GT(ann_at, at);
    // Totals add both checks.
    const auto totals = std::find(rows.begin(), rows.end(), "---------- Totals " + std::string(59, '-'));
    ASSERT_NE(totals, rows.end());
    EXPECT_EQ((totals + 1)->substr(0, (totals + 1)->find('\t', 11)),
              "\tLine One:\t" + money(Decimal(ann.GrossPay) + Decimal(bob.GrossPay)));
    EXPECT_NE((totals + 1)->find(money(Decimal(ann.NetPay) + Decimal(bob.NetPay))), std::string::npos);
}

// Listed by social security number, an employee without one shows a blank, not zeros.
TEST_F(CheckRegisterTest, ListedByNumberAnEmployeeWithoutOneShowsBlank) {
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.SSN = 12345678;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.SSN = 0;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    post_and_pay({{1, "1000"}, {2, "999"}});
    const auto id = add_definition("Week 24");
    change_definition(id, [] { GLL.TYPEE = 1; });
    (void)run_register(id);
    std::vector<std::string> ids;
    for (const std::string& r : export_rows())
        if (r.rfind("6/20/24\t", 0) == 0) ids.push_back(r.substr(8, r.find('\t', 8) - 8));
    EXPECT_EQ(ids, (std::vector<std::string>{"", "012-34-5678"}));
}

// Without a PDF folder set (as on the host), the register's PDF goes where every report's does.
TEST_F(CheckRegisterTest, ThePdfGoesToTheReportPdfFolderWhenNoneIsSet) {
    PDFPATH.clear();
    APPDATAFOLDER = company.folder().string();
    const auto id = add_definition("Week 24");
    session.expect_message("Nothing to Preview", "OK");  // nothing posted: the name is made all the same
    (void)run_register(id);
    APPDATAFOLDER.clear();
    EXPECT_EQ(std::filesystem::path(PDFFILENAME), company.folder() / "PDF" / "Payroll Check Register.pdf");
    EXPECT_TRUE(std::filesystem::is_directory(company.folder() / "PDF"));
}

TEST_F(CheckRegisterTest, CheckNumberRangesSelectByValue) {
    post_and_pay({{1, "1000"}, {2, "999"}, {3, "10"}});
    struct Case {
        const char* from;
        const char* to;
        std::vector<const char*> checks;
    };
    const Case cases[] = {
        {"1", "999", {"10", "999"}},
        {"999", "1000", {"999", "1000"}},
        {"1000", "999", {}},
        {"2", "3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const auto id = add_definition("Range");
        GLL.SELECTEDCHECKS = 1;
        GLL.CostCodeFrom = c.from;
        GLL.CostCodeTo = c.to;
        ASSERT_EQ(Access_GLLimits().TryUpdate(), Level::Benign);
        if (c.checks.empty()) session.expect_message("Nothing to", 1u);
        run_register(id);
        std::vector<std::string> printed;
        for (const std::string& r : export_rows())
            for (const char* n : {"10", "999", "1000"})
                if (r.rfind(std::string(n) + "\t", 0) == 0) printed.push_back(n);
        std::vector<std::string> expected(c.checks.begin(), c.checks.end());
        EXPECT_EQ(printed, expected);
    }
    EXPECT_LT(compare_check_numbers("999", "1000"), 0);
    EXPECT_GT(compare_check_numbers("10", "3"), 0);
    EXPECT_EQ(compare_check_numbers("0042", "42"), 0);
    EXPECT_LT(compare_check_numbers("DD12", "DD9"), 0);  // not a number: compared as text
}

TEST_F(CheckRegisterTest, EveryLimitLineReachesTheFooterAndARestrictedListKeepsItsColumns) {
    post_and_pay({{1, "1000"}, {2, "999"}});
    EXECPR = 0;
    const auto id = add_definition("All limits");
    GLL.SELECTEDCHECKS = 1;
    GLL.CostCodeFrom = "1";
    GLL.CostCodeTo = "5000";
    GLL.SELECTEDFP = 1;
    GLL.FPFROM = Decimal(posting::sample::kPeriod);
    GLL.FPTO = Decimal(posting::sample::kPeriod);
    GLL.SELECTEDREF = 1;
    GLL.INCLUDEMARKED = 1;
    GLL.SELECTEDDATES = 1;
    GLL.DATEFROM = make_date(6, 1, 2024);
    GLL.DATETO = make_date(6, 30, 2024);
    GLL.SELECTEDJOBS = 1;
    GLL.JOURNALFROM = Decimal(1);
    GLL.JOURNALTO = Decimal(2);
    ASSERT_EQ(Access_GLLimits().TryUpdate(), Level::Benign);
    Access_LimList().Clear();
    ASSERT_EQ(Access_LimList().PrimeRecord(), Level::Benign);
    LL.LimitsFile = "GLLimits";
    LL.LimitID = id;
    LL.ListName = "PRDed";
    LL.Numeric = 1;
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    export_ = true;
    const std::string file = (company.folder() / "register.txt").string();
    session.on_file_dialog("Export Report", file);
    const auto pages = run_register(id);
    ASSERT_FALSE(pages.empty());
    const std::vector<std::string> lines = {"Report Title: All limits",
                                            "Check #s 1          to 5000",
                                            "Fiscal Period (12)P12",
                                            "Executive Payroll Records Excluded",
                                            "Deductions: 401K",
                                            "Net Pay includes Direct Deposit Deduction amounts.",
                                            "Check Dates ",
                                            "Employees: (1) Ann Able TO (2) Bob Baker"};
    for (const std::string& line : lines) EXPECT_TRUE(any_has(pages, line)) << line;
    for (const auto& t : pages.front())
        if (t.rfind("Check Dates", 0) == 0) {
            EXPECT_EQ(t, "Check Dates " + format_date(make_date(6, 1, 2024), "@d01") + " to " +
                             format_date(make_date(6, 30, 2024), "@d01"));
        }
    // The export ends with every limit line after "Report Parameters:".
    const auto written = read_lines(file);
    ASSERT_TRUE(written.result.ok());
    const auto at = std::find(written.lines.begin(), written.lines.end(), "Report Parameters:");
    ASSERT_NE(at, written.lines.end());
    const std::vector<std::string> exported(at + 1, written.lines.end());
    ASSERT_EQ(exported.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(exported[i].rfind(lines[i], 0), 0u) << exported[i];
    const auto rows = export_rows();
    EXPECT_EQ(rows[4], "Check Number\tName\tRegular\tGross\tFederal\tState\t401K\t\t\t\tNet Pay");
}

TEST_F(CheckRegisterTest, ADefinitionThatIsNotThereHasNothingToPrint) {
    post_and_pay({{1, "1000"}});
    add_definition("Other account");
    GLL.AccountFrom = "";
    ASSERT_EQ(Access_GLLimits().TryUpdate(), Level::Benign);
    session.expect_message("Nothing to", 1u);
    EXPECT_TRUE(run_register(GLL.LimitID).empty());  // a blank account selects only blank accounts
    session.expect_message("Nothing to", 1u);
    EXPECT_TRUE(run_register(999).empty());
}

GLLimitsRecord definition_titled(const char* title) {
    Access_GLLimits().Set(GLL_KEYLIMITID);
    while (Access_GLLimits().Next() == Level::Benign)
        if (GLL.ReportTitle.clip() == title) return GLL;
    return GLLimitsRecord{};
}

void add_user(const char* id) {
    USR = UserFileRecord{};
    USR.USERID = id;
    ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
}

TEST_F(CheckRegisterTest, DefinitionsAreSavedOwnedAndPrintedFromTheList) {
    post_and_pay({{1, "1000"}});
    session.next_window("UpdatePRCheckRegisterLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Adding a PR Check Register Report  (New)");
        EXPECT_EQ(d.text("?GLL:ACCOUNTFROM"), "1000");  // the company's payroll checking account
        EXPECT_FALSE(d.enabled("?GLL:COSTCODEFROM"));
        EXPECT_FALSE(d.enabled("?GLL:JOURNALFROM"));
        d.type("?GLL:REPORTTITLE", "Weekly register");
        d.check("?GLL:SELECTEDCHECKS", true);
        EXPECT_TRUE(d.enabled("?GLL:COSTCODEFROM"));
        d.type("?GLL:COSTCODEFROM", "900");
        d.focus("?GLL:COSTCODETO");  // an empty To takes the From
        EXPECT_EQ(d.text("?GLL:COSTCODETO"), "900");
        d.type("?GLL:COSTCODETO", "1000");
        d.choose("?GLL:SELECTEDJOBS", "List");
        EXPECT_TRUE(d.enabled("?EDITLIST"));
        EXPECT_FALSE(d.enabled("?GLL:JOURNALFROM"));
        d.choose("?GLL:SELECTEDJOBS", "All");
        d.press("?OK");
    });
    session.on_window("BrowsePRCheckRegisterLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?PRINT");
        d.press("?MEMORIZE");
        d.press("?MEMORIZE");
        d.press("?DUPLICATE");
        d.press("?CLOSE");
    });
    session.on_window("PrintPRCkRegister", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", report::PreviewAnswer{});
    session.expect_message("Report Added", 1u);
    session.expect_message("Report Already Added", 1u);
    EXPECT_EQ(open("BrowsePRCheckRegisterLimits"), framework::RequestCompleted);
    const GLLimitsRecord saved = definition_titled("Weekly register");
    ASSERT_NE(saved.LimitID, 0u);
    EXPECT_EQ(saved.REPORT.clip(), kCheckRegisterReport);
    EXPECT_EQ(saved.USERID.clip(), "ADM");
    EXPECT_EQ(saved.MODIFYDATE, today());
    EXPECT_EQ(saved.CostCodeFrom.clip(), "900");
    EXPECT_EQ(saved.SELECTEDJOBS, 0);
    EXPECT_EQ(ReportFilter.view(), std::to_string(saved.LimitID));
    const GLLimitsRecord copy = definition_titled("Copy of Weekly register");
    EXPECT_NE(copy.LimitID, 0u);
    EXPECT_EQ(copy.LOCKED, 0);
    EXPECT_EQ(Access_MemLimit().Records(), 1);
    EXPECT_EQ(GLO.PRINTPREVIEW, 1);
}

// The id a new definition shows is a proposal: one another station took, on a connection of its
// own, while the form was open is never given twice, and the list made on the form goes with the
// definition.
TEST_F(CheckRegisterTest, AnIdAnotherStationTookWhileTheFormWasOpenIsNeverGivenTwice) {
    session.on_window("UPDATELIMLIST", [](WindowDriver& d) {
        for (const char* v : {"1", "3"}) {
            d.type("?LOC:VALUE", v);
            d.press("?INSERT");
        }
        d.close();
    });
    std::uint32_t proposed = 0;
    session.next_window("UpdatePRCheckRegisterLimits", [&](WindowDriver& d) {
        proposed = GLL.LimitID;
        d.type("?GLL:REPORTTITLE", "Mine");
        d.choose("?GLL:SELECTEDJOBS", "List");
        d.press("?EDITLIST");
        std::thread([&] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            {
                data::UnitOfWork add(data::UnitOfWork::Quiet{}, {&Access_GLLimits()}, 0);
                ASSERT_TRUE(add);
                Access_GLLimits().Clear();
                GLL.LimitID = proposed;
                GLL.REPORT = kCheckRegisterReport;
                GLL.ReportTitle = "Theirs";
                GLL.USERID = "XYZ";
                ASSERT_EQ(add.Insert(Access_GLLimits()), Level::Benign);
                ASSERT_EQ(add.Commit(), Level::Benign);
            }
            data::close_thread_connection();
        }).join();
        d.press("?OK");
        EXPECT_FALSE(d.is_open());
    });
    session.next_window("BrowsePRCheckRegisterLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    (void)open("BrowsePRCheckRegisterLimits");
    ASSERT_NE(proposed, 0u);
    const GLLimitsRecord mine = definition_titled("Mine"), theirs = definition_titled("Theirs");
    EXPECT_EQ(theirs.LimitID, proposed);
    EXPECT_NE(mine.LimitID, proposed);
    EXPECT_NE(mine.LimitID, 0u);
    std::map<std::uint32_t, std::vector<std::uint32_t>> lists;
    Access_LimList().Set(LL_KEYNUMERIC);
    while (Access_LimList().Next() == Level::Benign) lists[LL.LimitID].push_back(LL.Numeric);
    EXPECT_EQ(lists, (std::map<std::uint32_t, std::vector<std::uint32_t>>{{mine.LimitID, {1, 3}}}));
}

// A cancelled new definition takes the list its form made with it; a row some station left under
// the id the next definition would be given is not shown for it and never becomes its own.
TEST_F(CheckRegisterTest, ACancelledNewDefinitionLeavesNoListAndALeftRowIsNeverANewOnes) {
    int shown = -1;
    session.on_window("UPDATELIMLIST", [&](WindowDriver& d) {
        shown = d.rows("?BROWSE:1");
        for (const char* v : {"1", "3"}) {
            d.type("?LOC:VALUE", v);
            d.press("?INSERT");
        }
        d.close();
    });
    session.always_message("Are you sure you want to cancel", std::string("&Yes"));
    std::vector<std::uint32_t> proposed;
    const auto add_with_list = [&](bool save) {
        session.next_window("UpdatePRCheckRegisterLimits", [&, save](WindowDriver& d) {
            proposed.push_back(GLL.LimitID);
            d.type("?GLL:REPORTTITLE", save ? "Saved" : "Cancelled");
            d.choose("?GLL:SELECTEDJOBS", "List");
            d.press("?EDITLIST");
            d.press(save ? "?OK" : "?CANCEL");
            EXPECT_FALSE(d.is_open());
        });
        session.next_window("BrowsePRCheckRegisterLimits", [](WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
        (void)open("BrowsePRCheckRegisterLimits");
    };
    using Lists = std::map<std::uint32_t, std::vector<std::uint32_t>>;
    const auto lists = [] {
        Lists rows;
        Access_LimList().Set(LL_KEYNUMERIC);
        while (Access_LimList().Next() == Level::Benign) {
            EXPECT_EQ(LL.LimitsFile.clip(), "GLLimits");
            rows[LL.LimitID].push_back(LL.Numeric);
        }
        return rows;
    };
    add_with_list(false);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(lists(), Lists{});
    EXPECT_EQ(Access_GLLimits().Records(), 0);
    ASSERT_EQ(proposed.size(), 1u);
    Access_LimList().Clear();
    ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
    LL.LimitsFile = "GLLimits";
    LL.LimitID = proposed[0];
    LL.ListName = "JobID";
    LL.Numeric = 2;
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    shown = -1;
    add_with_list(true);
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(proposed[1], proposed[0] + 1);
    EXPECT_EQ(definition_titled("Saved").LimitID, proposed[0] + 1);
    EXPECT_EQ(lists(), (Lists{{proposed[0], {2}}, {proposed[0] + 1, {1, 3}}}));
}

// The print button's right-click menu, its items named as the user sees them.
TEST_F(CheckRegisterTest, ARightClickOnPrintPreviewsOrDoesNothing) {
    post_and_pay({{1, "1000"}});
    session.next_window("UpdatePRCheckRegisterLimits", [](WindowDriver& d) {
        d.type("?GLL:REPORTTITLE", "Weekly register");
        d.press("?OK");
    });
    int previews = 0;
    session.on_preview("", [&](const report::PreviewRequest&) {
        ++previews;
        return report::PreviewAnswer{};
    });
    session.on_window("PrintPRCkRegister", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_window("BrowsePRCheckRegisterLimits", [&](WindowDriver& d) {
        d.press("?INSERT");
        session.next_popup("&Preview the Report to Screen");
        d.right_click("?PRINT");
        EXPECT_EQ(previews, 1);
        session.next_popup("Cancel");
        d.right_click("?PRINT");
        EXPECT_EQ(previews, 1);
        session.next_popup("Print to the moon");
        EXPECT_THROW(d.right_click("?PRINT"), UnexpectedInteraction);
        d.press("?CLOSE");
    });
    EXPECT_EQ(open("BrowsePRCheckRegisterLimits"), framework::RequestCompleted);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(GLO.PRINTPREVIEW, 1);
}

TEST_F(CheckRegisterTest, ALockedDefinitionBelongsToItsOwner) {
    add_user("BOB");
    const auto id = add_definition("Bob's register", "BOB", 1);
    // Another user's lock: the fields are frozen but the identification may change.
    session.next_window("UpdatePRCheckRegisterLimits", [](WindowDriver& d) {
        EXPECT_FALSE(d.enabled("?GLL:REPORTTITLE"));
        EXPECT_FALSE(d.enabled("?GLL:ACCOUNTFROM"));
        EXPECT_TRUE(d.enabled("?GLL:TYPEE"));
        d.press("?CANCEL");
    });
    session.next_window("BrowsePRCheckRegisterLimits", [](WindowDriver& d) {
        d.press("?CHANGE");
        d.press("?DELETE");
        d.press("?CLOSE");
    });
    session.expect_message("Report Cannot Be Deleted", 1u);
    (void)open("BrowsePRCheckRegisterLimits");
    GLL.LimitID = id;
    ASSERT_EQ(Access_GLLimits().TryFetch(GLL_KEYLIMITID), Level::Benign);
    // Once the owner is gone from the users, anyone may delete it.
    USR.USERID = "BOB";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
    ASSERT_EQ(Access_UserFile().TryDelete(), Level::Benign);
    session.next_window("BrowsePRCheckRegisterLimits", [](WindowDriver& d) {
        d.press("?DELETE");
        d.press("?CLOSE");
    });
    session.expect_message("Confirm Delete", "&Yes");
    (void)open("BrowsePRCheckRegisterLimits");
    GLL.LimitID = id;
    EXPECT_NE(Access_GLLimits().TryFetch(GLL_KEYLIMITID), Level::Benign);
}

// Paychecks written as the posting leaves them, for the cases the sample company cannot make.
std::int32_t write_paycheck(std::uint32_t employee, const char* check, const char* gross,
                            std::uint32_t voided = 0, std::uint8_t dd = 0, std::uint8_t paid = 1) {
    Access_PRTrans().Clear();
    EXPECT_EQ(Access_PRTrans().TryPrimeAutoInc(), Level::Benign);
    PRTR.EmployeeID = employee;
    PRTR.CheckNo = check;
    PRTR.CheckDate = make_date(6, 20, 2024);
    PRTR.GrossPay = D(gross);
    PRTR.NetPay = D(gross);
    PRTR.Paid = paid;
    PRTR.Voided = voided;
    PRTR.DirectDeposit = dd;
    PRTR.PaidJournalNo = 1;
    PRTR.CheckingAccount = posting::sample::kChecking;
    EXPECT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    return PRTR.TransID;
}

void write_deduction(std::int32_t trans, std::uint16_t number, const char* amount, const char* abbreviation) {
    PRD.DEDNUMBER = number;
    if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = number;
        PRD.Abbreviation = abbreviation;
        EXPECT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    }
    Access_PRTDed().Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
    PRTRD.DEDNUMBER = number;
    PRTRD.AMOUNT = D(amount);
    EXPECT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
}

TEST_F(CheckRegisterTest, LinesMergeByCheckAndVoidDepositsComeLastAndLaterColumnsSumUnderMore) {
    const auto a1 = write_paycheck(1, "500", "100.00");
    const auto a2 = write_paycheck(1, "500", "50.00");
    write_paycheck(1, "500", "-150.00", 7);  // its void: a line of its own
    const auto dd = write_paycheck(2, "600", "300.00", 0, 1);
    write_paycheck(3, "100", "999.00", 0, 0, 0);  // not paid: never listed
    write_deduction(a1, 20, "5.00", "");          // titled Ded20
    // Thirteen more columns on the deposit: the twelfth title is MORE.
    for (std::uint16_t n = 30; n < 43; ++n) write_deduction(dd, n, "1.00", ("Z" + std::to_string(n)).c_str());
    const auto id = add_definition("Edge cases");
    run_register(id);
    const auto rows = export_rows();
    EXPECT_EQ(rows[4], "Check Number\tName\tRegular\tGross\tFederal\tState\tDed20\tZ30\tZ31\tZ32\tNet Pay");
    EXPECT_EQ(rows[6], "\t\tPremium\tTaxable Gross\tLocal 1\tLocal 2\tZ37\tZ38\tZ39\tMORE.");
    std::vector<std::string> firsts;
    for (std::size_t i = 8; i < rows.size(); ++i)
        if (rows[i].find("\tAnn Able\t") != std::string::npos ||
            rows[i].find("\tBob Baker\t") != std::string::npos ||
            rows[i].find("\tCy Cole\t") != std::string::npos)
            firsts.push_back(rows[i].substr(0, rows[i].find('\t', rows[i].find('\t') + 1)));
    EXPECT_EQ(firsts, (std::vector<std::string>{"500\tAnn Able", "500\tAnn Able", "600 (DDep)\tBob Baker"}));
    const auto merged = std::find_if(rows.begin(), rows.end(), [](const std::string& r) {
        return r.rfind("500\tAnn Able\t0.00\t150.00", 0) == 0;
    });
    ASSERT_NE(merged, rows.end());
    // Both lines of check 500 show the deductions gathered for that check and employee.
    EXPECT_NE(merged->find("\t5.00\t"), std::string::npos);
    const auto voided = std::find_if(rows.begin(), rows.end(), [](const std::string& r) {
        return r.rfind("500\tAnn Able\t0.00\t-150.00", 0) == 0;
    });
    ASSERT_NE(voided, rows.end());
    EXPECT_NE(voided->find("\t5.00\t"), std::string::npos);
    const auto deposit = std::find_if(rows.begin(), rows.end(),
                                      [](const std::string& r) { return r.rfind("600 (DDep)\t", 0) == 0; });
    ASSERT_NE(deposit, rows.end());
    EXPECT_EQ(*(deposit + 2), "\t\t0.00\t0.00\t0.00\t0.00\t1.00\t1.00\t1.00\t3.00");
    EXPECT_TRUE(any_has(pages_, std::to_string(a1) + ", " + std::to_string(a2)));  // Timesheet Ref.
}

// Eight deductions with names at their six characters' full width: every column's heading is on
// the page, the fourth and eighth beside "Net Pay" too, and the layout check finds nothing.
TEST_F(CheckRegisterTest, EveryDeductionColumnHasItsHeadingAtFullWidth) {
    const auto check = write_paycheck(1, "700", "2500.00");
    const char* const names[] = {"AWWWWW", "BWWWWW", "CWWWWW", "DWWWWW",
                                 "EWWWWW", "FWWWWW", "GWWWWW", "HWWWWW"};
    for (std::uint16_t n = 0; n < 8; ++n)
        write_deduction(check, static_cast<std::uint16_t>(50 + n), "99999.99", names[n]);
    const std::string findings = (company.folder() / "findings.txt").string();
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", findings.c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    run_register(add_definition("Wide deductions"));
    for (const report::LayoutFinding& finding : core::ReportRun::layout_findings())
        ADD_FAILURE() << finding.line();
    ::unsetenv("QALPR_LAYOUT_CHECK");
    ASSERT_FALSE(pages_.empty());
    for (const char* name : names) EXPECT_TRUE(any_has(pages_, name)) << name;
    EXPECT_TRUE(any_has(pages_, "Net Pay"));
}

// Three deductions take three of the twelve slots: the fourth, without a heading, prints no figure
// on the line or in the totals (the demo's register showed a column of 0.00 under no heading).
TEST_F(CheckRegisterTest, ASlotNoDeductionTookPrintsNoFigures) {
    const auto check = write_paycheck(1, "701", "1000.00");
    write_deduction(check, 60, "11.11", "401K");
    write_deduction(check, 61, "22.22", "DUES");
    write_deduction(check, 62, "33.33", "HLTH");
    run_register(add_definition("Three deductions"));
    ASSERT_FALSE(pages_.empty());
    int zeros = 0;  // the line's and the totals' 0.00 of taxes and hours
    for (const auto& t : pages_[0]) zeros += trim(t) == "0.00";
    // Three hours, non-tax and taxable pay and six taxes on the line and in the totals; none of
    // the nine empty deduction slots of either.
    EXPECT_EQ(zeros, 2 * 11) << ::testing::PrintToString(pages_[0]);
    for (const char* amount : {"11.11", "22.22", "33.33"}) EXPECT_TRUE(any_has(pages_, amount)) << amount;
}

// A reversal written without its account (as voids once were) goes with its original's.
TEST_F(CheckRegisterTest, AReversalWithoutAnAccountIsListedWithItsOriginal) {
    const auto original = write_paycheck(1, "700", "80.00");
    const auto reversal = write_paycheck(1, "700:V", "-80.00", static_cast<std::uint32_t>(original));
    PRTR.CheckingAccount = "";
    ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
    PRTR.TransID = original;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    PRTR.Voided = static_cast<std::uint32_t>(reversal);
    ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
    (void)run_register(add_definition("Old void"));
    std::vector<std::string> checks;
    for (const std::string& r : export_rows())
        if (r.find("\tAnn Able\t") != std::string::npos) checks.push_back(r.substr(0, r.find('\t')));
    EXPECT_EQ(checks, (std::vector<std::string>{"700", "700:V"}));
}

// A void header posted for an employee's check: "B" reverses it, "C" also makes an unpaid copy.
void post_void(std::uint32_t employee, const char* check, const char* type) {
    const auto id = posting::sample::write_timesheet(2, employee, make_date(6, 14, 2024), {}, "V");
    ASSERT_NE(id, 0u);
    auto& hd = Access_PRTimHd();
    hd.Clear();
    PRTH.TimesheetID = id;
    ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
    PRTH.CheckNo = check;
    PRTH.VOIDTYPE = type;
    ASSERT_EQ(hd.Update(), Level::Benign);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
}

// A voided check and its reversal are both listed, netting to zero; the totals are the sums of
// the paid paychecks; a reversal is in a check range exactly when its original is.
TEST_F(CheckRegisterTest, AVoidedCheckAndItsReversalAreListedAndTheTotalsFoot) {
    post_and_pay({{1, "1010"}, {2, "1011"}, {3, "1013"}});
    post_void(1, "1010", "B");
    post_void(2, "1011", "C");
    pay({{2, "1012"}});
    Decimal gross, net;
    std::size_t paid = 0;
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign)
        if (PRTR.Paid == 1) {
            ++paid;
            gross += PRTR.GrossPay;
            net += PRTR.NetPay;
        }
    ASSERT_EQ(paid, 6u);
    EXPECT_EQ(gross, D("3500.00"));  // Bob's 1,500.00 paid again and Cy's 2,000.00
    const auto firsts = [](const std::vector<std::string>& rows) {
        std::vector<std::string> out;
        for (const std::string& r : rows)
            for (const char* name : {"\tAnn Able\t", "\tBob Baker\t", "\tCy Cole\t"})
                if (const auto at = r.find(name); at != std::string::npos && r.find('\t') == at)
                    out.push_back(r.substr(0, at) + " " + std::string(name + 1, std::strlen(name) - 2));
        return out;
    };
    const auto id = add_definition("With voids");
    (void)run_register(id);
    auto rows = export_rows();
    EXPECT_EQ(firsts(rows), (std::vector<std::string>{"1010 Ann Able", "1010:V Ann Able", "1011 Bob Baker",
                                                      "1011:V Bob Baker", "1012 Bob Baker", "1013 Cy Cole"}));
    const auto totals = std::find(rows.begin(), rows.end(), "---------- Totals " + std::string(59, '-'));
    ASSERT_NE(totals, rows.end());
    EXPECT_EQ((totals + 1)->substr(0, (totals + 1)->find('\t', 11)), "\tLine One:\t" + money(gross));
    EXPECT_EQ((totals + 1)->substr((totals + 1)->rfind('\t') + 1), money(net));

    const auto range = add_definition("Check 1011");
    change_definition(range, [] {
        GLL.SELECTEDCHECKS = 1;
        GLL.CostCodeFrom = "1011";
        GLL.CostCodeTo = "1011";
    });
    (void)run_register(range);
    EXPECT_EQ(firsts(export_rows()), (std::vector<std::string>{"1011 Bob Baker", "1011:V Bob Baker"}));
}

}  // namespace
}  // namespace qal::paychecks::testing
