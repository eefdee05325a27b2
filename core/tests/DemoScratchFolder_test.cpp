// The demo's folder for the files its definitions name: the company folder when its path leaves
// room in a definition's 60 characters, else one of this user's own under the home folder, one per
// company however its folder is spelled; never the name in the shared temporary folder that
// another user could make first; a path too long for its field refused by name.
#include "core/DemoScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

namespace fs = std::filesystem;

class DemoScratchFolderTest : public ::testing::Test {
  protected:
    DemoScratchFolderTest() {
        const char* h = std::getenv("HOME");
        had_home_ = h != nullptr;
        if (h) home_ = h;
        before_ = current_folder();
        // A short home of the test's own, as a user's is.
        char pattern[] = "/tmp/qdh-XXXXXX";
        home = ::mkdtemp(pattern) ? pattern : "";
        ::setenv("HOME", home.c_str(), 1);
    }
    ~DemoScratchFolderTest() override {
        if (had_home_)
            ::setenv("HOME", home_.c_str(), 1);
        else
            ::unsetenv("HOME");
        (void)set_current_folder(before_);
        DATAPATH.clear();
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }
    static mode_t mode_of(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
    }
    testing::TempFolder work;
    std::string home;

  private:
    bool had_home_ = false;
    std::string home_, before_;
};

TEST_F(DemoScratchFolderTest, TheCompanyFolderWhenThePathsFitElseTheUsersOwnOnePerCompany) {
    // A short company folder holds the files itself; its certified files a folder of their own.
    const std::string short_company = home + "/co";
    fs::create_directories(short_company);
    ::chmod(short_company.c_str(), 0700);
    DATAPATH = short_company;
    EXPECT_EQ(DemoScratchFolder(), short_company);
    EXPECT_EQ(DemoScratchFolder("qalpr-demo-certified"), short_company + "/certified");
    EXPECT_EQ(mode_of(short_company + "/certified") & 07777, 0700u);

    // A deep one, however spelled: the one folder under the home, named by the company.
    fs::create_directories(work / "one" / "a-company-folder-deep-enough-to-leave-no-room");
    fs::create_directories(work / "two" / "a-company-folder-deep-enough-to-leave-no-room");
    ASSERT_TRUE(set_current_folder((work / "one").string()).ok());
    DATAPATH = "a-company-folder-deep-enough-to-leave-no-room";
    const std::string first = DemoScratchFolder();
    DATAPATH = "./a-company-folder-deep-enough-to-leave-no-room/";
    EXPECT_EQ(DemoScratchFolder(), first);
    const std::string uid = std::to_string(::geteuid());
    EXPECT_EQ(first.rfind(home + "/.qalpr-demo-", 0), 0u) << first;
    EXPECT_EQ(first.size(), home.size() + std::string("/.qalpr-demo-").size() + 8 + 1 + uid.size()) << first;
    EXPECT_TRUE(S_ISDIR(mode_of(first)));
    EXPECT_EQ(mode_of(first) & 07777, 0700u);
    ASSERT_TRUE(set_current_folder((work / "two").string()).ok());
    const std::string second = DemoScratchFolder();  // the same name in another clone
    EXPECT_NE(second, first);
    EXPECT_EQ(second.rfind(home + "/.qalpr-demo-", 0), 0u) << second;

    std::string why;
    EXPECT_EQ(DemoScratchFile("Demo 401k Style 1.csv", 60, why), second + "/Demo 401k Style 1.csv");
    EXPECT_TRUE(why.empty()) << why;
    const std::string name(60, 'n');
    EXPECT_EQ(DemoScratchFile(name, 60, why), "");
    EXPECT_EQ(why, "The path " + second + "/" + name + " is longer than the 60 characters this field keeps.");
}

