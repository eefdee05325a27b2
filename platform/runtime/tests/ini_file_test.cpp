#include "platform/runtime/ini_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testing/killed_writer.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

std::string slurp(const std::filesystem::path& p) {
    return read_binary(p.string()).bytes;
}
void spit(const std::filesystem::path& p, const std::string& text) {
    ASSERT_TRUE(qal::testing::plant_file(p.string(), text).ok());
}

class IniFileTest : public ::testing::Test {
  protected:
    testing::TempFolder dir;
    std::string path = (dir / "Suite.ini").string();
};

const char* const kSample =
    "; settings of the suite\r\n"
    "\r\n"
    "[Dornvale Tarnock]\r\n"
    "CheckLanguage = English \r\n"
    "LastEmail=\"  a@b.example  \"\r\n"
    "; stub options follow\r\n"
    "StubLines=12\r\n"
    "\r\n"
    "[Other]\r\n"
    "Key=1\r\n";

TEST_F(IniFileTest, ReadsIgnoringCaseTrimmingAndUnquoting) {
    spit(path, kSample);
    IniFile ini(path);
    EXPECT_EQ(ini.read("DORNVALE TARNOCK", "checklanguage"), "English");
    EXPECT_EQ(ini.read("dornvale tarnock", "LastEmail"), "  a@b.example  ");
    EXPECT_EQ(ini.read("Other", "key"), "1");
    EXPECT_EQ(ini.read("Other", "StubLines", "none"), "none");  // keys belong to their own section
    EXPECT_EQ(ini.read("Missing", "Key", "dflt"), "dflt");
    EXPECT_FALSE(ini.find("Dornvale Tarnock", "; stub options follow").has_value());
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Dornvale Tarnock", "Other"}));
    EXPECT_EQ(ini.keys("dornvale tarnock"),
              (std::vector<std::string>{"CheckLanguage", "LastEmail", "StubLines"}));
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndRemovesNothing) {
    IniFile ini((dir / "none.ini").string());
    EXPECT_EQ(ini.read("S", "K", "7"), "7");
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_TRUE(ini.remove("S", "K").ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

TEST_F(IniFileTest, ChangingAKeyKeepsTheRestByteForByte) {
    spit(path, kSample);
    ASSERT_TRUE(IniFile(path).write("dornvale TARNOCK", "STUBLINES", "14").ok());
    std::string expected = kSample;
    expected.replace(expected.find("StubLines=12"), 12, "StubLines=14");
    EXPECT_EQ(slurp(path), expected);

    // Writing the same value again changes nothing.
    ASSERT_TRUE(IniFile(path).write("Dornvale Tarnock", "StubLines", "14").ok());
    EXPECT_EQ(slurp(path), expected);
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastKeyOfItsSection) {
    spit(path, kSample);
    ASSERT_TRUE(IniFile(path).write("Dornvale Tarnock", "PDFPath", "/srv/pdf").ok());
    std::string expected = kSample;
    expected.insert(expected.find("StubLines=12\r\n") + 14, "PDFPath=/srv/pdf\r\n");
    EXPECT_EQ(slurp(path), expected);
}

TEST_F(IniFileTest, NewSectionGoesAtTheEndWithTheFilesLineEnding) {
    const std::string lf = "[A]\nx=1";  // LF endings, no final line end
    spit(path, lf);
    ASSERT_TRUE(IniFile(path).write("B", "y", "2").ok());
    EXPECT_EQ(slurp(path), "[A]\nx=1\n[B]\ny=2\n");
    EXPECT_EQ(IniFile(path).read("a", "X"), "1");
    EXPECT_EQ(IniFile(path).read("b", "Y"), "2");
}

TEST_F(IniFileTest, WritingMakesTheFile) {
    const std::string p = (dir / "NetNotify.ini").string();
    ASSERT_TRUE(put_ini("C0001", "Posting Alert", "1", p).ok());
    EXPECT_EQ(slurp(p), "[C0001]\r\nPosting Alert=1\r\n");
    EXPECT_EQ(get_ini("c0001", "posting alert", "0", p), "1");
}

TEST_F(IniFileTest, RoundTripOfManyKeys) {
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(IniFile(path)
                        .write("S" + std::to_string(i % 3), "K" + std::to_string(i), std::to_string(i * i))
                        .ok());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(IniFile(path).read("s" + std::to_string(i % 3), "k" + std::to_string(i)),
                  std::to_string(i * i));
    EXPECT_EQ(IniFile(path).sections(), (std::vector<std::string>{"S0", "S1", "S2"}));
}

TEST_F(IniFileTest, RemoveKeyAndSection) {
    spit(path, kSample);
    IniFile ini(path);
    ASSERT_TRUE(ini.remove("dornvale tarnock", "lastemail").ok());
    std::string expected = kSample;
    expected.erase(expected.find("LastEmail"), std::string("LastEmail=\"  a@b.example  \"\r\n").size());
    EXPECT_EQ(slurp(path), expected);
    EXPECT_TRUE(ini.remove("Dornvale Tarnock", "NoSuchKey").ok());
    EXPECT_EQ(slurp(path), expected);

    ASSERT_TRUE(ini.remove_section("OTHER").ok());
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Dornvale Tarnock"}));
    EXPECT_EQ(ini.read("Dornvale Tarnock", "StubLines"), "12");
}

TEST_F(IniFileTest, ValuesStayOnOneLine) {
    ASSERT_TRUE(IniFile(path).write("S", "K", "a\r\nb").ok());
    EXPECT_EQ(IniFile(path).read("S", "K"), "a  b");
    EXPECT_EQ(IniFile(path).keys("S").size(), 1u);
}

TEST_F(IniFileTest, ByteOrderMarkAndDuplicateSections) {
    spit(path, "\xEF\xBB\xBF[S]\nK=first\n[s]\nK=second\n");
    IniFile ini(path);
    EXPECT_EQ(ini.read("S", "K"), "first");
    ASSERT_TRUE(ini.write("S", "K", "new").ok());
    EXPECT_EQ(slurp(path), "\xEF\xBB\xBF[S]\nK=new\n[s]\nK=second\n");
}

TEST_F(IniFileTest, FailedWriteLeavesTheFileAsItWas) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const auto locked = dir / "locked";
    std::filesystem::create_directory(locked);
    const std::string p = (locked / "a.ini").string();
    spit(p, "[S]\r\nK=1\r\n");
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const FileResult r = IniFile(p).write("S", "K", "2");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(r.code, FILE_ACCESS_DENIED);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(slurp(p), "[S]\r\nK=1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);  // no temporary left
}

// A writer killed midway leaves the settings as they were; the next write leaves no work file.
TEST_F(IniFileTest, AKilledWriteLeavesTheFileAndTheNextWriteNoWorkFile) {
    spit(path, "[S]\r\nK=1\r\n");
    EXPECT_TRUE(testing::killed_while_writing(
        64, [&] { (void)IniFile(path).write("S", "K", std::string(4096, 'x')); }));
    EXPECT_EQ(slurp(path), "[S]\r\nK=1\r\n");
    ASSERT_TRUE(IniFile(path).write("S", "K", "2").ok());
    EXPECT_EQ(slurp(path), "[S]\r\nK=2\r\n");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Suite.ini"}));  // the last holder took its lock file
}

TEST_F(IniFileTest, KeepsTheFilesPermissions) {
    spit(path, "[S]\nK=1\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_TRUE(IniFile(path).write("S", "K", "2").ok());
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST_F(IniFileTest, ConcurrentWritersLoseNothing) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < 10; ++i)
                IniFile(path).write("T" + std::to_string(t), "K" + std::to_string(i), std::to_string(i));
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(IniFile(path).keys("T" + std::to_string(t)).size(), 10u);
}

// Separate processes (the suite's stations and programs) each add their own keys to one file.
TEST_F(IniFileTest, WritersInSeveralProcessesLoseNothing) {
    constexpr int kProcesses = 3;
    constexpr int kKeys = 200;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < kKeys; ++i)
                ok = IniFile(path)
                         .write("Shared", "P" + std::to_string(p) + "K" + std::to_string(i), "v")
                         .ok() &&
                     ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(IniFile(path).keys("Shared").size(), static_cast<std::size_t>(kProcesses * kKeys));
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))  // no temporary nor lock file left
        EXPECT_EQ(e.path().filename(), "Suite.ini") << e.path();
}

