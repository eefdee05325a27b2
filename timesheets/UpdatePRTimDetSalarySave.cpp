// OK of the salary line window: the refusal for read-only users, the checks of the line's
// distribution, the time-off questions, and the rates and earnings worked out before the update
// form writes the line.
#include <string>

#include "core/AccessRights.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "timesheets/LineChargeCheck.h"
#include "timesheets/TimeOffCharges.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"
#include "timesheets/UpdatePRTimDetSalary.h"

namespace qal::timesheets {

using namespace framework;

SalaryEarnings SplitSalary(const Decimal& amount, const Decimal& regular_hours, const Decimal& overtime_hours,
                           const Decimal& premium_hours) {
    SalaryEarnings e;
    const Decimal hours = regular_hours + overtime_hours + premium_hours;
    if (hours.is_zero()) {
        e.regular = amount;
        return e;
    }
    e.has_rate = true;
    e.rate = (amount / hours).to_double();
    // each kind's share is worked out exactly and rounded once; the last kind with hours takes
    // what is left, so the three add up to the amount
    Decimal left_amount = amount;
    Decimal left_hours = hours;
    Decimal* earnings[] = {&e.regular, &e.overtime, &e.premium};
    const Decimal* kind_hours[] = {&regular_hours, &overtime_hours, &premium_hours};
    for (std::size_t k = 0; k < 3; ++k) {
        const Decimal& h = *kind_hours[k];
        *earnings[k] = left_hours == h ? left_amount : (amount * h / hours).rounded(2);
        left_amount -= *earnings[k];
        left_hours -= h;
    }
    return e;
}

bool SalaryLineWindow::distribution_ok() {
    const ChargeProblem p =
        CheckLineCharge({PRTD.DETAILTYPE.clip(), PRTD.GLAccount.clip(), PRTD.JobID.clip(),
                         PRTD.CostCode.clip(), PRTD.EquipmentID.clip(), PRTD.CostCategory.clip()});
    if (!p) return true;
    TellChargeProblem(p, PRTD.JobID.clip(), PRTD.CostCode.clip());
    const char* focus = p.fault == ChargeFault::Account          ? "?PRTD:GLACCOUNT"
                        : p.fault == ChargeFault::Job && p.blank ? "?PRTD:JOBID"
                        : p.fault == ChargeFault::Job            ? "?PRTD:COSTCODE"
                        : p.fault == ChargeFault::CostCode       ? "?PRTD:COSTCODE"
                        : p.fault == ChargeFault::Equipment      ? "?PRTD:EQUIPMENTID"
                        : p.fault == ChargeFault::Category       ? "?PRTD:COSTCATEGORY"
                                                                 : "?PRTD:DETAILTYPE";
    window_.display();
    select(focus);
    return false;
}

void SalaryLineWindow::work_out_earnings() {
    const SalaryEarnings e = SplitSalary(PRTD.AMOUNT.value(), PRTD.REGHOURS.value(), PRTD.OVTHOURS.value(),
                                         PRTD.PREMIUMHOURS.value());
    if (e.has_rate) {
        PRTD.REGRATE = PRTD.OVTRATE = PRTD.PREMIUMRATE = e.rate;
        PRTD.OVTEARNINGS = e.overtime;
        PRTD.PREMIUMEARNINGS = e.premium;
    }
    PRTD.REGEARNINGS = e.regular;
}

bool SalaryLineWindow::ok_checks() {
    if (core::RefusePayrollReadOnly()) return false;
    if (PRTD.AMOUNT.is_zero() && PRTD.REGHOURS.is_zero() && PRTD.OVTHOURS.is_zero() &&
        PRTD.PREMIUMHOURS.is_zero()) {
        post(event::Accepted, "?CANCEL");
        return false;
    }
    const std::string kind = PRTD.DETAILTYPE.clip();
    if (kind == "G/L Account") {
        PRTD.JobID = PRTD.CostCode = PRTD.ChangeOrder = "";
        PRTD.EquipmentID = PRTD.CostCategory = "";
        PRTD.CODID = 0;
    } else if (kind == "Job") {
        PRTD.GLAccount = PRTD.EquipmentID = PRTD.CostCategory = "";
    } else if (kind == "Equipment") {
        PRTD.GLAccount = PRTD.JobID = PRTD.CostCode = PRTD.ChangeOrder = "";
        PRTD.CODID = 0;
    }
    if (!distribution_ok()) return false;
    const ChargedLine charged{kind, PRTD.GLAccount.clip(), PRTD.CostCode.clip(),
                              PRTD.REGHOURS.value() + PRTD.OVTHOURS.value() + PRTD.PREMIUMHOURS.value(),
                              PRTD.Date};
    if (!AccruedHoursOk(charged) || !AnnualLimitOk(charged)) return false;
    work_out_earnings();
    if (PRTD.WCID.empty() || PRTD.WCState.empty()) PRTD.WCEMPLRRATE = PRTD.WCEMPLERATE = 0;
    if (PRTD.LiabID.empty() || PRTD.LBState.empty()) PRTD.LBEMPLRRATE = PRTD.LBEMPLERATE = 0;
    if (PRTD.UnempState.empty()) PRTD.UNEMPEMPLRRATE = PRTD.UNEMPEMPLERATE = 0;
    if (PRTD.EquipmentUsed.empty()) {
        PRTD.EQUIPMENTUNITS = 0;
        PRTD.EQUIPMENTCHARGE = 0;
        PRTD.EQUIPMENTRATE = 0;
        PRTD.EQUIPMENTDETAILTYPE = PRTD.EquipmentAccount = PRTD.EquipmentJob = "";
        PRTD.EquipmentCostCode = PRTD.EquipmentLocation = "";
    }
    window_.display();
    return true;
}

// The line is written only after OK's checks passed; the form then recomputes its totals.
int SalaryLineWindow::take_completed() {
    if (!checked_) return Benign;
    checked_ = false;
    const int rc = UpdateForm::take_completed();
    if (response == RequestCompleted || request == ViewRecord) {
        saved_ = response == RequestCompleted;
        TimesheetModule().TotalsStale = 1;
    }
    return rc;
}

}  // namespace qal::timesheets
