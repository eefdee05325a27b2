#pragma once
// The demo's railroad reports once its payroll is paid: a CT-1 definition of the year of its last
// paycheck, the CT-1 set-up opened on it and Form CT-1 with Form 945-A printed to PDFs, then a BA-3
// definition printed with its G-440. The demo company is no railroad company: the forms show what
// its figures give. Its payroll administrator is given the confidential right the BA-3 asks for.
#include <string>

namespace qal::reports::compliance::railroad {

inline constexpr const char* kDemoRailroadPdfs[] = {"Demo Form CT-1.pdf", "Demo Form 945-A page 1.pdf",
                                                    "Demo Form 945-A page 2.pdf", "Demo Form BA-3.pdf",
                                                    "Demo Form G-440.pdf"};

// Appends a line per step done to report; false on failure, with a line that says what refused.
bool DemoRailroadForms(std::string& report);

}  // namespace qal::reports::compliance::railroad
