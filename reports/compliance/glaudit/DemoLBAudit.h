#pragma once
// The demo company's general-liability audits: the quarter of the week the workers-compensation
// step posted, whose lines carry a liability class, printed as the audit by state and by job to
// PDFs from definitions added through the list's form.
#include <string>

namespace qal::reports::compliance::glaudit {

inline constexpr const char* kDemoGLStatePdf = "Demo GL Audit by State.pdf";
inline constexpr const char* kDemoGLJobPdf = "Demo GL Audit by Job.pdf";

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoLBAudit(std::string& report);

}  // namespace qal::reports::compliance::glaudit
