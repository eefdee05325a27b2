// The federal and local quarter-end reports over 500 employees paid weekly for a year (52 paychecks
// of 10 lines each) in two states and three localities: each run's time and pages a second, beside
// raw SQLite reading the same rows. The federal run repairs the company's stale FUTA wages: they are
// put back before each of its runs (outside the timing), and its anchor reads the fields the run
// takes of the same paychecks, lines and deductions and writes the rows the run repaired, by rowid,
// committed; run and anchor go in turn, the rows written checked each round.
// Counters: x_raw_sqlite (the run's time over raw SQLite's) and maxrss_growth_kb (memory kept after
// the runs; flat when the second and later runs keep nothing). The standard state run (its taxable
// accrual rebuild reading the year's paychecks and lines) sits beside the same raw read. Each
// report is also made into a PDF, its pages a second to set beside the report bench's raw cairo
// anchor, which runs in the same binary (BM_RawCairoPdf: the goal is at least half its rate).
// The *Split cases part each PDF run in two: gather_ms (the run until its pages are handed to the
// preview, less the band drawing) and draw_pdf_pages_per_s (the band drawing plus the PDF made from
// the pages), keeping the whole run's pages_per_s beside them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/QuarterEndRun.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
using data::Level;

constexpr std::uint32_t kEmployees = 500;
constexpr int kWeeks = 52;
constexpr int kLines = 10;
const char* const kLocalities[] = {"LA", "SF", "HOU"};

long max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// The processor time (all threads) and the bytes sent to storage of a stretch of work, summed
// over its rounds: where the clock's time goes when it is not the processor's.
struct WorkSpent {
    double cpu_s = 0, written_mb = 0;
    int rounds = 0;
    static double cpu_now() {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    static double written_now() {
        std::FILE* f = std::fopen("/proc/self/io", "r");
        if (!f) return 0;
        char line[128];
        double bytes = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "write_bytes:", 12) == 0) bytes = std::atof(line + 12);
        std::fclose(f);
        return bytes / (1024.0 * 1024.0);
    }
    template <typename Work>
    auto measure(Work work) {
        const double cpu = cpu_now(), written = written_now();
        auto result = work();
        cpu_s += cpu_now() - cpu;
        written_mb += written_now() - written;
        ++rounds;
        return result;
    }
    void put(benchmark::State& state, const std::string& name) const {
        if (rounds == 0) return;
        state.counters[name + "_cpu_ms"] = cpu_s * 1000 / rounds;
        state.counters[name + "_written_MB"] = written_mb / rounds;
    }
};

// The FUTA wages the federal run repairs: the stale values the company was made with, put back
// before each run (a clerk's first run of the quarter repairs), and the rows a run changed.
struct FutaRows {
    std::vector<std::pair<std::int64_t, sqlite3_value*>> paychecks, lines;
    ~FutaRows() { clear(); }
    void clear() {
        for (auto* rows : {&paychecks, &lines})
            for (auto& [row, value] : *rows) sqlite3_value_free(value);
        paychecks.clear();
        lines.clear();
    }
};

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t employees = 0;
    std::uint32_t federal = 0, local = 0, state = 0;
    FutaRows first_repair;  // what the first repairing run on the company wrote
};

void sign_in_as_made(const Company& c) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = c.folder.path().string();
    if (sign_in(who) != 0) std::abort();
}

