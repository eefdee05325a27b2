// The Florida, Massachusetts and Oklahoma wage files of 2,500, 10,000 and 40,000 employees (each
// employee with a state row and the year's prior figures in each of the three states, and a
// paycheck a month of the quarter), each written whole through its writer, beside a raw anchor in
// the same process, the two in turn round after round: raw SQLite on an open connection (opened as
// the product opens it, its statements prepared before the first timing) reading the columns the
// file takes by the same keys (the state's employees and each one's quarter figures; as the
// product reads them, their rows in one pass of PREmp, their paychecks in one walk by employee and
// for Oklahoma those paychecks' lines in one walk by paycheck), then as many records of the
// layout's width formatted with snprintf, written owner-only, synced and renamed into place.
// Each round the product's file is read back (its employee records and their wages against the
// figures the company was made with) and the anchor's file must be as long. Counters: product_ms,
// anchor_ms, x_raw_sqlite (medians and ranges), peak_MB of the product's runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/W2ErrorQ.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/session.h"
#include "reports/quarterly/wagefiles/StateWageFile.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
using reports::quarterly::wagefiles::WageFileEnd;
using reports::quarterly::wagefiles::WageFileInput;

constexpr int kWageFileBaseEmployees = 2'500;
constexpr std::uint16_t kStateFileYear = 2024;
constexpr std::uint8_t kWageFileQuarter = 2;
constexpr const char* kStateFileStates[] = {"FL", "MA", "OK"};

// The quarter's gross and unemployment wages of employee e in every state, in dollars.
std::int64_t wage_file_gross(int e) {
    return 2500 + e % 3000;
}
std::int64_t wage_file_unemployment(int e) {
    return 2000 + e % 2000;
}

struct StateFileCompany {
    qal::testing::TempFolder folder;
    int employees = 0;
};

// A company of that many employees signed in to, its rows written in batches.
std::unique_ptr<StateFileCompany> make_wage_file_company(int employees) {
    auto made = std::make_unique<StateFileCompany>();
    made->employees = employees;
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.company_name = "Bench Builders";
    who.data_path = made->folder.path().string();
    who.app_data_folder = who.data_path;
    who.ini_path = who.data_path;
    if (sign_in(who) != 0) std::abort();
    data::Transaction t({&Access_Systems(), &Access_PRState(), &Access_GLFISCAL(), &Access_PREmp(),
                         &Access_PREmpS(), &Access_PRPriorS(), &Access_PRTrans()},
                        60);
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
    data::InsertBatch emps(Access_PREmp()), states(Access_PREmpS()), priors(Access_PRPriorS()),
        checks(Access_PRTrans());
    for (int e = 1; e <= employees; ++e) {
        const auto id = static_cast<std::uint32_t>(e);
        if (Access_PREmp().PrimeRecord() != data::Level::Benign) std::abort();
        PRE.EmployeeID = id;
        PRE.LastName = "Employee" + std::to_string(e);
        PRE.FirstName = "First";
        PRE.Middle = "M";
        PRE.SSN = 100'000'000 + e;
        PRE.Status = 1;
        if (emps.Add() != data::Level::Benign) std::abort();
        for (const char* s : kStateFileStates) {
            if (Access_PREmpS().PrimeRecord() != data::Level::Benign) std::abort();
            PRES.EmployeeID = id;
            PRES.StateID = s;
            if (states.Add() != data::Level::Benign) std::abort();
            if (Access_PRPriorS().PrimeRecord() != data::Level::Benign) std::abort();
            PRPS.EmployeeID = id;
            PRPS.StateID = s;
            PRPS.EarningsYear = kStateFileYear;
            PRPS.Q2StateGrossUser = Decimal(wage_file_gross(e));
            PRPS.Q2UnemploymentWagesUser = Decimal(wage_file_unemployment(e));
            if (priors.Add() != data::Level::Benign) std::abort();
        }
        for (std::uint16_t month = 4; month <= 6; ++month) {
            if (Access_PRTrans().PrimeRecord() != data::Level::Benign) std::abort();
            PRTR.EmployeeID = id;
            PRTR.Paid = 2;
            PRTR.FPPaid = month;
            PRTR.PeriodEndDate = make_date(month, 14, kStateFileYear);
            PRTR.CheckDate = PRTR.PeriodEndDate + 4;
            if (checks.Add() != data::Level::Benign) std::abort();
        }
    }
    for (auto* b : {&emps, &states, &priors, &checks})
        if (b->Flush() != data::Level::Benign) std::abort();
    t.Commit();
    // The file of the quarter made at its end, as a clerk makes it.
    CURRENTFISCALPERIOD = 6;
    return made;
}

