// The data module on PostgreSQL beside raw libpq doing the same work (prepared statements, text
// parameters, the same transactions), and stations posting and editing at once on either
// backend. The server is the one QALPR_PG_URL names (scripts/pg_cluster.sh start makes one);
// each run works in a schema of its own, dropped at the end. The end of the run prints every
// case's ratio to its raw anchor.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/bench/time_line.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
using namespace qal::bench;
using data::Level;

std::string server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

constexpr const char* kRawCreate =
    "CREATE TABLE IF NOT EXISTS raw(LineID bigint NOT NULL, TimesheetID bigint NOT NULL, EmployeeID bigint "
    "NOT "
    "NULL, Date bigint NOT NULL, RecordType bigint NOT NULL, JobID text COLLATE \"C\" NOT NULL, CostCode "
    "text "
    "COLLATE \"C\" NOT NULL, Category text COLLATE \"C\" NOT NULL, Certified text COLLATE \"C\" NOT NULL, "
    "Account "
    "text COLLATE \"C\" NOT NULL, WCState text COLLATE \"C\" NOT NULL, WCID text COLLATE \"C\" NOT NULL, "
    "Hours "
    "bigint NOT NULL, OvertimeHours bigint NOT NULL, Rate float8 NOT NULL, OvertimeRate float8 NOT NULL, "
    "Amount "
    "bigint NOT NULL, OvertimeAmount bigint NOT NULL, Memo text COLLATE \"C\" NOT NULL);"
    "CREATE UNIQUE INDEX IF NOT EXISTS raw_id ON raw(LineID);"
    "CREATE INDEX IF NOT EXISTS raw_sheet ON raw(TimesheetID, Date);";
constexpr const char* kRawInsert =
    "INSERT INTO raw VALUES($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11,$12,$13,$14,$15,$16,$17,$18,$19)";

std::int64_t scaled(const Decimal& d, int places) {
    __int128 m = d.mantissa();
    for (int s = d.scale(); s < places; ++s) m *= 10;
    return static_cast<std::int64_t>(m);
}

// Raw libpq: the row's parameters as texts, by hand.
struct RawRow {
    std::string text[19];
    const char* values[19];
    void bind(const TimeLine& r) {
        int i = 0;
        for (std::int64_t v : {std::int64_t{r.LineID}, std::int64_t{r.TimesheetID},
                               std::int64_t{r.EmployeeID}, std::int64_t{r.Date}, std::int64_t{r.RecordType}})
            text[i++] = std::to_string(v);
        for (const auto* t : {&r.JobID.str(), &r.CostCode.str(), &r.Category.str(), &r.Certified.str(),
                              &r.Account.str(), &r.WCState.str(), &r.WCID.str()})
            text[i++] = *t;
        text[i++] = std::to_string(scaled(r.Hours, 2));
        text[i++] = std::to_string(scaled(r.OvertimeHours, 2));
        char real[40];
        std::snprintf(real, sizeof real, "%.17g", r.Rate);
        text[i++] = real;
        std::snprintf(real, sizeof real, "%.17g", r.OvertimeRate);
        text[i++] = real;
        text[i++] = std::to_string(scaled(r.Amount, 2));
        text[i++] = std::to_string(scaled(r.OvertimeAmount, 2));
        text[i++] = r.Memo.str();
        for (int k = 0; k < 19; ++k) values[k] = text[k].c_str();
    }
};

void read_raw(const PGresult* res, int row, TimeLine& r, int first = 0) {
    int i = first;
    auto integer = [&] { return std::strtoll(PQgetvalue(res, row, i++), nullptr, 10); };
    auto text = [&] { return PQgetvalue(res, row, i++); };
    r.LineID = static_cast<std::uint32_t>(integer());
    r.TimesheetID = static_cast<std::uint32_t>(integer());
    r.EmployeeID = static_cast<std::uint32_t>(integer());
    r.Date = static_cast<Day>(integer());
    r.RecordType = static_cast<std::uint8_t>(integer());
    r.JobID.assign(text());
    r.CostCode.assign(text());
    r.Category.assign(text());
    r.Certified.assign(text());
    r.Account.assign(text());
    r.WCState.assign(text());
    r.WCID.assign(text());
    r.Hours = Decimal::from_parts(integer(), 2);
    r.OvertimeHours = Decimal::from_parts(integer(), 2);
    r.Rate = std::strtod(text(), nullptr);
    r.OvertimeRate = std::strtod(text(), nullptr);
    r.Amount = Decimal::from_parts(integer(), 2);
    r.OvertimeAmount = Decimal::from_parts(integer(), 2);
    r.Memo.assign(text());
}

