// Posting 3,000 timesheets (one for each of 3,000 employees, five lines each; every other one a
// union member whose lines carry the union's hourly fringe, as the demo's are) on either backend:
// the embedded database file, and a schema of the PostgreSQL server QALPR_PG_URL names (skipped
// without one), beside raw libpq writing the rows the posting wrote into tables of the same
// layout, in one transaction: one prepared insert a row, and each table by COPY. Each posting
// starts from a copy of the same company; the end of the run prints the server's posting against
// the embedded one's and against both raw libpq cases.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/data/company_copy.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace fs = std::filesystem;

constexpr int kEmployees = 3000;
constexpr int kLines = 5;

// Tables a timesheet posting writes rows into.
const char* const kWritten[] = {"PRTrans",  "PRDetail", "PRTDed", "PRTFRNG",
                                "PRUnTran", "GLTrans",  "GLBal",  "PostLog"};

std::string server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

SignIn signed_in(const fs::path& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    return who;
}

// The company every posting starts from, made once, on the embedded backend.
const fs::path& pristine() {
    static qal::testing::TempFolder root;
    static const fs::path folder = [] {
        const fs::path f = root / "pristine";
        fs::create_directories(f);
        if (sign_in(signed_in(f)) != 0 || !posting::sample::write_setup() ||
            !posting::sample::write_union_scale(1))
            std::abort();
        data::Transaction t({}, 5);
        for (int e = 1; e <= kEmployees; ++e) {
            posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e),
                                                "Employee " + std::to_string(e)};
            emp.k401 = e % 3 == 0;
            emp.union_dues = e % 4 == 0;
            if (!posting::sample::write_employee(emp)) std::abort();
            const bool member = e % 2 == 0;
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kLines; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = member ? Decimal::from_text("38.50") : Decimal{18 + e % 9};
                if (member) line.fringe_table = 1;
                line.state = l % 3 ? "TX" : "CA";
                if (l % 2 == 0) line.locality = "LA";
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024),
                                                  lines))
                std::abort();
        }
        if (t.Commit() != data::Level::Benign) std::abort();
        data::close_thread_connection();
        return f;
    }();
    return folder;
}

PGconn* connect_raw(const std::string& schema) {
    const std::string url = server_url();
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PQclear(PQexec(c, ("SET client_min_messages = warning; SET search_path TO \"" + schema + "\"").c_str()));
    return c;
}

void drop_schema(const std::string& schema) {
    qal::testing::drop_server_copy(server_url(), schema);
}

// The rows the server's posting wrote, as texts, and the tables they went to.
struct WrittenTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};
std::vector<WrittenTable> written;
std::string written_schema;  // where they were written; its tables give the raw copy its layout

void read_written(PGconn* c) {
    written.clear();
    for (const char* name : kWritten) {
        WrittenTable t;
        t.name = name;
        PGresult* r = PQexec(c, ("SELECT * FROM \"" + t.name + "\"").c_str());
        for (int i = 1; i < PQnfields(r); ++i) t.columns.push_back(PQfname(r, i));  // the row number aside
        for (int row = 0; row < PQntuples(r); ++row) {
            std::vector<std::string> values;
            for (int i = 1; i < PQnfields(r); ++i) values.push_back(PQgetvalue(r, row, i));
            t.rows.push_back(std::move(values));
        }
        PQclear(r);
        written.push_back(std::move(t));
    }
}

// One posting into a fresh copy of the company; its seconds, or -1 when it did not post.
double post_once(bool postgres) {
    static int run = 0;
    qal::testing::TempFolder root;
    const fs::path folder = root / ("run" + std::to_string(++run));
    const std::string schema = "bench_post_" + std::to_string(::getpid()) + "_" + std::to_string(run);
    if (!qal::testing::copy_company_for_run(pristine(), folder, postgres ? server_url() : "", schema))
        return -1;
    if (sign_in(signed_in(folder)) != 0) return -1;
    posting::sample::tag_batches({1});
    const auto start = std::chrono::steady_clock::now();
    posting::PostingControl();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const bool posted = POSTTYPE == 99;
    data::close_thread_connection();
    if (postgres) {
        if (posted && written.empty()) {
            PGconn* c = connect_raw(schema);
            read_written(c);
            PQfinish(c);
            written_schema = schema;
            // Kept for every raw case and repetition after; dropped when the run ends.
            std::atexit([] { drop_schema(written_schema); });
        } else {
            drop_schema(schema);
        }
    }
    return posted ? took.count() : -1.0;
}

std::map<std::string, double> seconds;  // each case's median, for the closing ratios

