// The local quarter-end report over the posted handchecks: the export cross-footed in Python with
// the posted pay lines of the locality, the month column, fiscal-period ranges and the current
// period, the locality filter, inactive employees and the Social Security number right.
#include <sys/stat.h>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "reports/quarterly/tests/quarter_end_company.h"

namespace qal::reports::quarterly::testing {
namespace {

using data::Level;

class LocalReportTest : public QuarterEndCompany {
  protected:
    // The detail rows of the export: name, then the six figures.
    static std::vector<std::vector<std::string>> detail_rows(const std::vector<std::string>& exported) {
        std::vector<std::vector<std::string>> out;
        for (const std::string& r : exported) {
            std::vector<std::string> cells;
            std::size_t start = 0;
            for (std::size_t tab; (tab = r.find('\t', start)) != std::string::npos; start = tab + 1)
                cells.push_back(r.substr(start, tab - start));
            cells.push_back(r.substr(start));
            if (cells.size() == 10 && cells[0].empty() && !cells[2].empty() && std::isdigit(cells[2][0]))
                out.push_back(cells);
        }
        return out;
    }
};

TEST_F(LocalReportTest, QuarterWithAMonthFootsToThePostedLines) {
    const auto id = add_definition("L", [] { PRLIM.SELECTEDREF = 2; });
    const auto texts = print("PrintLocalEndOfQuarter", id, {.export_rows = true});
    for (const char* t : {"Local Second Quarter Report for the State of CA", "(LA) Los Angeles", "May",
                          "Baker, Bob", "Los Angeles Totals:", "CA Totals:", "000-00-0000"})
        EXPECT_TRUE(has(texts, t)) << t;
    const auto exported = rows();
    const auto details = detail_rows(exported);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0][3], "000-00-0000");
    EXPECT_EQ(details[0][4], "4,000.00");
    EXPECT_EQ(details[0][6], "1,000.00");
    EXPECT_EQ(details[0][9], "10.00");
    // Year, quarter and month windows of the second quarter of 2024 with May as the month.
    cross_foot("local_crossfoot.py", exported, {"LA", "2024-01-01", "2024-04-01", "2024-06-30", "5"});
}

// A second May check of Bob's and one of Ann's (no locality) posted: the month column takes both of
// his May checks and nothing of hers or of his other months.
TEST_F(LocalReportTest, TheMonthColumnTakesEveryCheckOfTheMonth) {
    ASSERT_NO_FATAL_FAILURE(post_handchecks({{2, 5, 24, "1000.00", "0", "10.00"}, {1, 5, 24, "3000.00"}}));
    const auto id = add_definition("L", [] { PRLIM.SELECTEDREF = 2; });
    (void)print("PrintLocalEndOfQuarter", id, {.export_rows = true});
    const auto exported = rows();
    const auto details = detail_rows(exported);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0][1], "Baker, Bob");
    const std::vector<std::string> figures(details[0].begin() + 4, details[0].end());
    EXPECT_EQ(figures,
              (std::vector<std::string>{"5,000.00", "4,000.00", "2,000.00", "50.00", "40.00", "20.00"}));
    cross_foot("local_crossfoot.py", exported, {"LA", "2024-01-01", "2024-04-01", "2024-06-30", "5"});
}

