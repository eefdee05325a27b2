#pragma once
// Window positions kept in the INI manager's file, one entry per procedure name.
#include <optional>
#include <string>

#include "platform/framework/control.h"

namespace qal::framework {

// The file positions go to (the host's INI manager file, or the module's own); empty keeps none.
void set_position_file(std::string path);
std::string position_file();
void save_window_position(const std::string& procedure, const Rect& at);
std::optional<Rect> saved_window_position(const std::string& procedure);

}  // namespace qal::framework
