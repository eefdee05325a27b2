#pragma once
// The demo company's designed earnings layouts, once its payroll is posted and paid: the local,
// state, federal and earnings-detail reports run, each on the company's layout (the report
// writer's sample, given to the company), from the preview to its PDF in the report folder.
#include <string>

namespace qal::reports::earnings {

// Appends a line per report to report; false on failure, with a line that says what refused.
bool DemoEarningsLayouts(std::string& report);

}  // namespace qal::reports::earnings
