// The Social Security wage base by year.
#include <gtest/gtest.h>

#include "platform/runtime/procedures.h"
#include "setup/GETSSLIMIT.h"

namespace qal::setup {
namespace {

TEST(FederalSSLimit, EveryYearOfTheTableAndNoneOutsideIt) {
    const std::uint32_t expected[] = {76'200,  80'400,  84'900,  87'000,  87'900,  90'000,  94'200,
                                      97'500,  102'000, 106'800, 106'800, 106'800, 110'100, 113'700,
                                      117'000, 118'500, 118'500, 127'200, 128'400, 132'900, 137'700,
                                      142'800, 147'000, 160'200, 168'600, 176'100, 184'500};
    for (std::uint16_t year = 2000; year <= 2026; ++year)
        EXPECT_EQ(GETSSLIMIT(year), expected[year - 2000]) << year;
    for (std::uint16_t year : {0, 24, 1999, 2027, 65535}) EXPECT_EQ(GETSSLIMIT(year), 0u) << year;
}

TEST(FederalSSLimit, OtherSubsystemsCallItByName) {
    const auto r = ProcedureTable::instance().call("GETSSLIMIT", std::vector<Value>{Value(2024)});
    ASSERT_TRUE(std::holds_alternative<Value>(r));
    EXPECT_EQ(std::get<Value>(r).as_int(), 168'600);
    EXPECT_EQ(ProcedureTable::instance().find("GETSSLIMIT")->signature, "(USHORT)");
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("GETSSLIMIT", std::vector<Value>{Value(70000)}))
                  .as_int(),
              0);
}

}  // namespace
}  // namespace qal::setup
