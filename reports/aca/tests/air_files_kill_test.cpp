// The Forms 1094-C/1095-C upload killed while its request is written, at byte counts spread over
// the file, puts nothing in place and leaves nothing in the temporary folder once it is run again;
// the rerun writes the pair an uninterrupted run writes, owner-only. A request put in place
// without its manifest (a run killed between the two) is taken away by the next run, unless a run
// still going is writing that manifest. The runs are child processes: this test program started
// again on the AirFilesKillChild test, which may write only so many bytes to any one file once
// the company is open: the system kills it (SIGXFSZ) as that byte is written.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"
#include "reports/aca/CreateHealthCoverageXML.h"
#include "reports/aca/tests/aca_company.h"
#include "testing/data/sign_in_folder.h"
#include "testing/killed_writer.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::aca::testing {
namespace air_kill {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "QALPR_AIR_KILL_FOLDER";
constexpr const char* kPastBytes = "QALPR_AIR_KILL_BYTES";
constexpr std::uint32_t kEmployees = 40;
constexpr const char* kCode = "AB1CD";

void cover_the_year() {
    HealthCoverage() = HealthCoverageState{};
    HealthCoverage().REPORTYEAR = 2025;
    HealthCoverage().FORMFAMILY = 'C';
    COMPANYNAME = "Smith & Sons, Inc.";
    auto& q = HealthCoverage().EmployeeTagQueue;
    q.free();
    for (std::uint32_t id = 1; id <= kEmployees; ++id)
        q.add(EmployeeTagRow{.TAG = 1, .TAGICON = 2, .EMPLOYEEID = id});
}

// The child: the upload of every employee into the environment's company folder.
TEST(AirFilesKillChild, Run) {
    const char* folder = std::getenv(kFolder);
    if (!folder) GTEST_SKIP() << "run by the kill test only";
    framework::ScriptedSession s;
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    cover_the_year();
    ASSERT_TRUE(FetchFilerRow());
    qal::testing::die_past_bytes_named_by(kPastBytes);
    const AirFiles files = CreateHealthCoverageXML(kCode);
    EXPECT_TRUE(files.ok) << files.error;
    data::close_thread_connection();
}

int run_child(const fs::path& folder, const fs::path& tmp, std::size_t bytes = 0) {
    std::vector<std::string> variables{std::string(kFolder) + "=" + folder.string(),
                                       "TMPDIR=" + tmp.string()};
    if (bytes) variables.push_back(std::string(kPastBytes) + "=" + std::to_string(bytes));
    const pid_t pid = qal::testing::spawn_self({"AirFilesKillChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

// Everything under folder, by its name inside it, folders too; an upload's run stamp
// (yyyymmddThhmmss000Z) read as "<stamp>".
std::vector<std::string> names_under(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::string name = it->path().lexically_relative(folder).string();
        const std::string upload = std::string("1094C_Request_") + kCode + "_";
        if (name.starts_with(upload) && name.size() >= upload.size() + 19)
            name.replace(upload.size(), 19, "<stamp>");
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The upload's two files in folder; "" for one not there.
std::pair<fs::path, fs::path> upload_in(const fs::path& folder) {
    fs::path request, manifest;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("1094C_Request_") || !name.ends_with(".xml")) continue;
        (name.ends_with("-Manifest.xml") ? manifest : request) = e.path();
    }
    return {request, manifest};
}

// The file with what two runs write differently cut out of the elements named: the time of day
// in the employer's name line, the transmission's id and time, the request's name (which holds
// that time) and its checksum (checked on its own).
std::string undated(const fs::path& file, std::initializer_list<const char*> tags) {
    std::string text = read_binary(file.string()).bytes;
    for (const char* tag : tags) {
        const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
        int found = 0;
        for (std::size_t a = text.find(open); a != std::string::npos; a = text.find(open, a + 1), ++found) {
            const std::size_t b = text.find(close, a);
            if (b == std::string::npos) break;
            text.erase(a + open.size(), b - a - open.size());
        }
        EXPECT_GT(found, 0) << tag;
    }
    return text;
}
std::string undated_request(const fs::path& request) {
    return undated(request, {"p1:BusinessNameLine2Txt"});
}
std::string undated_manifest(const fs::path& manifest) {
    return undated(manifest, {"UniqueTransmissionId", "irs:Timestamp", "DocumentSystemFileNm",
                              "irs:ChecksumAugmentationNum"});
}

// The manifest's checksum and size of the request, redone outside.
void expect_manifest_describes(const fs::path& request, const fs::path& manifest) {
    std::string redone;
    ASSERT_EQ(
        run_and_capture({"python3", "-c",
                         "import hashlib,sys;d=open(sys.argv[1],'rb').read();"
                         "print('<irs:ChecksumAugmentationNum>'+hashlib.sha256(d).hexdigest().upper()+'<',"
                         "'<AttachmentByteSizeNum>'+str(len(d))+'<')",
                         request.string()},
                        redone),
        0);
    const std::string m = read_binary(manifest.string()).bytes;
    const std::size_t space = redone.find(' ');
    EXPECT_NE(m.find(redone.substr(0, space)), std::string::npos) << redone;
    EXPECT_NE(m.find(redone.substr(space + 1, redone.size() - space - 2)), std::string::npos) << redone;
    EXPECT_NE(m.find("<DocumentSystemFileNm>" + request.filename().string() + "<"), std::string::npos);
}

unsigned mode_of(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

class AirFilesKillTest : public AcaCompanyTest {
  protected:
    void SetUp() override {
        AcaCompanyTest::SetUp();
        for (std::uint32_t id = 1; id <= kEmployees; ++id) {
            const std::string n = std::to_string(id);
            const std::string last = "Zimmermann-Ostrow" + n;
            add_employee(
                {.id = id,
                 .first = "Alexandria",
                 .middle = "Q",
                 .last = last.c_str(),
                 .ssn = static_cast<std::int32_t>(700100000 + id),
                 .line14 = id % 2 ? "1E all year" : "Different by month",
                 .months14 = {"1B", "1B", "1H", "1E", "1E", "1E", "1E", "1E", "1E", "1E", "1E", "1E"},
                 .line16 = "2C all year",
                 .start_month = "01",
                 .premium_all = "99.50"});
        }
    }
};

// Killed in the request's first bytes, in its first form, at points through its forms and in its
// last bytes; the last point is found from the uninterrupted run's request.
TEST_F(AirFilesKillTest, AKilledUploadPutsNothingInPlaceAndTheRerunWritesTheSamePair) {
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        return to;
    };
    const fs::path clean = copy("clean");
    ASSERT_EQ(run_child(clean, root / "clean-tmp"), 0);
    const auto [request, manifest] = upload_in(clean);
    ASSERT_FALSE(request.empty() || manifest.empty());
    const std::size_t size = read_binary(request.string()).bytes.size();
    ASSERT_GT(size, 40000u);
    const std::string expected = undated_request(request), expected_manifest = undated_manifest(manifest);
    ASSERT_NO_FATAL_FAILURE(expect_manifest_describes(request, manifest));
    const std::vector<std::string> left = names_under(clean);

    for (const std::size_t at : {std::size_t{1}, std::size_t{100}, std::size_t{2000}, std::size_t{10000},
                                 size / 3, size / 2, size * 4 / 5, size - 1}) {
        SCOPED_TRACE("killed past " + std::to_string(at) + " bytes of " + std::to_string(size));
        const std::string name = "kill" + std::to_string(at);
        const fs::path folder = copy(name);
        const fs::path tmp = root / (name + "-tmp");
        const int killed = run_child(folder, tmp, at);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        const auto [r, m] = upload_in(folder);
        EXPECT_TRUE(r.empty() && m.empty()) << r << " " << m;  // nothing put in place

        ASSERT_EQ(run_child(folder, tmp), 0);
        const auto [again, again_manifest] = upload_in(folder);
        ASSERT_FALSE(again.empty() || again_manifest.empty());
        EXPECT_EQ(undated_request(again), expected);
        EXPECT_EQ(undated_manifest(again_manifest), expected_manifest);
        expect_manifest_describes(again, again_manifest);
        EXPECT_EQ(mode_of(again), 0600u);
        EXPECT_EQ(mode_of(again_manifest), 0600u);
        EXPECT_EQ(names_under(folder), left);  // no work file
        // No run's folder or file; the test program's own folder for each child it starts aside.
        for (const auto& e : fs::directory_iterator(tmp)) {
            if (e.path().filename().string().starts_with("qalpr-test-user.")) continue;
            EXPECT_TRUE(e.is_directory() && fs::is_empty(e.path())) << e.path();
        }
        fs::remove_all(folder);
    }
}

// What a run killed between putting its request in place and putting its manifest there leaves:
// a request alone, maybe with its manifest's work file. The next run takes both away, and leaves
// an earlier whole pair and the request of a run still writing its manifest.
TEST_F(AirFilesKillTest, ARequestLeftWithoutItsManifestIsTakenAwayByTheNextRun) {
    cover_the_year();
    ASSERT_TRUE(FetchFilerRow());
    const fs::path folder = clip(DATAPATH);
    const std::string killed = "1094C_Request_AB1CD_20250110T081500000Z.xml";
    const std::string earlier = "1094C_Request_AB1CD_20250105T093000000Z.xml";
    const std::string going = "1094C_Request_AB1CD_20250111T120000000Z.xml";
    ASSERT_TRUE(qal::testing::plant_file((folder / killed).string(), "<killed request/>").ok());
    ASSERT_TRUE(
        qal::testing::plant_file((folder / (killed + "-Manifest.xml.part-aaaaaaaaaa")).string(), "<half")
            .ok());
    ASSERT_TRUE(qal::testing::plant_file((folder / earlier).string(), "<earlier request/>").ok());
    ASSERT_TRUE(qal::testing::plant_file((folder / (earlier + "-Manifest.xml")).string(), "<earlier/>").ok());
    ASSERT_TRUE(qal::testing::plant_file((folder / going).string(), "<request of a run going/>").ok());
    // Another run's manifest, named from the start as the upload's writer names its pair.
    WholeFile still_writing((folder / (going + "-Manifest.xml")).string(), FileAccess::OwnerOnly,
                            FileSync::ToDisk, WorkFile::Named);
    ASSERT_TRUE(still_writing.open().ok());

    const AirFiles files = CreateHealthCoverageXML(kCode);
    ASSERT_TRUE(files.ok) << files.error;
    EXPECT_FALSE(fs::exists(folder / killed));
    EXPECT_FALSE(fs::exists(folder / (killed + "-Manifest.xml.part-aaaaaaaaaa")));
    EXPECT_EQ(read_binary((folder / earlier).string()).bytes, "<earlier request/>");
    EXPECT_EQ(read_binary((folder / (earlier + "-Manifest.xml")).string()).bytes, "<earlier/>");
    EXPECT_EQ(read_binary((folder / going).string()).bytes, "<request of a run going/>");
    EXPECT_TRUE(fs::exists(still_writing.work_path()));
    EXPECT_TRUE(fs::exists(files.request));
    EXPECT_TRUE(fs::exists(files.manifest));
    still_writing.discard();
}

}  // namespace
}  // namespace air_kill
}  // namespace qal::reports::aca::testing
