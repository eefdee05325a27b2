// The month-end union reports over the posted union payroll: a definition made through the list
// and its form, printed through the server into its PDF name; the exports read back with Python's
// csv module and footed against the posted rows; the detail's groupings; the edge cases as tables.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/ReportRunValues.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::compliance::unions::testing {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

std::vector<std::string> cells_of(const std::string& row) {
    std::vector<std::string> out(1);
    for (char c : row)
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

class UnionMonthEndTest : public UnionTest {
  protected:
    // A "Union Report" definition written as the form writes it, changed by the case.
    static std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().Clear();
        EXPECT_EQ(Access_PRLimits().TryPrimeAutoInc(), Level::Benign);
        PRLIM.Report = "Union Report";
        PRLIM.ReportTitle = "Month End";
        PRLIM.USERID = "ADM";
        PRLIM.REPORTTYPE = "S";
        PRLIM.PRINTORDER = "E";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.Groups = "Period End Date";
        PRLIM.ORIENTATION = "P";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    // Runs the server on the definition as the list leaves it; answers the previewed page texts.
    std::vector<std::string> print(std::uint32_t id, report::PreviewAnswer answer = {}) {
        texts_.clear();
        RXQUEUE.free();
        session.on_preview("", [this, answer](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            pdf_ = PDFFILENAME;
            return answer;
        });
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        ReportFilter = std::to_string(id);
        ProcedureTable::instance().call("PRINTPRUNIONSERVER");
        return texts_;
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    // The export footed by the Python script against the posted rows of the company's database.
    void crossfoot(const char* kind, const std::vector<std::string>& exported,
                   const std::string& extra = "") {
        const fs::path txt = company.folder() / (std::string(kind) + ".txt");
        if (std::getenv("UNION_DUMP"))
            (void)write_lines(std::string("/tmp/53a-") + kind + ".txt", exported, LineEnding::Lf);
        ASSERT_TRUE(write_lines(txt.string(), exported, LineEnding::Lf).ok());
        std::string out;
        const std::string script =
            (fs::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "union/tests/union_crossfoot.py").string();
        std::vector<std::string> args = {"python3", script, kind,
                                         join_path(DATAPATH, data::kDatabaseFileName), txt.string()};
        if (!extra.empty()) args.push_back(extra);
        EXPECT_EQ(run_and_capture(args, out, true), 0) << out;
    }
    static void see_ssn(bool on) {
        Access_UserFile().Clear();
        USR.USERID = UserID.view();
        const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
        if (!found) {
            Access_UserFile().Clear();
            USR.USERID = UserID.view();
        }
        USR.ViewConfidential = on ? 1 : 0;
        ASSERT_EQ(found ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), Level::Benign);
    }

    std::vector<std::string> texts_;
    std::string pdf_;
};

TEST_F(UnionMonthEndTest, SummaryMadeThroughTheListAndFormFootsToThePostedRows) {
    session.next_window("BrowsePRUnionReportLimits", [](WindowDriver& b) {
        b.press("?INSERT");
        ASSERT_EQ(b.rows("?BROWSE:1"), 1);
        b.select_row("?BROWSE:1", 1);
        b.press("?PRINT");
        b.press("?CLOSE");
    });
    session.next_window("UpdatePRUnionReportLimits", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Union Report  (New)");
        f.type("?PRLIM:REPORTTITLE", "June");
        EXPECT_FALSE(f.enabled("?PRLIM:PRINTORDER:RADIO2"));
        f.press("?OK");
    });
    bool previewed = false;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        previewed = true;
        pdf_ = PDFFILENAME;
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
        return report::PreviewAnswer{};
    });
    (void)open("BrowsePRUnionReportLimits");
    ASSERT_TRUE(previewed);
    EXPECT_NE(pdf_.find("Union Summary Report.pdf"), std::string::npos) << pdf_;
    EXPECT_TRUE(has(texts_, "Union Labor Summary"));
    EXPECT_TRUE(has(texts_, "Union: 101 Carpenters Local 101"));
    EXPECT_TRUE(has(texts_, "Table: 1 Carpenters Journeyman"));
    EXPECT_TRUE(has(texts_, "Table 1 Totals:"));
    const auto exported = rows();
    ASSERT_GE(exported.size(), 5u);
    EXPECT_EQ(exported[1], "Union Labor Summary");
    crossfoot("summary", exported);
}

