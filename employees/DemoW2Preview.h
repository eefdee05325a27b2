#pragma once
// The demo's W-2: a year of federal and state figures typed into the prior-figure forms for one of
// the demo staff, then the employee's W-2 preview opened and its boxes written to the report.
#include <string>

namespace qal::employees {

// Appends the boxes to report; false on failure. Figures already there are not typed again.
bool DemoW2Preview(std::string& report);

}  // namespace qal::employees
