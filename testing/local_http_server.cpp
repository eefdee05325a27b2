#include "testing/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace qal::testing {

namespace {
std::string reply(const std::string& status_line, const std::string& body) {
    return "HTTP/1.1 " + status_line + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}
}  // namespace

LocalHttpServer::LocalHttpServer(Replies replies) : replies_(std::move(replies)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 8);
    thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
}

std::string LocalHttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string LocalHttpServer::ok(const std::string& body) {
    return reply("200 OK", body);
}

std::string LocalHttpServer::status(int code, const std::string& body) {
    return reply(std::to_string(code) + " Error", body);
}

void LocalHttpServer::serve() {
    while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // "GET /path HTTP/1.1"
        const std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
        const auto it = replies_.find(path);
        if (it != replies_.end() && it->second == kStall) {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            const std::string answer =
                it != replies_.end() ? it->second : reply("404 Not Found", "not found");
            ::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        ::close(c);
    }
}

}  // namespace qal::testing
