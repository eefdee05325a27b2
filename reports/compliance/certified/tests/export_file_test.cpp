// The certified export file's name: the day's next sequence, earlier days' files of the company
// removed, and nothing else in the folder touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "reports/compliance/certified/ExportFile.h"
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

}  // namespace
}  // namespace qal::reports::compliance::certified
