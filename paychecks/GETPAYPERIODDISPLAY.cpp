#include "paychecks/GETPAYPERIODDISPLAY.h"

#include <algorithm>
#include <span>

#include "core/ProcedureRegistration.h"
#include "platform/runtime/picture.h"

namespace qal::paychecks {

namespace {

constexpr std::uint8_t kMonthly = 12;
constexpr std::uint8_t kSemimonthly = 24;
constexpr std::uint8_t kBiweekly = 26;

// The same day of the month before (the month's last day when that month is shorter), plus one.
Day day_after_same_day_last_month(Day end) {
    int month = month_of(end) - 1;
    int year = year_of(end);
    if (month == 0) {
        month = 12;
        --year;
    }
    const int d = std::min(day_of(end), days_in_month(month, year));
    return make_date(month, d, year) + 1;
}

std::string short_date(Day d) {
    const auto two = [](int n) {
        std::string s = std::to_string(n % 100);
        return s.size() < 2 ? "0" + s : s;
    };
    return two(month_of(d)) + "/" + two(day_of(d)) + "/" + two(year_of(d));
}

Value GetPayPeriodDisplayEntry(std::span<const Value> args) {
    const Day end = args.empty() ? 0 : static_cast<Day>(args[0].as_int());
    const auto periods = args.size() < 2 ? 0 : args[1].as_int();
    return Value(GETPAYPERIODDISPLAY(end, static_cast<std::uint8_t>(periods & 0xFF)));
}

}  // namespace

Day pay_period_start(Day end, std::uint8_t pay_periods) {
    switch (pay_periods) {
        case kMonthly:
            if (day_of(end) >= 28) return make_date(month_of(end), 1, year_of(end));
            return day_after_same_day_last_month(end);
        case kSemimonthly:
            return make_date(month_of(end), day_of(end) <= 15 ? 1 : 16, year_of(end));
        case kBiweekly:
            return end - 13;
        default:
            return end - 6;
    }
}

std::string GETPAYPERIODDISPLAY(Day end_date, std::uint8_t pay_periods) {
    if (end_date <= 0) return {};
    return short_date(pay_period_start(end_date, pay_periods)) + " - " + short_date(end_date);
}

QALPR_PROCEDURE(GETPAYPERIODDISPLAY, Function, "(LONG,BYTE)", &GetPayPeriodDisplayEntry);

}  // namespace qal::paychecks
