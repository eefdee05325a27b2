// The Florida, Massachusetts and Oklahoma wage files of 10,000 employees (each employee with a
// state row and the year's prior figures in each of the three states, and a paycheck a month of
// the quarter), each written whole through its writer: each should take under a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/W2ErrorQ.h"
#include "platform/data/backend.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/session.h"
#include "reports/quarterly/wagefiles/StateWageFile.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kStateFileEmployees = 10'000;
constexpr std::uint16_t kStateFileYear = 2024;
constexpr const char* kStateFileStates[] = {"FL", "MA", "OK"};

struct StateFileCompany {
    qal::testing::TempFolder folder;
};

StateFileCompany& state_file_company() {
    static StateFileCompany* c = [] {
        auto* made = new StateFileCompany;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.company_name = "Bench Builders";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0) std::abort();
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        if (Access_Systems().PrimeRecord() != data::Level::Benign) std::abort();
        SYS.FedTaxID = "12-3456789";
        SYS.ADDRESS1 = "100 Main Street";
        SYS.CITY = "Tallahassee";
        SYS.STATE = "FL";
        SYS.ZIP = "32301";
        if (Access_Systems().TryInsert() != data::Level::Benign) std::abort();
        for (const char* s : kStateFileStates) {
            if (Access_PRState().PrimeRecord() != data::Level::Benign) std::abort();
            PRS.StateID = s;
            PRS.TaxID = "7654321";
            PRS.UnempEmployerRate = 2.7;
            if (Access_PRState().TryInsert() != data::Level::Benign) std::abort();
        }
        for (std::uint16_t p = 1; p <= 12; ++p) {
            if (Access_GLFISCAL().PrimeRecord() != data::Level::Benign) std::abort();
            GLF.FiscalPeriod = p;
            GLF.StartDate = make_date(p, 1, kStateFileYear);
            GLF.EndDate = last_day_of_month(p, kStateFileYear);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            if (Access_GLFISCAL().TryInsert() != data::Level::Benign) std::abort();
        }
        for (int e = 1; e <= kStateFileEmployees; ++e) {
            const auto id = static_cast<std::uint32_t>(e);
            if (Access_PREmp().PrimeRecord() != data::Level::Benign) std::abort();
            PRE.EmployeeID = id;
            PRE.LastName = "Employee" + std::to_string(e);
            PRE.FirstName = "First";
            PRE.Middle = "M";
            PRE.SSN = 100'000'000 + e;
            PRE.Status = 1;
            if (Access_PREmp().TryInsert() != data::Level::Benign) std::abort();
            for (const char* s : kStateFileStates) {
                if (Access_PREmpS().PrimeRecord() != data::Level::Benign) std::abort();
                PRES.EmployeeID = id;
                PRES.StateID = s;
                if (Access_PREmpS().TryInsert() != data::Level::Benign) std::abort();
                if (Access_PRPriorS().PrimeRecord() != data::Level::Benign) std::abort();
                PRPS.EmployeeID = id;
                PRPS.StateID = s;
                PRPS.EarningsYear = kStateFileYear;
                PRPS.Q2StateGrossUser = Decimal(2500 + e % 3000);
                PRPS.Q2UnemploymentWagesUser = Decimal(2000 + e % 2000);
                if (Access_PRPriorS().TryInsert() != data::Level::Benign) std::abort();
            }
            for (std::uint16_t month = 4; month <= 6; ++month) {
                if (Access_PRTrans().PrimeRecord() != data::Level::Benign) std::abort();
                PRTR.EmployeeID = id;
                PRTR.Paid = 2;
                PRTR.FPPaid = month;
                PRTR.PeriodEndDate = make_date(month, 14, kStateFileYear);
                PRTR.CheckDate = PRTR.PeriodEndDate + 4;
                if (Access_PRTrans().TryInsert() != data::Level::Benign) std::abort();
            }
        }
        if (!backend->commit().ok()) std::abort();
        return made;
    }();
    return *c;
}

void BM_StateWageFileOf10000Employees(benchmark::State& state,
                                      reports::quarterly::wagefiles::WageFileEnd (*writer)(
                                          const reports::quarterly::wagefiles::WageFileInput&)) {
    const StateFileCompany& c = state_file_company();
    framework::ScriptedSession session;
    session.always_message("File Export is now complete.", 1u);
    SessionScope scope(session);
    reports::quarterly::wagefiles::WageFileInput in;
    in.year = kStateFileYear;
    in.quarter = 2;
    in.account_number = "7654321";
    in.file_name = join_path(c.folder.path().string(), "wages.txt");
    in.contact_name = "PAT PAYROLL";
    in.contact_phone = "8505550100";
    for (auto _ : state) {
        if (writer(in) != reports::quarterly::wagefiles::WageFileEnd::Written)
            state.SkipWithError("the file was not written");
        core::W2ErrorQ::Free();
    }
    state.counters["bytes"] = static_cast<double>(read_binary(in.file_name).bytes.size());
}
BENCHMARK_CAPTURE(BM_StateWageFileOf10000Employees, Florida,
                  &reports::quarterly::wagefiles::WriteFloridaWageFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StateWageFileOf10000Employees, Massachusetts,
                  &reports::quarterly::wagefiles::WriteMassachusettsWageFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StateWageFileOf10000Employees, Oklahoma,
                  &reports::quarterly::wagefiles::WriteOklahomaWageFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
