#include "core/MakePageFileName.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/report/page_files.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"

namespace qal::core {

namespace {

constexpr int kAttempts = 1000;

std::mutex g_mutex;
std::string g_last;

std::string digits(long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width, value);
    return buf;
}

}  // namespace

std::string MakePageFileName(int page) {
    // Four digits of the clock and the page number, then the process id: two reports running
    // at once in two processes never meet, and an exclusive create settles a meeting within one.
    std::string clock8 = digits(static_cast<long>(clock_now()), 8);
    const std::string folder = report::page_file_folder();
    if (folder.empty()) return {};
    std::string stem = folder + clock8.substr(clock8.size() - 4) + digits(page < 0 ? 0 : page, 4) + "-" +
                       std::to_string(::getpid());
    std::string name;
    for (int n = 0; n < kAttempts; ++n) {
        const std::string tried = stem + (n == 0 ? std::string() : "-" + std::to_string(n)) + ".wmf";
        int fd = ::open(tried.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            name = tried;
            break;
        }
        if (errno != EEXIST) break;  // no name to be had: "" tells the report so
    }
    std::lock_guard lock(g_mutex);
    g_last = name;
    return name;
}

std::string last_page_file_name() {
    std::lock_guard lock(g_mutex);
    return g_last;
}

}  // namespace qal::core
