// The forms-vendor export of a year of weekly payrolls (500 employees, 52 paid paychecks each, ten
// distribution lines a paycheck) beside a raw SQLite read of the rows it reads, whole: the
// employees, their prior figures, each employee's paychecks and each paycheck's lines. The export
// should stay within three times its read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/session.h"
#include "reports/quarterly/vendor/VendorExport.h"
#include "testing/bench/paired_runs.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kVendorEmployees = 500;
constexpr int kVendorWeeks = 52;
constexpr int kVendorLines = 10;
constexpr int kVendorYear = 2024;

struct VendorCompany {
    qal::testing::TempFolder folder;
    std::uint32_t definition = 0;
};

VendorCompany& vendor_company() {
    static VendorCompany* c = [] {
        auto* made = new VendorCompany;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0) std::abort();
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        USR = UserFileRecord{};
        USR.USERID = who.user_id;
        USR.ViewConfidential = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        if (Access_Systems().PrimeRecord() != data::Level::Benign) std::abort();
        SYS.FedTaxID = "12-3456789";
        SYS.ADDRESS1 = "100 Main Street";
        SYS.CITY = "Sacramento";
        SYS.STATE = "CA";
        if (Access_Systems().TryInsert() != data::Level::Benign) std::abort();
        if (Access_PRState().PrimeRecord() != data::Level::Benign) std::abort();
        PRS.StateID = "CA";
        PRS.TaxID = "123-4567-8";
        if (Access_PRState().TryInsert() != data::Level::Benign) std::abort();
        for (int e = 1; e <= kVendorEmployees; ++e) {
            if (Access_PREmp().PrimeRecord() != data::Level::Benign) std::abort();
            PRE.EmployeeID = static_cast<std::uint32_t>(e);
            PRE.LastName = "Employee" + std::to_string(e);
            PRE.FirstName = "First";
            PRE.SSN = 100'000'000 + e;
            if (Access_PREmp().TryInsert() != data::Level::Benign) std::abort();
            for (int w = 0; w < kVendorWeeks; ++w) {
                if (Access_PRTrans().PrimeRecord() != data::Level::Benign) std::abort();
                PRTR.EmployeeID = static_cast<std::uint32_t>(e);
                PRTR.Paid = 2;
                PRTR.PeriodEndDate = make_date(1, 5, kVendorYear) + 7 * w;
                PRTR.CheckDate = PRTR.PeriodEndDate + 4;
                PRTR.CheckNo = std::to_string(10000 + e * 100 + w);
                PRTR.GrossPay = Decimal(800 + e);
                PRTR.NetPay = Decimal(600 + e);
                if (Access_PRTrans().TryInsert() != data::Level::Benign) std::abort();
                const std::int32_t trans = PRTR.TransID;
                for (int l = 0; l < kVendorLines; ++l) {
                    if (Access_PRDetail().PrimeRecord() != data::Level::Benign) std::abort();
                    PRDET.TransID = trans;
                    PRDET.EmployeeID = static_cast<std::uint32_t>(e);
                    PRDET.State = PRDET.UnempState = PRDET.WCState = "CA";
                    PRDET.StateWith = 2.5;
                    PRDET.StateUnempAccr = Decimal::from_text("1.70");
                    PRDET.SDIWithheld = Decimal::from_text("0.90");
                    PRDET.WCEmplr = Decimal::from_text("3.10");
                    if (Access_PRDetail().TryInsert() != data::Level::Benign) std::abort();
                }
            }
        }
        if (Access_PRLimits().PrimeRecord() != data::Level::Benign) std::abort();
        PRLIM.Report = "Aatrix";
        PRLIM.ReportTitle = "941 for the vendor";
        PRLIM.REPORTTYPE = "F";
        PRLIM.NameFrom = "941-2024";
        PRLIM.AccountFrom = "One Year";
        PRLIM.FPFROM = kVendorYear;
        if (Access_PRLimits().TryInsert() != data::Level::Benign) std::abort();
        made->definition = PRLIM.LimitID;
        if (!backend->commit().ok()) std::abort();
        reports::quarterly::vendor::AatrixFolders().data = made->folder.path().string();
        return made;
    }();
    return *c;
}

void BM_RawReadOfTheVendorRows(benchmark::State& state) {
    const VendorCompany& c = vendor_company();
    const std::string path = join_path(c.folder.path().string(), data::kDatabaseFileName);
    sqlite3* db = qal::testing::open_as_product(path);
    sqlite3_stmt *employees = nullptr, *priors = nullptr, *checks = nullptr, *lines = nullptr;
    sqlite3_prepare_v2(db, "SELECT EmployeeID, * FROM PREmp ORDER BY EmployeeID", -1, &employees, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM PRPrior", -1, &priors, nullptr);
    sqlite3_prepare_v2(db, "SELECT TransID, * FROM PRTrans WHERE EmployeeID = ?", -1, &checks, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM PRDetail WHERE TransID = ?", -1, &lines, nullptr);
    const auto read_row = [](sqlite3_stmt* s, std::int64_t& sum) {
        for (int i = 0, n = sqlite3_column_count(s); i < n; ++i)
            sum += sqlite3_column_type(s, i) == SQLITE_TEXT ? sqlite3_column_bytes(s, i)
                                                            : sqlite3_column_int64(s, i);
    };
    for (auto _ : state) {
        std::int64_t sum = 0;
        std::vector<std::int64_t> ids;
        sqlite3_reset(priors);
        while (sqlite3_step(priors) == SQLITE_ROW) read_row(priors, sum);
        sqlite3_reset(employees);
        while (sqlite3_step(employees) == SQLITE_ROW) {
            read_row(employees, sum);
            ids.push_back(sqlite3_column_int64(employees, 0));
        }
        for (std::int64_t id : ids) {
            std::vector<std::int64_t> paychecks;
            sqlite3_reset(checks);
            sqlite3_bind_int64(checks, 1, id);
            while (sqlite3_step(checks) == SQLITE_ROW) {
                read_row(checks, sum);
                paychecks.push_back(sqlite3_column_int64(checks, 0));
            }
            for (std::int64_t t : paychecks) {
                sqlite3_reset(lines);
                sqlite3_bind_int64(lines, 1, t);
                while (sqlite3_step(lines) == SQLITE_ROW) read_row(lines, sum);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    for (sqlite3_stmt* s : {employees, priors, checks, lines}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheVendorRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VendorExportOfAYear(benchmark::State& state) {
    const VendorCompany& c = vendor_company();
    framework::ScriptedSession session;
    session.always_message("Aatrix Software must be installed", 1u);
    SessionScope scope(session);
    LauncherScope nothing_opened([](const LaunchRequest&) { return LaunchResult{}; });
    for (auto _ : state)
        if (reports::quarterly::vendor::RunVendorExport(c.definition) !=
            reports::quarterly::vendor::VendorRunEnd::Written)
            state.SkipWithError("the export was not written");
    state.counters["bytes"] =
        static_cast<double>(read_binary(join_path(c.folder.path().string(), "AtrixData.auf")).bytes.size());
}
BENCHMARK(BM_VendorExportOfAYear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
