#pragma once
// The demo company's federal forms once its payroll is paid: a quarter-end definition of the
// quarter of its last paycheck, the Form 941 set-up opened on it and printed to a PDF, then the
// Form 940 set-up of the year printed to a PDF, both through their windows.
#include <string>

namespace qal::forms {

inline constexpr const char* kDemo941Pdf = "Demo Form 941.pdf";
inline constexpr const char* kDemo940Pdf = "Demo Form 940.pdf";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoFederalForms(std::string& report);

}  // namespace qal::forms
