// The alignment sample of a check stock killed while its format draws the pass's PDF and while the
// sample is copied to its file, at byte counts set by a file-size limit: the earlier printing's
// "Paychecks.pdf" stands at its name whole, an earlier sample at the sample's name, and nothing
// else is left in the company's folders; run again, the sample is written whole, owner-only, and
// the earlier printing's file is untouched. The runs are child processes: this test program
// started again on the SampleCheckKillChild test, whose format draws a three-page PDF and may
// then write only so many bytes to any one file (the system kills it with SIGXFSZ).
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tests/pdf_test_files.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "testing/data/sign_in_folder.h"
#include "testing/killed_writer.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::paychecks::testing {
namespace sample_check_kill {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "QALPR_SAMPLE_KILL_FOLDER";
constexpr const char* kPastBytes = "QALPR_SAMPLE_KILL_BYTES";
constexpr const char* kWhen = "QALPR_SAMPLE_KILL_WHEN";  // "draw": limited before the PDF is drawn
constexpr const char* kProcedure = "SampleKillFormat";
constexpr const char* kEarlierPrinting = "%PDF-1.4 an earlier printing\n";
constexpr const char* kEarlierSample = "%PDF-1.4 an earlier sample\n";
constexpr int kPages = 3;

// Three pages of 30, 60 and 90 lines of filler, a document of about 18,000 bytes.
std::string sample_pdf() {
    return core::test::test_pdf_text(kPages, "Sample", 30);
}

void limit_file_size() {
    qal::testing::die_past_bytes_named_by(kPastBytes);
}

// The format: the pass's PDF where the stock formats write it, the limit before or after.
Value draw_sample(std::span<const Value>) {
    const char* when = std::getenv(kWhen);
    const bool before = when && std::string(when) == "draw";
    if (before) limit_file_size();
    EXPECT_TRUE(qal::testing::plant_file(PassPdfFile(), sample_pdf()).ok());
    if (!before) limit_file_size();
    return Value{};
}

fs::path sample_file(const fs::path& folder) {
    return folder / "Samples" / "KILL.pdf";
}

// The child: the sample of the stock "KILL", drawn by the format above.
TEST(SampleCheckKillChild, Run) {
    const char* folder = std::getenv(kFolder);
    if (!folder) GTEST_SKIP() << "run by the kill test only";
    framework::ScriptedSession s;
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    siblings::register_stand_ins();
    auto& table = ProcedureTable::instance();
    table.remove(kProcedure);
    table.add(ProcedureEntry{kProcedure, ProcedureKind::Report, "", &draw_sample});
    ResetPaycheckModule();
    EXPECT_TRUE(PrintSampleCheckPdf({"KILL", "KILL", kProcedure}, "", sample_file(folder).string()));
    data::close_thread_connection();
}

int run_child(const fs::path& folder, const fs::path& tmp, std::size_t bytes = 0, const char* when = "") {
    std::vector<std::string> variables{std::string(kFolder) + "=" + folder.string(), "TMPDIR=" + tmp.string(),
                                       std::string(kWhen) + "=" + when};
    if (bytes) variables.push_back(std::string(kPastBytes) + "=" + std::to_string(bytes));
    const pid_t pid = qal::testing::spawn_self({"SampleCheckKillChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

// Whether the file holds text, said by its size and first line when not.
::testing::AssertionResult holds(const fs::path& file, const std::string& text) {
    const std::string there = read_binary(file.string()).bytes;
    if (there == text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << file.filename() << ": " << there.size() << " bytes, \""
                                         << there.substr(0, there.find('\n')) << "...\"";
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().lexically_relative(folder).string();
        // The database's journal a killed run leaves is the database's, read back on opening.
        if (!e.is_directory() && name.rfind("company.db-", 0) != 0) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class SampleCheckKillTest : public PaycheckFixture {};

TEST_F(SampleCheckKillTest, AKilledSampleLeavesTheEarlierFilesAndNothingElse) {
    const fs::path printing = fs::path(CheckFileFolder()).lexically_relative(company.folder()) / kChecksPdf;
    data::close_thread_connection();
    qal::testing::TempFolder root;
    // Each run's company a copy of its own, with an earlier printing's checks and an earlier sample.
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        fs::create_directories((to / printing).parent_path());
        EXPECT_TRUE(qal::testing::plant_file((to / printing).string(), kEarlierPrinting).ok());
        fs::create_directories(sample_file(to).parent_path());
        EXPECT_TRUE(qal::testing::plant_file(sample_file(to).string(), kEarlierSample).ok());
        return to;
    };
    const std::string expected = sample_pdf();
    const fs::path clean = copy("clean");
    const std::vector<std::string> before = files_under(clean);
    ASSERT_EQ(run_child(clean, root / "clean-tmp"), 0);
    EXPECT_TRUE(holds(sample_file(clean), expected));
    EXPECT_TRUE(holds((clean / printing), kEarlierPrinting));
    const std::vector<std::string> left = files_under(clean);
    EXPECT_EQ(left, before);
    EXPECT_EQ(files_under(root / "clean-tmp"), std::vector<std::string>{});

    // Killed past half of the pass's PDF as it is drawn, past half of the sample's copy, and at
    // the copy's last byte.
    const struct {
        const char* when;
        std::size_t at;
    } points[] = {
        {"draw", expected.size() / 2}, {"copy", expected.size() / 2}, {"copy", expected.size() - 1}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::string("killed in the ") + p.when + " past " + std::to_string(p.at) + " bytes");
        const std::string name = std::string(p.when) + std::to_string(p.at);
        const fs::path folder = copy(name), tmp = root / (name + "-tmp");
        const int killed = run_child(folder, tmp, p.at, p.when);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        EXPECT_TRUE(holds((folder / printing), kEarlierPrinting));
        EXPECT_TRUE(holds(sample_file(folder), kEarlierSample));
        EXPECT_EQ(files_under(folder), before);  // no set-aside or work file

        ASSERT_EQ(run_child(folder, tmp), 0);
        EXPECT_TRUE(holds(sample_file(folder), expected));
        struct stat st {};
        ASSERT_EQ(::stat(sample_file(folder).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_TRUE(holds((folder / printing), kEarlierPrinting));
        EXPECT_EQ(files_under(folder), left);
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});  // the killed run's work swept
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace sample_check_kill
}  // namespace qal::paychecks::testing
