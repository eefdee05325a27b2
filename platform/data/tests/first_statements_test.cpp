/*
 * Checks the saved list of a session's first queries at two levels: as a plain file written and
 * read back, then through real sessions against the server. The fixture points XDG_STATE_HOME at a
 * temporary folder, so the list a session leaves can be found and altered there. The server test
 * runs in strict order: sign in, query, close the connection, add hostile lines to the list, sign
 * in again and count the rows.
 */
#include "platform/data/first_statements.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/database.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/runtime/files.h"

namespace qal::test {
namespace {

namespace fs = std::filesystem;
using data::Level;

std::string Bytes(const fs::path& p) {
    return read_binary(p.string()).bytes;
}

// Uses lstat, so a link reports its own mode and not its target's. A path that can't be read gives
// 0, which fails the comparisons with 0600 and 0700.
unsigned Mode(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The list file: only one-line queries go in, owner-only; a file someone else could have written,
// a link, or a last line cut short is not taken.
TEST(FirstStatementsFile, KeepsOneLineQueriesOwnerOnlyAndTakesOnlyAFileOfItsOwn) {
    qal::testing::TempFolder home;
    const std::string path = (home.path() / "statements" / "list").string();
    const std::string select = "SELECT t0.qal_row FROM \"Person\" t0 WHERE t0.\"PersonID\" = $1::bigint";
    const std::string with = "WITH n AS (SELECT 1) SELECT * FROM n";
    // Of six entries two survive: the DELETE, the query with a line break, the 20000-character one
    // and the empty one are dropped.
    ASSERT_TRUE(data::write_first_statements(
        path, {select, "DELETE FROM \"Person\"", "SELECT 1\nFROM x", with, std::string(20000, 'S'), ""}));
    EXPECT_EQ(Bytes(path), select + "\n" + with + "\n");
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(home.path() / "statements"), 0700u);
    EXPECT_EQ(data::read_first_statements(path), (std::vector<std::string>{select, with}));

    std::vector<std::string> many;
    for (std::size_t i = 0; i < data::kFirstStatementsKept + 5; ++i)
        many.push_back("SELECT " + std::to_string(i));
    ASSERT_TRUE(data::write_first_statements(path, many));
    EXPECT_EQ(data::read_first_statements(path).size(), data::kFirstStatementsKept);

    {
        // Truncating keeps the file's 0600 mode, so the next read is judged on the contents alone.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << select << "\nDELETE FROM \"Person\"\n" << with;  // the last line cut short
    }
    // The WITH query was accepted earlier; here it is left out because no newline ends it. The
    // DELETE is passed over without losing the line before it.
    EXPECT_EQ(data::read_first_statements(path), std::vector<std::string>{select});
    // Group write alone is enough to have the whole file refused, though its first line is still
    // good.
    ASSERT_EQ(::chmod(path.c_str(), 0620), 0);
    EXPECT_TRUE(data::read_first_statements(path).empty());
    // Back to 0600, so that the link is the one reason left for the next refusal.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    const fs::path link = home.path() / "statements" / "link";
    fs::create_symlink(path, link);
    EXPECT_TRUE(data::read_first_statements(link.string()).empty());
    EXPECT_TRUE(data::read_first_statements((home.path() / "none").string()).empty());
}

// On the server: a session's first queries are kept for the next one in the user's own state
// folder, and the next sign-in prepares them without running anything, whatever the file holds.
class FirstStatementsTest : public DataTest {
  protected:
    FirstStatementsTest() {
        const char* was = std::getenv("XDG_STATE_HOME");
        // Unset and empty are both stored as empty, and the destructor unsets the variable for
        // either.
        before_ = was ? was : "";
        ::setenv("XDG_STATE_HOME", state_.path().c_str(), 1);
    }
    ~FirstStatementsTest() override {
        // Closed while the variable still names the temporary folder, so anything written on
        // closing stays inside it.
        data::close_thread_connection();
        if (before_.empty())
            ::unsetenv("XDG_STATE_HOME");
        else
            ::setenv("XDG_STATE_HOME", before_.c_str(), 1);
    }
    void SignIn() {
        const data::Outcome o = data::open_company(folder_.path().string());
        ASSERT_TRUE(o.ok()) << o.driver_message;
    }
    static void AddPerson(std::uint32_t id) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = "P" + std::to_string(id);
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    static bool HasPerson(std::uint32_t id) {
        PER.PersonID = id;
        return Access_Person().TryFetch(PER_KEYPERSONID) == Level::Benign;
    }
    std::vector<fs::path> Lists() const {
        std::vector<fs::path> found;
        std::error_code ec;
        // With the error code, a folder that doesn't exist gives an empty result instead of an
        // exception.
        for (const auto& e : fs::directory_iterator(state_.path() / "qalpr" / "statements", ec))
            found.push_back(e.path());
        return found;
    }

    qal::testing::TempFolder state_;
    std::string before_;
};

TEST_P(FirstStatementsTest, ASessionsQueriesAreKeptAndTheNextPreparesThemWithoutRunningAny) {
    SignIn();  // the session under this test's state folder
    AddPerson(1);
    ASSERT_TRUE(HasPerson(1));
    data::close_thread_connection();
    const std::vector<fs::path> lists = Lists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(Mode(lists[0]), 0600u);
    const std::vector<std::string> kept = data::read_first_statements(lists[0].string());
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const std::string& s) {
        return s.find("\"Person\"") != std::string::npos && s.find("PersonID") != std::string::npos;
    })) << Bytes(lists[0]);

    // Whatever the list holds, the sign-in only prepares and plans: no row goes, nothing fails.
    {
        std::ofstream out(lists[0], std::ios::binary | std::ios::app);
        // This line begins with WITH, as an accepted query may, yet would delete person 1 if it
        // were run; the next two begin with SELECT but can't be prepared.
        out << "WITH gone AS (DELETE FROM \"Person\" RETURNING 1) SELECT count(*) FROM gone\n"
            << "SELECT * FROM \"NoSuchTable\"\n"
            << "SELECT this is not a statement\n"
            << "DELETE FROM \"Person\"\n";
    }
    SignIn();
    EXPECT_TRUE(HasPerson(1));
    AddPerson(2);
    EXPECT_TRUE(HasPerson(2));
    EXPECT_EQ(Access_Person().Records(), 2);
}

INSTANTIATE_TEST_SUITE_P(Server, FirstStatementsTest, ::testing::Values(Engine::PostgreSQL), EngineName);

}  // namespace
}  // namespace qal::test
