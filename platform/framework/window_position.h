#pragma once
// Window positions kept in the user's own settings file, one entry per procedure name.
#include <optional>
#include <string>

#include "platform/framework/control.h"

namespace qal::framework {

// Where positions and list header sorts go: the file set here, else the user's own
// (user_config_folder()/windows.ini); empty keeps none.
void set_position_file(std::string path);
std::string position_file();
void save_window_position(const std::string& procedure, const Rect& at);
std::optional<Rect> saved_window_position(const std::string& procedure);

}  // namespace qal::framework
