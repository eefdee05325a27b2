#include "platform/framework/window_position.h"

#include <cstdio>
#include <mutex>

#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/user_files.h"

namespace qal::framework {
namespace {

std::mutex mutex;
std::string file;

}  // namespace

void set_position_file(std::string path) {
    std::lock_guard lock(mutex);
    file = std::move(path);
}

std::string position_file() {
    std::lock_guard lock(mutex);
    if (!file.empty()) return file;
    // Each user's own places and sorts, never in a company's INI that every station shares.
    const std::string folder = user_config_folder();
    if (folder.empty()) return {};
    (void)make_folder(folder);
    return folder + "/windows.ini";
}

void save_window_position(const std::string& procedure, const Rect& at) {
    const auto path = position_file();
    if (path.empty()) return;
    const std::string text = std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.w) +
                             "," + std::to_string(at.h);
    (void)IniFile(path).write(procedure, "Position", text);
}

std::optional<Rect> saved_window_position(const std::string& procedure) {
    const auto path = position_file();
    if (path.empty()) return std::nullopt;
    const auto text = IniFile(path).find(procedure, "Position");
    if (!text) return std::nullopt;
    Rect r;
    if (std::sscanf(text->c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4) return std::nullopt;
    return r;
}

}  // namespace qal::framework
