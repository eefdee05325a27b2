#pragma once
// PrintPR6100: the check format of stocks "6100" and "6100M" (also callable by name).
#include "paychecks/formats/CheckFormatFrame.h"

namespace qal::paychecks {

int PrintPR6100();

}  // namespace qal::paychecks
