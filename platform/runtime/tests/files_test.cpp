#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    testing::TempFolder dir;
    std::string at(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(FilesTest, TextLinesWithEitherLineEnding) {
    const std::vector<std::string> lines{"first", "", "third  "};
    ASSERT_TRUE(write_lines(at("crlf.txt"), lines, LineEnding::CrLf).ok());
    ASSERT_TRUE(write_lines(at("lf.txt"), lines, LineEnding::Lf).ok());
    EXPECT_EQ(read_binary(at("crlf.txt")).bytes, "first\r\n\r\nthird  \r\n");
    EXPECT_EQ(read_binary(at("lf.txt")).bytes, "first\n\nthird  \n");
    EXPECT_EQ(read_lines(at("crlf.txt")).lines, lines);
    EXPECT_EQ(read_lines(at("lf.txt")).lines, lines);

    ASSERT_TRUE(write_lines(at("lf.txt"), {"fourth"}, LineEnding::Lf, true).ok());
    EXPECT_EQ(read_lines(at("lf.txt")).lines.size(), 4u);
    ASSERT_TRUE(write_lines(at("lf.txt"), {"only"}, LineEnding::Lf).ok());  // replaces
    EXPECT_EQ(read_lines(at("lf.txt")).lines, std::vector<std::string>{"only"});
}

TEST_F(FilesTest, ReadingLinesAtTheEdges) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"no end", {"no end"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\n", {"a\rb"}},  // a lone CR is text
        {"mixed\r\nends\n", {"mixed", "ends"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(qal::testing::plant_file(at("t.txt"), c.bytes).ok());
        const TextLines t = read_lines(at("t.txt"));
        ASSERT_TRUE(t.result.ok());
        EXPECT_EQ(t.lines, c.lines) << c.bytes;
    }
}

TEST_F(FilesTest, BinaryRoundTrip) {
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7);
    ASSERT_TRUE(qal::testing::plant_file(at("b.bin"), bytes).ok());
    EXPECT_EQ(read_binary(at("b.bin")).bytes, bytes);
    EXPECT_EQ(file_size(at("b.bin")), bytes.size());
}

TEST_F(FilesTest, FailureCodes) {
    ASSERT_TRUE(qal::testing::plant_file(at("f.txt"), "x").ok());
    struct Case {
        const char* what;
        FileResult result;
        int code;
    };
    const Case cases[] = {
        {"read missing", read_binary(at("missing.txt")).result, FILE_NOT_FOUND},
        {"read in missing folder", read_lines(at("nofolder/x.txt")).result, FILE_PATH_NOT_FOUND},
        {"write in missing folder", write_whole_file(at("nofolder/x.txt"), "x"), FILE_PATH_NOT_FOUND},
        {"read a folder", read_binary(dir.path().string()).result, FILE_ACCESS_DENIED},
        {"remove missing", remove_file(at("missing.txt")), FILE_NOT_FOUND},
        {"remove a folder", remove_file(dir.path().string()), FILE_ACCESS_DENIED},
        {"copy missing", copy_whole_file(at("missing.txt"), at("g.txt")), FILE_NOT_FOUND},
        {"copy into missing folder", copy_whole_file(at("f.txt"), at("nofolder/g.txt")), FILE_PATH_NOT_FOUND},
        {"copy onto a folder", copy_whole_file(at("f.txt"), dir.path().string()), FILE_ACCESS_DENIED},
        {"rename missing", rename_new(at("missing.txt"), at("g.txt")), FILE_NOT_FOUND},
        {"rename onto existing", rename_new(at("f.txt"), at("f.txt")), FILE_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.code, c.code) << c.what << ": " << c.result.message;
        EXPECT_FALSE(c.result.message.empty()) << c.what;
    }
    EXPECT_EQ(read_binary(at("f.txt")).bytes, "x");
}

TEST_F(FilesTest, AccessDeniedWhenNotPermitted) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read anything";
    ASSERT_TRUE(qal::testing::plant_file(at("secret.txt"), "x").ok());
    fs::permissions(at("secret.txt"), fs::perms::none);
    const FileResult r = read_binary(at("secret.txt")).result;
    EXPECT_EQ(r.code, FILE_ACCESS_DENIED);
    EXPECT_EQ(r.message, "Permission denied");
}

