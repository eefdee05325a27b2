// Health coverage reporting for a large employer: 10,000 employees with a year's prior figures,
// their line 14 and 16 codes and a dependent each. The form-data file and manifest for all of them
// should take within three times a raw SQLite read of the same rows; the reporting window's
// employee list within twice a raw read of the employees and their prior-figures rows; Forms 1095-C
// of 5,000 employees to PDF at no less than half the raw cairo pages a second of the report bench,
// which runs in the same binary.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/AccessRights.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/aca/CreateHealthCoverageXML.h"
#include "reports/aca/HealthCoverageModule.h"
#include "testing/bench/paired_runs.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr std::uint32_t kEmployees = 10000;
constexpr std::uint32_t kPrinted = 5000;
// The year the reporting window opens on (the current year from October, else the previous one).
const std::uint16_t kYear = static_cast<std::uint16_t>(year_of(today()) - (month_of(today()) >= 10 ? 0 : 1));

void must(bool ok) {
    if (!ok) std::abort();
}
void must(data::Level l) {
    must(l == data::Level::Benign);
}

struct CoverageCompany {
    qal::testing::TempFolder folder;
};

CoverageCompany& coverage_company() {
    static const std::unique_ptr<CoverageCompany> c{[] {
        auto* made = new CoverageCompany;
        must(posting::sample::sign_in_bench_company(made->folder.path().string()));
        siblings::register_stand_ins();
        Access_Systems().Set();
        must(Access_Systems().Next());
        SYS.COMPANYNAME = COMPANYNAME = "Granite Peak Builders";
        SYS.FedTaxID = "87-6543210";
        SYS.ADDRESS1 = "400 Quarry Rd";
        SYS.CITY = "Ogden";
        SYS.STATE = "UT";
        SYS.ZIP = "84401";
        SYS.PHONE = "(801) 555-0142";
        SYS.ACAContactFirst = "Dana";
        SYS.ACAContactLast = "Reyes";
        must(Access_Systems().Update());
        must(reports::aca::FetchFilerRow());
        must(posting::sample::write_employee({.id = 1, .name = "Employee"}));
        PREmpRecord person;
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;) person = PRE;
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;)
            must(Access_PREmp().Delete());

        auto* backend = data::thread_backend();
        must(backend->begin(60000).ok());
        const std::array<std::string, 12> none{};
        for (std::uint32_t e = 1; e <= kEmployees; ++e) {
            PRE = person;
            PRE.EmployeeID = e;
            PRE.FirstName = "Robin";
            PRE.Middle = "J";
            PRE.LastName = "Worker " + std::to_string(e);
            PRE.FullName = "Robin Worker " + std::to_string(e);
            PRE.SSN = static_cast<std::int32_t>(300000000 + e);
            PRE.Address1 = std::to_string(e) + " Canyon View Dr.";
            PRE.City = "Provo";
            PRE.State = "UT";
            PRE.Zip = "84601";
            PRE.BirthDate = make_date(6, 15, 1970 + static_cast<int>(e % 30));
            PRE.Status = 1;
            PRE.Line14Codes = reports::aca::StoreCodes(e % 2 ? "1E all year" : "1H all year", none, "01");
            PRE.Line16Codes = reports::aca::StoreCodes("2C all year", none);
            PRE.CoverageMonths = "X";
            PRE.SELFINSUREDCOVERAGE = 1;
            PRE.LOWPREMIUMALL = Decimal::from_text("112.50");
            must(Access_PREmp().TryInsert());
            must(Access_PRPrior().PrimeRecord());
            PRP.EmployeeID = e;
            PRP.EarningsYear = kYear;
            must(Access_PRPrior().TryInsert());
            must(Access_PREmpDep().PrimeRecord());
            PREP.EMPLOYEEID = e;
            PREP.FirstName = "Sam";
            PREP.LastName = "Worker " + std::to_string(e);
            PREP.SSN = std::to_string(400000000 + e);
            PREP.CoverageMonths = "X";
            PREP.BIRTHDATE = make_date(3, 1, 2010);
            must(Access_PREmpDep().TryInsert());
        }
        must(backend->commit().ok());
        PDFPATH = made->folder.path().string();
        GLO.PRINTPREVIEW = 1;
        return made;
    }()};
    return *c;
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

void tag_first(std::uint32_t count) {
    auto& s = reports::aca::HealthCoverage();
    s.REPORTYEAR = kYear;
    s.EmployeeTagQueue.free();
    for (std::uint32_t e = 1; e <= count; ++e)
        s.EmployeeTagQueue.add(reports::aca::EmployeeTagRow{.TAG = 1, .TAGICON = 2, .EMPLOYEEID = e});
}

