// The state unemployment report's two files at 2,500, 10,000 and 40,000 employees (each with its
// California prior figures of the year and three distribution lines in the quarter), each beside
// its fair raw anchor in turn, one round after the other:
// - the ICESA wage file as the report writes it (read, laid out, written whole and shown), beside
//   raw SQLite reading what it reads on an open connection, its statements prepared before the
//   timing, the same records formatted with snprintf and written, synced and renamed as the
//   file is;
// - the standard state run with its CSV (its report pages drawn, no PDF), beside the same kind of
//   read of what the run reads, the CSV written the same way and raw cairo drawing as many pages
//   of the run's density (its fonts loaded before).
// Each round checks the product's file against figures worked out from the data as it was made;
// peak_MB is the product run's own peak (the kernel's mark put back before it), spill_peak_MB the
// most its spill files held.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bench/report_bench.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/spill_records.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/quarterly/IcesaWageFile.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

// The benchmark argument multiplies this: 1, 4 and 16 give 2,500, 10,000 and 40,000 employees.
constexpr int kBaseEmployees = 2'500;
constexpr int kRounds = 5;
constexpr std::size_t kIcesaLine = reports::quarterly::kIcesaRecordLength;

// The figures each employee was given, in cents: the quarter's gross and withholding.
std::int64_t gross_cents(int e) {
    // Whole dollars from 2,500 to 5,499, so employee 1 has 250,100 cents and employee 3000 is back
    // at 250,000. The CSV check prints the cents as a fixed ".00" and so counts on whole dollars
    // here.
    return (2500 + e % 3000) * 100;
}
constexpr std::int64_t kTaxCents = 2500;

// The generated company and what the checks need to know of it. Employees are numbered 1 to
// `employees` without gaps; both the raw anchor's table and the checks index by that number.
// RawIcesa keeps a reference to `entries`, so the company must outlive the anchor.
struct WageCompany {
    qal::testing::TempFolder folder;
    int employees = 0;
    std::vector<reports::quarterly::IcesaEntry> entries;
    std::uint32_t standard = 0;  // the standard state definition that writes the CSV
    std::string database() const { return join_path(folder.path().string(), data::kDatabaseFileName); }
};

// Ends the process on a failed set-up step, so that no round is timed on half-made data. Unlike
// assert, it also works in a build with NDEBUG.
void must(bool ok) {
    if (!ok) std::abort();
}
void must(data::Level l) {
    must(l == data::Level::Benign);
}

// Fills the company through the global record buffers: a buffer is set, then its access object
// writes it. The figures come from gross_cents and kTaxCents, which the two checks use again, so a
// change to the data here has to be matched there.
void make_wage_company(WageCompany& c, int employees) {
    c.employees = employees;
    must(posting::sample::sign_in_bench_company(c.folder.path().string(), "Bench Builders"));
    // Set and Next bring the first company record into SYS before its fields are changed, and
    // Update then writes that record back.
    auto& company = Access_Systems();
    company.Set();
    must(company.Next());
    SYS.COMPANYNAME = "Bench Builders";
    SYS.ADDRESS1 = "100 Main Street";
    SYS.CITY = "Fresno";
    SYS.STATE = "CA";
    SYS.ZIP = "93650";
    SYS.FedTaxID = "12-3456789";
    must(company.Update());
    auto* backend = data::thread_backend();
    // One transaction holds all the employees' inserts, six for each employee. At 40,000 employees
    // that is 240,000 inserts that would otherwise be committed one by one.
    must(backend->begin(60000).ok());
    // One period end for each month of the quarter, each falling within seven days from the 12th:
    // 12 April is the day itself, 17 May is five days on and 14 June two. RawIcesa therefore marks
    // all three months as worked, whether its window is 7 or 14 days long.
    const Day ends[] = {make_date(4, 12, 2024), make_date(5, 17, 2024), make_date(6, 14, 2024)};
    for (int e = 1; e <= employees; ++e) {
        const auto id = static_cast<std::uint32_t>(e);
        // A fresh record for each employee, so that no field is carried over from the one before.
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = "Employee" + std::to_string(e);
        PRE.FirstName = "First";
        PRE.Middle = "M";
        // Nine digits at all three sizes (100,000,001 to 100,040,000), and the employee number
        // comes back by subtracting 100,000,000, as state_csv_wrong does.
        PRE.SSN = 100'000'000 + e;
        PRE.Status = 1;
        must(Access_PREmp().TryInsert());
        PRES = PREmpSRecord{};
        PRES.EmployeeID = id;
        PRES.StateID = "CA";
        must(Access_PREmpS().TryInsert());
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = id;
        PRPS.StateID = "CA";
        PRPS.EarningsYear = 2024;
        // The first quarter varies from 3,000 to 9,999 dollars. It uses up part of the yearly wage
        // limit before the second quarter starts, so the taxable wages differ between employees.
        PRPS.Q1StateGrossUser = Decimal(3000 + e % 7000);
        PRPS.Q2StateGrossUser = Decimal::from_parts(gross_cents(e), 2);
        PRPS.Q2StateTaxUser = Decimal::from_parts(kTaxCents, 2);
        must(Access_PRPriorS().TryInsert());
        for (Day end : ends) {
            PRDET = PRDetailRecord{};
            PRDET.EmployeeID = id;
            PRDET.PeriodEndDate = end;
            PRDET.State = "CA";
            must(Access_PRDetail().TryInsert());
        }
        // Added in employee number order, the order in which icesa_file_wrong looks for the S
        // records.
        c.entries.push_back({id, Decimal()});
    }
    must(backend->commit().ok());
    must(Access_PRLimits().PrimeRecord());
    PRLIM.Report = "Quarter End";
    PRLIM.ReportTitle = "Bench";
    PRLIM.STATEFEDERAL = "S";
    PRLIM.REPORTTYPE = "1";
    PRLIM.StateID = "CA";
    PRLIM.QUARTER = 2;
    PRLIM.W2YEAR = 2024;
    PRLIM.PRINTORDER = "N";
    PRLIM.PRIORYEAR = 1;  // the CSV
    must(Access_PRLimits().Insert());
    // The number is taken once the record has been inserted; BM_StateRunWithItsCsv hands it to the
    // run as ReportFilter.
    c.standard = PRLIM.LimitID;
    EXECPR = 1;
    GLO.PRINTPREVIEW = 1;
}

