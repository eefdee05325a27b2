// The data module beside raw SQLite doing the same work with prepared statements. Each case
// runs as a pair, the module's path then its raw anchor, and the end of the run prints every
// case's ratio to its anchor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/data/bench/time_line.h"
#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/read_snapshot.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/datetime.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
using namespace qal::bench;
using data::Level;

constexpr const char* kRawCreate =
    "CREATE TABLE IF NOT EXISTS raw(LineID INTEGER NOT NULL, TimesheetID INTEGER NOT NULL, EmployeeID "
    "INTEGER NOT NULL,"
    " Date INTEGER NOT NULL, RecordType INTEGER NOT NULL, JobID TEXT NOT NULL, CostCode TEXT NOT NULL,"
    " Category TEXT NOT NULL, Certified TEXT NOT NULL, Account TEXT NOT NULL, WCState TEXT NOT NULL,"
    " WCID TEXT NOT NULL, Hours INTEGER NOT NULL, OvertimeHours INTEGER NOT NULL, Rate REAL NOT NULL,"
    " OvertimeRate REAL NOT NULL, Amount INTEGER NOT NULL, OvertimeAmount INTEGER NOT NULL, Memo TEXT NOT "
    "NULL);"
    "CREATE UNIQUE INDEX IF NOT EXISTS raw_id ON raw(LineID);"
    "CREATE INDEX IF NOT EXISTS raw_sheet ON raw(TimesheetID, Date);";

std::int64_t scaled(const Decimal& d, int places) {
    __int128 m = d.mantissa();
    for (int s = d.scale(); s < places; ++s) m *= 10;
    return static_cast<std::int64_t>(m);
}

// Raw SQLite: the same row bound by hand.
void bind_raw(sqlite3_stmt* s, const TimeLine& r) {
    int i = 1;
    sqlite3_bind_int64(s, i++, r.LineID);
    sqlite3_bind_int64(s, i++, r.TimesheetID);
    sqlite3_bind_int64(s, i++, r.EmployeeID);
    sqlite3_bind_int64(s, i++, r.Date);
    sqlite3_bind_int64(s, i++, r.RecordType);
    for (const auto* t : {&r.JobID.str(), &r.CostCode.str(), &r.Category.str(), &r.Certified.str(),
                          &r.Account.str(), &r.WCState.str(), &r.WCID.str()})
        sqlite3_bind_text(s, i++, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    sqlite3_bind_int64(s, i++, scaled(r.Hours, 2));
    sqlite3_bind_int64(s, i++, scaled(r.OvertimeHours, 2));
    sqlite3_bind_double(s, i++, r.Rate);
    sqlite3_bind_double(s, i++, r.OvertimeRate);
    sqlite3_bind_int64(s, i++, scaled(r.Amount, 2));
    sqlite3_bind_int64(s, i++, scaled(r.OvertimeAmount, 2));
    sqlite3_bind_text(s, i++, r.Memo.str().data(), static_cast<int>(r.Memo.str().size()), SQLITE_STATIC);
}

void read_raw(sqlite3_stmt* s, TimeLine& r, int first = 0) {
    int i = first;
    r.LineID = static_cast<std::uint32_t>(sqlite3_column_int64(s, i++));
    r.TimesheetID = static_cast<std::uint32_t>(sqlite3_column_int64(s, i++));
    r.EmployeeID = static_cast<std::uint32_t>(sqlite3_column_int64(s, i++));
    r.Date = static_cast<Day>(sqlite3_column_int64(s, i++));
    r.RecordType = static_cast<std::uint8_t>(sqlite3_column_int64(s, i++));
    r.JobID.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.CostCode.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.Category.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.Certified.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.Account.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.WCState.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.WCID.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
    r.Hours = Decimal::from_parts(sqlite3_column_int64(s, i++), 2);
    r.OvertimeHours = Decimal::from_parts(sqlite3_column_int64(s, i++), 2);
    r.Rate = sqlite3_column_double(s, i++);
    r.OvertimeRate = sqlite3_column_double(s, i++);
    r.Amount = Decimal::from_parts(sqlite3_column_int64(s, i++), 2);
    r.OvertimeAmount = Decimal::from_parts(sqlite3_column_int64(s, i++), 2);
    r.Memo.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i++)));
}

