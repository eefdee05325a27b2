#include "timesheets/HandcheckCheck.h"

#include "platform/data/globals.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/picture.h"

namespace qal::timesheets {

using data::Level;

std::string CheckNumberTaken(std::uint32_t employee, const std::string& check_no, Day check_date,
                             std::uint32_t self) {
    const std::string number = clip(check_no);
    if (number.empty()) return {};
    auto& h = Access_PRTIMHDALIAS();
    (void)h.UseFile();
    h.Clear();
    h.Set(PRTH1_KEYTIMESHEETID);
    while (h.Next() == Level::Benign)
        if (PRTH1.TYPE == "H" && PRTH1.TimesheetID != self && PRTH1.CheckNo.clip() == number)
            return "Check number " + number + " is already used by the handcheck of employee " +
                   std::to_string(PRTH1.EmployeeID) + " in batch " + PRTH1.BatchID.clip() + ".";
    // a number paid once already would stand twice on the employee's year
    if (employee == 0 || !is_valid_date(check_date)) return {};
    auto& t = Access_PRTRANSALIAS();
    (void)t.UseFile();
    t.Clear();
    PRTR1.EmployeeID = employee;
    PRTR1.CheckNo = number;
    t.Set(PRTR1_KEYEMPLOYEECHECK, PRTR1_KEYEMPLOYEECHECK);
    while (t.Next() == Level::Benign && PRTR1.EmployeeID == employee && PRTR1.CheckNo.clip() == number)
        if (PRTR1.Voided == 0 && is_valid_date(PRTR1.CheckDate) &&
            year_of(PRTR1.CheckDate) == year_of(check_date))
            return "Check number " + number + " is already on the paycheck of employee " +
                   std::to_string(employee) + " of " + trim(format_date(PRTR1.CheckDate, "@d02")) + ".";
    return {};
}

HandcheckProblem CheckHandcheck(const HandcheckFacts& f) {
    HandcheckProblem p;
    auto fault = [&p](HandcheckFault kind, std::string text, const char* caption) {
        p.fault = kind;
        p.text = std::move(text);
        p.caption = caption;
        return p;
    };
    if (clip(f.check_no).empty())
        return fault(HandcheckFault::CheckNumber, "Please enter the check number.", "Check Number Required");
    if (std::string taken = CheckNumberTaken(f.employee, f.check_no, f.check_date, f.self); !taken.empty())
        return fault(HandcheckFault::CheckNumber, std::move(taken), "Check Number In Use");
    if (!is_valid_date(f.check_date))
        return fault(HandcheckFault::CheckDate, "Please enter the date of the check.", "Check Date Required");
    if (!is_valid_date(f.end_date))
        return fault(HandcheckFault::EndDate, "Please enter the pay period end date.",
                     "Period End Date Required");
    for (std::size_t i = 0; i < f.taxes.size(); ++i)
        if (f.taxes[i] < Decimal(0)) {
            p.tax = i;
            return fault(HandcheckFault::Tax, "Taxes withheld cannot be negative.", "Invalid Amount");
        }
    if (f.distribution_lines == 0)
        return fault(HandcheckFault::Distribution, "Please enter at least one distribution line.",
                     "Distribution Required");
    if (f.net_pay < Decimal(0))
        return fault(HandcheckFault::NetPay, "Net pay cannot be negative.", "Invalid Amount");
    if (f.net_pay != f.computed_net)
        return fault(HandcheckFault::Balance,
                     "The net pay entered (" + f.net_pay.to_string(2) +
                         ") does not match the pay less the taxes and deductions (" +
                         f.computed_net.to_string(2) + ").",
                     "Handcheck Does Not Balance");
    return p;
}

}  // namespace qal::timesheets
