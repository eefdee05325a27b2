#include "platform/components/http_download.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "platform/runtime/files.h"

namespace qal::components {

namespace {

void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Body {
    std::FILE* file;
    std::uint64_t written = 0;
    std::uint64_t max_bytes;
    bool too_large = false;
};

// Answering less than was given stops the transfer: a write error or an answer over the cap.
std::size_t write_body(char* data, std::size_t size, std::size_t count, void* body) {
    auto& b = *static_cast<Body*>(body);
    const std::uint64_t n = static_cast<std::uint64_t>(size) * count;
    if (n > b.max_bytes - b.written) {
        b.too_large = true;
        return 0;
    }
    b.written += n;
    return std::fwrite(data, 1, n, b.file);
}

DownloadResult failure(long status, std::string message) {
    DownloadResult r;
    r.http_status = status;
    r.message = std::move(message);
    return r;
}

}  // namespace

DownloadResult download_file(const std::string& url, const std::string& local_file,
                             const DownloadOptions& options) {
    global_init();
    const std::string target = native_path(local_file);
    if (url.empty() || target.empty()) return failure(0, "no web address or no local file");

    // The temporary file sits beside the target so that the final rename stays on one disk.
    std::string temp = target + ".part-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return failure(0, file_error_from_errno(errno, target).message);
    std::unique_ptr<std::FILE, FileCloser> out(::fdopen(fd, "wb"));
    if (!out) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(0, "cannot write " + temp);
    }

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        out.reset();
        ::unlink(temp.c_str());
        return failure(0, "the web client could not start");
    }
    std::unique_ptr<curl_slist, SlistDeleter> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"));
    headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeout_seconds);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connect_timeout_seconds);
    // Less than a byte a second for stall_seconds: the server has stopped answering.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stall_seconds);
    // An announced length over the cap is refused before the body comes.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    Body body{out.get(), 0, options.max_bytes};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &write_body);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);

    CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    bool flushed = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
    out.reset();

    DownloadResult result;
    result.http_status = status;
    if (body.too_large || rc == CURLE_FILESIZE_EXCEEDED)
        result.message = "the answer is larger than " + std::to_string(options.max_bytes) + " bytes";
    else if (rc == CURLE_OPERATION_TIMEDOUT)
        result.message = "the server did not answer in time";
    else if (rc != CURLE_OK)
        result.message = curl_easy_strerror(rc);
    else if (status < 200 || status > 299)
        result.message = "the server answered " + std::to_string(status);
    else if (!flushed)
        result.message = "cannot write " + temp;
    else if (const FileResult put = replace_file(temp, target); !put.ok())
        result.message = put.message;
    else
        result.ok = true;
    if (!result.ok) ::unlink(temp.c_str());
    return result;
}

}  // namespace qal::components
