#pragma once
// The order of an employee's states (PRES:SortID, unique across the whole PREmpS file,
// OrderNumbers.h): the two moves swap the highlighted state with its neighbour.
#include <cstdint>

namespace qal::employees {

// Swaps the employee's state with that record id with the state before (up) or after it; answers
// true when rows were written. Nothing happens at either end. A failed write is shown and undoes
// the whole move. The PREmpS buffer is kept.
bool MoveState(bool up, std::uint32_t employee_id, std::uint32_t record_id);

}  // namespace qal::employees