// The company of a size, signed in to; one at a time (each size's cases run together).
WageCompany& wage_company(int employees) {
    // Kept between benchmark calls, so the two cases of a size share one company. It is made anew
    // when the size changes or when DATAPATH no longer points at its folder. Making a new one
    // destroys the old, so a reference from an earlier call must not be used after that.
    static std::unique_ptr<WageCompany> c;
    if (!c || c->employees != employees || DATAPATH != c->folder.path().string()) {
        // Built complete before it replaces the old one, whose temporary folder goes only at the
        // assignment.
        auto made = std::make_unique<WageCompany>();
        make_wage_company(*made, employees);
        c = std::move(made);
    }
    return *c;
}

// ----- the raw anchors' shared parts -----

// A file written as the product writes its wage files: owner-only from its first byte, synced,
// renamed over the target and the rename synced too.
void write_as_the_product(const std::string& target, const std::string& bytes) {
    // The work file lies in the target's own folder, which keeps the rename within one file
    // system, where it replaces the target in one step.
    const std::string work = target + ".part";
    // The mode applies when the file is created, and O_TRUNC empties a work file left by an
    // earlier run.
    const int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    // write may take fewer bytes than it was given, so the loop goes on from where it stopped; an
    // error or a zero count aborts.
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) std::abort();
        at += static_cast<std::size_t>(n);
    }
    // The contents are synced before the rename. In the other order a crash could leave the
    // target's name on a file whose bytes had not reached the disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
    std::filesystem::rename(work, target);
    // The new name is an entry in the folder, so the folder has to be synced as well. The target
    // must be given with its folder: an empty parent path cannot be opened and would abort.
    const int folder = ::open(std::filesystem::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::fsync(folder) != 0) std::abort();
    ::close(folder);
}

