#pragma once
// Built-in federal data of the years 2019 to 2026, written when PRTAXYR holds no row at all: the
// year rows, the US tables of years without any, and the annual bracket minimums.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qal::setup {

inline constexpr int kFirstSeededYear = 2019;
inline constexpr int kLastSeededYear = 2026;

// Works on the refresh's open files. Always answers false ("go on").
bool SeedFederalTaxData();

// The seed's annual lower bound, in whole dollars, of a bracket line (schedule 0 standard,
// 1 alternate, 2 pre-2020 W-4; rate in whole percent); nullopt where the seed has none.
std::optional<std::int32_t> SeedBracketMinimum(int year, std::string_view table_name, int schedule, int rate);

}  // namespace qal::setup
