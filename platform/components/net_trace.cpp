#include "platform/components/net_trace.h"

#include <mutex>

#include "platform/runtime/files.h"

namespace qal::components {

namespace {

struct Trace {
    std::mutex mutex;
    std::string file;
};

Trace& trace() {
    static Trace t;
    return t;
}

}  // namespace

void set_net_trace_file(std::string path) {
    std::lock_guard lock(trace().mutex);
    trace().file = std::move(path);
}

std::string net_trace_file() {
    std::lock_guard lock(trace().mutex);
    return trace().file;
}

void NetDebugTrace(std::string_view text) {
    std::lock_guard lock(trace().mutex);
    if (trace().file.empty()) return;
    // A trace that cannot be written is no reason to stop the caller.
    (void)write_lines(trace().file, {std::string(text)}, LineEnding::Lf, true);
}

void NetCloseCallBackWindow() {}

}  // namespace qal::components