// Where each state's file keeps its employee records: the record's kind, its width and the
// positions of the gross wages.
struct WageFileLayout {
    const char* state;
    WageFileEnd (*writer)(const WageFileInput&);
    std::string_view kind;
    int width;  // characters of data; CR LF follows
    int gross_from, gross_width;
};
constexpr WageFileLayout kWageFileLayouts[] = {
    {"FL", &reports::quarterly::wagefiles::WriteFloridaWageFile, "RS", 512, 203, 11},
    {"MA", &reports::quarterly::wagefiles::WriteMassachusettsWageFile, "S", 275, 53, 11},
    {"OK", &reports::quarterly::wagefiles::WriteOklahomaWageFile, "S", 275, 64, 14}};

// What is wrong with the file: its employee records and the sum of their gross wages against the
// company's figures (every employee has wages in the quarter); empty when it holds.
std::string wage_file_check(const std::string& path, const WageFileLayout& layout, int employees) {
    const auto read = read_binary(path);
    if (!read.result.ok()) return "no file";
    const std::string& bytes = read.bytes;
    const auto line = static_cast<std::size_t>(layout.width) + 2;
    if (bytes.size() % line != 0) return "a record that is not " + std::to_string(line) + " bytes long";
    long records = 0;
    std::int64_t cents = 0;
    for (std::size_t at = 0; at < bytes.size(); at += line) {
        if (bytes.compare(at + line - 2, 2, "\r\n") != 0) return "a record without its CR LF";
        const std::string_view record(bytes.data() + at, static_cast<std::size_t>(layout.width));
        const std::string_view kind = record.substr(0, layout.kind.size());
        if (kind != layout.kind) continue;
        ++records;
        cents += std::atoll(std::string(record.substr(static_cast<std::size_t>(layout.gross_from - 1),
                                                      static_cast<std::size_t>(layout.gross_width)))
                                .c_str());
    }
    std::int64_t expected = 0;
    for (int e = 1; e <= employees; ++e) expected += wage_file_gross(e) * 100;
    if (records != employees || cents != expected)
        return std::to_string(records) + " employee records with " + std::to_string(cents) +
               " cents of gross wages, not " + std::to_string(employees) + " with " +
               std::to_string(expected);
    return {};
}

// Raw SQLite reading what the state's file reads and writing as many records as the product's
// file holds, each formatted with snprintf from the rows read.
class RawWageFile {
  public:
    RawWageFile(const StateFileCompany& company, const WageFileLayout& layout)
        : layout_(layout), file_(company.folder.path() / "anchor-wages.txt") {
        db_ = testing::open_as_product((company.folder.path() / data::kDatabaseFileName).string());
        employer_ = prepare("SELECT FedTaxID, ADDRESS1, ADDRESS2, CITY, STATE, ZIP FROM Systems LIMIT 1");
        state_ = prepare("SELECT TaxID, UnempEmployerRate, UnempEmployeeRate FROM PRState WHERE StateID = ?");
        periods_ = prepare(
            "SELECT FiscalPeriod, Quarter, StartDate, EndDate FROM GLFISCAL WHERE FiscalPeriod <= ? "
            "ORDER BY FiscalPeriod DESC");
        ids_ = prepare("SELECT EmployeeID FROM PREmpS WHERE StateID = ? ORDER BY StateID, rowid");
        figures_ = prepare(
            "SELECT Q2StateGrossUser, Q2UnemploymentWagesUser FROM PRPriorS WHERE EmployeeID = ? AND "
            "StateID = ? AND EarningsYear = ?");
        employee_ = prepare(
            "SELECT EmployeeID, SSN, FirstName, Middle, LastName, Suffix, PayPeriods, HireDate, "
            "TerminationDate, Executive, Status FROM PREmp");
        checks_ = prepare(
            "SELECT EmployeeID, Paid, FPPaid, PeriodEndDate, TransID, Voided FROM PRTrans WHERE EmployeeID "
            "BETWEEN ? AND ? ORDER BY EmployeeID, rowid");
        lines_ = prepare(
            "SELECT TransID, State FROM PRDetail WHERE TransID BETWEEN ? AND ? ORDER BY TransID, DetailID");
    }
    ~RawWageFile() {
        for (sqlite3_stmt* s : {employer_, state_, periods_, ids_, figures_, employee_, checks_, lines_})
            sqlite3_finalize(s);
        sqlite3_close(db_);
        std::filesystem::remove(file_);
    }
    RawWageFile(const RawWageFile&) = delete;
    RawWageFile& operator=(const RawWageFile&) = delete;

