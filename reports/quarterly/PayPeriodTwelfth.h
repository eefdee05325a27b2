#pragma once
// Whether a paycheck's pay period includes the 12th of a month: the employees the federal and
// state returns count for that month.
#include "platform/runtime/datetime.h"

namespace qal::reports::quarterly {

// The period is the whole days of a year's share ending on the period end (7 for 52 pay periods,
// 14 for 26, 15 for 24, 30 for 12); without a pay frequency a period ending from the 12th to the
// 18th counts.
bool PeriodIncludesTwelfth(Day period_end, int pay_periods, int month, int year);

// The days a pay period of the frequency spans (6 days after the 12th without a frequency).
int PayPeriodDays(int pay_periods);

}  // namespace qal::reports::quarterly
