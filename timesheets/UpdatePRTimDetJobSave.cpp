// OK of the job time line window: the refusal for read-only users, a line without hours closes
// as cancelled, a line without a cost code or an employee stays open, the rates of codes not set are cleared
// and the pay worked out before the update form writes the line.
#include <string>

#include "core/AccessRights.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimDetJob.h"

namespace qal::timesheets {

using namespace framework;

bool JobLineWindow::ok_checks() {
    if (core::RefusePayrollReadOnly()) return false;
    if (PRTD.REGHOURS.is_zero() && PRTD.OVTHOURS.is_zero() && PRTD.PREMIUMHOURS.is_zero()) {
        post(event::Accepted, "?CANCEL");
        return false;
    }
    if (PRTD.CostCode.empty()) {
        select("?PRTD:COSTCODE");
        return false;
    }
    // a line is filed under its employee's timesheet: one without an employee on file would make
    // a timesheet for nobody
    PRE.EmployeeID = PRTD.EmployeeID;
    if (PRTD.EmployeeID == 0 || Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) {
        select("?ENTEREDEMPLOYEE");
        return false;
    }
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
    // the pay always follows the rates and hours the line is stored with
    ComputeRegularPay();
    ComputeOvertimePay();
    ComputePremiumPay();
    window_.display();
    return true;
}

// The line is written only after OK's checks passed; its cost code is then offered to the next
// new line of the same job.
int JobLineWindow::take_completed() {
    if (request != ViewRecord && request != DeleteRecord && !checked_) return Benign;
    checked_ = false;
    const int rc = UpdateForm::take_completed();
    if (response == RequestCompleted) RememberJobCostCode(PRTD.JobID.view(), PRTD.CostCode.view());
    return rc;
}

}  // namespace qal::timesheets