// Section and key names come from data (a user's id, a company's): one that would not read back
// as itself is refused, the file left as it was; every other name reads back as written.
TEST_F(IniFileTest, ANameThatWouldNotReadBackIsRefused) {
    spit(path, kSample);
    const IniFile ini(path);
    const struct {
        const char* section;
        const char* key;
        bool taken;
    } cases[] = {
        {"User ADM", "Last Window", true},
        {"User A.D-M_1 (x)", "Key; with a semicolon later", true},
        {"User ADM\r\n[Other]", "Key", false},
        {"User ADM", "Key\nInjected=1", false},
        {"User ADM", "a=b", false},
        {"User A]M", "Key", false},
        {"User ADM", "[T]", false},
        {"User ADM", ";Key", false},
        {";User", "Key", false},
        {"[User", "Key", false},
        {"", "Key", false},
        {"User ADM", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        const std::string before = slurp(path);
        const FileResult one = ini.write(c.section, c.key, "value");
        const std::pair<std::string, std::string> list[] = {{c.key, "value"}};
        const FileResult all = IniFile(path).write_all(c.section, list);
        EXPECT_EQ(one.ok(), c.taken) << one.message;
        EXPECT_EQ(all.ok(), c.taken) << all.message;
        if (c.taken) {
            EXPECT_EQ(ini.find(c.section, c.key), "value");
        } else {
            EXPECT_EQ(one.code, FILE_ACCESS_DENIED);
            EXPECT_NE(one.message.find("cannot be the name of a section or key of an INI file"),
                      std::string::npos);
            EXPECT_EQ(slurp(path), before);
        }
    }
}

}  // namespace
}  // namespace qal
