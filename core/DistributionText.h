#pragma once
// The one shape of every text that names where pay is charged: the kind, the id and the
// description in parentheses ("GL Account 6000 (Shop labor)", "Code 01-100 (Concrete forms)").
// An account, job, cost code or piece of equipment without a description is named bare
// ("GL Account 6000"): empty parentheses tell a clerk nothing and read as a fault.
#include <string>
#include <string_view>

namespace qal::core {

// Trailing blanks of the id and the description do not count.
std::string DistributionText(std::string_view kind, std::string_view id, std::string_view description);

}  // namespace qal::core
