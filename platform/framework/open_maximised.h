#pragma once
// The suite's option to open list windows at full height. No set-up stores it yet: OPENMAX 0
// leaves every window at its design height; a host that offers the option sets both values.
#include <cstdint>

#include "platform/framework/window.h"

namespace qal {

inline std::uint8_t OPENMAX = 0;    // 1: list windows open at the height below
inline std::int32_t MAXHEIGHT = 0;  // that height, in the window's units

namespace framework {

// Gives the window the height MAXHEIGHT when the option is on and, when more_than is not
// negative, the list holds more than that many rows; true when the height changed (a window
// with a resizer then lays its controls out again).
bool OpenMaximised(Window& w, long rows = 0, long more_than = -1);

}  // namespace framework
}  // namespace qal
