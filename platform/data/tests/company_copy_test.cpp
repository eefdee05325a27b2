// A company copied to the other backend and back, and the pre-posting backup, hold every row.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <map>
#include <set>

#include "platform/data/backend.h"
#include "platform/data/file_bodies.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/runtime/files.h"
#include "testing/killed_writer.h"

namespace qal::test {
namespace {

using data::Level;

class CompanyCopyTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        const char* states[] = {"CA", "TX", "NY", "OH"};
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(Access_PRTaxTbl().PrimeRecord(), Level::Benign);
            PRTT.StateID = states[i % 4];
            PRTT.ADDITIVEAMOUNT = Decimal::from_parts(123456 + i, 2);
            PRTT.GAADD1 = Decimal::from_parts(12345 + i, 4);
            ASSERT_EQ(Access_PRTaxTbl().TryInsert(), Level::Benign) << data::error();
        }
        PRTT.TABLEID = 7;  // a gap in the row numbers: the copy keeps the rows' order, not their numbers
        ASSERT_EQ(Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID), Level::Benign);
        ASSERT_EQ(Access_PRTaxTbl().TryDelete(), Level::Benign);
    }
    ~CompanyCopyTest() override {
        data::close_thread_connection();
        for (const std::string& s : schemas_)
            (void)PostgresSql("public", "DROP SCHEMA IF EXISTS \"" + s + "\" CASCADE");
    }
    // A new company folder on the given backend; "" when there is no server for it.
    std::string Folder(const std::string& name, Engine engine) {
        const auto path = others_.path() / name;  // beside the company, never inside it
        std::filesystem::create_directories(path);
        if (engine == Engine::PostgreSQL) {
            const std::string schema = UsePostgres(path);
            if (schema.empty()) return "";
            schemas_.push_back(schema);
        }
        return path.string();
    }

    // The kill test of one group of kill points (below).
    void KilledCopies(int group);

    qal::testing::TempFolder others_;
    std::vector<std::string> schemas_;
};

TEST_P(CompanyCopyTest, CopiesToTheOtherBackendAndBackRowForRow) {
    const Engine other = postgres() ? Engine::SQLite : Engine::PostgreSQL;
    const std::string there = Folder("there", other);
    if (there.empty()) GTEST_SKIP() << kNoServer;
    const std::string back = Folder("back", GetParam());
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(folder_.path().string(), there, report)) << report.why;
    EXPECT_EQ(report.rows, 39);
    ASSERT_TRUE(data::copy_company(there, back, report)) << report.why;
    EXPECT_EQ(report.rows, 39);

    data::Outcome o;
    auto original = data::open_company_backend(folder_.path().string(), o);
    auto returned = data::open_company_backend(back, o);
    ASSERT_TRUE(original && returned) << o.driver_message;
    EXPECT_EQ(data::compare_companies(*original, *returned), "");

    // A company that holds rows is not copied over.
    EXPECT_FALSE(data::copy_company(folder_.path().string(), there, report));
    EXPECT_NE(report.why.find("already holds data"), std::string::npos) << report.why;
    EXPECT_FALSE(data::copy_company(there, there, report));
}

TEST_P(CompanyCopyTest, TheCompareFindsAChangedRow) {
    const std::string copy = Folder("copy", GetParam());
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(folder_.path().string(), copy, report)) << report.why;
    PRTT.TABLEID = 20;
    ASSERT_EQ(Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID), Level::Benign);
    PRTT.ADDITIVEAMOUNT = Decimal::from_parts(1, 2);
    ASSERT_EQ(Access_PRTaxTbl().TryUpdate(), Level::Benign);
    data::Outcome o;
    auto original = data::open_company_backend(folder_.path().string(), o);
    auto copied = data::open_company_backend(copy, o);
    ASSERT_TRUE(original && copied) << o.driver_message;
    EXPECT_NE(data::compare_companies(*original, *copied).find("PRTaxTbl: row 19 differs"),
              std::string::npos);
}

