// A check run of 1,000 checks: the rows built from the posted paychecks by the row builder and
// drawn, one page per check, into the pass's PDF by the stock's format procedure.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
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
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kChecks = 1000;

// A company with one posted paycheck for each of 1,000 employees, some with deductions, some in
// a taxed state and locality.
void make_company(const std::string& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder;
    who.app_data_folder = folder;
    who.ini_path = folder;
    if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
    posting::register_posting_control();
    for (int e = 1; e <= kChecks; ++e) {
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

}  // namespace