// The form-data file of Forms 1094-C/1095-C and its manifest for every employee.
void BM_AirFilesForAllEmployees(benchmark::State& state) {
    (void)coverage_company();
    tag_first(kEmployees);
    reports::aca::HealthCoverage().FORMFAMILY = 'C';
    reports::aca::AirFiles files;
    std::uintmax_t size = 0;
    for (auto _ : state) {
        files = reports::aca::CreateHealthCoverageXML("AB1CD");
        if (!files.ok) break;
        size = std::filesystem::file_size(files.request);
        state.PauseTiming();
        std::filesystem::remove(files.request);
        std::filesystem::remove(files.manifest);
        state.ResumeTiming();
    }
    if (!files.ok || files.forms != kEmployees) state.SkipWithError(("no files: " + files.error).c_str());
    state.counters["forms"] = files.forms;
    state.counters["file_MB"] = double(size) / 1e6;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_AirFilesForAllEmployees)->Unit(benchmark::kMillisecond)->UseRealTime();

sqlite3* open_raw() {
    const std::string file = join_path(coverage_company().folder.path().string(), data::kDatabaseFileName);
    sqlite3* db = qal::testing::open_as_product(file);
    return db;
}

// The same rows read raw: each employee whole, then the employee's dependents by key.
void BM_RawReadOfTheFormsRows(benchmark::State& state) {
    (void)coverage_company();
    sqlite3* db = open_raw();
    sqlite3_stmt *emps = nullptr, *deps = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM PREmp WHERE EmployeeID = ?", -1, &emps, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM PREmpDep WHERE EMPLOYEEID = ? ORDER BY EMPLOYEEID", -1, &deps,
                       nullptr);
    long long n = 0;
    for (auto _ : state) {
        for (std::uint32_t e = 1; e <= kEmployees; ++e) {
            for (sqlite3_stmt* s : {emps, deps}) {
                sqlite3_reset(s);
                sqlite3_bind_int64(s, 1, e);
                while (sqlite3_step(s) == SQLITE_ROW)
                    for (int c = 0, k = sqlite3_column_count(s); c < k; ++c)
                        n += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) ? 1 : 0);
            }
        }
    }
    benchmark::DoNotOptimize(n);
    for (sqlite3_stmt* s : {emps, deps}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheFormsRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reporting window opened and closed: its employee list of every employee with figures.
void BM_ReportingWindowEmployeeList(benchmark::State& state) {
    (void)coverage_company();
    framework::ScriptedSession session;
    SessionScope scope(session);
    int rows = 0;
    session.on_window("UpdateHealthCoverageReporting", [&](framework::WindowDriver& w) {
        rows = w.rows("?LIST:EMPLOYEES");
        w.close();
    });
    for (auto _ : state) {
        framework::global_request() = 0;
        (void)ProcedureTable::instance().call("UpdateHealthCoverageReporting");
    }
    if (rows != static_cast<int>(kEmployees)) state.SkipWithError("the list lacks employees");
    state.counters["rows"] = rows;
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_ReportingWindowEmployeeList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same list read raw: every employee, its prior-figures row of the year by key, sorted by name.
void BM_RawReadOfTheEmployeeList(benchmark::State& state) {
    (void)coverage_company();
    sqlite3* db = open_raw();
    sqlite3_stmt *emps = nullptr, *prior = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM PREmp", -1, &emps, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM PRPrior WHERE EmployeeID = ? AND EarningsYear = ?", -1, &prior,
                       nullptr);
    std::vector<std::string> names;
    for (auto _ : state) {
        names.clear();
        sqlite3_reset(emps);
        while (sqlite3_step(emps) == SQLITE_ROW) {
            long long n = 0;
            for (int c = 0, k = sqlite3_column_count(emps); c < k; ++c)
                n += sqlite3_column_bytes(emps, c) + (sqlite3_column_text(emps, c) ? 1 : 0);
            benchmark::DoNotOptimize(n);
            sqlite3_reset(prior);
            sqlite3_bind_int64(prior, 1, sqlite3_column_int64(emps, 0));
            sqlite3_bind_int64(prior, 2, kYear);
            if (sqlite3_step(prior) == SQLITE_ROW) names.emplace_back(std::to_string(n));
        }
        std::sort(names.begin(), names.end());
    }
    for (sqlite3_stmt* s : {emps, prior}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheEmployeeList)->Unit(benchmark::kMillisecond)->UseRealTime();

// Forms 1095-C of 5,000 employees and the 1094-C, made into a PDF through the report run.
void BM_Forms1095CToPdf(benchmark::State& state) {
    (void)coverage_company();
    tag_first(kPrinted);
    framework::ScriptedSession session;
    SessionScope scope(session);
    LauncherScope launch{[](const LaunchRequest&) { return LaunchResult{}; }};
    int pages = 0;
    session.on_window("PrintCoverageC", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{.make_pdf = true};
    });
    const std::string pdf = join_path(coverage_company().folder.path().string(), "forms.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    long total = 0;
    for (auto _ : state) {
        (void)remove_file(pdf);
        framework::global_request() = 0;
        (void)ProcedureTable::instance().call("PrintCoverageC");
        total += pages;
    }
    if (pages == 0 || !file_exists(pdf)) state.SkipWithError("the forms made no PDF");
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK(BM_Forms1095CToPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