TEST_F(FilesTest, ErrnoMapping) {
    EXPECT_EQ(file_error_from_errno(EBUSY).code, FILE_IN_USE);
    EXPECT_EQ(file_error_from_errno(ETXTBSY).code, FILE_IN_USE);
    EXPECT_EQ(file_error_from_errno(EMFILE).code, FILE_TOO_MANY_OPEN);
    EXPECT_EQ(file_error_from_errno(ENOSPC).code, FILE_SYSTEM_ERROR);
    EXPECT_EQ(file_error_from_errno(ENOSPC).message, "No space left on device");
    EXPECT_TRUE(file_error_from_errno(0).ok());
}

TEST_F(FilesTest, CopyRenameRemove) {
    ASSERT_TRUE(qal::testing::plant_file(at("a.txt"), "alpha").ok());
    ASSERT_TRUE(qal::testing::plant_file(at("b.txt"), "old").ok());
    ASSERT_TRUE(copy_whole_file(at("a.txt"), at("b.txt")).ok());  // copy replaces
    EXPECT_EQ(read_binary(at("b.txt")).bytes, "alpha");

    EXPECT_EQ(rename_new(at("a.txt"), at("b.txt")).code, FILE_ACCESS_DENIED);  // rename never replaces
    ASSERT_TRUE(rename_new(at("a.txt"), at("c.txt")).ok());
    EXPECT_FALSE(file_exists(at("a.txt")));
    EXPECT_EQ(read_binary(at("c.txt")).bytes, "alpha");

    ASSERT_TRUE(replace_file(at("c.txt"), at("b.txt")).ok());  // the one that replaces
    EXPECT_FALSE(file_exists(at("c.txt")));
    EXPECT_EQ(read_binary(at("b.txt")).bytes, "alpha");
    EXPECT_EQ(replace_file(at("c.txt"), at("b.txt")).code, FILE_NOT_FOUND);
    ASSERT_TRUE(replace_file(at("b.txt"), at("c.txt")).ok());

    ASSERT_TRUE(remove_file(at("c.txt")).ok());
    EXPECT_FALSE(file_exists(at("c.txt")));
    EXPECT_EQ(remove_file(at("c.txt")).code, FILE_NOT_FOUND);
}

TEST_F(FilesTest, BackslashesAreSeparators) {
    fs::create_directory(dir / "sub");
    const std::string windowsish = dir.path().string() + "\\sub\\w.txt";
    ASSERT_TRUE(write_lines(windowsish, {"x"}, LineEnding::CrLf).ok());
    EXPECT_TRUE(file_exists(at("sub/w.txt")));
    EXPECT_TRUE(file_exists(windowsish));
    EXPECT_TRUE(folder_exists(dir.path().string() + "\\sub"));
    EXPECT_FALSE(folder_exists(windowsish));
}

TEST_F(FilesTest, SizeAndModificationStamp) {
    EXPECT_FALSE(file_size(at("none")).has_value());
    EXPECT_FALSE(file_modified(at("none")).has_value());
    EXPECT_FALSE(file_size(dir.path().string()).has_value());  // a folder has no size
    ASSERT_TRUE(qal::testing::plant_file(at("s.txt"), "12345").ok());
    EXPECT_EQ(file_size(at("s.txt")), 5u);

    // 15 March 2024 13:45:30 local time.
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 2;
    tm.tm_mday = 15;
    tm.tm_hour = 13;
    tm.tm_min = 45;
    tm.tm_sec = 30;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    const auto when = std::chrono::system_clock::from_time_t(t);
    fs::last_write_time(at("s.txt"), fs::file_time_type::clock::from_sys(when));
    const auto stamp = file_modified(at("s.txt"));
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->date, make_date(3, 15, 2024));
    EXPECT_EQ(stamp->time, make_time(13, 45, 30));
}

TEST_F(FilesTest, TemporaryNamesAreUniqueAndCreated) {
    EXPECT_EQ(temp_folder().back(), '/');
    const std::string a = unique_temp_file("qal", ".pdf", dir.path().string());
    const std::string b = unique_temp_file("qal", ".pdf", dir.path().string());
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(file_exists(a));
    EXPECT_EQ(split_path(a).folder, dir.path().string() + "/");
    EXPECT_EQ(split_path(a).name.rfind("qal", 0), 0u);
    EXPECT_EQ(split_path(a).extension, ".pdf");
    EXPECT_TRUE(unique_temp_file("x", ".tmp", at("nofolder")).empty());

    const std::string t = unique_temp_file("qaltest");
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.rfind(temp_folder(), 0), 0u);
    remove_file(t);
}

