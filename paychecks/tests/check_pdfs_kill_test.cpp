// The check run killed while it cuts the pass's PDF into one file per check, at byte counts that
// fall in the first check's file, a middle one's and the last one's: each check's file stands as
// the earlier printing left it, as the uninterrupted run writes it, or (the one being written)
// not at all; run again, the run writes the files the uninterrupted run writes, owner-only, and
// leaves no work file beside them or in the temporary folder. The runs are child processes: this
// test program started again on the CheckPdfsKillChild test, whose format draws each check's page
// larger than the one before and, once the pass's PDF is drawn, may write only so many bytes to
// any one file: the system kills it (SIGXFSZ) in the check whose file first passes that count.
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
namespace check_pdfs_kill {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "QALPR_CHECK_KILL_FOLDER";
constexpr const char* kPastBytes = "QALPR_CHECK_KILL_BYTES";
constexpr std::uint32_t kEmployees = 6;
constexpr const char* kEarlier = "%PDF-1.4 an earlier printing\n";

// The pass's PDF: page i (1-based) carries "Check i" and i times 30 lines of filler, so each
// check's file is larger than the one before, compressed as it is cut or not.
void write_growing_pdf(const std::string& path, int pages) {
    ASSERT_TRUE(qal::testing::plant_file(path, core::test::test_pdf_text(pages, "Check", 30)).ok());
}

// The format: this run's rows, the pass's PDF, then the limit the environment names.
Value draw_growing(std::span<const Value>) {
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    int pages = 0;
    auto& f = Access_PRCPrint();
    f.Set();
    while (f.Next() == Level::Benign)
        if (PRCP.RunID == CheckRowsModule().CheckPrintRunID) ++pages;
    if (pages) write_growing_pdf(PassPdfFile(), pages);
    qal::testing::die_past_bytes_named_by(kPastBytes);
    return Value{};
}

// The child: the check run of every employee's paycheck, numbered from 5001.
TEST(CheckPdfsKillChild, Run) {
    const char* folder = std::getenv(kFolder);
    if (!folder) GTEST_SKIP() << "run by the kill test only";
    framework::ScriptedSession s;
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    siblings::register_stand_ins();
    auto& table = ProcedureTable::instance();
    for (const ProcedureEntry& e :
         {ProcedureEntry{"CREATEPRCPRINT", ProcedureKind::Process, "", &create_rows},
          ProcedureEntry{kFormatNames[0], ProcedureKind::Report, "", &draw_growing}}) {
        table.remove(e.name);
        table.add(e);
    }
    ResetPaycheckModule();
    auto& m = PaycheckModule();
    for (std::uint32_t id = 1; id <= kEmployees; ++id) {
        PayListEntry e;
        e.EmployeeID = id;
        e.Name = "Employee " + std::to_string(id);
        m.PayListQueue.add(e);
    }
    m.FIRSTCHECK = 5001;
    m.CHECKDATE = make_date(6, 20, 2024);
    m.CheckFormat = "6100";
    DECIMALVARIABLE = Decimal(0);
    PrintCheckServer();
    data::close_thread_connection();
}

int run_child(const fs::path& folder, const fs::path& tmp, std::size_t bytes = 0) {
    std::vector<std::string> variables{std::string(kFolder) + "=" + folder.string(),
                                       "TMPDIR=" + tmp.string()};
    if (bytes) variables.push_back(std::string(kPastBytes) + "=" + std::to_string(bytes));
    const pid_t pid = qal::testing::spawn_self({"CheckPdfsKillChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

// A check's file with its document id (random to each writing) read as "/ID".
std::string undated(const fs::path& file) {
    std::string text = read_binary(file.string()).bytes;
    const std::size_t at = text.find("/ID [<");
    if (at != std::string::npos) text.erase(at + 3, text.find(']', at) - at - 2);
    return text;
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

class CheckPdfsKillTest : public PaycheckFixture {};

TEST_F(CheckPdfsKillTest, AKilledCutLeavesEachCheckWholeOrNoneAndTheRerunCutsTheSameFiles) {
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 1; id <= kEmployees; ++id) {
        add_employee(id, ("Employee " + std::to_string(id)).c_str());
        ids.push_back(id);
    }
    post_payroll(ids);
    const fs::path checks = fs::path(CheckFileFolder()).lexically_relative(company.folder());
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto check = [&](std::uint32_t k) {
        return checks / ("Paycheck #" + std::to_string(5000 + k) + ".pdf");
    };
    // Each run's company a copy of its own, with an earlier printing's file of every check.
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        fs::create_directories(to / checks);
        for (std::uint32_t k = 1; k <= kEmployees; ++k)
            EXPECT_TRUE(qal::testing::plant_file((to / check(k)).string(), kEarlier).ok());
        return to;
    };
    const fs::path clean = copy("clean");
    ASSERT_EQ(run_child(clean, root / "clean-tmp"), 0);
    std::vector<std::string> expected{""};
    std::vector<std::size_t> size{0};
    for (std::uint32_t k = 1; k <= kEmployees; ++k) {
        expected.push_back(undated(clean / check(k)));
        size.push_back(fs::file_size(clean / check(k)));
        ASSERT_GT(size[k], size[k - 1]) << k;  // each check's file larger than the one before
        ASSERT_NE(expected[k], kEarlier) << k;
        if (core::test::have_pdftotext()) {
            EXPECT_NE(core::test::pdf_text((clean / check(k)).string()).find("Check " + std::to_string(k)),
                      std::string::npos)
                << k;
        }
    }
    const std::vector<std::string> left = files_under(clean);
    EXPECT_EQ(files_under(root / "clean-tmp"), std::vector<std::string>{});

    // Killed in check k's file: past half of it, or at its last byte.
    const std::pair<std::uint32_t, std::size_t> points[] = {
        {1, size[1] / 2}, {3, (size[2] + size[3]) / 2}, {3, size[3] - 1}, {kEmployees, size[kEmployees] - 1}};
    for (const auto& [k, at] : points) {
        SCOPED_TRACE("killed past " + std::to_string(at) + " bytes, in check " + std::to_string(k));
        const std::string name = "kill" + std::to_string(at);
        const fs::path folder = copy(name), tmp = root / (name + "-tmp");
        const int killed = run_child(folder, tmp, at);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        for (std::uint32_t c = 1; c <= kEmployees; ++c) {
            SCOPED_TRACE("check " + std::to_string(c));
            const fs::path file = folder / check(c);
            if (c < k) {
                EXPECT_EQ(undated(file), expected[c]);  // cut before the kill
            } else if (c > k) {
                EXPECT_EQ(read_binary(file.string()).bytes, kEarlier);  // not reached
            } else if (fs::exists(file)) {
                EXPECT_EQ(read_binary(file.string()).bytes, kEarlier);  // whole, or not there
            }
        }

        ASSERT_EQ(run_child(folder, tmp), 0);
        for (std::uint32_t c = 1; c <= kEmployees; ++c) {
            const fs::path file = folder / check(c);
            EXPECT_EQ(undated(file), expected[c]) << c;
            struct stat st {};
            ASSERT_EQ(::stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u) << c;
        }
        EXPECT_EQ(files_under(folder), left);  // no work file
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace check_pdfs_kill
}  // namespace qal::paychecks::testing
