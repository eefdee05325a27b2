// A timesheet posting at 250, 1,000, 1,001 and 4,000 timesheets of 5, 10 and 40 lines, at the
// parts size (4,000 lines) and one timesheet past it, and at the most one part takes (999 x 5),
// beside raw SQLite doing the same reads and writes on an open connection: it reads the tables
// the posting reads its input from and makes exactly the row changes the posting made (its
// inserts, updates and deletes, found by comparing the company before and after), with
// statements prepared outside the timer, in one transaction. The two run in turn in one process,
// round after round, the posting on one connection kept open as in a clerk's session; the
// posting's output is checked every round and its own peak memory measured. Then the posting's
// peak for postings of several shapes (many short timesheets, fewer long ones), and its peak
// posting a union year of 32, 128, 512 and 1,024 employees at once (8,000 to 256,000 lines) on
// either backend, with the most its spill files held.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/spill_records.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/bench/rounds.h"
#include "testing/data/company_copy.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;
namespace fs = std::filesystem;

// The posting's peak, with the most its spill files held (as memory too when the temporary
// folder is a tmpfs).
struct PostingPeak {
    testing::Peak rss;
    double spill_mb = 0;
};

PostingPeak posting_peak() {
    reset_spilled_bytes_peak();
    PostingPeak p;
    p.rss = testing::peak_of([] { posting::PostingControl(); });
    p.spill_mb = static_cast<double>(spilled_bytes_peak()) / (1024.0 * 1024.0);
    return p;
}

void put_posting_peak(benchmark::State& state, const PostingPeak& p, double lines) {
    testing::put_peak(state, p.rss, lines, "line");
    state.counters["spill_peak_MB"] = p.spill_mb;
    if (spill_folder_in_memory()) state.counters["peak_with_spill_MB"] = p.rss.peak_mb + p.spill_mb;
}

bool sign_in_to(const fs::path& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    return sign_in(who) == 0;
}

// A company of one batch: a timesheet of `lines` hourly lines for each employee.
void make_company(const fs::path& folder, int employees, int lines_each) {
    if (!sign_in_to(folder) || !posting::sample::write_setup()) std::abort();
    data::Transaction t({}, 5);
    for (int e = 1; e <= employees; ++e) {
        posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 4 == 0;
        if (!posting::sample::write_employee(emp)) std::abort();
        std::vector<posting::sample::SampleLine> lines;
        for (int l = 0; l < lines_each; ++l) {
            posting::sample::SampleLine line;
            line.type = 1;
            line.hours = Decimal{4};
            line.rate = Decimal{18 + e % 9};
            line.state = l % 3 ? "TX" : "CA";
            if (l % 5 == 0) line.locality = "LA";
            lines.push_back(line);
        }
        if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(6, 14, 2024),
                                              lines))
            std::abort();
    }
    if (t.Commit() != data::Level::Benign) std::abort();
    data::close_thread_connection();
}

void copy_folder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) fs::copy_file(e.path(), to / e.path().filename());
}