// A long copy tells each data file as it is copied and again as it is compared, with its rows.
TEST_P(CompanyCopyTest, ACopyTellsEachDataFileAsItGoes) {
    const std::string copy = Folder("copy", GetParam());
    std::vector<std::string> steps;
    const std::size_t total = data::declared_files().size();
    std::size_t copied = 0, compared = 0;
    const auto progress = [&](const data::CopyStep& s) {
        EXPECT_EQ(s.total, total);
        EXPECT_EQ(s.done, ++(s.comparing ? compared : copied)) << s.file;
        if (s.rows)
            steps.push_back(std::string(s.comparing ? "compared " : "copied ") + std::string(s.file) + " " +
                            std::to_string(s.rows));
    };
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(folder_.path().string(), copy, report, progress)) << report.why;
    EXPECT_EQ(copied, total);
    EXPECT_EQ(compared, total);
    EXPECT_EQ(steps, (std::vector<std::string>{"copied PRTaxTbl 39", "compared PRTaxTbl 39"}));
}

// The company folder's own files come along, and stored paths into the old folder point into
// the new one; a path elsewhere, or a text that only looks like one, stays as it was.
TEST_P(CompanyCopyTest, TheFolderFilesComeAlongAndStoredPathsFollowThem) {
    namespace fs = std::filesystem;
    const fs::path from = folder_.path();
    const auto write = [](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    };
    write(from / "Attachments" / "00000001.pdf", "%PDF-1.4 attachment");
    write(from / "Checks" / "ADM" / "Paycheck.pdf", "%PDF-1.4 checks");
    write(from / "PrintPRCheckVL.rpt", "<layout/>");
    write(from / "suite.ini", "[Company]\nCompany ID=ACME\nLogo=" + (from / "logo.png").string() + "\n");
    write(from / "logo.png", "png");
    fs::create_directories(from / "Checks" / "Empty");
    const struct {
        const char* caption;
        std::string file;
        std::string after;  // "" when it stays
    } images[] = {
        {"in the folder", (from / "Attachments" / "00000001.pdf").string(), "Attachments/00000001.pdf"},
        {"the folder itself", from.string(), "."},
        {"elsewhere", "/srv/shared/scan.pdf", ""},
        {"a sibling folder", from.string() + "-old/x.pdf", ""},
    };
    for (const auto& i : images) {
        Access_Images().Clear();
        ASSERT_EQ(Access_Images().PrimeAutoInc(), Level::Benign);
        IMG.CAPTION = i.caption;
        IMG.FILENAME = i.file;
        ASSERT_EQ(Access_Images().TryInsert(), Level::Benign) << data::error();
    }
    Access_GLBank().Clear();
    GLBK.Account = "1000";
    GLBK.LayoutFile = (from / "PrintPRCheckVL.rpt").string();
    ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign) << data::error();

    // A time import definition keeps a long file name in two fields, the first filled to its
    // width; the cut may fall on a space. A time-off import keeps its file the same way; a handcheck
    // definition keeps two files there.
    const std::string imports = (from / "Imports").string() + "/";
    ASSERT_LT(imports.size(), 59u);
    const struct {
        std::string kind, first, second;
        std::uint32_t id = 0;
    } limits_in[] = {
        {"Timesheet Import", std::string(70, 'x') + ".txt", ""},
        {"Timesheet Import", std::string(59 - imports.size(), 'y') + " time clock.csv", ""},
        {"Time Off Import", std::string(59 - imports.size(), 'z') + " time off.csv", ""},
        {"Handcheck Import", "h.csv", "d.csv"},
    };
    std::vector<std::uint32_t> definitions;
    for (const auto& l : limits_in) {
        Access_PRLimits().Clear();
        ASSERT_EQ(Access_PRLimits().PrimeAutoInc(), Level::Benign);
        PRLIM.Report = l.kind;
        const std::string name = imports + l.first;
        PRLIM.W2Filename = l.second.empty() ? name.substr(0, 60) : name;
        PRLIM.Filename = l.second.empty() ? name.substr(60) : imports + l.second;
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign) << data::error();
        definitions.push_back(PRLIM.LimitID);
    }

    const std::string copy = Folder("copy", GetParam());
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(from.string(), copy, report)) << report.why;
    EXPECT_EQ(report.folder_files, 4u);  // the attachment, the checks, the layout, the logo
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    for (const char* name :
         {"Attachments/00000001.pdf", "Checks/ADM/Paycheck.pdf", "PrintPRCheckVL.rpt", "logo.png"})
        EXPECT_EQ(read(fs::path(copy) / name), read(from / name)) << name;
    EXPECT_NE(read(fs::path(copy) / "suite.ini").find("Logo=" + (fs::path(copy) / "logo.png").string()),
              std::string::npos)
        << read(fs::path(copy) / "suite.ini");
    EXPECT_FALSE(fs::exists(fs::path(copy) / "Attachments" / "00000001.pdf.part"));
    EXPECT_TRUE(fs::is_directory(fs::path(copy) / "Checks" / "Empty"));

    ASSERT_TRUE(data::open_company(copy).ok());
    for (const auto& i : images) {
        Access_Images().Set(IMG_KEYRECORDID);
        std::string stored;
        while (Access_Images().Next() == Level::Benign)
            if (IMG.CAPTION.clip() == i.caption) stored = IMG.FILENAME.clip();
        const std::string want = i.after.empty()  ? i.file
                                 : i.after == "." ? copy
                                                  : (fs::path(copy) / i.after).string();
        EXPECT_EQ(stored, want) << i.caption;
    }
    GLBK.Account = "1000";
    ASSERT_EQ(Access_GLBank().TryFetch(GLBK_KEYACCOUNT), Level::Benign);
    EXPECT_EQ(GLBK.LayoutFile.clip(), (fs::path(copy) / "PrintPRCheckVL.rpt").string());
    const std::string copied = copy + "/Imports/";
    for (std::size_t n = 0; n < definitions.size(); ++n) {
        PRLIM.LimitID = definitions[n];
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        const auto& l = limits_in[n];
        if (l.second.empty()) {
            EXPECT_EQ(std::string(PRLIM.W2Filename.view()) + PRLIM.Filename.clip(), copied + l.first) << n;
        } else {
            EXPECT_EQ(PRLIM.W2Filename.clip(), copied + l.first);
            EXPECT_EQ(PRLIM.Filename.clip(), copied + l.second);
        }
    }
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(from.string()).ok());
}

