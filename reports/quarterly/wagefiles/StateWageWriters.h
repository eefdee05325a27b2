#pragma once
// The three state wage file writers the export window dispatches to. Each writes its file
// through the frame of StateWageFile.h and shows its own messages.
#include "reports/quarterly/wagefiles/StateWageFile.h"

namespace qal::reports::quarterly::wagefiles {

WageFileEnd WriteFloridaWageFile(const WageFileInput& input);
WageFileEnd WriteMassachusettsWageFile(const WageFileInput& input);
WageFileEnd WriteOklahomaWageFile(const WageFileInput& input);

}  // namespace qal::reports::quarterly::wagefiles