sqlite3* open_db(const fs::path& path) {
    return testing::open_as_product(path.string());
}

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Rows packed in memory as the anchor binds them: per value a tag (0 null, 1 integer, 2 real,
// 3 text, 4 blob) and its bytes; a whole output of 160,000 lines stays some tens of MB.
struct PackedRows {
    std::string bytes;
    std::vector<std::size_t> starts;
    void add(sqlite3_stmt* s, int from) {
        starts.push_back(bytes.size());
        for (int c = from; c < sqlite3_column_count(s); ++c) {
            const int type = sqlite3_column_type(s, c);
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(s, c);
                bytes += '\1';
                bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(s, c);
                bytes += '\2';
                bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (type == SQLITE_NULL) {
                bytes += '\0';
            } else {
                const auto* t = static_cast<const char*>(sqlite3_column_blob(s, c));
                const auto n = static_cast<std::uint32_t>(sqlite3_column_bytes(s, c));
                bytes += type == SQLITE_TEXT ? '\3' : '\4';
                bytes.append(reinterpret_cast<const char*>(&n), sizeof n);
                if (n) bytes.append(t, n);
            }
        }
    }
    // Binds row r's values from parameter 1 on; answers the values bound.
    int bind(sqlite3_stmt* s, std::size_t r) const {
        const char* at = bytes.data() + starts[r];
        const char* end = bytes.data() + (r + 1 < starts.size() ? starts[r + 1] : bytes.size());
        int i = 0;
        while (at < end) {
            const char tag = *at++;
            ++i;
            if (tag == 1) {
                sqlite3_int64 v;
                std::memcpy(&v, at, sizeof v);
                at += sizeof v;
                sqlite3_bind_int64(s, i, v);
            } else if (tag == 2) {
                double v;
                std::memcpy(&v, at, sizeof v);
                at += sizeof v;
                sqlite3_bind_double(s, i, v);
            } else if (tag == 0) {
                sqlite3_bind_null(s, i);
            } else {
                std::uint32_t n;
                std::memcpy(&n, at, sizeof n);
                at += sizeof n;
                if (tag == 3)
                    sqlite3_bind_text(s, i, at, static_cast<int>(n), SQLITE_STATIC);
                else
                    sqlite3_bind_blob(s, i, at, static_cast<int>(n), SQLITE_STATIC);
                at += n;
            }
        }
        return i;
    }
};

// What the posting changed in one table: rows it inserted and rows it updated (each with its
// rowid first), rows it deleted.
struct TableChanges {
    std::string name;
    std::vector<std::string> columns;
    PackedRows inserted, updated;
    std::vector<sqlite3_int64> deleted;
};

// The row changes between the company before the posting and after it.
std::vector<TableChanges> changes_of(const fs::path& before, const fs::path& after) {
    sqlite3* db = open_db(after);
    sqlite3_exec(db, ("ATTACH " + std::string("'") + before.string() + "' AS p").c_str(), nullptr, nullptr,
                 nullptr);
    std::vector<std::string> tables;
    sqlite3_stmt* s =
        testing::prepare_or_abort(db,
                                  "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT "
                                  "LIKE 'sqlite%' AND sql NOT LIKE '%WITHOUT ROWID%' ORDER BY name");
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    std::vector<TableChanges> out;
    for (const std::string& t : tables) {
        TableChanges c;
        c.name = t;
        s = testing::prepare_or_abort(db, "SELECT name FROM pragma_table_info('" + t + "')");
        while (sqlite3_step(s) == SQLITE_ROW)
            c.columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        const std::string q = quoted(t);
        s = testing::prepare_or_abort(db, "SELECT rowid, * FROM main." + q +
                                              " WHERE rowid NOT IN (SELECT rowid FROM p." + q +
                                              ") ORDER BY rowid");
        while (sqlite3_step(s) == SQLITE_ROW) c.inserted.add(s, 0);
        sqlite3_finalize(s);
        s = testing::prepare_or_abort(db, "SELECT rowid, * FROM main." + q +
                                              " WHERE rowid IN (SELECT rowid FROM p." + q +
                                              ") EXCEPT SELECT rowid, * FROM p." + q + " ORDER BY 1");
        while (sqlite3_step(s) == SQLITE_ROW) c.updated.add(s, 0);
        sqlite3_finalize(s);
        s = testing::prepare_or_abort(db, "SELECT rowid FROM p." + q +
                                              " WHERE rowid NOT IN (SELECT rowid FROM main." + q +
                                              ") ORDER BY rowid");
        while (sqlite3_step(s) == SQLITE_ROW) c.deleted.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        if (!c.inserted.starts.empty() || !c.updated.starts.empty() || !c.deleted.empty())
            out.push_back(std::move(c));
    }
    sqlite3_close(db);
    return out;
}

// Puts the company's tables the posting changed (and its row-number counters) back as they were
// before it, through a connection of its own while the posting's stays open: the rows with their
// row numbers, so the next posting meets exactly the company the first one met.
void put_back(const fs::path& db_path, const fs::path& before, const std::vector<TableChanges>& changes) {
    sqlite3* db = open_db(db_path);
    const auto exec = [&](const std::string& sql) {
        char* why = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &why) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql.c_str(), why ? why : "");
            std::abort();
        }
    };
    exec("ATTACH '" + before.string() + "' AS p");
    exec("BEGIN IMMEDIATE");
    for (const TableChanges& c : changes) {
        std::string cols = "rowid";
        for (const std::string& col : c.columns) cols += "," + quoted(col);
        const std::string q = quoted(c.name);
        exec("DELETE FROM main." + q);
        exec("INSERT INTO main." + q + "(" + cols + ") SELECT " + cols + " FROM p." + q);
    }
    exec("DELETE FROM main.sqlite_sequence");
    exec("INSERT INTO main.sqlite_sequence SELECT * FROM p.sqlite_sequence");
    exec("COMMIT");
    exec("DETACH p");
    // The log emptied into the file, as a copied company opens.
    if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "checkpoint: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    sqlite3_close(db);
}

