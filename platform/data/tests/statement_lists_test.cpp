// On the server: the statement lists earlier versions kept in the user's state folder are
// removed by the next sign-in, anything else there left alone, and a session keeps none.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"

namespace qal::test {
namespace {

namespace fs = std::filesystem;
using data::Level;

class StatementListsTest : public DataTest {
  protected:
    StatementListsTest() {
        const char* was = std::getenv("XDG_STATE_HOME");
        before_ = was ? was : "";
        ::setenv("XDG_STATE_HOME", state_.path().c_str(), 1);
    }
    ~StatementListsTest() override {
        data::close_thread_connection();
        if (before_.empty())
            ::unsetenv("XDG_STATE_HOME");
        else
            ::setenv("XDG_STATE_HOME", before_.c_str(), 1);
    }
    fs::path Folder() const { return state_.path() / "qalpr" / "statements"; }
    void Put(const fs::path& p, const std::string& text) const {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        ::chmod(p.c_str(), 0600);
    }
    void SignIn() {
        data::close_thread_connection();
        const data::Outcome o = data::open_company(folder_.path().string());
        ASSERT_TRUE(o.ok()) << o.driver_message;
    }
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> found;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    qal::testing::TempFolder state_;
    std::string before_;
};

// An evening of sessions left 65 lists (one a schema): all go at the next sign-in with the folder.
TEST_P(StatementListsTest, TheListsEarlierSessionsKeptGoAtTheNextSignIn) {
    for (int i = 0; i < 65; ++i) {
        char name[17];
        std::snprintf(name, sizeof name, "%016x", 0xfedcba98u + static_cast<unsigned>(i));
        Put(Folder() / name, "SELECT t0.qal_row FROM \"Person\" t0 WHERE t0.\"PersonID\" = $1::bigint\n");
    }
    ASSERT_EQ(Names(Folder()).size(), 65u);
    SignIn();
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_TRUE(fs::exists(state_.path() / "qalpr"));

    // A session writes none at its end.
    Access_Person().Clear();
    PER.PersonID = 4294967295u;
    PER.LastName = "Abernathy";
    ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    data::close_thread_connection();
    EXPECT_FALSE(fs::exists(Folder()));
}

// Only the lists themselves go: a file of another name, one of a list's name that is a link or a
// folder, and what a link points at all stay, and so does the folder holding them.
TEST_P(StatementListsTest, WhatIsNotAListOfTheUsersOwnStays) {
    const fs::path outside = state_.path() / "elsewhere" / "0123456789abcdef";
    Put(outside, "kept");
    Put(Folder() / "0123456789abcdef", "SELECT 1\n");
    Put(Folder() / "notes.txt", "kept");
    Put(Folder() / "0123456789ABCDEF", "kept");  // not as a list is named
    fs::create_symlink(outside, Folder() / "00000000000000aa");
    fs::create_directories(Folder() / "00000000000000bb");
    SignIn();
    EXPECT_EQ(Names(Folder()), (std::vector<std::string>{"00000000000000aa", "00000000000000bb",
                                                         "0123456789ABCDEF", "notes.txt"}));
    EXPECT_TRUE(fs::exists(outside));
}

// Lists a session moved aside and was stopped before removing them go at the next sign-in too,
// with their folders; a folder aside holding anything else keeps that.
TEST_P(StatementListsTest, ListsMovedAsideBySessionsStoppedMidwayGoAtTheNextSignIn) {
    const fs::path state = state_.path() / "qalpr";
    Put(state / "statements.gone.4194304.1" / "ffffffffffffffff", "SELECT 1\n");
    Put(state / "statements.gone.4194304.1" / "0000000000000000", "SELECT 2\n");
    Put(state / "statements.gone.4194304.2" / "00000000000000aa", "SELECT 3\n");
    Put(state / "statements.gone.4194304.2" / "notes.txt", "kept");
    Put(Folder() / "0123456789abcdef", "SELECT 4\n");
    SignIn();
    EXPECT_FALSE(fs::exists(Folder()));
    // Emptied behind the sign-in: waited for, not timed.
    for (int i = 0; i < 1000 && Names(state) != std::vector<std::string>{"statements.gone.4194304.2"}; ++i)
        ::usleep(10000);
    EXPECT_EQ(Names(state), (std::vector<std::string>{"statements.gone.4194304.2"}));
    EXPECT_EQ(Names(state / "statements.gone.4194304.2"), (std::vector<std::string>{"notes.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Server, StatementListsTest, ::testing::Values(Engine::PostgreSQL), EngineName);

}  // namespace
}  // namespace qal::test
