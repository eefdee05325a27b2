#pragma once
// The standard message of a step that failed (a write, a clean-up): caption "Error", the
// exclamation icon, and the procedure at work named under the failure so that the person can
// tell support where it happened. The data layer's own file errors show the same message.
#include <string>
#include <string_view>

#include "platform/data/error_manager.h"

namespace qal::core {

// "disk full Deleting PRTimDet||Procedure: UpdatePRTimHd". The procedure is the error manager's
// current one when none is given; a failure text that starts with the bare ": " of an error
// without a code loses it.
std::string FailureText(std::string_view what, std::string_view procedure = {});
void ShowFailure(std::string_view what, std::string_view procedure = {});

inline constexpr const char* kFailureCaption = data::kFailureCaption;

}  // namespace qal::core
