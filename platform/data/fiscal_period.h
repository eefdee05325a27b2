#pragma once
// The ledger's current fiscal period as the sign-in finds it.
#include "platform/runtime/datetime.h"

namespace qal {

// CURRENTFISCALPERIOD and CURRENTFPLABEL become the ledger's fiscal period (GLFISCAL) whose dates
// hold `date`; 0 and blank when none does. sign_in calls it for the day of the sign-in.
void use_fiscal_period_of(Day date);

}  // namespace qal
