#include "platform/runtime/whole_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/scripted_messages.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
  protected:
    testing::TempFolder dir;
    std::string at(const std::string& name) const { return (dir / name).string(); }
    std::vector<std::string> work_files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".part") != std::string::npos)
                out.push_back(e.path().filename().string());
        return out;
    }
    static unsigned mode_of(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
    }
};

std::string read(const std::string& path) {
    return read_binary(path).bytes;
}

TEST_F(WholeFileTest, TheTargetIsItsOwnersAloneAndWholeWhateverWasThere) {
    struct Case {
        const char* what;
        mode_t umask;
        void (*plant)(const std::string& target, const std::string& victim);
        bool written;
    };
    const Case cases[] = {
        {"absent, umask 022", 022, [](const std::string&, const std::string&) {}, true},
        {"absent, umask 002", 002, [](const std::string&, const std::string&) {}, true},
        {"an earlier file, 0644", 022,
         [](const std::string& t, const std::string&) {
             (void)qal::testing::plant_file(t, "old");
             ::chmod(t.c_str(), 0644);
         },
         true},
        {"a link to another's file", 002,
         [](const std::string& t, const std::string& v) { fs::create_symlink(v, t); }, true},
        {"a work name planted as a link", 022,
         [](const std::string& t, const std::string& v) { fs::create_symlink(v, t + ".part-aaaaaaaaaa"); },
         true},
        {"a folder", 022, [](const std::string& t, const std::string&) { fs::create_directory(t); }, false},
    };
    for (const bool fallback : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fallback ? ", named work file" : ""));
            std::optional<NamedWorkFilesOnly> named;
            if (fallback) named.emplace();
            for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
            const std::string target = at("W2_2024.txt"), victim = at("victim");
            ASSERT_TRUE(qal::testing::plant_file(victim, "theirs").ok());
            c.plant(target, victim);
            const mode_t kept = ::umask(c.umask);
            const FileResult r = write_whole_file(target, "RA900000201\r\n");
            ::umask(kept);
            EXPECT_EQ(read(victim), "theirs");
            if (c.written) {
                ASSERT_TRUE(r.ok()) << r.message;
                EXPECT_EQ(read(target), "RA900000201\r\n");
                EXPECT_EQ(mode_of(target), 0600u);
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            } else {
                EXPECT_FALSE(r.ok());
                EXPECT_TRUE(fs::is_directory(target));
            }
            for (const std::string& w : work_files()) EXPECT_EQ(w, "W2_2024.txt.part-aaaaaaaaaa");
        }
}

// A copy is written as any whole file is; its source is read only when it is a plain file, so a
// pipe planted at its name never holds the copy.
TEST_F(WholeFileTest, ACopyIsWrittenWholeAndReadsOnlyAPlainFile) {
    const std::string source = at("Voucher #EFT101.pdf"), target = at("12-30-26 201 Alvarez M.pdf"),
                      victim = at("victim");
    ASSERT_TRUE(qal::testing::plant_file(source, "%PDF-1.4 net 1234.56").ok());
    ASSERT_TRUE(qal::testing::plant_file(victim, "theirs").ok());
    for (const char* work : {"", ".part", ".part-aaaaaaaaaa"}) fs::create_symlink(victim, target + work);
    ASSERT_TRUE(copy_whole_file(source, target).ok());
    EXPECT_EQ(read(target), "%PDF-1.4 net 1234.56");
    EXPECT_EQ(mode_of(target), 0600u);
    EXPECT_EQ(read(victim), "theirs");
    const std::string pipe = at("pipe.pdf");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_FALSE(copy_whole_file(pipe, at("from a pipe.pdf")).ok());
    EXPECT_FALSE(fs::exists(at("from a pipe.pdf")));
    EXPECT_EQ(copy_whole_file(source, dir.path().string()).code, FILE_ACCESS_DENIED);  // a folder
}

// Only a folder of this user's own that nobody else may write is one a writer may trust.
TEST_F(WholeFileTest, AFolderOthersMayWriteIsNotTrusted) {
    const struct {
        const char* name;
        mode_t mode;
        FolderTrust trust;
    } cases[] = {
        {"private", 0700, FolderTrust::Own},
        {"readable", 0755, FolderTrust::Own},
        {"group", 0770, FolderTrust::WritableByOthers},
        {"share", 01777, FolderTrust::WritableByOthers},
    };
    for (const auto& c : cases) {
        fs::create_directory(at(c.name));
        ASSERT_EQ(::chmod(at(c.name).c_str(), c.mode), 0);
        EXPECT_EQ(folder_trust(at(c.name)), c.trust) << c.name;
    }
    EXPECT_EQ(folder_trust(at("missing")), FolderTrust::Missing);
    ASSERT_TRUE(qal::testing::plant_file(at("a file"), "x").ok());
    EXPECT_EQ(folder_trust(at("a file")), FolderTrust::Missing);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(at("private").c_str(), 65534, 65534), 0);
        EXPECT_EQ(folder_trust(at("private")), FolderTrust::NotOwn);
    }
}

