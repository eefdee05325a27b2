#pragma once
// The ceiling a COPY-based writer gives a posting on the server: the seconds COPY alone takes to
// write every row the posting added, each table's into an empty table of its layout and indexes,
// in one transaction. A measurement beside a posting's figures, never part of its timed rounds.
#include <libpq-fe.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qal::timesheets::copy_ceiling {

// A connection to the server url names, in schema.
inline PGconn* connect(const std::string& url, const std::string& schema) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PQclear(PQexec(c, ("SET client_min_messages = warning; SET search_path TO \"" + schema + "\"").c_str()));
    return c;
}

inline std::string first_value(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Each table's highest row number: the rows a posting adds come after it.
inline std::map<std::string, std::string> highest_rows(const std::string& url, const std::string& schema) {
    PGconn* c = connect(url, schema);
    std::map<std::string, std::string> highest;
    PGresult* r = PQexec(c,
                         "SELECT c.relname FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND "
                         "a.attname = 'qal_row' WHERE c.relnamespace = current_schema()::regnamespace AND "
                         "c.relkind = 'r'");
    for (int i = 0; i < PQntuples(r); ++i) {
        const std::string t = PQgetvalue(r, i, 0);
        highest[t] = first_value(c, "SELECT COALESCE(max(qal_row), 0) FROM \"" + t + "\"");
    }
    PQclear(r);
    PQfinish(c);
    return highest;
}

// The seconds COPY takes to write the rows added after before; rows is set to how many.
inline double seconds(const std::string& url, const std::string& schema,
                      const std::map<std::string, std::string>& before, std::int64_t& rows) {
    PGconn* c = connect(url, schema);
    rows = 0;
    struct Added {
        std::string table;
        std::string text;
    };
    std::vector<Added> added;
    for (const auto& [table, highest] : before) {
        const std::string sql = "COPY (SELECT * FROM \"" + table + "\" WHERE qal_row > " + highest +
                                " ORDER BY qal_row) TO STDOUT";
        PGresult* r = PQexec(c, sql.c_str());
        const bool copying = PQresultStatus(r) == PGRES_COPY_OUT;
        PQclear(r);
        if (!copying) continue;
        Added a{table, {}};
        char* line = nullptr;
        int n = 0;
        while ((n = PQgetCopyData(c, &line, 0)) > 0) {
            a.text.append(line, static_cast<std::size_t>(n));
            ++rows;
            PQfreemem(line);
        }
        PQclear(PQgetResult(c));
        if (!a.text.empty()) added.push_back(std::move(a));
    }
    for (const Added& a : added)
        PQclear(PQexec(c, ("CREATE TABLE \"copied_" + a.table + "\" (LIKE \"" + a.table +
                           "\" INCLUDING DEFAULTS INCLUDING INDEXES)")
                              .c_str()));
    const auto start = std::chrono::steady_clock::now();
    PQclear(PQexec(c, "BEGIN"));
    for (const Added& a : added) {
        PGresult* r = PQexec(c, ("COPY \"copied_" + a.table + "\" FROM STDIN").c_str());
        const bool copying = PQresultStatus(r) == PGRES_COPY_IN;
        PQclear(r);
        if (!copying) continue;
        (void)PQputCopyData(c, a.text.data(), static_cast<int>(a.text.size()));
        (void)PQputCopyEnd(c, nullptr);
        PQclear(PQgetResult(c));
    }
    PQclear(PQexec(c, "COMMIT"));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    PQfinish(c);
    return took.count();
}

}  // namespace qal::timesheets::copy_ceiling
