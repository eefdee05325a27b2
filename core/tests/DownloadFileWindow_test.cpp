#include "core/DownloadFileWindow.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace qal::core
