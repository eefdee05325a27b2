#pragma once
// The demo's certified payroll: job 1001 made a certified job (its certification settings, kept
// by the job-cost module), a week of carpenters' and labourers' time on it posted, and that week
// printed on Form WH-347 with its statement of compliance to PDF with its CSV file, on the
// California form with its XML file, and on the monthly progress report.
#include <string>

namespace qal::reports::compliance::certified {

bool DemoCertified(std::string& report);

}  // namespace qal::reports::compliance::certified
