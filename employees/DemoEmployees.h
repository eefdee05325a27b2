#pragma once
// The demo company's staff: a dozen employees (hourly, salaried, union and executive) with their
// states, localities, deductions, direct deposit and time-off plans, and their time-off report
// printed to a PDF.
#include <string>

namespace qal::employees {

// Appends a line per step done to report; false on failure. A company that has the demo staff
// already is left as it is.
bool DemoEmployees(std::string& report);

}  // namespace qal::employees
