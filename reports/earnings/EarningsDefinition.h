#pragma once
// The earnings definitions: PRLimits rows of "Earnings Detail", their formats and what the
// report run reads of them.
#include <string>
#include <string_view>

#include "core/EmployeeWalk.h"
#include "core/ReportLimitsList.h"

namespace qal::reports::earnings {

inline constexpr std::string_view kEarningsReport = "Earnings Detail";
inline constexpr std::string_view kEarningsPdfName = "Earnings Detail Report";

inline constexpr core::ReportFamily kEarningsFamily{kEarningsReport,
                                                    "P/R Earnings Detail Report",
                                                    "Earnings Detail Report",
                                                    "html/PR_Earnings_Detail.htm",
                                                    "UpdateEarningsDetailLimits",
                                                    "PRINTPREARNINGSSERVER",
                                                    core::IdHandover::DecimalVariable,
                                                    true};

// The definition's format: "D", "S", "W", "T" or "A"; anything else runs as "D".
char earnings_format();
// "Earnings Detail Report", "Earnings Summary Report", "Earnings W-2 Summary Report",
// "Earnings Total Report".
std::string earnings_title(char format);
// The employee selection of the definition in the PRLIM buffer.
core::EmployeeSelection earnings_employee_selection();

}  // namespace qal::reports::earnings
