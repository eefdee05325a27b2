#include "platform/runtime/diagnostic_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <regex>

#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/user_files.h"

namespace qal {

namespace {

constexpr off_t kRotateAt = 1024 * 1024;
constexpr int kOlderFiles = 4;  // qalpr.log.1 to .4 beside qalpr.log

std::string program_name() {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "?";
    const std::string path(exe, static_cast<std::size_t>(n));
    return path.substr(path.rfind('/') + 1);
}

// One line whatever the text holds: its "|" breaks and line ends become " / ".
std::string one_line(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '|' || c == '\n')
            out += " / ";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// Support needs what failed, not whose pay it was: a social security number keeps only its last
// four digits, as everywhere the suite shows one masked ("XXX-XX-0201"), and an amount is left out.
std::string without_secrets(std::string_view text) {
    static const std::regex ssn(R"((^|[^0-9A-Za-z])\d{3}(-?)\d{2}\2(\d{4})(?![0-9]))");
    static const std::regex amount(R"(-?\$?(\d{1,3}(,\d{3})+(\.\d+)?|\d+\.\d+))");
    std::string out = std::regex_replace(std::string(text), ssn, "$1XXX-XX-$3");
    return std::regex_replace(out, amount, "(amount)");
}

// Never through a link, and never held by a pipe someone put at the log's name.
int open_log(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string diagnostic_log_path() {
    const std::string folder = user_state_folder();
    return folder.empty() ? std::string() : folder + "/qalpr.log";
}

void log_failure(std::string_view caption, std::string_view text) {
    const std::string path = diagnostic_log_path();
    if (path.empty()) return;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (std::filesystem::create_directories(folder, ec))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    int fd = open_log(path);
    if (fd < 0) return;
    // The lock keeps two processes from rotating at once or writing into each other's lines.
    (void)::flock(fd, LOCK_EX);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size >= kRotateAt) {
        for (int n = kOlderFiles - 1; n >= 1; --n)
            (void)replace_file(path + "." + std::to_string(n), path + "." + std::to_string(n + 1));
        (void)replace_file(path, path + ".1");
        ::close(fd);
        fd = open_log(path);
        if (fd < 0) return;
        (void)::flock(fd, LOCK_EX);
    }
    char when[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const std::string_view procedure = current_procedure();
    const std::string line = std::string(when) + " " + program_name() + "[" + std::to_string(::getpid()) +
                             "] " + (procedure.empty() ? std::string() : std::string(procedure) + ": ") +
                             one_line(caption) + ": " + one_line(without_secrets(text)) + "\n";
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace qal
