#pragma once
// Hand-over between the employee list and the employee search, on the thread of the list that
// opens the search: the list sets the status choices and a 0 id, the search answers the id of
// the employee chosen (0 when none).
#include <cstdint>
#include <string>

namespace qal::employees {

inline thread_local std::uint32_t SEARCHEMPID = 0;
inline thread_local std::uint8_t SEARCHSHOWACTIVE = 0;    // employees whose status is not 0
inline thread_local std::uint8_t SEARCHSHOWINACTIVE = 0;  // employees whose status is 0

// "Name, Address1, Address2, City, State Zip" as the search lists and searches it, of the
// employee in the PRE buffer (the part after the name).
std::string SearchAddressLine();

}  // namespace qal::employees