// One company per run: the module's table and the raw table side by side.
struct Company {
    testing::TempFolder folder;
    sqlite3* raw = nullptr;
    Company() {
        data::open_company(folder.path().string());
        raw = qal::testing::open_as_product((folder.path() / data::kDatabaseFileName).string());
        sqlite3_exec(raw, kRawCreate, nullptr, nullptr, nullptr);
    }
    ~Company() {
        sqlite3_close(raw);
        data::close_thread_connection();
    }
    void reset() {
        Access_TimeLine().Empty();
        sqlite3_exec(raw, "DELETE FROM raw", nullptr, nullptr, nullptr);
    }
    void load(std::uint32_t rows) {
        if (Access_TimeLine().Records() == rows) return;
        reset();
        data::Transaction t({&Access_TimeLine()}, 5);
        for (std::uint32_t i = 1; i <= rows; ++i) {
            fill(TL, i);
            Access_TimeLine().TryInsert();
        }
        t.Commit();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO raw VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &s,
                           nullptr);
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        TimeLine r;
        for (std::uint32_t i = 1; i <= rows; ++i) {
            fill(r, i);
            bind_raw(s, r);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(s);
    }
};

// Made on first use and closed by main() before the thread's connection goes away (a static
// destructor would run after it).
std::unique_ptr<Company>& company_slot() {
    static std::unique_ptr<Company> c;
    return c;
}
Company& company() {
    auto& c = company_slot();
    if (!c) c = std::make_unique<Company>();
    return *c;
}

void BM_Insert100k_Module(benchmark::State& state) {
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
        data::Transaction t({&Access_TimeLine()}, 5);
        for (std::uint32_t i = 1; i <= kRows; ++i) {
            fill(TL, i);
            if (Access_TimeLine().TryInsert() != Level::Benign) state.SkipWithError("insert failed");
        }
        t.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert100k_Module)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

