#pragma once
// The demo company's year end, once its payroll is posted and paid: the unemployment wage report
// of the latest paycheck's quarter, then a W-2 definition of the year of the latest paycheck run
// through the list's Print, its filing copies, W-3 and employee copies made into PDFs, the
// employees' W-2s mailed to the local mail server, and the electronic and CSV files written. The
// quarter-end step before it gave the user the SSN right and the staff their numbers.
#include <string>

namespace qal::reports::w2 {

// Appends a line per output made to report; false on failure, with a line that says what refused.
bool DemoW2(std::string& report);

}  // namespace qal::reports::w2
