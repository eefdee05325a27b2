// The year-end reports over large companies, beside anchors in the same run: the W-2 records and
// the electronic file of 10,000 employees against raw SQLite reading the fields the run reads (run
// and anchor in turn, the file checked each round), the employee copies four to a page made into
// a PDF (pages a second, beside the report bench's raw cairo pages linked into this binary), and
// the unemployment wage report of 500 employees paid weekly for a
// year (a quarter and a date range, pages a second to PDF). Counters: x_raw_sqlite (the run's
// time over raw SQLite's), pages_per_s, maxrss_growth_kb (memory kept after the runs); the date
// range also raw_read_ms and pages (raw SQLite reading the rows it must read, and its pages).
// The records and file again at 2,500, 10,000 and 40,000 employees beside the same anchor, with the
// run's own peak, and at 423, 424 and 425 (where the read-ahead's batches end).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/PDFToolsClass.h"
#include "core/W2YearRows.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/w2/W2Run.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
using data::Level;

constexpr std::uint32_t kW2Employees = 10000;
constexpr int kWeeks = 52;
constexpr int kLinesPerWeek = 2;

long max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The memory the process holds now (resident), which falls again when memory is given back.
long rss_kb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t efw2 = 0, four_up = 0, quarter = 0, range = 0;
};

std::uint32_t definition(const char* report, const std::function<void()>& fill) {
    (void)Access_PRLimits().PrimeRecord();
    PRLIM.Report = report;
    PRLIM.ReportTitle = "Bench";
    PRLIM.USERID = "ADM";
    PRLIM.W2YEAR = 2024;
    fill();
    if (Access_PRLimits().Insert() != Level::Benign) std::abort();
    return PRLIM.LimitID;
}

