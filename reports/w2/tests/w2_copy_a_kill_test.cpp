// A Copy A run killed while it draws its pages, run again in the same folder, prints the PDF an
// uninterrupted run prints and leaves nothing of the killed run: no page file, no work file beside
// the PDF, the PDF owner-only. The runs are child processes: this test program started again on the
// W2CopyAChild test, killed by this one as the count of its page files reaches each point.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "reports/w2/tests/w2_company.h"
#include "testing/data/sign_in_folder.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::w2::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKillFolder = "QALPR_W2_KILL_FOLDER";
constexpr const char* kKillDefinition = "QALPR_W2_KILL_DEFINITION";
// Two forms a page: with the totalling form, 31 pages of Copy A.
constexpr std::uint32_t kEmployees = 60;
constexpr const char* kPdf = "W2 Copy A.pdf";

// The child: runs the definition of the company in the environment's folder, Copy A to its PDF.
TEST(W2CopyAChild, Run) {
    const char* folder = std::getenv(kKillFolder);
    const char* id = std::getenv(kKillDefinition);
    if (!folder || !id) GTEST_SKIP() << "run by the kill test only";
    siblings::register_stand_ins();
    posting::register_posting_control();
    ProcedureTable::instance().remove("GETSSLIMIT");
    ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &WageBase});
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    framework::ScriptedSession s;
    for (const char* w :
         {"PrintW2Server", "PrintW2", "PrintW3", "PrintW24Up", "PrintW2DoubleWide", "PrintW2SelfMailer"})
        s.on_window(w, [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", [](const report::PreviewRequest& r) {
        return report::PreviewAnswer{.make_pdf = r.title == "PrintW2"};
    });
    s.on_file_dialog("PDF File Name and Location", (fs::path(folder) / kPdf).string());
    s.always_message("View PDF?", "No");
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    PDFPATH = folder;
    GLO.PRINTPREVIEW = 1;
    EXECPR = 1;
    CURRENTFISCALPERIOD = 7;
    ReportFilter = id;
    const auto r = ProcedureTable::instance().call("PrintW2Server");
    EXPECT_TRUE(std::holds_alternative<Value>(r));
    data::close_thread_connection();
}

pid_t start_child(const fs::path& folder, const fs::path& tmp, std::uint32_t id) {
    return qal::testing::spawn_self(
        {"W2CopyAChild.Run",
         {std::string(kKillFolder) + "=" + folder.string(),
          std::string(kKillDefinition) + "=" + std::to_string(id), "TMPDIR=" + tmp.string()}});
}

int run_child(const fs::path& folder, const fs::path& tmp, std::uint32_t id) {
    const pid_t pid = start_child(folder, tmp, id);
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t page_files(const fs::path& tmp) {
    std::size_t n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(tmp, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".wmf") ++n;
    return n;
}

// Starts the run and kills it once it has drawn `pages` pages; the child's wait status.
int killed_at(const fs::path& folder, const fs::path& tmp, std::uint32_t id, std::size_t pages) {
    const pid_t pid = start_child(folder, tmp, id);
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (page_files(tmp) >= pages) {
            ::kill(pid, SIGKILL);
            return qal::testing::wait_for(pid);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return status;
}

std::string pdf_text(const fs::path& pdf) {
    std::string text;
    EXPECT_EQ(run_and_capture({"pdftotext", "-layout", pdf.string(), "-"}, text, true), 0) << text;
    return text;
}

class W2CopyAKillTest : public W2Company {
  protected:
    // Employees after the fixture's three, to kEmployees, each paid one handcheck in July.
    void add_july() {
        int check = 7000;
        for (std::uint32_t e = 4; e < 4 + kEmployees - 3; ++e) {
            const std::string n = std::to_string(e);
            ASSERT_TRUE(posting::sample::write_employee({e, "Zimmermann-Ostrow" + n, "Single", 52}));
            PRE.EmployeeID = e;
            ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
            PRE.FirstName = "Alexandria";
            PRE.Status = 1;
            PRE.FICA = 1;
            PRE.SSN = static_cast<std::int32_t>(700100000 + e);
            PRE.Address1 = n + " Quarry Road";
            PRE.City = "Austin";
            PRE.State = "TX";
            PRE.Zip = "78701";
            ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
            posting::sample::SampleLine l;
            l.type = 2;
            l.hours = Decimal(40);
            l.rate = D("25.00") + Decimal(e) / 100;
            l.state = "TX";
            const Day date = make_date(7, 12, 2024);
            const auto t = posting::sample::write_timesheet(7, e, date, {l}, "H");
            ASSERT_NE(t, 0u);
            PRTH.TimesheetID = t;
            ASSERT_EQ(Access_PRTimHd().Fetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
            PRTH.CheckNo = std::to_string(++check);
            PRTH.CHECKDATE = date;
            PRTH.FEDERAL = D("0");
            PRTH.LOCAL = D("0");
            PRTH.NETPAY = l.rate * 40;
            ASSERT_EQ(Access_PRTimHd().Update(), data::Level::Benign);
        }
        posting::sample::tag_batches({7});
        CURRENTFISCALPERIOD = 7;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }
};

// The pages a run is killed at, thirty in all, a group to each test of its own: each run takes
// seconds under the address sanitizer. The last point comes once every page is drawn.
const std::vector<std::size_t> kKillPages[] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {21, 22, 23, 24, 25, 26, 27, 28, 29, 31},
};

class W2CopyAKillPoints : public W2CopyAKillTest, public ::testing::WithParamInterface<int> {};

TEST_P(W2CopyAKillPoints, AKilledRunRunAgainPrintsTheSamePdfAndLeavesNothing) {
    ASSERT_NO_FATAL_FAILURE(add_july());
    const std::uint32_t id = add_definition();
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        return to;
    };

    // The uninterrupted run: what every rerun prints and leaves.
    const fs::path clean = copy("clean");
    const fs::path clean_tmp = root / "clean-tmp";
    ASSERT_EQ(run_child(clean, clean_tmp, id), 0);
    const std::string expected = pdf_text(clean / kPdf);
    ASSERT_NE(expected.find("700-10-0059"), std::string::npos) << expected;
    std::string info;
    ASSERT_EQ(run_and_capture({"pdfinfo", (clean / kPdf).string()}, info, true), 0) << info;
    EXPECT_NE(info.find("Pages:           31\n"), std::string::npos) << info;
    const std::vector<std::string> left = files_under(clean);
    EXPECT_EQ(files_under(clean_tmp), std::vector<std::string>{});

    for (const std::size_t at : kKillPages[GetParam()]) {
        SCOPED_TRACE("killed at page " + std::to_string(at));
        const std::string name = "kill" + std::to_string(at);
        const fs::path folder = copy(name);
        const fs::path tmp = root / (name + "-tmp");
        const int killed = killed_at(folder, tmp, id, at);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed;
        EXPECT_GE(page_files(tmp), at);           // killed with its pages drawn, for the rerun to take
        EXPECT_FALSE(fs::exists(folder / kPdf));  // no partial PDF at the target

        ASSERT_EQ(run_child(folder, tmp, id), 0);
        EXPECT_EQ(pdf_text(folder / kPdf), expected);
        EXPECT_EQ(files_under(folder), left);                     // no work file
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});  // no page file
        struct stat st {};
        ASSERT_EQ(::stat((folder / kPdf).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        fs::remove_all(folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, W2CopyAKillPoints, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace qal::reports::w2::testing
