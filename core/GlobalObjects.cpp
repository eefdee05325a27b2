#include "core/GlobalObjects.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

thread_local std::unique_ptr<ErrorStatus> t_error_status;

std::mutex g_hook_mutex;
FileErrorsHook g_file_errors_hook;

}  // namespace

ErrorStatus* thread_error_status() {
    return t_error_status.get();
}

namespace detail {
void make_thread_error_status() {
    if (!t_error_status) t_error_status = std::make_unique<ErrorStatus>();
}
void drop_thread_error_status() {
    t_error_status.reset();
}
}  // namespace detail

std::string IniManager::Fetch(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
    return IniFile(file_).read(section, key, fallback);
}

FileResult IniManager::Update(std::string_view section, std::string_view key, std::string_view value) const {
    return IniFile(file_).write(section, key, value);
}

void set_file_errors_hook(FileErrorsHook hook) {
    std::lock_guard lock(g_hook_mutex);
    g_file_errors_hook = std::move(hook);
}

void give_errors_to_files(ErrorManager* errors) {
    FileErrorsHook hook;
    {
        std::lock_guard lock(g_hook_mutex);
        hook = g_file_errors_hook;
    }
    if (hook) hook(errors);
}

LoadContext process_load_context() {
    LoadContext c;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        c.command_line.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    c.current_folder = current_folder();
    return c;
}

bool net_trace_wanted(const std::vector<std::string>& command_line) {
    std::string line;
    for (const auto& a : command_line) line += a + " ";
    if (contains_nocase(line, "/netnolog")) return false;
    for (std::string_view flag : {"/nettalklog", "/nettalklogerrors", "/neterrors", "/netall"})
        if (contains_nocase(line, flag)) return true;
    return false;
}

std::string auto_entry_store_name(std::string_view folder) {
    std::string f(folder);
    while (!f.empty() && f.back() == ' ') f.pop_back();
    if (f.empty() || (f.back() != '/' && f.back() != '\\')) f += '/';
    return f + "EasyAutoEntry.db";
}

}  // namespace qal::core
