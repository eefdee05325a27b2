#pragma once
// The demo company's forms-vendor export: a Form 941 definition of the quarter of its last
// paycheck, printed from the payroll forms list into the scratch vendor folder "Aatrix Forms" of
// the company folder (no vendor program there, so nothing is started).
#include <string>

namespace qal::reports::quarterly::vendor {

inline constexpr const char* kDemoVendorFolder = "Aatrix Forms";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoVendorExport(std::string& report);

}  // namespace qal::reports::quarterly::vendor