std::string upper_ascii(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can be.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Owns one connection and the statements prepared on it. The pointers that prepare returns are
// borrowed and end with this object; copying is ruled out because two owners would finalize and
// close the same handles twice.
struct Statements {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> all;
    explicit Statements(const std::string& database) : db(qal::testing::open_as_product(database)) {}
    ~Statements() {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // statements open.
        for (sqlite3_stmt* s : all) sqlite3_finalize(s);
        sqlite3_close(db);
    }
    Statements(const Statements&) = delete;
    Statements& operator=(const Statements&) = delete;
    sqlite3_stmt* prepare(const std::string& sql) {
        all.push_back(qal::testing::prepare_or_abort(db, sql));
        return all.back();
    }
};

// Drops trailing spaces, so a padded "CA  " compares equal to "CA" and names are not written with
// their padding; a value of spaces alone becomes empty.
std::string text_of(const qal::testing::DecodedValue& v) {
    std::string t = v.text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// Adds the whole-number and the floating form, so it counts on the form not in use being zero:
// integer 2501 gives 250,100 and real 2501.25 gives 250,125. The rounding matters, as 0.29 * 100
// is a little under 29 in floating point and a plain cast would give 28.
std::int64_t cents_of(const qal::testing::DecodedValue& v) {
    return v.integer * 100 + std::llround(v.real * 100);
}

// ----- the ICESA file -----

// What the file reads, read raw on an open connection: the company, the state's row, the
// employees' pay periods, the distribution lines of the quarter's window by period end, the
// state's prior figures and the employees' names; then the file's records formatted and written.
class RawIcesa {
  public:
    // The statements are prepared here, outside the timing, and run in each round. The order of
    // the columns matters, because run() takes the values by position.
    explicit RawIcesa(const WageCompany& c)
        : sql_(c.database()),
          file_(join_path(c.folder.path().string(), "icesa-anchor.txt")),
          entries_(c.entries) {
        company_ =
            sql_.prepare("SELECT COMPANYNAME, ADDRESS1, CITY, ZIP, PHONE, FedTaxID FROM Systems LIMIT 1");
        state_ =
            sql_.prepare("SELECT TaxID, UnempEmployerRate, UnempWageLimit FROM PRState WHERE StateID = 'CA'");
        periods_ = sql_.prepare("SELECT EmployeeID, PayPeriods FROM PREmp ORDER BY EmployeeID");
        lines_ = sql_.prepare(
            "SELECT PeriodEndDate, EmployeeID FROM PRDetail WHERE PeriodEndDate >= ? AND PeriodEndDate <= ? "
            "ORDER BY PeriodEndDate");
        priors_ = sql_.prepare(
            "SELECT EmployeeID, StateID, EarningsYear, Q1StateGrossUser, Q2StateGrossUser, Q3StateGrossUser, "
            "Q4StateGrossUser FROM PRPriorS ORDER BY EmployeeID, StateID, EarningsYear");
        names_ = sql_.prepare(
            "SELECT EmployeeID, SSN, LastName, FirstName, Middle FROM PREmp ORDER BY EmployeeID");
    }
    ~RawIcesa() { std::filesystem::remove(file_); }

    // Times one run, then compares its file's size with the product's. The two are a fair pair
    // only if both write as many bytes, so a difference ends the benchmark. The size is looked up
    // after the clock has stopped.
    double seconds(std::uintmax_t product_bytes) {
        const double taken = qal::testing::seconds_of([&] { run(); });
        if (std::filesystem::file_size(file_) != product_bytes) {
            std::fprintf(stderr, "the ICESA anchor wrote %ju bytes, the product %ju\n",
                         std::filesystem::file_size(file_), product_bytes);
            std::abort();
        }
        return taken;
    }

  private:
    // What is gathered for one employee, found by employee number. `prior` is set once the 2024
    // row for CA has been read, and an employee without it gets no record. `worked` stands for
    // April, May and June.
    struct Worker {
        std::int64_t ssn = 0, gross[4] = {};
        std::string last, first, middle;
        bool prior = false, worked[3] = {};
    };

    // The order of the reads matters: the pay periods come before the distribution lines, whose
    // window depends on them, and the prior figures before the names, which are kept only for
    // employees with a prior row.
    void run() {
        using qal::testing::DecodedValue;
        // The six company fields run together in capitals; the record format cuts the result to 40
        // characters or pads it.
        std::string employer;
        (void)qal::testing::read_decoded(company_, [&](const std::vector<DecodedValue>& v) {
            for (const auto& f : v) employer += upper_ascii(text_of(f));
        });
        // Stays zero when the state has no row, and the taxable wages are then zero too.
        std::int64_t limit = 0;
        (void)qal::testing::read_decoded(state_,
                                         [&](const std::vector<DecodedValue>& v) { limit = cents_of(v[2]); });
        // One slot more than there are entries, so that an employee number is its own index; slot
        // 0 stays unused. Assigning also clears what the round before left.
        workers_.assign(static_cast<std::size_t>(entries_.size()) + 1, Worker{});
        // Gives null for a number of zero, below zero or past the table, and the callers skip such
        // rows.
        const auto worker = [&](std::int64_t id) -> Worker* {
            return id > 0 && static_cast<std::size_t>(id) < workers_.size()
                       ? &workers_[static_cast<std::size_t>(id)]
                       : nullptr;
        };
        std::vector<int> periods(workers_.size());
        (void)qal::testing::read_decoded(periods_, [&](const std::vector<DecodedValue>& v) {
            if (worker(v[0].integer))
                periods[static_cast<std::size_t>(v[0].integer)] = static_cast<int>(v[1].integer);
        });
        // The window runs from 12 April to 30 days after 12 June, which is 12 July. That is wider
        // than the longest stretch tested below, which ends before 26 June.
        sqlite3_bind_int64(lines_, 1, make_date(4, 12, 2024));
        sqlite3_bind_int64(lines_, 2, make_date(6, 12, 2024) + 30);
        const Day twelfth[] = {make_date(4, 12, 2024), make_date(5, 12, 2024), make_date(6, 12, 2024)};
        (void)qal::testing::read_decoded(lines_, [&](const std::vector<DecodedValue>& v) {
            Worker* w = worker(v[1].integer);
            if (!w) return;
            // More than 26 pay periods give a window of 7 days from the 12th, 26 or fewer give 14.
            // A line ending 17 May counts for May either way, since it lies before 19 May. The
            // windows of two months cannot overlap, so a line marks at most one month.
            const int days = periods[static_cast<std::size_t>(v[1].integer)] > 26 ? 7 : 14;
            for (int m = 0; m < 3; ++m)
                if (v[0].integer >= twelfth[m] && v[0].integer < twelfth[m] + days) w->worked[m] = true;
        });
        (void)qal::testing::read_decoded(priors_, [&](const std::vector<DecodedValue>& v) {
            Worker* w = worker(v[0].integer);
            // The statement reads the whole table, so rows of other years and states are dropped
            // here.
            if (!w || v[2].integer != 2024 || text_of(v[1]) != "CA") return;
            w->prior = true;
            // Columns 3 to 6 hold the gross of the first to the fourth quarter.
            for (int q = 0; q < 4; ++q) w->gross[q] = cents_of(v[static_cast<std::size_t>(3 + q)]);
        });
        (void)qal::testing::read_decoded(names_, [&](const std::vector<DecodedValue>& v) {
            Worker* w = worker(v[0].integer);
            if (!w || !w->prior) return;
            w->ssn = v[1].integer;
            w->last = upper_ascii(text_of(v[2]));
            w->first = upper_ascii(text_of(v[3]));
            w->middle = upper_ascii(text_of(v[4]));
        });
        // Puts the statements back to their start for the next round. SQLite also refuses to bind
        // new values to a statement that has been stepped and not reset, which lines_ would meet.
        for (sqlite3_stmt* s : sql_.all) sqlite3_reset(s);

        std::string out;
        // Room for one record per entry, the five others (A, B, E, T and F) and a line end for
        // each, so the string does not grow while it is filled. For 2,500 employees that is 2,505
        // records.
        out.reserve((entries_.size() + 5) * (kIcesaLine + 2));
        // The spare bytes leave room for the terminating null when a record fills the whole line.
        char record[kIcesaLine + 64];
        const auto put = [&](int n) {
            // snprintf returns the length the text would have had, so a record too long for the
            // line is caught here even when the buffer has cut it short.
            if (n < 0 || static_cast<std::size_t>(n) > kIcesaLine) std::abort();
            // Blanks overwrite the terminating null and fill the rest, so each record has the full
            // length. The line end goes in front of every record but the first, which leaves none
            // after the last.
            std::fill(record + n, record + kIcesaLine, ' ');
            if (!out.empty()) out += "\r\n";
            out.append(record, kIcesaLine);
        };
        for (const char* kind : {"A", "B", "E"})
            put(std::snprintf(record, sizeof record, "%s2024%-9.9s%-40.40s", kind, "123456789",
                              employer.c_str()));
        std::int64_t total = 0, taxable_total = 0;
        long count = 0;
        for (const auto& e : entries_) {
            const Worker* w = worker(e.employee);
            // An entry without a prior row is neither written nor counted in the totals.
            if (!w || !w->prior) continue;
            const std::int64_t year = w->gross[0] + w->gross[1];
            // The part of the year's wages above the limit comes off the second quarter. With a
            // limit of 7,000 dollars, employee 2000 has 5,000 and 4,500, together 9,500; 2,500 is
            // over, so 2,000 is taxable. Employee 5000 has 8,000 and 4,500; 5,500 is over, more
            // than the quarter itself, and the maximum keeps the result at zero.
            const std::int64_t over = std::max<std::int64_t>(0, year - limit);
            const std::int64_t taxable = limit == 0 ? 0 : std::max<std::int64_t>(0, w->gross[1] - over);
            total += w->gross[1];
            taxable_total += taxable;
            ++count;
            // The fields before the gross take 1 + 9 + 20 + 12 + 1 + 2 + 18 = 63 characters, which
            // puts it at offset 63, where icesa_file_wrong reads it in the product's file. A
            // precision such as %-20.20s both pads and cuts, so a long name cannot push the later
            // fields along; the empty strings with a width make blank stretches.
            put(std::snprintf(
                record, sizeof record,
                "S%09lld%-20.20s%-12.12s%-1.1s06%18s%014lld%014lld%014lld%50sUTAX%-15.15s%50s%c%c%c06"
                "2024",
                static_cast<long long>(w->ssn), w->last.c_str(), w->first.c_str(), w->middle.c_str(), "",
                static_cast<long long>(w->gross[1]), 0LL, static_cast<long long>(taxable), "", "7654321", "",
                w->worked[0] ? '1' : '0', w->worked[1] ? '1' : '0', w->worked[2] ? '1' : '0'));
        }
        put(std::snprintf(record, sizeof record, "T%07ldUTAX%14s%014lld%014lld", count, "",
                          static_cast<long long>(total), static_cast<long long>(taxable_total)));
        // Here 1 + 10 + 10 + 4 + 15 = 40 characters come before the total, the offset at which
        // icesa_file_wrong looks for it.
        put(std::snprintf(record, sizeof record, "F%010ld0000000001UTAX%15s%015lld", count, "",
                          static_cast<long long>(total)));
        write_as_the_product(file_, out);
    }

    Statements sql_;
    std::string file_;
    const std::vector<reports::quarterly::IcesaEntry>& entries_;
    sqlite3_stmt *company_ = nullptr, *state_ = nullptr, *periods_ = nullptr, *lines_ = nullptr,
                 *priors_ = nullptr, *names_ = nullptr;
    // A member rather than a local, so its memory is used again from round to round.
    std::vector<Worker> workers_;
};

// What is wrong with the ICESA file of the company; empty when each S record holds its
// employee's number and quarter's gross and the totals their sum.
std::string icesa_file_wrong(const WageCompany& c, const std::string& file) {
    if (!file_exists(file)) return "no file";
    const std::vector<std::string> lines = read_lines(file).lines;
    // The five records besides the employees' are A, B and E in front and T and F at the end.
    if (lines.size() != static_cast<std::size_t>(c.employees) + 5)
        return std::to_string(lines.size()) + " records for " + std::to_string(c.employees) + " employees";
    std::int64_t total = 0;
    for (int e = 1; e <= c.employees; ++e) {
        // Three records come first, so employee 1 is at index 3. The message below counts records
        // from one and therefore says e + 3.
        const std::string& s = lines[static_cast<std::size_t>(e) + 2];
        char want[32];
        std::snprintf(want, sizeof want, "%09d", 100'000'000 + e);
        // The length is tested first; the looks into the record here and at offset 63 below rely
        // on it.
        if (s.size() != kIcesaLine || s[0] != 'S' || s.compare(1, 9, want) != 0)
            return "record " + std::to_string(e + 3) + " is not employee " + std::to_string(e) + "'s";
        std::snprintf(want, sizeof want, "%014lld", static_cast<long long>(gross_cents(e)));
        if (s.compare(63, 14, want) != 0)
            return "employee " + std::to_string(e) + "'s gross is " + s.substr(63, 14);
        total += gross_cents(e);
    }
    char want[32];
    // For 2,500 employees the gross runs from 2,501 to 5,000 dollars, 9,376,250 in all, so the
    // record must hold 000000937625000.
    std::snprintf(want, sizeof want, "%015lld", static_cast<long long>(total));
    if (lines.back().compare(40, 15, want) != 0)
        return "the final record's total is " + lines.back().substr(40, 15);
    return {};
}

// Pairs the product's wage file with RawIcesa. The company has to exist before the anchor, which
// opens its database and prepares statements on it.
void BM_IcesaFile(benchmark::State& state) {
    const int employees = static_cast<int>(state.range(0)) * kBaseEmployees;
    const WageCompany& c = wage_company(employees);
    const std::string file = join_path(c.folder.path().string(), "Wages_Q2.txt");
    framework::ScriptedSession session;
    SessionScope scope(session);
    // Answers launch requests with an empty result, so that nothing is started during the rounds.
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });
    session.always_message("Export File Created", 1u);
    RawIcesa anchor(c);
    qal::testing::Peak peak;
    // Set by the product step and read by the check of the same round, so a refused write is
    // reported as such. The anchor step reads the size of the product's file and so needs the
    // product to have run before it.
    bool written = false;
    qal::testing::run_paired(
        state,
        {.prepare = [&] { (void)remove_file(file); },
         .product =
             [&] {
                 double seconds = 0;
                 const qal::testing::Peak p = qal::testing::peak_of([&] {
                     // The clock runs inside the peak measurement, so the work of taking the peak
                     // is not in the seconds.
                     seconds = qal::testing::seconds_of([&] {
                         written = reports::quarterly::write_icesa_file("CA", 2024, 2, "ACCT", c.entries);
                     });
                 });
                 // The highest peak of the rounds is kept, while the starting level and the reset
                 // flag are those of the latest round.
                 peak.peak_mb = std::max(peak.peak_mb, p.peak_mb);
                 peak.start_mb = p.start_mb;
                 peak.reset = p.reset;
                 return seconds;
             },
         .check =
             [&] { return written ? icesa_file_wrong(c, file) : std::string("the file was not written"); },
         .anchor = [&] { return anchor.seconds(std::filesystem::file_size(file)); },
         .ratio_name = "x_raw_sqlite"});
    state.counters["employees"] = employees;
    qal::testing::put_peak(state, peak, employees, "employee");
}

