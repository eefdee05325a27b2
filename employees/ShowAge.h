#pragma once
// The employee's age beside the birth date on the employee form.
#include <string>

#include "platform/runtime/datetime.h"

namespace qal::employees {

// "(Age: 42)" on the given day; blank without a birth date and for one that has not come yet,
// which is a typing slip rather than an age.
std::string AgeText(Day birth, Day on);

}  // namespace qal::employees