// A copy that cannot stand whole writes nothing: a folder file the new folder already holds, a
// path that would not fit its field there.
TEST_P(CompanyCopyTest, ACopyThatCannotStandWholeLeavesTheNewFolderAsItWas) {
    namespace fs = std::filesystem;
    const fs::path from = folder_.path();
    fs::create_directories(from / "Attachments");
    std::ofstream(from / "Attachments" / "00000001.pdf") << "mine";
    std::ofstream(from / "notes.txt") << "notes";
    const std::string taken = Folder("taken", GetParam());
    std::ofstream(fs::path(taken) / "notes.txt") << "theirs";
    data::CopyReport report;
    EXPECT_FALSE(data::copy_company(from.string(), taken, report));
    EXPECT_NE(report.why.find("already holds notes.txt"), std::string::npos) << report.why;
    EXPECT_FALSE(fs::exists(fs::path(taken) / "Attachments"));

    fs::remove(from / "notes.txt");
    // 250 characters fit the field here, not under a longer folder name.
    Access_GLBank().Clear();
    GLBK.Account = "1000";
    const std::string layout = (from / std::string(249 - from.string().size(), 'x')).string();
    ASSERT_EQ(layout.size(), 250u);
    GLBK.LayoutFile = layout;
    ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign) << data::error();
    const std::string longer = Folder("a-folder-with-a-longer-name", GetParam());
    EXPECT_FALSE(data::copy_company(from.string(), longer, report));
    EXPECT_NE(report.why.find("longer than its field LayoutFile"), std::string::npos) << report.why;
    EXPECT_FALSE(fs::exists(fs::path(longer) / "Attachments"));
    data::Outcome o;
    auto copy = data::open_company_backend(longer, o);
    ASSERT_TRUE(copy) << o.driver_message;
    std::int64_t rows = -1;
    ASSERT_TRUE(copy->ensure_file(GLBank_file).ok());
    ASSERT_TRUE(copy->count(GLBank_file, rows).ok());
    EXPECT_EQ(rows, 0);
}

