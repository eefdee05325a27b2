// The deduction report family over paychecks the posting controller posted: definitions written
// through the list and its form (the deduction rows of each report type), the report's rows and
// totals by the include options, and Print choosing the report or the 401k window.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::earnings {
namespace {

using data::Level;
using framework::WindowDriver;

constexpr const char* kCombined = "Combine Multiple Deductions";
constexpr const char* kSingle = "Report for a Single Deduction";

class DeductionReportTest : public qal::testing::ModuleTest {
  protected:
    DeductionReportTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        // Ann pays 401(k) and union dues, Bob 401(k) only, Cy neither.
        posting::sample::SampleEmployee ann{1, "Ann Able"};
        ann.k401 = ann.union_dues = true;
        posting::sample::SampleEmployee bob{2, "Bob Baker"};
        bob.k401 = true;
        posting::sample::SampleEmployee cy{3, "Cy Cole"};
        for (const auto& e : {ann, bob, cy}) EXPECT_TRUE(posting::sample::write_employee(e));
        Access_PREmp().Clear();
        PRE.EmployeeID = 1;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.SSN = 12345678;
        EXPECT_EQ(Access_PREmp().Update(), Level::Benign);
        post();
        user_right(1);
    }
    ~DeductionReportTest() override {
        EXECPR = 0;
        POSTTYPE = 0;
        GLO.PRINTPREVIEW = 0;
        RXQUEUE.free();
    }
    static void user_right(std::uint8_t on) {
        Access_UserFile().UseFile();
        Access_UserFile().Clear();
        USR.USERID = UserID.str();
        const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
        if (!found) {
            USR = UserFileRecord{};
            USR.USERID = UserID.str();
        }
        USR.ViewConfidential = on;
        ASSERT_EQ(found ? Access_UserFile().Update() : Access_UserFile().TryInsert(), Level::Benign);
    }
    // 40 hours each for the week ending 6/14/2024 at 50, 30 and 20; checks dated 6/20/2024.
    static void post() {
        const int rates[] = {50, 30, 20};
        for (std::uint32_t e = 1; e <= 3; ++e) {
            posting::sample::SampleLine l;
            l.type = 1;
            l.hours = Decimal(40);
            l.rate = Decimal(rates[e - 1]);
            l.amount = Decimal(40 * rates[e - 1]);
            ASSERT_NE(posting::sample::write_timesheet(1, e, make_date(6, 14, 2024), {l}), 0u);
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckDate = make_date(6, 20, 2024);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
    }
    // The deduction picker choosing its n-th row.
    void pick_deduction(int row) {
        session.next_window("BrowsePRDed",
                            [row](WindowDriver& w) { w.select_row("?BROWSE:1", row).press("?SELECT"); });
    }
    // The list, with the form's work done by `form` after Add (or Change of the first row).
    void through_list(bool add, const std::function<void(WindowDriver&)>& form) {
        session.next_window("UpdateDeductionReportLimits", form);
        session.next_window("BrowseDeductionReportLimits", [add](WindowDriver& d) {
            if (add) {
                d.press("?INSERT");
            } else {
                d.select_row("?BROWSE:1", 1);
                d.press("?CHANGE");
            }
            d.close();
        });
        (void)open("BrowseDeductionReportLimits");
    }
    // A combined definition of 401(k) and dues for the checks of June 2024, as the form writes it.
    void add_combined(const std::function<void(WindowDriver&)>& change = {}) {
        pick_deduction(1);
        pick_deduction(2);
        through_list(true, [change](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", "June");
            d.choose("?PRLIM:INCLUDEOTHER", kCombined);
            d.press("?ADDDEDUCTION").press("?ADDDEDUCTION");
            d.choose("?PRLIM:QUARTER", "Range of Check Dates");
            d.type("?PRLIM:DATEFROM", "6/1/2024").type("?PRLIM:DATETO", "6/30/2024");
            if (change) change(d);
            d.press("?OK");
        });
    }
    static std::vector<std::uint32_t> deduction_rows(std::uint32_t id) {
        std::vector<std::uint32_t> numbers;
        auto& ll = Access_LimList();
        for (ll.Set(LL_KEYLIMIT); ll.Next() == Level::Benign;)
            if (LL.LimitID == id && LL.ListName.clip() == "Deduction") numbers.push_back(LL.Numeric);
        return numbers;
    }
    // Print from the list: the export rows of the run.
    std::vector<std::string> print() {
        session.on_window("PrintDeductionReport", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            pages_ = static_cast<int>(r.pages->size());
            return report::PreviewAnswer{.export_rows = true};
        });
        session.on_file_dialog("Export Report", (company.folder() / "deductions.txt").string());
        session.next_window("BrowseDeductionReportLimits", [](WindowDriver& d) {
            d.select_row("?BROWSE:1", 1);
            d.press("?PRINT");
            d.close();
        });
        (void)open("BrowseDeductionReportLimits");
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    static bool has(const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static bool any_starts(const std::vector<std::string>& rows, const std::string& start) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const std::string& r) { return r.starts_with(start); });
    }
    int pages_ = 0;
};

