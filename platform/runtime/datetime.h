#pragma once
// The runtime's day and time numbers. A date is a day number: 1 January 1801 is day 4
// (28 December 1800 is day 0, which also means "no date"). A time is hundredths of a second
// since midnight plus one (1 is midnight, 0 is "no time").
#include <cstdint>

namespace qal {

using Day = std::int32_t;
using Time = std::int32_t;

Day today();
Time clock_now();
// DATE(m, d, y): out-of-range months roll into years and out-of-range days into months,
// as the runtime normalises them (month 13 of 2025 is January 2026, day 0 is the last day of
// the month before). Two-digit years are not widened.
Day make_date(int month, int day, int year);
int day_of(Day d);
int month_of(Day d);
int year_of(Day d);
int weekday(Day d);  // 0 Sunday .. 6 Saturday (day number mod 7)
bool is_leap_year(int year);
int days_in_month(int month, int year);
Day last_day_of_month(int month, int year);
Time make_time(int hours, int minutes, int seconds = 0, int hundredths = 0);

// The runtime's dates run from 1 January 1801 (day 4) to 31 December 9999. Day numbers below 4
// (the last days of 1800, 0 = no date, negatives) and above the last day are not dates: make_date
// answers 0 for them and day_of, month_of and year_of answer 0.
inline constexpr Day kFirstDay = 4;
extern const Day kLastDay;
bool is_valid_date(Day d);

// Parts of a time number (hundredths since midnight plus one); 0 for "no time".
int hours_of(Time t);
int minutes_of(Time t);
int seconds_of(Time t);
int hundredths_of(Time t);

}  // namespace qal
