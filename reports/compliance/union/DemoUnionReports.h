#pragma once
// The demo company's union reports over the payroll the earlier steps posted and paid: the
// month-end union summary and detail of December, the weekly union report of the week ending 12/19,
// the fringe listing of the wage tables and December's union transaction listing, each a definition
// added through its list's form and printed from the list to a PDF.
#include <string>

namespace qal::reports::compliance::unions {

inline constexpr const char* kDemoUnionSummaryPdf = "Demo Union Summary Report.pdf";
inline constexpr const char* kDemoUnionDetailPdf = "Demo Union Report.pdf";
inline constexpr const char* kDemoWeeklyUnionPdf = "Demo Weekly Union Report.pdf";
inline constexpr const char* kDemoFringeListingPdf = "Demo Union Fringe Listing.pdf";
inline constexpr const char* kDemoUnionTransactionsPdf = "Demo Union Transaction Listing.pdf";

// Appends a line per report printed; false on failure, with a line that says what refused.
bool DemoUnionReports(std::string& report);

}  // namespace qal::reports::compliance::unions
