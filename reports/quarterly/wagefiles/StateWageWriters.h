#pragma once
// The three state wage file writers the export window dispatches to. Each writes its file
// through the frame of StateWageFile.h and shows its own messages.
#include <string>
#include <vector>

#include "reports/quarterly/wagefiles/StateWageFile.h"

namespace qal::reports::quarterly::wagefiles {

WageFileEnd WriteFloridaWageFile(const WageFileInput& input);
WageFileEnd WriteMassachusettsWageFile(const WageFileInput& input);
WageFileEnd WriteOklahomaWageFile(const WageFileInput& input);

// The states with a wage file of their own, from the export window's formats: the definition form
// offers the export to their employees.
std::vector<std::string> StatesWithWageFiles();

}  // namespace qal::reports::quarterly::wagefiles
