// The bodies of the files a company keeps in its database for every station: bytes of every value
// kept whole, replaced, listed by name, removed, and part of the transaction they are written in;
// on a server, a second station's folder naming the same schema reads what the first wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/file_bodies.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"
#include "testing/temp_folder.h"

namespace qal::test {
namespace {

class FileBodiesTest : public DataTest {
  protected:
    qal::testing::TempFolder others_;
    // Every byte value, then a body past the server's usual message sizes.
    static std::string every_byte(std::size_t size) {
        std::string s(size, '\0');
        for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
        return s;
    }
    static std::string kept(const std::string& name) {
        std::string why;
        const auto body = data::kept_body(name, why);
        EXPECT_EQ(why, "");
        return body ? *body : std::string("(none)");
    }
};

TEST_P(FileBodiesTest, BodiesAreKeptWholeReplacedListedAndRemoved) {
    std::string why;
    EXPECT_EQ(kept("Attachments/00000001"), "(none)");  // none kept yet, nothing refused
    const std::string big = every_byte(3 * 1024 * 1024 + 17);
    ASSERT_TRUE(data::keep_body("Attachments/00000001", big, why)) << why;
    ASSERT_TRUE(data::keep_body("Attachments/00000002", std::string("\0\x01\xff", 3), why)) << why;
    ASSERT_TRUE(data::keep_body("Attachments/Removed/00000003", "", why)) << why;
    ASSERT_TRUE(data::keep_body("Layouts/Check.rpt", "layout", why)) << why;
    EXPECT_EQ(kept("Attachments/00000001"), big);
    EXPECT_EQ(kept("Attachments/00000002"), std::string("\0\x01\xff", 3));
    EXPECT_EQ(kept("Attachments/Removed/00000003"), "");  // an empty body is one

    ASSERT_TRUE(data::keep_body("Attachments/00000002", "second", why)) << why;
    EXPECT_EQ(kept("Attachments/00000002"), "second");
    const auto names = data::kept_body_names("Attachments/", why);
    ASSERT_TRUE(names.has_value()) << why;
    EXPECT_EQ(*names, (std::vector<std::string>{"Attachments/00000001", "Attachments/00000002",
                                                "Attachments/Removed/00000003"}));

    ASSERT_TRUE(data::drop_body("Attachments/00000001", why)) << why;
    ASSERT_TRUE(data::drop_body("Attachments/00000009", why)) << why;  // none: no failure
    EXPECT_EQ(kept("Attachments/00000001"), "(none)");
    EXPECT_EQ(data::kept_body_names("Attachments/0", why)->size(), 1u);
}

TEST_P(FileBodiesTest, ABodyWrittenInATransactionGoesWithItsRollback) {
    std::string why;
    ASSERT_TRUE(data::keep_body("forms.ini", "[Form]\nTop=1\n", why)) << why;
    data::Backend* b = data::thread_backend();
    ASSERT_TRUE(b->begin(1000).ok());
    ASSERT_TRUE(data::keep_body("forms.ini", "[Form]\nTop=2\n", why)) << why;
    ASSERT_TRUE(data::keep_body("Attachments/00000004", "new", why)) << why;
    EXPECT_EQ(kept("forms.ini"), "[Form]\nTop=2\n");  // the transaction sees its own
    ASSERT_TRUE(b->rollback().ok());
    EXPECT_EQ(kept("forms.ini"), "[Form]\nTop=1\n");
    EXPECT_EQ(kept("Attachments/00000004"), "(none)");

    ASSERT_TRUE(b->begin(1000).ok());
    ASSERT_TRUE(data::drop_body("forms.ini", why)) << why;
    ASSERT_TRUE(b->commit().ok());
    EXPECT_EQ(kept("forms.ini"), "(none)");
}

// The first body of a company in a folder is written inside a transaction that is rolled back:
// the table made with it goes too, and the next write makes it again.
TEST_P(FileBodiesTest, TheFirstBodyRolledBackLeavesTheNextWritable) {
    std::string why;
    data::Backend* b = data::thread_backend();
    ASSERT_TRUE(b->begin(1000).ok());
    ASSERT_TRUE(data::keep_body("forms.ini", "x", why)) << why;
    ASSERT_TRUE(b->rollback().ok());
    EXPECT_EQ(kept("forms.ini"), "(none)");
    ASSERT_TRUE(data::keep_body("forms.ini", "y", why)) << why;
    EXPECT_EQ(kept("forms.ini"), "y");
}

TEST_P(FileBodiesTest, AnotherStationsFolderNamingTheSchemaReadsWhatThisOneKept) {
    if (!postgres()) GTEST_SKIP() << "a company in a folder is one station's";
    std::string why;
    ASSERT_TRUE(data::keep_body("Attachments/00000005", "from station A", why)) << why;
    qal::testing::TempFolder station_b;
    ASSERT_TRUE(data::write_postgres_connection(station_b.path().string(), PostgresUrl(), schema_, why))
        << why;
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(station_b.path().string()).ok()) << data::error();
    EXPECT_TRUE(data::company_on_server());
    EXPECT_EQ(kept("Attachments/00000005"), "from station A");
    ASSERT_TRUE(data::keep_body("Attachments/00000005", "from station B", why)) << why;
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok()) << data::error();
    EXPECT_EQ(kept("Attachments/00000005"), "from station B");
}

