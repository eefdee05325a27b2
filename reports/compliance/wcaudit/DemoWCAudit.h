#pragma once
// The demo company's workers-compensation audits: two of the staff get their class codes through
// the employee form, a week of their time is entered and posted through the batch window, and the
// quarter's audit by state with employee detail and the audit by employee are printed to PDFs
// from definitions added through the list's form.
#include <string>

namespace qal::reports::compliance::wcaudit {

inline constexpr const char* kDemoWCStatePdf = "Demo WC Audit by State.pdf";
inline constexpr const char* kDemoWCEmployeePdf = "Demo WC Audit by Employee.pdf";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoWCAudit(std::string& report);

}  // namespace qal::reports::compliance::wcaudit