// A company signed in to: set-up, fiscal periods by month, employees with their prior figures and
// a year of weekly paychecks written as the posting controller leaves them.
void make_company(Company* made, std::uint32_t employees) {
    {
        made->employees = employees;
        sign_in_as_made(*made);
        if (!posting::sample::write_setup()) std::abort();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF.FiscalPeriod = p;
            if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) std::abort();
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            if (Access_GLFISCAL().Update() != Level::Benign) std::abort();
        }
        for (auto [id, state] : {std::pair{"SF", "CA"}, std::pair{"HOU", "TX"}}) {
            (void)Access_PRLocal().PrimeRecord();
            PRLO.LocalID = id;
            PRLO.LocalName = id;
            PRLO.StateID = state;
            if (Access_PRLocal().Insert() != Level::Benign) std::abort();
        }
        data::Transaction t({&Access_PREmp(), &Access_PREmpL(), &Access_PRPrior(), &Access_PRPriorL(),
                             &Access_PRPriorS(), &Access_PRTrans(), &Access_PRDetail()},
                            5);
        std::int32_t trans = 0;
        data::InsertBatch checks(Access_PRTrans()), lines(Access_PRDetail());
        for (std::uint32_t e = 1; e <= employees; ++e) {
            if (!posting::sample::write_employee({e, "Employee " + std::to_string(e)})) std::abort();
            PRE.EmployeeID = e;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) std::abort();
            PRE.Status = 1;
            PRE.FirstName = "Pat";
            if (Access_PREmp().Update() != Level::Benign) std::abort();
            const char* locality = kLocalities[e % 3];
            (void)Access_PREmpL().PrimeRecord();
            PREL.EmployeeID = e;
            PREL.LocalityID = locality;
            if (Access_PREmpL().Insert() != Level::Benign) std::abort();
            const Decimal weekly = Decimal(600 + static_cast<int>(e % 40) * 10);
            (void)Access_PRPrior().PrimeRecord();
            PRP.EmployeeID = e;
            PRP.EarningsYear = 2024;
            (void)Access_PRPriorL().PrimeRecord();
            PRPL.EmployeeID = e;
            PRPL.LocalityID = locality;
            PRPL.EarningsYear = 2024;
            // The state figures of the employees whose lines are in California.
            (void)Access_PRPriorS().PrimeRecord();
            PRPS.EmployeeID = e;
            PRPS.StateID = "CA";
            PRPS.EarningsYear = 2024;
            for (int w = 0; w < kWeeks; ++w) {
                const Day date = make_date(1, 5, 2024) + 7 * w;
                const int q = (month_of(date) + 2) / 3;
                auto& gross = q == 1   ? PRP.Q1FedGrossUser
                              : q == 2 ? PRP.Q2FedGrossUser
                              : q == 3 ? PRP.Q3FedGrossUser
                                       : PRP.Q4FedGrossUser;
                gross += weekly;
                PRP.YTDFedGrossUser += weekly;
                auto& lg = q == 1   ? PRPL.Q1LocalGrossUser
                           : q == 2 ? PRPL.Q2LocalGrossUser
                           : q == 3 ? PRPL.Q3LocalGrossUser
                                    : PRPL.Q4LocalGrossUser;
                lg += weekly;
                PRPL.YTDLocalGrossUser += weekly;
                auto& sg = q == 1   ? PRPS.Q1StateGrossUser
                           : q == 2 ? PRPS.Q2StateGrossUser
                           : q == 3 ? PRPS.Q3StateGrossUser
                                    : PRPS.Q4StateGrossUser;
                sg += weekly;
                PRPS.YTDStateGrossUser += weekly;
                (void)Access_PRTrans().PrimeRecord();
                PRTR.TransID = ++trans;
                PRTR.EmployeeID = e;
                PRTR.CheckDate = date;
                PRTR.PeriodEndDate = date;
                PRTR.FPPaid = static_cast<std::uint16_t>(month_of(date));
                PRTR.Paid = 1;
                PRTR.GrossPay = weekly;
                PRTR.FedWages = weekly;
                PRTR.FUTAWages = D("1.00");  // stale: the federal run repairs them
                PRTR.RegHours = Decimal(40);
                if (checks.Add() != Level::Benign) std::abort();
                for (int l = 0; l < kLines; ++l) {
                    (void)Access_PRDetail().PrimeRecord();
                    PRDET.TransID = trans;
                    PRDET.EmployeeID = e;
                    PRDET.RecordType = 2;
                    PRDET.Amount = weekly / kLines;
                    PRDET.FUTAWages = D("0.10");
                    PRDET.UnempState = e % 2 ? "CA" : "TX";
                    PRDET.State = PRDET.UnempState;
                    PRDET.Locality = locality;
                    PRDET.LocWages = weekly / kLines;
                    PRDET.LocWith = (weekly / kLines / 100).to_double();
                    PRDET.PeriodEndDate = date;
                    if (lines.Add() != Level::Benign) std::abort();
                }
            }
            if (Access_PRPrior().Insert() != Level::Benign || Access_PRPriorL().Insert() != Level::Benign ||
                (e % 2 == 1 && Access_PRPriorS().Insert() != Level::Benign))
                std::abort();
        }
        if (checks.Flush() != Level::Benign || lines.Flush() != Level::Benign) std::abort();
        t.Commit();
        for (auto [type, id] :
             {std::pair{"F", &made->federal}, std::pair{"L", &made->local}, std::pair{"S", &made->state}}) {
            (void)Access_PRLimits().PrimeRecord();
            PRLIM.ReportTitle = "Bench";
            PRLIM.STATEFEDERAL = type;
            if (*type == 'S') {
                PRLIM.REPORTTYPE = "1";
                PRLIM.StateID = "CA";
            }
            PRLIM.QUARTER = 2;
            PRLIM.W2YEAR = 2024;
            PRLIM.PRINTORDER = "N";
            PRLIM.SELECTEDREF = 2;
            if (Access_PRLimits().Insert() != Level::Benign) std::abort();
            *id = PRLIM.LimitID;
        }
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
    }
}

