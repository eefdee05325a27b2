#pragma once
// The payroll check register: the paid paychecks drawn on one checking account, narrowed by a
// saved definition (a GLLimits row of kind "PR Check Register"), three lines per check with up to
// twelve deduction columns, and a totals block. Its definitions are kept by
// BrowsePRCheckRegisterLimits and UpdatePRCheckRegisterLimits.
#include <string>
#include <string_view>

namespace qal::paychecks {

inline constexpr std::string_view kCheckRegisterReport = "PR Check Register";
inline constexpr std::string_view kCheckRegisterFavourite = "P/R Check Register";
inline constexpr std::string_view kCheckRegisterTitle = "Payroll Check Register";
inline constexpr std::string_view kCheckRegisterLimitsFile = "GLLimits";

// Check numbers in order: two numbers of digits compare by value (999 before 1000), anything else
// as text with blanks filling the shorter side. Negative, zero or positive.
int compare_check_numbers(std::string_view a, std::string_view b);

}  // namespace qal::paychecks
