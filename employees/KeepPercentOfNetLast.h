#pragma once
// The calculation order of an employee's standard deductions: the four moves of the deduction list
// and the repair that keeps every "Percent of Net" deduction behind the others. Priorities are
// unique across the whole PREmpD file (OrderNumbers.h).
#include <cstdint>

namespace qal::employees {

enum class DeductionMove { Up, Down, ToTop, ToBottom };

// Moves the employee's deduction with that record id. A move that would put a "Percent of Net"
// deduction before another type is refused with its message; answers true when rows were written.
// A failed write is shown and undoes the whole move. The PREmpD and PRDed buffers are kept.
bool MoveDeduction(DeductionMove how, std::uint32_t employee_id, std::uint32_t record_id);

// Sends the earliest "Percent of Net" deduction standing before another type to the bottom until
// the order holds; stops when a pass cannot write. Answers the number of passes that wrote.
int KeepPercentOfNetLast(std::uint32_t employee_id);

}  // namespace qal::employees
