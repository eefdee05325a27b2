#pragma once
// A fresh company for the federal tax tests, with helpers that read what the federal files hold,
// and a small HTTP server on 127.0.0.1 that answers canned responses by path.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "setup/FederalTableEditMode.h"
#include "setup/FederalTaxRecords.h"
#include "setup/OpenRefreshFiles.h"
#include "setup/REFRESHFEDTAXTABLES.h"
#include "testing/module/fresh_company.h"

namespace qal::setup::testing {

using framework::WindowDriver;

class FederalTest : public qal::testing::ModuleTest {
  protected:
    FederalTest() { GLO = SuiteSettings{}; }
    ~FederalTest() override {
        SETUPREADONLY = 0;
        FederalTableEditMode = 0;
        GLO = SuiteSettings{};
        PRESERVEWINDOWLOCATIONS = 0;
    }

    // Seeds through the refresh with no source to read from.
    static void seed() { RefreshFedTaxTables(1, ""); }

    static int this_year() { return year_of(today()); }

    static long year_rows() { return static_cast<long>(Access_PRTAXYR().Records()); }

    // The year's row in the PRTY buffer; false when there is none.
    static bool load_year(int year) {
        Access_PRTAXYR().Clear();
        PRTY.YEAR = year;
        return Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    }

    // The year's table of that name, loaded into the PRTT buffer.
    static std::optional<FederalTable> table(int year, const std::string& name) {
        for (const auto& t : ReadFederalTables(year))
            if (t.name == name) {
                (void)Access_PRTaxTbl().Reget(t.position);
                return t;
            }
        return std::nullopt;
    }

    static std::size_t line_count(int year) {
        std::size_t n = 0;
        for (const auto& t : ReadFederalTables(year)) n += ReadBracketLines(t.id).size();
        return n;
    }

    // "minimum@rate" of a table's lines of one schedule and pay period, in key order.
    static std::vector<std::string> lines(int year, const std::string& name, int schedule,
                                          const std::string& period = "Annual") {
        std::vector<std::string> out;
        const auto t = table(year, name);
        if (!t) return out;
        for (const auto& l : ReadBracketLines(t->id))
            if (l.schedule == schedule && l.pay_period == period)
                out.push_back(l.minimum.to_string() + "@" + Decimal::from_double(l.rate, 2).to_string());
        return out;
    }

    // The text of a shipped yearly file, made to name another year when asked.
    static std::string shipped_file(int year, int as_year = 0) {
        auto text =
            read_binary(join_path(ShippedFedTaxFolder(), "FedTax" + std::to_string(year) + ".ini")).bytes;
        if (as_year) {
            const std::string from = "Tax Year=" + std::to_string(year);
            text.replace(text.find(from), from.size(), "Tax Year=" + std::to_string(as_year));
        }
        return text;
    }
};

// Answers canned responses by path, one connection at a time; 404 for anything else.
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
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    static std::string ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static std::string status(int code, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(code) +
               " Error\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }

  private:
    void serve() {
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
            const std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
            const auto it = responses_.find(path);
            const std::string reply = it != responses_.end() ? it->second : status(404, "not found");
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::map<std::string, std::string> responses_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace qal::setup::testing