// A company signed in to: the set-up, fiscal periods by month, the employees with their year's
// figures in one state and the year before's, the first of them (one in twenty) paid weekly with
// two lines a week.
void make_company(Company* made, std::uint32_t employees) {
    if (!posting::sample::sign_in_bench_company(made->folder.path().string())) std::abort();
    siblings::register_stand_ins();
    for (std::uint16_t p = 1; p <= 12; ++p) {
        GLF.FiscalPeriod = p;
        if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) std::abort();
        GLF.StartDate = make_date(p, 1, 2024);
        GLF.EndDate = last_day_of_month(p, 2024);
        GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
        if (Access_GLFISCAL().Update() != Level::Benign) std::abort();
    }
    Access_Systems().Set();
    if (Access_Systems().Next() != Level::Benign) std::abort();
    SYS.FedTaxID = "12-3456789";
    SYS.ADDRESS1 = "100 Quarry Road";
    SYS.CITY = "Austin";
    SYS.STATE = "TX";
    SYS.ZIP = "78701";
    if (Access_Systems().Update() != Level::Benign) std::abort();
    USR = UserFileRecord{};
    USR.USERID = "ADM";
    USR.ViewConfidential = 1;
    USR.ShowPayInfo = 1;
    if (Access_UserFile().TryInsert() != Level::Benign) std::abort();
    data::Transaction t({&Access_PREmp(), &Access_PREmpS(), &Access_PRPrior(), &Access_PRPriorS(),
                         &Access_PRTrans(), &Access_PRDetail()},
                        5);
    data::InsertBatch emps(Access_PREmp()), states(Access_PREmpS()), priors(Access_PRPrior()),
        state_priors(Access_PRPriorS()), checks(Access_PRTrans()), lines(Access_PRDetail());
    std::int32_t trans = 0;
    for (std::uint32_t e = 1; e <= employees; ++e) {
        const Decimal weekly = Decimal(600 + static_cast<int>(e % 40) * 10);
        (void)Access_PREmp().PrimeRecord();
        PRE.EmployeeID = e;
        PRE.FirstName = "Pat";
        PRE.LastName = "Employee " + std::to_string(e);
        PRE.FullName = "Pat Employee " + std::to_string(e);
        PRE.Status = 1;
        PRE.FICA = 1;
        PRE.SSN = static_cast<std::int32_t>(200000000 + e);
        PRE.Address1 = std::to_string(e) + " Main St";
        PRE.City = "Austin";
        PRE.State = "TX";
        PRE.Zip = "78701";
        if (emps.Add() != Level::Benign) std::abort();
        (void)Access_PREmpS().PrimeRecord();
        PRES.EmployeeID = e;
        PRES.StateID = "TX";
        if (states.Add() != Level::Benign) std::abort();
        // The year before first, at other figures: a run of 2024 must take none of them.
        for (const std::uint16_t earned : {std::uint16_t{2023}, std::uint16_t{2024}}) {
            const Decimal paid = earned == 2024 ? weekly : weekly - 50;
            const Decimal year = paid * kWeeks;
            (void)Access_PRPrior().PrimeRecord();
            PRP.EmployeeID = e;
            PRP.EarningsYear = earned;
            PRP.YTDFedGrossUser = year;
            PRP.YTDSSWAGEUser = year;
            PRP.YTDMCWAGEUser = year;
            PRP.YTDFedTaxUser = (year / 10).rounded(2);
            PRP.YTDSocialSecurityUser = (year * Decimal::from_text("0.062")).rounded(2);
            PRP.YTDMedicareUser = (year * Decimal::from_text("0.0145")).rounded(2);
            if (priors.Add() != Level::Benign) std::abort();
            (void)Access_PRPriorS().PrimeRecord();
            PRPS.EmployeeID = e;
            PRPS.StateID = "TX";
            PRPS.EarningsYear = earned;
            PRPS.YTDStateGrossUser = year;
            const Decimal quarter = paid * 13;
            PRPS.Q1StateGrossUser = quarter;
            PRPS.Q2StateGrossUser = quarter;
            PRPS.Q3StateGrossUser = quarter;
            PRPS.Q4StateGrossUser = quarter;
            PRPS.Q2UnemploymentWagesUser = quarter;
            if (state_priors.Add() != Level::Benign) std::abort();
        }
        if (e > employees / 20) continue;
        for (int w = 0; w < kWeeks; ++w) {
            const Day date = make_date(1, 5, 2024) + 7 * w;
            (void)Access_PRTrans().PrimeRecord();
            PRTR.TransID = ++trans;
            PRTR.EmployeeID = e;
            PRTR.CheckDate = date;
            PRTR.PeriodEndDate = date;
            PRTR.FPPaid = static_cast<std::uint16_t>(month_of(date));
            PRTR.Paid = 1;
            PRTR.GrossPay = weekly;
            if (checks.Add() != Level::Benign) std::abort();
            for (int l = 0; l < kLinesPerWeek; ++l) {
                (void)Access_PRDetail().PrimeRecord();
                PRDET.TransID = trans;
                PRDET.EmployeeID = e;
                PRDET.RecordType = 1;
                PRDET.DetailType = "G/L Account";
                PRDET.GLAccount = "6000";
                PRDET.Date = date - l;
                PRDET.PeriodEndDate = date;
                PRDET.RegHours = Decimal(20);
                PRDET.Amount = weekly / kLinesPerWeek;
                PRDET.StateUnempWages = weekly / kLinesPerWeek;
                PRDET.UnempState = "TX";
                if (lines.Add() != Level::Benign) std::abort();
            }
        }
    }
    for (auto* b : {&emps, &states, &priors, &state_priors, &checks, &lines})
        if (b->Flush() != Level::Benign) std::abort();
    t.Commit();
    const std::string folder = made->folder.path().string();
    made->efw2 = definition("W2", [&] {
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "N";
        PRLIM.JobTo = "Normal";
        PRLIM.ORIENTATION = "R";
        PRLIM.PRINTORDER = "N";
        PRLIM.LABELFORMAT = "AB12CD34";
        PRLIM.Filename = "Dana Adams";
        PRLIM.FieldList = "dana@example.com";
        PRLIM.INCLUDEGL = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    made->four_up = definition("W2", [&] {
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "N";
        PRLIM.STATEFEDERAL = "A";
        PRLIM.JobTo = "Normal";
        PRLIM.ORIENTATION = "R";
        PRLIM.PRINTORDER = "N";
    });
    for (auto [mode, id] : {std::pair{1, &made->quarter}, std::pair{2, &made->range}})
        *id = definition("Unemployment", [mode] {
            PRLIM.PRINTINACTIVE = static_cast<std::uint8_t>(mode);
            PRLIM.QUARTER = 2;
            PRLIM.DATEFROM = make_date(4, 1, 2024);
            PRLIM.DATETO = make_date(6, 30, 2024);
            PRLIM.JobFrom = "All States";
        });
    EXECPR = 1;
    GLO.PRINTPREVIEW = 1;
    PDFPATH = folder;
}

// The company of 10,000 employees, made once.
Company& company() {
    static Company* c = [] {
        auto* made = new Company;
        make_company(made, kW2Employees);
        // Its folder (a 10,000-page PDF among its files) goes when the run ends.
        static Company* made_once = made;
        std::atexit([] { delete made_once; });
        return made;
    }();
    return *c;
}

// Raw SQLite reading what the W-2 run and its file read, and writing the file: the fields the run
// takes of every employee, in the name order the forms come in (the run's walk), its year's prior
// record and states, its states' figures and its paychecks (the run's own field lists), each value
// decoded; then the electronic file of as many 512-byte records as the run's, each formatted field
// by field with snprintf from the rows read, written to a work file, synced and renamed into place
// as the run's file is. Its connection stays open from round to round, as the run's session's
// does: opened as the product opens it, its schema read and its statements prepared before the
// first timing; only the reading and writing are timed.
class RawW2Reads {
  public:
    explicit RawW2Reads(const Company& company) : file_(company.folder.path() / "w2-anchor.txt") {
        const std::string path = (company.folder.path() / data::kDatabaseFileName).string();
        db_ = testing::open_as_product(path);
        prepare("PRPrior", reports::w2::W2RunFieldsRead("PRPrior"), "WHERE EarningsYear = 2024");
        for (const char* file : {"PREmpS", "PREmpD", "PREmpL"})
            prepare(file, core::W2YearRows::fields_read(file));
        prepare("PRPriorS", core::W2YearRows::fields_read("PRPriorS"), "WHERE EarningsYear = 2024");
        prepare("PRPriorD", core::W2YearRows::fields_read("PRPriorD"), "WHERE EARNINGSYEAR = 2024");
        prepare("PRPriorL", core::W2YearRows::fields_read("PRPriorL"), "WHERE EarningsYear = 2024");
        // Every read but the employees' is keyed by its first column, the employee.
        for (sqlite3_stmt* s : reads_)
            if (!text_equal(sqlite3_column_name(s, 0), "EmployeeID")) std::abort();
        std::vector<std::string_view> employee{"EmployeeID", "Status", "Executive"};
        for (const auto f : reports::w2::W2RunFieldsRead("PREmp")) employee.push_back(f);
        employees_ = testing::prepare_or_abort(
            db_, testing::select_of("PREmp", employee,
                                    "ORDER BY LastName COLLATE NOCASE, FirstName COLLATE NOCASE, Middle "
                                    "COLLATE NOCASE, Suffix COLLATE NOCASE, rowid"));
        for (const char* name : {"SSN", "FirstName", "Middle", "LastName", "Suffix", "Address1", "Address2",
                                 "City", "State", "Zip"})
            employee_columns_.push_back(column_of(employees_, name));
    }
    ~RawW2Reads() {
        for (sqlite3_stmt* s : reads_) sqlite3_finalize(s);
        sqlite3_finalize(employees_);
        sqlite3_close(db_);
        std::filesystem::remove(file_);
    }
    RawW2Reads(const RawW2Reads&) = delete;
    RawW2Reads& operator=(const RawW2Reads&) = delete;

    // One reading and file of the records the run's own file holds; answers its seconds.
    double seconds(long records) {
        std::int64_t sum = 0;
        const double read = testing::seconds_of([&] { read_figures(sum); });
        const double written = testing::seconds_of([&] { write_file(records, sum); });
        const double taken = read + written;
        records_ = records;
        read_.push_back(read);
        written_.push_back(written);
        benchmark::DoNotOptimize(sum);
        if (static_cast<long>(std::filesystem::file_size(file_)) != records * kRecordBytes) std::abort();
        return taken;
    }

    // The medians of the rounds' two parts: the reading alone, the file alone.
    void put_parts(benchmark::State& state) const {
        state.counters["anchor_read_ms"] = testing::spread_of(read_).median * 1000;
        state.counters["anchor_file_ms"] = testing::spread_of(written_).median * 1000;
        state.counters["file_records"] = static_cast<double>(records_);
    }

    static constexpr long kRecordBytes = 512 + 2;  // the record and its line end

  private:
    // An employee's figures: the first of its prior record's amounts (in cents) and how many rows
    // of the year's other files it has.
    struct Figures {
        std::int64_t amounts[8] = {};
        int rows = 0;
    };

    void read_figures(std::int64_t& sum) {
        for (Figures& f : figures_) f = {};
        bool prior = true;
        for (sqlite3_stmt* s : reads_) {
            (void)testing::read_decoded(s, [&](const std::vector<testing::DecodedValue>& v) {
                const auto id = static_cast<std::size_t>(v[0].integer);
                if (id >= figures_.size()) figures_.resize(id + 1);
                Figures& f = figures_[id];
                ++f.rows;
                if (prior)
                    for (std::size_t i = 1, a = 0; i < v.size() && a < std::size(f.amounts); ++i, ++a)
                        f.amounts[a] = v[i].integer + std::llround(v[i].real * 100);
                sum += v[0].integer + static_cast<std::int64_t>(v.back().text.size());
            });
            sqlite3_reset(s);
            prior = false;
        }
    }

    // The head records, an employee record each in the walk's order, as many state records as
    // the run's file has beside them (round the employees again), and the total records.
    void write_file(long records, std::int64_t& sum) {
        const std::string work = file_.string() + ".part";
        // Owner-only from its first byte: it holds social security numbers.
        const int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
        if (!out) std::abort();
        char record[kRecordBytes + 1];
        const auto put = [&](const char* kind, std::int64_t id,
                             const std::vector<testing::DecodedValue>* row) {
            std::memset(record, ' ', sizeof record);
            const Figures& f = id >= 0 && static_cast<std::size_t>(id) < figures_.size()
                                   ? figures_[static_cast<std::size_t>(id)]
                                   : Figures{};
            const auto text = [&](int i) {
                return row ? (*row)[static_cast<std::size_t>(employee_columns_[static_cast<std::size_t>(i)])]
                                 .text.c_str()
                           : "";
            };
            const long long ssn = row ? (*row)[static_cast<std::size_t>(employee_columns_[0])].integer : 0;
            const int n = std::snprintf(
                record, sizeof record,
                "%.2s%09lld%-15.15s%-15.15s%-20.20s%-4.4s%-22.22s%-22.22s%-22.22s%-2.2s%-5.5s%-4.4s"
                "%011lld%011lld%011lld%011lld%011lld%011lld%011lld%011lld%05d",
                kind, ssn, text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8), text(9),
                "", static_cast<long long>(f.amounts[0]), static_cast<long long>(f.amounts[1]),
                static_cast<long long>(f.amounts[2]), static_cast<long long>(f.amounts[3]),
                static_cast<long long>(f.amounts[4]), static_cast<long long>(f.amounts[5]),
                static_cast<long long>(f.amounts[6]), static_cast<long long>(f.amounts[7]), f.rows);
            if (n < 0 || n > 512) std::abort();
            record[n] = ' ';
            record[512] = '\r';
            record[513] = '\n';
            if (std::fwrite(record, 1, kRecordBytes, out) != kRecordBytes) std::abort();
            --records;
        };
        for (const char* kind : {"RA", "RE"}) put(kind, -1, nullptr);
        std::vector<std::int64_t> walked;
        (void)testing::read_decoded(employees_, [&](const std::vector<testing::DecodedValue>& v) {
            put("RW", v[0].integer, &v);
            walked.push_back(v[0].integer);
            sum += v[0].integer + static_cast<std::int64_t>(v.back().text.size());
        });
        sqlite3_reset(employees_);
        for (std::size_t i = 0; records > 2 && !walked.empty(); ++i)
            put("RS", walked[i % walked.size()], nullptr);
        for (const char* kind : {"RT", "RF"}) put(kind, -1, nullptr);
        if (std::fflush(out) != 0 || ::fsync(fileno(out)) != 0 || std::fclose(out) != 0) std::abort();
        std::filesystem::rename(work, file_);
        // The rename on disk too, as the run's file's is.
        const int folder = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::fsync(folder) != 0) std::abort();
        ::close(folder);
    }

    void prepare(std::string_view table, std::span<const std::string_view> fields,
                 std::string_view rest = {}) {
        reads_.push_back(testing::prepare_or_abort(db_, testing::select_of(table, fields, rest)));
    }
    static int column_of(sqlite3_stmt* s, std::string_view name) {
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            if (text_equal(sqlite3_column_name(s, i), name)) return i;
        std::fprintf(stderr, "the run reads no %.*s\n", static_cast<int>(name.size()), name.data());
        std::abort();
    }

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> reads_;
    sqlite3_stmt* employees_ = nullptr;
    std::vector<int> employee_columns_;
    std::vector<Figures> figures_;
    std::vector<double> read_, written_;
    long records_ = 0;
};

