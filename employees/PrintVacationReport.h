#pragma once
// The time-off report: the vacation, sick and pension pay of the employees a saved definition
// selects, line by line from the posted distribution, with each employee's totals, the grand
// totals and, when asked, each employee's fixed accrual settings and what is left to use.
// Its definitions are kept by BrowseVacationReportLimits and UpdateVacationReportLimits.
#include <string>
#include <string_view>
#include <vector>

#include "core/ReportLimitsList.h"
#include "platform/runtime/decimal.h"

namespace qal::employees {

inline constexpr core::ReportFamily kVacationReportFamily{"Vacation Report",
                                                          "P/R Vacation Report",
                                                          "Time Off Report",
                                                          "html/PR_Vacation_Report.htm",
                                                          "UpdateVacationReportLimits",
                                                          "PrintVacationReport"};

// The PDF the report offers and e-mails, in the user's PDF folder.
inline constexpr std::string_view kVacationReportPdf = "Time Off Report.pdf";

// "8 Hours every 2 Months", "1 Dollar per Pay Period", "No Accrual Defined": the rate and the
// frequency as stored (every decimal they hold), cut to 30 characters.
std::string accrual_text(const Decimal& rate, std::string_view type, const Decimal& frequency,
                         std::string_view interval);

// A job cost code as the distribution stores it: the code's first COSTCODELEN characters padded
// to 10, then the 4 characters after them.
std::string stored_cost_code(std::string_view code);

// The footer's limit lines of the definition in the PRLIM buffer.
std::vector<std::string> time_off_limit_lines();

// The definition's dates, employee range and status as a view filter over PRDetail and PREmp;
// it holds only numbers taken from typed fields. Accounts, cost codes and employee lists are
// tested on each line read, never written into the expression.
std::string time_off_view_filter();

}  // namespace qal::employees
