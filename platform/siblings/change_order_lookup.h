#pragma once
// What the job-cost module's change-order picker LOOKUPCHANGEORDER (called by name) passes back
// and forth: TEST holds the change-order detail id it opens on and answers the one chosen (0 none
// chosen); a choice also leaves the change order's number in JOBFIELD and its cost code in the
// first 14 characters of ReportFilter.
#include <cstdint>

namespace qal {

inline std::int32_t TEST = 0;

}  // namespace qal
