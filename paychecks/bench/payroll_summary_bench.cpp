// The payroll summary and "Pay Federal Taxes" over a year of weekly payrolls: 500 employees, 52
// weeks (26,000 paychecks, about 100,000 distribution lines), each beside a raw SQLite read of the
// same rows. The summary in detail format with every section should stay within twice its read;
// the window should open within three times its read, and Tag All with its totals take less.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/bench/paired_runs.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kEmployees = 500;
constexpr int kWeeks = 52;
constexpr std::int32_t kCurrentPeriod = 40;  // the window takes periods 27 to 43: 17 weeks

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t definition = 0;
};

// One week posted through the posting controller, then copied into the other 51 weeks, each its
// own journal, dates and fiscal period.
Company& company() {
    static Company* c = [] {
        auto* made = new Company;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
        siblings::register_stand_ins();
        posting::register_posting_control();
        for (int e = 1; e <= kEmployees; ++e) {
            posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e),
                                                "Employee " + std::to_string(e)};
            emp.k401 = e % 3 == 0;
            emp.union_dues = e % 4 == 0;
            if (!posting::sample::write_employee(emp)) std::abort();
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < 4; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{10};
                line.rate = Decimal{18 + (e + l) % 9};
                line.state = l % 2 ? "TX" : "CA";
                if (l == 2) line.locality = "LA";
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(1, 5, 2024),
                                                  lines))
                std::abort();
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        if (POSTTYPE != 99) std::abort();

        std::vector<PRTransRecord> checks;
        std::vector<PRDetailRecord> lines;
        std::vector<PRTDedRecord> deductions;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) checks.push_back(PRTR);
        for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
            lines.push_back(PRDET);
        for (Access_PRTDed().Set(); Access_PRTDed().Next() == data::Level::Benign;)
            deductions.push_back(PRTRD);
        std::int32_t top_trans = 0, top_detail = 0;
        for (const auto& p : checks) top_trans = std::max(top_trans, p.TransID);
        for (const auto& d : lines)
            top_detail = std::max<std::int32_t>(top_detail, static_cast<std::int32_t>(d.DETAILID));
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        for (int w = 0; w < kWeeks; ++w) {
            if (w > 0) {
                for (PRTransRecord p : checks) {
                    p.TransID += w * top_trans;
                    p.PostedJournalNo += w;
                    p.PeriodEndDate += 7 * w;
                    p.CheckDate = p.PeriodEndDate + 4;
                    PRTR = p;
                    if (Access_PRTrans().TryInsert() != data::Level::Benign) std::abort();
                }
                for (PRDetailRecord d : lines) {
                    d.TransID += w * top_trans;
                    d.DETAILID += static_cast<std::uint32_t>(w * top_detail);
                    PRDET = d;
                    if (Access_PRDetail().TryInsert() != data::Level::Benign) std::abort();
                }
                for (PRTDedRecord t : deductions) {
                    t.TRANSID += static_cast<std::uint32_t>(w * top_trans);
                    PRTRD = t;
                    if (Access_PRTDed().TryInsert() != data::Level::Benign) std::abort();
                }
            }
        }
        if (!backend->commit().ok()) std::abort();
        // Each week its own fiscal period posted.
        std::vector<std::int64_t> rows;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
            rows.push_back(Access_PRTrans().Position());
        if (!backend->begin(60000).ok()) std::abort();
        for (std::int64_t r : rows) {
            if (Access_PRTrans().Reget(r) != data::Level::Benign) std::abort();
            PRTR.FPPosted = static_cast<std::uint16_t>(1 + (PRTR.TransID - 1) / top_trans);
            PRTR.CheckDate = PRTR.PeriodEndDate + 4;
            if (Access_PRTrans().Update() != data::Level::Benign) std::abort();
        }
        if (!backend->commit().ok()) std::abort();

        Access_PRLimits().UseFile();
        if (Access_PRLimits().PrimeRecord() != data::Level::Benign) std::abort();
        PRLIM.Report = "Payroll Summary";
        PRLIM.ReportTitle = "The year";
        for (std::uint8_t PRLimitsRecord::*s :
             {&PRLimitsRecord::INCLUDESTATESSUMMARY, &PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY,
              &PRLimitsRecord::DEFERREDCOMPENSATION, &PRLimitsRecord::SELECTEDWCID,
              &PRLimitsRecord::SELECTEDCERTID, &PRLimitsRecord::INCLUDELOCALITYSUMMARY})
            PRLIM.*s = 1;
        if (Access_PRLimits().TryInsert() != data::Level::Benign) std::abort();
        made->definition = PRLIM.LimitID;
        PDFPATH = who.data_path;
        GLO.PRINTPREVIEW = 1;
        CURRENTFISCALPERIOD = kCurrentPeriod;
        return made;
    }();
    return *c;
}

