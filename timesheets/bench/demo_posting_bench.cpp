// The payroll processing window posting 3,000 five-line timesheets on the demo company, as a clerk
// posts them: the demo's batch list, the new batch highlighted, Post, every question answered Yes.
// The company is the one `qalpr demo` leaves (the host run once, into a folder of the benchmark's
// own), with 3,000 staff added in its staff's shape: each a copy of one of the demo's employees,
// each timesheet's lines on the demo's state and locality (Ohio, Cleveland; Florida for its Florida
// employee), its job 1001 with the job's cost code and its two crafts, the union members at the
// union's rate with its wage table. Each round posts a fresh copy on a schema of the PostgreSQL
// server QALPR_PG_URL names (skipped without one) and then on the embedded database file; each
// round's posting is checked against the paychecks, hours and gross worked out here. Beside the
// figures, the ceiling a COPY-based writer gives: the seconds COPY alone takes to write every row
// the server's posting added (a measurement only, outside the timed rounds), and the processor
// seconds the client spent of the server posting's own (client_cpu_ms: the rest were waits).
//
// With QALPR_BENCH_PG_STATEMENTS set, the server's statements of the first PostgreSQL posting are
// counted by kind (pg_stat_statements, reset as the posting starts) and printed to standard error.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "testing/bench/paired_runs.h"
#include "testing/data/company_copy.h"
#include "testing/temp_folder.h"
#include "timesheets/bench/bench_server.h"
#include "timesheets/bench/copy_ceiling.h"