TEST_F(UnionMonthEndTest, DetailByEmployeeAndByFringeFootToThePostedRows) {
    for (const char* order : {"E", "F"}) {
        const auto id = add_definition([order] {
            PRLIM.REPORTTYPE = "D";
            PRLIM.PRINTORDER = order;
        });
        const auto texts = print(id);
        EXPECT_NE(pdf_.find("Union Report.pdf"), std::string::npos) << pdf_;
        EXPECT_TRUE(has(texts, "Union Detail Report"));
        const auto exported = rows();
        ASSERT_GE(exported.size(), 5u);
        EXPECT_EQ(exported[1], "Union Detail Report");
        crossfoot(order[0] == 'E' ? "detail" : "detail-fringe", exported);
    }
}

// The row of the export that begins with the text, split into its cells (empty when none).
std::vector<std::string> row_starting(const std::vector<std::string>& rows, const std::string& start) {
    for (const std::string& r : rows)
        if (r.rfind(start, 0) == 0) return cells_of(r);
    return {};
}

TEST_F(UnionMonthEndTest, ATableGoneGroupsUnderUnionNotFoundAndTheTablesPayerSplitsBothSummaries) {
    // Table 2 is removed after posting; table 1's health fringe is made employee-paid.
    PRUT.TABLEID = kTableLaborers;
    ASSERT_EQ(Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID), Level::Benign);
    ASSERT_EQ(Access_PRUnTabl().TryDelete(), Level::Benign);
    auto& ud = Access_PRUnDet();
    std::int64_t health = -1;
    for (ud.Set(PRUD_KEYRECORDID); ud.Next() == Level::Benign;)
        if (PRUD.TABLEID == kTableJourneyman && PRUD.FRINGEID == 1) health = ud.Position();
    ASSERT_GE(health, 0);
    ASSERT_EQ(ud.Reget(health), Level::Benign);
    PRUD.PAIDBY = "Employee";
    ASSERT_EQ(ud.Update(), Level::Benign);

    (void)print(add_definition());
    const auto exported = rows();
    const auto gone = std::find(exported.begin(), exported.end(), "Table: 2 Not Found");
    ASSERT_NE(gone, exported.end());
    EXPECT_EQ(*(gone - 1), "Union: Not Found");
    // Table 1: health is employee-paid; overall: table 1's employee share beside table 2's
    // employer share (the fringe's own payer, the table being gone).
    EXPECT_EQ(row_starting(exported, "\tHealth & Welfare\t6.25"),
              (std::vector<std::string>{"", "Health & Welfare", "6.25", "", "", "625.00", "625.00"}));
    const auto overall = std::find_if(exported.begin(), exported.end(), [](const std::string& r) {
        const auto c = cells_of(r);
        return c.size() == 5 && c[1] == "Health & Welfare";
    });
    ASSERT_NE(overall, exported.end());
    EXPECT_EQ(cells_of(*overall),
              (std::vector<std::string>{"", "Health & Welfare", "350.20", "625.00", "975.20"}));
}

