// A check run of 1,000 checks: the rows built from the posted paychecks by the row builder and
// drawn, one page per check, into the pass's PDF by the stock's format procedure. And the memory a
// check run's writing holds, at 1,000, 4,000 and 10,000 checks: the run's transaction from the
// marks of the printing to the posting's commit, with what it wrote kept for an undo.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/CheckRunTransaction.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/bench/peak_memory.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kChecks = 1000;

// A company with one posted paycheck for each of checks employees, some with deductions, some in
// a taxed state and locality.
void make_company(const std::string& folder, int checks = kChecks) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder;
    who.app_data_folder = folder;
    who.ini_path = folder;
    if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
    posting::register_posting_control();
    for (int e = 1; e <= checks; ++e) {
        posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 4 == 0;
        if (!posting::sample::write_employee(emp)) std::abort();
        std::vector<posting::sample::SampleLine> lines;
        for (int l = 0; l < 3; ++l) {
            posting::sample::SampleLine line;
            line.type = 1;
            line.hours = Decimal{8};
            line.rate = Decimal{18 + (e + l) % 9};
            line.state = l % 2 ? "TX" : "CA";
            if (l == 2) line.locality = "LA";
            lines.push_back(line);
        }
        if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024),
                                              lines))
            std::abort();
    }
    posting::sample::tag_batches({1});
    posting::PostingControl();
    if (POSTTYPE != 99) std::abort();
    // The dispatch gives the format a definition row to step through.
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = 1;
    if (Access_PRLimits().TryInsert() != data::Level::Benign) std::abort();
}

void pay_list() {
    auto& run = paychecks::PaycheckModule();
    run.PayListQueue.free();
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == data::Level::Benign) {
        paychecks::PayListEntry e;
        e.EmployeeID = PRTR.EmployeeID;
        e.TransID = PRTR.TransID;
        e.SortName = std::to_string(100000 + PRTR.EmployeeID);
        run.PayListQueue.add(e);
    }
    run.CheckPrintMode = "All";
    run.FIRSTCHECK = Decimal(5001);
    run.CHECKDATE = make_date(6, 20, 2024);
    run.PAYPERIODEND = make_date(6, 14, 2024);
    run.CheckRunYear = 2024;
    run.CheckFormat = "6100";
    ACCOUNTFIELD = posting::sample::kChecking;
    DECIMALVARIABLE = Decimal(0);
}

// The printer the run sends its checks to besides the PDF: it takes the pages (sending them on
// to a printer is no part of what is timed).
class TakingPrinter final : public report::ReportPrinter {
  public:
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob&) override { return {true, {}}; }
};

void BM_CheckRunToPdf(benchmark::State& state) {
    qal::testing::TempFolder folder;
    ScriptedMessages messages;
    SessionScope scope(messages);
    TakingPrinter printer;
    report::PrinterScope printing(printer);
    make_company(folder.path().string());
    std::int64_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pay_list();
        (void)remove_file(paychecks::PassPdfFile());
        state.ResumeTiming();
        (void)ProcedureTable::instance().call("PrintPR6100");
        state.PauseTiming();
        if (!file_exists(paychecks::PassPdfFile())) {
            state.SkipWithError("no PDF was made");
            break;
        }
        pages = Access_PRCPrint().Records();
        state.ResumeTiming();
    }
    if (pages < kChecks) state.SkipWithError("fewer rows than checks");
    state.counters["checks/s"] =
        benchmark::Counter(static_cast<double>(kChecks), benchmark::Counter::kIsIterationInvariantRate);
    data::close_thread_connection();
}
BENCHMARK(BM_CheckRunToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(3))
    ->UseRealTime();

// The printing's marks on every paycheck, as the row builder leaves them, then the posting of the
// run, committed and kept for an undo.
void write_check_run() {
    paychecks::StartCheckRun();
    if (!paychecks::BeginCheckRunTransaction()) std::abort();
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> rows;
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == data::Level::Benign) rows.push_back(tr.Position());
    std::int64_t number = 5001;
    for (const std::int64_t row : rows) {
        if (tr.Reget(row) != data::Level::Benign) std::abort();
        PRTR.Paid = 2;
        PRTR.CheckNo = std::to_string(number++);
        PRTR.CheckDate = make_date(6, 20, 2024);
        if (tr.Update() != data::Level::Benign) std::abort();
    }
    POSTTYPE = 7;
    DECIMALVARIABLE = Decimal(0);
    SELECTEDFISCALPERIOD = posting::sample::kPeriod;
    ACCOUNTFIELD = posting::sample::kChecking;
    GLOBALDATE = make_date(6, 20, 2024);
    posting::PostingControl();
    paychecks::CheckRunTransactionEnded(POSTTYPE == 99);
    if (POSTTYPE != 99 || !paychecks::CheckRunWritten()) std::abort();
}

void BM_CheckRunWritingMemory(benchmark::State& state) {
    const int checks = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        qal::testing::TempFolder folder;
        ScriptedMessages messages;
        SessionScope scope(messages);
        make_company(folder.path().string(), checks);
        state.ResumeTiming();
        const qal::testing::Peak peak = qal::testing::peak_of(write_check_run);
        state.PauseTiming();
        qal::testing::put_peak(state, peak, checks, "check");
        paychecks::EndCheckRun();
        data::close_thread_connection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CheckRunWritingMemory)
    ->Apply(qal::testing::sizes<1000, 4000, 10000>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