TEST_F(FilesTest, ANewFileIsWrittenOwnerOnlyAndNeverThroughALink) {
    ASSERT_TRUE(qal::testing::plant_file(at("victim"), "kept").ok());
    fs::create_symlink(at("victim"), at("link"));
    EXPECT_EQ(write_new_file(at("link"), "pay").code, FILE_ACCESS_DENIED);
    EXPECT_EQ(write_new_file(at("victim"), "pay").code, FILE_ACCESS_DENIED);
    EXPECT_EQ(read_binary(at("victim")).bytes, "kept");
    ASSERT_TRUE(write_new_file(at("new"), "pay").ok());
    EXPECT_EQ(read_binary(at("new")).bytes, "pay");
    EXPECT_EQ(fs::status(at("new")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// A log the program adds to is its own plain file: a link or a pipe at its name is refused, and
// neither is written through or waited on.
TEST_F(FilesTest, AnAppendedLogIsAPlainFileOfItsOwnersAlone) {
    ASSERT_TRUE(qal::testing::plant_file(at("victim"), "theirs").ok());
    fs::create_symlink(at("victim"), at("link.log"));
    ASSERT_EQ(::mkfifo(at("pipe.log").c_str(), 0666), 0);
    EXPECT_EQ(append_to_file(at("link.log"), "900-00-0201\n").code, FILE_ACCESS_DENIED);
    EXPECT_EQ(append_to_file(at("pipe.log"), "900-00-0201\n").code, FILE_ACCESS_DENIED);
    EXPECT_EQ(read_binary(at("victim")).bytes, "theirs");
    ASSERT_TRUE(append_to_file(at("new.log"), "one\n").ok());
    ASSERT_TRUE(append_to_file(at("new.log"), "two\n").ok());
    EXPECT_EQ(read_binary(at("new.log")).bytes, "one\ntwo\n");
    EXPECT_EQ(fs::status(at("new.log")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A file of lines, written whole, owner-only.
    fs::create_symlink(at("victim"), at("lines.txt"));
    ASSERT_TRUE(write_lines(at("lines.txt"), {"a", "b"}, LineEnding::CrLf).ok());
    EXPECT_EQ(read_binary(at("lines.txt")).bytes, "a\r\nb\r\n");
    EXPECT_EQ(read_binary(at("victim")).bytes, "theirs");
}

TEST_F(FilesTest, APrivateFolderIsOnlyEverOneOfThisUsersOwn) {
    const std::string own = at("work-" + std::to_string(::geteuid()));
    struct Case {
        const char* what;
        void (*plant)(const std::string& path, const std::string& elsewhere);
        bool kept;
    };
    const Case cases[] = {
        {"missing", [](const std::string&, const std::string&) {}, true},
        {"this user's, 0700",
         [](const std::string& p, const std::string&) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms::owner_all);
         },
         true},
        {"open to all",
         [](const std::string& p, const std::string&) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms::all);
         },
         false},
        {"a link to a private folder",
         [](const std::string& p, const std::string& e) {
             fs::create_directory(e);
             fs::permissions(e, fs::perms::owner_all);
             fs::create_directory_symlink(e, p);
         },
         false},
        {"a file", [](const std::string& p, const std::string&) { (void)qal::testing::plant_file(p, "x"); },
         false},
        {"someone else's",
         [](const std::string& p, const std::string&) {
             fs::create_directory(p);
             fs::permissions(p, fs::perms::owner_all);
             if (::geteuid() == 0) (void)::lchown(p.c_str(), 65534, 65534);
         },
         ::geteuid() != 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(own);
        fs::remove_all(at("elsewhere"));
        c.plant(own, at("elsewhere"));
        const std::string got = private_folder("work", dir.path().string());
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got == own, c.kept) << got;
        struct stat st {};
        ASSERT_EQ(::lstat(got.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(private_folder("work", dir.path().string()), got);  // the same while it stands
    }
}

TEST_F(FilesTest, CurrentFolder) {
    const std::string before = current_folder();
    ASSERT_TRUE(set_current_folder(dir.path().string()).ok());
    EXPECT_EQ(fs::path(current_folder()), fs::canonical(dir.path()));
    ASSERT_TRUE(qal::testing::plant_file(".\\rel.txt", "r").ok());
    EXPECT_TRUE(file_exists(at("rel.txt")));
    EXPECT_EQ(set_current_folder(at("nofolder")).code, FILE_NOT_FOUND);
    ASSERT_TRUE(set_current_folder(before).ok());
}

TEST_F(FilesTest, EverySpellingOfAFolderIsOnePath) {
    const std::string before = current_folder();
    ASSERT_TRUE(make_folder(at("work/sub")).ok());
    ASSERT_TRUE(make_folder(at("co y")).ok());
    fs::create_directory_symlink(dir.path() / "co y", dir.path() / "link");
    ASSERT_TRUE(set_current_folder(at("work")).ok());
    const std::string root = fs::canonical(dir.path()).string();
    struct Case {
        const char* given;
        std::string path;
    };
    const Case cases[] = {
        {"sub", root + "/work/sub"},
        {"./sub", root + "/work/sub"},
        {"sub/", root + "/work/sub"},
        {"../co y", root + "/co y"},
        {"../link", root + "/co y"},
        {"../link/", root + "/co y"},
        {"new/folder", root + "/work/new/folder"},  // not made yet
        {"../link/new", root + "/co y/new"},
        {"./", root + "/work"},
    };
    for (const Case& c : cases) EXPECT_EQ(absolute_path(c.given), c.path) << c.given;
    EXPECT_EQ(absolute_path(root + "/work/./sub/../sub"), root + "/work/sub");
    EXPECT_EQ(absolute_path("/"), "/");
    ASSERT_TRUE(set_current_folder(before).ok());
}

TEST(Paths, SplitAndJoin) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"/data/C0001/PREmp.tps", "/data/C0001/", "PREmp", ".tps"},
        {"\\Dornvale\\check.v1.pdf", "/Dornvale/", "check.v1", ".pdf"},
        {"file", "", "file", ""},
        {"folder/", "folder/", "", ""},
        {".hidden", "", ".hidden", ""},
        {"a.b/c", "a.b/", "c", ""},
    };
    for (const auto& c : cases) {
        const PathParts p = split_path(c.path);
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.extension, c.extension) << c.path;
    }
    EXPECT_EQ(join_path("/data", "x.ini"), "/data/x.ini");
    EXPECT_EQ(join_path("/data/", "x.ini"), "/data/x.ini");
    EXPECT_EQ(join_path("\\data\\", "sub\\x.ini"), "/data/sub/x.ini");
    EXPECT_EQ(join_path("", "x.ini"), "x.ini");
    EXPECT_EQ(join_path("/data", "/abs/x.ini"), "/abs/x.ini");
    EXPECT_EQ(long_path("a\\b"), short_path("a\\b"));
    EXPECT_EQ(long_path("a\\b"), "a/b");
}

}  // namespace
}  // namespace qal

