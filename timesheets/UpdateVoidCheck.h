#pragma once
// Void entries of a batch: "V" headers naming a posted check (employee and check number), which
// the posting reverses with every paycheck it paid, and "S" headers naming a posted paycheck not
// paid yet (PRTH:VOIDTRANSID). The void form (UpdateVoidCheck) enters one check; the run picker
// (SelectCheckRunForVoiding) enters every check of a paycheck run; the timesheet tagging window
// (SelectTimesheetToVoid) enters unpaid paychecks. A check or paycheck is voided once: one that
// is voided already, or named by a void entry of any batch, is refused when it is entered.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::timesheets {

// What the posted, paid paychecks of one check add up to.
struct PostedCheck {
    std::uint32_t employee = 0;
    std::string check_no;
    Day check_date = 0;
    Day period_end = 0;
    Decimal net;
    int paychecks = 0;    // paid, not voided
    bool voided = false;  // some paycheck of the check was voided already
};

// The check of the employee as posted; paychecks 0 when there is none to void.
PostedCheck FindPostedCheck(std::uint32_t employee, const std::string& check_no);

// Why a void of the check cannot be entered (empty when it can); `except` is the void entry
// being changed, which may name it.
std::string CheckVoidRefusal(std::uint32_t employee, const std::string& check_no, std::uint32_t except = 0);
// The same for an unpaid paycheck (its PRTrans id).
std::string TimesheetVoidRefusal(std::uint32_t trans_id, std::uint32_t except = 0);

// The void entries ("V" and "S") of every batch, by the buffer of the second header.
std::vector<PRTimHdRecord> VoidEntries();

// A "V" entry of the batch in the PRBatch buffer for the check; inserted in the caller's
// transaction. False on a failed write.
bool InsertCheckVoid(const PostedCheck& check, const std::string& void_type, const std::string& reason,
                     std::uint16_t recreate_in);

}  // namespace qal::timesheets
