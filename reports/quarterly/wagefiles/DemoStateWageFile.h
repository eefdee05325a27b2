#pragma once
// The demo's staff pay in Ohio, whose wages go in the state report's CSV, and one employee in
// Florida, a state with a wage file of its own: her paid quarter goes in the Florida file,
// written from a state quarter-end definition's Export.
#include <string>

namespace qal::reports::quarterly::wagefiles {

inline constexpr const char* kDemoFloridaWageFile = "Florida Wage File.txt";

// Where the demo writes the Florida file: the demo's own scratch folder, whose paths fit the
// definition's file name however deep the company folder lies ("" and why when none fits).
std::string DemoWageFilePath(std::string& why);

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoStateWageFile(std::string& report);

}  // namespace qal::reports::quarterly::wagefiles
