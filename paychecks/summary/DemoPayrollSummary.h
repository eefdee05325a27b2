#pragma once
// The demo company's payroll summary and federal tax payment, once its payroll is posted and paid:
// two saved definitions added through the list and its form, the summary printed from each to a
// PDF in detail and in summary format, then "Pay Federal Taxes" opened, every row tagged and the
// window's totals set beside the sums of the posted paychecks it lists.
#include <string>

namespace qal::paychecks::summary {

inline constexpr const char* kDemoDetailPdf = "Demo Payroll Summary (Detail).pdf";
inline constexpr const char* kDemoSummaryPdf = "Demo Payroll Summary (Summary).pdf";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoPayrollSummary(std::string& report);

}  // namespace qal::paychecks::summary
