#include "core/MakePageFileName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/files.h"
#include "testing/plant_file.h"

namespace qal::core {
namespace {

namespace fs = std::filesystem;

struct Cleanup {
    std::vector<std::string> names;
    ~Cleanup() {
        std::error_code ec;
        for (const auto& n : names) fs::remove(n, ec);
    }
};

TEST(MakePageFileName, EmptyFileInTheTemporaryFolderWithClockAndPageDigits) {
    Cleanup c;
    std::string name = MakePageFileName(7);
    c.names.push_back(name);
    EXPECT_EQ(name.rfind(temp_folder(), 0), 0u);
    EXPECT_TRUE(name.ends_with(".wmf"));
    std::string base = fs::path(name).filename().string();
    ASSERT_GE(base.size(), 8u);
    EXPECT_EQ(base.substr(4, 4), "0007");
    EXPECT_EQ(base.find_first_not_of("0123456789"), 8u);
    EXPECT_TRUE(fs::exists(name));
    EXPECT_EQ(fs::file_size(name), 0u);
    EXPECT_EQ(last_page_file_name(), name);
}

TEST(MakePageFileName, NoNameWhenNoFileCanBeMade) {
    const char* before = std::getenv("TMPDIR");
    const std::string kept = before ? before : "";
    ::setenv("TMPDIR", "/nonexistent-qalpr-folder", 1);
    const std::string name = MakePageFileName(3);
    before ? (void)::setenv("TMPDIR", kept.c_str(), 1) : (void)::unsetenv("TMPDIR");
    EXPECT_EQ(name, "");
}

TEST(MakePageFileName, SamePageFromManyThreadsNeverCollidesNorEmptiesAFile) {
    Cleanup c;
    std::string first = MakePageFileName(1);
    c.names.push_back(first);
    ASSERT_TRUE(qal::testing::plant_file(first, "page one").ok());

    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::vector<std::string>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made, t] {
            for (int i = 0; i < kEach; ++i) made[static_cast<std::size_t>(t)].push_back(MakePageFileName(1));
        });
    for (auto& th : threads) th.join();

    std::set<std::string> unique{first};
    for (const auto& v : made)
        for (const auto& n : v) {
            c.names.push_back(n);
            unique.insert(n);
        }
    EXPECT_EQ(unique.size(), 1u + kThreads * kEach);
    EXPECT_EQ(read_binary(first).bytes, "page one");
}

TEST(MakePageFileName, PageNumbersBeyondFourDigitsKeepAllTheirDigits) {
    Cleanup c;
    std::string name = MakePageFileName(123456);
    c.names.push_back(name);
    EXPECT_EQ(fs::path(name).filename().string().substr(4, 6), "123456");
}

}  // namespace
}  // namespace qal::core