// The company of the timed cases, made once.
Company& company() {
    static Company* c = [] {
        auto* made = new Company;
        make_company(made, kEmployees);
        return made;
    }();
    return *c;
}

// The company of the cases at a multiple of the timed company's employees, made when first asked
// (one at a time besides the timed one), and signed in to.
Company& sized_company(std::uint32_t times) {
    static std::unique_ptr<Company> other;
    Company* c = &company();
    if (times != 1) {
        if (!other || other->employees != times * kEmployees) {
            other.reset();
            other = std::make_unique<Company>();
            make_company(other.get(), times * kEmployees);
        }
        c = other.get();
    }
    if (DATAPATH != c->folder.path().string()) {
        sign_in_as_made(*c);
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
    }
    return *c;
}

sqlite3* open_company(const Company& c = company()) {
    return testing::open_as_product((c.folder.path() / data::kDatabaseFileName).string());
}

// The anchors' connection to the company, kept open across their rounds.
sqlite3* kept_company(const Company& c = company()) {
    return testing::KeptConnection::of((c.folder.path() / data::kDatabaseFileName).string());
}

void exec_or_abort(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
        std::abort();
    }
}

// Raw SQLite reading the rows the local and state runs read: every paycheck and line of the year.
// Opened and prepared before the timing, as the run's session holds both.
double raw_seconds() {
    sqlite3* db = kept_company();
    std::vector<sqlite3_stmt*> reads;
    for (const char* sql : {"SELECT TransID, EmployeeID, CheckDate, GrossPay, FUTAWages FROM PRTrans ORDER "
                            "BY EmployeeID, TransID",
                            "SELECT TransID, RecordType, Amount, FUTAWages, UnempState, FedUnempAccr FROM "
                            "PRDetail ORDER BY TransID"})
        reads.push_back(testing::KeptConnection::statement(db, sql));
    long long sum = 0;
    const double seconds = testing::seconds_of([&] {
        for (sqlite3_stmt* s : reads)
            while (sqlite3_step(s) == SQLITE_ROW)
                sum += sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 2);
    });
    benchmark::DoNotOptimize(sum);
    return seconds;
}

// Raw SQLite reading what the local run reads, the fields it takes of each (its own lists),
// every value decoded: the localities, each one's employees by the locality key, each employee's
// record and prior local figures of the year by their keys; for the month column the month's
// paychecks (May) by check date, then their lines, each run of consecutive paychecks by one range
// of the line key. Opened and prepared before the timing.
double raw_local_seconds(const Company& c) {
    namespace q = reports::quarterly;
    sqlite3* db = kept_company(c);
    sqlite3_stmt* localities =
        testing::KeptConnection::statement(db, "SELECT LocalID FROM PRLocal ORDER BY StateID, rowid");
    sqlite3_stmt* assigned = testing::KeptConnection::statement(
        db, testing::select_of("PREmpL", q::LocalEndOfQuarterFieldsRead("PREmpL"),
                               "WHERE LocalityID = ?1 ORDER BY LocalityID, EmployeeID, rowid"));
    sqlite3_stmt* employee = testing::KeptConnection::statement(
        db, testing::select_of("PREmp", q::LocalEndOfQuarterFieldsRead("PREmp"), "WHERE EmployeeID = ?1"));
    sqlite3_stmt* prior = testing::KeptConnection::statement(
        db, testing::select_of("PRPriorL", q::LocalEndOfQuarterFieldsRead("PRPriorL"),
                               "WHERE EmployeeID = ?1 AND LocalityID = ?2 AND EarningsYear = 2024"));
    sqlite3_stmt* checks = testing::KeptConnection::statement(
        db, testing::select_of("PRTrans", q::LocalEndOfQuarterFieldsRead("PRTrans"),
                               "WHERE CheckDate >= " + std::to_string(make_date(5, 1, 2024)) +
                                   " AND CheckDate <= " + std::to_string(make_date(5, 31, 2024))));
    sqlite3_stmt* lines = testing::KeptConnection::statement(
        db, testing::select_of("PRDetail", q::LocalEndOfQuarterFieldsRead("PRDetail"),
                               "WHERE TransID >= ?1 AND TransID <= ?2 ORDER BY TransID"));
    const double seconds = testing::seconds_of([&] {
        std::int64_t sum = 0;
        std::vector<std::int64_t> ids;
        (void)testing::read_decoded(
            checks, [&](const std::vector<testing::DecodedValue>& v) { ids.push_back(v[0].integer); });
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 0; i < ids.size();) {
            std::size_t last = i;
            while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
            sqlite3_bind_int64(lines, 1, ids[i]);
            sqlite3_bind_int64(lines, 2, ids[last]);
            (void)testing::read_decoded(
                lines, [&](const std::vector<testing::DecodedValue>& v) { sum += v[2].integer; });
            sqlite3_reset(lines);
            i = last + 1;
        }
        std::vector<std::string> places;
        (void)testing::read_decoded(
            localities, [&](const std::vector<testing::DecodedValue>& v) { places.push_back(v[0].text); });
        for (const std::string& place : places) {
            std::vector<std::int64_t> people;
            sqlite3_bind_text(assigned, 1, place.c_str(), -1, SQLITE_STATIC);
            (void)testing::read_decoded(assigned, [&](const std::vector<testing::DecodedValue>& v) {
                people.push_back(v[0].integer);
            });
            sqlite3_reset(assigned);
            for (const std::int64_t id : people) {
                sqlite3_bind_int64(employee, 1, id);
                (void)testing::read_decoded(employee, [&](const std::vector<testing::DecodedValue>& v) {
                    sum += static_cast<std::int64_t>(v[1].text.size());
                });
                sqlite3_reset(employee);
                sqlite3_bind_int64(prior, 1, id);
                sqlite3_bind_text(prior, 2, place.c_str(), -1, SQLITE_STATIC);
                (void)testing::read_decoded(
                    prior, [&](const std::vector<testing::DecodedValue>& v) { sum += v[3].integer; });
                sqlite3_reset(prior);
            }
        }
        benchmark::DoNotOptimize(sum);
    });
    return seconds;
}

