// The payroll processing window opening on a company of 3,007 timesheets (30 batches of 100 and
// one of 7, two lines each), on either backend: the embedded database file, and a schema of the
// PostgreSQL server QALPR_PG_URL names (skipped without one); beside raw libpq reading what the
// window shows (the batches, the first batch's timesheets by employee), and raw libpq reading all
// the window reads for it (also the bold rows, the flags and the employee names). Each opening also
// brings the timesheet files' backup copies up to date; "AfterAChange" opens after another
// station changed a timesheet. "FirstOpeningsAfterSignIn" opens twice after each sign-in, on the
// server and the file in turn, as a clerk meets it; "SignInAndOpenings" times the sign-in with the
// first opening, then the second to fifth, after whatever the last session did. The last case prints the
// server's times against the others'. Every opening checks what the window shows (its batches, which
// of them are bold, the first batch's entries and names); the server's tables have their statistics.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/reads_together.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/server_cpu.h"
#include "testing/temp_folder.h"

namespace qal::timesheets {
namespace {

constexpr int kFullBatches = 30;
constexpr int kPerBatch = 100;
constexpr int kLastBatch = 7;
constexpr int kEmployees = 300;

std::string window_server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

// One company per backend, made once and signed in to before each case.
struct WindowCompany {
    qal::testing::TempFolder folder;
    std::string schema;
    explicit WindowCompany(bool postgres) {
        if (postgres) {
            schema = "bench_window_" + std::to_string(::getpid());
            std::string why;
            if (!data::write_postgres_connection(folder.path().string(), window_server_url(), schema, why))
                std::abort();
        }
        sign();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        USR.PostTimesheetsRight = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        auto& emp = Access_PREmp();
        auto& batches = Access_PRBatch();
        auto& headers = Access_PRTimHd();
        auto& lines = Access_PRTimDet();
        data::Transaction t({&emp, &batches, &headers, &lines}, 5);
        for (int i = 1; i <= kEmployees; ++i) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = static_cast<std::uint32_t>(i);
            PRE.LastName = "Worker" + std::to_string(i);
            PRE.FirstName = "Pat";
            PRE.FullName = "Pat Worker" + std::to_string(i);
            PRE.Status = 1;
            if (emp.TryInsert() != data::Level::Benign) std::abort();
        }
        const Day end = make_date(3, 14, 2026);
        std::uint32_t timesheet = 0, line = 0;
        for (int b = 1; b <= kFullBatches + 1; ++b) {
            PRB = PRBatchRecord{};
            PRB.BatchID = static_cast<std::uint16_t>(b);
            PRB.SortID = static_cast<std::uint32_t>(b);
            PRB.Description = "Week " + std::to_string(b);
            PRB.UserID = "ADM";
            if (batches.TryInsert() != data::Level::Benign) std::abort();
            for (int n = 0; n < (b <= kFullBatches ? kPerBatch : kLastBatch); ++n) {
                headers.Clear();
                PRTH.TimesheetID = ++timesheet;
                PRTH.BatchID = std::to_string(b);
                PRTH.EmployeeID = static_cast<std::uint32_t>(1 + (timesheet % kEmployees));
                PRTH.TYPE = "T";
                PRTH.ENDDATE = end;
                if (headers.TryInsert() != data::Level::Benign) std::abort();
                for (int l = 0; l < 2; ++l) {
                    lines.Clear();
                    PRTD.DetailID = ++line;
                    PRTD.TIMESHEETID = timesheet;
                    PRTD.EmployeeID = PRTH.EmployeeID;
                    PRTD.BATCHID = static_cast<std::uint16_t>(b);
                    PRTD.RecordType = 1;
                    PRTD.Date = end - l;
                    PRTD.REGHOURS = Decimal{8};
                    if (lines.TryInsert() != data::Level::Benign) std::abort();
                }
            }
        }
        if (t.Commit() != data::Level::Benign) std::abort();
        if (postgres) take_statistics();
    }
    // The tables' statistics as an office's server holds them: its autovacuum takes them within
    // a minute of so many new rows, and the planner has them for every opening after.
    void take_statistics() const {
        const std::string url = window_server_url();
        const char* keys[] = {"dbname", nullptr};
        const char* values[] = {url.c_str(), nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 1);
        PGresult* r =
            PQexec(c, ("ANALYZE \"" + schema + "\".\"PRBatch\", \"" + schema + "\".\"PRTimHd\", \"" + schema +
                       "\".\"PRTimDet\", \"" + schema + "\".\"PREmp\"")
                          .c_str());
        const bool taken = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        PQfinish(c);
        if (!taken) std::abort();
    }
    // Runs after main: the thread's connection has closed with the thread by then.
    ~WindowCompany() {
        if (schema.empty()) return;
        const std::string url = window_server_url();
        const char* keys[] = {"dbname", nullptr};
        const char* values[] = {url.c_str(), nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 1);
        PQclear(PQexec(
            c,
            ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE").c_str()));
        PQfinish(c);
    }
    void sign() const {
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BENCH";
        who.data_path = folder.path().string();
        who.ini_path = (folder.path() / "qalpr.ini").string();
        if (sign_in(who) != 0) std::abort();
    }
};

WindowCompany& window_company(bool postgres) {
    // The user's state folder is the bench's own, unless one is named.
    static const qal::testing::TempFolder state;
    static const bool kept_with_the_bench = ::setenv("XDG_STATE_HOME", state.path().c_str(), 0) == 0;
    (void)kept_with_the_bench;
    static std::unique_ptr<WindowCompany> made[2];
    auto& c = made[postgres ? 1 : 0];
    if (!c) c = std::make_unique<WindowCompany>(postgres);
    c->sign();
    return *c;
}

std::map<std::string, double> window_seconds;  // each case's median, for the closing ratios

using Clock = std::chrono::steady_clock;

bool window_skipped(benchmark::State& state, bool postgres) {
    if (!postgres || !window_server_url().empty()) return false;
    state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
    for (auto _ : state) {
    }
    return true;
}

// What the window shows on opening: every batch row of its page bold (each batch holds
// timesheets), and the first batch's entries with their employees' names.
std::string window_shown(framework::WindowDriver& w) {
    std::string shown;
    const int batches = w.rows("?BROWSE:1");
    int bold = 0;
    for (int r = 1; r <= batches; ++r) bold += w.look("?BROWSE:1", r, 2).style == 2 ? 1 : 0;
    const int entries = w.rows("?LIST:TIMEBYEMPLOYEE");
    shown = std::to_string(batches) + " batches, " + std::to_string(bold) + " bold; " +
            std::to_string(entries) + " entries";
    for (const int r : {1, entries})
        for (const int c : {2, 3, 4})
            shown += (c == 2 ? "; " : " ") + clip(w.cell("?LIST:TIMEBYEMPLOYEE", r, c));
    return shown;
}

// What window_shown reads on this company, worked from how it is made: a page of 10 batches, all
// holding timesheets; the first batch's first 10 timesheets by number, each of employee
// 1 + number % 300 ("Worker<id>, Pat").
std::string expected_shown() {
    return "10 batches, 10 bold; 10 entries; 1 2 Worker2, Pat; 10 11 Worker11, Pat";
}

// Opens the window and closes it at once; answers the seconds, or -1 when it did not show the
// company's batches and entries.
double window_open_once() {
    framework::ScriptedSession session;
    SessionScope scope(session);
    std::string shown;
    session.on_window("BrowsePRBatch", [&](framework::WindowDriver& w) {
        shown = window_shown(w);
        w.close();
    });
    framework::global_request() = framework::NoRequest;
    const auto start = Clock::now();
    const auto called = ProcedureTable::instance().call("BrowsePRBatch");
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    if (!std::holds_alternative<CallError>(called) && shown == expected_shown()) return took;
    std::fprintf(stderr, "the window showed: %s\n", shown.c_str());
    return -1;
}

void window_opens(benchmark::State& state, bool postgres, bool after_change, const std::string& name) {
    if (window_skipped(state, postgres)) return;
    (void)window_company(postgres);
    (void)window_open_once();  // the first opening makes the backup copies whole
    std::vector<double> runs;
    std::uint32_t changed = 0;
    for (auto _ : state) {
        if (after_change) {
            // Another station's change: its own connection, as another program would have.
            std::thread other([&] {
                PRTH.TimesheetID = 1 + (changed++ % 3000);
                if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != data::Level::Benign) std::abort();
                PRTH.TOTALHOURS = Decimal(static_cast<std::int64_t>(changed % 40));
                if (Access_PRTimHd().TryUpdate() != data::Level::Benign) std::abort();
                data::close_thread_connection();
            });
            other.join();
        }
        const double took = window_open_once();
        if (took < 0) {
            state.SkipWithError("the window did not show the company's batches and entries");
            break;
        }
        state.SetIterationTime(took);
        runs.push_back(took);
    }
    std::sort(runs.begin(), runs.end());
    if (!runs.empty()) window_seconds[name] = runs[runs.size() / 2];
}

void BM_WindowOpens3007_SQLite(benchmark::State& state) {
    window_opens(state, false, false, "SQLite");
}
BENCHMARK(BM_WindowOpens3007_SQLite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(20));

void BM_WindowOpens3007_PostgreSQL(benchmark::State& state) {
    window_opens(state, true, false, "PostgreSQL");
}
BENCHMARK(BM_WindowOpens3007_PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(20));

void BM_WindowOpens3007AfterAChange_SQLite(benchmark::State& state) {
    window_opens(state, false, true, "SQLite after a change");
}
BENCHMARK(BM_WindowOpens3007AfterAChange_SQLite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(20));

void BM_WindowOpens3007AfterAChange_PostgreSQL(benchmark::State& state) {
    window_opens(state, true, true, "PostgreSQL after a change");
}
BENCHMARK(BM_WindowOpens3007AfterAChange_PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(20));

// A clerk signs in and opens the window: its first and second openings on a new connection, on
// the server and on the embedded file in turn, round after round (the entries checked each time).
// Counters: each backend's medians and ranges (the sign-in's too), and the server's over the
// file's for the first and the second opening.
void BM_WindowFirstOpeningsAfterSignIn(benchmark::State& state) {
    if (window_skipped(state, true)) return;
    for (const bool postgres : {false, true}) {
        (void)window_company(postgres);
        (void)window_open_once();  // the backup copies made whole, as the earlier cases leave them
    }
    std::vector<double> first[2], second[2], sign_ins[2], ratio_first, ratio_second;
    for (auto _ : state) {
        for (const bool postgres : {true, false}) {
            data::close_thread_connection();
            const auto signing = Clock::now();
            (void)window_company(postgres);
            sign_ins[postgres].push_back(std::chrono::duration<double>(Clock::now() - signing).count());
            const double a = window_open_once(), b = window_open_once();
            if (a < 0 || b < 0) {
                state.SkipWithError("the window did not show the company's batches and entries");
                return;
            }
            first[postgres].push_back(a);
            second[postgres].push_back(b);
            if (postgres) state.SetIterationTime(a);
        }
        ratio_first.push_back(first[1].back() / first[0].back());
        ratio_second.push_back(second[1].back() / second[0].back());
    }
    const auto put = [&](const std::string& name, const std::vector<double>& v, double scale) {
        const testing::Spread s = testing::spread_of(v);
        state.counters[name] = s.median * scale;
        state.counters[name + "_low"] = s.low * scale;
        state.counters[name + "_high"] = s.high * scale;
    };
    put("pg_first_ms", first[1], 1000);
    put("sqlite_first_ms", first[0], 1000);
    put("pg_second_ms", second[1], 1000);
    put("sqlite_second_ms", second[0], 1000);
    put("pg_sign_in_ms", sign_ins[1], 1000);
    put("sqlite_sign_in_ms", sign_ins[0], 1000);
    put("first_x_sqlite", ratio_first, 1);
    put("second_x_sqlite", ratio_second, 1);
}
BENCHMARK(BM_WindowFirstOpeningsAfterSignIn)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(9));

// A station signing in after an evening of sessions of earlier versions: 65 statement lists (one
// a schema) in the user's state folder, which the sign-in removes.
void plant_statement_lists() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (!state) return;
    const std::filesystem::path folder = std::filesystem::path(state) / "qalpr" / "statements";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int i = 0; i < 65; ++i) {
        char name[17];
        std::snprintf(name, sizeof name, "%016x", 0x5eed0000u + static_cast<unsigned>(i));
        std::ofstream(folder / name, std::ios::binary) << "SELECT t0.qal_row FROM \"PRBatch\" t0\n";
    }
}

// A session that began elsewhere: the first row of each file the window does not read.
void read_other_files() {
    constexpr std::string_view kWindows[] = {"PRBatch", "PRTimHd", "PRTimDet", "PREmp", "UserFile"};
    for (const data::FileDef* f : data::declared_files()) {
        if (std::find(std::begin(kWindows), std::end(kWindows), f->name) != std::end(kWindows)) continue;
        data::FileManager& m = f->access();
        m.Set();
        (void)m.Next();
    }
}

// A clerk signs in and opens the window five times; the session before opened this window (0),
// read other files first (1), or was an earlier version's, which left statement lists (2); or the
// clerk starts the program anew after one that opened the window (3: what the process ran before
// is forgotten). Per backend: the sign-in with the first opening, the first opening alone, and
// the second to fifth openings (their mean), medians and ranges; the server's over the file's for
// each. Beside them, the server's own processor time in the sign-in with the first opening (its
// new connection's process included), when the server runs on this machine.
void BM_WindowSignInAndOpenings(benchmark::State& state) {
    if (window_skipped(state, true)) return;
    const auto kept = state.range(0);
    for (const bool postgres : {false, true}) {
        (void)window_company(postgres);
        (void)window_open_once();
    }
    const long server = testing::server_process(window_server_url());
    std::vector<double> first[2], opening[2], later[2], ratio_first, ratio_opening, ratio_later, server_cpu;
    for (auto _ : state) {
        for (const bool postgres : {true, false}) {
            data::close_thread_connection();
            if (kept == 1) {
                (void)window_company(postgres);
                read_other_files();
                data::close_thread_connection();
            } else if (kept == 2) {
                plant_statement_lists();
            } else if (kept == 3) {
                data::forget_reads_together();
            }
            const testing::ServerCpu server_before = testing::server_cpu_now(postgres ? server : 0);
            const auto signing = Clock::now();
            (void)window_company(postgres);
            const double opened = window_open_once();
            const double until_open = std::chrono::duration<double>(Clock::now() - signing).count();
            if (const double s = testing::server_cpu_seconds(server_before,
                                                             testing::server_cpu_now(postgres ? server : 0));
                s >= 0)
                server_cpu.push_back(s);
            double rest = 0;
            bool shown = opened >= 0;
            for (int n = 2; n <= 5 && shown; ++n) {
                const double o = window_open_once();
                shown = o >= 0;
                rest += o;
            }
            if (!shown) {
                state.SkipWithError("the window did not show the company's batches and entries");
                return;
            }
            first[postgres].push_back(until_open);
            opening[postgres].push_back(opened);
            later[postgres].push_back(rest / 4);
            if (postgres) state.SetIterationTime(until_open);
        }
        ratio_first.push_back(first[1].back() / first[0].back());
        ratio_opening.push_back(opening[1].back() / opening[0].back());
        ratio_later.push_back(later[1].back() / later[0].back());
    }
    const auto put = [&](const std::string& name, const std::vector<double>& v, double scale) {
        const testing::Spread s = testing::spread_of(v);
        state.counters[name] = s.median * scale;
        state.counters[name + "_low"] = s.low * scale;
        state.counters[name + "_high"] = s.high * scale;
    };
    put("pg_sign_in_first_ms", first[1], 1000);
    put("sqlite_sign_in_first_ms", first[0], 1000);
    put("pg_first_ms", opening[1], 1000);
    put("sqlite_first_ms", opening[0], 1000);
    put("first_x_sqlite", ratio_opening, 1);
    put("pg_second_to_fifth_ms", later[1], 1000);
    put("sqlite_second_to_fifth_ms", later[0], 1000);
    put("sign_in_first_x_sqlite", ratio_first, 1);
    put("second_to_fifth_x_sqlite", ratio_later, 1);
    if (!server_cpu.empty()) put("pg_server_cpu_sign_in_first_ms", server_cpu, 1000);
}
BENCHMARK(BM_WindowSignInAndOpenings)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(7));

// Times a raw libpq read of the window's company over 20 runs, keeping its median under `name`.
template <class Read>
void raw_libpq_window_case(benchmark::State& state, const char* name, Read read) {
    if (window_skipped(state, true)) return;
    const WindowCompany& c = window_company(true);
    const std::string url = window_server_url();
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* raw = PQconnectdbParams(keys, values, 1);
    PQclear(PQexec(raw, ("SET search_path TO \"" + c.schema + "\"").c_str()));
    std::vector<double> runs;
    for (auto _ : state) {
        const auto start = Clock::now();
        read(raw);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(took);
        runs.push_back(took);
    }
    PQfinish(raw);
    std::sort(runs.begin(), runs.end());
    if (!runs.empty()) window_seconds[name] = runs[runs.size() / 2];
}

// Raw libpq reading what the window shows: every batch, and the first batch's timesheets with
// their employees' names in the list's order.
void BM_WindowOpens3007_RawLibpq(benchmark::State& state) {
    raw_libpq_window_case(state, "RawLibpq", [](PGconn* raw) {
        PGresult* b = PQexec(raw, "SELECT * FROM \"PRBatch\" ORDER BY \"SortID\"");
        const char* first[] = {"1"};
        PGresult* t = PQexecParams(raw,
                                   "SELECT h.*, e.\"FullName\" FROM \"PRTimHd\" h LEFT JOIN \"PREmp\" e ON "
                                   "e.\"EmployeeID\" = h.\"EmployeeID\" WHERE h.\"BatchID\" = $1 ORDER BY "
                                   "e.\"FullName\", h.qal_row",
                                   1, nullptr, first, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQntuples(b) + PQntuples(t));
        PQclear(b);
        PQclear(t);
    });
}
BENCHMARK(BM_WindowOpens3007_RawLibpq)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(20));

// Raw libpq reading all the window reads to show its first page: the batches, which of them hold a
// timesheet (the bold rows), the first batch's timesheets with their employees' names, the other
// pay and deduction lines of those timesheets (the flags), and the active employees' names the
// timesheet form offers. The case above leaves out the bold rows, the flags and the names list.
void BM_WindowOpens3007_RawLibpqWhatTheWindowReads(benchmark::State& state) {
    raw_libpq_window_case(state, "RawLibpqWhatTheWindowReads", [](PGconn* raw) {
        PGresult* names =
            PQexec(raw,
                   "SELECT \"EmployeeID\", \"FullName\", \"FirstName\", \"Middle\", \"LastName\" FROM "
                   "\"PREmp\" WHERE \"Status\" = 1");
        PGresult* b = PQexec(raw, "SELECT * FROM \"PRBatch\" ORDER BY \"SortID\"");
        std::string ids = "{";
        for (int i = 0; i < PQntuples(b); ++i)
            ids += (i ? "," : "") + std::string(PQgetvalue(b, i, PQfnumber(b, "\"BatchID\"")));
        ids += "}";
        const char* held_args[] = {ids.c_str()};
        PGresult* held = PQexecParams(raw,
                                      "SELECT \"BatchID\", count(*) FROM \"PRTimHd\" WHERE \"BatchID\" = "
                                      "ANY($1::text[]) GROUP BY 1",
                                      1, nullptr, held_args, nullptr, nullptr, 0);
        const char* first[] = {"1"};
        PGresult* t = PQexecParams(raw,
                                   "SELECT h.*, e.\"FullName\" FROM \"PRTimHd\" h LEFT JOIN \"PREmp\" e ON "
                                   "e.\"EmployeeID\" = h.\"EmployeeID\" WHERE h.\"BatchID\" = $1 ORDER BY "
                                   "e.\"FullName\", h.qal_row",
                                   1, nullptr, first, nullptr, nullptr, 0);
        long low = 0, high = 0;
        for (int i = 0; i < PQntuples(t); ++i) {
            const long id = std::atol(PQgetvalue(t, i, PQfnumber(t, "\"TimesheetID\"")));
            low = i == 0 ? id : std::min(low, id);
            high = i == 0 ? id : std::max(high, id);
        }
        const std::string lo = std::to_string(low), hi = std::to_string(high);
        const char* range[] = {lo.c_str(), hi.c_str()};
        PGresult* kinds = PQexecParams(raw,
                                       "SELECT \"TIMESHEETID\", \"RecordType\" FROM \"PRTimDet\" WHERE "
                                       "\"TIMESHEETID\" BETWEEN $1::bigint AND $2::bigint AND \"RecordType\" "
                                       "BETWEEN 3 AND 5",
                                       2, nullptr, range, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQntuples(names) + PQntuples(b) + PQntuples(held) + PQntuples(t) +
                                 PQntuples(kinds));
        for (PGresult* r : {names, b, held, t, kinds}) PQclear(r);
    });
}
BENCHMARK(BM_WindowOpens3007_RawLibpqWhatTheWindowReads)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(qal::testing::rounds(20));

void BM_WindowOpens3007_Ratios(benchmark::State& state) {
    for (auto _ : state) {
    }
    const auto ratio = [&](const char* a, const char* b, const char* label) {
        const auto x = window_seconds.find(a), y = window_seconds.find(b);
        if (x != window_seconds.end() && y != window_seconds.end() && y->second > 0)
            state.counters[label] = x->second / y->second;
    };
    ratio("PostgreSQL", "SQLite", "PostgreSQL/SQLite");
    ratio("PostgreSQL after a change", "SQLite after a change", "after a change: PostgreSQL/SQLite");
    ratio("PostgreSQL", "RawLibpq", "PostgreSQL/raw libpq");
    ratio("PostgreSQL", "RawLibpqWhatTheWindowReads", "PostgreSQL/raw libpq (what the window reads)");
}
BENCHMARK(BM_WindowOpens3007_Ratios)->Iterations(1);

}  // namespace
}  // namespace qal::timesheets
