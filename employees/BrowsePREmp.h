#pragma once
// The employee list: maintenance list of the employee file and, opened to select, the employee
// picker of the whole module.
#include "core/EmployeePicker.h"

namespace qal::employees {

using core::EMPPICKERNOTOP;

}  // namespace qal::employees
