#pragma once
// The company's warning of a Social Security Number already entered for another employee, given
// by the employee form when the number is typed and by the companion employee file alike.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::core {

// Whether the company asks to be warned of a number already entered.
bool WarnsDuplicateSsn();
// The warning; the other employee's number and name are given only to a user who may see that
// employee (an executive needs the executive right). The line break goes before the employee.
std::string DuplicateSsnText(std::int32_t ssn, std::uint32_t other_id, std::string_view other_name,
                             bool other_executive, std::string_view line_break = " ");

}  // namespace qal::core
