#pragma once
// The text of a fringe line's type letter, as the union windows list it and reports print it.
#include <string>
#include <string_view>

namespace qal::core {

// "Hours Worked", "Hours Paid", "Flat Amount", "Percent of Gross", "Pct of Regular Rate" for W,
// H, F, P and R; blank for any other letter.
std::string FringeTypeText(std::string_view type);

}  // namespace qal::core