// A date selection keeps exactly the paychecks of its dates, by period end or by check date:
// dates around every paycheck export what no dates export, and each week's run adds up to it.
TEST_F(UnionMonthEndTest, ADateSelectionKeepsThePaychecksOfItsDatesAndNoOther) {
    std::map<Day, Day> check_date_of;  // period end -> check date
    for (Access_PRTrans().Set(PRTR_KEYTRANSID); Access_PRTrans().Next() == Level::Benign;)
        check_date_of[PRTR.PeriodEndDate] = PRTR.CheckDate;
    ASSERT_EQ(check_date_of.size(), 2u);
    const auto figures_after = [](const std::vector<std::string>& exported, const std::string& title) {
        std::vector<std::string> out;
        const auto at = std::find(exported.begin(), exported.end(), title);
        if (at != exported.end()) out.assign(at, exported.end());
        return out;
    };
    const auto grand = [](const std::vector<std::string>& exported) {
        std::vector<Decimal> sums;
        const auto cells = row_starting(exported, "\tGrand Totals");
        for (std::size_t n = 3; n < cells.size(); ++n) {
            std::string figure = cells[n];
            std::erase(figure, ',');
            const auto v = Decimal::parse(figure);
            EXPECT_TRUE(v.has_value()) << cells[n];
            sums.push_back(v.value_or(Decimal()));
        }
        return sums;
    };
    for (const char* type : {"S", "D"})
        for (const char* groups : {"Period End Date", "Check Date"}) {
            SCOPED_TRACE(std::string(type) + " " + groups);
            const bool by_check = std::string(groups) == "Check Date";
            const auto dated = [&](Day from, Day to) {
                (void)print(add_definition([&] {
                    PRLIM.REPORTTYPE = type;
                    PRLIM.Groups = groups;
                    PRLIM.SELECTEDDATES = 1;
                    PRLIM.DATEFROM = from;
                    PRLIM.DATETO = to;
                }));
                return rows();
            };
            (void)print(add_definition([&] { PRLIM.REPORTTYPE = type; }));
            const auto all = rows();
            const std::string title =
                type[0] == 'S' ? "Table: 1 Carpenters Journeyman" : "Union Detail Report";
            ASSERT_FALSE(figures_after(all, title).empty());
            const Day first = by_check ? check_date_of.begin()->second : check_date_of.begin()->first;
            const Day last = by_check ? check_date_of.rbegin()->second : check_date_of.rbegin()->first;
            EXPECT_EQ(figures_after(dated(first - 30, last + 30), title), figures_after(all, title));
            if (type[0] != 'S') continue;
            std::set<Day> days;
            for (const auto& [period_end, check_date] : check_date_of)
                days.insert(by_check ? check_date : period_end);
            std::vector<Decimal> summed;
            for (Day d : days) {
                const std::vector<Decimal> day = grand(dated(d, d));
                ASSERT_FALSE(day.empty());
                if (summed.empty()) summed.assign(day.size(), Decimal());
                ASSERT_EQ(day.size(), summed.size());
                if (days.size() > 1) {
                    EXPECT_NE(day, grand(all));
                }
                for (std::size_t n = 0; n < day.size(); ++n) summed[n] += day[n];
            }
            EXPECT_EQ(summed, grand(all));
        }
}

