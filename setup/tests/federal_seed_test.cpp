// The built-in federal data written into a company without any federal year.
#include "setup/GETSSLIMIT.h"
#include "setup/SeedFederalTaxData.h"
#include "setup/tests/federal_fixture.h"

namespace qal::setup::testing {
namespace {

class FederalSeedTest : public FederalTest {};

TEST_F(FederalSeedTest, AnEmptyCompanyGetsEightYearsTwentyThreeTablesAndTheirLines) {
    seed();
    EXPECT_EQ(year_rows(), 8);
    EXPECT_EQ(ReadFederalTables().size(), 23u);
    EXPECT_EQ(line_count(2019), 42u);
    for (int year = 2020; year <= 2026; ++year) EXPECT_EQ(line_count(year), 56u) << year;
    EXPECT_FALSE(table(2019, "Head of Household"));
    EXPECT_EQ(lines(2024, "Head of Household", 2), std::vector<std::string>{});

    ASSERT_TRUE(load_year(2019));
    EXPECT_EQ(PRTY.EFFECTIVEDATE, make_date(1, 1, 2019));
    EXPECT_EQ(PRTY.EXEMPTIONAMOUNT, Decimal(4200));
    EXPECT_TRUE(PRTY.SINGLEEXEMPTION.is_zero());  // no 2020 W-4 in 2019
    EXPECT_TRUE(PRTY.MARRIEDEXEMPTION.is_zero());
    for (int year = 2019; year <= 2026; ++year) {
        ASSERT_TRUE(load_year(year));
        EXPECT_EQ(PRTY.SSLIMIT, Decimal(GETSSLIMIT(static_cast<std::uint16_t>(year)))) << year;
        EXPECT_EQ(PRTY.MODIFIEDDATE, 0) << year;
    }
    ASSERT_TRUE(load_year(2024));
    EXPECT_EQ(PRTY.T2EMPLRRATE, Decimal::from_text("13.1"));
    EXPECT_EQ(PRTY.MCADDITIONALTHRESHOLD, 200'000u);
    EXPECT_EQ(PRTY.NONRESIDENTALIENAMOUNT2020, Decimal(14'600));
}

TEST_F(FederalSeedTest, SeededLinesCarryTheAnnualMinimumOfTheirYearNameScheduleAndRate) {
    seed();
    EXPECT_EQ(lines(2019, "Single", 1),
              (std::vector<std::string>{"3800@10", "13500@12", "43275@22", "88000@24", "164525@32",
                                        "207900@35", "514100@37"}));
    EXPECT_EQ(lines(2024, "Single", 0).front(), "6000@10");
    // A pre-2020 Form W-4 takes the standard schedule (Publication 15-T), not the Step 2 one.
    EXPECT_EQ(lines(2024, "Single", 2).front(), "6000@10");
    EXPECT_EQ(lines(2024, "Single", 2).back(), "615350@37");
    EXPECT_EQ(lines(2020, "Married", 2).front(), "11900@10");
    EXPECT_EQ(lines(2025, "Married", 0)[1], "40950@12");
    EXPECT_EQ(lines(2025, "Married", 1).back(), "390800@37");
    EXPECT_EQ(lines(2025, "Married", 2).back(), "768700@37");
    EXPECT_EQ(lines(2025, "Single", 1)[2], "31738@22");
    for (const auto& l : lines(2026, "Married", 0)) EXPECT_EQ(l.substr(0, 2), "0@") << l;
    EXPECT_EQ(lines(2024, "Single", 0, "Monthly"), std::vector<std::string>{});  // seeded lines are annual
}

TEST_F(FederalSeedTest, TheBracketTableAnswersOnlyWhatItHolds) {
    struct Case {
        int year;
        const char* name;
        int schedule, rate;
        std::optional<std::int32_t> minimum;
    };
    const Case cases[] = {
        {2019, "Married", 2, 24, 180'200},
        {2020, "Head of Household", 1, 10, 9'325},
        {2023, "Married", 2, 37, 708'550},
        {2024, "Single", 0, 37, 615'350},
        {2025, "Head of Household", 2, 10, {}},
        {2025, "Single", 2, 10, 6'400},
        {2026, "Single", 0, 10, {}},
        {2024, "Single", 0, 15, {}},
        {2018, "Single", 0, 10, {}},
        {2024, "Widowed", 0, 10, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeedBracketMinimum(c.year, c.name, c.schedule, c.rate), c.minimum)
            << c.year << " " << c.name << " " << c.schedule << " " << c.rate;
}

TEST_F(FederalSeedTest, ATableOfYearZeroBecomesATwentyTwentyTwoTableAndTakesItsMinimums) {
    ASSERT_TRUE(InsertFederalTable(0, "Married"));
    const auto id = PRTT.TABLEID;
    for (double rate : {10.0, 15.0}) {
        PrimeFederalLine(id);
        PRTI.RATE = rate;
        PRTI.Minimum = 5;
        PRTI.PayPeriod = "Monthly";
        ASSERT_EQ(Access_PRTaxItm().TryInsert(), data::Level::Benign);
    }
    seed();
    const auto tables2022 = ReadFederalTables(2022);
    ASSERT_EQ(tables2022.size(), 1u);  // the seed adds no table to a year that has one
    EXPECT_EQ(tables2022[0].id, id);
    EXPECT_EQ(lines(2022, "Married", 0, "Monthly"), (std::vector<std::string>{"5@15", "13000@10"}));
}

TEST_F(FederalSeedTest, AYearWithOneTableKeepsItAloneAndNothingIsSeededOverExistingYears) {
    ASSERT_TRUE(InsertFederalTable(2023, "Single"));
    seed();
    ASSERT_EQ(ReadFederalTables(2023).size(), 1u);
    EXPECT_EQ(line_count(2023), 0u);
    EXPECT_EQ(ReadFederalTables().size(), 21u);

    // With a year row present the seed does not run again: the stray row stays as it is.
    ASSERT_TRUE(load_year(2024));
    PRTY.SSLIMIT = 1;
    ASSERT_EQ(Access_PRTAXYR().TryUpdate(), data::Level::Benign);
    seed();
    ASSERT_TRUE(load_year(2024));
    EXPECT_EQ(PRTY.SSLIMIT, Decimal(1));
}

TEST_F(FederalSeedTest, ARailroadPayrollIsNeverSeeded) {
    Access_Systems().PrimeRecord();
    SYS.PAYROLLTYPE = 1;
    ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    seed();
    EXPECT_EQ(year_rows(), 0);
    EXPECT_FALSE(RefreshFilesOpen());
}

TEST_F(FederalSeedTest, AYearRowOfYearZeroTakesTodaysYear) {
    seed();
    ASSERT_TRUE(load_year(2019));
    PRTY.YEAR = 0;
    ASSERT_EQ(Access_PRTAXYR().TryUpdate(), data::Level::Benign);
    ASSERT_TRUE(load_year(this_year()) ? Access_PRTAXYR().TryDelete() == data::Level::Benign : true);
    seed();
    EXPECT_FALSE(load_year(0));
    EXPECT_TRUE(load_year(this_year()));
}

}  // namespace
}  // namespace qal::setup::testing
