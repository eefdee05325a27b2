// A W-2 electronic file killed while it is written, at record counts spread over the file, leaves
// last year's file at its name whole and nothing of the killed run beside it nor in the run's
// temporary folder; where the file system has no unnamed files, only a work file the rerun takes
// away. The rerun writes the file an uninterrupted run writes, owner-only. The runs are child
// processes: this test program started again on the W2EfileChild test, which may write only so
// many bytes to any file once it agrees to replace the earlier file: the system kills it
// (SIGXFSZ) as the record at that count is written.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/data/database.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "reports/w2/tests/w2_company.h"
#include "testing/data/sign_in_folder.h"
#include "testing/killed_writer.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::w2::testing {
namespace efile_kill {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "QALPR_EFILE_KILL_FOLDER";
constexpr const char* kDefinition = "QALPR_EFILE_KILL_DEFINITION";
constexpr const char* kPastBytes = "QALPR_EFILE_KILL_BYTES";
constexpr const char* kNamedOnly = "QALPR_EFILE_KILL_NAMED";  // as on a file system without unnamed files
constexpr std::uint32_t kEmployees = 30;
constexpr std::size_t kRecord = 514;  // 512 characters and CR LF
constexpr const char* kFile = "w2.txt";
constexpr const char* kLastYear = "last year's upload\r\n";

// The child's session: once the run agrees to replace the earlier file, every file it writes may
// grow to the bytes the environment names and no further.
class KilledSession : public framework::ScriptedSession {
  public:
    unsigned answer_message(const MessageRequest& m) override {
        const unsigned answer = ScriptedSession::answer_message(m);
        if (m.text.find("Replace it?") != std::string::npos)
            qal::testing::die_past_bytes_named_by(kPastBytes);
        return answer;
    }
};

// The child: the definition's W-2 run, its electronic file written into the environment's folder.
TEST(W2EfileChild, Run) {
    const char* folder = std::getenv(kFolder);
    const char* id = std::getenv(kDefinition);
    if (!folder || !id) GTEST_SKIP() << "run by the kill test only";
    std::optional<NamedWorkFilesOnly> named;
    if (std::getenv(kNamedOnly)) named.emplace();
    siblings::register_stand_ins();
    posting::register_posting_control();
    ProcedureTable::instance().remove("GETSSLIMIT");
    ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &WageBase});
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    KilledSession s;
    for (const char* w :
         {"PrintW2Server", "PrintW2", "PrintW3", "PrintW24Up", "PrintW2DoubleWide", "PrintW2SelfMailer"})
        s.on_window(w, [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", report::PreviewAnswer{});
    s.always_message("Replace it?", "Yes");
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    // The definition names this copy's own file.
    PRLIM.LimitID = static_cast<std::uint32_t>(std::atoi(id));
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    const std::string target = std::string(folder) + "^" + kFile;
    ASSERT_LE(target.size(), decltype(PRLIM.W2Filename)::width) << target;
    PRLIM.W2Filename = target;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    GLO.PRINTPREVIEW = 1;
    EXECPR = 1;
    CURRENTFISCALPERIOD = 7;
    ReportFilter = id;
    // The year's run stores the W-2s the file is made of, then writes it.
    (void)ProcedureTable::instance().call("PrintW2Server");
    data::close_thread_connection();
}

int run_child(const fs::path& folder, const fs::path& tmp, std::uint32_t id, bool named_only,
              std::size_t bytes = 0) {
    std::vector<std::string> variables{std::string(kFolder) + "=" + folder.string(),
                                       std::string(kDefinition) + "=" + std::to_string(id),
                                       "TMPDIR=" + tmp.string()};
    if (bytes) variables.push_back(std::string(kPastBytes) + "=" + std::to_string(bytes));
    if (named_only) variables.push_back(std::string(kNamedOnly) + "=1");
    const pid_t pid = qal::testing::spawn_self({"W2EfileChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The file's records with the run's date and time (positions 497-510) blanked: the one thing two
// runs may write differently.
std::vector<std::string> undated_records(const fs::path& file) {
    const std::string bytes = read_binary(file.string()).bytes;
    EXPECT_EQ(bytes.size() % kRecord, 0u) << bytes.size();
    std::vector<std::string> records;
    for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
        std::string r = bytes.substr(at, kRecord);
        r.replace(496, 14, 14, ' ');
        records.push_back(r);
    }
    return records;
}

class W2EfileKillTest : public W2Company {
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

TEST_F(W2EfileKillTest, AKilledFileLeavesLastYearsWholeAndTheRerunWritesTheSameFile) {
    ASSERT_NO_FATAL_FAILURE(add_july());
    const std::uint32_t id = add_definition([] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
    });
    data::close_thread_connection();
    qal::testing::TempFolder root;
    // Each run's company a copy of its own, last year's file at the name, and a temporary folder
    // of its own.
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        EXPECT_TRUE(qal::testing::plant_file((to / kFile).string(), kLastYear).ok());
        return to;
    };

    const fs::path clean = copy("clean");
    ASSERT_EQ(run_child(clean, root / "clean-tmp", id, false), 0);
    const std::vector<std::string> expected = undated_records(clean / kFile);
    // The submitter, the employer, a wage record an employee, the totals, the end.
    ASSERT_EQ(expected.size(), 2 + kEmployees + 2) << expected.size();
    EXPECT_EQ(expected.front().substr(0, 2), "RA");
    EXPECT_EQ(expected.back().substr(0, 2), "RF");
    const std::vector<std::string> left = files_under(clean);
    EXPECT_EQ(files_under(root / "clean-tmp"), std::vector<std::string>{});

    // Killed in the submitter record, the employer's, the first employee's, midway, in the last
    // employee's and in the final record; on named work files, in the first employee's and the
    // final record.
    const std::size_t last = expected.size() - 1;
    const struct {
        bool named_only;
        std::size_t records;
    } kills[] = {{false, 0},        {false, 1},    {false, 2}, {false, 16},
                 {false, last - 2}, {false, last}, {true, 2},  {true, last}};
    for (const auto& k : kills) {
        SCOPED_TRACE("killed in record " + std::to_string(k.records + 1) +
                     (k.named_only ? ", named work files" : ""));
        const std::string name = "kill" + std::to_string(k.records) + (k.named_only ? "n" : "");
        const fs::path folder = copy(name), tmp = root / (name + "-tmp");
        const std::size_t bytes = k.records * kRecord + kRecord / 2;
        const int killed = run_child(folder, tmp, id, k.named_only, bytes);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        EXPECT_EQ(read_binary((folder / kFile).string()).bytes, kLastYear);  // last year's whole
        // Killed as it wrote that record: a named work file holds the records before it and half
        // of it; an unnamed one left nothing.
        std::size_t work = 0;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with(std::string(kFile) + ".part-")) {
                ++work;
                EXPECT_EQ(fs::file_size(e.path()), bytes) << e.path();
            }
        EXPECT_EQ(work, k.named_only ? 1u : 0u);
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});

        ASSERT_EQ(run_child(folder, tmp, id, k.named_only), 0);
        EXPECT_EQ(undated_records(folder / kFile), expected);
        EXPECT_EQ(files_under(folder), left);  // no work file
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        struct stat st {};
        ASSERT_EQ(::stat((folder / kFile).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace efile_kill
}  // namespace qal::reports::w2::testing
