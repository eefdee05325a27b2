// The certified export file's name: the day's next sequence, earlier days' files of the company
// removed, and nothing else in the folder touched; a killed run's number taken by the next.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "reports/compliance/certified/ExportFile.h"
#include "testing/killed_writer.h"
#include "testing/temp_folder.h"

namespace qal::reports::compliance::certified {
namespace {

namespace fs = std::filesystem;

TEST(CertifiedExportFile, TheDaysNextNumberAndOnlyItsOwnOldFilesRemoved) {
    qal::testing::TempFolder folder;
    const auto make = [&](const char* name) {
        std::ofstream(folder.path() / name) << "x";
        return folder.path() / name;
    };
    make("123456789_001.csv");
    make("123456789_002.csv");
    const fs::path old = make("123456789_007.csv");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(24 * 3));
    const fs::path old_other = make("987654321_001.csv");  // another company's
    fs::last_write_time(old_other, fs::file_time_type::clock::now() - std::chrono::hours(24 * 3));
    const fs::path old_text = make("123456789_004.txt");  // another kind of file
    fs::last_write_time(old_text, fs::file_time_type::clock::now() - std::chrono::hours(24 * 3));
    const fs::path stranger = make("123456789_abc.csv");
    fs::last_write_time(stranger, fs::file_time_type::clock::now() - std::chrono::hours(24 * 3));
    fs::create_directory(folder.path() / "123456789_050.csv");  // not a file

    EXPECT_EQ(next_export_file(folder.path().string(), "12-3456789", ".csv"),
              (folder.path() / "123456789_003.csv").string());
    EXPECT_FALSE(fs::exists(old));
    for (const fs::path& kept : {old_other, old_text, stranger, folder.path() / "123456789_050.csv"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(next_export_file(folder.path().string(), "12-3456789", ".txt"),
              (folder.path() / "123456789_001.txt").string());
}

TEST(CertifiedExportFile, AFileIsWholeAndItsOwnersAloneAndAnEmptyRunUsesNoNumber) {
    qal::testing::TempFolder folder;
    const std::string dir = folder.path().string();
    const mode_t mask = ::umask(022);
    {
        CertifiedTextFile empty;
        ASSERT_TRUE(empty.open(dir, "74-1234567", ".csv"));
        empty.add_heading("Name,SSN");
        // While the run goes on its number is taken.
        EXPECT_EQ(next_export_file(dir, "74-1234567", ".csv"),
                  (folder.path() / "741234567_002.csv").string());
        EXPECT_FALSE(empty.close());
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
    CertifiedTextFile one;
    ASSERT_TRUE(one.open(dir, "74-1234567", ".csv"));
    EXPECT_EQ(one.name(), (folder.path() / "741234567_001.csv").string());
    one.add_heading("Name,SSN");
    one.add("ALVAREZ,900-00-0201");
    EXPECT_TRUE(one.close());
    ::umask(mask);
    std::ifstream in(one.name(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Name,SSN\r\nALVAREZ,900-00-0201\r\n");
    EXPECT_EQ(fs::status(one.name()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    for (const auto& e : fs::directory_iterator(folder.path())) EXPECT_EQ(e.path().string(), one.name());
}

// A run killed while its file is open, before any row or after some, or while the rows are being
// written out, leaves nothing at the file's name; the next run takes the number the killed run
// held, writes its file whole and owner-only, and no work file is left.
TEST(CertifiedExportFile, AKilledRunLeavesNothingAndTheNextTakesItsNumber) {
    const std::vector<std::string> rows{"ALVAREZ,900-00-0201", "CHEN,900-00-0203", "OKAFOR,900-00-0205"};
    const std::string heading = "Name,SSN";
    const auto write = [&](const std::string& dir, std::size_t kill_after) {
        CertifiedTextFile file;
        if (!file.open(dir, "74-1234567", ".csv")) return;
        file.add_heading(heading);
        for (std::size_t r = 0; r <= rows.size(); ++r) {
            if (r == kill_after) ::kill(::getpid(), SIGKILL);
            if (r < rows.size()) file.add(rows[r]);
        }
        (void)file.close();
    };
    std::string whole = heading + "\r\n";
    std::vector<std::size_t> ends{whole.size()};
    for (const std::string& r : rows) ends.push_back((whole += r + "\r\n").size());

    constexpr std::size_t kNever = std::string::npos;
    struct Kill {
        std::string what;
        std::size_t rows_added;  // killed with this many rows added, before the file is closed
        std::size_t bytes;       // or, when not 0, killed past this many bytes written out
    };
    const std::vector<Kill> kills{
        {"before any row", 0, 0},
        {"after one row", 1, 0},
        {"after every row", rows.size(), 0},
        {"writing the heading", kNever, ends[0] / 2},
        {"writing the second row", kNever, (ends[1] + ends[2]) / 2},
        {"writing the last row", kNever, (ends[2] + ends[3]) / 2},
    };
    for (const Kill& k : kills) {
        SCOPED_TRACE(k.what);
        qal::testing::TempFolder folder;
        const std::string dir = folder.path().string();
        if (k.bytes == 0) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                write(dir, k.rows_added);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        } else {
            ASSERT_TRUE(qal::testing::killed_while_writing(k.bytes, [&] { write(dir, kNever); }));
        }
        EXPECT_FALSE(fs::exists(folder.path() / "741234567_001.csv"));

        write(dir, kNever);
        const fs::path file = folder.path() / "741234567_001.csv";
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), whole);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        for (const auto& e : fs::directory_iterator(folder.path())) EXPECT_EQ(e.path(), file);
    }
}

}  // namespace
}  // namespace qal::reports::compliance::certified
