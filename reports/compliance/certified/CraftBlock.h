#pragma once
// The figures of one craft block of a certified week: a worker's hours by day on one paycheck,
// craft and labor class, the pay, the fringe dollars the block's hours carry, and the hourly
// rates printed for it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CertifiedWeek.h"

namespace qal::reports::compliance::certified {

struct CraftBlock {
    std::array<Decimal, 7> reg{}, ovt{}, prem{};  // hours of the week's days, the first day first
    Decimal hours, hours_ovt, hours_prem;
    Decimal gross, ovt_pay, prem_pay, other;
    Decimal wages;  // the pay of the block's hours, without the fringe dollars its gross may carry
    Decimal fringe_reg, fringe_ovt, fringe_prem;  // fringe dollars carried by each kind of hours
    Decimal fringe_total;
    Decimal rate_reg, rate_ovt, rate_prem;                       // four places
    Decimal fringe_rate_reg, fringe_rate_ovt, fringe_rate_prem;  // two places
};

struct CraftBlockOptions {
    bool separate_premium = false;    // "Separate Premium Earnings"
    std::uint8_t fringe_display = 0;  // 0 not shown, 1 in the pay rate, 2 a rate of its own
    bool wh347 = false;               // the current WH-347 carries the fringe total always
    bool omit_check = false;          // "Omit Check Information"
};

// The block of the craft row over the week's day lines of its paycheck, craft, labor class and
// rate, and the run's fringe amounts. Its gross ends as pay plus overtime and premium pay plus
// the fringe dollars.
CraftBlock craft_block(const CraftRates& row, const std::vector<DayLine>& lines,
                       const std::vector<FringeAmount>& fringes, const std::array<Day, 7>& dates,
                       const CraftBlockOptions& options);

}  // namespace qal::reports::compliance::certified