// The stale FUTA wages as stored, taken from the company as it was made (before any federal run:
// every federal case puts them back first). The first row of each table holds its stale value.
const std::pair<sqlite3_value*, sqlite3_value*>& stale_futa() {
    static const std::pair<sqlite3_value*, sqlite3_value*> stale = [] {
        sqlite3* db = open_company();
        sqlite3_value* values[2] = {};
        int i = 0;
        for (const char* table : {"PRTrans", "PRDetail"}) {
            sqlite3_stmt* s = testing::prepare_or_abort(
                db, "SELECT FUTAWages FROM " + std::string(table) + " ORDER BY rowid LIMIT 1");
            if (sqlite3_step(s) != SQLITE_ROW) std::abort();
            values[i++] = sqlite3_value_dup(sqlite3_column_value(s, 0));
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return std::pair{values[0], values[1]};
    }();
    return stale;
}

void put_back_stale_futa(const Company& c = company()) {
    const auto& [paycheck, line] = stale_futa();
    sqlite3* db = open_company(c);
    exec_or_abort(db, "BEGIN IMMEDIATE");
    for (auto [table, value] : {std::pair{"PRTrans", paycheck}, std::pair{"PRDetail", line}}) {
        sqlite3_stmt* s =
            testing::prepare_or_abort(db, "UPDATE " + std::string(table) + " SET FUTAWages = ?1");
        sqlite3_bind_value(s, 1, value);
        if (sqlite3_step(s) != SQLITE_DONE) std::abort();
        sqlite3_finalize(s);
    }
    exec_or_abort(db, "COMMIT");
    sqlite3_close(db);
}

// The rows whose FUTA wages differ from the stale values, with their values now.
void read_repaired(const Company& c, FutaRows& out) {
    out.clear();
    const auto& [paycheck, line] = stale_futa();
    sqlite3* db = open_company(c);
    for (auto [table, value, rows] :
         {std::tuple{"PRTrans", paycheck, &out.paychecks}, std::tuple{"PRDetail", line, &out.lines}}) {
        sqlite3_stmt* s = testing::prepare_or_abort(db, "SELECT rowid, FUTAWages FROM " + std::string(table) +
                                                            " WHERE FUTAWages IS NOT ?1 ORDER BY rowid");
        sqlite3_bind_value(s, 1, value);
        while (sqlite3_step(s) == SQLITE_ROW)
            rows->emplace_back(sqlite3_column_int64(s, 0), sqlite3_value_dup(sqlite3_column_value(s, 1)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
}

// Raw SQLite doing the federal run's reading and writing: the fields the run takes of the year's
// paid paychecks up to the quarter's end, of their lines and deductions (its own field lists),
// decoded; then the FUTA wages the run repaired written by rowid, committed. Starts from the
// stale company (put back outside the timing). Opened and its statements prepared before the
// timing, as the run's session holds both.
double raw_federal_seconds(Company& c, WorkSpent* spent = nullptr) {
    put_back_stale_futa(c);
    sqlite3* db = kept_company(c);
    namespace q = reports::quarterly;
    sqlite3_stmt* reads[] = {
        testing::KeptConnection::statement(
            db, testing::select_of("PRTrans", q::FedEndOfQuarterFieldsRead("PRTrans"),
                                   "WHERE Paid = 1 AND Voided = 0 AND CheckDate >= " +
                                       std::to_string(make_date(1, 1, 2024)) +
                                       " AND CheckDate <= " + std::to_string(make_date(6, 30, 2024)))),
        testing::KeptConnection::statement(
            db, testing::select_of("PRDetail", q::FedEndOfQuarterFieldsRead("PRDetail"), "ORDER BY TransID")),
        testing::KeptConnection::statement(
            db, testing::select_of("PRTDed", q::FedEndOfQuarterFieldsRead("PRTDed"), "ORDER BY TRANSID"))};
    std::pair<sqlite3_stmt*, const std::vector<std::pair<std::int64_t, sqlite3_value*>>*> writes[] = {
        {testing::KeptConnection::statement(db, "UPDATE PRTrans SET FUTAWages = ?1 WHERE rowid = ?2"),
         &c.first_repair.paychecks},
        {testing::KeptConnection::statement(db, "UPDATE PRDetail SET FUTAWages = ?1 WHERE rowid = ?2"),
         &c.first_repair.lines}};
    std::int64_t sum = 0;
    WorkSpent unused;
    const double seconds = (spent ? *spent : unused).measure([&] {
        return testing::seconds_of([&] {
            exec_or_abort(db, "BEGIN IMMEDIATE");
            for (sqlite3_stmt* s : reads)
                sum += testing::read_decoded(s, [&](const std::vector<testing::DecodedValue>& v) {
                    sum += v[0].integer + static_cast<std::int64_t>(v.back().text.size());
                });
            for (auto [s, rows] : writes)
                for (const auto& [row, value] : *rows) {
                    sqlite3_bind_value(s, 1, value);
                    sqlite3_bind_int64(s, 2, row);
                    if (sqlite3_step(s) != SQLITE_DONE) std::abort();
                    sqlite3_reset(s);
                }
            exec_or_abort(db, "COMMIT");
        });
    });
    benchmark::DoNotOptimize(sum);
    return seconds;
}

long unrepaired(Company& sized, sqlite3_value* stale);

// What differs between the rows the run just repaired and those the first repairing run did; and
// any paycheck of the window the run left with its stale FUTA wages.
std::string repair_check(Company& c) {
    if (const long left = unrepaired(c, stale_futa().first); left != 0)
        return std::to_string(left) + " paychecks of the window left unrepaired";
    FutaRows& first_repair = c.first_repair;
    FutaRows now;
    read_repaired(c, now);
    if (first_repair.paychecks.empty() && first_repair.lines.empty()) {
        if (now.paychecks.empty() || now.lines.empty()) return "the run repaired no FUTA wages";
        std::swap(first_repair.paychecks, now.paychecks);
        std::swap(first_repair.lines, now.lines);
        return {};
    }
    const auto same = [](const auto& a, const auto& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].first != b[i].first ||
                sqlite3_value_type(a[i].second) != sqlite3_value_type(b[i].second) ||
                sqlite3_value_int64(a[i].second) != sqlite3_value_int64(b[i].second) ||
                std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(a[i].second))) !=
                    reinterpret_cast<const char*>(sqlite3_value_text(b[i].second)))
                return false;
        return true;
    };
    if (!same(now.paychecks, first_repair.paychecks) || !same(now.lines, first_repair.lines))
        return std::to_string(now.paychecks.size()) + " paychecks and " + std::to_string(now.lines.size()) +
               " lines repaired, not the " + std::to_string(first_repair.paychecks.size()) + " and " +
               std::to_string(first_repair.lines.size()) + " of the first run";
    return {};
}

