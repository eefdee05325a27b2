#pragma once
// What a caller tells the module's employee picker (BrowsePREmp), which the forms of every module
// folder open by name.
#include <cstdint>

namespace qal::core {

// Saved-definition forms set it to 1 so their employee picker starts at the employee in the
// buffer even when that is employee 1; 0 lets the picker start at the top for employee 1.
inline thread_local std::uint8_t EMPPICKERNOTOP = 0;

}  // namespace qal::core