    // One reading and file of as many records as the product's file holds; answers its seconds.
    double seconds(long records) {
        const double taken = testing::seconds_of([&] { write(records); });
        const auto line = static_cast<std::uintmax_t>(layout_.width) + 2;
        if (std::filesystem::file_size(file_) != static_cast<std::uintmax_t>(records) * line) std::abort();
        return taken;
    }

  private:
    struct Employee {
        std::int64_t ssn = 0, gross = 0, unemployment = 0;
        std::string first, middle, last;
        int months_paid = 0;
    };

    sqlite3_stmt* prepare(const char* sql) { return testing::prepare_or_abort(db_, sql); }
    static std::string text_of(sqlite3_stmt* s, int i) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
    }

    void write(long records) {
        // The employer and the state.
        std::string employer;
        if (sqlite3_step(employer_) == SQLITE_ROW) employer = text_of(employer_, 0) + text_of(employer_, 3);
        sqlite3_reset(employer_);
        sqlite3_bind_text(state_, 1, layout_.state, -1, SQLITE_STATIC);
        std::string tax_id;
        if (sqlite3_step(state_) == SQLITE_ROW) tax_id = text_of(state_, 0);
        sqlite3_reset(state_);
        // The quarter's months, from the current period back.
        std::vector<std::int64_t> months;
        sqlite3_bind_int64(periods_, 1, CURRENTFISCALPERIOD);
        while (sqlite3_step(periods_) == SQLITE_ROW && months.size() < 3)
            if (sqlite3_column_int64(periods_, 1) == kWageFileQuarter &&
                sqlite3_column_int64(periods_, 2) != sqlite3_column_int64(periods_, 3))
                months.push_back(sqlite3_column_int64(periods_, 0));
        sqlite3_reset(periods_);

        // The state's employees with their quarter figures, names and paychecks.
        std::vector<std::int64_t> ids;
        sqlite3_bind_text(ids_, 1, layout_.state, -1, SQLITE_STATIC);
        while (sqlite3_step(ids_) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(ids_, 0));
        sqlite3_reset(ids_);
        if (layout_.kind != "S" || std::string_view(layout_.state) == "OK") read_checks(ids, months);
        read_names(ids);
        std::vector<Employee> employees;
        employees.reserve(ids.size());
        for (const std::int64_t id : ids) {
            Employee e;
            sqlite3_bind_int64(figures_, 1, id);
            sqlite3_bind_text(figures_, 2, layout_.state, -1, SQLITE_STATIC);
            sqlite3_bind_int64(figures_, 3, kStateFileYear);
            const bool found = sqlite3_step(figures_) == SQLITE_ROW;
            if (found) {
                e.gross = sqlite3_column_int64(figures_, 0);
                e.unemployment = sqlite3_column_int64(figures_, 1);
            }
            sqlite3_reset(figures_);
            if (!found || (e.gross == 0 && e.unemployment == 0)) continue;
            if (const auto name = names_.find(id); name != names_.end()) {
                e.ssn = name->second.ssn;
                e.first = std::move(name->second.first);
                e.middle = std::move(name->second.middle);
                e.last = std::move(name->second.last);
            }
            if (const auto paid = months_paid_.find(id); paid != months_paid_.end())
                e.months_paid = paid->second;
            employees.push_back(std::move(e));
        }
        read_lines();

        // The records: the head and totals records blank after their kind, an employee record each.
        std::string out;
        const auto width = static_cast<std::size_t>(layout_.width);
        out.reserve(static_cast<std::size_t>(records) * (width + 2));
        char line[600];
        std::int64_t total = 0;
        long written = 0;
        const auto put = [&](int n) {
            std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%*s", layout_.width - n, "");
            out.append(line, width).append("\r\n");
            ++written;
        };
        const long heads = records - static_cast<long>(employees.size());
        for (long h = 0; h < heads - 1; ++h)
            put(std::snprintf(line, sizeof line, "%-2.2s%-9.9s%-57.57s%-20.20s", "RE", employer.c_str(),
                              employer.c_str(), tax_id.c_str()));
        for (const Employee& e : employees) {
            total += e.gross;
            put(std::snprintf(line, sizeof line,
                              "%-2.2s%09lld%-15.15s%-15.15s%-20.20s%011lld%011lld%-20.20s%d",
                              layout_.kind.data(), static_cast<long long>(e.ssn), e.first.c_str(),
                              e.middle.c_str(), e.last.c_str(), static_cast<long long>(e.gross),
                              static_cast<long long>(e.unemployment), tax_id.c_str(), e.months_paid));
        }
        if (heads > 0)
            put(std::snprintf(line, sizeof line, "%-2.2s%015lld%07ld", "RT", static_cast<long long>(total),
                              static_cast<long>(employees.size())));
        if (written != records) std::abort();

        // Written whole: owner-only from creation, synced, renamed into place.
        const std::filesystem::path work = file_.string() + ".new";
        const int fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size()) ||
            ::fsync(fd) != 0)
            std::abort();
        ::close(fd);
        if (::rename(work.c_str(), file_.c_str()) != 0) std::abort();
        const int folder = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::fsync(folder) != 0) std::abort();
        ::close(folder);
    }

    // The employees' rows in one pass of the file, as the product reads them when the state's
    // employees are most of the company's.
    void read_names(const std::vector<std::int64_t>& ids) {
        names_.clear();
        std::vector<std::int64_t> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        while (sqlite3_step(employee_) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(employee_, 0);
            if (!std::binary_search(sorted.begin(), sorted.end(), id)) continue;
            Employee& e = names_[id];
            e.ssn = sqlite3_column_int64(employee_, 1);
            e.first = text_of(employee_, 2);
            e.middle = text_of(employee_, 3);
            e.last = text_of(employee_, 4);
        }
        sqlite3_reset(employee_);
    }

    // The employees' paychecks of the quarter in one walk by employee, as the product reads them
    // (Florida: each not voided; Oklahoma: each paid in a month of the quarter, then its lines'
    // states).
    void read_checks(const std::vector<std::int64_t>& ids, const std::vector<std::int64_t>& months) {
        months_paid_.clear();
        if (ids.empty()) return;
        std::vector<std::int64_t> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        sqlite3_bind_int64(checks_, 1, sorted.front());
        sqlite3_bind_int64(checks_, 2, sorted.back());
        while (sqlite3_step(checks_) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(checks_, 0);
            if (!std::binary_search(sorted.begin(), sorted.end(), id)) continue;
            if (std::string_view(layout_.state) == "FL") {
                if (sqlite3_column_int64(checks_, 5) == 0 && sqlite3_column_int64(checks_, 3) > 0)
                    ++months_paid_[id];
                continue;
            }
            if (sqlite3_column_int64(checks_, 1) == 0) continue;
            for (const std::int64_t m : months)
                if (sqlite3_column_int64(checks_, 2) == m) trans_.push_back(sqlite3_column_int64(checks_, 4));
        }
        sqlite3_reset(checks_);
    }

    // Oklahoma: the lines of every check collected, in one walk by paycheck from the first to the
    // last, their states looked at for the checks collected.
    void read_lines() {
        if (trans_.empty()) return;
        std::sort(trans_.begin(), trans_.end());
        sqlite3_bind_int64(lines_, 1, trans_.front());
        sqlite3_bind_int64(lines_, 2, trans_.back());
        while (sqlite3_step(lines_) == SQLITE_ROW)
            if (std::binary_search(trans_.begin(), trans_.end(), sqlite3_column_int64(lines_, 0)) &&
                text_of(lines_, 1) == "OK")
                ++lines_in_state_;
        sqlite3_reset(lines_);
        trans_.clear();
    }

    const WageFileLayout& layout_;
    std::filesystem::path file_;
    std::vector<std::int64_t> trans_;                    // Oklahoma: the checks whose lines are read
    std::unordered_map<std::int64_t, int> months_paid_;  // Florida: paychecks of each employee
    std::unordered_map<std::int64_t, Employee> names_;   // SSN and names of each employee
    long lines_in_state_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt *employer_ = nullptr, *state_ = nullptr, *periods_ = nullptr, *ids_ = nullptr,
                 *figures_ = nullptr, *employee_ = nullptr, *checks_ = nullptr, *lines_ = nullptr;
};

