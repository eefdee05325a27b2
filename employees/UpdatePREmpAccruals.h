#pragma once
// The employee form's "Time Off Accruals" button: the employee's three fixed accruals and the
// time taken in each earnings year go to the accrual list; what its user saved comes back, the
// settings into the employee on the form (written with the form's save), the years' figures into
// the employee's prior figures at once.
namespace qal::employees {

// With the employee in the PRE buffer; the prior figures row of today's year is made when missing.
void EditTimeOffAccruals();

}  // namespace qal::employees
