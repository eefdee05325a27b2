// The history passes of Forms 941, 944 and 940 over a year of weekly payrolls (500 employees, 52
// weeks: 26,000 paid paychecks, one distribution line each), each beside a raw SQLite read of the
// rows it reads. Each pass should stay within three times its read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <span>
#include <string>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "reports/quarterly/forms/Form940Figures.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "reports/quarterly/forms/Form944Figures.h"
#include "testing/bench/paired_runs.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kEmployees = 500;
constexpr int kWeeks = 52;
constexpr std::uint16_t kYear = 2024;

Value WageBase(std::span<const Value>) {
    return Value(168600LL);
}

struct Company {
    qal::testing::TempFolder folder;
};

Company& company() {
    static Company* c = [] {
        auto* made = new Company;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0) std::abort();
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &WageBase});
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        if (Access_PRTAXYR().PrimeRecord() != data::Level::Benign) std::abort();
        PRTY.YEAR = kYear;
        PRTY.SSLIMIT = Decimal(168600);
        PRTY.FEDUNEMPLIMIT = Decimal(7000);
        PRTY.MCADDITIONALRATE = Decimal::from_text("0.9");
        PRTY.MCADDITIONALTHRESHOLD = 200'000;
        if (Access_PRTAXYR().TryInsert() != data::Level::Benign) std::abort();
        if (Access_PRState().PrimeRecord() != data::Level::Benign) std::abort();
        PRS.StateID = "CA";
        PRS.FUTACREDIT = Decimal::from_text("5.1");
        if (Access_PRState().TryInsert() != data::Level::Benign) std::abort();
        for (int w = 0; w < kWeeks; ++w) {
            if (Access_GLFISCAL().PrimeRecord() != data::Level::Benign) std::abort();
            GLF.FiscalPeriod = static_cast<std::uint16_t>(w + 1);
            GLF.StartDate = make_date(1, 1, kYear) + 7 * w;
            if (Access_GLFISCAL().TryInsert() != data::Level::Benign) std::abort();
        }
        for (int e = 1; e <= kEmployees; ++e) {
            if (Access_PREmp().PrimeRecord() != data::Level::Benign) std::abort();
            PRE.EmployeeID = static_cast<std::uint32_t>(e);
            PRE.LastName = "Employee " + std::to_string(e);
            if (Access_PREmp().TryInsert() != data::Level::Benign) std::abort();
            if (Access_PRPrior().PrimeRecord() != data::Level::Benign) std::abort();
            PRP.EmployeeID = static_cast<std::uint32_t>(e);
            PRP.EarningsYear = kYear;
            const Decimal quarter(13 * (800 + e));
            for (auto f :
                 {&PRPriorRecord::Q1FedGrossUser, &PRPriorRecord::Q2FedGrossUser,
                  &PRPriorRecord::Q3FedGrossUser, &PRPriorRecord::Q4FedGrossUser,
                  &PRPriorRecord::Q1SSWAGEUser, &PRPriorRecord::Q2SSWAGEUser, &PRPriorRecord::Q3SSWAGEUser,
                  &PRPriorRecord::Q4SSWAGEUser, &PRPriorRecord::Q1MCWAGEUser, &PRPriorRecord::Q2MCWAGEUser,
                  &PRPriorRecord::Q3MCWAGEUser, &PRPriorRecord::Q4MCWAGEUser})
                PRP.*f = quarter;
            PRP.YTDFedGrossUser = quarter * Decimal(4);
            if (Access_PRPrior().TryInsert() != data::Level::Benign) std::abort();
            for (int w = 0; w < kWeeks; ++w) {
                if (Access_PRTrans().PrimeRecord() != data::Level::Benign) std::abort();
                PRTR.EmployeeID = static_cast<std::uint32_t>(e);
                PRTR.Paid = 2;
                PRTR.FPPaid = static_cast<std::uint16_t>(w + 1);
                PRTR.PeriodEndDate = make_date(1, 5, kYear) + 7 * w;
                PRTR.CheckDate = PRTR.PeriodEndDate + 4;
                PRTR.Federal = Decimal(80);
                PRTR.SSWithheld = PRTR.SSAccrued = Decimal(50);
                PRTR.MCWithheld = PRTR.MCAccrued = Decimal(12);
                PRTR.FedUnemp = Decimal(4);
                if (Access_PRTrans().TryInsert() != data::Level::Benign) std::abort();
                const std::int32_t trans = PRTR.TransID;
                if (Access_PRDetail().PrimeRecord() != data::Level::Benign) std::abort();
                PRDET.TransID = trans;
                PRDET.UnempState = "CA";
                PRDET.FUTAWages = Decimal(800 + e);
                if (Access_PRDetail().TryInsert() != data::Level::Benign) std::abort();
            }
        }
        if (!backend->commit().ok()) std::abort();
        return made;
    }();
    return *c;
}

