// A company copied to the other backend and back, and the pre-posting backup, hold every row.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/backend.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/tests/data_fixture.h"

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

    // An import definition keeps a long file name in two fields, the first filled to its width.
    const std::string long_name = (from / "Imports" / (std::string(70, 'x') + ".txt")).string();
    Access_PRLimits().Clear();
    ASSERT_EQ(Access_PRLimits().PrimeAutoInc(), Level::Benign);
    PRLIM.W2Filename = long_name.substr(0, 60);
    PRLIM.Filename = long_name.substr(60);
    ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign) << data::error();
    const auto definition = PRLIM.LimitID;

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
    PRLIM.LimitID = definition;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(std::string(PRLIM.W2Filename.view()) + PRLIM.Filename.clip(),
              (fs::path(copy) / "Imports" / (std::string(70, 'x') + ".txt")).string());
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

QAL_ON_EVERY_BACKEND(CompanyCopyTest);

}  // namespace
}  // namespace qal::test