bool ok(PGresult* r) {
    const bool good = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    return good;
}

// One company per run in a schema of its own, the raw table beside the module's.
struct Company {
    testing::TempFolder folder;
    std::string schema = "bench_" + std::to_string(::getpid());
    PGconn* raw = nullptr;
    Company() {
        std::string why;
        data::write_postgres_connection(folder.path().string(), server_url(), schema, why);
        const data::Outcome o = data::open_company(folder.path().string());
        if (!o.ok()) std::fprintf(stderr, "cannot open the company: %s\n", o.driver_message.c_str());
        const char* keys[] = {"dbname", nullptr};
        const std::string url = server_url();
        const char* values[] = {url.c_str(), nullptr};
        raw = PQconnectdbParams(keys, values, 1);
        ok(PQexec(raw, ("SET client_min_messages = warning; SET search_path TO \"" + schema + "\"").c_str()));
        ok(PQexec(raw, kRawCreate));
        ok(PQprepare(raw, "insert", kRawInsert, 0, nullptr));
        ok(PQprepare(raw, "fetch", "SELECT * FROM raw WHERE LineID = $1", 0, nullptr));
    }
    ~Company() {
        data::close_thread_connection();
        ok(PQexec(raw, ("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE").c_str()));
        PQfinish(raw);
    }
    void reset() {
        Access_TimeLine().Empty();
        ok(PQexec(raw, "DELETE FROM raw"));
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
        insert_raw(rows);
        ok(PQexec(raw, "ANALYZE"));
    }
    bool insert_raw(std::uint32_t rows) {
        RawRow row;
        TimeLine r;
        bool good = ok(PQexec(raw, "BEGIN"));
        for (std::uint32_t i = 1; i <= rows && good; ++i) {
            fill(r, i);
            row.bind(r);
            good = ok(PQexecPrepared(raw, "insert", 19, row.values, nullptr, nullptr, 0));
        }
        return ok(PQexec(raw, "COMMIT")) && good;
    }
};

std::unique_ptr<Company>& company_slot() {
    static std::unique_ptr<Company> c;
    return c;
}
Company& company() {
    auto& c = company_slot();
    if (!c) c = std::make_unique<Company>();
    return *c;
}

bool skip_without_server(benchmark::State& state) {
    if (!server_url().empty()) return false;
    state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
    for (auto _ : state) {
    }
    return true;
}

void BM_Insert100k_Module(benchmark::State& state) {
    if (skip_without_server(state)) return;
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
BENCHMARK(BM_Insert100k_Module)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(2));

void BM_Insert100k_RawLibpq(benchmark::State& state) {
    if (skip_without_server(state)) return;
    Company& c = company();
    for (auto _ : state) {
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
        if (!c.insert_raw(kRows)) state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Insert100k_RawLibpq)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(2));

