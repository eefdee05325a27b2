// The demo's scratch folder: this user's own, under a short root whatever TMPDIR says, one per
// company however its folder is spelled, and a path too long for its field refused by name.
#include "core/DemoScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
        const char* t = std::getenv("TMPDIR");
        had_tmpdir_ = t != nullptr;
        if (t) tmpdir_ = t;
        before_ = current_folder();
    }
    ~DemoScratchFolderTest() override {
        if (had_tmpdir_)
            ::setenv("TMPDIR", tmpdir_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        (void)set_current_folder(before_);
        DATAPATH.clear();
    }
    testing::TempFolder work;

  private:
    bool had_tmpdir_ = false;
    std::string tmpdir_, before_;
};

TEST_F(DemoScratchFolderTest, ShortPrivateAndOnePerCompany) {
    // A TMPDIR whose path alone is longer than a definition keeps of a file's name.
    const fs::path long_tmp = work / "a-temporary-folder-whose-path-alone-fills-a-definitions-file-name";
    fs::create_directories(long_tmp);
    ::setenv("TMPDIR", long_tmp.c_str(), 1);
    fs::create_directories(work / "one" / "demo-company");
    fs::create_directories(work / "two" / "demo-company");

    ASSERT_TRUE(set_current_folder((work / "one").string()).ok());
    DATAPATH = "demo-company";
    const std::string first = DemoScratchFolder();
    DATAPATH = "./demo-company/";
    EXPECT_EQ(DemoScratchFolder(), first);
    DATAPATH = (fs::canonical(work.path()) / "one" / "demo-company").string();
    EXPECT_EQ(DemoScratchFolder(), first);
    // "/tmp/qalpr-demo-" + 8 hex digits + "-" + uid
    const std::string uid = std::to_string(::geteuid());
    EXPECT_EQ(first.rfind("/tmp/qalpr-demo-", 0), 0u) << first;
    EXPECT_EQ(first.size(), std::string("/tmp/qalpr-demo-").size() + 8 + 1 + uid.size()) << first;
    struct stat st {};
    ASSERT_EQ(::lstat(first.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    ASSERT_TRUE(set_current_folder((work / "two").string()).ok());
    DATAPATH = "demo-company";  // the same name in another clone
    const std::string second = DemoScratchFolder();
    EXPECT_NE(second, first);
    EXPECT_EQ(second.rfind("/tmp/qalpr-demo-", 0), 0u) << second;

    std::string why;
    EXPECT_EQ(DemoScratchFile("Demo 401k Style 1.csv", 60, why), second + "/Demo 401k Style 1.csv");
    EXPECT_TRUE(why.empty()) << why;
    const std::string name(60, 'n');
    EXPECT_EQ(DemoScratchFile(name, 60, why), "");
    EXPECT_EQ(why, "The path " + second + "/" + name + " is longer than the 60 characters this field keeps.");
    fs::remove(first);
    fs::remove(second);
}

}  // namespace
}  // namespace qal::core
