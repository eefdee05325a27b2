#pragma once
// Applying a pay package to the timesheet being entered: one line per item of the package.
#include <cstdint>
#include <string>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

// The window's quantities, rate sums and job (one set per thread): the quantities and sums start
// afresh at each opening, the job is offered again the next time.
struct PayPackageValues {
    DecimalField<7, 2> PAYPAKHOURS, PAYPAKDAYS, PAYPAKWEEKS;
    DecimalField<9, 2> PAYPAKMILEAGE;
    DecimalField<11, 3> PAYPAKHOURRATE, PAYPAKDAYRATE, PAYPAKWEEKRATE, PAYPAKMILEAGERATE;
    DecimalField<15, 2> PAYPAKFLATRATE;
    FixedString<10> JobID;
    std::uint32_t SelectedPackage = 0;
    // 0 nothing written, 1 only salary lines, 2 only other-pay lines, 3 both.
    std::uint8_t Result = 0;
};
PayPackageValues& PayPackage();

// The state a taxable line of the pay type in PRO is taxed in (unemployment: insured in) for the
// employee in PRE: the type's own state, else the employee's; blank when the type is exempt.
std::string OtherPayState(bool unemployment);
// The locality (1 or 2) of taxable other pay: none when its pay type (PRO) is exempt from local
// tax, else the pay type's own, else the employee's (PRE) default.
std::string OtherPayLocality(int which);

}  // namespace qal::timesheets
