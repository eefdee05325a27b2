#include "testing/killed_writer.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

namespace qal::testing {

void die_past_bytes(std::size_t bytes) {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit none{0, 0};
    (void)::setrlimit(RLIMIT_CORE, &none);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    (void)::setrlimit(RLIMIT_FSIZE, &limit);
}

void die_past_bytes_named_by(const char* variable) {
    if (const char* bytes = std::getenv(variable)) die_past_bytes(std::strtoull(bytes, nullptr, 10));
}

bool killed_while_writing(std::size_t bytes, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        die_past_bytes(bytes);
        work();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace qal::testing
