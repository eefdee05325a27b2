#pragma once
// The demo company's code dictionaries: deductions and an accrual, pay types, a shift, craft
// and certified codes, fringe benefits.
#include <string>

namespace qal::setup {

// Appends a line per thing done to report; false on failure.
bool DemoCodeDictionaries(std::string& report);

}  // namespace qal::setup
