#pragma once
// The server's side of a lost connection, for tests on the PostgreSQL server QALPR_PG_URL names:
// an administrator's session that ends a station's session (found by its application_name), and
// may refuse new ones for a while.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace qal::test {

inline std::string TestServerUrl() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

// A database of this process's own on the test server, made on first use: refusing new sessions
// to it leaves the other tests' sessions to the shared one alone.
inline std::string PrivateDatabaseUrl() {
    static const std::string url = [] {
        const std::string base = TestServerUrl();
        if (base.empty()) return base;
        const std::string name = "qalpr_lost_" + std::to_string(::getpid());
        const char* keys[] = {"dbname", "dbname", nullptr};
        const char* values[] = {base.c_str(), "postgres", nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 1);
        // From template0, which no session can hold: a create from template1 fails while another
        // process's session is on it. A busy server is given a few more tries; one there already is kept.
        for (int attempt = 0; attempt < 5; ++attempt) {
            PGresult* r = PQexec(c, ("CREATE DATABASE \"" + name + "\" TEMPLATE template0").c_str());
            const bool done = PQresultStatus(r) == PGRES_COMMAND_OK ||
                              std::string_view(PQresultErrorField(r, PG_DIAG_SQLSTATE)
                                                   ? PQresultErrorField(r, PG_DIAG_SQLSTATE)
                                                   : "") == "42P04";
            PQclear(r);
            if (done) break;
            ::usleep(200000);
        }
        // One an earlier process of the same number made may have been left refusing sessions.
        PQclear(PQexec(c, ("ALTER DATABASE \"" + name + "\" ALLOW_CONNECTIONS true").c_str()));
        PQfinish(c);
        const std::size_t query = base.find('?');
        const std::size_t slash = base.rfind('/', query == std::string::npos ? base.size() : query);
        return base.substr(0, slash + 1) + name + (query == std::string::npos ? "" : base.substr(query));
    }();
    return url;
}

// The private database's URL for the station named `station` (its application_name).
inline std::string StationUrl(const std::string& station) {
    const std::string url = PrivateDatabaseUrl();
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "application_name=" + station;
}

class ServerAdministrator {
  public:
    // Connected to another database of the server: one cannot refuse sessions of its own.
    ServerAdministrator() {
        const std::string url = PrivateDatabaseUrl();
        const char* keys[] = {"dbname", "dbname", nullptr};
        const char* station[] = {url.c_str(), nullptr, nullptr};
        company_ = PQconnectdbParams(keys, station, 1);
        database_ = std::string("\"") + PQdb(company_) + "\"";
        const char* other[] = {url.c_str(), "postgres", nullptr};
        conn_ = PQconnectdbParams(keys, other, 1);
    }
    ~ServerAdministrator() {
        if (refusing_) Sql("ALTER DATABASE " + database() + " ALLOW_CONNECTIONS true");
        PQfinish(conn_);
        PQfinish(company_);
    }
    ServerAdministrator(const ServerAdministrator&) = delete;
    ServerAdministrator& operator=(const ServerAdministrator&) = delete;

    // "" or the server's message.
    std::string Sql(const std::string& sql) { return run(conn_, sql); }
    // In the station's database (a schema dropped).
    std::string CompanySql(const std::string& sql) { return run(company_, sql); }
    void EndSession(const std::string& station) {
        EXPECT_EQ(
            Sql("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE application_name = '" +
                station + "'"),
            "");
    }
    void RefuseNewSessions(bool refuse) {
        EXPECT_EQ(Sql("ALTER DATABASE " + database() + " ALLOW_CONNECTIONS " + (refuse ? "false" : "true")),
                  "");
        refusing_ = refuse;
    }

  private:
    static std::string run(PGconn* c, const std::string& sql) {
        PGresult* r = PQexec(c, ("SET client_min_messages = warning; " + sql).c_str());
        std::string error;
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
            error = PQerrorMessage(c);
        PQclear(r);
        return error;
    }
    const std::string& database() const { return database_; }
    std::string database_;
    PGconn* company_ = nullptr;
    PGconn* conn_ = nullptr;
    bool refusing_ = false;
};

}  // namespace qal::test
