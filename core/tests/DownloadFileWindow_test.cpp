#include "core/DownloadFileWindow.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/runtime/files.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

// Answers one connection on 127.0.0.1 with the reply given.
class OneReplyServer {
  public:
    explicit OneReplyServer(std::string reply) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 1);
        thread_ = std::thread([this, reply] {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            (void)::recv(c, buf, sizeof buf, 0);
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        });
    }
    ~OneReplyServer() {
        thread_.join();
        ::close(fd_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(DownloadFileWindow, FetchesTheAnswerIntoTheLocalFile) {
    qal::testing::TempFolder dir;
    const std::string local = (dir / "FedTax2026.ini").string();
    OneReplyServer server(
        "HTTP/1.1 200 OK\r\nContent-Length: 16\r\nConnection: close\r\n\r\n[Federal Taxes]\n");
    EXPECT_EQ(DownloadFileWindow(local, server.url("/FedTax2026.ini")), local);
    EXPECT_EQ(read_binary(local).bytes, "[Federal Taxes]\n");
}

TEST(DownloadFileWindow, NoFileWhenTheAddressFailsOrAnswersAnError) {
    qal::testing::TempFolder dir;
    const std::string local = (dir / "probe.txt").string();
    {
        OneReplyServer server(
            "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        EXPECT_EQ(DownloadFileWindow(local, server.url("/probe.txt")), local);
    }
    EXPECT_FALSE(file_exists(local));  // an error page is not kept as the file
    EXPECT_EQ(DownloadFileWindow(local, "http://127.0.0.1:1/probe.txt"), local);
    EXPECT_FALSE(file_exists(local));
}

}  // namespace
}  // namespace qal::core
