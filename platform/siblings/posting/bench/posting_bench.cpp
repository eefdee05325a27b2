// One timesheet posting of 1,000 employees with 10 lines each, beside raw SQLite inserting the
// same output rows (every row the posting wrote, into tables and indexes of the same layout) in
// one transaction with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace fs = std::filesystem;

constexpr int kEmployees = 1000;
constexpr int kLines = 10;

// Tables a timesheet posting writes to (inserts or updates).
const char* const kOutputs[] = {"PRTrans", "PRDetail", "PRTDed", "PRTFRNG", "PRUnTran", "GLTrans",
                                "GLBal",   "PostLog",  "PREmp",  "Systems", "PRBatch"};

void make_company(const fs::path& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
    for (int e = 1; e <= kEmployees; ++e) {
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
        if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024), lines))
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
        sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_master WHERE tbl_name = ?1 AND sql IS NOT NULL", -1, &s,
                           nullptr);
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
            for (int c = 0; c < sqlite3_column_count(s); ++c) row.push_back(sqlite3_value_dup(sqlite3_column_value(s, c)));
            t.rows.push_back(std::move(row));
        }
        sqlite3_finalize(s);
        out.push_back(std::move(t));
    }
    sqlite3_close(db);
    return out;
}

std::int64_t posted_lines = 0;
double posting_seconds = 0;  // mean of the posting runs, for the ratio
std::vector<OutputTable> outputs;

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
    for (auto _ : state) {
        state.PauseTiming();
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
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        posting::PostingControl();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        posting_seconds += took.count() / static_cast<double>(state.max_iterations);
        if (POSTTYPE != 99) state.SkipWithError("the posting did not complete");
        data::close_thread_connection();
        if (outputs.empty()) outputs = read_outputs(folder / data::kDatabaseFileName);
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    posted_lines = static_cast<std::int64_t>(kEmployees) * kLines;
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(posted_lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PostBatch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RawSqliteSameRows(benchmark::State& state) {
    if (outputs.empty()) {
        state.SkipWithError("run with BM_PostBatch first");
        return;
    }
    qal::testing::TempFolder root;
    std::int64_t rows = 0;
    double raw_seconds = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = nullptr;
        sqlite3_open((root / ("raw" + std::to_string(run++) + ".db")).c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        for (const auto& t : outputs) {
            sqlite3_exec(db, t.create.c_str(), nullptr, nullptr, nullptr);
            for (const auto& i : t.indexes) sqlite3_exec(db, i.c_str(), nullptr, nullptr, nullptr);
        }
        state.ResumeTiming();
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
                for (std::size_t c = 0; c < row.size(); ++c) sqlite3_bind_value(s, static_cast<int>(c + 1), row[c]);
                sqlite3_step(s);
                sqlite3_reset(s);
                ++rows;
            }
            sqlite3_finalize(s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        raw_seconds += took.count() / static_cast<double>(state.max_iterations);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    // How many times slower the posting is than raw SQLite writing what it wrote.
    state.counters["posting/raw"] = raw_seconds > 0 ? posting_seconds / raw_seconds : 0;
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(posted_lines), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RawSqliteSameRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