// The run's electronic file in records (each of 512 bytes and its line end).
long efw2_records(const Company& company) {
    std::error_code e;
    const auto bytes = std::filesystem::file_size(company.folder.path() / "w2.txt", e);
    return e ? 0 : static_cast<long>(bytes) / RawW2Reads::kRecordBytes;
}

// Raw SQLite over the rows the unemployment report by date range must read: the lines whose
// period ends in the range, by the period-end key, with the fields the report takes, and each
// of their employees once. The report's pages a second are measured against raw cairo drawing
// alone; this reading is the part of its run no drawing anchor holds.
// Opened as the product opens it and its statements prepared before the timing starts, both kept
// from round to round, as the report's session holds them.
double raw_range_seconds() {
    const std::string path = (company().folder.path() / data::kDatabaseFileName).string();
    sqlite3* db = testing::KeptConnection::of(path);
    sqlite3_stmt* lines = testing::KeptConnection::statement(
        db,
        "SELECT TransID, EmployeeID, RecordType, Date, PeriodEndDate, DetailType, GLAccount, "
        "CostCode, RegHours, OvtHours, PremiumHours, UnempState, Amount, StateUnempWages, "
        "SDIGross FROM PRDetail WHERE PeriodEndDate >= ? AND PeriodEndDate <= ? ORDER BY "
        "PeriodEndDate, JobID");
    sqlite3_stmt* emp = testing::KeptConnection::statement(
        db,
        "SELECT EmployeeID, Executive, FullName, PreferredName, LastName, FirstName, Middle, "
        "Suffix, SSN FROM PREmp WHERE EmployeeID = ?");
    const auto start = std::chrono::steady_clock::now();
    long long sum = 0;
    sqlite3_bind_int64(lines, 1, make_date(4, 1, 2024));
    sqlite3_bind_int64(lines, 2, make_date(6, 30, 2024));
    std::vector<std::int64_t> employees;
    while (sqlite3_step(lines) == SQLITE_ROW) {
        employees.push_back(sqlite3_column_int64(lines, 1));
        for (int i = 0; i < 15; ++i)
            sum += sqlite3_column_type(lines, i) == SQLITE_TEXT ? sqlite3_column_bytes(lines, i)
                                                                : sqlite3_column_int64(lines, i);
    }
    std::sort(employees.begin(), employees.end());
    employees.erase(std::unique(employees.begin(), employees.end()), employees.end());
    for (const std::int64_t id : employees) {
        sqlite3_reset(emp);
        sqlite3_bind_int64(emp, 1, id);
        while (sqlite3_step(emp) == SQLITE_ROW)
            for (int i = 0; i < 9; ++i) sum += sqlite3_column_bytes(emp, i);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sum);
    return seconds;
}

