#pragma once
// The demo's EEO and OSHA step: the staff given a sex, ethnicity, EEO category and a veteran through
// the employee form, the utilization reports and the EEO-1 with its data file for the posted
// period, two OSHA cases recorded on the history form and Forms 300, 300A and 301 to PDF.
#include <string>

namespace qal::reports::compliance::eeo {

bool DemoEEOReports(std::string& report);

}  // namespace qal::reports::compliance::eeo
