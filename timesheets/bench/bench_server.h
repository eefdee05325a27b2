#pragma once
// What the posting benchmarks do on the server besides the posting: the statistics of a company's
// copy, and the statements a posting sends, counted by the server's statement statistics when
// QALPR_BENCH_PG_STATEMENTS is set: reset before one posting, printed after it by their first
// words and table, with the milliseconds the server spent in them (a measurement only). Beside
// each posting's seconds, the seconds of them the client itself spent computing: the rest it
// waited for the server.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <sys/resource.h>
#include "testing/data/company_copy.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "testing/bench/paired_runs.h"
#include "testing/bench/server_cpu.h"

namespace qal::timesheets::bench_server {

inline bool counting() {
    static const bool once = std::getenv("QALPR_BENCH_PG_STATEMENTS") != nullptr;
    return once;
}

inline PGconn* connect(const std::string& url) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PQclear(PQexec(c, "SET client_min_messages = warning"));
    return c;
}

// The schema's statistics, as an office server's autovacuum has them for a company that has been
// on it a while: without them the server plans each page of a walk of the employees' wide rows as
// a scan and sort of every row after it.
inline void analyze(const std::string& url, const std::string& schema) {
    PGconn* c = connect(url);
    PQclear(
        PQexec(c, ("DO $$DECLARE t record; BEGIN FOR t IN SELECT relname FROM pg_class WHERE relnamespace "
                   "= '\"" +
                   schema + "\"'::regnamespace AND relkind = 'r' LOOP EXECUTE format('ANALYZE %I.%I', '" +
                   schema + "', t.relname); END LOOP; END$$")
                      .c_str()));
    PQfinish(c);
}

inline void drop(const std::string& url, const std::string& schema) {
    qal::testing::drop_server_copy(url, schema);
}

inline void reset(const std::string& url) {
    PGconn* c = connect(url);
    PQclear(PQexec(c, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
    PQclear(PQexec(c, "SELECT pg_stat_statements_reset()"));
    PQfinish(c);
}

inline void print(const std::string& url) {
    PGconn* c = connect(url);
    PGresult* r = PQexec(
        c,
        "SELECT sum(calls)::bigint, round(sum(total_exec_time))::bigint, kind FROM (SELECT calls, "
        "total_exec_time, upper(substring(query from '^\\s*(\\w+)')) || ' ' || "
        "coalesce(substring(query from '(?:FROM|INTO|UPDATE|TABLE)\\s+\"?[\\w.]*?\"?\\.?\"?(\\w+)\"?'), "
        "'') AS kind FROM pg_stat_statements WHERE query NOT LIKE '%pg_stat_statements%') s "
        "GROUP BY kind ORDER BY 2 DESC, 1 DESC");
    long long total = 0, ms = 0;
    for (int i = 0; i < PQntuples(r); ++i) {
        total += std::atoll(PQgetvalue(r, i, 0));
        ms += std::atoll(PQgetvalue(r, i, 1));
    }
    std::fprintf(stderr, "statements of one PostgreSQL posting: %lld, %lld ms on the server\n", total, ms);
    std::fprintf(stderr, "%10s %8s  %s\n", "calls", "ms", "statement");
    for (int i = 0; i < PQntuples(r); ++i)
        std::fprintf(stderr, "%10s %8s  %s\n", PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2));
    PQclear(r);
    PQfinish(c);
}

// The process's processor seconds so far, its own and the system's on its behalf.
inline double cpu_seconds() {
    rusage used{};
    (void)::getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

// A measurement's rounds as the counters name_ms, name_ms_low and name_ms_high: median, least, most.
inline void put_spread(benchmark::State& state, const std::string& name, const std::vector<double>& seconds) {
    const qal::testing::Spread s = qal::testing::spread_of(seconds);
    state.counters[name + "_ms"] = s.median * 1000;
    state.counters[name + "_ms_low"] = s.low * 1000;
    state.counters[name + "_ms_high"] = s.high * 1000;
}

}  // namespace qal::timesheets::bench_server
