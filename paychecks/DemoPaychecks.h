#pragma once
// The demo company's paychecks through the printing window: the payroll the timesheet step posted
// printed on checks and direct-deposit vouchers, the run posted with its ledger figures, and the
// check register of the paid checks printed to a PDF from a saved definition, and the stub of
// the first check reprinted to a PDF from a saved reprint definition.
#include <string>

namespace qal::paychecks {

// Appends a line per step done to report; false on failure, with a line that says what refused.
// A company whose paychecks are all paid already is left as it is.
bool DemoPaychecks(std::string& report);

}  // namespace qal::paychecks
