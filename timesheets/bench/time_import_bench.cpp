// A time clock's file of 50,000 lines (500 employees, 100 lines each) previewed and imported into
// an empty batch, beside raw SQLite reading each line's employee and writing the same rows; lines
// naming employees by name only, found through the in-memory index; and each payroll-service
// export of a 10,000-line batch. Lines per second are reported; the goal is within 3x of raw
// SQLite, and each export under a second.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/import/PostTimeImport.h"
#include "timesheets/transfer/import/TimeImportRows.h"

namespace qal::transfer {
namespace {

// Measures how fast a clock's file goes through preview and import, against the same rows written
// by prepared SQLite statements, and how fast a posted batch goes out through the export windows.
// The benchmarks share one company, built on first use together with its two clock files, and each
// import adds to that company's tables. An import loads the file into rows, settles the hours on
// those rows and then posts them into a batch made for that round. The exports instead reuse a
// single batch, filled once and then tagged again before each round. Records pass through global
// buffers such as PRB and PRE, so a buffer is filled just before the call that uses it.
constexpr int kEmployees = 500;
constexpr int kLinesEach = 100;
constexpr int kLines = kEmployees * kLinesEach;
constexpr const char* kWageAccount = "5000";
constexpr int kExportLines = 10'000;

// State kept for the whole run. next_batch only counts up, so a batch number is not handed out
// twice; export_batch stays 0 until the export batch is made, which works as a marker because
// numbering starts at 1.
struct BenchCompany {
    qal::testing::TempFolder folder;
    std::string by_id, by_name;
    std::uint16_t next_batch = 1;
    std::uint16_t export_batch = 0;
};

// Each employee gets 100 lines, dated by the line's number n: n = 0 gives 1/1/2026, n = 28 gives
// 2/1/2026 and n = 99 gives 4/16/2026. Days stop at 28, so every date exists in its month. The
// description holds a comma and is therefore quoted, which makes the reader handle quoted fields
// too.
void write_time_file(const std::string& file, bool names) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int e = 1; e <= kEmployees; ++e)
        for (int n = 0; n < kLinesEach; ++n) {
            // A line starts either with two columns, as in Pat,Worker7, or with the one column 7.
            // definition() has to list its columns to match.
            if (names)
                out << "Pat,Worker" << e;
            else
                out << e;
            // a day of its own per line, so that no two lines merge
            out << ',' << 1 + n / 28 << '/' << 1 + n % 28 << "/2026," << (n % 3 == 0 ? "8.5" : "4")
                << ",\"Framing, east wing\"\r\n";
        }
}

// Built inside the initializer of a static, so the first caller pays for it and later callers get
// the same company. Callers fetch it before their timed loop, which keeps the setup out of the
// figures. Any failed step aborts, since no figure would mean anything on a half-made company.
BenchCompany& bench_company() {
    static BenchCompany* c = [] {
        auto* made = new BenchCompany;
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BENCH";
        who.data_path = made->folder.path().string();
        who.ini_path = (made->folder.path() / "qalpr.ini").string();
        if (sign_in(who) != 0) std::abort();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        if (Access_UserFile().TryInsert() != data::Level::Benign) std::abort();
        EXECPR = 1;
        Access_Systems().Clear();
        SYS.REGULARHOURLIMIT = Decimal(40);
        if (Access_Systems().TryInsert() != data::Level::Benign) std::abort();
        GLM = GLMasterRecord{};
        GLM.Account = kWageAccount;
        GLM.Description = "Field wages";
        if (Access_GLMaster().TryInsert() != data::Level::Benign) std::abort();
        {
            auto& emp = Access_PREmp();
            // One transaction around all 500 inserts, so that they are committed together rather
            // than one by one.
            data::Transaction t({&emp}, 5);
            for (int i = 1; i <= kEmployees; ++i) {
                PRE = PREmpRecord{};
                PRE.EmployeeID = static_cast<std::uint32_t>(i);
                PRE.FirstName = "Pat";
                PRE.LastName = "Worker" + std::to_string(i);
                // The full name joins the same first and last names that the by-name file carries,
                // so line Pat,Worker7 has exactly one employee to find.
                PRE.FullName = "Pat Worker" + std::to_string(i);
                PRE.PayType = "Hourly";
                PRE.RegularRate = 25;
                PRE.PayPeriods = Decimal(52);
                PRE.Status = 1;
                PRE.DefaultAccount = kWageAccount;  // the lines the clock gives no account take it
                if (emp.TryInsert() != data::Level::Benign) std::abort();
            }
            if (t.Commit() != data::Level::Benign) std::abort();
        }
        made->by_id = (made->folder.path() / "clock.csv").string();
        made->by_name = (made->folder.path() / "clock_names.csv").string();
        write_time_file(made->by_id, false);
        write_time_file(made->by_name, true);
        return made;
    }();
    return *c;
}