// What the summary reads of each file, as plain SQL.
constexpr const char* kPaychecksSql =
    "SELECT TransID, PostedJournalNo, PeriodEndDate, CheckDate, FPPosted, FPPaid, Voided, GrossPay,"
    " NetPay, RegHours, OvtHours, PremiumHours, Federal, SSWithheld, SSAccrued, MCWithheld,"
    " MCAccrued, FedUnemp FROM PRTrans";
constexpr const char* kLinesSql =
    "SELECT State, StateWith, SDIWithheld, UnempState, StateUnempAccr, StateUnempWith, Locality,"
    " LocWith, Locality2, Loc2With, WCState, WCID, WCEmplr, WCEmple, LBState, LiabID, LBEmplr,"
    " LBEmple, RegHours, OvtHours, PremiumHours FROM PRDetail WHERE TransID = ? ORDER BY DETAILID";
constexpr const char* kDeductionsSql =
    "SELECT DEDNUMBER, AMOUNT, EMPLOYERAMOUNT FROM PRTDed WHERE TRANSID = ?";

std::string database() {
    return join_path(company().folder.path().string(), data::kDatabaseFileName);
}

// The rows the summary reads, read raw: every paycheck, and its deductions and distribution lines
// by its id. Kept for comparison with earlier figures: it decodes one column of each line where
// the summary takes 22, so it is not the summary's anchor (the read below is).
void BM_RawReadOfTheSummarysRows(benchmark::State& state) {
    (void)company();
    sqlite3* db = qal::testing::open_as_product(database());
    sqlite3_stmt *checks = nullptr, *lines = nullptr, *deds = nullptr;
    sqlite3_prepare_v2(db, kPaychecksSql, -1, &checks, nullptr);
    sqlite3_prepare_v2(db, kLinesSql, -1, &lines, nullptr);
    sqlite3_prepare_v2(db, kDeductionsSql, -1, &deds, nullptr);
    for (auto _ : state) {
        std::int64_t sum = 0;
        sqlite3_reset(checks);
        while (sqlite3_step(checks) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(checks, 0);
            for (int c = 7; c < 18; ++c) sum += sqlite3_column_int64(checks, c);
            for (sqlite3_stmt* s : {lines, deds}) {
                sqlite3_reset(s);
                sqlite3_bind_int64(s, 1, id);
                while (sqlite3_step(s) == SQLITE_ROW) sum += sqlite3_column_int64(s, 2);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    for (sqlite3_stmt* s : {checks, lines, deds}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheSummarysRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fair anchor: the same rows with every column the summary takes, decoded into plain values
// as a reader of this report would hold them (amounts as scaled integers, texts as strings, the
// three floating-point withholdings as doubles), and read as the summary reads a year: each file
// in one pass by paycheck id, each line and deduction finding its paycheck by id. The summary's
// goal is twice this read.
void BM_RawReadOfTheSummarysColumns(benchmark::State& state) {
    (void)company();
    sqlite3* db = qal::testing::open_as_product(database());
    sqlite3_stmt *checks = nullptr, *lines = nullptr, *deds = nullptr;
    sqlite3_prepare_v2(db, kPaychecksSql, -1, &checks, nullptr);
    sqlite3_prepare_v2(
        db,
        "SELECT TransID, State, StateWith, SDIWithheld, UnempState, StateUnempAccr, StateUnempWith,"
        " Locality, LocWith, Locality2, Loc2With, WCState, WCID, WCEmplr, WCEmple, LBState, LiabID,"
        " LBEmplr, LBEmple, RegHours, OvtHours, PremiumHours FROM PRDetail ORDER BY TransID, DETAILID",
        -1, &lines, nullptr);
    sqlite3_prepare_v2(db, "SELECT TRANSID, DEDNUMBER, AMOUNT, EMPLOYERAMOUNT FROM PRTDed ORDER BY TRANSID",
                       -1, &deds, nullptr);
    struct Line {
        std::string texts[8];  // State, UnempState, Locality, Locality2, WCState, WCID, LBState, LiabID
        double withheld[3];    // StateWith, LocWith, Loc2With
        std::int64_t amounts[10];
    };
    const auto text = [](sqlite3_stmt* s, int c, std::string& out) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        out.assign(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, c)));
    };
    constexpr int kText[8] = {1, 4, 7, 9, 11, 12, 15, 16};
    constexpr int kReal[3] = {2, 8, 10};
    constexpr int kAmount[10] = {3, 5, 6, 13, 14, 17, 18, 19, 20, 21};
    std::vector<std::array<std::int64_t, 18>> paychecks;
    std::unordered_map<std::int64_t, std::size_t> at;
    Line l;
    for (auto _ : state) {
        std::int64_t sum = 0;
        double withheld = 0;
        paychecks.clear();
        at.clear();
        sqlite3_reset(checks);
        while (sqlite3_step(checks) == SQLITE_ROW) {
            std::array<std::int64_t, 18>& p = paychecks.emplace_back();
            for (int c = 0; c < 18; ++c) p[static_cast<std::size_t>(c)] = sqlite3_column_int64(checks, c);
            at.emplace(p[0], paychecks.size() - 1);
        }
        sqlite3_reset(lines);
        while (sqlite3_step(lines) == SQLITE_ROW) {
            const auto owner = at.find(sqlite3_column_int64(lines, 0));
            if (owner == at.end()) continue;
            for (int i = 0; i < 8; ++i) text(lines, kText[i], l.texts[i]);
            for (int i = 0; i < 3; ++i) l.withheld[i] = sqlite3_column_double(lines, kReal[i]);
            for (int i = 0; i < 10; ++i) l.amounts[i] = sqlite3_column_int64(lines, kAmount[i]);
            sum += paychecks[owner->second][1];
            for (const std::string& t : l.texts) sum += static_cast<std::int64_t>(t.size());
            for (const std::int64_t a : l.amounts) sum += a;
            withheld += l.withheld[0] + l.withheld[1] + l.withheld[2];
        }
        sqlite3_reset(deds);
        while (sqlite3_step(deds) == SQLITE_ROW) {
            const auto owner = at.find(sqlite3_column_int64(deds, 0));
            if (owner == at.end()) continue;
            sum +=
                sqlite3_column_int64(deds, 1) + sqlite3_column_int64(deds, 2) + sqlite3_column_int64(deds, 3);
        }
        for (const auto& p : paychecks)
            for (std::size_t c = 7; c < 18; ++c) sum += p[c];
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(withheld);
    }
    for (sqlite3_stmt* s : {checks, lines, deds}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheSummarysColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SummaryInDetailWithEverySection(benchmark::State& state) {
    const std::uint32_t id = company().definition;
    framework::ScriptedSession session;
    SessionScope scope(session);
    session.on_window("PrintPayrollSummaryReport", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{};
    });
    for (auto _ : state) {
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
        (void)ProcedureTable::instance().call("PrintPayrollSummaryReport");
    }
    if (pages == 0) state.SkipWithError("the summary printed nothing");
}
BENCHMARK(BM_SummaryInDetailWithEverySection)->Unit(benchmark::kMillisecond)->UseRealTime();

// The paychecks of the window's 17 periods, read raw.
void BM_RawReadOfTheWindowsRows(benchmark::State& state) {
    (void)company();
    sqlite3* db = qal::testing::open_as_product(database());
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT FPPosted, PeriodEndDate, Federal, SSWithheld, SSAccrued, MCWithheld, MCAccrued,"
        " FedUnemp FROM PRTrans WHERE FPPosted BETWEEN ? AND ? ORDER BY FPPosted",
        -1, &rows, nullptr);
    for (auto _ : state) {
        std::int64_t sum = 0;
        sqlite3_reset(rows);
        sqlite3_bind_int(rows, 1, kCurrentPeriod - 13);
        sqlite3_bind_int(rows, 2, kCurrentPeriod + 3);
        while (sqlite3_step(rows) == SQLITE_ROW)
            for (int c = 2; c < 8; ++c) sum += sqlite3_column_int64(rows, c);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheWindowsRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows with every column the window shows decoded and held, as a list holds its rows:
// the period end and the six amounts. The old read above leaves the period end undecoded.
void BM_RawReadOfTheWindowsColumns(benchmark::State& state) {
    (void)company();
    sqlite3* db = qal::testing::open_as_product(database());
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT PeriodEndDate, Federal, SSWithheld, SSAccrued, MCWithheld, MCAccrued, FedUnemp FROM PRTrans"
        " WHERE FPPosted BETWEEN ? AND ? ORDER BY FPPosted",
        -1, &rows, nullptr);
    std::vector<std::array<std::int64_t, 7>> held;
    for (auto _ : state) {
        held.clear();
        sqlite3_reset(rows);
        sqlite3_bind_int(rows, 1, kCurrentPeriod - 13);
        sqlite3_bind_int(rows, 2, kCurrentPeriod + 3);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::array<std::int64_t, 7>& r = held.emplace_back();
            for (int c = 0; c < 7; ++c) r[static_cast<std::size_t>(c)] = sqlite3_column_int64(rows, c);
        }
        benchmark::DoNotOptimize(held.data());
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOfTheWindowsColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the window (its list read and sorted) and closing it; then Tag All with its totals.
void BM_PayFederalTaxes(benchmark::State& state, bool tag_all) {
    (void)company();
    framework::ScriptedSession session;
    SessionScope scope(session);
    double seconds = 0;
    int rows = 0;
    session.on_window("PayFederalTaxes", [&](framework::WindowDriver& d) {
        rows = d.rows("?PAYPERIODLIST");
        const auto start = std::chrono::steady_clock::now();
        if (tag_all) d.press("?TAGALL");
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        d.press("?CLOSE");
    });
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        (void)ProcedureTable::instance().call("PayFederalTaxes");
        const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(tag_all ? seconds : whole);
    }
    if (rows == 0) state.SkipWithError("the window listed nothing");
    state.counters["rows"] = rows;
}
BENCHMARK_CAPTURE(BM_PayFederalTaxes, Open, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_PayFederalTaxes, TagAll, true)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