void BM_Fetch100kByKey_Module(benchmark::State& state) {
    if (skip_without_server(state)) return;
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
BENCHMARK(BM_Fetch100kByKey_Module)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Fetch100kByKey_RawLibpq(benchmark::State& state) {
    if (skip_without_server(state)) return;
    Company& c = company();
    c.load(kRows);
    std::mt19937 rng(7);
    TimeLine r;
    for (auto _ : state) {
        for (std::uint32_t n = 0; n < kRows; ++n) {
            const std::string id = std::to_string(1 + rng() % kRows);
            const char* values[] = {id.c_str()};
            PGresult* res = PQexecPrepared(c.raw, "fetch", 1, values, nullptr, nullptr, 0);
            if (PQntuples(res) != 1)
                state.SkipWithError("not found");
            else
                read_raw(res, 0, r);
            PQclear(res);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Fetch100kByKey_RawLibpq)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FilteredViewKeyOrder_Module(benchmark::State& state) {
    if (skip_without_server(state)) return;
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

void BM_FilteredViewKeyOrder_RawLibpq(benchmark::State& state) {
    if (skip_without_server(state)) return;
    Company& c = company();
    c.load(kRows);
    TimeLine r;
    for (auto _ : state) {
        const char* values[] = {"100", "J7"};
        PGresult* res = PQexecParams(
            c.raw, "SELECT * FROM raw WHERE OvertimeHours > $1 AND JobID <> $2 ORDER BY TimesheetID, Date", 2,
            nullptr, values, nullptr, nullptr, 0);
        std::int64_t n = 0;
        for (int i = 0, rows = PQntuples(res); i < rows; ++i) {
            read_raw(res, i, r);
            ++n;
        }
        PQclear(res);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FilteredViewKeyOrder_RawLibpq)->Unit(benchmark::kMillisecond);

// The posting loop: walk a file in key order and write each row back, in one transaction.
constexpr std::uint32_t kUpdates = 10000;

void BM_UpdateWhileWalking_Module(benchmark::State& state) {
    if (skip_without_server(state)) return;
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

void BM_UpdateWhileWalking_RawLibpq(benchmark::State& state) {
    if (skip_without_server(state)) return;
    Company& c = company();
    c.load(kRows);
    ok(PQprepare(
        c.raw, "update",
        "UPDATE raw SET LineID=$1, TimesheetID=$2, EmployeeID=$3, Date=$4, RecordType=$5, JobID=$6, "
        "CostCode=$7, Category=$8, Certified=$9, Account=$10, WCState=$11, WCID=$12, Hours=$13, "
        "OvertimeHours=$14, Rate=$15, OvertimeRate=$16, Amount=$17, OvertimeAmount=$18, Memo=$19 WHERE "
        "LineID=$20",
        0, nullptr));
    TimeLine r;
    RawRow row;
    int round = 0;
    for (auto _ : state) {
        const std::string memo = "posted " + std::to_string(++round);
        ok(PQexec(c.raw, "BEGIN"));
        PGresult* walk = PQexec(c.raw, "SELECT * FROM raw ORDER BY TimesheetID, Date LIMIT 10000");
        for (int i = 0, rows = PQntuples(walk); i < rows; ++i) {
            read_raw(walk, i, r);
            r.Memo = memo;
            row.bind(r);
            const std::string id = std::to_string(r.LineID);
            const char* values[20];
            for (int k = 0; k < 19; ++k) values[k] = row.values[k];
            values[19] = id.c_str();
            if (!ok(PQexecPrepared(c.raw, "update", 20, values, nullptr, nullptr, 0)))
                state.SkipWithError("update failed");
        }
        PQclear(walk);
        ok(PQexec(c.raw, "COMMIT"));
    }
    ok(PQexec(c.raw, "DEALLOCATE update"));
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_UpdateWhileWalking_RawLibpq)->Unit(benchmark::kMillisecond);

void BM_FirstPageOfMillion_Module(benchmark::State& state) {
    if (skip_without_server(state)) return;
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

void BM_FirstPageOfMillion_RawLibpq(benchmark::State& state) {
    if (skip_without_server(state)) return;
    Company& c = company();
    c.load(kBigRows);
    TimeLine r;
    for (auto _ : state) {
        PGresult* res = PQexecParams(c.raw, "SELECT * FROM raw ORDER BY TimesheetID, Date LIMIT 30", 0,
                                     nullptr, nullptr, nullptr, nullptr, 0);
        for (int i = 0, rows = PQntuples(res); i < rows; ++i) read_raw(res, i, r);
        PQclear(res);
    }
}
BENCHMARK(BM_FirstPageOfMillion_RawLibpq)->Unit(benchmark::kMicrosecond);

// A walk through one run of equal key values, as a posting walks its batch's thousands of lines
// sharing one batch number: every page resumes inside the run, and should read about its own rows,
// not the rest of the run, at every size. Every third row is another timesheet's, between them.
constexpr std::uint32_t kRunSheet = 4000000000u;
Day run_day() {
    return make_date(3, 1, 2025);
}

void load_run(Company& c, std::uint32_t run_rows) {
    c.reset();
    // Emptied, not deleted: a case before this one leaves a million dead rows in the raw table.
    ok(PQexec(c.raw, "TRUNCATE raw"));
    TimeLine r;
    RawRow row;
    data::Transaction t({&Access_TimeLine()}, 5);
    bool good = ok(PQexec(c.raw, "BEGIN"));
    for (std::uint32_t i = 1; i <= run_rows / 2 * 3 && good; ++i) {
        fill(r, i);
        if (i % 3 != 0) {
            r.TimesheetID = kRunSheet;
            r.Date = run_day();
        }
        TL = r;
        good = Access_TimeLine().TryInsert() == Level::Benign;
        row.bind(r);
        good = good && ok(PQexecPrepared(c.raw, "insert", 19, row.values, nullptr, nullptr, 0));
    }
    good = ok(PQexec(c.raw, "COMMIT")) && good && t.Commit() == Level::Benign;
    if (!good) std::fprintf(stderr, "cannot load the run of %u rows\n", run_rows);
    ok(PQexec(c.raw, "ANALYZE"));
}

void BM_WalkThroughARunOfEqualKeys(benchmark::State& state) {
    if (skip_without_server(state)) return;
    Company& c = company();
    const auto run_rows = static_cast<std::uint32_t>(state.range(0));
    load_run(c, run_rows);
    constexpr int kPage = 256;
    // The raw reads planned with their values, as a program sending them as literals would have
    // them: a plan made once for any values cannot know the run holds most of the table's rows.
    ok(PQexec(c.raw, "SET plan_cache_mode = force_custom_plan"));
    ok(PQprepare(c.raw, "run_page",
                 "SELECT * FROM raw WHERE TimesheetID = $1 AND Date = $2 AND LineID > $3 ORDER BY LineID "
                 "LIMIT 256",
                 0, nullptr));
    std::int64_t walked = 0;
    bool in_order = true;
    qal::testing::PairedCase pc;
    pc.product = [&] {
        walked = 0;
        in_order = true;
        return qal::testing::seconds_of([&] {
            auto& f = Access_TimeLine();
            f.Clear();
            TL.TimesheetID = kRunSheet;
            TL.Date = run_day();
            f.Set(TL_KEYTIMESHEET, TL_KEYTIMESHEET, data::KeyBound{2});
            std::uint32_t last = 0;
            while (f.Next() == Level::Benign) {
                in_order = in_order && TL.LineID > last;
                last = TL.LineID;
                ++walked;
            }
        });
    };
    pc.check = [&]() -> std::string {
        if (!in_order) return "the run's rows out of their order";
        if (walked != run_rows) return std::to_string(walked) + " rows walked of " + std::to_string(run_rows);
        return {};
    };
    pc.anchor = [&] {
        return qal::testing::seconds_of([&] {
            const std::string sheet = std::to_string(kRunSheet), day = std::to_string(run_day());
            std::string after = "0";
            TimeLine r;
            std::int64_t n = 0;
            for (int rows = kPage; rows == kPage;) {
                const char* values[] = {sheet.c_str(), day.c_str(), after.c_str()};
                PGresult* res = PQexecPrepared(c.raw, "run_page", 3, values, nullptr, nullptr, 0);
                rows = PQntuples(res);
                for (int i = 0; i < rows; ++i) read_raw(res, i, r);
                if (rows > 0) after = std::to_string(r.LineID);
                n += rows;
                PQclear(res);
            }
            benchmark::DoNotOptimize(n);
        });
    };
    pc.ratio_name = "x_raw";
    qal::testing::run_paired(state, pc);
    ok(PQexec(c.raw, "DEALLOCATE run_page; RESET plan_cache_mode"));
    c.reset();
}
BENCHMARK(BM_WalkThroughARunOfEqualKeys)
    ->Apply(qal::testing::sizes<3000, 12000, 48000>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(5))
    ->UseManualTime();

// Stations posting and editing at once: each thread is a station with its own connection, and
// adds one cent to a random row's amount per edit, read, changed and saved through the
// changed-by-another-station check, trying again when another station got there first. At the
// end the amounts must hold every cent: no update lost.
constexpr int kEditsPerStation = 300;
constexpr std::uint32_t kEditRows = 50;

void stations(benchmark::State& state, bool postgres) {
    if (postgres && skip_without_server(state)) return;
    const int count = static_cast<int>(state.range(0));
    testing::TempFolder folder;
    const std::string schema = "bench_stations_" + std::to_string(::getpid());
    if (postgres) {
        std::string why;
        data::write_postgres_connection(folder.path().string(), server_url(), schema, why);
    }
    data::open_company(folder.path().string());
    {
        data::Transaction t({&Access_TimeLine()}, 5);
        for (std::uint32_t i = 1; i <= kEditRows; ++i) {
            fill(TL, i);
            TL.Amount = Decimal{};
            Access_TimeLine().TryInsert();
        }
        t.Commit();
    }
    std::atomic<std::int64_t> retries{0}, failures{0};
    std::int64_t edits = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int s = 0; s < count; ++s) {
            threads.emplace_back([&, s] {
                std::mt19937 rng(static_cast<unsigned>(s + 1));
                for (int n = 0; n < kEditsPerStation; ++n) {
                    const std::uint32_t id = 1 + rng() % kEditRows;
                    for (int attempt = 0;; ++attempt) {
                        TL.LineID = id;
                        if (Access_TimeLine().TryFetch(TL_KEYLINEID) != Level::Benign) {
                            ++failures;
                            break;
                        }
                        TL.Amount = TL.Amount + Decimal::from_parts(1, 2);
                        if (n % 10 == 0) {
                            // Now and then a posting: the edit inside a whole-company transaction.
                            data::Transaction t({&Access_TimeLine()}, 30);
                            if (t.active() && Access_TimeLine().TryUpdate() == Level::Benign &&
                                t.Commit() == Level::Benign)
                                break;
                        } else if (Access_TimeLine().TryUpdate() == Level::Benign) {
                            break;
                        }
                        ++retries;
                        if (attempt > 1000) {
                            ++failures;
                            break;
                        }
                    }
                }
                data::close_thread_connection();
            });
        }
        for (auto& t : threads) t.join();
        edits += static_cast<std::int64_t>(count) * kEditsPerStation;
    }
    Decimal total;
    Access_TimeLine().Set(TL_KEYLINEID);
    while (Access_TimeLine().Next() == Level::Benign) total = total + TL.Amount;
    if (total != Decimal::from_parts(edits, 2) || failures) state.SkipWithError("an update was lost");
    state.counters["edits/s"] = benchmark::Counter(static_cast<double>(edits), benchmark::Counter::kIsRate);
    state.counters["retries"] = static_cast<double>(retries.load());
    data::close_thread_connection();
    if (postgres) {
        const char* keys[] = {"dbname", nullptr};
        const std::string url = server_url();
        const char* values[] = {url.c_str(), nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 1);
        ok(PQexec(
            c,
            ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE").c_str()));
        PQfinish(c);
    }
}

void BM_StationsEditing_Sqlite(benchmark::State& state) {
    stations(state, false);
}
BENCHMARK(BM_StationsEditing_Sqlite)
    ->Arg(2)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_StationsEditing_Postgres(benchmark::State& state) {
    stations(state, true);
}
BENCHMARK(BM_StationsEditing_Postgres)
    ->Arg(2)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The console's report, then each case's time as a multiple of its raw anchor.
class RatioReporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find('/'));
            const auto cut = name.rfind('_');
            if (cut == std::string::npos) continue;
            times_[name.substr(0, cut)][name.substr(cut + 1)] = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %10s\n", "case", "x raw");
        for (const auto& [name, by] : times_) {
            const auto module = by.find("Module"), raw = by.find("RawLibpq");
            if (module == by.end() || raw == by.end() || raw->second <= 0) continue;
            std::printf("%-36s %10.2f\n", name.c_str(), module->second / raw->second);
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
    company_slot().reset();
    benchmark::Shutdown();
    return 0;
}