// What differs between the local run's month column, summed over its employee rows as exported,
// and the figures the company was made with: each employee's five May paychecks, of the weekly
// wages and a tenth of a percent of them withheld on each of ten lines.
std::string month_column_check(std::uint32_t employees) {
    Decimal wages, withheld;
    for (std::uint32_t e = 1; e <= employees; ++e) {
        const Decimal weekly = Decimal(600 + static_cast<int>(e % 40) * 10);
        wages += weekly * 5;
        withheld += weekly * 5 / 100;
    }
    Decimal shown_wages, shown_withheld;
    long rows = 0;
    for (const ExportRow& r : RXQUEUE) {
        std::vector<std::string> cells;
        for (std::size_t at = 0;;) {
            const std::size_t tab = r.Line.find('\t', at);
            cells.push_back(r.Line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        // An employee's row: its id third, then the SSN and the six figures.
        if (cells.size() != 10 || cells[2].empty() ||
            cells[2].find_first_not_of("0123456789") != std::string::npos)
            continue;
        const auto amount = [](std::string text) {
            std::erase(text, ',');
            return Decimal::from_text(text);
        };
        shown_wages += amount(cells[6]);
        shown_withheld += amount(cells[9]);
        ++rows;
    }
    if (rows == employees && shown_wages == wages && shown_withheld == withheld) return {};
    return std::to_string(rows) + " employee rows, month wages " + shown_wages.to_string(2) + " withheld " +
           shown_withheld.to_string(2) + ", not " + std::to_string(employees) + ", " + wages.to_string(2) +
           " and " + withheld.to_string(2);
}

// One run of the report through a scripted session; on_preview sees the pages as they reach the
// preview.
template <typename OnPreview>
void call_report(const char* procedure, std::uint32_t id, bool pdf, OnPreview on_preview,
                 Company* in = nullptr) {
    Company& c = in ? *in : company();
    framework::ScriptedSession s;
    s.on_window(procedure, [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [&](const report::PreviewRequest& r) {
        on_preview(r);
        return report::PreviewAnswer{.make_pdf = pdf};
    });
    const std::string file = (c.folder.path() / "quarter.pdf").string();
    s.on_file_dialog("PDF File Name and Location", file);
    s.always_message("View PDF?", "No");
    SessionScope scope(s);
    PDFFILENAME = file;
    ReportFilter = std::to_string(id);
    (void)ProcedureTable::instance().call(procedure);
}

// The anchor of a run: the federal run's reading and repairing, or the reading of the others.
double anchor_seconds(bool repairs) {
    Company& c = sized_company(1);
    if (!repairs) {
        const double seconds = raw_seconds();
        testing::KeptConnection::rest();
        return seconds;
    }
    if (c.first_repair.paychecks.empty()) {
        put_back_stale_futa(c);
        call_report("PrintFedEndOfQuarter", c.federal, false, [](const report::PreviewRequest&) {});
        if (!repair_check(c).empty()) std::abort();
    }
    return raw_federal_seconds(c);
}

void run_report(benchmark::State& state, const char* procedure, std::uint32_t id, bool repairs,
                bool pdf = false) {
    const double raw = anchor_seconds(repairs);  // signed in to the timed company
    long pages = 0;
    double seconds = 0;
    const long rss = max_rss_kb();
    for (auto _ : state) {
        if (repairs) put_back_stale_futa();
        const auto start = std::chrono::steady_clock::now();
        call_report(procedure, id, pdf,
                    [&](const report::PreviewRequest& r) { pages += static_cast<long>(r.pages->size()); });
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["pages_per_s"] = seconds > 0 ? static_cast<double>(pages) / seconds : 0;
    state.counters["x_raw_sqlite"] = raw > 0 ? seconds / static_cast<double>(state.iterations()) / raw : 0;
    state.counters["maxrss_growth_kb"] = static_cast<double>(max_rss_kb() - rss);
}

// A round's seconds, its peak memory kept in peak: the highest of the rounds.
double seconds_and_peak(testing::Peak& peak, const std::function<double()>& timed) {
    double seconds = 0;
    const testing::Peak p = testing::peak_of([&] { seconds = timed(); });
    peak.peak_mb = std::max(peak.peak_mb, p.peak_mb);
    peak.start_mb = p.start_mb;
    peak.reset = p.reset;
    return seconds;
}

// Each run repairs (the stale FUTA wages put back before it), beside its fair anchor in turn; the
// rows it wrote are checked every round, and the run's own peak memory kept. At 500 employees and
// four and sixteen times as many.
void BM_FederalQuarterEnd(benchmark::State& state) {
    Company& c = sized_company(static_cast<std::uint32_t>(state.range(0)));
    const long rss = max_rss_kb();
    testing::Peak peak;
    WorkSpent product, anchor;
    testing::run_paired(state, {.prepare = [&] { put_back_stale_futa(c); },
                                .product =
                                    [&] {
                                        long pages = 0;
                                        return seconds_and_peak(peak, [&] {
                                            return product.measure([&] {
                                                return testing::seconds_of([&] {
                                                    call_report(
                                                        "PrintFedEndOfQuarter", c.federal, false,
                                                        [&](const report::PreviewRequest& r) {
                                                            pages += static_cast<long>(r.pages->size());
                                                        },
                                                        &c);
                                                });
                                            });
                                        });
                                    },
                                .check = [&] { return repair_check(c); },
                                .anchor = [&] { return raw_federal_seconds(c, &anchor); },
                                .ratio_name = "x_raw_sqlite"});
    product.put(state, "product");
    anchor.put(state, "anchor");
    state.counters["employees"] = c.employees;
    state.counters["paychecks_repaired"] = static_cast<double>(c.first_repair.paychecks.size());
    state.counters["lines_repaired"] = static_cast<double>(c.first_repair.lines.size());
    state.counters["maxrss_growth_kb"] = static_cast<double>(max_rss_kb() - rss);
    testing::put_peak(state, peak, c.employees, "employee");
}
BENCHMARK(BM_FederalQuarterEnd)
    ->Apply(qal::testing::sizes<1, 4, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(5))
    ->UseManualTime();

// The run (its May column) beside raw SQLite reading what it reads, in turn; the
// run's month column checked each round against the figures worked by hand. At 500 employees and
// four and sixteen times as many.
void BM_LocalQuarterEnd(benchmark::State& state) {
    Company& c = sized_company(static_cast<std::uint32_t>(state.range(0)));
    long pages = 0;
    testing::Peak peak;
    testing::run_paired(
        state,
        {.product =
             [&] {
                 pages = 0;
                 return seconds_and_peak(peak, [&] {
                     return testing::seconds_of([&] {
                         call_report(
                             "PrintLocalEndOfQuarter", c.local, false,
                             [&](const report::PreviewRequest& r) {
                                 pages += static_cast<long>(r.pages->size());
                             },
                             &c);
                     });
                 });
             },
         .check = [&] { return pages > 0 ? month_column_check(c.employees) : std::string("no pages"); },
         .anchor = [&] { return raw_local_seconds(c); },
         .ratio_name = "x_raw_sqlite"});
    state.counters["employees"] = c.employees;
    testing::put_peak(state, peak, c.employees, "employee");
}
BENCHMARK(BM_LocalQuarterEnd)
    ->Apply(qal::testing::sizes<1, 4, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(7))
    ->UseManualTime();

void BM_StateQuarterEnd(benchmark::State& state) {
    run_report(state, "PrintStateEndofQuarter", company().state, false);
}
BENCHMARK(BM_StateQuarterEnd)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

// The same runs made into PDFs: pages a second beside BM_RawCairoPdf.
void BM_FederalQuarterEndToPdf(benchmark::State& state) {
    run_report(state, "PrintFedEndOfQuarter", company().federal, true, true);
}
BENCHMARK(BM_FederalQuarterEndToPdf)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

void BM_StateQuarterEndToPdf(benchmark::State& state) {
    run_report(state, "PrintStateEndofQuarter", company().state, false, true);
}
BENCHMARK(BM_StateQuarterEndToPdf)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

void BM_LocalQuarterEndToPdf(benchmark::State& state) {
    run_report(state, "PrintLocalEndOfQuarter", company().local, false, true);
}
BENCHMARK(BM_LocalQuarterEndToPdf)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

// One PDF run of the report parted into its gathering and its drawing to the PDF: the drawing is
// the runs' band printing (quarter_end_drawing_time) and everything after the pages reach the
// preview (the PDF made from them, then the end of the run).
void run_report_split(benchmark::State& state, const char* procedure, std::uint32_t id, bool repairs) {
    using Clock = std::chrono::steady_clock;
    const double raw = anchor_seconds(repairs);  // signed in to the timed company
    long pages = 0;
    double whole = 0, gathering = 0, drawing = 0;
    for (auto _ : state) {
        if (repairs) put_back_stale_futa();
        Clock::time_point shown{};
        std::chrono::nanoseconds drawn_at_preview{};
        const std::chrono::nanoseconds drawn_before = reports::quarterly::quarter_end_drawing_time();
        const auto start = Clock::now();
        call_report(procedure, id, true, [&](const report::PreviewRequest& r) {
            shown = Clock::now();
            drawn_at_preview = reports::quarterly::quarter_end_drawing_time();
            pages += static_cast<long>(r.pages->size());
        });
        const auto end = Clock::now();
        if (shown == Clock::time_point{}) std::abort();  // no pages reached the preview
        const double bands = std::chrono::duration<double>(drawn_at_preview - drawn_before).count();
        whole += std::chrono::duration<double>(end - start).count();
        gathering += std::chrono::duration<double>(shown - start).count() - bands;
        drawing += bands + std::chrono::duration<double>(end - shown).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pages"] = static_cast<double>(pages) / n;
    state.counters["pages_per_s"] = whole > 0 ? static_cast<double>(pages) / whole : 0;
    state.counters["gather_ms"] = gathering / n * 1000;
    state.counters["draw_pdf_ms"] = drawing / n * 1000;
    state.counters["draw_pdf_pages_per_s"] = drawing > 0 ? static_cast<double>(pages) / drawing : 0;
    state.counters["gather_x_raw_sqlite"] = raw > 0 ? gathering / n / raw : 0;
}

void BM_FederalQuarterEndSplit(benchmark::State& state) {
    run_report_split(state, "PrintFedEndOfQuarter", company().federal, true);
}
BENCHMARK(BM_FederalQuarterEndSplit)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

void BM_StateQuarterEndSplit(benchmark::State& state) {
    run_report_split(state, "PrintStateEndofQuarter", company().state, false);
}
BENCHMARK(BM_StateQuarterEndSplit)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

void BM_LocalQuarterEndSplit(benchmark::State& state) {
    run_report_split(state, "PrintLocalEndOfQuarter", company().local, false);
}
BENCHMARK(BM_LocalQuarterEndSplit)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

// Memory as the data grows: the federal run (repairing every paycheck and line of the window) and
// the local run (its May column) on companies of 125, 500 and 2,000 employees, each made before
// (untimed); the peak of the run alone, and for the federal run the stale FUTA wages of the
// window's paychecks all repaired. Last of the cases: each leaves its own company signed in.
constexpr std::uint32_t kGrowthBase = 125;

// The paychecks of the window whose FUTA wages are still the stale ones.
long unrepaired(Company& sized, sqlite3_value* stale) {
    sqlite3* db = nullptr;
    if (sqlite3_open((sized.folder.path() / data::kDatabaseFileName).string().c_str(), &db) != SQLITE_OK)
        std::abort();
    sqlite3_stmt* s = testing::prepare_or_abort(
        db, "SELECT COUNT(*) FROM PRTrans WHERE CheckDate <= " + std::to_string(make_date(6, 30, 2024)) +
                " AND FUTAWages IS ?1");
    sqlite3_bind_value(s, 1, stale);
    const long left = sqlite3_step(s) == SQLITE_ROW ? static_cast<long>(sqlite3_column_int64(s, 0)) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return left;
}

void memory_as_the_data_grows(benchmark::State& state, bool federal) {
    const auto employees = static_cast<std::uint32_t>(state.range(0)) * kGrowthBase;
    sqlite3_value* const stale = stale_futa().first;  // read before the company below is signed in to
    Company sized;
    make_company(&sized, employees);
    testing::Peak peak;
    for (auto _ : state) {
        long pages = 0;
        double seconds = 0;
        peak = testing::peak_of([&] {
            seconds = testing::seconds_of([&] {
                call_report(
                    federal ? "PrintFedEndOfQuarter" : "PrintLocalEndOfQuarter",
                    federal ? sized.federal : sized.local, false,
                    [&](const report::PreviewRequest& r) { pages += static_cast<long>(r.pages->size()); },
                    &sized);
            });
        });
        state.SetIterationTime(seconds);
        const long left = federal ? unrepaired(sized, stale) : 0;
        const std::string month = federal ? std::string() : month_column_check(employees);
        if (pages == 0 || left != 0 || !month.empty()) {
            state.SkipWithError(("the product's output does not hold: " + std::to_string(pages) + " pages, " +
                                 std::to_string(left) + " paychecks left unrepaired" +
                                 (month.empty() ? "" : "; " + month))
                                    .c_str());
            return;
        }
    }
    state.counters["employees"] = employees;
    state.counters["lines"] = static_cast<double>(employees) * kWeeks * kLines;
    testing::put_peak(state, peak, static_cast<double>(employees) * kWeeks * kLines / 1000, "1000_lines");
}

void BM_FederalQuarterEndMemoryAsTheDataGrows(benchmark::State& state) {
    memory_as_the_data_grows(state, true);
}
BENCHMARK(BM_FederalQuarterEndMemoryAsTheDataGrows)
    ->Apply(qal::testing::sizes<1, 4, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

void BM_LocalQuarterEndMemoryAsTheDataGrows(benchmark::State& state) {
    memory_as_the_data_grows(state, false);
}
BENCHMARK(BM_LocalQuarterEndMemoryAsTheDataGrows)
    ->Apply(qal::testing::sizes<1, 4, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
