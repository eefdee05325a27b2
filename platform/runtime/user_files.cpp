#include "platform/runtime/user_files.h"

#include <cstdlib>

namespace qal {

namespace {

// The XDG variable when it names a folder from the root (the XDG Base Directory rule: a relative
// path is invalid and ignored), else the default under HOME.
std::string xdg_folder(const char* variable, const char* under_home) {
    if (const char* s = std::getenv(variable); s && *s == '/') return std::string(s) + "/qalpr";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/" + under_home + "/qalpr";
    return {};
}

}  // namespace

std::string user_config_folder() {
    return xdg_folder("XDG_CONFIG_HOME", ".config");
}

std::string user_state_folder() {
    return xdg_folder("XDG_STATE_HOME", ".local/state");
}

}  // namespace qal
