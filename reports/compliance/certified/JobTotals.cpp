#include "reports/compliance/certified/JobTotals.h"

namespace qal::reports::compliance::certified {

void JobTotals::add_later_block(const CraftBlock& b) {
    for (std::size_t k = 0; k < 7; ++k) {
        reg[k] += b.reg[k];
        ovt[k] += b.ovt[k];
        prem[k] += b.prem[k];
    }
    hours += b.hours;
    hours_ovt += b.hours_ovt;
    hours_prem += b.hours_prem;
    gross += b.gross;
    other += b.other;
}

void JobTotals::add_first_block(const CraftBlock& b, const PaycheckFigures& f, const Decimal& sdi_withheld,
                                const Decimal& local_withheld) {
    add_later_block(b);
    trans_gross += f.gross;
    fed += f.federal;
    state += f.state;
    local += local_withheld + sdi_withheld;
    sdi += sdi_withheld;
    fica += f.fica;
    deductions += f.total_deductions;
    other_paid += f.deductions;
    withholding += f.withholding;
    net += f.net;
    deduction3 += f.deduction3;
    deduction4 += f.deduction4;
    other_deductions += f.other_deductions;
}

}  // namespace qal::reports::compliance::certified
