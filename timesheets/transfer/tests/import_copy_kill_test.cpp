// The import reader's copy of the device's file killed as it is written, at a byte count set by a
// file-size limit, leaves nothing of the copy in the temporary folder (where the file system has
// no unnamed files, its work file); read again, the reader leaves no copy of its own or of the
// killed run there. The runs are child processes: this test program started again on the
// ImportCopyKillChild test.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/whole_file.h"
#include "testing/killed_writer.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"
#include "timesheets/transfer/import/ImportFileReader.h"

namespace qal::transfer {
namespace import_copy_kill {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "QALPR_IMPORT_KILL_FILE";
constexpr const char* kPastBytes = "QALPR_IMPORT_KILL_BYTES";
constexpr const char* kNamedOnly = "QALPR_IMPORT_KILL_NAMED";  // as on a file system without unnamed files
constexpr std::size_t kLines = 400;

// 400 lines of 50 characters: a file of 20,400 bytes.
std::string hours_file() {
    std::string text;
    for (std::size_t i = 1; i <= kLines; ++i) {
        std::string line = std::to_string(100000 + i) + ",06/20/2024,8.00,REG,";
        text += line + std::string(50 - line.size(), 'x') + "\r\n";
    }
    return text;
}

TEST(ImportCopyKillChild, Run) {
    const char* file = std::getenv(kFile);
    if (!file) GTEST_SKIP() << "run by the kill test only";
    std::optional<NamedWorkFilesOnly> named;
    if (std::getenv(kNamedOnly)) named.emplace();
    qal::testing::die_past_bytes_named_by(kPastBytes);
    const auto lines = LoadImportLines(file, "Hours.csv", ',', nullptr);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), kLines);
}

int run_child(const fs::path& file, const fs::path& tmp, std::size_t bytes = 0, bool named_only = false) {
    std::vector<std::string> variables{std::string(kFile) + "=" + file.string(), "TMPDIR=" + tmp.string()};
    if (bytes) variables.push_back(std::string(kPastBytes) + "=" + std::to_string(bytes));
    if (named_only) variables.push_back(std::string(kNamedOnly) + "=1");
    const pid_t pid = qal::testing::spawn_self({"ImportCopyKillChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    return files;
}

TEST(ImportCopyKillTest, AKilledCopyIsSweptByTheNextRead) {
    qal::testing::TempFolder root;
    const fs::path file = root / "Hours.csv", tmp = root / "tmp";
    fs::create_directories(tmp);
    const std::string text = hours_file();
    ASSERT_TRUE(qal::testing::plant_file(file.string(), text).ok());
    for (const bool named_only : {false, true})
        for (const std::size_t at : {text.size() / 2, text.size() - 1}) {
            SCOPED_TRACE("killed past " + std::to_string(at) + " bytes" +
                         (named_only ? ", named work files" : ""));
            const int killed = run_child(file, tmp, at, named_only);
            ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
            // A named work file holds the killed copy until the next read; an unnamed one left nothing.
            EXPECT_EQ(files_under(tmp).empty(), !named_only);
            ASSERT_EQ(run_child(file, tmp, 0, named_only), 0);
            EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace import_copy_kill
}  // namespace qal::transfer
