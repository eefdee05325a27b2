#include "reports/compliance/certified/CraftBlock.h"

namespace qal::reports::compliance::certified {

namespace {

// A rate within 0.011 of the craft's stored rate is the stored rate.
Decimal snapped(const Decimal& computed, double stored) {
    const Decimal s = Decimal::from_double(stored).rounded(4);
    Decimal diff = computed - s;
    if (diff < Decimal()) diff = -diff;
    return diff <= Decimal::from_text("0.011") ? s : computed;
}

Decimal hourly(const Decimal& amount, const Decimal& hours, int places) {
    return (amount / hours).rounded(places);  // a division by zero gives 0
}

}  // namespace

CraftBlock craft_block(const CraftRates& row, const std::vector<DayLine>& lines,
                       const std::vector<FringeAmount>& fringes, const std::array<Day, 7>& dates,
                       const CraftBlockOptions& options) {
    CraftBlock b;
    double rows_fringe = 0;
    for (const DayLine& d : lines) {
        if (d.employee != row.employee || d.craft != row.craft || d.labor_class != row.labor_class ||
            d.trans != row.trans || d.rate != row.reg)
            continue;
        b.hours += d.reg_hours;
        if (options.separate_premium) {
            b.hours_ovt += d.ovt_hours;
            b.hours_prem += d.prem_hours;
        } else {
            b.hours_ovt += d.ovt_hours + d.prem_hours;
        }
        b.gross += d.gross;
        b.ovt_pay += d.gross_ovt;
        b.prem_pay += d.gross_prem;
        b.other += d.other;
        if (options.fringe_display != 0 || options.wh347) b.fringe_total += d.fringe_total;
        for (std::size_t k = 0; k < 7; ++k)
            if (d.date == dates[k]) {
                b.reg[k] = d.reg_hours;
                b.ovt[k] = d.ovt_hours;
                b.prem[k] = d.prem_hours;
            }
        rows_fringe += d.fringe_total.to_double();
    }

    if (options.fringe_display != 0 && !options.omit_check) {
        double reg = 0, ovt = 0, prem = 0, amount = 0;
        for (const FringeAmount& f : fringes)
            if (f.trans == row.trans) {
                reg += f.reg.to_double();
                ovt += f.ovt.to_double();
                prem += f.prem.to_double();
                amount += f.amount.to_double();
            }
        if (Decimal::from_double(rows_fringe).rounded(2) != Decimal::from_double(amount).rounded(2)) {
            // The fringes of the lines were not all priced by hours: spread the total over them.
            const Decimal all = b.hours + b.hours_ovt + b.hours_prem;
            const double rate = all.is_zero() ? 0 : b.fringe_total.to_double() / all.to_double();
            b.fringe_reg += Decimal::from_double(b.hours.to_double() * rate).rounded(2);
            b.fringe_ovt += Decimal::from_double(b.hours_ovt.to_double() * rate).rounded(2);
            b.fringe_prem += Decimal::from_double(b.hours_prem.to_double() * rate).rounded(2);
        } else {
            b.fringe_reg += Decimal::from_double(reg).rounded(2);
            b.fringe_ovt += Decimal::from_double(ovt).rounded(2);
            b.fringe_prem += Decimal::from_double(prem).rounded(2);
        }
    }

    const bool in_rate = options.fringe_display == 1;
    b.rate_reg = hourly(b.gross + (in_rate ? b.fringe_reg : Decimal()), b.hours, 4);
    b.rate_ovt = hourly(b.ovt_pay + (in_rate ? b.fringe_ovt : Decimal()), b.hours_ovt, 4);
    b.rate_prem = hourly(b.prem_pay + (in_rate ? b.fringe_prem : Decimal()), b.hours_prem, 4);
    if (options.fringe_display == 2) {
        b.fringe_rate_reg = hourly(b.fringe_reg, b.hours, 2);
        b.fringe_rate_ovt = hourly(b.fringe_ovt, b.hours_ovt, 2);
        b.fringe_rate_prem = hourly(b.fringe_prem, b.hours_prem, 2);
    }
    b.rate_reg = snapped(b.rate_reg, row.reg);
    b.rate_ovt = snapped(b.rate_ovt, row.ovt);
    b.rate_prem = snapped(b.rate_prem, row.prem);
    b.wages = b.gross + b.ovt_pay + b.prem_pay;
    b.gross = b.wages + b.fringe_reg + b.fringe_ovt + b.fringe_prem;
    return b;
}

}  // namespace qal::reports::compliance::certified
