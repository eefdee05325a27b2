#pragma once
// The pay-stub reprint: one saved definition (a PRLimits row "Print Pay Stubs", its id in
// ReportFilter) selects posted paychecks, their stubs are rebuilt as check-print rows and printed
// one stub band per row. In the e-mail mode (PayStubEmailMode "1") nothing is shown: the pages
// become "CheckStubs.pdf" in the user's check folder and PayStubPageList names each employee's
// pages in it.
#include <string_view>

namespace qal::paychecks {

inline constexpr std::string_view kPayStubReport = "Print Pay Stubs";

// The whole run (also callable by name as PrintPayStubs); answers the response.
int PrintPayStubs();

}  // namespace qal::paychecks
