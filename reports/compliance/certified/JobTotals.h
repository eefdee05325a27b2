#pragma once
// The totals of a certified job's week: the printed blocks' hours by day and kind, their pay, and
// the printed paychecks' figures, once per paycheck.
#include <array>

#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

struct JobTotals {
    std::array<Decimal, 7> reg{}, ovt{}, prem{};
    Decimal hours, hours_ovt, hours_prem, gross, other;
    Decimal trans_gross, fed, state, local, sdi, fica, deductions, net, withholding;
    Decimal deduction3, deduction4, other_deductions;
    Decimal other_paid;  // the paycheck deductions other than taxes, as each worker's row shows them
    int workers = 0;

    // A paycheck's first printed block: its hours and pay, and the paycheck's figures.
    void add_first_block(const CraftBlock& b, const PaycheckFigures& f, const Decimal& sdi_withheld,
                         const Decimal& local_withheld);
    // Any later block of the paycheck: its hours and pay only.
    void add_later_block(const CraftBlock& b);
};

}  // namespace qal::reports::compliance::certified