TEST_F(UnionMonthEndTest, ADatedRunReadsItsPaychecksWhateverTheirStoredOrderAndEmployeeIds) {
    // A third week of salaried paychecks keeps the second week under half the paychecks, so its
    // run reads the paychecks of its dates alone. Its first paycheck on file is renumbered past
    // every other and Bob Baker far past every other employee: the paychecks come in another order
    // than their ids, and the employees read ahead are far apart.
    for (std::uint32_t e = 1; e <= 6; ++e) {
        posting::sample::SampleLine salary;
        salary.type = 6;
        salary.amount = Decimal(500);
        ASSERT_NE(posting::sample::write_timesheet(3, e, week_end(1) + 14, {salary}), 0u);
    }
    posting::sample::tag_batches({3});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
    std::uint32_t first_of_week = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == Level::Benign;)
        if (PRTR.PeriodEndDate == week_end(1) && first_of_week == 0)
            first_of_week = static_cast<std::uint32_t>(PRTR.TransID);
    ASSERT_NE(first_of_week, 0u);
    constexpr std::int32_t kRenumbered = 90000;
    constexpr std::uint32_t kBob = 2, kBobAfter = 5000;
    const auto rewrite = [](data::FileManager& f, const std::function<bool()>& change) {
        std::vector<std::int64_t> rows;
        for (f.Set(); f.Next() == Level::Benign;) rows.push_back(f.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(f.Reget(row), Level::Benign);
            if (change()) {
                ASSERT_EQ(f.Update(), Level::Benign);
            }
        }
    };
    rewrite(Access_PRTrans(), [&] {
        const bool id = PRTR.TransID == static_cast<std::int32_t>(first_of_week);
        const bool bob = PRTR.EmployeeID == kBob;
        if (id) PRTR.TransID = kRenumbered;
        if (bob) PRTR.EmployeeID = kBobAfter;
        return id || bob;
    });
    rewrite(Access_PRDetail(), [&] {
        const bool id = PRDET.TransID == static_cast<std::int32_t>(first_of_week);
        const bool bob = PRDET.EmployeeID == kBob;
        if (id) PRDET.TransID = kRenumbered;
        if (bob) PRDET.EmployeeID = kBobAfter;
        return id || bob;
    });
    rewrite(Access_PRUnTran(), [&] {
        const bool id = PRUNTR.TRANSID == first_of_week;
        const bool bob = PRUNTR.EMPLOYEEID == kBob;
        if (id) PRUNTR.TRANSID = kRenumbered;
        if (bob) PRUNTR.EMPLOYEEID = kBobAfter;
        return id || bob;
    });
    rewrite(Access_PREmp(), [&] {
        if (PRE.EmployeeID != kBob) return false;
        PRE.EmployeeID = kBobAfter;
        return true;
    });
    const auto from_title = [](const std::vector<std::string>& exported, const std::string& title) {
        const auto at = std::find(exported.begin(), exported.end(), title);
        return std::vector<std::string>(at, exported.end());
    };
    const auto title_of = [](const char* type) {
        return std::string(type[0] == 'S' ? "Table: 1 Carpenters Journeyman" : "Union Detail Report");
    };
    std::map<std::string, std::vector<std::string>> dated;
    for (const char* type : {"S", "D"}) {
        (void)print(add_definition([&] {
            PRLIM.REPORTTYPE = type;
            PRLIM.SELECTEDDATES = 1;
            PRLIM.DATEFROM = week_end(1);
            PRLIM.DATETO = week_end(1);
        }));
        dated[type] = from_title(rows(), title_of(type));
    }
    // The same week by the walk over every union transaction: the other weeks' taken away.
    auto& un = Access_PRUnTran();
    std::vector<std::int64_t> others;
    for (un.Set(); un.Next() == Level::Benign;) {
        const Day period_end = [] {
            Access_PRTrans().Clear();
            PRTR.TransID = static_cast<std::int32_t>(PRUNTR.TRANSID);
            return Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == Level::Benign ? PRTR.PeriodEndDate : Day(0);
        }();
        if (period_end != week_end(1)) others.push_back(un.Position());
    }
    ASSERT_FALSE(others.empty());
    for (std::int64_t row : others) {
        ASSERT_EQ(un.Reget(row), Level::Benign);
        ASSERT_EQ(un.Delete(), Level::Benign);
    }
    for (const char* type : {"S", "D"}) {
        (void)print(add_definition([&] { PRLIM.REPORTTYPE = type; }));
        const auto walked = from_title(rows(), title_of(type));
        ASSERT_FALSE(walked.empty()) << type;
        EXPECT_TRUE(std::any_of(walked.begin(), walked.end(), [](const std::string& r) {
            return r.find("Bob Baker") != std::string::npos;
        })) << type;
        EXPECT_EQ(dated[type], walked) << type;
    }
}

TEST_F(UnionMonthEndTest, WithoutPremiumTrackedPremiumCountsAsOvertime) {
    track_premium(false);
    (void)print(add_definition());
    const auto exported = rows();
    EXPECT_EQ(exported[3], "Employee Information\t\t\tRegular\t\tOvertime\t\tTotal");
    // Cy Cole's 2 premium hours at 60.00.
    EXPECT_EQ(row_starting(exported, "3\tCy Cole"),
              (std::vector<std::string>{"3", "Cy Cole", "", "40.00", "1,200.00", "2.00", "120.00", "42.00",
                                        "1,320.00"}));
    crossfoot("summary", exported);
}