// ----- the state run with its CSV -----

// What the run reads, read raw on an open connection: the state's row, its employee rows in the
// state key's order, and each one's prior figures and employee record by key (the run's own field
// lists); the lines sorted by name, the CSV written; then raw cairo drawing the run's pages.
class RawStateRun {
  public:
    explicit RawStateRun(const WageCompany& c)
        : sql_(c.database()), file_(join_path(c.folder.path().string(), "state-anchor.csv")) {
        // read_and_write decodes these rows and drops them: they cost time but give no figures.
        state_ = sql_.prepare(
            "SELECT StateID, StateName, UnempEmployerRate, UnempWageLimit FROM PRState "
            "WHERE StateID >= 'CA' ORDER BY StateID");
        rows_ = sql_.prepare(
            "SELECT EmployeeID, StateID, MTDStateTax, MTDStateGross, MTDStateNonTaxableDed, MTDDisability "
            "FROM "
            "PREmpS WHERE StateID = 'CA' ORDER BY StateID, EmployeeID");
        // Six columns come first, then four quarters for each of the eight families. Family f
        // (from zero) and quarter q are at 6 + 4f + q - 1. read_and_write depends on StateGross
        // and StateTax being the first two families.
        std::string prior =
            "SELECT EmployeeID, StateID, EarningsYear, YTDStateGrossUser, YTDStateNonTaxableDedUser, "
            "YTDTaxableAccrualUser";
        for (const char* family : {"StateGross", "StateTax", "StateNonTaxableDed", "UnemploymentWages",
                                   "StateOtherPay", "SDIWage", "Disability", "TaxableAccrual"})
            for (int q = 1; q <= 4; ++q) prior += ", Q" + std::to_string(q) + family + "User";
        priors_ = sql_.prepare(
            prior + " FROM PRPriorS WHERE EmployeeID = ? AND StateID = 'CA' AND EarningsYear = 2024");
        employee_ = sql_.prepare(
            "SELECT EmployeeID, LastName, FirstName, Middle, Suffix, Executive, Status, TaxState, SSN, Sex, "
            "PayPeriods FROM PREmp WHERE EmployeeID = ?");
    }
    ~RawStateRun() { std::filesystem::remove(file_); }

