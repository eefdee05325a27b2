#pragma once
// The demo company's federal forms once its payroll is paid: quarter-end definitions of the Form
// 941 of the quarter of its last paycheck and of the year's Form 940, added from the quarter-end
// list and printed from it, each to a PDF through the set-up window the quarter-end server opens.
#include <string>

namespace qal::reports::quarterly::forms {

inline constexpr const char* kDemo941Pdf = "Demo Form 941.pdf";
inline constexpr const char* kDemo940Pdf = "Demo Form 940.pdf";
inline constexpr const char* kDemo944Pdf = "Demo Form 944.pdf";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoFederalForms(std::string& report);

}  // namespace qal::reports::quarterly::forms
