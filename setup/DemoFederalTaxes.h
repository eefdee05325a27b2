#pragma once
// The demo company's federal tax data: the seed and the yearly files shipped with the module.
#include <string>

namespace qal::setup {

// Runs the federal refresh; appends a line per thing done to report; false when the current
// year's federal figures or tables are missing afterwards.
bool DemoFederalTaxes(std::string& report);

}  // namespace qal::setup
