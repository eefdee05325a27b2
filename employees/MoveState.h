#pragma once
// The order of an employee's states (PRES:SortID, unique across the whole PREmpS file): the two
// moves of the state list swap the highlighted state with its neighbour through a parked number
// above the highest, so no two rows ever share one.
#include <cstdint>

namespace qal::employees {

// Swaps the employee's state with that record id with the state before (up) or after it; answers
// true when rows were written. Nothing happens at either end. A failed write is shown and undoes
// the whole move. The PREmpS buffer is kept.
bool MoveState(bool up, std::uint32_t employee_id, std::uint32_t record_id);

}  // namespace qal::employees
