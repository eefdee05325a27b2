// The state wage files of 10,000 employees (their California prior figures of the year and three
// distribution lines each in the quarter), each beside a raw SQLite read of the same rows: the
// ICESA-style file and the CSV file should stay within three times their read. The CSV comes from
// the product's standard state run (its report pages drawn, no PDF), set beside the same read and a
// walk of the state's employee rows; x_raw_sqlite is the run's time over that read's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/quarterly/IcesaWageFile.h"
#include "reports/quarterly/StateWageCsv.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/rounds.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kWageFileEmployees = 10'000;

struct WageCompany {
    qal::testing::TempFolder folder;
    std::vector<reports::quarterly::IcesaEntry> entries;
    std::uint32_t standard = 0;  // the standard state definition that writes the CSV
};

WageCompany& wage_company() {
    static WageCompany* c = [] {
        auto* made = new WageCompany;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        const Day ends[] = {make_date(4, 12, 2024), make_date(5, 17, 2024), make_date(6, 14, 2024)};
        for (int e = 1; e <= kWageFileEmployees; ++e) {
            const auto id = static_cast<std::uint32_t>(e);
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            PRE.LastName = "Employee" + std::to_string(e);
            PRE.FirstName = "First";
            PRE.Middle = "M";
            PRE.SSN = 100'000'000 + e;
            PRE.Status = 1;
            if (Access_PREmp().TryInsert() != data::Level::Benign) std::abort();
            PRES = PREmpSRecord{};
            PRES.EmployeeID = id;
            PRES.StateID = "CA";
            if (Access_PREmpS().TryInsert() != data::Level::Benign) std::abort();
            PRPS = PRPriorSRecord{};
            PRPS.EmployeeID = id;
            PRPS.StateID = "CA";
            PRPS.EarningsYear = 2024;
            PRPS.Q1StateGrossUser = Decimal(3000 + e % 7000);
            PRPS.Q2StateGrossUser = Decimal(2500 + e % 3000);
            PRPS.Q2StateTaxUser = Decimal(25);
            if (Access_PRPriorS().TryInsert() != data::Level::Benign) std::abort();
            for (Day end : ends) {
                PRDET = PRDetailRecord{};
                PRDET.EmployeeID = id;
                PRDET.PeriodEndDate = end;
                PRDET.State = "CA";
                if (Access_PRDetail().TryInsert() != data::Level::Benign) std::abort();
            }
            made->entries.push_back({id, Decimal()});
        }
        if (!backend->commit().ok()) std::abort();
        (void)Access_PRLimits().PrimeRecord();
        PRLIM.Report = "Quarter End";
        PRLIM.ReportTitle = "Bench";
        PRLIM.STATEFEDERAL = "S";
        PRLIM.REPORTTYPE = "1";
        PRLIM.StateID = "CA";
        PRLIM.QUARTER = 2;
        PRLIM.W2YEAR = 2024;
        PRLIM.PRINTORDER = "N";
        PRLIM.PRIORYEAR = 1;  // the CSV
        if (Access_PRLimits().Insert() != data::Level::Benign) std::abort();
        made->standard = PRLIM.LimitID;
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
        return made;
    }();
    return *c;
}

std::string wage_database() {
    return join_path(wage_company().folder.path().string(), data::kDatabaseFileName);
}

