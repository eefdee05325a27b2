#pragma once
// The test server (QALPR_PG_URL) for the posting tests: a database of the test's own, with the
// server's statement statistics, holding a copy of the fixture's company, so that what one
// posting sends is counted apart from every other test's statements.
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/siblings/posting/tests/posting_test_support.h"

namespace qal::posting::testing {

inline std::string server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

// The test server's URL naming another database of it.
inline std::string url_of_database(const std::string& url, const std::string& name) {
    const std::size_t host = url.find("://");
    const std::size_t path = url.find('/', host == std::string::npos ? 0 : host + 3);
    if (path == std::string::npos) return url + "/" + name;
    const std::size_t query = url.find('?', path);
    return url.substr(0, path + 1) + name + (query == std::string::npos ? "" : url.substr(query));
}

// One statement on a database of the test server: its first value ("" when none), and the
// server's message in error.
inline std::string first_answer(const std::string& url, const std::string& sql, std::string& error) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql.c_str()) : nullptr;
    const bool ok = r && (PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK);
    const std::string answer = ok && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    error = ok ? "" : PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    return answer;
}

class CountedServer {
  public:
    ~CountedServer() { drop(); }

    // Makes the database and copies the company in folder onto it, in schema "counted". False
    // with why when the server keeps no statement statistics (the test skips); false with an
    // empty why after a failure the test has been told of.
    bool open(const std::string& folder, const std::string& prefix, std::string& why) {
        why.clear();
        std::string error;
        database_ = prefix + std::to_string(::getpid());
        (void)first_answer(server_url(), "CREATE DATABASE \"" + database_ + "\"", error);
        EXPECT_EQ(error, "");
        if (!error.empty()) return database_.clear(), false;
        url_ = url_of_database(server_url(), database_);
        (void)first_answer(url_, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements", error);
        if (!error.empty() ||
            (first_answer(url_, "SELECT count(*) FROM pg_stat_statements", error), !error.empty())) {
            why = "the test server keeps no statement statistics: " + error;
            drop();
            return false;
        }
        std::string written;
        if (!data::write_postgres_connection(server_.path().string(), url_, "counted", written)) {
            ADD_FAILURE() << written;
            return false;
        }
        data::CopyReport report;
        if (!data::copy_company(folder, server_.path().string(), report)) {
            ADD_FAILURE() << report.why;
            return false;
        }
        return true;
    }

    // The first value of a statement on the database; a failed statement fails the test.
    std::string answer(const std::string& sql) const {
        std::string error;
        std::string a = first_answer(url_, sql, error);
        EXPECT_EQ(error, "") << sql;
        return a;
    }

    // Posts the batch on the copy, the statistics emptied first. False when the server evicted
    // statistics meanwhile to make room (other tests share it): the counts then say nothing.
    bool post(std::uint16_t batch) {
        EXPECT_EQ(open_company(server_.path().string()), 0);
        sample::tag_batches({batch});
        POSTTYPE = 1;  // timesheets
        (void)answer("SELECT pg_stat_statements_reset(0, " + kThisDatabase + ", 0)");
        const std::string before = evictions();
        (void)ProcedureTable::instance().call("POSTINGCONTROL");
        EXPECT_EQ(POSTTYPE, 99) << "batch " << batch;
        data::close_thread_connection();
        return evictions() == before;
    }

    // Statements sent since the last post began whose text is like `like`; -1 when unknown.
    long ran(const std::string& like) const {
        const std::string n =
            answer("SELECT COALESCE(sum(calls), 0) FROM pg_stat_statements WHERE dbid = " + kThisDatabase +
                   " AND query LIKE '" + like + "' AND query NOT LIKE '%pg_stat_statements%'");
        return n.empty() ? -1L : std::stol(n);
    }

    void drop() {
        if (database_.empty()) return;
        data::close_thread_connection();
        std::string error;
        (void)first_answer(server_url(), "DROP DATABASE IF EXISTS \"" + database_ + "\" WITH (FORCE)", error);
        database_.clear();
    }

  private:
    inline static const std::string kThisDatabase =
        "(SELECT oid FROM pg_database WHERE datname = current_database())";
    std::string evictions() const { return answer("SELECT dealloc FROM pg_stat_statements_info"); }

    std::string database_, url_;
    qal::testing::TempFolder server_;
};

}  // namespace qal::posting::testing
