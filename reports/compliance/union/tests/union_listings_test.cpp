// The union fringe listing and the union transaction listing over the posted union payroll: the
// listing's two fringe columns, the selections of both as tables of cases, the transaction
// listing's rates, gross and missing set-up, and both exports footed against the company's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/data/database.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/tests/union_fixture.h"

namespace qal::reports::compliance::unions::testing {
namespace {

using data::Level;
namespace fs = std::filesystem;

class UnionListingsTest : public UnionTest {
  protected:
    static void add_list_row(std::uint32_t id, const char* list, std::uint32_t number,
                             const char* text = "") {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.Numeric = number;
        LL.String = text;
        ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
    // The wage tables the fringe listing printed (the table rows of its export).
    static std::vector<std::string> listed_tables() {
        std::vector<std::string> tables;
        const auto rows = exported();
        for (std::size_t i = 5; i < rows.size(); ++i)
            if (!rows[i].empty() && rows[i][0] != '\t') tables.push_back(cells(rows[i])[0]);
        return tables;
    }
    // The export read back with Python's csv module and footed against the company's files.
    void crossfoot(const char* kind) {
        const fs::path txt = company.folder() / (std::string(kind) + ".txt");
        ASSERT_TRUE(write_lines(txt.string(), exported(), LineEnding::Lf).ok());
        std::string out;
        const std::string script =
            (fs::path(QALPR_COMPLIANCE_TESTS_DIR).parent_path() / "union/tests/union_listings_crossfoot.py")
                .string();
        EXPECT_EQ(run_and_capture(
                      {"python3", script, kind, join_path(DATAPATH, data::kDatabaseFileName), txt.string()},
                      out, true),
                  0)
            << out;
    }
    static std::vector<std::string> detail_rows() {
        std::vector<std::string> out;
        const auto rows = exported();
        for (std::size_t i = 5; i < rows.size(); ++i)
            if (std::count(rows[i].begin(), rows[i].end(), '\t') >= 10) out.push_back(rows[i]);
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
};

TEST_F(UnionListingsTest, FringeListingPrintsTwoFringeColumnsInIdOrderWithTheirTypesAndRates) {
    const std::uint32_t id = write_definition("Fringe Benefit Listing", [] { PRLIM.INCLUDEOTHER = 1; });
    const auto texts = run_report("PrintPRFringe", id);
    const std::vector<std::string> expected = {
        "Test Company",
        "Union Fringe Listing",
        "",
        "Union Information\t\tFringe Information",
        "Table #\tTable Name\tID\tName\tType\tRate\tPaid By",
        "1\tCarpenters Journeyman",
        "\t\t1\tHealth & Welfare\tHrs Worked\t$6.2500\tEmployer(NT)",
        "\t\t3\tWork Dues\tFlat Amt\t$18.00\tEmployee(NT)",
        "\t\t2\tPension\tHrs Paid\t$4.1000\tEmployer(NT)",
        "",
        "",
        // five fringes on file as 3, 1, 7, 5, 2: the left column 1, 2, 3, the right 5, 7
        "2\tLaborers",
        "\t\t1\tHealth & Welfare\tHrs Worked\t$5.1500\tEmployer(NT)",
        "\t\t5\tVacation Savings\t% of Gross\t4.000%\tEmployee(NT)",
        "\t\t2\tPension\tHrs Paid\t$2.3500\tEmployer(NT)",
        "\t\t7\tTraining Fund\tPct of Reg\t2.500%\tEmployer(NT)",
        "\t\t3\tWork Dues\tFlat Amt\t$12.50\tEmployee(NT)",
        "",
        "",
        "3\tBridge Carpenters",
        "\t\t5\tVacation Savings\t% of Gross\t5.500%\tEmployee(NT)",
        "\t\t7\tTraining Fund\tPct of Reg\t3.000%\tEmployer(NT)",
        "",
    };
    EXPECT_EQ(exported(), expected);
    EXPECT_EQ(PDFFILENAME.substr(PDFFILENAME.size() - 25), "/Union Fringe Listing.pdf");
    EXPECT_TRUE(has(texts, "Key:  NT --  No Tax"));
    // Side by side: fringe 5 on the row of fringe 1, to its right; fringe 3 alone on the third row.
    const auto at = [&](const std::string& text, int nth) {
        int seen = 0;
        for (const auto& t : placed)
            if (clip(t.text) == text && seen++ == nth) return t;
        return report::PageText{};
    };
    const auto health = at("Health & Welfare", 1), vacation = at("Vacation Savings", 0);
    EXPECT_EQ(health.y, vacation.y);
    EXPECT_GT(vacation.x, health.x);
    EXPECT_GT(at("Work Dues", 1).y, at("Pension", 1).y);
    crossfoot("fringe");
}

TEST_F(UnionListingsTest, FringeListingSelectsTablesByUnionTableAndJob) {
    struct Case {
        const char* name;
        std::function<void(std::uint32_t)> change;
        std::vector<std::string> tables;
    };
    const Case cases[] = {
        {"job tables left out", [](std::uint32_t) {}, {"1", "2"}},
        {"a union range does not exclude a job's table",
         [](std::uint32_t) {
             PRLIM.SELECTEDREF = 1;
             PRLIM.REFFROM = Decimal(205);
             PRLIM.REFTO = Decimal(205);
             PRLIM.INCLUDEOTHER = 1;
         },
         {"2", "3"}},
        {"a union list",
         [](std::uint32_t id) {
             PRLIM.SELECTEDREF = 2;
             add_list_row(id, "UnionID", 101);
         },
         {"1"}},
        {"a table range",
         [](std::uint32_t) {
             PRLIM.SELECTEDFP = 1;
             PRLIM.FPFROM = 2;
             PRLIM.FPTO = 3;
         },
         {"2"}},
        {"a job range",
         [](std::uint32_t) {
             PRLIM.INCLUDEOTHER = 1;
             PRLIM.SELECTEDJOBS = 1;
             PRLIM.JobFrom = "J100";
             PRLIM.JobTo = "J100";
             PRLIM.SELECTEDREF = 1;
             PRLIM.REFFROM = Decimal(999);
             PRLIM.REFTO = Decimal(999);
         },
         {"3"}},
        {"a job list without the job",
         [](std::uint32_t id) {
             PRLIM.INCLUDEOTHER = 1;
             PRLIM.SELECTEDJOBS = 2;
             add_list_row(id, "JobID", 0, "J200");
         },
         {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t id = write_definition("Fringe Benefit Listing");
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        c.change(id);
        ASSERT_EQ(Access_PRLimits().TryUpdate(), Level::Benign);
        (void)run_report("PrintPRFringe", id);
        EXPECT_EQ(listed_tables(), c.tables);
    }
}

TEST_F(UnionListingsTest, TransactionListingGroupsByPaycheckAndFootsToTheUnionTransactions) {
    const std::uint32_t id = write_definition("Union Transaction List");
    const auto texts = run_report("PrintPRUnTran", id);
    const auto rows = exported();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[1], "Union File Transaction Edit Listing");
    EXPECT_EQ(rows[3], "\t\t\t\tRegular\t\tOvertime\t\tPremium");
    EXPECT_EQ(detail_rows().size(), 29u);
    EXPECT_EQ(PDFFILENAME.substr(PDFFILENAME.size() - 35), "/Union Transaction Edit Listing.pdf");
    // Ann's second week: the paycheck's own rates, the union keeping its number in view.
    const std::uint32_t ann = paycheck(1, 1);
    const std::string header =
        "Reference: " + std::to_string(ann) + "      Employee: Ann Able (1)      Period End: 06/14/24";
    const auto at = std::find(rows.begin(), rows.end(), header);
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(*(at - 1), "");  // a spacer before every group but the first
    const auto c = cells(*(at + 1));
    EXPECT_EQ(c[0], "Carpenters Local 10 (101)");  // cut to the premium layout's 25 characters
    EXPECT_EQ(c[1], "Carpenters Journeyman (1)");
    EXPECT_EQ(c[3], "CARP");
    EXPECT_EQ(c[5], "42.50");
    EXPECT_EQ(c[7], "63.75");
    EXPECT_TRUE(has(texts, "Payroll > Unions > Edit / List Union Transactions"));
    crossfoot("untran");
}

TEST_F(UnionListingsTest, TransactionListingRatesGrossAndPremiumFollowThePaycheckAndTheCompany) {
    struct Case {
        const char* name;
        bool premium;
        const char* batch;
        const char* rate;      // Sam's regular rate as listed
        const char* gross;     // and gross
        const char* overtime;  // Cy's overtime hours
    };
    const Case cases[] = {
        {"earnings give the rate, non-taxable pay adds to gross", true, "2", "20.00", "850.00", "0.00"},
        {"an old conversion's batch lists the gross alone", true, "DO3 v12.3", "20.00", "800.00", "0.00"},
        {"without premium the premium hours are overtime", false, "2", "20.00", "850.00", "2.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        track_premium(k.premium);
        // Sam's paycheck with no earnings split: the rate is its gross over its regular hours.
        PRTR.TransID = static_cast<std::int32_t>(paycheck(6, 1));
        ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
        PRTR.RegEarnings = Decimal();
        PRTR.OvtEarnings = Decimal();
        PRTR.PremiumEarnings = Decimal();
        PRTR.GrossPay = Decimal(800);
        PRTR.NonTaxPay = Decimal(50);
        PRTR.RegHours = Decimal(40);
        PRTR.BatchID = k.batch;
        ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
        const std::uint32_t id = write_definition("Union Transaction List", [] {
            PRLIM.SELECTEDEMPLOYEES = 1;
            PRLIM.EMPLOYEEFROM = 3;
            PRLIM.EMPLOYEETO = 6;
        });
        (void)run_report("PrintPRUnTran", id);
        bool sam = false, cy = false;
        for (const std::string& r : detail_rows()) {
            const auto c = cells(r);
            const std::size_t gross = c.size() - 1;
            if (c[0].rfind("Laborers", 0) == 0 && c[gross] == k.gross) sam = c[5] == k.rate;
            if (c[0].rfind("Laborers", 0) == 0 && c[gross] == "1,320.00") cy = c[6] == k.overtime;
        }
        EXPECT_TRUE(sam);
        EXPECT_TRUE(cy);
        EXPECT_EQ(exported()[3].find("Premium") != std::string::npos, k.premium);
    }
}

TEST_F(UnionListingsTest, TransactionListingSelectsByPeriodEndWhateverThePostingDateAndNamesWhatIsGone) {
    // Posted today, for paychecks of June 2024: the period end selects them all the same.
    const std::uint32_t june7 = write_definition("Union Transaction List", [] {
        PRLIM.SELECTEDDATES = 1;
        PRLIM.DATEFROM = make_date(6, 7, 2024);
        PRLIM.DATETO = make_date(6, 7, 2024);
    });
    const auto texts = run_report("PrintPRUnTran", june7);
    EXPECT_EQ(detail_rows().size(), 3u);
    EXPECT_TRUE(has(texts, "Period End Dates: 06/07/24 TO 06/07/24"));

    // The bridge table and the training fund gone, the laborers' union named to the full width.
    PRUT.TABLEID = kTableBridge;
    ASSERT_EQ(Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID), Level::Benign);
    ASSERT_EQ(Access_PRUnTabl().Delete(), Level::Benign);
    PRF.FRINGEID = 7;
    ASSERT_EQ(Access_PRFringe().TryFetch(PRF_KEYFRINGEID), Level::Benign);
    ASSERT_EQ(Access_PRFringe().Delete(), Level::Benign);
    PRUH.UNIONID = kUnionLaborers;
    ASSERT_EQ(Access_PRUnHd().TryFetch(PRUH_KEYUNIONID), Level::Benign);
    PRUH.Description = "International Laborers Union 2";  // 30 characters
    ASSERT_EQ(Access_PRUnHd().TryUpdate(), Level::Benign);
    const std::uint32_t all = write_definition("Union Transaction List");
    (void)run_report("PrintPRUnTran", all);
    std::set<std::string> unions, tables, fringes;
    for (const std::string& r : detail_rows()) {
        const auto c = cells(r);
        unions.insert(c[0]);
        tables.insert(c[1]);
        fringes.insert(c[2]);
    }
    EXPECT_EQ(unions,
              (std::set<std::string>{"Carpenters Local 10 (101)", "International Labor (205)", "Not Found"}));
    EXPECT_TRUE(tables.count("Not Found (3)"));
    EXPECT_TRUE(fringes.count("Not Found (7)"));
    // Under a union range the transactions of an unknown union are not listed.
    const std::uint32_t carpenters = write_definition("Union Transaction List", [] {
        PRLIM.SELECTEDREF = 1;
        PRLIM.REFFROM = Decimal(101);
        PRLIM.REFTO = Decimal(101);
    });
    (void)run_report("PrintPRUnTran", carpenters);
    EXPECT_EQ(detail_rows().size(), 12u);  // Ann's six, Bob's three and Dee's three on table 1
}

}  // namespace
}  // namespace qal::reports::compliance::unions::testing