    // The two parts are timed apart and added, and each is kept so that put_parts can show where
    // the anchor's time went.
    double seconds(int pages, long characters_per_page) {
        const double read = qal::testing::seconds_of([&] { read_and_write(); });
        const double drawn = core::raw_cairo_seconds(pages, characters_per_page);
        read_.push_back(read);
        drawn_.push_back(drawn);
        return read + drawn;
    }

    // The medians of the rounds' two parts: the reading and CSV, the drawing.
    void put_parts(benchmark::State& state) const {
        state.counters["anchor_read_and_csv_ms"] = qal::testing::spread_of(read_).median * 1000;
        state.counters["anchor_cairo_ms"] = qal::testing::spread_of(drawn_).median * 1000;
    }

  private:
    // One CSV line before it is written; `sort` holds "LAST, FIRST M" in capitals and is used for
    // the ordering alone.
    struct Line {
        std::string sort, first, middle, last;
        std::int64_t ssn = 0, gross = 0, tax = 0;
    };

    // Collects the employee numbers first, then looks up the prior figures and the employee record
    // one employee at a time, sorts the lines by name and writes them.
    void read_and_write() {
        using qal::testing::DecodedValue;
        (void)qal::testing::read_decoded(state_, [](const std::vector<DecodedValue>&) {});
        std::vector<std::int64_t> ids;
        (void)qal::testing::read_decoded(
            rows_, [&](const std::vector<DecodedValue>& v) { ids.push_back(v[0].integer); });
        std::vector<Line> lines;
        lines.reserve(ids.size());
        for (std::int64_t id : ids) {
            Line line;
            // Used twice. The first lookup sets it when there is a prior row; the second clears it
            // when the employee record exists. Past the first test, a cleared flag thus means that
            // both were found, and only then is the line kept.
            bool found = false;
            sqlite3_bind_int64(priors_, 1, id);
            (void)qal::testing::read_decoded(priors_, [&](const std::vector<DecodedValue>& v) {
                found = true;
                // By the column rule of the constructor, the second quarter's gross is at 6 + 0 +
                // 1 = 7 and its tax at 6 + 4 + 1 = 11.
                line.gross = cents_of(v[6 + 1]);    // Q2StateGrossUser
                line.tax = cents_of(v[6 + 4 + 1]);  // Q2StateTaxUser
            });
            // Reset before the loop can go on to the next employee, as the statement takes no new
            // number until then.
            sqlite3_reset(priors_);
            if (!found) continue;
            sqlite3_bind_int64(employee_, 1, id);
            (void)qal::testing::read_decoded(employee_, [&](const std::vector<DecodedValue>& v) {
                line.last = text_of(v[1]);
                line.first = text_of(v[2]);
                line.middle = text_of(v[3]).substr(0, 1);
                line.ssn = v[8].integer;
                line.sort = upper_ascii(line.last + ", " + line.first + " " + line.middle);
                found = false;
            });
            sqlite3_reset(employee_);
            if (!found) lines.push_back(std::move(line));
        }
        sqlite3_reset(state_);
        sqlite3_reset(rows_);
        // Compares as text, so EMPLOYEE10 comes before EMPLOYEE2.
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.sort < b.sort; });
        std::string out;
        char row[256];
        for (const Line& l : lines) {
            // Cents are split into dollars and a two-digit rest: 2500 becomes 25.00. The gross
            // fills two fields.
            const int n = std::snprintf(
                row, sizeof row, "%lld,%s,%s,%s,%lld.%02lld,%lld.%02lld,%lld.%02lld,S\r\n",
                static_cast<long long>(l.ssn), l.first.c_str(), l.middle.c_str(), l.last.c_str(),
                static_cast<long long>(l.gross / 100), static_cast<long long>(l.gross % 100),
                static_cast<long long>(l.gross / 100), static_cast<long long>(l.gross % 100),
                static_cast<long long>(l.tax / 100), static_cast<long long>(l.tax % 100));
            out.append(row, static_cast<std::size_t>(n));
        }
        write_as_the_product(file_, out);
    }

    Statements sql_;
    std::string file_;
    sqlite3_stmt *state_ = nullptr, *rows_ = nullptr, *priors_ = nullptr, *employee_ = nullptr;
    std::vector<double> read_, drawn_;
};

