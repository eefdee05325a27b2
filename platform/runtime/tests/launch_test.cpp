#include "platform/runtime/launch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/files.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

TEST(Launch, ReplaceableLauncherSeesTheRequest) {
    std::vector<LaunchRequest> seen;
    LauncherScope scope([&seen](const LaunchRequest& r) {
        seen.push_back(r);
        return LaunchResult{};
    });
    EXPECT_TRUE(open_document("/srv/out/W2.pdf").ok());
    EXPECT_TRUE(start_program({"notepad", "a b.txt"}, true, "/tmp").ok());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, LaunchRequest::Kind::OpenDocument);
    EXPECT_EQ(seen[0].argv, std::vector<std::string>{"/srv/out/W2.pdf"});
    EXPECT_EQ(seen[1].kind, LaunchRequest::Kind::StartProgram);
    EXPECT_EQ(seen[1].argv, (std::vector<std::string>{"notepad", "a b.txt"}));  // one argument, no shell
    EXPECT_TRUE(seen[1].wait);
    EXPECT_EQ(seen[1].folder, "/tmp");
}

TEST(Launch, DefaultLauncherIsProcessWideAndScopesWin) {
    int process_calls = 0, scoped_calls = 0;
    Launcher previous = set_default_launcher([&](const LaunchRequest&) {
        ++process_calls;
        return LaunchResult{LAUNCH_NO_ASSOCIATION, 0, "none"};
    });
    EXPECT_EQ(open_document("http://example.invalid/").code, LAUNCH_NO_ASSOCIATION);
    {
        LauncherScope scope([&](const LaunchRequest&) {
            ++scoped_calls;
            return LaunchResult{};
        });
        EXPECT_TRUE(open_document("x").ok());
    }
    EXPECT_FALSE(open_document("x").ok());
    set_default_launcher(std::move(previous));
    EXPECT_EQ(process_calls, 2);
    EXPECT_EQ(scoped_calls, 1);
}

// The real launcher, on harmless programs only.
TEST(Launch, SystemLauncherStartsProgramsWithoutAShell) {
    testing::TempFolder dir;
    LaunchRequest r;
    r.argv = {"sh", "-c", "printf '%s' \"$0\" > out.txt; exit 3", "a b; rm -rf x"};
    r.folder = dir.path().string();
    r.wait = true;
    const LaunchResult done = system_launch(r);
    ASSERT_TRUE(done.ok()) << done.message;
    EXPECT_EQ(done.exit_status, 3);
    EXPECT_EQ(read_binary((dir / "out.txt").string()).bytes, "a b; rm -rf x");

    r.argv = {"qalpr-no-such-program-here"};
    EXPECT_EQ(system_launch(r).code, LAUNCH_FILE_NOT_FOUND);
    r.argv = {"/no/such/folder/prog"};
    EXPECT_EQ(system_launch(r).code, LAUNCH_PATH_NOT_FOUND);
    r.argv = {"true"};
    r.folder = (dir / "missing").string();
    EXPECT_EQ(system_launch(r).code, LAUNCH_PATH_NOT_FOUND);
    r.argv.clear();
    r.folder.clear();
    EXPECT_EQ(system_launch(r).code, LAUNCH_FILE_NOT_FOUND);
}

// A document whose name starts with "-" reaches the opener as a path, never as one of its options.
TEST(Launch, ADocumentNamedLikeAnOptionIsGivenAsAPath) {
    testing::TempFolder dir;
    const std::string opener = (dir / "xdg-open").string();
    ASSERT_TRUE(qal::testing::plant_file(
                    opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n")
                    .ok());
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    ASSERT_TRUE(qal::testing::plant_file((dir / "--help.pdf").string(), "%PDF").ok());
    const char* path = std::getenv("PATH");
    const std::string before = path ? path : "";
    ::setenv("PATH", (dir.path().string() + ":" + before).c_str(), 1);
    const std::string here = current_folder();
    ASSERT_TRUE(set_current_folder(dir.path().string()).ok());
    LaunchRequest r;
    r.kind = LaunchRequest::Kind::OpenDocument;
    r.argv = {"--help.pdf"};
    r.wait = true;
    const LaunchResult done = system_launch(r);
    ::setenv("PATH", before.c_str(), 1);
    ASSERT_TRUE(set_current_folder(here).ok());
    ASSERT_TRUE(done.ok()) << done.message;
    const std::string args = read_binary((dir / "args.txt").string()).bytes;
    EXPECT_EQ(args, "./--help.pdf\n");
}

TEST(Launch, MissingDocumentIsNotOpened) {
    testing::TempFolder dir;
    LaunchRequest r;
    r.kind = LaunchRequest::Kind::OpenDocument;
    r.argv = {(dir / "missing.pdf").string()};
    EXPECT_EQ(system_launch(r).code, LAUNCH_FILE_NOT_FOUND);
    r.argv = {(dir / "nofolder/missing.pdf").string()};
    EXPECT_EQ(system_launch(r).code, LAUNCH_PATH_NOT_FOUND);
}

}  // namespace
}  // namespace qal
