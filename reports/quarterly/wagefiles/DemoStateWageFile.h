#pragma once
// The demo's staff pay in Ohio, whose wages go in the state report's CSV, and one employee in
// Florida, a state with a wage file of its own: her paid quarter goes in the Florida file,
// written from a state quarter-end definition's Export.
#include <string>

namespace qal::reports {

inline constexpr const char* kDemoWageFileFolder = "State Wage Files";
inline constexpr const char* kDemoFloridaWageFile = "Florida Wage File.txt";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoStateWageFile(std::string& report);

}  // namespace qal::reports
