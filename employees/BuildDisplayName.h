#pragma once
// The employee's display name from the name parts, and the form's title built on it.
#include <string>

#include "platform/data/records/PREmp.h"

namespace qal::employees {

// "Bob Smith, Jr" (preferred name), "Mary A. Lee" (middle initial) or "First Last".
std::string BuildDisplayName(const PREmpRecord& employee);
// "Changing an Employee  (name)" for a change, else "Adding an Employee  (name)".
std::string EmployeeFormTitle(bool changing, const std::string& display_name);

}  // namespace qal::employees
