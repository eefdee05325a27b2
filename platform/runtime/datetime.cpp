#include "platform/runtime/datetime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qal {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil-day algorithm).
constexpr std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int y, m, d;
};

constexpr Civil civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Civil{static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

// Day 0 is 28 December 1800.
constexpr std::int64_t kEpoch = days_from_civil(1800, 12, 28);
static_assert(days_from_civil(1801, 1, 1) - kEpoch == 4);

Civil civil_of(Day d) {
    return civil_from_days(kEpoch + d);
}

}  // namespace

const Day kLastDay = static_cast<Day>(days_from_civil(9999, 12, 31) - kEpoch);

bool is_valid_date(Day d) {
    return d >= kFirstDay && d <= kLastDay;
}

Day today() {
    // A fixed calendar day (YYYY-MM-DD) in QALPR_TODAY stands in for the clock's: the test command
    // runs every test on one day, so that a year whose tax tables are not shipped yet fails none.
    if (const char* fixed = std::getenv("QALPR_TODAY")) {
        int y = 0, m = 0, d = 0;
        char tail = 0;
        if (std::sscanf(fixed, "%4d-%2d-%2d%c", &y, &m, &d, &tail) == 3 && m >= 1 && m <= 12 && d >= 1 &&
            d <= days_in_month(m, y))
            if (const Day day = make_date(m, d, y); is_valid_date(day)) return day;
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return make_date(tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
}

Time clock_now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&secs, &tm);
    const auto hs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return make_time(tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(hs));
}

Day make_date(int month, int day, int year) {
    // Months beyond 12 or below 1 move whole years; days beyond the month move into the next.
    std::int64_t y = year;
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 -= (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12)) * 12;
    if (y < 1700 || y > 10100) return 0;  // far out of range; also keeps the arithmetic small
    const std::int64_t n =
        days_from_civil(y, static_cast<int>(m0) + 1, 1) + (static_cast<std::int64_t>(day) - 1) - kEpoch;
    if (n < kFirstDay || n > kLastDay) return 0;
    return static_cast<Day>(n);
}

int day_of(Day d) {
    return is_valid_date(d) ? civil_of(d).d : 0;
}
int month_of(Day d) {
    return is_valid_date(d) ? civil_of(d).m : 0;
}
int year_of(Day d) {
    return is_valid_date(d) ? civil_of(d).y : 0;
}

int weekday(Day d) {
    return ((d % 7) + 7) % 7;
}

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

Day last_day_of_month(int month, int year) {
    return make_date(month + 1, 0, year);
}

Time make_time(int hours, int minutes, int seconds, int hundredths) {
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

int hours_of(Time t) {
    return t > 0 ? (t - 1) / 360000 : 0;
}
int minutes_of(Time t) {
    return t > 0 ? (t - 1) / 6000 % 60 : 0;
}
int seconds_of(Time t) {
    return t > 0 ? (t - 1) / 100 % 60 : 0;
}
int hundredths_of(Time t) {
    return t > 0 ? (t - 1) % 100 : 0;
}

}  // namespace qal