// Files holding no pay figures keep the mode they had (a new one: what any file the user makes
// gets); a file that must never replace another is refused when one is there.
TEST_F(WholeFileTest, SettingsKeepTheirModeAndANewFileReplacesNothing) {
    const std::string kept = at("Suite.ini"), fresh = at("new.ini");
    ASSERT_TRUE(qal::testing::plant_file(kept, "old").ok());
    ::chmod(kept.c_str(), 0640);
    const mode_t mask = ::umask(027);
    EXPECT_TRUE(write_whole_file(kept, "new", FileAccess::AsBefore).ok());
    EXPECT_TRUE(write_whole_file(fresh, "new", FileAccess::AsBefore).ok());
    ::umask(mask);
    EXPECT_EQ(mode_of(kept), 0640u);
    EXPECT_EQ(mode_of(fresh), 0640u);

    const std::string taken = at("Next HR Export.csv"), link = at("link.csv"), victim = at("victim");
    ASSERT_TRUE(qal::testing::plant_file(taken, "theirs").ok());
    fs::create_symlink(victim, link);
    for (const std::string& target : {taken, link}) {
        WholeFile f(target);
        ASSERT_TRUE(f.open().ok());
        ASSERT_TRUE(f.write("mine").ok());
        EXPECT_EQ(f.commit_new().code, FILE_ACCESS_DENIED) << target;
    }
    EXPECT_EQ(read(taken), "theirs");
    EXPECT_FALSE(fs::exists(victim));
    WholeFile f(at("free.csv"));
    ASSERT_TRUE(f.open().ok() && f.write("mine").ok());
    EXPECT_TRUE(f.commit_new().ok());
    EXPECT_EQ(read(at("free.csv")), "mine");
    EXPECT_EQ(mode_of(at("free.csv")), 0600u);
    EXPECT_TRUE(work_files().empty());
}

