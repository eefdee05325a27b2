#pragma once
// The prior years of one fringe benefit of an employee. The employee form sets ModFringeID to the
// fringe of its highlighted row (bound for the list's filter as "MOD:FringeID"), leaves the
// employee in the PREmp buffer and the fringe in the PRFringe buffer, and calls "BrowsePRPriorF".
#include <cstdint>

namespace qal::employees {

inline thread_local std::uint16_t ModFringeID = 0;

}  // namespace qal::employees
