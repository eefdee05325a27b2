// The void entries' shared routines (UpdateVoidCheck.h).
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/UpdateVoidCheck.h"

namespace qal::timesheets {

using data::Level;

PostedCheck FindPostedCheck(std::uint32_t employee, const std::string& check_no) {
    PostedCheck c;
    c.employee = employee;
    c.check_no = clip(check_no);
    if (employee == 0 || c.check_no.empty()) return c;
    auto& tr = Access_PRTRANSALIAS();
    tr.Clear();
    PRTR1.EmployeeID = employee;
    PRTR1.CheckNo = c.check_no;
    tr.Set(PRTR1_KEYEMPLOYEECHECK, PRTR1_KEYEMPLOYEECHECK);
    while (tr.Next() == Level::Benign && PRTR1.EmployeeID == employee && PRTR1.CheckNo.clip() == c.check_no) {
        if (PRTR1.Paid == 0) continue;
        if (PRTR1.Voided != 0) {
            c.voided = true;
            continue;
        }
        ++c.paychecks;
        c.net += PRTR1.NetPay.value();
        c.check_date = PRTR1.CheckDate;
        c.period_end = PRTR1.PeriodEndDate;
    }
    return c;
}

std::vector<PRTimHdRecord> VoidEntries() {
    std::vector<PRTimHdRecord> out;
    auto& h = Access_PRTIMHDALIAS();
    h.Clear();
    h.Set(PRTH1_KEYTIMESHEETID);
    while (h.Next() == Level::Benign)
        if (PRTH1.TYPE == "V" || PRTH1.TYPE == "S") out.push_back(PRTH1);
    return out;
}

std::string CheckVoidRefusal(std::uint32_t employee, const std::string& check_no, std::uint32_t except) {
    const PostedCheck c = FindPostedCheck(employee, check_no);
    const std::string who = "(employee " + std::to_string(employee) + ", check " + c.check_no + ")";
    if (c.paychecks == 0)
        return c.voided ? "Paycheck " + c.check_no + " is already voided."
                        : "Paycheck to void not found " + who + ".";
    for (const auto& e : VoidEntries())
        if (e.TYPE == "V" && e.TimesheetID != except && e.EmployeeID == employee &&
            e.CheckNo.clip() == c.check_no)
            return "Paycheck " + c.check_no + " is already being voided in batch " + e.BatchID.clip() + ".";
    return {};
}

std::string TimesheetVoidRefusal(std::uint32_t trans_id, std::uint32_t except) {
    const std::string id = std::to_string(trans_id);
    auto& tr = Access_PRTRANSALIAS();
    tr.Clear();
    PRTR1.TransID = static_cast<std::int32_t>(trans_id);
    if (trans_id == 0 || tr.TryFetch(PRTR1_KEYTRANSID) != Level::Benign)
        return "Paycheck " + id + " was not found.";
    if (PRTR1.Voided != 0) return "Paycheck " + id + " is already voided.";
    if (PRTR1.Paid != 0) return "Paycheck " + id + " is already paid: void its check instead.";
    for (const auto& e : VoidEntries())
        if (e.TYPE == "S" && e.TimesheetID != except && e.VOIDTRANSID == trans_id)
            return "Paycheck " + id + " is already being voided in batch " + e.BatchID.clip() + ".";
    return {};
}

bool InsertCheckVoid(const PostedCheck& check, const std::string& void_type, const std::string& reason,
                     std::uint16_t recreate_in) {
    PRTH = PRTimHdRecord{};
    PRTH.TYPE = "V";
    PRTH.BatchID = BatchText(PRB.BatchID);
    PRTH.EmployeeID = check.employee;
    PRTH.CheckNo = check.check_no;
    PRTH.CHECKDATE = check.check_date;
    PRTH.ENDDATE = check.period_end;
    PRTH.NETPAY = check.net;
    PRTH.VOIDTYPE = void_type;
    PRTH.VOIDREASON = reason;
    PRTH.VOIDBATCH = recreate_in;
    return Access_PRTimHd().TryInsert() == Level::Benign;
}

}  // namespace qal::timesheets
