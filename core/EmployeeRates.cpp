#include "core/EmployeeRates.h"

#include "platform/runtime/text.h"

namespace qal::core {

void SetRegularRate(PREmpRecord& e, const Decimal& regular) {
    e.RegularRate = regular.to_double();
    e.OvertimeRate = (regular * Decimal::from_text("1.5")).to_double();
    e.PremiumRate = (regular * Decimal(2)).to_double();
}

void SetSalaryRates(PREmpRecord& e) {
    if (e.PayType.clip() != "Salary") return;
    if (e.HoursPerPayPeriod.is_zero() || e.PayPeriods.is_zero()) {
        e.RegularRate = e.OvertimeRate = e.PremiumRate = 0;
        return;
    }
    SetRegularRate(e, e.YearlySalary / e.PayPeriods / e.HoursPerPayPeriod);
}

}  // namespace qal::core