// What is wrong with the run's CSV; empty when it holds each employee's line once, with the
// figures the employee was given.
std::string state_csv_wrong(const WageCompany& c, const std::string& file) {
    if (!file_exists(file)) return "no CSV";
    const std::vector<std::string> lines = read_lines(file).lines;
    // With the right number of lines, each number in range and none seen twice, every employee
    // must be there exactly once. The lines may come in any order.
    if (lines.size() != static_cast<std::size_t>(c.employees))
        return std::to_string(lines.size()) + " lines for " + std::to_string(c.employees) + " employees";
    std::vector<bool> seen(static_cast<std::size_t>(c.employees) + 1);
    for (const std::string& line : lines) {
        // atoi stops at the first comma, so "100000001,First" gives employee 1. A line that starts
        // with no number gives 0, far below the range, and is turned down.
        const int e = std::atoi(line.c_str()) - 100'000'000;
        if (e < 1 || e > c.employees || seen[static_cast<std::size_t>(e)])
            return "a line of no employee: " + line;
        seen[static_cast<std::size_t>(e)] = true;
        const std::int64_t g = gross_cents(e);
        char want[160];
        // The line wanted for employee 1 is 100000001,First,M,Employee1,2501.00,2501.00,25.00,S.
        std::snprintf(want, sizeof want, "%d,First,M,Employee%d,%lld.00,%lld.00,%lld.%02lld,S",
                      100'000'000 + e, e, static_cast<long long>(g / 100), static_cast<long long>(g / 100),
                      static_cast<long long>(kTaxCents / 100), static_cast<long long>(kTaxCents % 100));
        if (line != want) return "line " + line + ", not " + want;
    }
    return {};
}

