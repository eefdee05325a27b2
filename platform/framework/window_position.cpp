#include "platform/framework/window_position.h"

#include <cstdio>
#include <mutex>

#include "platform/data/globals.h"
#include "platform/runtime/ini_file.h"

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
    return file.empty() ? INIPATH : file;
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
