#pragma once
// A state's FUTA credit reduction of a year, from the module's own table of final lists.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/runtime/decimal.h"

namespace qal::setup {

// The reduction as a fraction (0.009 for 0.9%), 0 for a state the year's list leaves out; nothing
// for a year whose final list the table does not hold.
std::optional<Decimal> GETCREDITREDUCTION(std::uint16_t year, std::string_view state);

}  // namespace qal::setup