// A company made before deduction priorities were numbered holds rows sharing one: the copy
// refuses it and says how to mend it, and the company stays as it was.
TEST_P(CompanyCopyTest, ACompanyWhoseRowsBreakANewerKeyIsRefusedWithItsMend) {
    if (postgres()) GTEST_SKIP() << "made on the embedded database";
    for (std::uint32_t employee : {1u, 2u}) {
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), Level::Benign);
        PRED.EmployeeID = employee;
        PRED.DedNumber = 1;
        ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign) << data::error();
    }
    data::close_thread_connection();
    Sql("DROP INDEX \"PREmpD.KEYPRIORITY\"");
    Sql("UPDATE \"PREmpD\" SET \"PRIORITY\" = 0");
    const std::string copy = Folder("copy", GetParam());
    data::CopyReport report;
    EXPECT_FALSE(data::copy_company(folder_.path().string(), copy, report));
    EXPECT_NE(report.why.find("open the company once first"), std::string::npos) << report.why;
    EXPECT_NE(report.why.find("PREmpD"), std::string::npos) << report.why;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
    int shared = -1;
    sqlite3_exec(
        db, "SELECT COUNT(*) FROM \"PREmpD\" WHERE \"PRIORITY\" = 0",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &shared, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(shared, 2);  // the company is not mended behind the clerk's back
}

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

unsigned mode_of(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// The folder files of the copies below: two at the top and two a folder down, one of them large
// enough that a kill can land inside it.
void write_folder_files(const std::filesystem::path& from) {
    namespace fs = std::filesystem;
    fs::create_directories(from / "PDF");
    std::ofstream(from / "Aatrix.txt", std::ios::binary) << "RA900000101 ALVAREZ MARIA\r\n";
    std::ofstream(from / "Wages_Q4.txt", std::ios::binary) << std::string(300000, '9');
    std::ofstream(from / "PDF" / "W2 Report.pdf", std::ios::binary) << "%PDF-1.4 W-2 900-00-0201";
    std::ofstream(from / "PDF" / "W2 Copy A.pdf", std::ios::binary) << "%PDF-1.4 Copy A 900-00-0203";
}

constexpr const char* kFolderFiles[] = {"Aatrix.txt", "Wages_Q4.txt", "PDF/W2 Report.pdf",
                                        "PDF/W2 Copy A.pdf"};

// Names in the new folder that a copy may write at, planted as links to another's file: none is
// written through, and every copied file is a plain file of its owner's alone.
TEST_P(CompanyCopyTest, LinksPlantedInTheNewFolderAreWrittenThroughByNone) {
    namespace fs = std::filesystem;
    const fs::path from = folder_.path();
    write_folder_files(from);
    const std::string copy = Folder("copy", GetParam());
    fs::create_directories(fs::path(copy) / "PDF");
    const fs::path victim = others_ / "important.txt";
    std::ofstream(victim) << "theirs";
    for (const char* name : kFolderFiles)
        for (const char* work : {".part", ".part-aaaaaaaaaa"})
            fs::create_symlink(victim, fs::path(copy) / (std::string(name) + work));
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(from.string(), copy, report)) << report.why;
    EXPECT_EQ(read_all(victim), "theirs");
    for (const char* name : kFolderFiles) {
        SCOPED_TRACE(name);
        const fs::path there = fs::path(copy) / name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(there)));
        EXPECT_EQ(read_all(there), read_all(from / name));
        EXPECT_EQ(mode_of(there), 0600u);
    }
    EXPECT_FALSE(fs::exists(fs::path(copy) / data::kUnfinishedCopyName));
}

