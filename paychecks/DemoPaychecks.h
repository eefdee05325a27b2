#pragma once
// The demo company's paychecks through the printing window: the payroll the timesheet step posted
// printed on checks and direct-deposit vouchers, the run posted with its ledger figures, and the
// check register of the paid checks printed to a PDF from a saved definition, and the stub of
// the first check reprinted to a PDF from a saved reprint definition; then one sample check on
// every stock format, each to its own PDF.
#include <string>

namespace qal::paychecks {

// Appends a line per step done to report; false on failure, with a line that says what refused.
// A company whose paychecks are all paid already is left as it is.
bool DemoPaychecks(std::string& report);

// One sample (alignment) check on every stock format the dispatch knows, the designed layout on
// the report writer's sample check layout, each to a PDF named after its stock in the folder
// "Sample checks" of the company. Nothing is printed; no check number is used and no paycheck
// stamped. False, with a line, when a format made no PDF.
bool DemoSampleChecks(std::string& report);
inline constexpr const char* kSampleCheckFolder = "Sample checks";

}  // namespace qal::paychecks
