#pragma once
// What the calculator key last answered on this thread: the result's text, blank when the
// calculator was closed without one (the control then keeps its value).
#include <string>

namespace qal::framework {

inline thread_local std::string GCALCReturnField;

}  // namespace qal::framework