// The name the demo once used in the shared temporary folder, made first by another user (a link
// to a folder of theirs): never taken, nothing written there.
TEST_F(DemoScratchFolderTest, ALinkPlantedAtTheSharedTemporaryNameIsNeverFollowed) {
    fs::create_directories(work / "a-company-folder-deep-enough-to-leave-no-room");
    DATAPATH = (work / "a-company-folder-deep-enough-to-leave-no-room").string();
    const std::string company = absolute_path(DATAPATH);
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : company) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    const std::string old_name = "/tmp/qalpr-demo-" + std::string(tag) + "-" + std::to_string(::geteuid());
    const fs::path theirs = work / "theirs";
    fs::create_directories(theirs);
    std::error_code ec;
    fs::remove_all(old_name, ec);
    fs::create_directory_symlink(theirs, old_name, ec);
    ASSERT_FALSE(ec) << ec.message();
    for (const char* name : {"qalpr-demo", "qalpr-demo-certified"}) {
        const std::string folder = DemoScratchFolder(name);
        EXPECT_FALSE(folder.empty()) << name;
        EXPECT_NE(folder.rfind("/tmp/qalpr-demo", 0), 0u) << folder;
        EXPECT_EQ(folder.rfind(home + "/", 0), 0u) << folder;
    }
    EXPECT_TRUE(fs::is_empty(theirs));
    fs::remove(old_name);

    // A home others may write is no place either: no folder at all, said by the caller.
    ::chmod(home.c_str(), 0777);
    std::string why;
    EXPECT_EQ(DemoScratchFile("Handchecks.csv", 60, why), "");
    EXPECT_EQ(why, "no folder of this user's own for Handchecks.csv: the home folder " + home +
                       " may be written by others");
    ::chmod(home.c_str(), 0700);
}

// A home whose path leaves the usual name no room gets the short one, this user's alone; a home
// too long for that too gets no folder, and the step is told the path, its length and the width.
TEST_F(DemoScratchFolderTest, ALongHomeTakesTheShortNameAndALongerOneIsToldWhy) {
    fs::create_directories(work / "a-company-folder-deep-enough-to-leave-no-room");
    DATAPATH = (work / "a-company-folder-deep-enough-to-leave-no-room").string();
    const std::string company = absolute_path(DATAPATH);
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : company) h = (h ^ c) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", h);
    const std::string uid = std::to_string(::geteuid());

    // 20 characters: "/.qalpr-demo-<8>-<uid>/Demo 401k Style 1.csv" takes 44 and more.
    const std::string twenty = home + "/abcd";
    ASSERT_EQ(twenty.size(), 20u);
    fs::create_directories(twenty);
    ::chmod(twenty.c_str(), 0700);
    ::setenv("HOME", twenty.c_str(), 1);
    const std::string folder = DemoScratchFolder();
    EXPECT_EQ(folder, twenty + "/.qd" + tag + "-" + uid);
    EXPECT_TRUE(S_ISDIR(mode_of(folder)));
    EXPECT_EQ(mode_of(folder) & 07777, 0700u);
    std::string why;
    EXPECT_EQ(DemoScratchFile("Demo 401k Style 1.csv", 60, why), folder + "/Demo 401k Style 1.csv");
    EXPECT_TRUE(why.empty()) << why;
    EXPECT_FALSE(fs::exists(twenty + "/.qalpr-demo-" + tag + "-" + uid));
    EXPECT_EQ(DemoScratchFolder("qalpr-demo-certified"), folder + "/certified");

    // 40 characters: even the short name's longest file would take 40 + 35 + the uid.
    const std::string forty = twenty + "/" + std::string(19, 'h');
    ASSERT_EQ(forty.size(), 40u);
    fs::create_directories(forty);
    ::chmod(forty.c_str(), 0700);
    ::setenv("HOME", forty.c_str(), 1);
    EXPECT_EQ(DemoScratchFile("Handchecks.csv", 60, why), "");
    const std::string longest = forty + "/.qd" + tag + "-" + uid + "/Demo 401k Style 1.csv";
    EXPECT_EQ(longest.size(), 40u + 13 + uid.size() + 22);
    EXPECT_EQ(why, "no folder of this user's own for Handchecks.csv: the folder " + forty + "/.qd" + tag +
                       "-" + uid + " leaves no room: the demo's path " + longest + " would be " +
                       std::to_string(75 + uid.size()) +
                       " characters, more than the 60 a definition keeps for a file name");
    EXPECT_EQ(DemoScratchFolder("qalpr-demo", why), "");
    EXPECT_NE(why.find(std::to_string(75 + uid.size()) + " characters"), std::string::npos) << why;
    for (const auto& e : fs::directory_iterator(forty)) ADD_FAILURE() << "made " << e.path();
}

}  // namespace
}  // namespace qal::core
