// The payroll processing window posting 3,000 five-line timesheets (one for each of 3,000
// employees; every other one a union member whose lines carry the union's hourly fringe, some with
// a 401(k) or union dues) as a clerk posts them: the batch highlighted, Post, every question
// answered Yes. The window's checks before the posting and the posting itself are timed together.
// Each round posts a fresh copy of the same company on a schema of the PostgreSQL server
// QALPR_PG_URL names (skipped without one) and then on the embedded database file; the counters
// give both medians and the median of the rounds' ratios, and beside them the ceiling a COPY-based
// writer gives: the seconds COPY alone takes to write every row the server's posting added, and
// the processor seconds the client spent of the server posting's own (the rest were waits).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/bench/paired_runs.h"
#include "testing/data/company_copy.h"
#include "testing/temp_folder.h"
#include "timesheets/bench/bench_server.h"
#include "timesheets/bench/copy_ceiling.h"

// a namespace of its own: the benchmarks of the folder are compiled together
namespace qal::timesheets::window_posting {
namespace {

namespace fs = std::filesystem;
namespace sample = posting::sample;

constexpr int kEmployees = 3000;
constexpr int kLines = 5;

std::string posting_server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

SignIn signed_in(const fs::path& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    who.control_path = folder.string();  // the posting's notice to other stations stays in the run's folder
    who.app_data_folder = folder.string();
    who.ini_path = folder.string();
    return who;
}

// The company every posting starts from, made once, on the embedded backend.
const fs::path& pristine() {
    static qal::testing::TempFolder root;
    static const fs::path folder = [] {
        const fs::path f = root / "pristine";
        fs::create_directories(f);
        if (!sample::sign_in_bench_company(f.string()) || !sample::write_union_scale(1)) std::abort();
        USR.USERID = "ADM";
        if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) std::abort();
        USR.PostTimesheetsRight = 1;
        USR.ViewWageRatesRight = 1;
        if (Access_UserFile().TryUpdate() != data::Level::Benign) std::abort();
        data::Transaction t({}, 5);
        for (int e = 1; e <= kEmployees; ++e) {
            sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
            emp.k401 = e % 3 == 0;
            emp.union_dues = e % 4 == 0;
            if (!sample::write_employee(emp)) std::abort();
            PRE.EmployeeID = emp.id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) std::abort();
            PRE.Status = 1;  // active: the window asks about no one
            if (Access_PREmp().TryUpdate() != data::Level::Benign) std::abort();
            const bool member = e % 2 == 0;
            std::vector<sample::SampleLine> lines;
            for (int l = 0; l < kLines; ++l) {
                sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = member ? Decimal::from_text("38.50") : Decimal{18 + e % 9};
                line.state = l % 3 ? "TX" : "CA";
                if (l % 2 == 0) line.locality = "LA";
                if (member) line.fringe_table = 1;
                lines.push_back(line);
            }
            if (!sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024), lines))
                std::abort();
        }
        if (t.Commit() != data::Level::Benign) std::abort();
        data::close_thread_connection();
        return f;
    }();
    return folder;
}

std::vector<double> copy_runs;        // each round's COPY ceiling, seconds
std::vector<double> client_cpu_runs;  // each server posting's processor seconds on this side
std::vector<double> server_cpu_runs;  // and the server's own, when it runs on this machine
std::int64_t copied_rows = 0;

// One posting through the window on a fresh copy of the company: its seconds, or -1 when it did
// not post every timesheet.
double post_once(bool postgres) {
    static int run = 0;
    qal::testing::TempFolder root;
    const fs::path folder = root / ("run" + std::to_string(++run));
    const std::string schema = "bench_window_post_" + std::to_string(::getpid()) + "_" + std::to_string(run);
    if (!qal::testing::copy_company_for_run(pristine(), folder, postgres ? posting_server_url() : "", schema))
        return -1;
    if (postgres) bench_server::analyze(posting_server_url(), schema);
    const std::map<std::string, std::string> before =
        postgres ? copy_ceiling::highest_rows(posting_server_url(), schema)
                 : std::map<std::string, std::string>{};
    if (sign_in(signed_in(folder)) != 0) return -1;
    CURRENTFISCALPERIOD = sample::kPeriod;
    TAGQUE.free();
    framework::ScriptedSession session;
    session.always_message("", 1u);  // the first button: Yes, or OK
    SessionScope scope(session);
    session.next_window("BrowsePRBatch", [](framework::WindowDriver& w) {
        w.press("?POST");
        w.close();
    });
    framework::global_request() = framework::NoRequest;
    static bool counted = false;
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
    const bool posted = Access_PRTrans().Records() == kEmployees;
    if (!posted) {  // what the clerk would have been told
        for (const auto& m : session.message_transcript()) std::fprintf(stderr, "said: %s\n", m.c_str());
        for (const auto& p : session.problems()) std::fprintf(stderr, "problem: %s\n", p.c_str());
    }
    data::close_thread_connection();
    if (postgres && posted) {
        client_cpu_runs.push_back(cpu);
        if (server_cpu >= 0) server_cpu_runs.push_back(server_cpu);
        copy_runs.push_back(copy_ceiling::seconds(posting_server_url(), schema, before, copied_rows));
    }
    if (postgres) bench_server::drop(posting_server_url(), schema);
    return posted ? took.count() : -1.0;
}

void BM_WindowPosts3000FiveLineTimesheets(benchmark::State& state) {
    if (posting_server_url().empty()) {
        state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
        for (auto _ : state) {
        }
        return;
    }
    posting::register_posting_control();
    (void)pristine();
    bool failed = false;
    qal::testing::PairedCase c;
    c.product = [&] {
        const double s = post_once(true);
        failed = failed || s < 0;
        return s;
    };
    c.check = [&] { return failed ? std::string("a posting did not post every timesheet") : std::string(); };
    c.anchor = [&] {
        const double s = post_once(false);
        failed = failed || s < 0;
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
    if (failed) state.SkipWithError("a posting did not post every timesheet");
}
BENCHMARK(BM_WindowPosts3000FiveLineTimesheets)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(5))
    ->UseManualTime();

}  // namespace
}  // namespace qal::timesheets::window_posting
