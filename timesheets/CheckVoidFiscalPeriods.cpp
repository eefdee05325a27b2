// Before a timesheet posting: a void in the tagged batches whose paycheck was posted or paid in
// a fiscal period that is no longer open leaves "!" in BADTYPE for the posting controller. A
// period that does not exist counts as open.
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/siblings/posting/posting_control.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

namespace {

bool period_closed(std::uint16_t period) {
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = period;
    return Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) == data::Level::Benign && GLF.Status != "O";
}

// A void of a single check: every paycheck of the employee with that check number.
bool check_void_closed(const PRTimHdRecord& h) {
    struct Paycheck {
        std::uint16_t posted, paid;
    };
    std::vector<Paycheck> paychecks;
    PRTR = PRTransRecord{};
    PRTR.EmployeeID = h.EmployeeID;
    PRTR.CheckNo = h.CheckNo.str();
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYEMPLOYEECHECK, PRTR_KEYEMPLOYEECHECK);
    while (tr.Next() == data::Level::Benign && PRTR.EmployeeID == h.EmployeeID && PRTR.CheckNo == h.CheckNo)
        paychecks.push_back({PRTR.FPPosted, PRTR.FPPaid});
    for (const auto& p : paychecks) {
        if (period_closed(p.paid)) return true;
        if (h.VOIDTYPE == "C" || p.posted == p.paid) continue;
        if (period_closed(p.posted)) return true;
    }
    return false;
}

bool timesheet_void_closed(const PRTimHdRecord& h) {
    PRTR = PRTransRecord{};
    PRTR.TransID = static_cast<std::int32_t>(h.VOIDTRANSID);
    if (Access_PRTrans().TryFetch(PRTR_KEYTRANSID) != data::Level::Benign) return false;
    return period_closed(PRTR.FPPosted);
}

Value CheckVoidFiscalPeriodsEntry(std::span<const Value>) {
    BADTYPE.clear();
    std::vector<std::uint32_t> batches;
    for (const auto& r : TAGQUE) batches.push_back(r.RecordID);
    for (const std::uint32_t batch : batches) {
        std::vector<PRTimHdRecord> voids;
        for (const auto& t : TimesheetsOfBatch(batch))
            if (t.header.TYPE == "S" || t.header.TYPE == "V") voids.push_back(t.header);
        for (const auto& h : voids) {
            const bool closed = h.TYPE == "S" ? timesheet_void_closed(h) : check_void_closed(h);
            if (closed) {
                BADTYPE = "!";
                return Value(0);
            }
        }
    }
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(CheckVoidFiscalPeriods, Function, "", &CheckVoidFiscalPeriodsEntry);

}  // namespace qal::timesheets
