#include "core/MakePageFileName.h"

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
    // The file goes in the process's own page-file folder, which nobody else can read or guess.
    std::string stem =
        clock8.substr(clock8.size() - 4) + digits(page < 0 ? 0 : page, 4) + "-" + std::to_string(::getpid());
    std::string name;
    for (int n = 0; n < kAttempts; ++n) {
        int err = 0;
        name =
            report::create_page_file(stem + (n == 0 ? std::string() : "-" + std::to_string(n)) + ".wmf", err);
        if (!name.empty() || err != EEXIST) break;  // no name to be had: "" tells the report so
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
