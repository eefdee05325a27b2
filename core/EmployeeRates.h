#pragma once
// The employee's rates as the employee form keeps them, for every writer of an employee's pay (the
// form, the time import's companion employee file): a typed regular rate gives overtime at 1.5
// times it and premium at twice it; a salaried employee's rates come from the salary over the pay
// periods and the hours of a period, none without them.
#include "platform/data/records/PREmp.h"
#include "platform/runtime/decimal.h"

namespace qal::core {

void SetRegularRate(PREmpRecord& e, const Decimal& regular);
// For a salaried employee (pay type "Salary"); another is left as it is.
void SetSalaryRates(PREmpRecord& e);

}  // namespace qal::core
