#pragma once
// Download of one web address into one local file. The body goes to a temporary file beside the
// target and replaces the target only when it arrived whole with a success status, so a failed
// or refused download never leaves an error page or half a file under the target's name.
#include <cstdint>
#include <string>

namespace qal::components {

struct DownloadResult {
    bool ok = false;
    long http_status = 0;  // 0 when no answer came
    std::string message;   // what went wrong, empty when ok
};

struct DownloadOptions {
    long timeout_seconds = 60;            // the whole transfer, however the server trickles
    long connect_timeout_seconds = 20;    // reaching the server
    long stall_seconds = 15;              // a server that sends nothing for this long is given up
    std::uint64_t max_bytes = 64u << 20;  // a longer answer is refused, not written
};

// http and https only; a fresh copy is asked for, never a cached one.
DownloadResult download_file(const std::string& url, const std::string& local_file,
                             const DownloadOptions& options = {});

}  // namespace qal::components
