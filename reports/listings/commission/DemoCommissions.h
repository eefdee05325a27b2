#pragma once
// The demo company's commission reports, once its payroll is paid (the commission on invoice
// INV-9001 paid with it): a second job and both jobs' contracts and billing, a second invoice
// commission selected on a timesheet left unposted, the commission report with its payment detail
// and the profitability report saved through the list and its form and each made into a PDF in
// the report folder, and an old commission marked paid by hand in the commission lines list.
#include <string>

namespace qal::reports::listings::commission {

// Appends a line per PDF to report; false on failure, with a line that says what refused.
bool DemoCommissions(std::string& report);

}  // namespace qal::reports::listings::commission
