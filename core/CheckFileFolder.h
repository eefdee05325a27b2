#pragma once
// The user's own folder of payroll PDFs: the application-data folder + "Dornvale/". Checks,
// vouchers and stubs are written there, and the employees' W-2s before they are mailed.
#include <string>

namespace qal::core {

std::string CheckFileFolder();

}  // namespace qal::core