TimeImportDefinition definition(const std::string& file, bool names) {
    TimeImportDefinition d;
    d.Title = "Bench clock";
    d.File = file;
    d.Format = 'C';
    d.DateFormat = "MM/DD/YYYY";
    // The layout lists the file's columns from left to right: '<' falls on Pat and '>' on Worker7,
    // or 'E' on the employee number, followed by the date, the hours and the description. A change
    // to write_time_file must be repeated here.
    if (names)
        d.Layout = {{'<', 0}, {'>', 0}, {'D', 0}, {'R', 0}, {'5', 0}};
    else
        d.Layout = {{'E', 0}, {'D', 0}, {'R', 0}, {'5', 0}};
    return d;
}

// Leaves the new record in PRB as well as returning its number. The counter is shared by the
// imports and the export batch, so each of them starts with a batch of its own.
std::uint16_t new_batch() {
    auto& c = bench_company();
    PRB = PRBatchRecord{};
    PRB.BatchID = c.next_batch++;
    PRB.Description = "Bench import";
    if (Access_PRBatch().TryInsert() != data::Level::Benign) std::abort();
    return PRB.BatchID;
}

void import_file(benchmark::State& state, bool names) {
    auto& c = bench_company();
    const auto d = definition(names ? c.by_name : c.by_id, names);
    framework::ScriptedSession session;
    session.always_message("", "OK");
    SessionScope scope(session);
    for (auto _ : state) {
        // Making the batch is setup, so the clock is stopped for it; the load, the settling and
        // the posting are all timed.
        state.PauseTiming();
        const auto batch = new_batch();
        state.ResumeTiming();
        auto preview = LoadImportFile(d);
        // A preview that dropped lines would look faster than it is, so anything but 50,000 rows
        // ends the benchmark with an error instead of a figure.
        if (preview.failed || preview.rows.size() != static_cast<std::size_t>(kLines)) {
            state.SkipWithError("the preview lost lines");
            return;
        }
        PostedTime posted;
        (void)SettleImportedHours(preview.rows, d, make_date(12, 31, 2026));
        // Success alone is not enough: the count of lines posted must also be 50,000, or the rate
        // below would credit lines that were not written.
        if (!PostImportedTime(preview.rows, d, batch, make_date(12, 31, 2026), preview, posted) ||
            posted.lines != kLines) {
            state.SkipWithError("the import did not write every line");
            return;
        }
    }
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(kLines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The preview alone: the file read, each line's employee found, completed and checked.
void BM_PreviewOnly(benchmark::State& state) {
    auto& c = bench_company();
    const auto d = definition(c.by_id, false);
    framework::ScriptedSession session;
    session.always_message("", "OK");
    SessionScope scope(session);
    // Nothing is posted here, so no batch is needed. The row count is handed to DoNotOptimize so
    // that the result counts as used.
    for (auto _ : state) benchmark::DoNotOptimize(LoadImportFile(d).rows.size());
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(kLines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PreviewAndImport(benchmark::State& state) {
    import_file(state, false);
}
void BM_PreviewAndImportByName(benchmark::State& state) {
    import_file(state, true);
}

// A prepared insert of every column of a company table but its row number, each bound to its
// type's empty value until set by name.
class RawInsert {
  public:
    // Builds the insert from the table's own column list, so a column added to the table is picked
    // up here without an edit. Names and question marks grow in step: columns qal_row, A and B
    // give ("A", "B") values(?, ?).
    RawInsert(sqlite3* db, const std::string& table) {
        sqlite3_stmt* info = nullptr;
        sqlite3_prepare_v2(db, ("select name, type from pragma_table_info('" + table + "')").c_str(), -1,
                           &info, nullptr);
        std::string names, marks;
        while (sqlite3_step(info) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
            if (name == "qal_row") continue;
            types_.push_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
            // SQLite numbers parameters from 1, and the size after the push is that number.
            // Because qal_row is skipped, it can differ from the column's position in the table.
            index_[name] = static_cast<int>(types_.size());
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
            marks += marks.empty() ? "?" : ", ?";
        }
        sqlite3_finalize(info);
        const std::string sql = "insert into \"" + table + "\"(" + names + ") values(" + marks + ")";
        // A table name that does not exist yields no columns and so an insert that cannot be
        // prepared, which stops the run here.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert_, nullptr) != SQLITE_OK) std::abort();
    }
    ~RawInsert() { sqlite3_finalize(insert_); }
    // Call this before the set calls of each row. Resetting a statement keeps its bindings, so
    // without it a column not set this time would repeat the previous row's value.
    void clear() {
        for (std::size_t i = 0; i < types_.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            if (types_[i] == "TEXT")
                sqlite3_bind_text(insert_, at, "", 0, SQLITE_STATIC);
            else
                sqlite3_bind_int(insert_, at, 0);
        }
    }
    // The overloads take exactly a 64-bit integer, a double or a C string. A plain int would be
    // ambiguous between the first two, which is why callers write sqlite3_int64{emp}.
    void set(const char* name, sqlite3_int64 v) { sqlite3_bind_int64(insert_, at(name), v); }
    void set(const char* name, double v) { sqlite3_bind_double(insert_, at(name), v); }
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must stay alive
    // and unchanged until run() has stepped the statement.
    void set(const char* name, const char* v) { sqlite3_bind_text(insert_, at(name), v, -1, SQLITE_STATIC); }
    void run() {
        if (sqlite3_step(insert_) != SQLITE_DONE) std::abort();
        // The statement must be reset before it can take new bindings for the next row.
        sqlite3_reset(insert_);
    }

  private:
    // A misspelled column name aborts, rather than leaving the column at its empty value
    // unnoticed.
    int at(const char* name) const {
        const auto it = index_.find(name);
        if (it == index_.end()) std::abort();
        return it->second;
    }
    sqlite3_stmt* insert_ = nullptr;
    std::vector<std::string> types_;
    std::map<std::string, int> index_;
};

// The floor: per line, the employee read by id from the company's own PREmp, then the line and
// (per employee) a header written whole into the company's own PRTimDet and PRTimHd, with their
// keys, all in one transaction, through prepared statements of plain SQLite.
void BM_RawSqlite(benchmark::State& state) {
    auto& c = bench_company();
    const std::string db_file = join_path(c.folder.path().string(), data::kDatabaseFileName);
    sqlite3* db = qal::testing::open_as_product(db_file);
    // The company's database file may also be open through the product's own connection, so a lock
    // is waited for up to 5 seconds.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(
        db, "select FirstName, LastName, FullName, RegularRate, Status from PREmp where EmployeeID = ?", -1,
        &read, nullptr);
    RawInsert header(db, "PRTimHd"), line(db, "PRTimDet");
    // numbers far above the imports' own
    sqlite3_int64 next_header = 50'000'000, next_line = 50'000'000;
    for (auto _ : state) {
        // The name differs by round because next_header moves on by 500 each time: RAW50000000,
        // then RAW50000500.
        const std::string batch = "RAW" + std::to_string(next_header);
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_int64 hd = 0;
        for (int n = 0; n < kLines; ++n) {
            // Lines run in blocks of 100 per employee: n = 0 to 99 is employee 1, n = 100 starts
            // employee 2 and n = 49,999 is employee 500.
            const int emp = 1 + n / kLinesEach;
            sqlite3_bind_int(read, 1, emp);
            if (sqlite3_step(read) != SQLITE_ROW) std::abort();
            // Column 3, counted from 0, is RegularRate. It is taken before the reset, after which
            // the row can no longer be read.
            const double rate = sqlite3_column_double(read, 3);
            sqlite3_reset(read);
            // True on the first line of each block, so a round writes 500 headers; hd then ties
            // the block's other 99 lines to that header.
            if (n % kLinesEach == 0) {
                hd = ++next_header;
                header.clear();
                header.set("TimesheetID", hd);
                header.set("EmployeeID", sqlite3_int64{emp});
                header.set("BatchID", batch.c_str());
                header.set("TYPE", "T");
                header.run();
            }
            const double hours = n % 3 == 0 ? 8.5 : 4;
            line.clear();
            line.set("DetailID", ++next_line);
            line.set("TIMESHEETID", hd);
            line.set("EmployeeID", sqlite3_int64{emp});
            line.set("BATCHID", sqlite3_int64{1});
            line.set("Date", sqlite3_int64{n % kLinesEach});
            // Hours and earnings are stored as whole hundredths: 8.5 hours become 850, and at the
            // rate of 25 they earn 21250.
            line.set("REGHOURS", static_cast<sqlite3_int64>(hours * 100));
            line.set("REGRATE", rate);
            line.set("REGEARNINGS", static_cast<sqlite3_int64>(hours * rate * 100));
            line.set("Description", "Framing, east wing");
            line.set("DETAILTYPE", "G/L Account");
            line.set("GLAccount", "6000");
            line.run();
        }
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(kLines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A batch of 10,000 imported lines, tagged for the exports.
std::uint16_t export_batch() {
    auto& c = bench_company();
    // Made by whichever export asks first; the later ones reuse it.
    if (c.export_batch) return c.export_batch;
    framework::ScriptedSession session;
    session.always_message("", "OK");
    SessionScope scope(session);
    const auto d = definition(c.by_id, false);
    auto preview = LoadImportFile(d);
    // The file is in employee order, so the first 10,000 rows are all the lines of employees 1 to
    // 100.
    preview.rows.resize(kExportLines);
    c.export_batch = new_batch();
    PostedTime posted;
    (void)SettleImportedHours(preview.rows, d, make_date(12, 31, 2026));
    if (!PostImportedTime(preview.rows, d, c.export_batch, make_date(12, 31, 2026), preview, posted))
        std::abort();
    return c.export_batch;
}

void export_with(benchmark::State& state, const char* procedure) {
    // Fetched before this function's own session is set up and before the loop, so the import
    // behind it is not timed.
    const auto batch = export_batch();
    const std::string folder = bench_company().folder.path().string();
    framework::ScriptedSession session;
    session.always_message("", "OK");
    // Answers any launch request with an empty result, so nothing is opened on the machine while
    // the exports run.
    const LauncherScope nothing_opened([](const LaunchRequest&) { return LaunchResult{}; });
    const std::string csv = folder + "/bench_timesheets.csv";
    // The script that works the window when the procedure opens it. ExportTimesheets asks for a
    // file name and is left by Cancel; the other two ask for a folder and are closed, and only
    // ExportPaychex is given a company.
    session.on_window(procedure, [&](framework::WindowDriver& w) {
        if (std::string(procedure) == "ExportTimesheets") {
            w.type("?FILENAME", csv).check("?PREVIEW", false).check("?HEADER", true).press("?PROCEED");
            w.press("?CANCEL");
            return;
        }
        w.type("?FOLDER", folder);
        if (std::string(procedure) == "ExportPaychex") w.type("?COMPANY", "BENCH");
        w.press("?PROCEED");
        w.close();
    });
    SessionScope scope(session);
    for (auto _ : state) {
        // The tag queue is emptied and filled again each round, so exactly one batch is tagged
        // whatever the round before left behind.
        TAGQUE.free();
        TAGQUE.buffer().RecordID = batch;
        TAGQUE.add();
        PRB = PRBatchRecord{};
        PRB.BatchID = batch;
        (void)ProcedureTable::instance().call(procedure);
    }
    for (const auto& p : session.problems()) state.SkipWithError(p.c_str());
    // Only two of the exports have a file name known here; for ExportPaychex the name stays empty
    // and no lines are counted.
    const std::string written = std::string(procedure) == "ExportTimesheets" ? csv
                                : std::string(procedure) == "ExportADP"      ? folder + "/ADP_Time_Export.csv"
                                                                             : std::string();
    if (!written.empty()) {
        std::ifstream in(written);
        long lines = 0;
        for (std::string l; std::getline(in, l);) ++lines;
        state.counters["file lines"] = static_cast<double>(lines);
    }
    // The rate counts the batch's 10,000 lines, not the lines found in the file.
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kExportLines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_ExportADP(benchmark::State& state) {
    export_with(state, "ExportADP");
}
void BM_ExportPaychex(benchmark::State& state) {
    export_with(state, "ExportPaychex");
}
void BM_ExportTimesheets(benchmark::State& state) {
    export_with(state, "ExportTimesheets");
}

// The iteration count is set outright instead of being left to the library, because every import
// round adds another 50,000 lines to the shared company. Benchmarks normally run in the order
// registered, so the raw SQLite one comes before the imports have grown the tables.
BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));
BENCHMARK(BM_PreviewOnly)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));
BENCHMARK(BM_PreviewAndImport)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));
BENCHMARK(BM_PreviewAndImportByName)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));
BENCHMARK(BM_ExportADP)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));
BENCHMARK(BM_ExportPaychex)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));
BENCHMARK(BM_ExportTimesheets)->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(3));

}  // namespace
}  // namespace qal::transfer
