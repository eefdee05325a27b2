#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/runtime/datetime.h"

namespace qal {
namespace {

TEST(DayNumbers, KnownDays) {
    EXPECT_EQ(make_date(1, 1, 1801), 4);
    EXPECT_EQ(make_date(12, 31, 1999), 72686);
    EXPECT_EQ(make_date(1, 1, 2000), 72687);
    EXPECT_EQ(make_date(1, 5, 2025), 81823);
    EXPECT_EQ(make_date(12, 31, 9999), kLastDay);
    EXPECT_EQ(day_of(81823), 5);
    EXPECT_EQ(month_of(81823), 1);
    EXPECT_EQ(year_of(81823), 2025);
}

// The test command fixes the day through QALPR_TODAY; a value that is not a whole calendar day
// leaves the clock's day.
TEST(DayNumbers, TodayIsTheFixedDayWhenOneIsSet) {
    const char* was = std::getenv("QALPR_TODAY");
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    unsetenv("QALPR_TODAY");
    const Day clock = today();
    ASSERT_GT(year_of(clock), 2000);
    const struct {
        const char* fixed;
        Day want;
    } cases[] = {
        {"2027-01-05", make_date(1, 5, 2027)},
        {"2028-02-29", make_date(2, 29, 2028)},
        {"2027-02-29", clock},
        {"2027-13-01", clock},
        {"01/05/2027", clock},
        {"2027-01-05x", clock},
        {"", clock},
    };
    for (const auto& c : cases) {
        setenv("QALPR_TODAY", c.fixed, 1);
        EXPECT_EQ(today(), c.want) << c.fixed;
    }
    if (kept)
        setenv("QALPR_TODAY", kept->c_str(), 1);
    else
        unsetenv("QALPR_TODAY");
}

TEST(DayNumbers, RoundTripEveryDayOfTwoCenturies) {
    for (Day d = make_date(1, 1, 1890); d <= make_date(12, 31, 2110); ++d)
        ASSERT_EQ(make_date(month_of(d), day_of(d), year_of(d)), d) << d;
}

TEST(DayNumbers, WeekdayIsTheDayNumberModSeven) {
    EXPECT_EQ(weekday(make_date(1, 1, 1801)), 4);  // a Thursday
    EXPECT_EQ(weekday(make_date(1, 5, 2025)), 0);  // a Sunday
    EXPECT_EQ(weekday(make_date(10, 31, 1959)), 6);
    EXPECT_EQ(weekday(-1), 6);
}

TEST(DayNumbers, DateNormalisesMonthsAndDays) {
    struct Case {
        int m, d, y;
        int em, ed, ey;
    };
    constexpr Case kCases[] = {
        {13, 1, 2025, 1, 1, 2026},     {0, 1, 2025, 12, 1, 2024},     {-11, 1, 2025, 1, 1, 2024},
        {-12, 15, 2025, 12, 15, 2023}, {25, 1, 2024, 1, 1, 2026},     {3, 0, 2024, 2, 29, 2024},
        {3, 0, 2023, 2, 28, 2023},     {1, 32, 2025, 2, 1, 2025},     {2, 29, 2023, 3, 1, 2023},
        {1, -1, 2025, 12, 30, 2024},   {12, 365, 2024, 11, 30, 2025}, {2, 29, 2000, 2, 29, 2000},
    };
    for (const auto& c : kCases) {
        const Day d = make_date(c.m, c.d, c.y);
        EXPECT_EQ(make_date(c.em, c.ed, c.ey), d) << c.m << "/" << c.d << "/" << c.y;
    }
}

TEST(DayNumbers, DatesOutsideTheRuntimeRangeAreNoDates) {
    EXPECT_EQ(make_date(12, 31, 1800), 0);
    EXPECT_EQ(make_date(12, 28, 1800), 0);
    EXPECT_EQ(make_date(1, 1, 25), 0);  // two-digit years are not widened
    EXPECT_EQ(make_date(1, 1, 10000), 0);
    EXPECT_EQ(make_date(13, 1, 9999), 0);
    EXPECT_EQ(make_date(1, 0, 1801), 0);
    for (Day d : {0, 1, 3, -100, kLastDay + 1}) {
        EXPECT_FALSE(is_valid_date(d));
        EXPECT_EQ(day_of(d), 0);
        EXPECT_EQ(month_of(d), 0);
        EXPECT_EQ(year_of(d), 0);
    }
    EXPECT_TRUE(is_valid_date(kFirstDay));
}

TEST(DayNumbers, LeapYearsAndMonthEnds) {
    EXPECT_TRUE(is_leap_year(2000));
    EXPECT_FALSE(is_leap_year(1900));
    EXPECT_TRUE(is_leap_year(2024));
    EXPECT_FALSE(is_leap_year(2025));
    EXPECT_EQ(days_in_month(2, 2024), 29);
    EXPECT_EQ(days_in_month(2, 1900), 28);
    EXPECT_EQ(days_in_month(4, 2025), 30);
    EXPECT_EQ(days_in_month(13, 2025), 0);
    EXPECT_EQ(last_day_of_month(2, 2024), make_date(2, 29, 2024));
    EXPECT_EQ(last_day_of_month(12, 2025), make_date(12, 31, 2025));
}

TEST(TimeNumbers, HundredthsSinceMidnightPlusOne) {
    EXPECT_EQ(make_time(0, 0), 1);
    EXPECT_EQ(make_time(17, 30), 6300001);
    EXPECT_EQ(make_time(23, 59, 59, 99), 8640000);
    const Time t = make_time(9, 5, 7, 42);
    EXPECT_EQ(hours_of(t), 9);
    EXPECT_EQ(minutes_of(t), 5);
    EXPECT_EQ(seconds_of(t), 7);
    EXPECT_EQ(hundredths_of(t), 42);
    EXPECT_EQ(hours_of(0), 0);
}

TEST(Clock, TodayAndNowAreInRange) {
    EXPECT_GT(today(), make_date(1, 1, 2024));
    EXPECT_TRUE(is_valid_date(today()));
    const Time now = clock_now();
    EXPECT_GE(now, 1);
    EXPECT_LE(now, 8640000);
}

}  // namespace
}  // namespace qal