// a namespace of its own: the benchmarks of the folder are compiled together
namespace qal::timesheets::demo_posting {
namespace {

namespace fs = std::filesystem;

constexpr int kTimesheets = 3000;
constexpr int kLines = 5;
constexpr int kHoursALine = 8;
constexpr std::uint32_t kFirstEmployee = 20001;  // after the demo's own (101-213)
constexpr const char* kBatchName = "Demo scale 3000";

// The demo's staff (employees/DemoEmployees.cpp): who each added employee copies, and whether the
// copy is a union member paid at the union's scale.
struct Template {
    std::uint32_t employee;
    bool member;
    const char* state;
};
constexpr std::array<Template, 16> kStaff{{{101, false, "OH"},
                                           {102, false, "OH"},
                                           {103, false, "OH"},
                                           {201, true, "OH"},
                                           {202, true, "OH"},
                                           {203, false, "OH"},
                                           {204, false, "OH"},
                                           {205, false, "OH"},
                                           {206, true, "OH"},
                                           {207, false, "OH"},
                                           {208, false, "OH"},
                                           {209, false, "OH"},
                                           {210, true, "OH"},
                                           {211, false, "OH"},
                                           {212, false, "OH"},
                                           {213, false, "FL"}}};

// A line's shape, as the demo's own timesheets carry them.
struct LineShape {
    const char* locality;
    const char* job;
    const char* cost_code;
    const char* craft;
    bool home_state;  // the employee's own state, else Ohio (the demo's jobs and locality)
};
constexpr std::array<LineShape, kLines> kShapes{{{"CLE", "", "", "", false},
                                                 {"CLE", "1001", "100L", "", false},
                                                 {"", "1001", "", "CARP", false},
                                                 {"", "1001", "", "LAB", false},
                                                 {"", "", "", "", true}}};

const Template& template_of(int n) {
    return kStaff[static_cast<std::size_t>(n) % kStaff.size()];
}

// An hourly rate in cents: the union's 38.50 for members, 18.00-26.00 for the others.
std::int64_t rate_cents(int n) {
    return template_of(n).member ? 3850 : (18 + n % 9) * 100;
}

// What the posting must leave, worked out from the rates above.
struct Expected {
    std::int64_t paychecks = kTimesheets;
    std::int64_t hours_cents = std::int64_t{kTimesheets} * kLines * kHoursALine * 100;
    std::int64_t gross_cents = 0;
};
Expected expected() {
    Expected e;
    for (int n = 0; n < kTimesheets; ++n) e.gross_cents += rate_cents(n) * kLines * kHoursALine;
    return e;
}

std::string posting_server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

SignIn signed_in(const fs::path& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "DEMO";
    who.data_path = folder.string();
    who.control_path = folder.string();  // the posting's notice to other stations stays in the run's folder
    who.app_data_folder = folder.string();
    who.ini_path = folder.string();
    who.executive_payroll = 1;  // the demo's staff has an executive, whose timesheets the clerk posts
    return who;
}

// The host's demo run into folder; false when it failed.
bool run_host_demo(const fs::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        // its report of each step is not the benchmark's output
        if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
        ::execl(QALPR_HOST_PROGRAM, QALPR_HOST_PROGRAM, "demo", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

Day period_end_after_the_demo() {
    Day last = 0;
    auto& t = Access_PRTrans();
    t.Clear();
    t.Set(PRTR_KEYTRANSID);
    while (t.Next() == data::Level::Benign) last = std::max(last, PRTR.PeriodEndDate);
    return last + 7;
}

std::uint16_t add_batch() {
    auto& b = Access_PRBatch();
    b.Clear();
    b.Set(PRB_KEYBATCHID);
    std::uint16_t highest = 0;
    if (b.Previous() == data::Level::Benign) highest = PRB.BatchID;
    (void)b.PrimeRecord();
    PRB.BatchID = static_cast<std::uint16_t>(highest + 1);
    PRB.Description = kBatchName;
    return b.TryInsert() == data::Level::Benign ? PRB.BatchID : 0;
}

// An employee's rows of one file (states, deductions, localities), read once from the demo's, each
// copy given the employee's id and numbers of its own where the file keeps them unique.
template <class Rec>
struct EmployeeRows {
    data::FileManager& (*access)();
    data::Key by_record;
    Rec& buffer;
    void (*renumber)(Rec& row, std::uint32_t next);
    std::map<std::uint32_t, std::vector<Rec>> of = {};
    std::uint32_t next = 0;

    EmployeeRows(data::FileManager& (*a)(), data::Key k, Rec& b, void (*r)(Rec&, std::uint32_t))
        : access(a), by_record(k), buffer(b), renumber(r) {}

    void read() {
        auto& f = access();
        f.Clear();
        f.Set(by_record);
        while (f.Next() == data::Level::Benign) {
            of[buffer.EmployeeID].push_back(buffer);
            next = std::max(next, static_cast<std::uint32_t>(buffer.RECORDID));
        }
    }
    bool copy(std::uint32_t from, std::uint32_t to) {
        for (const Rec& row : of[from]) {
            buffer = row;
            buffer.EmployeeID = to;
            renumber(buffer, ++next);
            if (access().TryInsert() != data::Level::Benign) return false;
        }
        return true;
    }
};

struct StaffRows {
    // sort ids and priorities are unique across the file, as record ids: one number serves all
    EmployeeRows<PREmpSRecord> states{&Access_PREmpS, PRES_KEYRECORDID, PRES,
                                      [](PREmpSRecord& r, std::uint32_t n) {
                                          r.RECORDID = n;
                                          r.SortID = n;
                                      }};
    EmployeeRows<PREmpDRecord> deductions{&Access_PREmpD, PRED_KEYRECORDID, PRED,
                                          [](PREmpDRecord& r, std::uint32_t n) {
                                              r.RECORDID = n;
                                              r.PRIORITY = n;
                                          }};
    EmployeeRows<PREmpLRecord> localities{
        &Access_PREmpL, PREL_KEYRECORDID, PREL,
        [](PREmpLRecord& r, std::uint32_t n) { r.RECORDID = static_cast<std::int32_t>(n); }};
    StaffRows() {
        states.read();
        deductions.read();
        localities.read();
        std::uint32_t highest_sort = 0, highest_priority = 0;
        for (const auto& [id, rows] : states.of)
            for (const auto& r : rows) highest_sort = std::max(highest_sort, r.SortID);
        for (const auto& [id, rows] : deductions.of)
            for (const auto& r : rows) highest_priority = std::max(highest_priority, r.PRIORITY);
        states.next = std::max(states.next, highest_sort);
        deductions.next = std::max(deductions.next, highest_priority);
    }
};

bool add_employee(int n, StaffRows& rows) {
    const std::uint32_t from = template_of(n).employee;
    PRE.EmployeeID = from;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) return false;
    const std::uint32_t id = kFirstEmployee + static_cast<std::uint32_t>(n);
    PRE.EmployeeID = id;
    PRE.LastName = "Scale";
    PRE.FirstName = std::to_string(id);
    PRE.FullName = "Scale " + std::to_string(id);
    PRE.SSN = static_cast<std::int32_t>(700000000 + id);
    PRE.Status = 1;  // active: the window asks about no one
    return Access_PREmp().TryInsert() == data::Level::Benign && rows.states.copy(from, id) &&
           rows.deductions.copy(from, id) && rows.localities.copy(from, id);
}

std::uint32_t highest_timesheet() {
    auto& hd = Access_PRTimHd();
    hd.Clear();
    hd.Set(PRTH_KEYTIMESHEETID);
    return hd.Previous() == data::Level::Benign ? PRTH.TimesheetID : 0;
}

std::uint32_t highest_detail() {
    auto& det = Access_PRTimDet();
    det.Clear();
    det.Set(PRTD_KEYDETAILID);
    return det.Previous() == data::Level::Benign ? PRTD.DetailID : 0;
}

bool add_timesheet(int n, std::uint16_t batch, Day period_end, std::uint32_t timesheet,
                   std::uint32_t& detail) {
    const std::uint32_t employee = kFirstEmployee + static_cast<std::uint32_t>(n);
    auto& hd = Access_PRTimHd();
    (void)hd.PrimeRecord();
    PRTH.TimesheetID = timesheet;
    PRTH.BatchID = std::to_string(batch);
    PRTH.EmployeeID = employee;
    PRTH.ENDDATE = period_end;
    PRTH.TYPE = "T";
    if (hd.TryInsert() != data::Level::Benign) return false;
    auto& det = Access_PRTimDet();
    for (int l = 0; l < kLines; ++l) {
        const LineShape& shape = kShapes[static_cast<std::size_t>(l)];
        // the Florida employee works in Florida only, as in the demo
        const std::string home = template_of(n).state, state = shape.home_state ? home : "OH";
        const bool ohio = home == "OH";
        (void)det.PrimeRecord();
        PRTD.TIMESHEETID = timesheet;
        PRTD.DetailID = ++detail;
        PRTD.EmployeeID = employee;
        PRTD.BATCHID = batch;
        PRTD.RecordType = 1;  // hours
        PRTD.Date = period_end - 4 + l;
        PRTD.REGHOURS = Decimal{kHoursALine};
        PRTD.REGRATE = static_cast<double>(rate_cents(n)) / 100;
        PRTD.State = ohio ? state : home;
        PRTD.UnempState = PRTD.State;
        PRTD.Locality = ohio ? shape.locality : "";
        PRTD.JobID = shape.job;
        PRTD.CostCode = shape.cost_code;
        PRTD.CertID = shape.craft;
        PRTD.GLAccount = *shape.job ? "" : "6000";
        PRTD.DETAILTYPE = *shape.job ? "Job" : "G/L Account";
        PRTD.FRTable = template_of(n).member ? 1 : 0;
        if (det.TryInsert() != data::Level::Benign) return false;
    }
    return true;
}

// The demo's company with the added staff and their batch, made once, on the embedded backend.
const fs::path& pristine() {
    static qal::testing::TempFolder root;
    static const fs::path folder = [] {
        const fs::path f = root / "demo";
        if (!run_host_demo(f)) {
            std::fprintf(stderr, "the host's demo failed in %s\n", f.c_str());
            std::abort();
        }
        if (sign_in(signed_in(f)) != 0) std::abort();
        USR.USERID = "ADM";
        if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) std::abort();
        USR.PostTimesheetsRight = 1;
        USR.ViewWageRatesRight = 1;
        if (Access_UserFile().TryUpdate() != data::Level::Benign) std::abort();
        const Day period_end = period_end_after_the_demo();
        data::Transaction t({}, 5);
        const std::uint16_t batch = add_batch();
        StaffRows rows;
        std::uint32_t timesheet = highest_timesheet(), detail = highest_detail();
        for (int n = 0; n < kTimesheets; ++n)
            if (batch == 0 || !add_employee(n, rows) ||
                !add_timesheet(n, batch, period_end, ++timesheet, detail)) {
                std::fprintf(stderr, "the demo's added staff could not be written (timesheet %d)\n", n + 1);
                std::abort();
            }
        if (t.Commit() != data::Level::Benign) std::abort();
        data::close_thread_connection();
        return f;
    }();
    return folder;
}

// The paychecks the posting added and their hours and gross, in cents.
Expected posted() {
    Expected got{0, 0, 0};
    auto& t = Access_PRTrans();
    t.Clear();
    t.Set(PRTR_KEYTRANSID);
    while (t.Next() == data::Level::Benign) {
        if (PRTR.EmployeeID < kFirstEmployee) continue;
        ++got.paychecks;
        got.hours_cents += (PRTR.RegHours.value() * Decimal{100}).to_int64();
        got.gross_cents += (PRTR.GrossPay.value() * Decimal{100}).to_int64();
    }
    return got;
}

std::string wrong_output(const Expected& got) {
    const Expected want = expected();
    auto money = [](std::int64_t cents) {
        return std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
               std::to_string(cents % 10);
    };
    if (got.paychecks != want.paychecks)
        return "posted " + std::to_string(got.paychecks) + " paychecks, not " +
               std::to_string(want.paychecks);
    if (got.hours_cents != want.hours_cents)
        return "posted " + money(got.hours_cents) + " hours, not " + money(want.hours_cents);
    if (got.gross_cents != want.gross_cents)
        return "posted a gross of " + money(got.gross_cents) + ", not " + money(want.gross_cents);
    return {};
}

std::vector<double> copy_runs;        // each round's COPY ceiling, seconds
std::vector<double> client_cpu_runs;  // each server posting's processor seconds on this side
std::vector<double> server_cpu_runs;  // and the server's own, when it runs on this machine
std::int64_t copied_rows = 0;

// One posting through the window on a fresh copy of the company: its seconds, and in wrong what is
// wrong with what it posted (empty when it holds).
double post_once(bool postgres, std::string& wrong) {
    static int run = 0;
    static bool counted = false;
    qal::testing::TempFolder root;
    const fs::path folder = root / ("run" + std::to_string(++run));
    const std::string schema = "bench_demo_post_" + std::to_string(::getpid()) + "_" + std::to_string(run);
    if (!qal::testing::copy_company_for_run(pristine(), folder, postgres ? posting_server_url() : "",
                                            schema)) {
        wrong = "the demo company could not be copied";
        return 0;
    }
    if (postgres) bench_server::analyze(posting_server_url(), schema);
    const std::map<std::string, std::string> before =
        postgres ? copy_ceiling::highest_rows(posting_server_url(), schema)
                 : std::map<std::string, std::string>{};
    if (sign_in(signed_in(folder)) != 0) {
        wrong = "the copy could not be signed in to";
        return 0;
    }
    CURRENTFISCALPERIOD = 12;  // December, the demo's payroll month
    TAGQUE.free();
    framework::ScriptedSession session;
    session.always_message("Year-End Tax Calculation", "&December");  // paid before the year ends
    session.always_message("", 1u);                                   // the first button: Yes, or OK
    SessionScope scope(session);
    session.next_window("BrowsePRBatch", [&](framework::WindowDriver& w) {
        const int row = w.find_row("?BROWSE:1", 4, kBatchName);
        if (row == 0) {
            wrong = "the batch is not in the window's list";
        } else {
            w.select_row("?BROWSE:1", row, 2);  // clicked on its number: the first column's click tags it
            w.press("?POST");
        }
        w.close();
    });
    framework::global_request() = framework::NoRequest;
    const bool count = postgres && bench_server::counting() && !counted;
    if (count) bench_server::reset(posting_server_url());
    static const long server_pid = qal::testing::server_process(posting_server_url());
    const long server = postgres ? server_pid : 0;
    const qal::testing::ServerCpu server_before = qal::testing::server_cpu_now(server);
    const double cpu_before = bench_server::cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    (void)ProcedureTable::instance().call("BrowsePRBatch");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double cpu = bench_server::cpu_seconds() - cpu_before;
    const double server_cpu =
        qal::testing::server_cpu_seconds(server_before, qal::testing::server_cpu_now(server));
    if (count) bench_server::print(posting_server_url()), counted = true;
    if (wrong.empty()) wrong = wrong_output(posted());
    if (!wrong.empty()) {  // what the clerk would have been told
        for (const auto& m : session.message_transcript()) std::fprintf(stderr, "said: %s\n", m.c_str());
        for (const auto& p : session.problems()) std::fprintf(stderr, "problem: %s\n", p.c_str());
    }
    data::close_thread_connection();
    if (postgres && wrong.empty()) {
        client_cpu_runs.push_back(cpu);
        if (server_cpu >= 0) server_cpu_runs.push_back(server_cpu);
        copy_runs.push_back(copy_ceiling::seconds(posting_server_url(), schema, before, copied_rows));
    }
    if (postgres) bench_server::drop(posting_server_url(), schema);
    return took.count();
}

void BM_WindowPostsTheDemo3000FiveLineTimesheets(benchmark::State& state) {
    if (posting_server_url().empty()) {
        state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
        for (auto _ : state) {
        }
        return;
    }
    posting::register_posting_control();
    (void)pristine();
    std::string product_wrong, anchor_wrong;
    qal::testing::PairedCase c;
    c.product = [&] { return post_once(true, product_wrong); };
    c.check = [&] { return product_wrong.empty() ? std::string() : "PostgreSQL: " + product_wrong; };
    c.anchor = [&] {
        std::string wrong;
        const double s = post_once(false, wrong);
        if (!wrong.empty() && anchor_wrong.empty()) anchor_wrong = "SQLite: " + wrong;
        return s;
    };
    c.ratio_name = "PostgreSQL/SQLite";
    qal::testing::run_paired(state, c);
    // Beside them, what the posting's new rows cost written by COPY alone (a measurement only).
    bench_server::put_spread(state, "copy_ceiling", copy_runs);
    // And what the server posting's client computed of its seconds; the rest were waits.
    bench_server::put_spread(state, "client_cpu", client_cpu_runs);
    // And the server's own processor seconds (its statements, its writers): on the client's cores,
    // the posting takes at least these.
    if (!server_cpu_runs.empty()) bench_server::put_spread(state, "server_cpu", server_cpu_runs);
    state.counters["copy_rows"] = static_cast<double>(copied_rows);
    if (!anchor_wrong.empty()) state.SkipWithError(anchor_wrong.c_str());
}
BENCHMARK(BM_WindowPostsTheDemo3000FiveLineTimesheets)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(5))
    ->UseManualTime();

}  // namespace
}  // namespace qal::timesheets::demo_posting