TEST_F(DeductionReportTest, TheFormKeepsTheDeductionRowsOfEachReportType) {
    // A deduction picked twice is listed once.
    pick_deduction(2);
    add_combined([this](WindowDriver& d) {
        d.press("?ADDDEDUCTION");
        EXPECT_EQ(d.rows("?DEDUCTIONLIST"), 2);
        EXPECT_EQ(d.cell("?DEDUCTIONLIST", 1, 1), "1");
    });
    EXPECT_EQ(deduction_rows(1), (std::vector<std::uint32_t>{1, 2}));
    PRLIM.LimitID = 1;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.Report.clip(), "Deduction Report");
    EXPECT_EQ(PRLIM.INCLUDEEARNINGSSUMMARY, 1);
    EXPECT_EQ(PRLIM.OTHERINCOME, 1);
    EXPECT_EQ(PRLIM.MODIFYDATE, today());

    // A single deduction needs its number; the row then holds only that number.
    through_list(false, [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?DEDUCTIONLIST"), 2);
        d.choose("?PRLIM:INCLUDEOTHER", kSingle);
        EXPECT_FALSE(d.visible("?DEDUCTIONLIST"));
        d.press("?OK");
        EXPECT_TRUE(d.is_open());  // deduction 0 is refused
        d.type("?PRLIM:REFTO", "2");
        EXPECT_EQ(d.text("?DEDUCTIONDESCRIPTION"), "Union dues");
        d.press("?OK");
    });
    EXPECT_EQ(deduction_rows(1), (std::vector<std::uint32_t>{2}));

    // Load Defaults then Cancel keeps the rows; a combined report without deductions is refused.
    session.expect_message("Confirm Loading Default Limits", "&Yes");
    through_list(false, [](WindowDriver& d) {
        d.press("?DEFAULTS");
        d.choose("?PRLIM:INCLUDEOTHER", kCombined);
        EXPECT_EQ(d.rows("?DEDUCTIONLIST"), 0);
        d.press("?OK");
        EXPECT_TRUE(d.is_open());
        d.press("?CANCEL");
    });
    EXPECT_EQ(deduction_rows(1), (std::vector<std::uint32_t>{2}));
}

TEST_F(DeductionReportTest, TheReportListsEachEmployeesDeductionsAndTotals) {
    add_combined();
    const auto rows = print();
    EXPECT_GT(pages_, 0);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[1], "Deduction Report - Combined Deductions");
    EXPECT_EQ(rows[3],
              "Check Dates from 06/01/2024 to 06/30/2024\t\tIncluded Deductions: 401(k), Union dues");
    EXPECT_TRUE(has(rows, "\t\t\t\tTermination\tQualifying\tGross\tEmployee\tEmployer\tHours"));
    // Ann: 5% of 2,000.00 and dues of 25.00; Bob: 5% of 1,200.00; Cy pays neither and is left out.
    // Without history rows each deduction's pass counts the hours of every paycheck again, and
    // those of the paychecks carrying it once more.
    EXPECT_TRUE(any_starts(rows, "Ann Able, \t012-34-5678\t"));
    const auto ann = std::find_if(rows.begin(), rows.end(),
                                  [](const std::string& r) { return r.starts_with("Ann Able, "); });
    ASSERT_NE(ann, rows.end());
    EXPECT_NE(ann->find("\t2,000.00\t2,000.00\t125.00\t0.00\t160.00\t"), std::string::npos) << *ann;
    EXPECT_TRUE(any_starts(rows, "Bob Baker, \t"));
    EXPECT_FALSE(any_starts(rows, "Cy Cole, "));
    EXPECT_TRUE(has(rows, "\t\t\t\t\t3,200.00\t3,200.00\t185.00\t0.00\t280.00"));

    // The include options: with both on Cy prints with zero amounts; without qualifying wages
    // the column goes.
    through_list(false, [](WindowDriver& d) {
        d.check("?PRLIM:LOCALTAX", true);
        d.check("?PRLIM:INCLUDEEARNINGSSUMMARY", false);
        d.press("?OK");
    });
    user_right(0);
    RXQUEUE.free();
    const auto all = print();
    EXPECT_TRUE(any_starts(all, "Cy Cole, \t\t"));
    EXPECT_TRUE(any_starts(all, "Ann Able, \t\t"));  // no SSN without the right
    EXPECT_TRUE(has(all, "\t\t\t\tTermination\tGross\tEmployee\tEmployer\tHours"));
    EXPECT_TRUE(has(all, "\t\t\t\t\t4,000.00\t185.00\t0.00\t360.00"));
}

TEST_F(DeductionReportTest, PrintOfA401kDefinitionOpensThe401kWindow) {
    session.on_date("Select a Date", make_date(6, 3, 2024));
    through_list(true, [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "401k");
        d.choose("?PRLIM:INCLUDEOTHER",
                 "Export 401k Audit Information (Deductions with W-2 box 12 \"D\" or \"AA\")");
        EXPECT_TRUE(d.visible("?PRLIM:W2FILENAME"));
        EXPECT_EQ(d.text("?PRLIM:REFTO:PROMPT"), "Loan Repayment Deduction");
        // The dates: the calendar (also on F2) and the date keys; the year while a year or quarter.
        EXPECT_FALSE(d.enabled("?CALENDARFROM"));
        d.choose("?PRLIM:QUARTER", "Range of Pay Period End Dates");
        EXPECT_FALSE(d.enabled("?PRLIM:W2YEAR"));
        d.press("?CALENDARFROM");
        d.focus("?PRLIM:DATETO").press_key(framework::key::F2);
        d.press_key('H');  // the month's last day
        d.press("?OK");    // no deduction needed
    });
    EXPECT_EQ(deduction_rows(1), (std::vector<std::uint32_t>{0}));
    PRLIM.LimitID = 1;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.DATEFROM, make_date(6, 3, 2024));
    EXPECT_EQ(PRLIM.DATETO, make_date(6, 30, 2024));
    bool opened = false;
    session.next_window("View401kExportFile", [&opened](WindowDriver& d) {
        opened = true;
        d.press("?CLOSE");
    });
    session.next_window("BrowseDeductionReportLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.close();
    });
    (void)open("BrowseDeductionReportLimits");
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace qal::reports::earnings