TEST_F(UnionMonthEndTest, SocialSecurityColumnAsChosenAndAsTheRightAllows) {
    // Ann Able, SSN 012-34-5678, keeps a number in her first user-defined field.
    Access_PREmp().Clear();
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.UD1 = "987-65-4321";
    PRE.UD2 = "Local 7 steward";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    Access_UserDef().Clear();
    USD.File = "PREmp";
    USD.U1 = "Old Number";
    USD.U2 = "Role";
    ASSERT_EQ(Access_UserDef().TryInsert(), Level::Benign);
    struct Case {
        std::uint8_t option, field;
        bool right;
        const char* report;
        const char* shown;
        const char* heading;
    };
    const Case cases[] = {
        {0, 0, true, "S", "012-34-5678", "SSN"},
        {1, 0, true, "S", "***-**-5678", "SSN"},
        {1, 0, true, "D", "###-##-5678", "SSN"},
        {0, 0, false, "S", "", "SSN"},
        {2, 0, true, "S", "", "SSN"},
        {3, 1, false, "S", "***-**-4321", "Old Number"},
        {3, 1, true, "D", "987-65-4321", "Old Number"},
        {3, 2, false, "S", "Local 7 stew", "Role"},
    };
    for (const Case& c : cases) {
        see_ssn(c.right);
        (void)print(add_definition([&c] {
            PRLIM.INCLUDEOTHER = c.option;
            PRLIM.OTHERINCOME = c.field;
            PRLIM.REPORTTYPE = c.report;
        }));
        const auto exported = rows();
        const bool summary = c.report[0] == 'S';
        const auto line = row_starting(exported, summary ? "1\tAnn Able" : "Ann Able (1)");
        ASSERT_GE(line.size(), 3u) << int(c.option);
        EXPECT_EQ(line[summary ? 2 : 1], c.shown) << int(c.option) << " " << c.report;
        EXPECT_NE(exported[4].find(std::string("\t") + c.heading + "\t"), std::string::npos) << exported[4];
    }
}

TEST_F(UnionMonthEndTest, AnExportHoldingFullNumbersIsTheUsersOwn) {
    see_ssn(true);
    const fs::path file = company.folder() / "union.txt";
    session.on_file_dialog("Export Report", file.string());
    (void)print(add_definition(), {.export_rows = true});
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const BinaryContents text = read_binary(file.string());
    EXPECT_NE(text.bytes.find("012-34-5678"), std::string::npos);
}

TEST_F(UnionMonthEndTest, OneJobsDetailTakesItsLinesAndItsShareOfTheFringes) {
    const auto texts = print(add_definition([] {
        PRLIM.SELECTEDJOBS = 1;
        PRLIM.JobFrom = "J100";
    }));
    const auto exported = rows();
    // Only the bridge table has lines on the job; the job heads the pages instead of the union.
    EXPECT_EQ(std::count_if(exported.begin(), exported.end(),
                            [](const std::string& r) { return r.rfind("Table: ", 0) == 0; }),
              1);
    EXPECT_NE(std::find(exported.begin(), exported.end(), "Table: 3 Bridge Carpenters"), exported.end());
    EXPECT_TRUE(has(texts, "Job J100 - "));
    EXPECT_FALSE(has(texts, "Union: 101"));
    EXPECT_EQ(row_starting(exported, "4\tDee Smith Jr."),
              (std::vector<std::string>{"4", "Dee Smith Jr.", "", "36.00", "1,620.00", "4.00", "270.00",
                                        "2.00", "180.00", "42.00", "2,070.00"}));
    // Percent of gross on the job's earnings (5.5% of 2,070.00); the hours' share of the other.
    EXPECT_EQ(row_starting(exported, "\tVacation Savings\t"),
              (std::vector<std::string>{"", "Vacation Savings", "", "5.50%", "", "113.85", "113.85"}));
    EXPECT_EQ(row_starting(exported, "\tTraining Fund\t"),
              (std::vector<std::string>{"", "Training Fund", "", "", "56.70", "", "56.70"}));
}

