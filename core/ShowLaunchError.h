#pragma once
// Opens a document, a program or a web address as a double click would, and tells the user in
// plain words when that fails.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::core {

// owner is the caller's window handle (kept for the callers; nothing here is parented to it).
void ShowLaunchError(std::int32_t owner, std::string_view target);
// The text for a failing launch answer, empty when the answer has none.
std::string_view launch_error_text(int code);

}  // namespace qal::core
