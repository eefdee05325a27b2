// The certified export file's name: the day's next sequence, earlier days' files of the company
// removed, and nothing else in the folder touched.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "reports/compliance/certified/ExportFile.h"
#include "testing/temp_folder.h"

namespace qal::reports::certified {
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

}  // namespace
}  // namespace qal::reports::certified
