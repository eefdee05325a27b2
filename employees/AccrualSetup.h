#pragma once
// What the time-off plan form and the fixed accrual detail share: the accrual controls, the text
// of an accrual in the lists, the rules that show and hide controls by interval and annual limit,
// and the date entry's keys.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::framework {
class Window;
class WindowManager;
}  // namespace qal::framework

namespace qal::employees {

inline constexpr std::array<const char*, 5> kAccrualIntervals{"Hour", "Reg. Hour", "Pay Period", "Month",
                                                              "Year"};

// The controls of one accrual, named by the form that shows them.
struct AccrualControls {
    const char* basis;
    const char* basis_hours;    // stored value of "Hours"
    const char* basis_dollars;  // stored value of "Dollars"
    const char* rate;
    const char* frequency;
    const char* interval;
    const char* date;
    const char* earned;
    const char* earned_label;  // "Remaining to be used" or "Accrued"
    const char* annual_max;
    const char* limit;
    const char* limit_type;
    const char* hours_accrued;
    const char* reset;
    const char* carry_over;
    const char* max_carry_over;
    const char* calc_on_calc;
    const char* year;
    // Week, month and year to date: hours, then dollars.
    std::array<const char*, 6> taken;
};

// Adds the accrual group, the hire date and the "Taken" group (each entry with its prompt,
// named entry + ":PROMPT"; the date's calendar button is "?CALENDAR", the basis text
// "?TYPEPROMPT").
void AddAccrualControls(framework::Window& w, const AccrualControls& c);

// "No Accrual Defined", "8 Hours per Month", "1 Hour every 2 Months".
std::string AccrualMethodText(double rate, bool hours, const Decimal& frequency, std::string_view interval);

// "Hour" or "Reg. Hour".
bool HourInterval(std::string_view interval);

// Shows, hides, enables and words the controls for the interval and the annual limit; the limit
// is cleared when a month or year interval leaves it no meaning.
void ApplyAccrualRules(framework::Window& w, const AccrualControls& c, std::string_view interval,
                       std::uint8_t& limit_type, bool reset);

// An hour-based interval accrues per hour: a rate given for several hours becomes the rate of one.
// A frequency of zero names no hours to spread over, so the rate stays as it is.
template <class Frequency>
bool SpreadRateOverHours(std::string_view interval, double& rate, Frequency& frequency) {
    if (!HourInterval(interval) || frequency == Decimal(1)) return false;
    if (frequency.sign() > 0) rate = rate / frequency.to_double();
    frequency = Decimal(1);
    return true;
}

// The date entry's keys: F2 presses the calendar button; the date keys go to the suite's date
// editor with the date, whose answer is stored. Alert them on the entry at opening.
void AlertDateKeys(framework::WindowManager& w, const char* entry);
// True when the event was a date key of the entry and was handled.
bool TakeDateKey(framework::WindowManager& w, const char* entry, Day& date);
// The calendar button: asks "Select a Date" from the date; true when one was picked.
bool PickDate(Day& date);

// The years of the "Taken" list: this year and the nine before it, newest first.
std::array<int, 10> TakenYears(Day today);

}  // namespace qal::employees