// Runs a procedure over a definition with every report answered and made into a PDF; answers its
// seconds and adds the pages made.
double run_once(const Company& company, const char* procedure, std::uint32_t id, long& pages) {
    framework::ScriptedSession s;
    for (const char* w : {"PrintW2Server", "PrintW24Up", "PrintUnemp"})
        s.on_window(w, [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_window("BrowseW2Errors", [](framework::WindowDriver& d) { d.press("?BUTTON2"); });
    const std::string pdf = (company.folder.path() / "bench.pdf").string();
    s.on_preview("", [&](const report::PreviewRequest& r) {
        pages += static_cast<long>(r.pages->size());
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("already exists.||Replace it?", "Yes");  // the last round's file
    for (const char* m : {"View PDF?", "W-2 forms for distribution", "Electronic Reporting found",
                          "Do you wish to continue creating", "Electronic file was saved as",
                          "Electronic file creation is now complete"})
        s.always_message(m, std::string(m) == "View PDF?"      ? "No"
                            : std::string(m).starts_with("Do") ? "Yes"
                                                               : "OK");
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    SessionScope scope(s);
    ReportFilter = std::to_string(id);
    const auto start = std::chrono::steady_clock::now();
    (void)ProcedureTable::instance().call(procedure);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& p : s.problems()) std::fprintf(stderr, "%s: %s\n", procedure, p.c_str());
    return seconds;
}

// The anchor's median of three readings: one reading moves with the machine's load.
double median_of_three(double (*read)()) {
    double reads[3];
    for (double& r : reads) {
        r = read();
        testing::KeptConnection::rest();
    }
    std::sort(std::begin(reads), std::end(reads));
    return reads[1];
}

void run_case(benchmark::State& state, const char* procedure, std::uint32_t id,
              double (*raw_read)() = nullptr) {
    (void)company();
    const double read = raw_read ? median_of_three(raw_read) : 0;
    long pages = 0;
    double seconds = 0;
    const long rss = max_rss_kb();
    for (auto _ : state) seconds += run_once(company(), procedure, id, pages);
    state.counters["pages_per_s"] = seconds > 0 ? static_cast<double>(pages) / seconds : 0;
    state.counters["maxrss_growth_kb"] = static_cast<double>(max_rss_kb() - rss);
    if (raw_read) {
        // The reading it must do, at raw SQLite's speed, beside the drawing anchor's pages: the
        // fair anchor is raw_read_ms plus the pages at raw cairo's rate.
        state.counters["raw_read_ms"] = read * 1000;
        state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    }
}

// The electronic file's records of each kind ("RW": 1 an employee), read back from the file.
std::string efw2_check(const Company& company, long expected) {
    std::FILE* f = std::fopen((company.folder.path() / "w2.txt").c_str(), "rb");
    if (!f) return "no electronic file";
    long employees = 0, states = 0, totals = 0;
    char record[512];
    while (std::fread(record, 1, 2, f) == 2) {
        const std::string kind(record, 2);
        if (std::fread(record + 2, 1, sizeof record - 2, f) != sizeof record - 2) break;
        employees += kind == "RW";
        states += kind == "RS";
        totals += kind == "RT";
        int c;
        while ((c = std::fgetc(f)) == '\r' || c == '\n') {
        }
        if (c != EOF) std::ungetc(c, f);
    }
    std::fclose(f);
    if (employees != expected || totals != 1)
        return std::to_string(employees) + " employee records and " + std::to_string(totals) +
               " totals in the electronic file, " + std::to_string(states) + " state records";
    return {};
}

// With QALPR_BENCH_KEEP_FILES naming a folder, the run's electronic file is copied there as
// w2-<employees>.txt after each check, to compare two builds' files byte for byte.
void keep_file(const Company& company, long employees) {
    const char* folder = std::getenv("QALPR_BENCH_KEEP_FILES");
    if (!folder || !*folder) return;
    std::filesystem::copy_file(company.folder.path() / "w2.txt",
                               std::filesystem::path(folder) / ("w2-" + std::to_string(employees) + ".txt"),
                               std::filesystem::copy_options::overwrite_existing);
}

// The checks of a run's file: its records counted, then kept when asked.
std::string checked_file(const Company& company, long employees) {
    std::string problem = efw2_check(company, employees);
    if (problem.empty()) keep_file(company, employees);
    return problem;
}

// The run, then its fair anchor, in turn; the file checked after each run.
void BM_W2RecordsAndElectronicFile(benchmark::State& state) {
    RawW2Reads raw(company());
    const long rss = max_rss_kb();
    testing::run_paired(state,
                        {.prepare = [] { std::filesystem::remove(company().folder.path() / "w2.txt"); },
                         .product =
                             [] {
                                 long pages = 0;
                                 return run_once(company(), "PrintW2Server", company().efw2, pages);
                             },
                         .check = [] { return checked_file(company(), kW2Employees); },
                         .anchor = [&] { return raw.seconds(efw2_records(company())); },
                         .ratio_name = "x_raw_sqlite"});
    raw.put_parts(state);
    state.counters["maxrss_growth_kb"] = static_cast<double>(max_rss_kb() - rss);
}
BENCHMARK(BM_W2RecordsAndElectronicFile)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(5))
    ->UseManualTime();

void BM_W2FourUpPdf(benchmark::State& state) {
    run_case(state, "PrintW2Server", company().four_up);
}
BENCHMARK(BM_W2FourUpPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Each of the first employees' pages of the 4-up PDF cut into its own file and protected
// (AES-256), as the W-2 e-mail does, beside qpdf doing the same from the command line.
constexpr int kSplitPages = 200;

std::string four_up_pdf() {
    const std::string pdf = (company().folder.path() / "bench.pdf").string();
    if (!file_exists(pdf)) {
        long pages = 0;
        (void)run_once(company(), "PrintW2Server", company().four_up, pages);
    }
    return pdf;
}

void BM_W2SplitAndProtect(benchmark::State& state) {
    const std::string pdf = four_up_pdf();
    const std::string out = (company().folder.path() / "split.pdf").string();
    const long rss = max_rss_kb();
    long after_first = 0;
    int runs = 0;
    for (auto _ : state) {
        if (runs++ == 1) after_first = rss_kb();
        core::PDFToolsClass source;
        source.Init();
        if (source.Read(pdf, false, "") != 0) std::abort();
        for (int page = 1; page <= kSplitPages; ++page) {
            core::PDFToolsClass one;
            one.Init();
            if (one.InsertPagesFrom(source, -1, page, page) != 0 ||
                one.SetPassword("voucher", "0123456789abcdef0123456789abcdef", -4, 256) != 0 ||
                one.Write(out) != 0)
                std::abort();
        }
    }
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(kSplitPages), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["maxrss_growth_kb"] = static_cast<double>(max_rss_kb() - rss);
    // A leak would grow with each run; caches filled by the first run do not.
    state.counters["rss_after_first_kb"] = static_cast<double>(after_first);
    state.counters["rss_growth_after_first_kb"] = static_cast<double>(rss_kb() - after_first);
}
BENCHMARK(BM_W2SplitAndProtect)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(6))
    ->UseRealTime();

void BM_QpdfSplitAndProtect(benchmark::State& state) {
    const std::string pdf = four_up_pdf();
    const std::string out = (company().folder.path() / "split-qpdf.pdf").string();
    for (auto _ : state)
        for (int page = 1; page <= kSplitPages; ++page) {
            std::string output;
            if (run_and_capture({"qpdf", "--empty", "--pages", pdf, std::to_string(page), "--", "--encrypt",
                                 "voucher", "0123456789abcdef0123456789abcdef", "256", "--", out},
                                output, true) != 0)
                std::abort();
        }
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(kSplitPages), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_QpdfSplitAndProtect)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(2))
    ->UseRealTime();

void BM_UnemploymentQuarterPdf(benchmark::State& state) {
    run_case(state, "PrintUnemp", company().quarter);
}
BENCHMARK(BM_UnemploymentQuarterPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(3))
    ->UseRealTime();

void BM_UnemploymentDateRangePdf(benchmark::State& state) {
    run_case(state, "PrintUnemp", company().range, raw_range_seconds);
}
BENCHMARK(BM_UnemploymentDateRangePdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(3))
    ->UseRealTime();

// The W-2 records and electronic file as the data grows: 2,500, 10,000 and 40,000 employees, each
// on a company of its own made before (untimed), the run and its anchor in turn, the file checked
// each round; the peak of the runs alone (the highest of the rounds). Last of the cases with the
// one below: each leaves its own company signed in.
constexpr std::uint32_t kW2GrowthBase = 2500;

void run_sized(benchmark::State& state, std::uint32_t employees) {
    Company sized;
    make_company(&sized, employees);
    RawW2Reads raw(sized);
    testing::Peak peak;
    testing::run_paired(state, {.prepare = [&] { std::filesystem::remove(sized.folder.path() / "w2.txt"); },
                                .product =
                                    [&] {
                                        double seconds = 0;
                                        const testing::Peak round = testing::peak_of([&] {
                                            long pages = 0;
                                            seconds = run_once(sized, "PrintW2Server", sized.efw2, pages);
                                        });
                                        if (round.peak_mb >= peak.peak_mb) peak = round;
                                        return seconds;
                                    },
                                .check = [&] { return checked_file(sized, employees); },
                                .anchor = [&] { return raw.seconds(efw2_records(sized)); },
                                .ratio_name = "x_raw_sqlite"});
    raw.put_parts(state);
    state.counters["employees"] = employees;
    testing::put_peak(state, peak, employees, "employee");
}

void BM_W2MemoryAsTheDataGrows(benchmark::State& state) {
    run_sized(state, static_cast<std::uint32_t>(state.range(0)) * kW2GrowthBase);
}
BENCHMARK(BM_W2MemoryAsTheDataGrows)
    ->Apply(qal::testing::sizes<1, 4, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(5))
    ->UseManualTime();

// The records and file where a walk's read-ahead batches (8, 32, 128, then 256 rows) end exactly,
// at 424 employees, and a row either side: a walk whose last batch is full asks once more.
void BM_W2AroundTheReadAheadBatch(benchmark::State& state) {
    run_sized(state, static_cast<std::uint32_t>(state.range(0)));
}
BENCHMARK(BM_W2AroundTheReadAheadBatch)
    ->Apply(qal::testing::sizes<423, 424, 425>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(7))
    ->UseManualTime();

}  // namespace
