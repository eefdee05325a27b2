#include "platform/components/http_download.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "platform/runtime/files.h"
#include "testing/temp_folder.h"

namespace qal::components {
namespace {

using Responses = std::map<std::string, std::string>;

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers canned responses by path.
class TinyServer {
  public:
    explicit TinyServer(std::map<std::string, std::string> responses) : responses_(std::move(responses)) {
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
    ~TinyServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            auto it = responses_.find(path);
            if (it != responses_.end() && it->second == "STALL") {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            } else {
                std::string reply =
                    it != responses_.end()
                        ? it->second
                        : "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
                ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(c);
        }
    }

    std::map<std::string, std::string> responses_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::string ok_reply(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class DownloadTest : public ::testing::Test {
  protected:
    qal::testing::TempFolder dir;
    std::string target = (dir / "FedTax2025.ini").string();
    std::size_t files_in_folder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
    }
};

TEST_F(DownloadTest, WholeBodyWithSuccessReplacesTheTarget) {
    std::string body(5000, 'x');
    body += "[Federal Taxes]\n";
    TinyServer server(Responses{{"/tax.ini", ok_reply(body)}, {"/empty", ok_reply("")}});
    ASSERT_TRUE(write_binary(target, "old contents").ok());
    DownloadResult r = download_file(server.url("/tax.ini"), target);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.http_status, 200);
    EXPECT_EQ(read_binary(target).bytes, body);

    std::string empty_target = (dir / "probe.txt").string();
    EXPECT_TRUE(download_file(server.url("/empty"), empty_target).ok);
    EXPECT_TRUE(file_exists(empty_target));
    EXPECT_EQ(file_size(empty_target), 0u);
    EXPECT_EQ(files_in_folder(), 2u);  // no temporary file left behind
}

TEST_F(DownloadTest, AnErrorPageIsNotSavedAsTheFile) {
    TinyServer server(Responses{});
    DownloadResult r = download_file(server.url("/missing.ini"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.http_status, 404);
    EXPECT_FALSE(file_exists(target));
    EXPECT_EQ(files_in_folder(), 0u);
}

TEST_F(DownloadTest, ABodyCutShortLeavesTheOldFileAlone) {
    TinyServer server(Responses{
        {"/short",
         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly twenty bytes..."}});
    ASSERT_TRUE(write_binary(target, "old contents").ok());
    DownloadResult r = download_file(server.url("/short"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(read_binary(target).bytes, "old contents");
    EXPECT_EQ(files_in_folder(), 1u);
}

TEST_F(DownloadTest, UnreachableAddressLeavesNoFile) {
    int port = 0;
    {
        TinyServer closed(Responses{});
        port = std::stoi(closed.url("").substr(17));
    }
    DownloadResult r = download_file("http://127.0.0.1:" + std::to_string(port) + "/x", target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.http_status, 0);
    EXPECT_FALSE(file_exists(target));
}

TEST_F(DownloadTest, OnlyWebAddressesAreFetched) {
    std::string secret = (dir / "secret").string();
    ASSERT_TRUE(write_binary(secret, "local").ok());
    EXPECT_FALSE(download_file("file://" + secret, target).ok);
    EXPECT_FALSE(file_exists(target));
}

TEST_F(DownloadTest, AStalledServerEndsAtTheTimeout) {
    TinyServer server(Responses{{"/stall", "STALL"}});
    DownloadOptions o;
    o.timeout_seconds = 1;
    DownloadResult r = download_file(server.url("/stall"), target, o);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(file_exists(target));
}

}  // namespace
}  // namespace qal::components
