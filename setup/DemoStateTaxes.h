#pragma once
// The demo company's state part: a state with its withholding table, a locality with its
// brackets, and workers-comp and liability rates.
#include <string>

namespace qal::setup {

// Appends a line per thing done to report; false when a record could not be written.
bool DemoStateTaxes(std::string& report);

}  // namespace qal::setup