// What the two files read, read raw: each employee's record and prior figures by key, and the
// distribution lines of the quarter's window; with state_rows, the state's employee rows walked
// first (what the state run walks). Seconds taken.
double raw_read_seconds(bool state_rows) {
    const auto start = std::chrono::steady_clock::now();
    sqlite3* db = qal::testing::open_as_product(wage_database());
    sqlite3_stmt *emp = nullptr, *prior = nullptr, *lines = nullptr, *states = nullptr;
    sqlite3_prepare_v2(db, "SELECT SSN, LastName, FirstName, Middle FROM PREmp WHERE EmployeeID = ?", -1,
                       &emp, nullptr);
    sqlite3_prepare_v2(
        db,
        "SELECT Q1StateGrossUser, Q2StateGrossUser, Q3StateGrossUser, Q4StateGrossUser, "
        "Q2StateTaxUser FROM PRPriorS WHERE EmployeeID = ? AND StateID = 'CA' AND EarningsYear = 2024",
        -1, &prior, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT EmployeeID, PeriodEndDate FROM PRDetail WHERE PeriodEndDate BETWEEN ? AND ?",
                       -1, &lines, nullptr);
    sqlite3_prepare_v2(db, "SELECT EmployeeID FROM PREmpS WHERE StateID = 'CA' ORDER BY EmployeeID", -1,
                       &states, nullptr);
    std::int64_t sum = 0;
    std::vector<std::int64_t> ids;
    if (state_rows) {
        while (sqlite3_step(states) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(states, 0));
    } else {
        for (int e = 1; e <= kWageFileEmployees; ++e) ids.push_back(e);
    }
    for (std::int64_t e : ids) {
        for (sqlite3_stmt* s : {emp, prior}) {
            sqlite3_reset(s);
            sqlite3_bind_int64(s, 1, e);
            while (sqlite3_step(s) == SQLITE_ROW) {
                sum += sqlite3_column_int64(s, 0);
                sum += static_cast<std::int64_t>(sqlite3_column_bytes(s, 1));
            }
        }
    }
    sqlite3_reset(lines);
    sqlite3_bind_int64(lines, 1, make_date(4, 12, 2024));
    sqlite3_bind_int64(lines, 2, make_date(6, 18, 2024));
    while (sqlite3_step(lines) == SQLITE_ROW) sum += sqlite3_column_int64(lines, 0);
    benchmark::DoNotOptimize(sum);
    for (sqlite3_stmt* s : {emp, prior, lines, states}) sqlite3_finalize(s);
    sqlite3_close(db);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RawReadOfTheWageFilesRows(benchmark::State& state) {
    (void)wage_company();
    for (auto _ : state) benchmark::DoNotOptimize(raw_read_seconds(false));
}
BENCHMARK(BM_RawReadOfTheWageFilesRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IcesaFileOf10000Employees(benchmark::State& state) {
    const WageCompany& c = wage_company();
    const std::string file = join_path(c.folder.path().string(), "Wages_Q2.txt");
    for (auto _ : state) {
        const reports::quarterly::IcesaText t = reports::quarterly::icesa_file_text(
            reports::quarterly::gather_icesa_input("CA", 2024, 2, "ACCT", c.entries));
        if (!t.ok() || !qal::testing::plant_file(file, t.text).ok())
            state.SkipWithError("the file was not made");
    }
}
BENCHMARK(BM_IcesaFileOf10000Employees)->Unit(benchmark::kMillisecond)->UseRealTime();

// The product's standard state run of the same employees with its CSV, as the person runs it.
void BM_StateRunWithItsCsvOf10000Employees(benchmark::State& state) {
    const WageCompany& c = wage_company();
    double raw = 0;
    for (int i = 0; i < 3; ++i) raw += raw_read_seconds(true) / 3;
    const std::string file = join_path(c.folder.path().string(), "State_Wages_Q2_2024.csv");
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });
    double seconds = 0;
    long pages = 0;
    for (auto _ : state) {
        framework::ScriptedSession s;
        s.on_window("PrintStateEndofQuarter", [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        s.on_preview("", [&](const report::PreviewRequest& r) {
            pages = static_cast<long>(r.pages->size());
            return report::PreviewAnswer{};
        });
        s.always_message("Export File Created", 1u);
        SessionScope scope(s);
        ReportFilter = std::to_string(c.standard);
        remove_file(file);
        const auto start = std::chrono::steady_clock::now();
        (void)ProcedureTable::instance().call("PrintStateEndofQuarter");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!file_exists(file) || read_lines(file).lines.size() != kWageFileEmployees)
        state.SkipWithError("the run wrote no CSV of every employee");
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["x_raw_sqlite"] = raw > 0 ? seconds / static_cast<double>(state.iterations()) / raw : 0;
}
BENCHMARK(BM_StateRunWithItsCsvOf10000Employees)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(3))
    ->UseRealTime();

}  // namespace