// Midway, the work file is owner-only: by default it has no name, so nothing shows beside the
// target; named by a caller that gives its path to another program, or where the file system has
// no unnamed files, it is the target's name and a unique part.
TEST_F(WholeFileTest, AnExceptionMidwayLeavesTheOldFileAndNoWorkFile) {
    const std::string target = at("W2Report2026.csv");
    ASSERT_TRUE(write_whole_file(target, "old whole").ok());
    const struct {
        const char* what;
        bool caller_names;
        bool fallback;
        bool named;
    } cases[] = {
        {"by default", false, false, false},
        {"named by the caller", true, false, true},
        {"on a file system without unnamed files", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<NamedWorkFilesOnly> named;
        if (c.fallback) named.emplace();
        try {
            WholeFile f = c.caller_names
                              ? WholeFile(target, FileAccess::OwnerOnly, FileSync::ToDisk, WorkFile::Named)
                              : WholeFile(target);
            ASSERT_TRUE(f.open().ok());
            ASSERT_TRUE(f.write("half of the ").ok());
            struct stat st {};
            ASSERT_EQ(::fstat(f.descriptor(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            if (c.named) {
                EXPECT_EQ(mode_of(f.work_path()), 0600u);
                EXPECT_EQ(f.work_path().rfind(target + ".part-", 0), 0u) << f.work_path();
                EXPECT_EQ(work_files().size(), 1u);
            } else {
                EXPECT_EQ(f.work_path(), "");
                EXPECT_TRUE(work_files().empty());
            }
            throw std::runtime_error("stopped");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(read(target), "old whole");
        EXPECT_TRUE(work_files().empty());
    }
}

// Where the file system has no unnamed files (and for a caller that names its work file), a
// killed run leaves its work file, owner-only, for the next run of the target to remove.
TEST_F(WholeFileTest, AKilledRunLeavesOnlyAWorkFileThatTheRerunRemoves) {
    const NamedWorkFilesOnly named;
    const std::string target = at("W2 Report.pdf");
    ASSERT_TRUE(write_whole_file(target, "earlier").ok());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WholeFile f(target);
        if (f.open().ok() && f.write("part of a report").ok()) (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // While the child lives, its work file is its own: a run beside it leaves it alone.
    EXPECT_EQ(remove_stale_work_files(target), 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(read(target), "earlier");
    ASSERT_EQ(work_files().size(), 1u);

    ASSERT_TRUE(write_whole_file(target, "the whole report").ok());
    EXPECT_EQ(read(target), "the whole report");
    EXPECT_TRUE(work_files().empty());
}

// By default the work file has no name until it is put in place, so nothing shows beside the
// target meanwhile and a killed run leaves nothing at all, even of a file written record by record
// over a long run; the records come out whole and in order across the pieces they were gathered
// in.
TEST_F(WholeFileTest, AnUnnamedWorkFileTakesRecordsPieceByPieceAndAKillLeavesNothing) {
    const std::string target = at("wages.txt");
    ASSERT_TRUE(write_whole_file(target, "last quarter").ok());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WholeFile f(target);
        bool ok = f.open().ok();
        for (int i = 0; ok && i < 2000; ++i) ok = f.append(std::string(512, 'K') + "\r\n").ok();
        if (ok) (void)!::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_TRUE(work_files().empty());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(read(target), "last quarter");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"wages.txt"});

    // Records of 514 bytes, 1,200 of them (more than two pieces), each numbered, one written
    // straight between the gathered ones.
    std::string expected;
    {
        WholeFile f(target);
        ASSERT_TRUE(f.open().ok());
        for (int i = 0; i < 1200; ++i) {
            char head[16];
            std::snprintf(head, sizeof head, "%06d", i);
            const std::string record = head + std::string(506, 'W') + "\r\n";
            expected += record;
            ASSERT_TRUE(i == 700 ? f.write(record).ok() : f.append(record).ok());
        }
        EXPECT_EQ(read(target), "last quarter");
        EXPECT_TRUE(work_files().empty());
        ASSERT_TRUE(f.commit().ok());
    }
    ASSERT_EQ(expected.size(), 1200u * 514u);
    EXPECT_EQ(read(target), expected);
    EXPECT_EQ(mode_of(target), 0600u);
    EXPECT_TRUE(work_files().empty());

    // Dropped, or left by an exception: the earlier file stays and nothing else is there.
    {
        WholeFile f(target);
        ASSERT_TRUE(f.open().ok());
        ASSERT_TRUE(f.append("a half").ok());
        f.discard();
        EXPECT_FALSE(f.commit().ok());
    }
    {
        WholeFile f(target);
        ASSERT_TRUE(f.open().ok());
        ASSERT_TRUE(f.append(std::string(300'000, 'x')).ok());
    }
    EXPECT_EQ(read(target), expected);
    left.clear();
    for (const auto& e : fs::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"wages.txt"});
}

// A writer that names a new file each run sweeps by the names' common beginning: only named work
// files no run holds go (a killed run's, on a file system without unnamed files, or an older
// run's), never a finished file nor another writer's.
TEST_F(WholeFileTest, ASweepByNameRemovesOnlyTheWorkFilesNoRunHolds) {
    const NamedWorkFilesOnly named;
    ASSERT_TRUE(write_whole_file(at("Hand-1.xml"), "finished").ok());
    ASSERT_TRUE(qal::testing::plant_file(at("Hand-2.xml.part-abc"), "killed").ok());
    ASSERT_TRUE(qal::testing::plant_file(at("Other.xml.part-abc"), "another writer's").ok());
    WholeFile running(at("Hand-3.xml"));
    ASSERT_TRUE(running.open().ok());
    EXPECT_EQ(remove_stale_work_files_of(dir.path().string(), "Hand-"), 1);
    EXPECT_FALSE(fs::exists(at("Hand-2.xml.part-abc")));
    EXPECT_EQ(read(at("Hand-1.xml")), "finished");
    EXPECT_TRUE(fs::exists(at("Other.xml.part-abc")));
    EXPECT_TRUE(fs::exists(running.work_path()));
}

TEST_F(WholeFileTest, TwoRunsAtOnceEachLeaveAWholeFile) {
    const std::string target = at("W2.txt");
    const std::string a(200'000, 'A'), b(150'000, 'B');
    std::optional<NamedWorkFilesOnly> named;
    for (int round = 0; round < 40; ++round) {
        if (round == 20) named.emplace();  // the second half on named work files
        std::thread one([&] { EXPECT_TRUE(write_whole_file(target, a).ok()); });
        std::thread two([&] { EXPECT_TRUE(write_whole_file(target, b).ok()); });
        one.join();
        two.join();
        const std::string got = read(target);
        EXPECT_TRUE(got == a || got == b) << got.size();
    }
    EXPECT_TRUE(work_files().empty());
}

TEST_F(WholeFileTest, ReplacingAskedOfThePersonAndNeverALink) {
    ScriptedMessages script;
    script.expect("Replace it?", "No").expect("Replace it?", "Yes").expect("not a plain file", BUTTON_OK);
    SessionScope scope(script);
    const std::string target = at("401k.txt");
    EXPECT_TRUE(may_replace(target, "the file", "Export"));  // nothing there: no question
    ASSERT_TRUE(write_whole_file(target, "x").ok());
    EXPECT_FALSE(may_replace(target, "the file", "Export"));
    EXPECT_TRUE(may_replace(target, "the file", "Export"));
    fs::create_symlink(target, at("link"));
    EXPECT_FALSE(may_replace(at("link"), "the file", "Export"));
    EXPECT_TRUE(script.unused().empty());
}

TEST_F(WholeFileTest, ARunFolderIsPrivateAndGoneWithItsGuard) {
    std::string kept;
    try {
        RunFolder run("w2-test");
        ASSERT_TRUE(run.ok());
        kept = run.path();
        EXPECT_EQ(mode_of(kept.substr(0, kept.size() - 1)), 0700u);
        ASSERT_TRUE(write_whole_file(run.file("W2.txt"), "RW").ok());
        throw std::runtime_error("stopped");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace qal