void post(benchmark::State& state, bool postgres, const char* name) {
    if (postgres && server_url().empty()) {
        state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
        for (auto _ : state) {
        }
        return;
    }
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    (void)pristine();
    std::vector<double> runs;
    for (auto _ : state) {
        const double took = post_once(postgres);
        if (took < 0) {
            state.SkipWithError("the posting did not complete");
            break;
        }
        state.SetIterationTime(took);
        runs.push_back(took);
    }
    std::sort(runs.begin(), runs.end());
    if (!runs.empty()) seconds[name] = runs[runs.size() / 2];
    state.counters["timesheets/s"] =
        benchmark::Counter(static_cast<double>(kEmployees), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PostTimesheets_SQLite(benchmark::State& state) {
    post(state, false, "SQLite");
}
BENCHMARK(BM_PostTimesheets_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

void BM_PostTimesheets_PostgreSQL(benchmark::State& state) {
    post(state, true, "PostgreSQL");
}
BENCHMARK(BM_PostTimesheets_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The tables' quoted column names, in the order their rows hold them.
std::string quoted_names(const WrittenTable& t) {
    std::string names;
    for (std::size_t i = 0; i < t.columns.size(); ++i) names += (i ? ", \"" : "\"") + t.columns[i] + "\"";
    return names;
}

// Times `write` putting the posting's rows into fresh tables like the posting's own (in a schema
// of their own, in one transaction), keeping the median under `name`.
template <class Write>
void raw_write_case(benchmark::State& state, const std::string& suffix, const char* name, Write write) {
    if (written.empty()) {
        state.SkipWithError("run with BM_PostTimesheets_PostgreSQL first");
        for (auto _ : state) {
        }
        return;
    }
    const std::string schema = written_schema + suffix;
    std::vector<double> runs;
    for (auto _ : state) {
        drop_schema(schema);
        PGconn* c = connect_raw(written_schema);
        PQclear(PQexec(c, ("CREATE SCHEMA \"" + schema + "\"").c_str()));
        for (const WrittenTable& t : written)
            PQclear(PQexec(c, ("CREATE TABLE \"" + schema + "\".\"" + t.name + "\" (LIKE \"" +
                               written_schema + "\".\"" + t.name + "\" INCLUDING ALL)")
                                  .c_str()));
        const auto start = std::chrono::steady_clock::now();
        PQclear(PQexec(c, "BEGIN"));
        write(c, schema);
        PQclear(PQexec(c, "COMMIT"));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        PQfinish(c);
        if (state.error_occurred()) break;  // no figure from a write that failed
        state.SetIterationTime(took.count());
        runs.push_back(took.count());
    }
    drop_schema(schema);
    std::sort(runs.begin(), runs.end());
    if (!runs.empty()) seconds[name] = runs[runs.size() / 2];
}

// Raw libpq writing what the server's posting wrote: the same rows into tables of the same
// columns and indexes, one prepared insert a row, in one transaction.
void BM_PostTimesheets_RawLibpq(benchmark::State& state) {
    std::int64_t rows = 0;
    raw_write_case(state, "_raw", "RawLibpq", [&](PGconn* c, const std::string& schema) {
        rows = 0;
        for (const WrittenTable& t : written) {
            std::string marks;
            for (std::size_t i = 0; i < t.columns.size(); ++i)
                marks += (i ? ", $" : "$") + std::to_string(i + 1);
            const std::string statement = "insert_" + t.name;
            PQclear(PQprepare(c, statement.c_str(),
                              ("INSERT INTO \"" + schema + "\".\"" + t.name + "\"(" + quoted_names(t) +
                               ") VALUES(" + marks + ")")
                                  .c_str(),
                              0, nullptr));
            std::vector<const char*> values(t.columns.size());
            for (const auto& row : t.rows) {
                for (std::size_t i = 0; i < row.size(); ++i) values[i] = row[i].c_str();
                PGresult* r = PQexecPrepared(c, statement.c_str(), static_cast<int>(values.size()),
                                             values.data(), nullptr, nullptr, 0);
                if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQerrorMessage(c));
                PQclear(r);
                ++rows;
            }
        }
    });
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PostTimesheets_RawLibpq)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The same rows as raw libpq writes them fastest: each table by COPY in text form, in one
// transaction. One insert a row (above) waits on the server for every row; this one does not.
std::string copy_text(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void BM_PostTimesheets_RawLibpqCopy(benchmark::State& state) {
    raw_write_case(state, "_copy", "RawLibpqCopy", [&](PGconn* c, const std::string& schema) {
        for (const WrittenTable& t : written) {
            if (t.rows.empty()) continue;
            PGresult* r = PQexec(
                c,
                ("COPY \"" + schema + "\".\"" + t.name + "\"(" + quoted_names(t) + ") FROM STDIN").c_str());
            const bool copying = PQresultStatus(r) == PGRES_COPY_IN;
            PQclear(r);
            if (!copying) {
                state.SkipWithError(PQerrorMessage(c));
                break;
            }
            std::string data;
            for (const auto& row : t.rows) {
                for (std::size_t i = 0; i < row.size(); ++i) {
                    if (i) data += '\t';
                    data += copy_text(row[i]);
                }
                data += '\n';
                if (data.size() > (1u << 16)) {
                    PQputCopyData(c, data.data(), static_cast<int>(data.size()));
                    data.clear();
                }
            }
            PQputCopyData(c, data.data(), static_cast<int>(data.size()));
            PQputCopyEnd(c, nullptr);
            while (PGresult* done = PQgetResult(c)) {
                if (PQresultStatus(done) != PGRES_COMMAND_OK) state.SkipWithError(PQerrorMessage(c));
                PQclear(done);
            }
        }
    });
}
BENCHMARK(BM_PostTimesheets_RawLibpqCopy)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// Printed once every case has run: how many times the embedded posting and raw libpq the
// server's posting takes.
void BM_PostTimesheets_Ratios(benchmark::State& state) {
    for (auto _ : state) {
    }
    const auto pg = seconds.find("PostgreSQL");
    if (pg == seconds.end()) return;
    if (const auto s = seconds.find("SQLite"); s != seconds.end() && s->second > 0)
        state.counters["PostgreSQL/SQLite"] = pg->second / s->second;
    if (const auto r = seconds.find("RawLibpq"); r != seconds.end() && r->second > 0)
        state.counters["PostgreSQL/raw libpq"] = pg->second / r->second;
    if (const auto r = seconds.find("RawLibpqCopy"); r != seconds.end() && r->second > 0)
        state.counters["PostgreSQL/raw libpq COPY"] = pg->second / r->second;
}
BENCHMARK(BM_PostTimesheets_Ratios)->Iterations(1);

}  // namespace
