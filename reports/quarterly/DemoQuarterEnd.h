#pragma once
// The demo company's quarter-end reports, once its payroll is posted and paid: the quarter of the
// latest paycheck, a saved definition per report, and each report printed to its PDF with its text
// export beside it. The demo's user is first given the right to see Social Security numbers and
// the staff their numbers, which the wage files of the quarter need.
#include <string>

namespace qal::reports::quarterly {

// Appends a line per report made to report; false on failure, with a line that says what refused.
bool DemoQuarterEnd(std::string& report);

}  // namespace qal::reports::quarterly
