#include "platform/components/http_download.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/runtime/files.h"
#include "testing/local_http_server.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::components {
namespace {

using qal::testing::LocalHttpServer;
using Responses = LocalHttpServer::Replies;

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
    LocalHttpServer server(
        Responses{{"/tax.ini", LocalHttpServer::ok(body)}, {"/empty", LocalHttpServer::ok("")}});
    ASSERT_TRUE(qal::testing::plant_file(target, "old contents").ok());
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
    LocalHttpServer server(Responses{});
    DownloadResult r = download_file(server.url("/missing.ini"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.http_status, 404);
    EXPECT_FALSE(file_exists(target));
    EXPECT_EQ(files_in_folder(), 0u);
}

TEST_F(DownloadTest, ABodyCutShortLeavesTheOldFileAlone) {
    LocalHttpServer server(Responses{
        {"/short",
         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly twenty bytes..."}});
    ASSERT_TRUE(qal::testing::plant_file(target, "old contents").ok());
    DownloadResult r = download_file(server.url("/short"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(read_binary(target).bytes, "old contents");
    EXPECT_EQ(files_in_folder(), 1u);
}

TEST_F(DownloadTest, UnreachableAddressLeavesNoFile) {
    int port = 0;
    {
        LocalHttpServer closed(Responses{});
        port = std::stoi(closed.url("").substr(17));
    }
    DownloadResult r = download_file("http://127.0.0.1:" + std::to_string(port) + "/x", target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.http_status, 0);
    EXPECT_FALSE(file_exists(target));
}

TEST_F(DownloadTest, OnlyWebAddressesAreFetched) {
    std::string secret = (dir / "secret").string();
    ASSERT_TRUE(qal::testing::plant_file(secret, "local").ok());
    EXPECT_FALSE(download_file("file://" + secret, target).ok);
    EXPECT_FALSE(file_exists(target));
}

TEST_F(DownloadTest, AStalledServerEndsAtTheTimeout) {
    LocalHttpServer server(Responses{{"/stall", LocalHttpServer::kStall}});
    DownloadOptions o;
    o.timeout_seconds = 1;
    DownloadResult r = download_file(server.url("/stall"), target, o);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(file_exists(target));
}

// The whole transfer may take a minute; a server that sends nothing is given up long before.
TEST_F(DownloadTest, AStalledServerIsGivenUpAtTheStallLimit) {
    LocalHttpServer server(Responses{{"/stall", LocalHttpServer::kStall}});
    DownloadOptions o;
    o.stall_seconds = 1;
    const auto start = std::chrono::steady_clock::now();
    DownloadResult r = download_file(server.url("/stall"), target, o);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(o.timeout_seconds / 2));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "the server did not answer in time");
    EXPECT_FALSE(file_exists(target));
    EXPECT_EQ(files_in_folder(), 0u);
}

TEST_F(DownloadTest, AnAnswerOverTheCapIsRefused) {
    const std::string big(5000, 'x');
    LocalHttpServer server(Responses{
        {"/announced", LocalHttpServer::ok(big)},
        {"/unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big},
        {"/fits", LocalHttpServer::ok(big.substr(0, 1000))},
    });
    DownloadOptions o;
    o.max_bytes = 1000;
    for (const char* path : {"/announced", "/unannounced"}) {
        ASSERT_TRUE(qal::testing::plant_file(target, "old contents").ok());
        DownloadResult r = download_file(server.url(path), target, o);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_EQ(r.message, "the answer is larger than 1000 bytes") << path;
        EXPECT_EQ(read_binary(target).bytes, "old contents") << path;
        EXPECT_EQ(files_in_folder(), 1u) << path;
    }
    DownloadResult r = download_file(server.url("/fits"), target, o);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(file_size(target), 1000u);
}

}  // namespace
}  // namespace qal::components
