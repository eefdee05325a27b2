#pragma once
// Benchmarks that time the product beside an anchor doing the same work. Product and anchor run in
// turn in one process, round after round, so both meet the same machine (its load drifts); the
// product's output is checked every round, so a product that silently did nothing fails the case
// instead of reporting a better ratio. Counters: the product's and the anchor's medians with their
// ranges, and the median and range of each round's ratio.
//
// Anchors read with raw SQLite exactly the columns the product takes (its own field lists), each
// value decoded as the data layer would take it out.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "testing/bench/rounds.h"

namespace qal::testing {

struct Spread {
    double median = 0, low = 0, high = 0;
};

inline Spread spread_of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

inline double seconds_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PairedCase {
    // Untimed, before each product run (a company put back as a clerk meets it).
    std::function<void()> prepare = {};
    // The product's own entry; answers its seconds.
    std::function<double()> product = {};
    // What is wrong with the product's output of the round just run; empty when it holds.
    std::function<std::string()> check = {};
    // The anchor doing the same work; answers its seconds.
    std::function<double()> anchor = {};
    std::string ratio_name = "x_anchor";
};

// "SELECT "a", "b" FROM "T" <rest>": exactly the fields named.
inline std::string select_of(std::string_view table, std::span<const std::string_view> fields,
                             std::string_view rest = {}) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) sql += ", ";
        sql += '"';
        sql += fields[i];
        sql += '"';
    }
    sql += " FROM \"";
    sql += table;
    sql += '"';
    if (!rest.empty()) {
        sql += ' ';
        sql += rest;
    }
    return sql;
}

// One column's value taken out as the data layer takes it: a number as a number, a text copied.
struct DecodedValue {
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

inline void decode_column(sqlite3_stmt* s, int i, DecodedValue& out) {
    sqlite3_value* v = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            out.integer = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            out.real = sqlite3_value_double(v);
            break;
        case SQLITE_NULL:
            out.integer = 0;
            break;
        default: {
            const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
            out.text.assign(t ? t : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
        }
    }
}

// Steps the statement to its end, every column of every row decoded; row(values) sees each row.
// Answers the rows.
template <class Row>
std::int64_t read_decoded(sqlite3_stmt* s, Row row) {
    const int columns = sqlite3_column_count(s);
    std::vector<DecodedValue> values(static_cast<std::size_t>(columns));
    std::int64_t rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) decode_column(s, i, values[static_cast<std::size_t>(i)]);
        row(values);
        ++rows;
    }
    return rows;
}

inline sqlite3_stmt* prepare_or_abort(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
        std::abort();
    }
    return s;
}

// The company's database opened as the product's data layer opens it: no per-call mutex (each
// connection stays on its thread), and the same journal, sync and page cache, so an anchor pays
// for SQLite's work and nothing the product's connection does not.
inline sqlite3* open_as_product(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), db ? sqlite3_errmsg(db) : "cannot open");
        std::abort();
    }
    sqlite3_busy_timeout(db, 5000);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                               "PRAGMA foreign_keys=OFF", "PRAGMA cache_size=-8192"})
        if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", pragma, sqlite3_errmsg(db));
            std::abort();
        }
    return db;
}

// An anchor's connection and its statements, kept open from round to round as the product's
// session keeps its own, so the anchor's page cache is as warm as the product's. One company at a
// time: asking for another's closes the last. Never closed or finalized by the caller.
class KeptConnection {
  public:
    static sqlite3* of(const std::string& path) {
        Kept& k = kept();
        if (k.db && k.path != path) k.close();
        if (!k.db) {
            k.db = open_as_product(path);
            k.path = path;
        }
        return k.db;
    }
    // The statement of that text on the kept connection, reset and its marks cleared.
    static sqlite3_stmt* statement(sqlite3* db, const std::string& sql) {
        Kept& k = kept();
        if (db != k.db) std::abort();
        sqlite3_stmt*& s = k.statements[sql];
        if (!s) s = prepare_or_abort(db, sql);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return s;
    }

    // Every kept statement reset: a statement left at its last row keeps its snapshot, which
    // holds back the product's checkpoints between the anchor's rounds.
    static void rest() {
        for (auto& [sql, s] : kept().statements) sqlite3_reset(s);
    }

  private:
    struct Kept {
        std::string path;
        sqlite3* db = nullptr;
        std::unordered_map<std::string, sqlite3_stmt*> statements;
        void close() {
            for (auto& [sql, s] : statements) sqlite3_finalize(s);
            statements.clear();
            sqlite3_close(db);
            db = nullptr;
        }
        ~Kept() {
            if (db) close();
        }
    };
    static Kept& kept() {
        static Kept k;
        return k;
    }
};

// One round per iteration of the case (use ->UseManualTime(): an iteration's time is the
// product's).
inline void run_paired(benchmark::State& state, const PairedCase& c) {
    std::vector<double> product, anchor, ratio;
    for (auto _ : state) {
        if (c.prepare) c.prepare();
        const double p = c.product();
        if (c.check) {
            const std::string wrong = c.check();
            if (!wrong.empty()) {
                state.SkipWithError(("the product's output does not hold: " + wrong).c_str());
                return;
            }
        }
        const double a = c.anchor();
        KeptConnection::rest();
        state.SetIterationTime(p);
        product.push_back(p);
        anchor.push_back(a);
        ratio.push_back(a > 0 ? p / a : 0);
    }
    const auto put = [&](const std::string& name, const std::vector<double>& v, double scale) {
        const Spread s = spread_of(v);
        state.counters[name] = s.median * scale;
        state.counters[name + "_low"] = s.low * scale;
        state.counters[name + "_high"] = s.high * scale;
    };
    put("product_ms", product, 1000);
    put("anchor_ms", anchor, 1000);
    put(c.ratio_name, ratio, 1);
}

// Reads the fields of the table (the rest: WHERE and ORDER BY), decoded; answers the rows.
inline std::int64_t read_fields(sqlite3* db, std::string_view table, std::span<const std::string_view> fields,
                                std::string_view rest = {}) {
    sqlite3_stmt* s = prepare_or_abort(db, select_of(table, fields, rest));
    std::int64_t sum = 0;
    const std::int64_t rows = read_decoded(s, [&](const std::vector<DecodedValue>& v) {
        sum += v[0].integer + static_cast<std::int64_t>(v.back().text.size());
    });
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(sum);
    return rows;
}

}  // namespace qal::testing
