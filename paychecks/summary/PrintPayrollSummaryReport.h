#pragma once
// The payroll summary report: the posted paychecks a saved definition selects, totalled by
// posting journal (federal), state, locality, deduction, accrual and class code, printed in
// detail or as summary lines, with export rows. Its definitions are kept by
// BrowsePRSummaryLimits and UpdatePayrollSummaryLimits, which hand the definition's id over in
// DECIMALVARIABLE and call the report themselves.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLimitsList.h"

namespace qal::paychecks::summary {

// The help page the summary's windows share with the earnings-detail family.
inline constexpr std::string_view kEarningsDetailHelp = "html/PR_Earnings_Detail.htm";
inline constexpr std::string_view kEarningsDetailFormHelp =
    "html/PR_Earnings_Detail.htm#pr_insert_or_change_an_earnings_detail_report";

inline constexpr core::ReportFamily kPayrollSummaryFamily{"Payroll Summary",
                                                          "P/R Summary Report",
                                                          "Payroll Summary Report",
                                                          kEarningsDetailHelp,
                                                          "UpdatePayrollSummaryLimits",
                                                          "PrintPayrollSummaryReport",
                                                          core::IdHandover::DecimalVariable,
                                                          true};

inline constexpr std::string_view kPayrollSummaryTitle = "Payroll Summary Report";
inline constexpr std::string_view kPayrollSummaryPdf = "Payroll Summary Report.pdf";

// Columns of a grid block: the grids print twenty columns wide, further columns in further blocks.
inline constexpr int kGridColumns = 20;

// The footer's limit lines of the definition in the PRLIM buffer.
std::vector<std::string> payroll_summary_limit_lines();

// A new definition's starting values (also what Load Defaults restores besides id and title).
void prime_payroll_summary_definition();

}  // namespace qal::paychecks::summary
