// On the server: what a path costs in statements, as the server counts them (its statement
// statistics, in a database of the test's own so no other test's statements are counted): a
// list page's counts go as one statement, backup copies with nothing changed since the last one
// take neither the lock nor a transaction, and a sign-in asks each thing it checks once.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/datetime.h"

namespace qal::test {
namespace {

using data::Level;
using data::View;

// The test server's URL naming another database of it.
std::string UrlOfDatabase(const std::string& url, const std::string& name) {
    const std::size_t host = url.find("://");
    const std::size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
    if (path == std::string::npos) return url + "/" + name;
    const std::size_t query = url.find('?', path);
    return url.substr(0, path + 1) + name + (query == std::string::npos ? "" : url.substr(query));
}

// One statement on a database of the test server: its first value, or "" and the message.
std::string ServerAnswer(const std::string& url, const std::string& sql, std::string* error = nullptr) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    std::string answer;
    PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql.c_str()) : nullptr;
    const bool ok = r && (PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK);
    if (ok && PQntuples(r) > 0) answer = PQgetvalue(r, 0, 0);
    if (!ok && error) *error = PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    return answer;
}

class ServerStatementsTest : public ::testing::Test {
  protected:
    ServerStatementsTest() : scope_(messages_) {}
    void SetUp() override {
        if (PostgresUrl().empty()) GTEST_SKIP() << kNoServer;
        static std::atomic<int> counter{0};
        database_ = "qc_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
        std::string error;
        (void)ServerAnswer(PostgresUrl(), "CREATE DATABASE \"" + database_ + "\"", &error);
        ASSERT_EQ(error, "");
        url_ = UrlOfDatabase(PostgresUrl(), database_);
        (void)ServerAnswer(url_, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements", &error);
        ASSERT_EQ(error, "");
        (void)ServerAnswer(url_, "SELECT count(*) FROM pg_stat_statements", &error);
        if (!error.empty()) GTEST_SKIP() << "the test server keeps no statement statistics: " << error;
        std::string why;
        ASSERT_TRUE(data::write_postgres_connection(folder_.path().string(), url_, "counted", why)) << why;
        const data::Outcome o = data::open_company(folder_.path().string());
        ASSERT_TRUE(o.ok()) << o.driver_message;
    }
    void TearDown() override {
        data::close_thread_connection();
        if (!database_.empty())
            (void)ServerAnswer(PostgresUrl(), "DROP DATABASE IF EXISTS \"" + database_ + "\" WITH (FORCE)");
    }
    // The server's counts start again from nothing.
    void Forget() {
        std::string error;
        (void)ServerAnswer(url_,
                           "SELECT pg_stat_statements_reset(0, (SELECT oid FROM pg_database WHERE datname = "
                           "current_database()), 0)",
                           &error);
        ASSERT_EQ(error, "");
    }
    // Statements run on this database since, whose text is like the pattern ("%" for all); the
    // counting's own statements aside.
    long Ran(const std::string& like) {
        std::string error;
        const std::string n =
            ServerAnswer(url_,
                         "SELECT COALESCE(sum(calls), 0) FROM pg_stat_statements WHERE dbid = (SELECT "
                         "oid FROM pg_database WHERE datname = current_database()) AND query LIKE '" +
                             like + "' AND query NOT LIKE '%pg_stat_statements%'",
                         &error);
        EXPECT_EQ(error, "");
        return n.empty() ? -1 : std::stol(n);
    }
    // How often the server planned those statements since; -1 when it does not count plans.
    long Planned(const std::string& like) {
        if (ServerAnswer(url_, "SHOW pg_stat_statements.track_planning") != "on") return -1;
        std::string error;
        const std::string n =
            ServerAnswer(url_,
                         "SELECT COALESCE(sum(plans), 0) FROM pg_stat_statements WHERE dbid = (SELECT "
                         "oid FROM pg_database WHERE datname = current_database()) AND query LIKE '" +
                             like + "' AND query NOT LIKE '%pg_stat_statements%'",
                         &error);
        EXPECT_EQ(error, "");
        return n.empty() ? -1 : std::stol(n);
    }
    // The shared buffers those statements touched since (each page once a statement's run).
    long Blocks(const std::string& like) {
        std::string error;
        const std::string n =
            ServerAnswer(url_,
                         "SELECT COALESCE(sum(shared_blks_hit + shared_blks_read), 0) FROM "
                         "pg_stat_statements WHERE dbid = "
                         "(SELECT oid FROM pg_database WHERE datname = current_database()) AND query LIKE '" +
                             like + "' AND query NOT LIKE '%pg_stat_statements%'",
                         &error);
        EXPECT_EQ(error, "");
        return n.empty() ? -1 : std::stol(n);
    }
    static void AddLines(std::uint32_t person, int lines) {
        for (int i = 0; i < lines; ++i) {
            Access_Line().Clear();
            LIN.PersonID = person;
            LIN.Date = make_date(3, 2, 2026) + i;
            LIN.Memo = "L" + std::to_string(i);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
        }
    }

    qal::testing::TempFolder folder_;
    ScriptedMessages messages_;
    SessionScope scope_;
    std::string database_, url_;
};

// A list page's rows each counted: one statement whatever the rows, each count its own range's.
TEST_F(ServerStatementsTest, APagesCountsGoAsOneStatement) {
    AddLines(1, 2);
    AddLines(2, 3);
    AddLines(4, 1);
    AddLines(4294967295u, 4);  // the widest person number
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    const std::vector<std::vector<Value>> ranges = {
        {Value(1)}, {Value(2)}, {Value(3)}, {Value(4)}, {Value(4294967295LL)}, {Value(2)}};
    Forget();
    EXPECT_EQ(v.RecordsOfEach(ranges), (std::vector<std::int64_t>{2, 3, 0, 1, 4, 3}));
    EXPECT_EQ(Ran("%count(*)%FROM \"Line\"%"), 1);
    EXPECT_EQ(Ran("%"), 1);
}

// Copies with nothing changed since the last: the checks alone, one statement each per copy, no
// lock, no transaction, nothing written. After a change the copy takes the lock and follows it.
TEST_F(ServerStatementsTest, CopiesWithNothingChangedTakeNoLockAndWriteNothing) {
    for (std::uint32_t id : {1u, 2u}) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = "P" + std::to_string(id);
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    AddLines(1, 2);
    const data::FileManager::TableCopy copies[] = {{&Access_Person(), "PersonBak"},
                                                   {&Access_Line(), "LineBak"}};
    ASSERT_EQ(data::FileManager::CopyEach(copies), Level::Benign) << data::error();
    ASSERT_EQ(data::FileManager::CopyEach(copies), Level::Benign) << data::error();  // its checks prepared

    Forget();
    ASSERT_EQ(data::FileManager::CopyEach(copies), Level::Benign) << data::error();
    EXPECT_EQ(Ran("%"), 4);  // a table check and a state check a copy
    EXPECT_EQ(Ran("%pg_advisory%"), 0);
    EXPECT_EQ(Ran("BEGIN%"), 0);

    PER.PersonID = 2;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    PER.LastName = "Changed";
    ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign) << data::error();
    Forget();
    ASSERT_EQ(data::FileManager::CopyEach(copies), Level::Benign) << data::error();
    EXPECT_EQ(Ran("%pg_advisory_xact_lock%"), 1);
    EXPECT_EQ(
        ServerAnswer(url_,
                     "SELECT string_agg(\"LastName\", ',' ORDER BY \"PersonID\") FROM counted.\"PersonBak\""),
        "P1,Changed");
}

