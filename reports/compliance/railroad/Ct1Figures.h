#pragma once
// The figures of Form CT-1 for a year: lines 1-10 from the employees' year-to-date figures capped at
// the year's tier limits, the sick pay moved to lines 7-10, the Additional Medicare compensation over
// its threshold, the taxes at the year's rates, and the liability by day, month and quarter from the
// paychecks paid in the year.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/decimal.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

// The year's rates (percent) and compensation limits (0: none) from its federal figures.
struct Ct1Year {
    bool found = false;
    Decimal ss_rate, mc_rate, t2_employer_rate, t2_employee_rate;
    Decimal ss_limit, mc_limit, t2_employer_limit, t2_employee_limit;
    Decimal mc_additional_rate, mc_additional_threshold;
};
Ct1Year read_ct1_year(int year);
// The same, told as "Federal Figures Missing" when the year has none: what is unknown without
// them ("its Tier I and Tier II limits are") and the form that cannot print ("BA-3").
Ct1Year required_ct1_year(int year, std::string_view unknown, std::string_view form);

// Empties the sixteen lists and fills them with their months and days, amounts 0.
void fill_ct1_lists(RailroadState& m);

// Recomputes lines 1-10 and the liabilities for m.MODYEAR (the adjustments of line 12 are kept),
// then the totals and taxes. Answers the employees with paid paychecks in the year but no prior
// figures for it ("Last, First (id)"), who are counted on neither side.
std::vector<std::string> compute_ct1_figures(RailroadState& m);

// Tax of each line = compensation x rate / 100 to the cent; line 11 adds them all (the Additional
// Medicare lines too); lines 12-16.
void compute_ct1_taxes(RailroadState& m);
// After a day was changed: each month's total is the sum of its days, and the quarter lists take
// those totals, so both lists and line 14 agree.
void ct1_totals_from_days(RailroadState& m);
// After a month was changed: the quarter totals and line 14 from the quarter lists, and each
// month's total from its row.
void ct1_totals_from_months(RailroadState& m);

}  // namespace qal::reports::compliance::railroad
