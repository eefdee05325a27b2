// Where a company keeps its data is read from its folder's INI; a password never comes from it.
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/runtime/ini_file.h"
#include "testing/temp_folder.h"

namespace qal::test {
namespace {

struct SettingCase {
    const char* name;
    const char* lines;  // the [Database] section's lines
    int password_mode;  // the password file's mode, 0: none written
    bool accepted;
    const char* why;  // part of the refusal
};

constexpr SettingCase kSettings[] = {
    {"NoSectionIsTheEmbeddedFile", "", 0, true, ""},
    {"PostgresWithoutPassword", "Engine=PostgreSQL\nURL=postgresql://clerk@db:5432/payroll\nSchema=acme\n", 0,
     true, ""},
    {"PasswordFileOfItsOwner",
     "Engine=PostgreSQL\nURL=postgresql://clerk@db/payroll\nSchema=acme\nPasswordFile=%FILE%\n", 0600, true,
     ""},
    {"PasswordFileOthersMayRead",
     "Engine=PostgreSQL\nURL=postgresql://clerk@db/payroll\nSchema=acme\nPasswordFile=%FILE%\n", 0644, false,
     "mode 0600"},
    {"PasswordInTheIni", "Engine=PostgreSQL\nURL=postgresql://clerk@db/payroll\nPassword=secret\n", 0, false,
     "password in clear"},
    {"PasswordInTheUrl", "Engine=PostgreSQL\nURL=postgresql://clerk:secret@db/payroll\n", 0, false,
     "password in clear"},
    {"PasswordInKeywordForm", "Engine=PostgreSQL\nURL=host=db dbname=payroll password=secret\n", 0, false,
     "password in clear"},
    {"SchemaThatIsNoPlainName", "Engine=PostgreSQL\nURL=postgresql://clerk@db/payroll\nSchema=a\"; DROP\n", 0,
     false, "not a plain name"},
    // Two folders without one would share the server's default schema, and so their tables.
    {"SchemaMissing", "Engine=PostgreSQL\nURL=postgresql://clerk@db/payroll\n", 0, false,
     "schema is missing"},
    {"UnknownEngine", "Engine=Other\n", 0, false, "not known"},
    {"MissingUrl", "Engine=PostgreSQL\n", 0, false, "URL is missing"},
};

class ConnectionSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ConnectionSetting, IsReadOrRefusedWithAReason) {
    const SettingCase& c = GetParam();
    qal::testing::TempFolder folder;
    const std::string password_file = (folder / "db-password").string();
    std::string lines = c.lines;
    if (const auto at = lines.find("%FILE%"); at != std::string::npos) lines.replace(at, 6, password_file);
    if (c.password_mode) {
        std::ofstream(password_file) << "s3cret\n";
        ASSERT_EQ(::chmod(password_file.c_str(), static_cast<mode_t>(c.password_mode)), 0);
    }
    if (!lines.empty()) std::ofstream(folder / data::kCompanyIniName) << "[Database]\n" << lines;

    data::CompanyConnection connection;
    std::string why;
    EXPECT_EQ(data::read_connection(folder.path().string(), connection, why), c.accepted) << why;
    if (!c.accepted) {
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(why.find("secret"), std::string::npos) << "the refusal shows the password";
        return;
    }
    EXPECT_EQ(connection.postgres, !lines.empty());
    if (c.password_mode) {
        EXPECT_EQ(connection.pg.password, "s3cret");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionSetting, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// What the demo and a set-up write holds no password and reads back the same.
TEST(ConnectionSettingWrite, WritesTheServerAndRefusesAPasswordInTheUrl) {
    qal::testing::TempFolder folder;
    std::string why;
    EXPECT_FALSE(
        data::write_postgres_connection(folder.path().string(), "postgresql://u:pw@h/d", "acme", why));
    EXPECT_FALSE(
        data::write_postgres_connection(folder.path().string(), "postgresql://u@h/d", "bad name", why));
    ASSERT_TRUE(data::write_postgres_connection(folder.path().string(), "postgresql://u@h/d", "acme", why))
        << why;
    data::CompanyConnection c;
    ASSERT_TRUE(data::read_connection(folder.path().string(), c, why)) << why;
    EXPECT_TRUE(c.postgres);
    EXPECT_EQ(c.pg.url, "postgresql://u@h/d");
    EXPECT_EQ(c.pg.schema, "acme");
}

}  // namespace
}  // namespace qal::test
