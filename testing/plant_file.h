#pragma once
// A file put in place as a test's setting needs it (an earlier run's file, another user's, one
// spoilt on purpose): written by name, through whatever is there, as anyone else could. The
// program's own files never are; they go through platform/runtime/whole_file.h.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/runtime/files.h"

namespace qal::testing {

inline FileResult plant_file(std::string_view path, std::string_view bytes) {
    const std::string p = native_path(path);
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return file_error_from_errno(errno, p);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return file_error_from_errno(err, p);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::close(fd) == 0 ? FileResult{} : file_error_from_errno(errno, p);
}

}  // namespace qal::testing
