#pragma once
// The script file that answers a procedure's questions when the host calls it.
//
//   # comment
//   answer PATTERN = BUTTON     answer the next message whose caption or text holds PATTERN
//   always PATTERN = BUTTON     answer every such message
//
// BUTTON is a button's label ("Yes", "&Proceed") or its number.
#include <string>
#include <variant>

#include "platform/runtime/scripted_messages.h"

namespace qal::host {

struct ScriptError {
    int line = 0;
    std::string message;
};

// Adds the script's expectations to the session; the first bad line is an error.
std::variant<bool, ScriptError> load_script(const std::string& path, ScriptedMessages& session);

}  // namespace qal::host
