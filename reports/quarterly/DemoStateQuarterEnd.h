#pragma once
// The demo company's state quarter-end reports for the quarter of its posted payroll: the
// standard state report with its wage CSV and the state unemployment report with its ICESA-style
// wage file, each printed to a PDF with its text export. It follows the federal and local step,
// which gave the demo's user the right to see Social Security numbers and the staff their numbers.
#include <string>

namespace qal::reports::quarterly {

inline constexpr const char* kDemoStatePdf = "Demo State Quarter End Report.pdf";
inline constexpr const char* kDemoStateUnemploymentPdf = "Demo State Unemployment Report.pdf";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoStateQuarterEnd(std::string& report);

// What of the employer's name and address the company record lacks ("" when nothing): a wage
// file without them is no file to send.
std::string MissingEmployerAddress();

}  // namespace qal::reports::quarterly
