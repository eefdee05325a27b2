#pragma once
// The Social Security wage base of a calendar year, from the module's own table.
#include <cstdint>

namespace qal::setup {

// Whole dollars; 0 for a year the table does not know (2024, not 24).
std::uint32_t GETSSLIMIT(std::uint16_t year);

}  // namespace qal::setup