// Tables the posting reads its input from, whole: the batch's timesheets and lines, the
// employees with their states, localities and deductions.
const char* const kInputs[] = {"PRTimHd", "PRTimDet", "PREmp", "PREmpS", "PREmpL", "PREmpD"};

// Raw SQLite on an open connection to a copy of the company before the posting: its statements
// prepared, then timed: the input tables read (every value decoded), the changes made, committed.
class RawPosting {
  public:
    RawPosting(const fs::path& db_path, const std::vector<TableChanges>& changes) : changes_(changes) {
        db_ = open_db(db_path);
        for (const char* t : kInputs)
            reads_.push_back(testing::prepare_or_abort(db_, "SELECT * FROM " + quoted(t)));
        for (const TableChanges& c : changes_) {
            std::string cols = "rowid", marks = "?", sets;
            for (std::size_t i = 0; i < c.columns.size(); ++i) {
                cols += "," + quoted(c.columns[i]);
                marks += ",?";
                sets += (i ? "," : "") + quoted(c.columns[i]) + "=?" + std::to_string(i + 2);
            }
            Statements st;
            st.insert = testing::prepare_or_abort(
                db_, "INSERT INTO " + quoted(c.name) + "(" + cols + ") VALUES (" + marks + ")");
            st.update = testing::prepare_or_abort(
                db_, "UPDATE " + quoted(c.name) + " SET " + sets + " WHERE rowid=?1");
            st.remove = testing::prepare_or_abort(db_, "DELETE FROM " + quoted(c.name) + " WHERE rowid=?1");
            statements_.push_back(st);
        }
        begin_ = testing::prepare_or_abort(db_, "BEGIN IMMEDIATE");
        commit_ = testing::prepare_or_abort(db_, "COMMIT");
    }
    ~RawPosting() {
        for (auto* s : reads_) sqlite3_finalize(s);
        for (auto& st : statements_)
            for (auto* s : {st.insert, st.update, st.remove}) sqlite3_finalize(s);
        sqlite3_finalize(begin_);
        sqlite3_finalize(commit_);
        sqlite3_close(db_);
    }
    RawPosting(const RawPosting&) = delete;
    RawPosting& operator=(const RawPosting&) = delete;

    // Answers the seconds; false in ok when a statement failed.
    double run(bool& ok) {
        ok = true;
        const auto step = [&](sqlite3_stmt* s) {
            if (sqlite3_step(s) != SQLITE_DONE) ok = false;
            sqlite3_reset(s);
        };
        return testing::seconds_of([&] {
            step(begin_);
            for (auto* s : reads_) {
                testing::read_decoded(s, [](const auto&) {});
                sqlite3_reset(s);
            }
            for (std::size_t t = 0; t < changes_.size(); ++t) {
                const TableChanges& c = changes_[t];
                const Statements& st = statements_[t];
                for (const sqlite3_int64 row : c.deleted) {
                    sqlite3_bind_int64(st.remove, 1, row);
                    step(st.remove);
                }
                for (std::size_t r = 0; r < c.updated.starts.size(); ++r) {
                    c.updated.bind(st.update, r);
                    step(st.update);
                }
                for (std::size_t r = 0; r < c.inserted.starts.size(); ++r) {
                    c.inserted.bind(st.insert, r);
                    step(st.insert);
                }
            }
            step(commit_);
        });
    }

