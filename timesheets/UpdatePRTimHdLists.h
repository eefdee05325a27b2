#pragma once
// What the timesheet form's single-day list shows: the texts of a line and the totals and count
// of the lines of the tab shown (hours on Single Day, salary, other pay or deductions).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/decimal.h"

namespace qal::timesheets {

// The record types the list shows on a tab of ?SHEET1 (sort orders 1 to 4).
struct SingleDayOrder {
    int order;
    std::uint8_t types[2];
    const char* filter;
};
const SingleDayOrder& SingleDayOrderForTab(int tab);
bool ShownOnTab(int tab, std::uint8_t record_type);

struct SingleDayRow {
    std::string Distribution, BrowseAmtDate, BrowseDesc, BrowseRegRate, BrowseOvtRate, BrowsePremRate;
};
// The texts of the line in the PRTimDet buffer; `piecework` is the header's flag, `may_view` the
// user's wage-rate right.
SingleDayRow SingleDayTexts(bool piecework, bool may_view);
// The line's distribution ("Job 100 (...),  Code ..."), at most 125 characters.
std::string LineDistribution();
// An amount as the company's currency shows it.
std::string CurrencyText(const Decimal& amount);

struct SingleDayTotals {
    Decimal TOTALREGHOURS, TOTALOVTHOURS, TOTALPREMIUMHOURS;
    Decimal TOTALREGEARNINGS, TOTALOVTEARNINGS, TOTALPREMIUMEARNINGS;
    Decimal TOTALDEDUCTIONSOTHER;
    std::size_t count = 0;
    std::string RECORDCOUNTDISPLAYSINGLE;  // "1 Record", "3 Records"
};
// The totals of the lines the list shows on the tab for the timesheet in the PRTimHd buffer (lines
// standing in a loaded grid are counted there, not here).
SingleDayTotals CalcSingleDayTotals(int tab);

}  // namespace qal::timesheets