// A company copied keeps its kept files: onto another server company's table, as the files of a
// company in a folder, and a folder's attachment contents onto the server of a company moving there.
TEST_P(FileBodiesTest, ACopyOfTheCompanyTakesItsKeptFilesAlong) {
    if (PostgresUrl().empty()) GTEST_SKIP() << kNoServer;
    namespace fs = std::filesystem;
    std::string why;
    const std::string scan = every_byte(200000);
    if (postgres()) {
        ASSERT_TRUE(data::keep_body("Attachments/00000001", scan, why)) << why;
        ASSERT_TRUE(data::keep_body("Attachments/Removed/00000002", "set aside", why)) << why;
    } else {
        fs::create_directories(folder_.path() / "Attachments");
        ASSERT_TRUE(write_whole_file((folder_.path() / "Attachments" / "00000001").string(), scan).ok());
        ASSERT_TRUE(write_whole_file((folder_.path() / "Attachments" / "00000003").string(), "third").ok());
    }
    data::close_thread_connection();
    std::vector<std::string> schemas;
    const auto company = [&](const char* name, bool server) {
        const fs::path path = others_.path() / name;
        fs::create_directories(path);
        if (server) schemas.push_back(UsePostgres(path));
        return path;
    };
    const fs::path on_server = company("on-server", true), in_folder = company("in-folder", false);
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(folder_.path().string(), on_server.string(), report)) << report.why;
    ASSERT_TRUE(data::copy_company(folder_.path().string(), in_folder.string(), report)) << report.why;

    ASSERT_TRUE(data::open_company(on_server.string()).ok()) << data::error();
    const auto names = data::kept_body_names("", why);
    ASSERT_TRUE(names.has_value()) << why;
    EXPECT_EQ(kept("Attachments/00000001"), scan);
    if (postgres()) {
        EXPECT_EQ(*names, (std::vector<std::string>{"Attachments/00000001", "Attachments/Removed/00000002"}));
        EXPECT_EQ(kept("Attachments/Removed/00000002"), "set aside");
    } else {
        EXPECT_EQ(*names, (std::vector<std::string>{"Attachments/00000001", "Attachments/00000003"}));
        EXPECT_EQ(kept("Attachments/00000003"), "third");
        EXPECT_FALSE(fs::exists(on_server / "Attachments" / "00000001"));  // the server's, not the folder's
        EXPECT_FALSE(fs::exists(on_server / "Attachments" / "00000003"));
    }
    data::close_thread_connection();
    EXPECT_EQ(read_binary((in_folder / "Attachments" / "00000001").string()).bytes, scan);
    EXPECT_EQ(
        read_binary((in_folder / "Attachments" / (postgres() ? "Removed/00000002" : "00000003")).string())
            .bytes,
        postgres() ? "set aside" : "third");
    for (const std::string& s : schemas)
        (void)PostgresSql("public", "DROP SCHEMA IF EXISTS \"" + s + "\" CASCADE");
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
}

QAL_ON_EVERY_BACKEND(FileBodiesTest);

}  // namespace
}  // namespace qal::test
