// Totals of the timesheet form from its stored lines and its loaded grid.
#include "timesheets/CalcTimesheetTotals.h"

#include <cstddef>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "timesheets/GridCells.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {

namespace {
thread_local TimesheetTotals totals;
thread_local UpdatePRTimHd* open_form = nullptr;

Value CalcTimesheetTotalsEntry(std::span<const Value>) {
    CalcTimesheetTotals();
    return Value();
}
}  // namespace

TimesheetTotals& FormTotals() {
    return totals;
}
void SetTotalsForm(UpdatePRTimHd* form) {
    open_form = form;
}
UpdatePRTimHd* TotalsForm() {
    return open_form;
}

void CalcTimesheetTotals() {
    auto& m = TimesheetModule();
    Decimal reg, ovt, prem, gross, nontax, deductions;

    auto& det = Access_PRTimDet();
    const PRTimDetRecord keep = PRTD;
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == data::Level::Benign && PRTD.TIMESHEETID == PRTH.TimesheetID) {
        if (m.GridMode != 0 && GridHoldsLine(PRTD.DetailID)) continue;
        switch (PRTD.RecordType) {
            case 1:
                reg += PRTD.REGHOURS;
                ovt += PRTD.OVTHOURS;
                prem += PRTD.PREMIUMHOURS;
                gross += PRTD.REGEARNINGS + PRTD.OVTEARNINGS + PRTD.PREMIUMEARNINGS;
                break;
            case 3:
            case 6:
                reg += PRTD.REGHOURS;
                ovt += PRTD.OVTHOURS;
                prem += PRTD.PREMIUMHOURS;
                gross += PRTD.AMOUNT;
                break;
            case 4:
                nontax += PRTD.AMOUNT;
                break;
            case 5:
                deductions += PRTD.AMOUNT;
                break;
            default:
                break;
        }
    }
    PRTD = keep;

    if (m.GridMode != 0) {
        const std::size_t days = m.GridMode == 1 ? 7 : 14;
        for (std::size_t d = 0; d < days; ++d)
            totals.DayRegHours[d] = totals.DayOvtHours[d] = totals.DayPremiumHours[d] = Decimal(0);
        auto& q = PRTempQ();
        for (std::size_t i = 1, n = q.Records(); i <= n; ++i) {
            if (!q.Get(i)) continue;
            Decimal row_reg, row_ovt, row_prem;
            for (std::size_t d = 0; d < days; ++d) {
                row_reg += TMPQ.*kRegCells[d];
                row_ovt += TMPQ.*kOvtCells[d];
                row_prem += TMPQ.*kPremCells[d];
                totals.DayRegHours[d] += TMPQ.*kRegCells[d];
                totals.DayOvtHours[d] += TMPQ.*kOvtCells[d];
                totals.DayPremiumHours[d] += TMPQ.*kPremCells[d];
            }
            reg += row_reg;
            ovt += row_ovt;
            prem += row_prem;
            // Unrounded, as the grid shows it until its lines are written.
            gross += row_reg * Decimal::from_double(TMPQ.QREGRATE, 10) +
                     row_ovt * Decimal::from_double(TMPQ.QOVTRATE, 10) +
                     row_prem * Decimal::from_double(TMPQ.QPREMIUMRATE, 10);
        }
    }
    m.GTREGHOURS = reg;
    m.GTOVTHOURS = ovt;
    m.GTPREMIUMHOURS = prem;
    totals.GrossPay = gross;
    m.GTGROSSPAY = gross.to_double();
    m.GTNONTAX = nontax;
    m.GTDEDUCTIONS = deductions;
    if (!open_form) return;
    for (std::size_t d = 0; d < 14; ++d) {
        open_form->DayReg[d] = totals.DayRegHours[d];
        open_form->DayOvt[d] = totals.DayOvtHours[d];
        open_form->DayPremium[d] = totals.DayPremiumHours[d];
    }
    open_form->window().display();
}

QALPR_PROCEDURE(CalcTimesheetTotals, Function, "", &CalcTimesheetTotalsEntry);

}  // namespace qal::timesheets
