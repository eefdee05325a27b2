#pragma once
// The employee list: maintenance list of the employee file and, opened to select, the employee
// picker of the whole module.
#include <cstdint>

namespace qal::employees {

// Saved-definition forms set it to 1 so their employee picker starts at the employee in the
// buffer even when that is employee 1; 0 lets the picker start at the top for employee 1.
inline thread_local std::uint8_t EMPPICKERNOTOP = 0;

}  // namespace qal::employees