// The company of the size last asked for, made anew when the size changes (the cases run size
// by size).
StateFileCompany& wage_file_company(int employees) {
    static std::unique_ptr<StateFileCompany> current;
    // The new one signed in to before the last one's folder goes.
    if (!current || current->employees != employees) current = make_wage_file_company(employees);
    return *current;
}

// range(0): the size (1, 4, 16 times 2,500 employees); range(1): the state.
void BM_StateWageFile(benchmark::State& state) {
    const int employees = static_cast<int>(state.range(0)) * kWageFileBaseEmployees;
    const WageFileLayout& layout = kWageFileLayouts[state.range(1)];
    state.SetLabel(std::string(layout.state) + " " + std::to_string(employees) + " employees");
    const StateFileCompany& c = wage_file_company(employees);
    framework::ScriptedSession session;
    session.always_message("File Export is now complete.", 1u);
    SessionScope scope(session);
    WageFileInput in;
    in.year = kStateFileYear;
    in.quarter = kWageFileQuarter;
    in.account_number = "7654321";
    in.file_name = join_path(c.folder.path().string(), "wages.txt");
    in.contact_name = "PAT PAYROLL";
    in.contact_phone = "8505550100";
    RawWageFile raw(c, layout);
    testing::Peak peak;
    testing::run_paired(state, {.prepare = [&] { std::filesystem::remove(in.file_name); },
                                .product =
                                    [&] {
                                        double seconds = 0;
                                        const testing::Peak round = testing::peak_of([&] {
                                            seconds = testing::seconds_of([&] {
                                                if (layout.writer(in) != WageFileEnd::Written) std::abort();
                                            });
                                        });
                                        core::W2ErrorQ::Free();
                                        if (round.peak_mb >= peak.peak_mb) peak = round;
                                        return seconds;
                                    },
                                .check = [&] { return wage_file_check(in.file_name, layout, employees); },
                                .anchor =
                                    [&] {
                                        const auto line = static_cast<std::uintmax_t>(layout.width) + 2;
                                        return raw.seconds(static_cast<long>(
                                            std::filesystem::file_size(in.file_name) / line));
                                    },
                                .ratio_name = "x_raw_sqlite"});
    state.counters["employees"] = employees;
    testing::put_peak(state, peak, employees, "employee");
}
// Size by size, the three states at each; the smallest alone in the one-round test.
void wage_file_sizes_and_states(benchmark::internal::Benchmark* b) {
    for (const int x : {1, 4, 16}) {
        if (x > 1 && testing::once()) break;
        for (int s = 0; s < 3; ++s) b->Args({x, s});
    }
}
BENCHMARK(BM_StateWageFile)
    ->Apply(wage_file_sizes_and_states)
    ->ArgNames({"x", "state"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(5))
    ->UseManualTime();

}  // namespace