// Bob is also in San Francisco, named second on one line of his May check: each locality's month
// column takes its own figures of the line, and the Los Angeles row stays as posted.
TEST_F(LocalReportTest, EachLocalityOfALineTakesItsOwnMonthFigures) {
    (void)Access_PRLocal().PrimeRecord();
    PRLO.LocalID = "SF";
    PRLO.LocalName = "San Francisco";
    PRLO.StateID = "CA";
    ASSERT_EQ(Access_PRLocal().TryInsert(), Level::Benign);
    (void)Access_PREmpL().PrimeRecord();
    PREL.EmployeeID = 2;
    PREL.LocalityID = "SF";
    ASSERT_EQ(Access_PREmpL().TryInsert(), Level::Benign);
    Access_PRPriorL().UseFile();
    (void)Access_PRPriorL().PrimeRecord();
    PRPL.EmployeeID = 2;
    PRPL.LocalityID = "SF";
    PRPL.EarningsYear = 2024;
    PRPL.Q2LocalGrossUser = D("500.00");
    PRPL.YTDLocalGrossUser = D("500.00");
    ASSERT_EQ(Access_PRPriorL().TryInsert(), Level::Benign);
    std::int32_t may_check = 0;
    auto& tr = Access_PRTrans();
    tr.Set();
    while (tr.Next() == Level::Benign)
        if (PRTR.EmployeeID == 2 && month_of(PRTR.CheckDate) == 5) may_check = PRTR.TransID;
    ASSERT_NE(may_check, 0);
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = may_check;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    bool named = false;
    while (!named && det.Next() == Level::Benign && PRDET.TransID == may_check)
        if (text_equal(PRDET.Locality.view(), "LA")) {
            PRDET.Locality2 = "SF";
            PRDET.Loc2Wages = D("250.00");
            PRDET.Loc2With = 2.5;
            ASSERT_EQ(det.Update(), Level::Benign);
            named = true;
        }
    ASSERT_TRUE(named);
    const auto id = add_definition("L", [] { PRLIM.SELECTEDREF = 2; });
    (void)print("PrintLocalEndOfQuarter", id, {.export_rows = true});
    const auto details = detail_rows(rows());
    ASSERT_EQ(details.size(), 2u);
    struct Row {
        const char *gross_year, *gross_month, *tax_month;
    };
    const Row expected[] = {{"4,000.00", "1,000.00", "10.00"}, {"500.00", "250.00", "2.50"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(details[i][1], "Baker, Bob") << i;
        EXPECT_EQ(details[i][4], expected[i].gross_year) << i;
        EXPECT_EQ(details[i][6], expected[i].gross_month) << i;
        EXPECT_EQ(details[i][9], expected[i].tax_month) << i;
    }
}

// Withholding of part of a cent on Bob's two May lines: each line's is taken to four places, then
// to cents (0.125 to 0.13, 0.004999 to 0.0050 and so 0.01), and those are added: 0.14, where the
// sum of the lines as posted would show 0.13.
TEST_F(LocalReportTest, TheMonthTakesEachLinesWithholdingToCents) {
    ASSERT_NO_FATAL_FAILURE(post_handchecks({{2, 5, 24, "1000.00", "0", "10.00"}}));
    std::vector<std::int32_t> may_checks;
    auto& tr = Access_PRTrans();
    tr.Set();
    while (tr.Next() == Level::Benign)
        if (PRTR.EmployeeID == 2 && month_of(PRTR.CheckDate) == 5) may_checks.push_back(PRTR.TransID);
    ASSERT_EQ(may_checks.size(), 2u);
    const double withheld[] = {0.125, 0.004999};
    auto& det = Access_PRDetail();
    for (std::size_t i = 0; i < may_checks.size(); ++i) {
        det.Clear();
        PRDET.TransID = may_checks[i];
        det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        int lines = 0;
        while (det.Next() == Level::Benign && PRDET.TransID == may_checks[i])
            if (text_equal(PRDET.Locality.view(), "LA")) {
                PRDET.LocWith = withheld[i];
                ASSERT_EQ(det.Update(), Level::Benign);
                ++lines;
            }
        ASSERT_EQ(lines, 1) << i;
    }
    const auto id = add_definition("L", [] { PRLIM.SELECTEDREF = 2; });
    (void)print("PrintLocalEndOfQuarter", id, {.export_rows = true});
    const auto details = detail_rows(rows());
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0][6], "2,000.00");
    EXPECT_EQ(details[0][9], "0.14");
}

TEST_F(LocalReportTest, FiscalPeriodRangesAndTheCurrentPeriod) {
    struct Case {
        const char* what;
        std::uint8_t kind;
        std::uint16_t from, to;
        std::int32_t current;
        const char *line, *ytd, *qtd, *mtd;
    };
    // The month column is the month the range starts in.
    const Case cases[] = {
        {"two periods", 6, 4, 5, 0, "Periods: P4 to P5", "3,000.00", "2,000.00", "1,000.00"},
        {"the current period", 5, 0, 0, 6, "Period: P6", "4,000.00", "1,000.00", "1,000.00"},
    };
    for (const Case& c : cases) {
        CURRENTFISCALPERIOD = c.current;
        const auto id = add_definition("L", [&] {
            PRLIM.QUARTER = c.kind;
            PRLIM.FPFROM = c.from;
            PRLIM.FPTO = c.to;
        });
        const auto texts = print("PrintLocalEndOfQuarter", id, {.export_rows = true});
        EXPECT_TRUE(has(texts, c.line)) << c.what;
        const auto details = detail_rows(rows());
        ASSERT_EQ(details.size(), 1u) << c.what;
        EXPECT_EQ(details[0][4], c.ytd) << c.what;
        EXPECT_EQ(details[0][5], c.qtd) << c.what;
        EXPECT_EQ(details[0][6], c.mtd) << c.what;
    }
    CURRENTFISCALPERIOD = 0;
}

TEST_F(LocalReportTest, TheLocalityFilterComparesTheTypedItems) {
    struct Case {
        const char* typed;
        bool listed;
    };
    for (const Case& c : {Case{"", true}, Case{"LA", true}, Case{"dayton, la", true},
                          Case{"Los Angeles", true}, Case{"LAX, DAYTON", false}, Case{"ALAMEDA", false}}) {
        const auto id = add_definition("L", [&] { PRLIM.W2Filename = c.typed; });
        if (!c.listed) session.expect_message("NOTE...", "Ok");
        const auto texts = print("PrintLocalEndOfQuarter", id);
        EXPECT_EQ(has(texts, "Baker, Bob"), c.listed) << c.typed;
    }
}

TEST_F(LocalReportTest, InactiveEmployeesAndSocialSecurityNumbers) {
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Status = 0;
    ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
    const auto left_out = add_definition("L");
    session.expect_message("NOTE...", "Ok");
    EXPECT_FALSE(has(print("PrintLocalEndOfQuarter", left_out), "Baker, Bob"));

    // With the right to see them, the numbers print and the export is the user's own.
    Access_UserFile().UseFile();
    (void)Access_UserFile().PrimeRecord();
    USR.USERID = UserID.view();
    USR.ViewConfidential = 1;
    ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    const auto asked = add_definition("L", [] { PRLIM.PRINTINACTIVE = 1; });
    const auto texts = print("PrintLocalEndOfQuarter", asked, {.export_rows = true});
    EXPECT_TRUE(has(texts, "Baker, Bob"));
    EXPECT_TRUE(has(texts, "123-45-0002"));
    EXPECT_TRUE(has(texts, "Print Inactive Employees"));
    struct stat st {};
    ASSERT_EQ(::stat((company.folder() / "report.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
