#pragma once
// The demo company's payroll options, set through the payroll setup options window.
#include <string>

namespace qal::setup {

// Appends a line per thing done to report; false on failure.
bool DemoPayrollOptions(std::string& report);

}  // namespace qal::setup