TEST_F(UnionMonthEndTest, TheServerRoutesTheDefinitionAsItsCallerLeftIt) {
    // A blank or unknown format prints the detail; the buffer decides, not the stored row.
    const auto id = add_definition([] { PRLIM.REPORTTYPE = ""; });
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    PRLIM.REPORTTYPE = "S";  // changed on the form, not yet written
    ReportFilter = std::to_string(id);
    RXQUEUE.free();
    session.on_preview("", [](const report::PreviewRequest&) { return report::PreviewAnswer{}; });
    core::MAKEPDF = 1;
    ProcedureTable::instance().call("PRINTPRUNIONSERVER");
    EXPECT_EQ(core::MAKEPDF, 0);
    EXPECT_NE(clip(PDFFILENAME).find("Union Summary Report.pdf"), std::string::npos) << clip(PDFFILENAME);
    (void)print(add_definition([] { PRLIM.REPORTTYPE = "X"; }));
    EXPECT_NE(clip(PDFFILENAME).find("/Union Report.pdf"), std::string::npos) << clip(PDFFILENAME);
    // A buffer whose id is not the one handed over prints nothing.
    const auto other = add_definition();
    ReportFilter = std::to_string(other + 100);
    bool previewed = false;
    session.on_preview("", [&](const report::PreviewRequest&) {
        previewed = true;
        return report::PreviewAnswer{};
    });
    session.always_message("Nothing to", "Ok");
    ProcedureTable::instance().call("PRINTPRUNIONSERVER");
    EXPECT_FALSE(previewed);
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing

namespace qal::reports::compliance::unions::testing {
namespace {

class UnionWeeklyTest : public UnionMonthEndTest {
  protected:
    // The check run's mark on the week's paychecks, all but Sam Smith's (6), which stays unpaid.
    UnionWeeklyTest() {
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> paid;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID != 6) paid.push_back(tr.Position());
        for (std::int64_t row : paid) {
            EXPECT_EQ(tr.Reget(row), Level::Benign);
            PRTR.Paid = 1;
            EXPECT_EQ(tr.Update(), Level::Benign);
        }
    }
    static std::uint32_t add_weekly(const std::function<void()>& change = {}) {
        Access_PRLimits().Clear();
        EXPECT_EQ(Access_PRLimits().TryPrimeAutoInc(), Level::Benign);
        PRLIM.Report = "Weekly Union Report";
        PRLIM.ReportTitle = "Week";
        PRLIM.USERID = "ADM";
        PRLIM.PRINTORDER = "E";
        PRLIM.DATEFROM = week_end(1);
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    std::vector<std::string> print_weekly(std::uint32_t id) {
        texts_.clear();
        RXQUEUE.free();
        session.on_preview("", [this](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            return report::PreviewAnswer{};
        });
        ReportFilter = std::to_string(id);
        ProcedureTable::instance().call("PrintPRWeeklyUnionSummary");
        pdf_ = PDFFILENAME;
        return texts_;
    }
    static void rename(std::uint32_t id, const char* last, const char* first, const char* middle = "") {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.LastName = last;
        PRE.FirstName = first;
        PRE.Middle = middle;
        PRE.FullName = std::string(first) + " " + last;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
};

TEST_F(UnionWeeklyTest, TheWeekFootsToItsPaidPaychecksAndGrandTotalsFollowTwoUnions) {
    const auto texts = print_weekly(add_weekly());
    EXPECT_NE(pdf_.find("Weekly Union Report.pdf"), std::string::npos) << pdf_;
    EXPECT_TRUE(has(texts, "Grand Totals"));
    const auto exported = rows();
    ASSERT_GE(exported.size(), 5u);
    EXPECT_EQ(exported[1], "Weekly Union Report");
    // Between the unions the name row names the union that follows.
    const auto name_row = std::find(exported.begin(), exported.end(), "Laborers Local 205");
    ASSERT_NE(name_row, exported.end());
    EXPECT_NE(std::find_if(
                  exported.begin(), name_row,
                  [](const std::string& r) { return r.rfind("\tTotals for Carpenters Local 101", 0) == 0; }),
              name_row);
    crossfoot("weekly", exported, std::to_string(week_end(1)));
    // One union: no grand totals.
    const auto one = add_weekly([] {
        PRLIM.SELECTEDFP = 1;
        PRLIM.FPFROM = kUnionLaborers;
        PRLIM.FPTO = kUnionLaborers;
    });
    EXPECT_FALSE(has(print_weekly(one), "Grand Totals"));
    crossfoot("weekly", rows(), std::to_string(week_end(1)));
}

TEST_F(UnionWeeklyTest, AWeekWithoutPaidPaychecksAndAUnionGoneFromTheDictionary) {
    // No paid paycheck that week: the union totals alone, with no name, and no grand totals.
    const auto none = add_weekly([] { PRLIM.DATEFROM = week_end(1) + 7; });
    EXPECT_FALSE(has(print_weekly(none), "Grand Totals"));
    auto exported = rows();
    ASSERT_EQ(exported.size(), 5u);
    EXPECT_EQ(cells_of(exported[4])[1], "Totals for ");
    // Union 205 removed from the dictionary (its tables stay): headed as not found.
    PRUH.UNIONID = kUnionLaborers;
    ASSERT_EQ(Access_PRUnHd().TryFetch(PRUH_KEYUNIONID), Level::Benign);
    ASSERT_EQ(Access_PRUnHd().TryDelete(), Level::Benign);
    EXPECT_TRUE(has(print_weekly(add_weekly()), "Union 205 Not Found"));
    exported = rows();
    EXPECT_NE(std::find(exported.begin(), exported.end(), "Union 205 Not Found"), exported.end());
}

TEST_F(UnionWeeklyTest, ARangeIsReadAndNamedByItsIdsAndAListByItsEmployees) {
    // Ann renamed Carter sorts between Baker (2) and Smith (4), but her id is outside the range.
    rename(1, "Carter", "Ann");
    const auto ids_printed = [] {
        std::set<std::string> ids;
        for (const std::string& r : rows())
            if (!r.empty() && std::isdigit(static_cast<unsigned char>(r[0]))) ids.insert(cells_of(r)[0]);
        return ids;
    };
    const auto range = add_weekly([] {
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 2;
        PRLIM.EMPLOYEETO = 4;
    });
    EXPECT_TRUE(has(print_weekly(range), "Employees: 2 TO 4"));
    EXPECT_EQ(ids_printed(), (std::set<std::string>{"2", "3", "4"}));
    const auto list = add_weekly([] { PRLIM.SELECTEDEMPLOYEES = 2; });
    for (std::uint32_t id : {2u, 4u}) {
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = list;
        LL.ListName = "EmployeeID";
        LL.Numeric = id;
        ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
    EXPECT_TRUE(has(print_weekly(list), "Employees: (2) Bob Baker (4) Dee"));
    EXPECT_EQ(ids_printed(), (std::set<std::string>{"2", "4"}));
}

TEST_F(UnionWeeklyTest, TheWeeks401kTakesEveryPaidPaycheckOnceThoseWithoutUnionLinesToo) {
    // A second paycheck of Ann's week, a salary without a wage table, paid as well.
    posting::sample::SampleLine salary;
    salary.amount = Decimal(1000);
    ASSERT_NE(posting::sample::write_timesheet(3, 1, week_end(1), {salary}), 0u);
    posting::sample::tag_batches({3});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> unpaid;
    for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;)
        if (PRTR.EmployeeID == 1 && PRTR.Paid == 0) unpaid.push_back(tr.Position());
    ASSERT_EQ(unpaid.size(), 1u);
    ASSERT_EQ(tr.Reget(unpaid[0]), Level::Benign);
    PRTR.Paid = 1;
    ASSERT_EQ(tr.Update(), Level::Benign);
    (void)print_weekly(add_weekly());
    // 5 % of the union paycheck's 32 x 42.50 + 4 x 63.75 = 1,615.00 and of the salary's 1,000.00.
    const auto exported = rows();
    const auto ann = std::find_if(exported.begin(), exported.end(),
                                  [](const std::string& r) { return r.rfind("1\t", 0) == 0; });
    ASSERT_NE(ann, exported.end());
    EXPECT_EQ(cells_of(*ann)[9], "130.75") << *ann;
    crossfoot("weekly", exported, std::to_string(week_end(1)));
}

TEST_F(UnionWeeklyTest, NamesSortWithoutBlanksAndWithTheSuffixLast) {
    // SmithDeeJr. (4), SmithJohnA (1), SmithJohnJr. (2); VanDykeCy after them.
    rename(1, "Smith", "John", "A");
    rename(2, "Smith Jr.", "John");
    rename(3, "Van Dyke", "Cy");
    (void)print_weekly(add_weekly());
    std::vector<std::string> order;
    for (const std::string& r : rows())
        if (!r.empty() && std::isdigit(static_cast<unsigned char>(r[0]))) order.push_back(cells_of(r)[0]);
    // Union 101, then 205 (Sam Smith's paycheck is unpaid).
    EXPECT_EQ(order, (std::vector<std::string>{"4", "1", "2", "2", "3"}));
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing
