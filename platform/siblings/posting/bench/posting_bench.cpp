// One timesheet posting of 1,000 employees with 10 lines each, beside raw SQLite inserting the
// same output rows (every row the posting wrote, into tables and indexes of the same layout) in
// one transaction with prepared statements; the posting's own peak at 2,500, 10,000 and 40,000
// lines; and its peak posting a union year of 32, 128 and 512 employees at once (8,000 to 128,000
// lines) on either backend.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/bench/peak_memory.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace fs = std::filesystem;

constexpr int kEmployees = 1000;
constexpr int kLines = 10;

// Tables a timesheet posting writes to (inserts or updates), its employees' states and
// localities among them.
const char* const kOutputs[] = {"PRTrans", "PRDetail", "PRTDed",  "PRTFRNG", "PRUnTran",
                                "GLTrans", "GLBal",    "PostLog", "PREmp",   "PREmpS",
                                "PREmpL",  "PRState",  "PRLocal", "Systems", "PRBatch"};

void make_company(const fs::path& folder, int employees = kEmployees) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
    for (int e = 1; e <= employees; ++e) {
        posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 4 == 0;
        if (!posting::sample::write_employee(emp)) std::abort();
        std::vector<posting::sample::SampleLine> lines;
        for (int l = 0; l < kLines; ++l) {
            posting::sample::SampleLine line;
            line.type = 1;
            line.hours = Decimal{4};
            line.rate = Decimal{18 + e % 9};
            line.state = l % 3 ? "TX" : "CA";
            if (l % 5 == 0) line.locality = "LA";
            lines.push_back(line);
        }
        if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024),
                                              lines))
            std::abort();
    }
    data::close_thread_connection();
}

struct OutputTable {
    std::string name, create;
    std::vector<std::string> indexes;
    std::vector<std::vector<sqlite3_value*>> rows;
};

// The rows of the output tables as the posting left them.
std::vector<OutputTable> read_outputs(const fs::path& db_path) {
    sqlite3* db = nullptr;
    sqlite3_open(db_path.c_str(), &db);
    std::vector<OutputTable> out;
    for (const char* name : kOutputs) {
        OutputTable t;
        t.name = name;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_master WHERE tbl_name = ?1 AND sql IS NOT NULL",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name, -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            (type == "table" ? t.create : t.indexes.emplace_back()) = sql;
        }
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t.name + "\"").c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(s, c)));
            t.rows.push_back(std::move(row));
        }
        sqlite3_finalize(s);
        out.push_back(std::move(t));
    }
    sqlite3_close(db);
    return out;
}

std::vector<OutputTable> outputs;

// Raw SQLite writing the rows the posting left, into a new database of the same tables and
// indexes, in one transaction with prepared statements; answers the seconds and the rows.
double raw_once(const fs::path& db_path, std::int64_t& rows) {
    sqlite3* db = nullptr;
    sqlite3_open(db_path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    for (const auto& t : outputs) {
        sqlite3_exec(db, t.create.c_str(), nullptr, nullptr, nullptr);
        for (const auto& i : t.indexes) sqlite3_exec(db, i.c_str(), nullptr, nullptr, nullptr);
    }
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    rows = 0;
    for (const auto& t : outputs) {
        if (t.rows.empty()) continue;
        std::string sql = "INSERT INTO \"" + t.name + "\" VALUES (";
        for (std::size_t c = 0; c < t.rows[0].size(); ++c) sql += c ? ",?" : "?";
        sql += ")";
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        for (const auto& row : t.rows) {
            for (std::size_t c = 0; c < row.size(); ++c)
                sqlite3_bind_value(s, static_cast<int>(c + 1), row[c]);
            sqlite3_step(s);
            sqlite3_reset(s);
            ++rows;
        }
        sqlite3_finalize(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    sqlite3_close(db);
    return took.count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each timed posting is followed by a raw run, and the ratio is the median of those pairs:
// the machine's speed drifts between runs, a posting and the raw run beside it share it.
void BM_PostBatch(benchmark::State& state) {
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    qal::testing::TempFolder root;
    const fs::path pristine = root / "pristine";
    fs::create_directories(pristine);
    make_company(pristine);
    int run = 0;
    long faults = 0;  // minor page faults of the last posting
    // One posting into a fresh copy of the company; answers its seconds, or -1.
    const auto post_once = [&] {
        const fs::path folder = root / ("run" + std::to_string(run++));
        fs::create_directories(folder);
        for (const auto& e : fs::directory_iterator(pristine))
            fs::copy_file(e.path(), folder / e.path().filename());
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = folder.string();
        if (sign_in(who) != 0) std::abort();
        posting::sample::tag_batches({1});
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        posting::PostingControl();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        getrusage(RUSAGE_SELF, &after);
        faults = after.ru_minflt - before.ru_minflt;
        const bool posted = POSTTYPE == 99;
        data::close_thread_connection();
        if (posted && outputs.empty()) outputs = read_outputs(folder / data::kDatabaseFileName);
        fs::remove_all(folder);
        return posted ? took.count() : -1.0;
    };
    // The first posting of a process also pays for growing the heap (the page faults of its
    // first touch): shown on its own, and the timed runs measure the posting itself, as the raw
    // runs are measured.
    const double first = post_once();
    const long first_faults = faults;
    if (first < 0) {
        state.SkipWithError("the posting did not complete");
        return;
    }
    std::vector<double> ratios;
    std::int64_t rows = 0;
    for (auto _ : state) {
        const double took = post_once();
        if (took < 0) {
            state.SkipWithError("the posting did not complete");
            break;
        }
        state.SetIterationTime(took);
        const fs::path raw = root / ("raw" + std::to_string(run) + ".db");
        ratios.push_back(took / raw_once(raw, rows));
        fs::remove(raw);
    }
    state.counters["first run s"] = first;
    state.counters["first run faults"] = static_cast<double>(first_faults);
    state.counters["rows"] = static_cast<double>(rows);
    // How many times slower the posting is than raw SQLite writing what it wrote.
    state.counters["posting/raw"] = median(ratios);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kEmployees) * kLines,
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PostBatch)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void BM_RawSqliteSameRows(benchmark::State& state) {
    if (outputs.empty()) {
        state.SkipWithError("run with BM_PostBatch first");
        return;
    }
    qal::testing::TempFolder root;
    std::int64_t rows = 0;
    int run = 0;
    for (auto _ : state)
        state.SetIterationTime(raw_once(root / ("raw" + std::to_string(run++) + ".db"), rows));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(kEmployees) * kLines,
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Memory as the data grows: one posting of 250, 1,000 and 4,000 timesheets of 10 lines (2,500,
// 10,000 and 40,000 lines), each on a company of its own made before (untimed), its paychecks
// counted after; the peak of the posting alone.
constexpr int kGrowthBase = 250;

std::int64_t count_rows(const fs::path& db_path, const char* table) {
    sqlite3* db = nullptr;
    std::int64_t n = -1;
    if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM \"" + std::string(table) + "\"").c_str(), -1, &s,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return n;
}

void BM_PostingMemoryAsTheDataGrows(benchmark::State& state) {
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    const int employees = static_cast<int>(state.range(0)) * kGrowthBase;
    qal::testing::TempFolder folder;
    make_company(folder.path(), employees);
    testing::Peak peak;
    for (auto _ : state) {
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = folder.path().string();
        if (sign_in(who) != 0) std::abort();
        posting::sample::tag_batches({1});
        const auto start = std::chrono::steady_clock::now();
        peak = testing::peak_of([] { posting::PostingControl(); });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bool posted = POSTTYPE == 99;
        data::close_thread_connection();
        const std::int64_t checks = count_rows(folder.path() / data::kDatabaseFileName, "PRTrans");
        if (!posted || checks != employees) {
            state.SkipWithError(("the product's output does not hold: " + std::to_string(checks) +
                                 " paychecks for " + std::to_string(employees) + " timesheets")
                                    .c_str());
            return;
        }
    }
    state.counters["lines"] = employees * kLines;
    testing::put_peak(state, peak, employees * kLines, "line");
}
BENCHMARK(BM_PostingMemoryAsTheDataGrows)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// A union year posted at once, as a union contractor posts a year's batches: 50 weekly batches,
// each of 32, 128 or 512 employees' timesheets of five hourly lines under a wage table with
// three fringes (8,000, 32,000 and 128,000 lines), on the embedded database or on a schema of the
// server QALPR_PG_URL names (skipped without one). The company is made before (untimed), the
// paychecks counted after; the peak of the posting alone.
constexpr int kUnionBase = 32;
constexpr int kUnionWeeks = 50;
constexpr int kUnionLines = 5;

void make_union_year(const fs::path& folder, int employees) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    if (sign_in(who) != 0 || !posting::sample::write_setup() || !posting::sample::write_union_fringes())
        std::abort();
    data::Transaction t({}, 5);
    for (int e = 1; e <= employees; ++e) {
        posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.pay_periods = 52;
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 4 == 0;
        if (!posting::sample::write_employee(emp)) std::abort();
    }
    for (int w = 0; w < kUnionWeeks; ++w)
        for (int e = 1; e <= employees; ++e) {
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kUnionLines; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = Decimal{30 + e % 9};
                line.amount = line.hours * line.rate;
                line.state = l % 2 ? "CA" : "TX";
                line.craft = e % 2 ? "CARP" : "LAB";
                line.fringe_table = static_cast<std::uint16_t>(e % 2 + 1);
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(static_cast<std::uint16_t>(w + 1),
                                                  static_cast<std::uint32_t>(e),
                                                  make_date(1, 5, 2024) + 7 * w, lines))
                std::abort();
        }
    if (t.Commit() != data::Level::Benign) std::abort();
    data::close_thread_connection();
}

void drop_server_schema(const std::string& url, const std::string& schema) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PQclear(PQexec(
        c, ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE").c_str()));
    PQfinish(c);
}

void BM_PostingMemoryOfAUnionYear(benchmark::State& state) {
    const bool server = state.range(0) == 1;
    const char* url = std::getenv("QALPR_PG_URL");
    if (server && !url) {
        state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
        for (auto _ : state) {
        }
        return;
    }
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    const int employees = static_cast<int>(state.range(1)) * kUnionBase;
    qal::testing::TempFolder root;
    const fs::path made = root / "made", posted = root / "posted";
    fs::create_directories(made);
    fs::create_directories(posted);
    make_union_year(made, employees);
    const std::string schema = "bench_union_" + std::to_string(::getpid()) + "_" + std::to_string(employees);
    if (server) {
        std::string why;
        data::CopyReport report;
        if (!data::write_postgres_connection(posted.string(), url, schema, why) ||
            !data::copy_company(made.string(), posted.string(), report)) {
            state.SkipWithError(("the company was not copied to the server: " + why + report.why).c_str());
            drop_server_schema(url, schema);
            return;
        }
    } else {
        for (const auto& e : fs::directory_iterator(made))
            fs::copy_file(e.path(), posted / e.path().filename());
    }
    testing::Peak peak;
    for (auto _ : state) {
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = posted.string();
        if (sign_in(who) != 0) std::abort();
        std::vector<std::uint16_t> batches;
        for (int w = 1; w <= kUnionWeeks; ++w) batches.push_back(static_cast<std::uint16_t>(w));
        posting::sample::tag_batches(batches);
        const auto start = std::chrono::steady_clock::now();
        peak = testing::peak_of([] { posting::PostingControl(); });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bool done = POSTTYPE == 99;
        const std::int64_t checks = done ? Access_PRTrans().Records() : -1;
        data::close_thread_connection();
        if (checks != static_cast<std::int64_t>(employees) * kUnionWeeks) {
            state.SkipWithError(("the product's output does not hold: " + std::to_string(checks) +
                                 " paychecks for " + std::to_string(employees * kUnionWeeks) + " timesheets")
                                    .c_str());
            break;
        }
    }
    if (server) drop_server_schema(url, schema);
    state.counters["lines"] = employees * kUnionWeeks * kUnionLines;
    testing::put_peak(state, peak, employees * kUnionWeeks * kUnionLines, "line");
}
BENCHMARK(BM_PostingMemoryOfAUnionYear)
    ->ArgNames({"server", "x"})
    ->ArgsProduct({{0, 1}, {1, 4, 16}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
