#pragma once
// An HTTP server for tests, bound to 127.0.0.1 only: it answers one connection at a time with the
// canned reply of the request's path, and "404 Not Found" for any other path.
#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace qal::testing {

class LocalHttpServer {
  public:
    using Replies = std::map<std::string, std::string>;  // path -> the whole reply, status line first
    // A reply that holds the connection open without answering until the server stops.
    static constexpr const char* kStall = "STALL";

    explicit LocalHttpServer(Replies replies);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:<port>"
    std::string base() const;
    std::string url(const std::string& path) const { return base() + path; }

    // A complete reply with the body given.
    static std::string ok(const std::string& body);
    static std::string status(int code, const std::string& body);

  private:
    void serve();

    Replies replies_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace qal::testing
