#pragma once
// A fresh company database in a temporary folder, with a scripted session answering messages,
// on each backend in turn: the embedded database file, and a schema of its own on the
// PostgreSQL server QALPR_PG_URL names (skipped when it names none).
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::test {

enum class Engine { SQLite, PostgreSQL };

// Every behaviour of the data module runs on each of these.
inline constexpr Engine kEngines[] = {Engine::SQLite, Engine::PostgreSQL};

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

// The test server's URL, "" when none is set.
inline std::string PostgresUrl() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

// A schema name no other test (or test process) uses at the same time.
inline std::string FreshSchema() {
    static std::atomic<int> counter{0};
    return "qt_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

// Statements of another program on a PostgreSQL schema; "" or the server's message.
inline std::string PostgresSql(const std::string& schema, const std::string& sql) {
    const char* keys[] = {"dbname", nullptr};
    const std::string url = PostgresUrl();
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    std::string error;
    if (PQstatus(c) != CONNECTION_OK) {
        error = PQerrorMessage(c);
    } else {
        const std::string text =
            "SET client_min_messages = warning; SET search_path TO \"" + schema + "\"; " + sql;
        PGresult* r = PQexec(c, text.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
            error = PQerrorMessage(c);
        PQclear(r);
    }
    PQfinish(c);
    return error;
}

// Points a company folder at a fresh schema of the test server; "" when there is no server.
inline std::string UsePostgres(const std::filesystem::path& folder) {
    if (PostgresUrl().empty()) return "";
    const std::string schema = FreshSchema();
    std::string why;
    EXPECT_TRUE(data::write_postgres_connection(folder.string(), PostgresUrl(), schema, why)) << why;
    return schema;
}

inline constexpr const char* kNoServer = "QALPR_PG_URL is not set: no PostgreSQL server to test against";

class DataTest : public ::testing::TestWithParam<Engine> {
  protected:
    DataTest() : scope_(messages_) {
        if (postgres()) {
            schema_ = UsePostgres(folder_.path());
            if (schema_.empty()) return;  // skipped in SetUp
        }
        const data::Outcome o = data::open_company(folder_.path().string());
        EXPECT_TRUE(o.ok()) << o.driver_message;
    }
    ~DataTest() override {
        data::close_thread_connection();
        if (!schema_.empty())
            (void)PostgresSql("public", "DROP SCHEMA IF EXISTS \"" + schema_ + "\" CASCADE");
    }
    // A fixture's own SetUp calls this first and returns when the test is skipped.
    void SetUp() override {
        if (postgres() && schema_.empty()) GTEST_SKIP() << kNoServer;
    }
    bool postgres() const { return GetParam() == Engine::PostgreSQL; }

    // Another program's statements on the same database (identifiers quoted, as both engines
    // take them).
    void Sql(const std::string& sql) {
        if (postgres()) {
            EXPECT_EQ(PostgresSql(schema_, sql), "");
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // The first column of every row another program's query answers, each followed by a blank.
    std::string Answer(const std::string& sql) {
        std::string got;
        if (postgres()) {
            const char* keys[] = {"dbname", nullptr};
            const std::string url = PostgresUrl();
            const char* values[] = {url.c_str(), nullptr};
            PGconn* c = PQconnectdbParams(keys, values, 1);
            PQclear(PQexec(c, ("SET search_path TO \"" + schema_ + "\"").c_str()));
            PGresult* r = PQexec(c, sql.c_str());
            EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(c);
            for (int i = 0; i < PQntuples(r); ++i) got += std::string(PQgetvalue(r, i, 0)) + " ";
            PQclear(r);
            PQfinish(c);
            return got;
        }
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
        const auto take = [](void* to, int, char** values, char**) {
            *static_cast<std::string*>(to) += std::string(values[0] ? values[0] : "") + " ";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), take, &got, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return got;
    }
    qal::testing::TempFolder folder_;
    ScriptedMessages messages_;
    SessionScope scope_;
    std::string schema_;
};

// Runs a fixture's tests on every backend.
#define QAL_ON_EVERY_BACKEND(Fixture)                                                       \
    INSTANTIATE_TEST_SUITE_P(Backends, Fixture, ::testing::ValuesIn(::qal::test::kEngines), \
                             ::qal::test::EngineName)

}  // namespace qal::test
