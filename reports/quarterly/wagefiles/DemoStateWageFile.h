#pragma once
// The demo's staff pay in Ohio, whose wages go in the state report's CSV. The states with a wage
// file of their own need someone who earned there: Florida is set up, an employee is hired there
// with the quarter's wages typed as a payroll office keeps figures from before the system, and
// the wage file is written from a state quarter-end definition's Export, into a scratch folder.
#include <string>

namespace qal::reports {

inline constexpr const char* kDemoWageFileFolder = "State Wage Files";
inline constexpr const char* kDemoFloridaWageFile = "Florida Wage File.txt";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoStateWageFile(std::string& report);

}  // namespace qal::reports