std::string database() {
    return join_path(company().folder.path().string(), data::kDatabaseFileName);
}

// What the passes read, raw: each employee's prior figures and paychecks, and each paycheck's lines.
void BM_RawReadOfThePassesRows(benchmark::State& state) {
    (void)company();
    sqlite3* db = qal::testing::open_as_product(database());
    sqlite3_stmt *emps = nullptr, *prior = nullptr, *checks = nullptr, *lines = nullptr;
    sqlite3_prepare_v2(db, "SELECT EmployeeID FROM PREmp ORDER BY EmployeeID", -1, &emps, nullptr);
    sqlite3_prepare_v2(
        db,
        "SELECT Q1FedGrossUser, Q2FedGrossUser, Q2SSWAGEUser, Q2MCWAGEUser, YTDFedGrossUser FROM "
        "PRPrior WHERE EmployeeID = ? AND EarningsYear = ?",
        -1, &prior, nullptr);
    sqlite3_prepare_v2(
        db,
        "SELECT TransID, Paid, Voided, CheckDate, PeriodEndDate, Federal, SSWithheld, SSAccrued, "
        "MCWithheld, MCAccrued, FedUnemp FROM PRTrans WHERE EmployeeID = ?",
        -1, &checks, nullptr);
    sqlite3_prepare_v2(db, "SELECT UnempState, FUTAWages FROM PRDetail WHERE TransID = ?", -1, &lines,
                       nullptr);
    for (auto _ : state) {
        std::int64_t sum = 0;
        sqlite3_reset(emps);
        while (sqlite3_step(emps) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(emps, 0);
            sqlite3_reset(prior);
            sqlite3_bind_int64(prior, 1, id);
            sqlite3_bind_int(prior, 2, kYear);
            while (sqlite3_step(prior) == SQLITE_ROW) sum += sqlite3_column_int64(prior, 1);
            sqlite3_reset(checks);
            sqlite3_bind_int64(checks, 1, id);
            while (sqlite3_step(checks) == SQLITE_ROW) {
                sum += sqlite3_column_int64(checks, 5);
                sqlite3_reset(lines);
                sqlite3_bind_int64(lines, 1, sqlite3_column_int64(checks, 0));
                while (sqlite3_step(lines) == SQLITE_ROW) sum += sqlite3_column_int64(lines, 1);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    for (sqlite3_stmt* s : {emps, prior, checks, lines}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfThePassesRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Form941History(benchmark::State& state) {
    (void)company();
    reports::quarterly::forms::Form941Figures f;
    f.ModQuarter = 2;
    f.DepositSchedule = "S";
    for (auto _ : state) {
        reports::quarterly::forms::ResetDayLists(f);
        (void)reports::quarterly::forms::Compute941FromHistory(f, kYear, false);
    }
    if (f.L2.is_zero()) state.SkipWithError("the pass found no wages");
}
BENCHMARK(BM_Form941History)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Form944History(benchmark::State& state) {
    (void)company();
    reports::quarterly::forms::Form944Figures f;
    f.SSWageBase = Decimal(168600);
    for (auto _ : state) reports::quarterly::forms::Compute944FromHistory(f, kYear);
    if (f.L13[12].is_zero()) state.SkipWithError("the pass found no liability");
}
BENCHMARK(BM_Form944History)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Form940History(benchmark::State& state) {
    (void)company();
    reports::quarterly::forms::Form940Figures f;
    reports::quarterly::forms::BuildCreditReductionQ(f, kYear);
    for (auto _ : state)
        if (reports::quarterly::forms::Compute940FromHistory(f, kYear))
            state.SkipWithError("the year was refused");
    if (f.TotalCreditReduction.is_zero()) state.SkipWithError("the pass found no credit reduction");
}
BENCHMARK(BM_Form940History)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
