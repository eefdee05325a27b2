#pragma once
// The employee's display name (PRE:FullName) from the name parts, as the employee form builds it
// and as the companion employee file of a time import keeps it.
#include <string>

#include "platform/data/records/PREmp.h"

namespace qal::core {

// "Bob Smith, Jr" (preferred name), "Mary A. Lee" (middle initial) or "First Last".
std::string EmployeeDisplayName(const PREmpRecord& employee);

}  // namespace qal::core