// A new folder that is not the user's own, or that others may write, is refused before anything
// is written in it.
TEST_P(CompanyCopyTest, ANewFolderOthersMayWriteIsRefused) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        mode_t mode;
        uid_t owner;
        const char* why;
    } cases[] = {
        {"open to everyone, as an office share", 01777, ::geteuid(), "is writable by others"},
        {"open to its group", 0770, ::geteuid(), "is writable by others"},
        {"another user's", 0755, ::geteuid() + 4242, "is not yours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != ::geteuid() && ::geteuid() != 0) continue;  // only root can give a folder away
        const std::string copy = Folder(
            std::string("share-") + std::to_string(c.mode) + "-" + std::to_string(c.owner), GetParam());
        if (copy.empty()) {
            GTEST_SKIP() << kNoServer;
        }
        ASSERT_EQ(::chmod(copy.c_str(), c.mode), 0);
        if (c.owner != ::geteuid()) {
            ASSERT_EQ(::chown(copy.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
        }
        data::CopyReport report;
        EXPECT_FALSE(data::copy_company(folder_.path().string(), copy, report));
        EXPECT_NE(report.why.find(std::string(c.why) + ": copy into a folder of your own"), std::string::npos)
            << report.why;
        std::vector<fs::path> inside;
        for (const auto& e : fs::directory_iterator(copy))
            if (e.path().filename() != data::kCompanyIniName) inside.push_back(e.path());
        EXPECT_TRUE(inside.empty()) << inside.front();
        (void)::chown(copy.c_str(), ::geteuid(), static_cast<gid_t>(-1));
    }
}

// Where the kill tests below stop a copy: past so many bytes into any one file it writes, a group
// to each test so that the runs share the time. On either backend the points fall in the mark and
// in the folder files (27 bytes to 300,000); on the embedded one the later points fall in the
// database file and its log as the rows go in (about 1.9 and 4 MB).
struct KillPoints {
    std::vector<std::size_t> embedded, server;
};
const KillPoints kKillPoints[] = {
    {{1, 20, 60, 5000, 60000, 119999, 150000, 199999, 250000, 299999},
     {1, 8, 20, 35, 60, 100, 500, 2000, 8000, 20000}},
    {{300001, 400000, 500000, 650000, 800000, 1000000, 1200000, 1400000, 1600000, 1900000},
     {35000, 50000, 70000, 90000, 110000, 119999, 120001, 140000, 160000, 180000}},
    {{2000000, 2200000, 2400000, 2600000, 2800000, 3000000, 3200000, 3500000, 3800000, 4000000},
     {199999, 200001, 220000, 240000, 255000, 270000, 285000, 295000, 299000, 299999}},
};

// The kill tests' folder files: those above and two more of sizes between, so that a kill lands
// with some of them copied and others not.
void write_kill_folder_files(const std::filesystem::path& from) {
    namespace fs = std::filesystem;
    write_folder_files(from);
    fs::create_directories(from / "PDF" / "Checks");
    std::ofstream(from / "PDF" / "Checks" / "12-30-26 201 Alvarez M.pdf", std::ios::binary)
        << std::string(120000, '1');
    std::ofstream(from / "1094C_Request_DEMO1.xml", std::ios::binary) << std::string(200000, '2');
}

// The plain files under folder, by their names inside it.
std::vector<std::string> files_under(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_directory()) files.push_back(it->path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// A copy killed anywhere leaves its mark (or, killed before the mark stands, nothing of the copy),
// never half a file at a folder file's name and nothing in the temporary folder: the folder is
// refused as a company and to a copy of another company, and the same copy again replaces it,
// ending as a copy never stopped does.
void CompanyCopyTest::KilledCopies(int group) {
    namespace fs = std::filesystem;
    const fs::path from = folder_.path();
    write_kill_folder_files(from);
    data::close_thread_connection();
    // The uninterrupted copy: what every copy run again leaves.
    const std::string clean = Folder("clean", GetParam());
    if (clean.empty()) GTEST_SKIP() << kNoServer;
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(from.string(), clean, report)) << report.why;
    const std::vector<std::string> left = files_under(clean);
    ASSERT_EQ(report.folder_files, 6u);

    const auto& points = postgres() ? kKillPoints[group].server : kKillPoints[group].embedded;
    for (const std::size_t bytes : points) {
        SCOPED_TRACE("killed past " + std::to_string(bytes) + " bytes");
        const std::string copy = Folder("copy-" + std::to_string(bytes), GetParam());
        const fs::path tmp = others_ / ("tmp-" + std::to_string(bytes));
        fs::create_directories(tmp);
        ASSERT_TRUE(qal::testing::killed_while_writing(bytes, [&] {
            ::setenv("TMPDIR", tmp.c_str(), 1);
            data::CopyReport r;
            (void)data::copy_company(from.string(), copy, r);
        }));
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        for (const std::string& name : files_under(from)) {
            if (name == data::kCompanyIniName || name.starts_with(data::kDatabaseFileName)) continue;
            const fs::path there = fs::path(copy) / name;
            if (fs::exists(there)) {
                EXPECT_EQ(read_all(there), read_all(from / name)) << name;  // whole or not there
            }
        }
        const auto mark = data::unfinished_copy_of(copy);
        if (mark) {
            EXPECT_EQ(*mark, fs::weakly_canonical(from).string());
            const std::string other = Folder("other-" + std::to_string(bytes), GetParam());
            EXPECT_FALSE(data::copy_company(other, copy, report));
            EXPECT_NE(report.why.find("an unfinished copy: remove the folder or copy again"),
                      std::string::npos)
                << report.why;
            EXPECT_FALSE(data::copy_company(copy, other, report));
            EXPECT_NE(report.why.find("an unfinished copy"), std::string::npos) << report.why;
        } else {  // killed while the mark was written: nothing of the copy is there
            for (const std::string& name : files_under(copy))
                EXPECT_TRUE(name == data::kCompanyIniName || name.starts_with(data::kUnfinishedCopyName))
                    << name;
        }

        const char* was = std::getenv("TMPDIR");
        const std::string before = was ? was : "";
        ::setenv("TMPDIR", tmp.c_str(), 1);
        const bool copied = data::copy_company(from.string(), copy, report);
        if (was)
            ::setenv("TMPDIR", before.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        ASSERT_TRUE(copied) << report.why;
        EXPECT_EQ(report.rows, 39);
        EXPECT_EQ(report.folder_files, 6u);
        EXPECT_FALSE(data::unfinished_copy_of(copy));
        EXPECT_EQ(files_under(copy), left);  // no work file, no mark
        for (const std::string& name : left) {
            if (name == data::kCompanyIniName) continue;  // names the copy's own schema
            const fs::path there = fs::path(copy) / name;
            EXPECT_EQ(mode_of(there), 0600u) << name;
            if (name != data::kDatabaseFileName) {
                EXPECT_EQ(read_all(there), read_all(fs::path(clean) / name)) << name;
            }
        }
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        data::Outcome o;
        auto original = data::open_company_backend(from.string(), o);
        auto copied_company = data::open_company_backend(copy, o);
        ASSERT_TRUE(original && copied_company) << o.driver_message;
        EXPECT_EQ(data::compare_companies(*original, *copied_company), "");
    }
}

TEST_P(CompanyCopyTest, ACopyKilledInItsFirstBytesIsMarkedAndTheSameCopyAgainReplacesIt) {
    KilledCopies(0);
}
TEST_P(CompanyCopyTest, ACopyKilledMidwayIsMarkedAndTheSameCopyAgainReplacesIt) {
    KilledCopies(1);
}
TEST_P(CompanyCopyTest, ACopyKilledInItsLastBytesIsMarkedAndTheSameCopyAgainReplacesIt) {
    KilledCopies(2);
}

// The backup before a posting is an embedded database file that opens as the company.
TEST_P(CompanyCopyTest, TheBackupIsAWholeEmbeddedCopy) {
    const auto path = folder_.path() / "backup" / data::kDatabaseFileName;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(data::thread_backend()->backup(path.string()).ok());
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    data::Outcome o;
    auto original = data::open_company_backend(folder_.path().string(), o);
    auto copy = data::open_sqlite_backend(path.string(), o);
    ASSERT_TRUE(original && copy) << o.driver_message;
    for (const data::FileDef* f : data::declared_files()) ASSERT_TRUE(copy->ensure_file(*f).ok()) << f->name;
    EXPECT_EQ(data::compare_companies(*original, *copy), "");
}

// The backup holds every social security number: on either backend it is its owner's alone from
// its first byte whatever the umask, and a link planted at its name or its work names is replaced,
// never written through.
TEST_P(CompanyCopyTest, TheBackupIsItsOwnersAloneAndNeverWrittenThroughALink) {
    namespace fs = std::filesystem;
    const fs::path folder = folder_.path() / "Backup";
    fs::create_directories(folder);
    const fs::path victim = others_ / "important.txt";
    std::ofstream(victim) << "theirs";
    const std::string path = (folder / "PrePosting 20261230 003011.db").string();
    for (const char* work : {"", ".part", ".part-aaaaaaaaaa"}) fs::create_symlink(victim, path + work);
    const mode_t mask = ::umask(022);
    const data::Outcome made = data::thread_backend()->backup(path);
    ::umask(mask);
    ASSERT_TRUE(made.ok()) << made.driver_message;
    EXPECT_EQ(read_all(victim), "theirs");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(mode_of(path), 0600u);
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (e.is_symlink()) continue;  // the planted ones stay as they were
        EXPECT_EQ(name, fs::path(path).filename().string());
    }
    data::Outcome o;
    auto copy = data::open_sqlite_backend(path, o);
    ASSERT_TRUE(copy) << o.driver_message;
    std::int64_t rows = 0;
    ASSERT_TRUE(copy->count(PRTaxTbl_file, rows).ok());
    EXPECT_EQ(rows, 39);
}

// Names of the tables of an embedded database file, read by the engine itself.
std::set<std::string> embedded_tables(const std::string& path) {
    std::set<std::string> names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr) ==
            SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                names.insert(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return names;
}

// The tables of a server schema, read by the server's own catalogue.
std::set<std::string> server_tables(const std::string& schema) {
    std::set<std::string> names;
    const char* keys[] = {"dbname", nullptr};
    const std::string url = PostgresUrl();
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    const char* params[] = {schema.c_str()};
    PGresult* r = PQexecParams(c,
                               "SELECT table_name FROM information_schema.tables WHERE table_schema = $1 AND "
                               "table_type = 'BASE TABLE'",
                               1, nullptr, params, nullptr, nullptr, 0);
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i) names.insert(PQgetvalue(r, i, 0));
    PQclear(r);
    PQfinish(c);
    return names;
}

// The backup before a posting holds every table the company keeps (the data files, the copies
// the product makes of them, the kept files' bodies), the bodies byte for byte, and the company
// opened from it reads them back.
TEST_P(CompanyCopyTest, TheBackupHoldsEveryTableAndTheKeptFilesWhole) {
    std::string pdf = "%PDF-1.7\n";
    for (int i = 0; i < 70000; ++i) pdf += static_cast<char>((i * 7 + i / 256) % 256);  // NULs, high bytes
    const std::string forms = "[940]\r\nPart7_Title=Treasurer\r\nRouting_Number=v1:AAAA\r\n";
    std::string why;
    ASSERT_TRUE(data::keep_body("Attachments/00000012", pdf, why)) << why;
    ASSERT_TRUE(data::keep_body("forms.ini", forms, why)) << why;
    ASSERT_EQ(Access_PRTaxTbl().CopyTo("PRTaxTblBak"), Level::Benign) << data::error();

    const auto path = (folder_.path() / "Backup" / "PrePosting 20261230 101500.db").string();
    std::filesystem::create_directories(folder_.path() / "Backup");
    const data::Outcome made = data::thread_backend()->backup(path);
    ASSERT_TRUE(made.ok()) << made.driver_message;

    // Read by the embedded engine itself: each body whole, as a blob.
    std::map<std::string, std::string> kept;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT name, typeof(body), body FROM \"_qal_file_bodies\"", -1, &s, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "blob") << name;
        kept[name] = std::string(static_cast<const char*>(sqlite3_column_blob(s, 2)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept["Attachments/00000012"] == pdf) << kept["Attachments/00000012"].size() << " bytes";
    EXPECT_EQ(kept["forms.ini"], forms);

    // Every table of the company is there, but what the copy keeps of its own (the table layouts it
    // records on its first open, the copies' log, the lock's holder).
    const std::set<std::string> own = {"_qal_schema", "_qal_copies", "_qal_copy_log", "_qal_lock_holder"};
    const std::set<std::string> company =
        postgres() ? server_tables(schema_)
                   : embedded_tables((folder_.path() / data::kDatabaseFileName).string());
    const std::set<std::string> backed_up = embedded_tables(path);
    EXPECT_TRUE(company.count("_qal_file_bodies") && company.count("PRTaxTblBak"));
    for (const std::string& table : company) {
        if (own.count(table)) continue;
        EXPECT_TRUE(backed_up.count(table)) << table;
    }

    // Restored: the company opened from the backup reads the bodies back.
    data::Outcome o;
    auto restored = data::open_sqlite_backend(path, o);
    ASSERT_TRUE(restored) << o.driver_message;
    std::string bytes;
    bool found = false;
    ASSERT_TRUE(restored->read_body("Attachments/00000012", bytes, found).ok());
    EXPECT_TRUE(found && bytes == pdf);
    ASSERT_TRUE(restored->read_body("forms.ini", bytes, found).ok());
    EXPECT_TRUE(found);
    EXPECT_EQ(bytes, forms);
    ASSERT_TRUE(restored->write_body("forms.ini", "[940]\r\n").ok());
    std::vector<std::string> names;
    ASSERT_TRUE(restored->body_names("", names).ok());
    EXPECT_EQ(names, (std::vector<std::string>{"Attachments/00000012", "forms.ini"}))
        << "a body replaced, not added";
}

QAL_ON_EVERY_BACKEND(CompanyCopyTest);

}  // namespace
}  // namespace qal::test
