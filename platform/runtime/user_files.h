#pragma once
// Files of the user's own, apart from any company's: settings (window places, list sorts) under
// $XDG_CONFIG_HOME/qalpr (~/.config/qalpr without it), and state (the diagnostic log) under
// $XDG_STATE_HOME/qalpr (~/.local/state/qalpr). "" when neither the variable nor HOME is set.
#include <string>

namespace qal {

std::string user_config_folder();
std::string user_state_folder();

}  // namespace qal