// A sign-in to a company whose tables stand as this program made them: the session's four
// settings, the login's access with whether the schema and the company's own tables are there,
// the tables' recorded layouts and every table's columns and indexes. Nothing is made and nothing
// is asked twice.
TEST_F(ServerStatementsTest, ASignInToACompanyAsMadeSendsSevenStatementsAndMakesNothing) {
    data::close_thread_connection();
    Forget();
    const data::Outcome o = data::open_company(folder_.path().string());
    ASSERT_TRUE(o.ok()) << o.driver_message;
    EXPECT_EQ(Ran("SET %"), 4);
    EXPECT_EQ(Ran("CREATE%"), 0);
    EXPECT_EQ(Ran("%to_regclass%"), 1);
    EXPECT_EQ(Ran("%pg_attribute%"), 1);
    EXPECT_EQ(Ran("%"), 7);
}

// A new connection's keyed reads of other values each: the statement is planned once, not once
// a value for its first runs.
TEST_F(ServerStatementsTest, AStatementIsPlannedOnceForAllItsValues) {
    const std::uint32_t ids[] = {1u, 2u, 3u, 4u, 5u, 6u, 4294967295u};
    for (const std::uint32_t id : ids) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = std::to_string(id);  // the widest id fills the field
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    Forget();
    for (const std::uint32_t id : ids) {
        PER.PersonID = id;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign) << data::error();
        EXPECT_EQ(PER.LastName.clip(), std::to_string(id));
    }
    EXPECT_EQ(Ran("SELECT%FROM \"Person\"%"), 7);
    const long planned = Planned("SELECT%FROM \"Person\"%");
    if (planned < 0) GTEST_SKIP() << "the test server does not count plans";
    EXPECT_EQ(planned, 1);
}

// A walk through one run of equal key values many pages long: each page starts at its place in
// the key's index, so the walk reads about the run's own pages once, not the rest of the run (or
// the run so far) again for every page.
TEST_F(ServerStatementsTest, AWalkThroughARunOfEqualKeysReadsItsPagesAboutOnce) {
    constexpr std::uint32_t kPerson = 4294967295u;
    const Day day = make_date(3, 2, 2026);
    constexpr int kRun = 12000;
    {
        data::Transaction t({&Access_Line()}, 5);
        for (int i = 0; i < kRun * 3 / 2; ++i) {
            Access_Line().Clear();
            LIN.PersonID = i % 3 == 2 ? 1 : kPerson;
            LIN.Date = i % 3 == 2 ? day + i % 4 : day;
            LIN.Memo = std::to_string(i);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
        }
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    const long table_pages =
        std::stol(ServerAnswer(url_,
                               "SELECT pg_relation_size('counted.\"Line\"') / 8192 + "
                               "pg_relation_size('counted.\"Line.KEYPERSONDATE\"') / 8192"));
    Forget();
    Access_Line().Clear();
    LIN.PersonID = kPerson;
    LIN.Date = day;
    Access_Line().Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE, data::KeyBound{2});
    int walked = 0;
    while (Access_Line().Next() == Level::Benign) ++walked;
    ASSERT_EQ(walked, kRun);
    const long pages = Ran("SELECT%FROM \"Line\"%");
    const long blocks = Blocks("SELECT%FROM \"Line\"%");
    ASSERT_GT(pages, 10);
    // Each page: the index's root, a leaf or two and the table's pages its rows lie on; the first
    // page, planned for any values, may read the run whole once.
    EXPECT_LE(blocks, 2 * table_pages + 6 * pages) << pages << " pages, the table and index " << table_pages;
}

}  // namespace
}  // namespace qal::test
