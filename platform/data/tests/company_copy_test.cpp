// A company copied to the other backend and back, and the pre-posting backup, hold every row.
#include <filesystem>

#include "platform/data/backend.h"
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
        const auto path = folder_.path() / name;
        std::filesystem::create_directories(path);
        if (engine == Engine::PostgreSQL) {
            const std::string schema = UsePostgres(path);
            if (schema.empty()) return "";
            schemas_.push_back(schema);
        }
        return path.string();
    }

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