// The product's standard state run of the company with its CSV, as the person runs it.
void BM_StateRunWithItsCsv(benchmark::State& state) {
    const int employees = static_cast<int>(state.range(0)) * kBaseEmployees;
    const WageCompany& c = wage_company(employees);
    const std::string file = join_path(c.folder.path().string(), "State_Wages_Q2_2024.csv");
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });
    framework::ScriptedSession session;
    // Stands in for the person at the window and sends it ticks until it closes.
    session.on_window("PrintStateEndofQuarter", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    long characters = 0;  // what the run's pages draw, counted once outside the timing
    double counting = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        // The count is taken in the first round and kept, since the company does not change
        // between rounds. It happens inside the product's timed run, so its duration goes into
        // `counting` and is taken off there; later rounds have nothing to take off.
        if (characters == 0)
            counting = qal::testing::seconds_of([&] { characters = core::characters_drawn(*r.pages); });
        return report::PreviewAnswer{};
    });
    session.always_message("Export File Created", 1u);
    SessionScope scope(session);
    RawStateRun anchor(c);
    qal::testing::Peak peak;
    double spill_mb = 0;  // the most the run's spill files held (memory too on a tmpfs)
    qal::testing::run_paired(
        state,
        {.prepare =
             [&] {
                 (void)remove_file(file);
                 // Cleared before each round, so a run that shows no preview is caught by the
                 // check and not hidden by the round before.
                 pages = 0;
                 counting = 0;
             },
         .product =
             [&] {
                 double seconds = 0;
                 // Puts the spill mark back, so that the peak read after the run belongs to this
                 // round.
                 reset_spilled_bytes_peak();
                 const qal::testing::Peak p = qal::testing::peak_of([&] {
                     seconds = qal::testing::seconds_of([&] {
                         // The run is called by name and is given its state definition through
                         // this global, as text.
                         ReportFilter = std::to_string(c.standard);
                         (void)ProcedureTable::instance().call("PrintStateEndofQuarter");
                     });
                 });
                 peak.peak_mb = std::max(peak.peak_mb, p.peak_mb);
                 peak.start_mb = p.start_mb;
                 peak.reset = p.reset;
                 spill_mb = std::max(spill_mb, static_cast<double>(spilled_bytes_peak()) / (1024.0 * 1024.0));
                 return seconds - counting;
             },
         .check = [&] { return pages == 0 ? std::string("no pages were drawn") : state_csv_wrong(c, file); },
         .anchor = [&] { return anchor.seconds(pages, pages ? characters / pages : 0); },
         .ratio_name = "x_raw_sqlite_and_cairo"});
    state.counters["employees"] = employees;
    state.counters["pages"] = pages;
    // The characters are those of the first round, the pages those of the last; no pages gives
    // zero instead of a division by zero.
    state.counters["chars_per_page"] = pages ? static_cast<double>(characters) / pages : 0;
    anchor.put_parts(state);
    qal::testing::put_peak(state, peak, employees, "employee");
    state.counters["spill_peak_MB"] = spill_mb;
    // Files on a tmpfs take up memory that the process's own peak does not show. The sum is an
    // upper bound, as the two peaks need not fall at the same moment.
    if (spill_folder_in_memory()) state.counters["peak_with_spill_MB"] = peak.peak_mb + spill_mb;
}

// Each size's two cases together, on the size's company.
[[maybe_unused]] const bool registered = [] {
    // Runs as a static initializer, before main. The two cases of a size are registered next to
    // each other because wage_company holds one company at a time; going through the sizes once
    // per case would make each company twice. A single-pass run keeps to the smallest size.
    for (const int size : qal::testing::once() ? std::vector<int>{1} : std::vector<int>{1, 4, 16}) {
        benchmark::RegisterBenchmark("BM_IcesaFile", BM_IcesaFile)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(qal::testing::rounds(kRounds))
            ->UseManualTime();
        benchmark::RegisterBenchmark("BM_StateRunWithItsCsv", BM_StateRunWithItsCsv)
            ->Arg(size)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(qal::testing::rounds(kRounds))
            ->UseManualTime();
    }
    return true;
}();

}  // namespace
