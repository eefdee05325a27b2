#pragma once
// The unemployment wage report definitions: rows of PRLimits whose report is "Unemployment".
// What their fields mean, shared by the list, the form and PrintUnemp.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/ReportLimitsList.h"
#include "platform/runtime/datetime.h"

namespace qal::reports::w2::unemployment {

inline constexpr const char* kUnempReport = "Unemployment";
extern const core::ReportFamily kUnempFamily;

// PRLIM:PRINTINACTIVE: the period a definition covers.
inline constexpr std::uint8_t kUnempQuarterMode = 1;
inline constexpr std::uint8_t kUnempDateRangeMode = 2;

inline constexpr std::string_view kAllStates = "All States";
// The choices of "Calculate Wages for Following State", in the order offered.
inline constexpr std::array<std::string_view, 67> kUnempStates{
    "All States", "AB", "AL", "AK", "AZ", "AR", "BC", "CA", "CO", "CT", "DE", "DC", "FL", "GA",
    "HI",         "ID", "IL", "IN", "IA", "KS", "KY", "LA", "MB", "ME", "MD", "MA", "MI", "MN",
    "MS",         "MO", "MT", "NB", "NE", "NL", "NS", "NT", "NU", "NV", "NH", "NJ", "NM", "NY",
    "NC",         "ND", "OH", "OK", "ON", "OR", "PA", "PE", "PR", "QC", "RI", "SC", "SD", "SK",
    "TN",         "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY", "YT", "OS"};

// The year a definition's quarter lies in: PRLIM:W2YEAR, the current year when 0.
int UnempYear(std::uint16_t stored);
// First and last day of a calendar quarter (1 to 4) of a year.
struct DateSpan {
    Day from = 0, to = 0;
};
DateSpan QuarterDates(int quarter, int year);
// The ending date offered once a beginning date is known: the last day of the third month
// counted from the beginning date's month (January gives March 31).
Day QuarterEndFrom(Day beginning);
// The end of the week a work date belongs to: the 7-day span holding the work date whose end lies
// a whole number of weeks from the paycheck's period-end date.
Day WeekEnding(Day work_date, Day period_end);

}  // namespace qal::reports::w2::unemployment
