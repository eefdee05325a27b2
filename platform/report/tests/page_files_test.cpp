#include "platform/report/page_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/report/report.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

namespace fs = std::filesystem;

// Points the temporary folder at a test folder of its own while it lives.
class OwnTemporaryFolder {
  public:
    OwnTemporaryFolder() : had_(std::getenv("TMPDIR") != nullptr) {
        if (had_) before_ = std::getenv("TMPDIR");
        ::setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    ~OwnTemporaryFolder() {
        had_ ? (void)::setenv("TMPDIR", before_.c_str(), 1) : (void)::unsetenv("TMPDIR");
    }
    const fs::path& path() const { return dir_.path(); }
    // Every file under the folder, its page-file folder included.
    std::vector<fs::path> files() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
            if (!e.is_directory()) found.push_back(e.path());
        return found;
    }

  private:
    qal::testing::TempFolder dir_;
    bool had_;
    std::string before_;
};

unsigned mode_of(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

ino_t inode_of(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(PageFiles, ADeletedPageLeavesNoNameAndItsFileComesBackEmptyUnderTheNextName) {
    OwnTemporaryFolder tmp;
    const std::string folder = page_file_folder();
    ASSERT_EQ(fs::path(folder).parent_path(), tmp.path());
    EXPECT_EQ(mode_of(folder), 0700u);

    const std::string first = unique_page_file_name(1);
    ASSERT_EQ(fs::path(first).parent_path(), fs::path(folder));
    EXPECT_TRUE(first.ends_with(".wmf"));
    EXPECT_EQ(mode_of(first), 0600u);
    EXPECT_EQ(fs::file_size(first), 0u);
    std::ofstream(first) << "Gross 1,234.56";
    const ino_t used = inode_of(first);

    delete_page_files(std::vector<std::string>{first});
    EXPECT_FALSE(fs::exists(first));
    const std::string next = unique_page_file_name(2);
    EXPECT_NE(next, first);
    EXPECT_EQ(inode_of(next), used);  // taken over, not made anew
    EXPECT_EQ(fs::file_size(next), 0u);
    EXPECT_EQ(mode_of(next), 0600u);

    // A name already taken is refused, and the spare stays for the next.
    delete_page_files(std::vector<std::string>{next});
    int err = 0;
    const std::string taken = unique_page_file_name(3);
    EXPECT_EQ(create_page_file(fs::path(taken).filename().string(), err), "");
    EXPECT_EQ(err, EEXIST);
    delete_page_files(std::vector<std::string>{taken});
    for (const fs::path& f : tmp.files()) EXPECT_NE(f.extension(), ".wmf") << f;
}

TEST(PageFiles, AFolderRemovedFromUnderThePagesIsMadeAnew) {
    OwnTemporaryFolder tmp;
    const std::string one = unique_page_file_name(1);
    delete_page_files(std::vector<std::string>{one});
    fs::remove_all(page_file_folder());
    const std::string two = unique_page_file_name(2);
    ASSERT_FALSE(two.empty());
    EXPECT_TRUE(fs::exists(two));
    delete_page_files(std::vector<std::string>{two});
}

// A report that fails halfway and one given up halfway: once their pages are deleted nothing of
// theirs is left, and when the process ends the page-file folder goes too.
[[noreturn]] void print_two_reports_halfway_and_end(const OwnTemporaryFolder& tmp) {
    for (const bool fails : {true, false}) {
        ReportLayout l;
        l.body = {500, 1500, 7500, 400};
        l.detail("?DETAIL", 200).string("?LINE", {0, 0, 3000, 200}, "");
        Report r(std::move(l));
        if (fails)
            r.set_page_file_namer(
                [](int page) { return page == 3 ? std::string() : unique_page_file_name(page); });
        for (int i = 0; i < 10 && !r.failed(); ++i) r.print("?DETAIL");
        if (r.pages().size() < 2 || r.failed() != fails) std::exit(2);
        r.delete_page_files();
        for (const fs::path& f : tmp.files())
            if (f.extension() == ".wmf" || fs::file_size(f) != 0) std::exit(3);
    }
    std::exit(0);
}

TEST(PageFiles, FailedAndAbandonedReportsLeaveNothingOnceTheProcessEnds) {
    OwnTemporaryFolder tmp;
    EXPECT_EXIT(print_two_reports_halfway_and_end(tmp), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

}  // namespace
}  // namespace qal::report
