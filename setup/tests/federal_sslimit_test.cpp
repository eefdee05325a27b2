// The Social Security wage base by year.
#include <gtest/gtest.h>

#include "platform/runtime/procedures.h"
#include "setup/FederalYearFigures.h"
#include "setup/GETSSLIMIT.h"

namespace qal::setup {
namespace {

// The years the shipped files hold are compared with them by the seed's test; the table itself is
// written by their generator.
TEST(FederalSSLimit, NoneOutsideTheTable) {
    using figures::kFirstWageBaseYear, figures::kWageBase;
    EXPECT_EQ(GETSSLIMIT(kFirstWageBaseYear), 76'200u);
    const auto last = static_cast<std::uint16_t>(kFirstWageBaseYear + kWageBase.size() - 1);
    EXPECT_GT(GETSSLIMIT(last), 0u);
    for (std::uint16_t year : {std::uint16_t{0}, std::uint16_t{24}, std::uint16_t(kFirstWageBaseYear - 1),
                               std::uint16_t(last + 1), std::uint16_t{65535}})
        EXPECT_EQ(GETSSLIMIT(year), 0u) << year;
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