  private:
    struct Statements {
        sqlite3_stmt *insert = nullptr, *update = nullptr, *remove = nullptr;
    };
    const std::vector<TableChanges>& changes_;
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> reads_;
    std::vector<Statements> statements_;
    sqlite3_stmt *begin_ = nullptr, *commit_ = nullptr;
};

// One figure of a company's database ("SELECT COUNT(*) FROM ..."), -1 when it cannot be read.
std::string figure(const fs::path& db_path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out = "(unreadable)";
    if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            const auto* t = sqlite3_column_text(s, 0);
            out = t ? reinterpret_cast<const char*>(t) : "NULL";
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

// What a posted company must hold: a paycheck for each timesheet, a paycheck line for each line,
// the batch empty, a balanced ledger, and the net pay of the first round.
std::string wrong_output(const fs::path& db_path, int timesheets, int lines, std::string& net) {
    const std::string checks = figure(db_path, "SELECT COUNT(*) FROM PRTrans");
    const std::string detail = figure(db_path, "SELECT COUNT(*) FROM PRDetail");
    const std::string left = figure(db_path, "SELECT COUNT(*) FROM PRTimHd");
    const std::string ledger =
        figure(db_path, "SELECT printf('%.2f', COALESCE(SUM(Amount), 0)) FROM GLTrans");
    const std::string paid = figure(db_path, "SELECT printf('%.2f', SUM(NetPay)) FROM PRTrans");
    if (checks != std::to_string(timesheets)) return checks + " paychecks for " + std::to_string(timesheets);
    if (detail != std::to_string(timesheets * lines)) return detail + " paycheck lines";
    if (left != "0") return left + " timesheets left";
    if (ledger != "0.00" && ledger != "-0.00") return "the ledger is off by " + ledger;
    if (net.empty()) net = paid;
    if (paid != net) return "net pay " + paid + ", not " + net;
    return {};
}

// The page faults of this process so far: a first touch of fresh memory is one.
long minor_faults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

void BM_PostTimesheets(benchmark::State& state) {
    const int timesheets = static_cast<int>(state.range(0));
    const int lines = static_cast<int>(state.range(1));
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    qal::testing::TempFolder root;
    const fs::path pristine = root / "pristine", posted = root / "posted", raw = root / "raw";
    fs::create_directories(pristine);
    make_company(pristine, timesheets, lines);
    std::string net;
    testing::Peak peak;
    double peak_mb = 0;
    // Each round's faults, the posting's and the anchor's: fresh memory is much of their gap.
    std::vector<double> product_faults, anchor_faults;
    testing::PairedCase c;
    // A clerk posts batch after batch in one session: the posting's connection stays open from
    // round to round, with the statements the first posting prepared, while another connection
    // puts the company back between rounds (untimed). That first posting, made before the
    // rounds, is reported on its own (product_first_ms).
    const fs::path posted_db = posted / data::kDatabaseFileName;
    copy_folder(pristine, posted);
    if (!sign_in_to(posted)) std::abort();
    c.product = [&] {
        posting::sample::tag_batches({1});
        double took = 0;
        long faults = 0;
        peak = testing::peak_of([&] {
            faults = minor_faults();
            took = testing::seconds_of([] { posting::PostingControl(); });
            faults = minor_faults() - faults;
        });
        product_faults.push_back(static_cast<double>(faults));
        peak_mb = std::max(peak_mb, peak.peak_mb - peak.start_mb);
        return POSTTYPE == 99 ? took : -1.0;
    };
    // The changes the anchor makes are those of a posting made before the rounds (it also grows
    // the heap, as a clerk's first posting of the day does).
    const double first = c.product();
    if (first < 0) {
        state.SkipWithError("the posting did not complete");
        data::close_thread_connection();
        return;
    }
    peak_mb = 0;
    product_faults.clear();
    c.check = [&] { return wrong_output(posted_db, timesheets, lines, net); };
    if (const std::string wrong = c.check(); !wrong.empty()) {
        state.SkipWithError(("the product's output does not hold: " + wrong).c_str());
        data::close_thread_connection();
        return;
    }
    const std::vector<TableChanges> changes = changes_of(pristine / data::kDatabaseFileName, posted_db);
    c.prepare = [&] { put_back(posted_db, pristine / data::kDatabaseFileName, changes); };
    c.anchor = [&] {
        copy_folder(pristine, raw);
        // The posting's peak is measured from a heap handed back first (peak_of), so it meets
        // fresh pages: the anchor meets them too.
        malloc_trim(0);
        bool ok = false;
        double took = 0;
        {
            RawPosting anchor(raw / data::kDatabaseFileName, changes);
            const long faults = minor_faults();
            took = anchor.run(ok);
            anchor_faults.push_back(static_cast<double>(minor_faults() - faults));
        }
        std::string anchor_net = net;
        const std::string wrong = wrong_output(raw / data::kDatabaseFileName, timesheets, lines, anchor_net);
        if (!ok || !wrong.empty()) std::abort();  // the anchor did not do the posting's work
        return took;
    };
    c.ratio_name = "posting/raw";
    testing::run_paired(state, c);
    data::close_thread_connection();
    state.counters["product_first_ms"] = first * 1000;
    state.counters["lines"] = timesheets * lines;
    state.counters["peak_above_start_MB"] = peak_mb;
    state.counters["product_faults"] = testing::spread_of(product_faults).median;
    state.counters["anchor_faults"] = testing::spread_of(anchor_faults).median;
}
BENCHMARK(BM_PostTimesheets)
    ->ArgNames({"timesheets", "lines"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        b->Args({250, 5});
        if (testing::once()) return;
        for (const int lines : {5, 10, 40})
            for (const int timesheets : {250, 1000, 1001, 4000})
                if (timesheets != 250 || lines != 5) b->Args({timesheets, lines});
        // The parts size, 4,000 lines, and one timesheet past it, which joins the part before;
        // and 999 x 5, the most one part takes, beside 1,000 x 5, the first posting of two.
        b->Args({800, 5});
        b->Args({801, 5});
        b->Args({999, 5});
        // The employees held, 2,048 (one each here): the last that parts of 800 timesheets hold
        // together, and one past it, whose parts read their employees again to write them.
        b->Args({2048, 5});
        b->Args({2049, 5});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(5))
    ->UseManualTime();

// The posting's own peak for postings of one shape each: many short timesheets and fewer long
// ones (4,000 of 10 lines, 1,000 of 40, 400 of 100), beside 250 of 10, and 1,000, 4,000 and
// 16,000 employees of one short timesheet each; each on a company of its own made before
// (untimed), its paychecks counted after.
std::int64_t count_rows(const fs::path& db_path, const char* table) {
    const std::string n = figure(db_path, "SELECT COUNT(*) FROM \"" + std::string(table) + "\"");
    return n == "(unreadable)" ? -1 : std::atoll(n.c_str());
}

void BM_PostingMemoryByShape(benchmark::State& state) {
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    const int employees = static_cast<int>(state.range(0));
    const int lines = static_cast<int>(state.range(1));
    qal::testing::TempFolder folder;
    make_company(folder.path(), employees, lines);
    PostingPeak peak;
    for (auto _ : state) {
        if (!sign_in_to(folder.path())) std::abort();
        posting::sample::tag_batches({1});
        const auto start = std::chrono::steady_clock::now();
        peak = posting_peak();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bool posted = POSTTYPE == 99;
        data::close_thread_connection();
        const std::int64_t checks = count_rows(folder.path() / data::kDatabaseFileName, "PRTrans");
        if (!posted || checks != employees) {
            state.SkipWithError(("the product's output does not hold: " + std::to_string(checks) +
                                 " paychecks for " + std::to_string(employees) + " timesheets")
                                    .c_str());
            return;
        }
    }
    state.counters["lines"] = employees * lines;
    put_posting_peak(state, peak, employees * lines);
}
BENCHMARK(BM_PostingMemoryByShape)
    ->ArgNames({"timesheets", "lines"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        b->Args({250, 10});
        if (testing::once()) return;
        b->Args({4000, 10});
        b->Args({1000, 40});
        b->Args({400, 100});
        // Employees at 1x, 4x and 16x, one five-line timesheet each: what the posting keeps per
        // employee, apart from its lines.
        for (const int employees : {1000, 4000, 16000}) b->Args({employees, 5});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// A union year posted at once, as a union contractor posts a year's batches: 50 weekly batches,
// each of 32, 128, 512 or 1,024 employees' timesheets of five hourly lines under a wage table
// with three fringes (8,000, 32,000, 128,000 and 256,000 lines), on the embedded database or on a schema of
// the server QALPR_PG_URL names (skipped without one). The company is made before (untimed), the paychecks
// counted after; the peak of the posting alone.
constexpr int kUnionBase = 32;
constexpr int kUnionWeeks = 50;
constexpr int kUnionLines = 5;

void make_union_year(const fs::path& folder, int employees) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.data_path = folder.string();
    if (sign_in(who) != 0 || !posting::sample::write_setup() || !posting::sample::write_union_fringes())
        std::abort();
    data::Transaction t({}, 5);
    for (int e = 1; e <= employees; ++e) {
        posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.pay_periods = 52;
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 4 == 0;
        if (!posting::sample::write_employee(emp)) std::abort();
    }
    for (int w = 0; w < kUnionWeeks; ++w)
        for (int e = 1; e <= employees; ++e) {
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < kUnionLines; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{8};
                line.rate = Decimal{30 + e % 9};
                line.amount = line.hours * line.rate;
                line.state = l % 2 ? "CA" : "TX";
                line.craft = e % 2 ? "CARP" : "LAB";
                line.fringe_table = static_cast<std::uint16_t>(e % 2 + 1);
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(static_cast<std::uint16_t>(w + 1),
                                                  static_cast<std::uint32_t>(e),
                                                  make_date(1, 5, 2024) + 7 * w, lines))
                std::abort();
        }
    if (t.Commit() != data::Level::Benign) std::abort();
    data::close_thread_connection();
}

void BM_PostingMemoryOfAUnionYear(benchmark::State& state) {
    const bool server = state.range(0) == 1;
    const char* url = std::getenv("QALPR_PG_URL");
    if (server && !url) {
        state.SkipWithError("QALPR_PG_URL is not set: no PostgreSQL server to measure");
        for (auto _ : state) {
        }
        return;
    }
    posting::register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    const int employees = static_cast<int>(state.range(1)) * kUnionBase;
    qal::testing::TempFolder root;
    const fs::path made = root / "made", posted = root / "posted";
    fs::create_directories(made);
    fs::create_directories(posted);
    make_union_year(made, employees);
    const std::string schema = "bench_union_" + std::to_string(::getpid()) + "_" + std::to_string(employees);
    if (server) {
        std::string why;
        data::CopyReport report;
        if (!data::write_postgres_connection(posted.string(), url, schema, why) ||
            !data::copy_company(made.string(), posted.string(), report)) {
            state.SkipWithError(("the company was not copied to the server: " + why + report.why).c_str());
            qal::testing::drop_server_copy(url, schema);
            return;
        }
    } else {
        for (const auto& e : fs::directory_iterator(made))
            fs::copy_file(e.path(), posted / e.path().filename());
    }
    PostingPeak peak;
    for (auto _ : state) {
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = posted.string();
        if (sign_in(who) != 0) std::abort();
        std::vector<std::uint16_t> batches;
        for (int w = 1; w <= kUnionWeeks; ++w) batches.push_back(static_cast<std::uint16_t>(w));
        posting::sample::tag_batches(batches);
        const auto start = std::chrono::steady_clock::now();
        peak = posting_peak();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bool done = POSTTYPE == 99;
        const std::int64_t checks = done ? Access_PRTrans().Records() : -1;
        data::close_thread_connection();
        if (checks != static_cast<std::int64_t>(employees) * kUnionWeeks) {
            state.SkipWithError(("the product's output does not hold: " + std::to_string(checks) +
                                 " paychecks for " + std::to_string(employees * kUnionWeeks) + " timesheets")
                                    .c_str());
            break;
        }
    }
    if (server) qal::testing::drop_server_copy(url, schema);
    state.counters["lines"] = employees * kUnionWeeks * kUnionLines;
    put_posting_peak(state, peak, employees * kUnionWeeks * kUnionLines);
}
BENCHMARK(BM_PostingMemoryOfAUnionYear)
    ->ArgNames({"server", "x"})
    ->ArgsProduct({{0, 1}, {1, 4, 16, 32}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
