#pragma once
// The hand-over of the accrual distribution picker OfficeLookupPR. A caller sets the mode and
// puts its field's value in, calls the procedure by name, and copies the value back out:
//   "O" Distribute or a G/L account; "F" also a job cost code; "P" a G/L account only;
//   "p" a job cost code only.
// The value is "Distribute", a G/L account, or a cost code padded to COSTCODELEN followed by a
// cost-type letter (L, G, M, B, S, E).
#include <string>

#include "platform/runtime/text.h"

namespace qal {

inline std::string AccrualLookupMode;
inline FixedString<20> AccrualLookupValue;

}  // namespace qal
