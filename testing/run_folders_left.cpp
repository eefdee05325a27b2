#include "testing/run_folders_left.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "platform/runtime/files.h"

namespace qal::testing {
namespace {

bool held_by_a_run(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;  // gone meanwhile: its run took it
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    std::error_code ec;
    return held || !std::filesystem::exists(folder, ec);
}

}  // namespace

std::vector<std::filesystem::path> run_folders_left() {
    std::vector<std::filesystem::path> left;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(private_folder("payroll-work"), ec)) {
        if (!e.is_directory(ec) || held_by_a_run(e.path())) continue;
        left.push_back(e.path());
        for (const auto& inside : std::filesystem::recursive_directory_iterator(e.path(), ec))
            left.push_back(inside.path());
    }
    return left;
}

}  // namespace qal::testing
