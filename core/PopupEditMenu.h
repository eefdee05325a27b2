#pragma once
// The right-click Copy / Cut / Paste menu of entry controls, on the focused control's selection
// and the clipboard; callers may append items of their own. A control's selection is its
// "SELSTART" and "SELEND" properties (1-based, SELEND 0 = nothing selected); the mouse is the
// window's "MOUSEX" and "MOUSEY" properties.
#include <string_view>

namespace qal::framework {
class WindowManager;
}

namespace qal::core {

// -1 nothing done (no focused control, mouse outside it, nothing to offer, menu dismissed);
// 0 a Copy, Cut or Paste was done, or the focused control is no entry, spin box or combo;
// n the caller's n-th extra item was chosen.
int PopupEditMenu(framework::WindowManager& window, std::string_view extra_items = {});

}  // namespace qal::core