namespace qal {
namespace {

// The module's shipped files are looked for only where the build or the install puts them: a
// share/qalpr folder further up (one any user could make above an install missing a file) is never
// taken, as code is run from there.
TEST(ShippedPath, OnlyTheBuildsOwnPlaceIsLookedIn) {
    namespace fs = std::filesystem;
    const fs::path known = shipped_path("local_smtp_server.py");
    ASSERT_TRUE(fs::is_regular_file(known)) << known;
    const fs::path place = known.parent_path();
    const std::string name = "planted-" + std::to_string(::getpid()) + ".py";
    EXPECT_EQ(fs::path(shipped_path(name)), place / name);  // missing: still the one place
    // A folder above the build tree's root, as another user would make one above an install.
    const fs::path above = place.parent_path().parent_path().parent_path() / "share" / "qalpr";
    std::error_code ec;
    const bool made = !fs::exists(above.parent_path());
    fs::create_directories(above, ec);
    ASSERT_FALSE(ec) << above;
    ASSERT_TRUE(write_new_file((above / name).string(), "print('planted')\n").ok());
    EXPECT_EQ(fs::path(shipped_path(name)), place / name);
    fs::remove(above / name, ec);
    if (made) fs::remove_all(above.parent_path(), ec);
}

}  // namespace
}  // namespace qal
