#include "core/DownloadFileWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "testing/local_http_server.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

using qal::testing::LocalHttpServer;

TEST(DownloadFileWindow, FetchesTheAnswerIntoTheLocalFile) {
    qal::testing::TempFolder dir;
    const std::string local = (dir / "FedTax2026.ini").string();
    LocalHttpServer server({{"/FedTax2026.ini", LocalHttpServer::ok("[Federal Taxes]\n")}});
    EXPECT_EQ(DownloadFileWindow(local, server.url("/FedTax2026.ini")), local);
    EXPECT_EQ(read_binary(local).bytes, "[Federal Taxes]\n");
}

// The wait window runs from the accept loop's timer: nobody ticks it by hand, nobody can cancel it.
TEST(DownloadFileWindow, TheWaitWindowRunsItselfInASession) {
    qal::testing::TempFolder dir;
    const std::string local = (dir / "FedTax2026.ini").string();
    LocalHttpServer server({{"/FedTax2026.ini", LocalHttpServer::ok("[Federal Taxes]\n")}});
    framework::ScriptedSession session;
    std::vector<std::string> seen;
    session.on_process("DownloadFileWindow", [&](framework::WindowDriver& d, int) {
        auto& w = d.window();
        seen = {w.control("?STATUS").text, w.control("?URL").text,
                w.control("?CANCEL").hidden ? "hidden" : "shown"};
    });
    SessionScope scope(session);
    EXPECT_EQ(DownloadFileWindow(local, server.url("/FedTax2026.ini")), local);
    EXPECT_EQ(read_binary(local).bytes, "[Federal Taxes]\n");
    EXPECT_EQ(seen, (std::vector<std::string>{"Please Wait, Downloading...", server.url("/FedTax2026.ini"),
                                              "hidden"}));
    EXPECT_EQ(session.windows(), std::vector<std::string>{"DownloadFileWindow"});
    EXPECT_TRUE(session.problems().empty());
}

TEST(DownloadFileWindow, NoFileWhenTheAddressFailsOrAnswersAnError) {
    qal::testing::TempFolder dir;
    const std::string local = (dir / "probe.txt").string();
    {
        LocalHttpServer server({});  // 404 for every path
        EXPECT_EQ(DownloadFileWindow(local, server.url("/probe.txt")), local);
    }
    EXPECT_FALSE(file_exists(local));  // an error page is not kept as the file
    EXPECT_EQ(DownloadFileWindow(local, "http://127.0.0.1:1/probe.txt"), local);
    EXPECT_FALSE(file_exists(local));
}

TEST(DownloadFileWindow, AnAnswerOverItsLimitLeavesNoFile) {
    qal::testing::TempFolder dir;
    const std::string local = (dir / "FedTax2026.ini").string();
    LocalHttpServer server({{"/huge", LocalHttpServer::ok(std::string(kDownloadLimits.max_bytes + 1, 'x'))}});
    EXPECT_EQ(DownloadFileWindow(local, server.url("/huge")), local);
    EXPECT_FALSE(file_exists(local));
}

TEST(DownloadFileWindow, AStalledServerIsGivenUp) {
    EXPECT_LT(kDownloadLimits.stall_seconds, 30);
    EXPECT_LE(kDownloadLimits.timeout_seconds, 60);
    qal::testing::TempFolder dir;
    const std::string local = (dir / "probe.txt").string();
    LocalHttpServer server(LocalHttpServer::Replies{{"/stall", LocalHttpServer::kStall}});
    auto limits = kDownloadLimits;
    limits.stall_seconds = 1;
    EXPECT_EQ(DownloadFileWindow(local, server.url("/stall"), limits), local);
    EXPECT_FALSE(file_exists(local));
}

}  // namespace
}  // namespace qal::core
