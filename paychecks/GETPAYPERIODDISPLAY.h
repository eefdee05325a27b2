#pragma once
// The pay-period text the check stubs print: the period's first and last day, "02/16/24 - 03/15/24".
#include <cstdint>
#include <string>

#include "platform/runtime/datetime.h"

namespace qal::paychecks {

// The first day of the period that ends on end_date for an employee paid pay_periods times a year.
// Monthly (12) periods start the day after the same day of the month before, or on the 1st when
// the period ends on the 28th or later; semimonthly (24) periods are the halves of the month: one
// ending on the 15th or earlier starts on the 1st, a later one on the 16th; biweekly (26) periods
// start 13 days back, every other frequency 6 days back.
Day pay_period_start(Day end_date, std::uint8_t pay_periods);

// Start and end as mm/dd/yy joined by " - ".
std::string GETPAYPERIODDISPLAY(Day end_date, std::uint8_t pay_periods);

}  // namespace qal::paychecks
