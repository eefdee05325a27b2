#include "platform/report/page_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

namespace qal::report {

std::string page_file_folder() {
    // One run folder for the process's life: pages hold what the report prints (names, social
    // security numbers), so they go where only this user can look, and a killed run's go with the
    // next run's first page instead of staying in the temporary folder for ever. A temporary
    // folder that is missing is not made: no page file can be had.
    static std::mutex lock;
    static std::vector<std::pair<std::string, std::unique_ptr<RunFolder>>> folders;  // by temporary folder
    const std::string base = temp_folder();
    if (!folder_exists(base)) return {};
    std::lock_guard hold(lock);
    for (const auto& [tmp, folder] : folders)
        if (tmp == base) return folder->path();
    folders.emplace_back(base, std::make_unique<RunFolder>("qalpr-pages"));
    return folders.back().second->path();
}

std::string unique_page_file_name(int page) {
    const std::string dir = page_file_folder();
    if (dir.empty()) return {};
    std::string pattern = dir + "qalpr-" + std::to_string(page) + "-XXXXXX.wmf";
    const int fd = mkstemps(pattern.data(), 4);
    if (fd < 0) return {};
    close(fd);
    return pattern;
}

void delete_page_files(std::span<const std::string> files) {
    std::error_code ec;
    for (const std::string& f : files) std::filesystem::remove(f, ec);
}

}  // namespace qal::report