void BM_Insert100k_RawSqlite(benchmark::State& state) {
    Company& c = company();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.raw, "INSERT INTO raw VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &s,
                       nullptr);
    TimeLine r;
    for (auto _ : state) {
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
        sqlite3_exec(c.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (std::uint32_t i = 1; i <= kRows; ++i) {
            fill(r, i);
            bind_raw(s, r);
            if (sqlite3_step(s) != SQLITE_DONE) state.SkipWithError("insert failed");
            sqlite3_reset(s);
        }
        sqlite3_exec(c.raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert100k_RawSqlite)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

void BM_Fetch100kByKey_Module(benchmark::State& state) {
    company().load(kRows);
    std::mt19937 rng(7);
    for (auto _ : state) {
        for (std::uint32_t n = 0; n < kRows; ++n) {
            TL.LineID = 1 + rng() % kRows;
            if (Access_TimeLine().TryFetch(TL_KEYLINEID) != Level::Benign) state.SkipWithError("not found");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Fetch100kByKey_Module)->Unit(benchmark::kMillisecond);

// The same fetches sharing one read snapshot, as a report run's reads do after its writes.
void BM_Fetch100kByKey_InASnapshot(benchmark::State& state) {
    company().load(kRows);
    std::mt19937 rng(7);
    for (auto _ : state) {
        const data::ReadSnapshot snapshot;
        for (std::uint32_t n = 0; n < kRows; ++n) {
            TL.LineID = 1 + rng() % kRows;
            if (Access_TimeLine().TryFetch(TL_KEYLINEID) != Level::Benign) state.SkipWithError("not found");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Fetch100kByKey_InASnapshot)->Unit(benchmark::kMillisecond);

void BM_Fetch100kByKey_RawSqlite(benchmark::State& state) {
    Company& c = company();
    c.load(kRows);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.raw, "SELECT * FROM raw WHERE LineID = ?", -1, &s, nullptr);
    std::mt19937 rng(7);
    TimeLine r;
    for (auto _ : state) {
        for (std::uint32_t n = 0; n < kRows; ++n) {
            sqlite3_bind_int64(s, 1, 1 + rng() % kRows);
            if (sqlite3_step(s) != SQLITE_ROW) state.SkipWithError("not found");
            read_raw(s, r);
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Fetch100kByKey_RawSqlite)->Unit(benchmark::kMillisecond);

void BM_FilteredViewKeyOrder_Module(benchmark::State& state) {
    company().load(kRows);
    for (auto _ : state) {
        data::View v(Access_TimeLine());
        v.Order(TL_KEYTIMESHEET);
        v.Filter("TL:OvertimeHours > 1 AND TL:JobID <> 'J7'");
        v.Open();
        std::int64_t n = 0;
        while (v.Next() == Level::Benign) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FilteredViewKeyOrder_Module)->Unit(benchmark::kMillisecond);

void BM_FilteredViewKeyOrder_RawSqlite(benchmark::State& state) {
    Company& c = company();
    c.load(kRows);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.raw,
                       "SELECT * FROM raw WHERE OvertimeHours > ? AND JobID <> ? ORDER BY TimesheetID, Date",
                       -1, &s, nullptr);
    TimeLine r;
    for (auto _ : state) {
        std::int64_t n = 0;
        sqlite3_bind_int64(s, 1, 100);
        sqlite3_bind_text(s, 2, "J7", -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            read_raw(s, r);
            ++n;
        }
        sqlite3_reset(s);
        benchmark::DoNotOptimize(n);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FilteredViewKeyOrder_RawSqlite)->Unit(benchmark::kMillisecond);

// A walk bounded on its key's first part, as a posting counts its timesheets' lines: every
// batch after the first resumes strictly after the row it ended on, inside the range, and must
// seek there rather than step from the range's start again. Each round checks the row count.
void BM_BoundedWalk_Module(benchmark::State& state) {
    company().load(kRows);
    const std::int64_t first = 1, last = kRows / 10 - 1;  // every timesheet but the ends'
    const std::int64_t want = (last - first + 1) * 10;
    for (auto _ : state) {
        data::View v(Access_TimeLine());
        v.Order(TL_KEYTIMESHEET);
        v.Range({}, Value(first), Value(last));
        (void)v.Fields({"TL:TimesheetID"});
        v.Open();
        std::int64_t n = 0;
        while (v.Next() == Level::Benign) ++n;
        if (n != want) state.SkipWithError("a wrong number of rows");
    }
    state.SetItemsProcessed(state.iterations() * want);
}
BENCHMARK(BM_BoundedWalk_Module)->Unit(benchmark::kMillisecond);

void BM_BoundedWalk_RawSqlite(benchmark::State& state) {
    Company& c = company();
    c.load(kRows);
    const std::int64_t first = 1, last = kRows / 10 - 1;
    const std::int64_t want = (last - first + 1) * 10;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.raw,
                       "SELECT rowid, TimesheetID FROM raw WHERE TimesheetID BETWEEN ? AND ?"
                       " ORDER BY TimesheetID, Date, rowid",
                       -1, &s, nullptr);
    for (auto _ : state) {
        std::int64_t n = 0, sum = 0;
        sqlite3_bind_int64(s, 1, first);
        sqlite3_bind_int64(s, 2, last);
        while (sqlite3_step(s) == SQLITE_ROW) {
            sum += sqlite3_column_int64(s, 1);
            ++n;
        }
        sqlite3_reset(s);
        benchmark::DoNotOptimize(sum);
        if (n != want) state.SkipWithError("a wrong number of rows");
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * want);
}
BENCHMARK(BM_BoundedWalk_RawSqlite)->Unit(benchmark::kMillisecond);

// The posting loop: walk a file in key order and write each row back.
constexpr std::uint32_t kUpdates = 10000;

void BM_UpdateWhileWalking_Module(benchmark::State& state) {
    company().load(kRows);
    auto& f = Access_TimeLine();
    int round = 0;
    for (auto _ : state) {
        const std::string memo = "posted " + std::to_string(++round);
        data::UnitOfWork t({&f});
        f.Set(TL_KEYTIMESHEET);
        for (std::uint32_t n = 0; n < kUpdates; ++n) {
            if (f.Next() != Level::Benign) state.SkipWithError("short");
            TL.Memo = memo;
            if (f.TryUpdate() != Level::Benign) state.SkipWithError("update failed");
        }
        t.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_UpdateWhileWalking_Module)->Unit(benchmark::kMillisecond);

void BM_UpdateWhileWalking_RawSqlite(benchmark::State& state) {
    Company& c = company();
    c.load(kRows);
    sqlite3_stmt* walk = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(c.raw, "SELECT rowid, * FROM raw ORDER BY TimesheetID, Date, rowid LIMIT ?", -1, &walk,
                       nullptr);
    sqlite3_prepare_v2(
        c.raw,
        "UPDATE raw SET LineID=?, TimesheetID=?, EmployeeID=?, Date=?, RecordType=?, JobID=?, "
        "CostCode=?, Category=?, Certified=?, Account=?, WCState=?, WCID=?, Hours=?, "
        "OvertimeHours=?, Rate=?, OvertimeRate=?, Amount=?, OvertimeAmount=?, Memo=? WHERE rowid=?",
        -1, &update, nullptr);
    TimeLine r;
    int round = 0;
    for (auto _ : state) {
        const std::string memo = "posted " + std::to_string(++round);
        sqlite3_exec(c.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_int64(walk, 1, kUpdates);
        while (sqlite3_step(walk) == SQLITE_ROW) {
            read_raw(walk, r, 1);
            r.Memo = memo;
            bind_raw(update, r);
            sqlite3_bind_int64(update, 20, sqlite3_column_int64(walk, 0));
            if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError("update failed");
            sqlite3_reset(update);
        }
        sqlite3_reset(walk);
        sqlite3_exec(c.raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(walk);
    sqlite3_finalize(update);
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_UpdateWhileWalking_RawSqlite)->Unit(benchmark::kMillisecond);

void BM_FirstPageOfMillion_Module(benchmark::State& state) {
    company().load(kBigRows);
    for (auto _ : state) {
        data::View v(Access_TimeLine());
        v.Order(TL_KEYTIMESHEET);
        v.Open();
        for (int i = 0; i < 30; ++i)
            if (v.Next() != Level::Benign) state.SkipWithError("short");
    }
}
BENCHMARK(BM_FirstPageOfMillion_Module)->Unit(benchmark::kMicrosecond);

void BM_FirstPageOfMillion_RawSqlite(benchmark::State& state) {
    Company& c = company();
    c.load(kBigRows);
    TimeLine r;
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;  // prepared each time, as a view opening would
        sqlite3_prepare_v2(c.raw, "SELECT * FROM raw ORDER BY TimesheetID, Date LIMIT 30", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) read_raw(s, r);
        sqlite3_finalize(s);
    }
}
BENCHMARK(BM_FirstPageOfMillion_RawSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The console's report, then each case's time as a multiple of its raw anchor.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find('/'));  // without "/iterations:3"
            const auto cut = name.rfind('_');
            if (cut == std::string::npos) continue;
            times_[name.substr(0, cut)][name.substr(cut + 1)] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %10s\n", "case", "x raw");
        for (const auto& [name, by] : times_) {
            const auto raw = by.find("RawSqlite");
            if (raw == by.end() || raw->second <= 0) continue;
            for (const auto& [variant, time] : by)  // Module, and any other path of the same work
                if (variant != "RawSqlite")
                    std::printf("%-36s %10.2f\n", (variant == "Module" ? name : name + " " + variant).c_str(),
                                time / raw->second);
        }
    }

  private:
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    company_slot().reset();  // while this thread's connection is still there
    benchmark::Shutdown();
    return 0;
}
