#pragma once
// The demo company as an applicable large employer: a coverage provider, every employee coded
// through the reporting window and tagged, Forms 1095-C and 1094-C printed to PDF and the 1094-C
// upload file with its manifest written. It runs after the quarter-end step, which gives the
// demo's user the right to see Social Security numbers and the staff their numbers.
#include <string>

namespace qal::reports::aca {

bool DemoHealthCoverage(std::string& report);

}  // namespace qal::reports::aca
