#pragma once
// The standard messages about data files, records and requests, by code (1 to 38). Codes that
// end the application show their message and then halt through the error manager.
#include <string_view>

namespace qal::core {

// The button pressed (a button flag), or 0 for codes that answer nothing.
int ShowWarning(int code, std::string_view name = {}, std::string_view second = {});

}  // namespace qal::core
