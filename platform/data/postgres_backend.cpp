// PostgreSQL implementation of the data module's backend, for offices where several stations
// work on one company. Every value travels as a bound parameter; statements are prepared once
// per connection and kept. The concurrency model is the embedded engine's: a whole-database
// transaction holds a company-wide advisory lock (SQLite's write lock), and no row lock is held
// outside one.
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/backup_file.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/holder_wait.h"
#include "platform/data/lock_holder.h"
#include "platform/data/statement_lists.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

#include "platform/data/sql_columns.h"

namespace qal::data {
namespace {

constexpr int kDefaultWaitMs = 5000;
constexpr const char* kRowColumn = "qal_row";
constexpr std::size_t kMaxIdentifier = 63;  // longer names are cut by the server
// Rows of one multi-row statement at most (each column's values go as one array).
constexpr std::size_t kArrayRows = 1024;
// What the embedded engine answers when its write lock cannot be had in time; callers and
// people see the same on either backend.
constexpr const char* kBusyCode = "5";
constexpr const char* kBusyMessage = "database is locked";
// The company lock's holder, one row per connection that named itself (note_holder).
constexpr const char* kHolderTable = "_qal_lock_holder";
constexpr const char* kMakeHolderTableSql =
    "CREATE TABLE IF NOT EXISTS \"_qal_lock_holder\"("
    "pid integer PRIMARY KEY, started timestamptz, text text NOT NULL)";
// The bodies of the files every station reads (write_body), by name.
constexpr const char* kBodiesTable = "_qal_file_bodies";
constexpr const char* kMakeBodiesTableSql =
    "CREATE TABLE IF NOT EXISTS \"_qal_file_bodies\"(name text COLLATE \"C\" PRIMARY KEY, body bytea NOT "
    "NULL)";
// What a login without the grants the company's tables need is told (a station's own login).
constexpr const char* kRefusedAccess =
    "the server refused access to the company's tables (permission denied)";

using sql::Column;
using sql::column_index;
using sql::columns_of;
using sql::quote;

std::uint64_t fnv1a(std::string_view s) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// A name the server keeps whole: long ones are cut and told apart by a hash of the whole.
std::string identifier(const std::string& name) {
    if (name.size() <= kMaxIdentifier) return name;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, fnv1a(name));
    return name.substr(0, kMaxIdentifier - 17) + "_" + hash;
}

// How a column's values travel: as integers, reals or texts.
enum class Kind : std::uint8_t { Integer, Real, Text };

Kind kind_of(const FieldDef& f) {
    switch (f.type) {
        case FieldType::Text:
            return Kind::Text;
        case FieldType::Real:
            return Kind::Real;
        case FieldType::Decimal:
            return f.decimal_as_text() ? Kind::Text : Kind::Integer;
        default:
            return Kind::Integer;
    }
}

// Texts order and compare byte by byte, as in the embedded engine, whatever the database's locale.
std::string column_type(const FieldDef& f) {
    switch (f.type) {
        case FieldType::Text:
            return "text COLLATE \"C\" NOT NULL DEFAULT ''";
        case FieldType::Real:
            return "double precision NOT NULL DEFAULT 0";
        case FieldType::Decimal:
            // The exact type the server's users and tools expect: 2,280.00 reads as 2280.00.
            return "numeric(" + std::to_string(f.size ? f.size : Decimal::kMaxDigits) + "," +
                   std::to_string(f.places) + ") NOT NULL DEFAULT 0";
        default:
            return "bigint NOT NULL DEFAULT 0";
    }
}

// The record layer carries a decimal as an integer scaled by its places (exact text past 18
// digits); the column holds the number itself. Values are scaled on their way in and out.
bool scaled_decimal(const FieldDef& f) {
    return f.type == FieldType::Decimal && !f.decimal_as_text() && f.places > 0;
}

// 10^-places as an exact numeric literal: multiplying by it never rounds.
std::string tenth_power(int places) {
    return "0." + std::string(static_cast<std::size_t>(places - 1), '0') + "1";
}

const char* cast_of(Kind k) {
    switch (k) {
        case Kind::Integer:
            return "::bigint";
        case Kind::Real:
            return "::float8";
        case Kind::Text:
            return "::text";
    }
    return "";
}

// The mark of parameter n for a value of the field's column.
std::string value_mark(int n, const FieldDef& f) {
    const std::string m = "$" + std::to_string(n);
    if (f.type != FieldType::Decimal) return m + cast_of(kind_of(f));
    if (!scaled_decimal(f)) return m + "::numeric";
    return "(" + m + "::numeric * " + tenth_power(f.places) + ")";
}

// The mark of parameter n for a value written into the field's column (Params::add_field).
std::string write_mark(int n, const FieldDef& f) {
    return scaled_decimal(f) ? "$" + std::to_string(n) + "::numeric" : value_mark(n, f);
}

// The mark of parameter n for an array of values of the field's column, as Params::add_field
// writes them.
std::string array_mark(int n, const FieldDef& f) {
    const char* type = "bigint[]";
    if (f.type == FieldType::Decimal)
        type = "numeric[]";
    else if (kind_of(f) == Kind::Real)
        type = "float8[]";
    else if (kind_of(f) == Kind::Text)
        type = "text[]";
    return "$" + std::to_string(n) + "::" + type;
}

// The column's value as the record layer reads it.
std::string read_expr(const std::string& column, const FieldDef& f) {
    if (f.type != FieldType::Decimal) return column;
    if (f.decimal_as_text()) return column + "::text";
    if (!scaled_decimal(f)) return column + "::bigint";
    return "(" + column + " * 1" + std::string(f.places, '0') + ")::bigint";
}

// The column's value as a row load reads it: a scaled decimal as the number the server writes
// (scaled on this side: a wide row of them is read without a multiplication and cast a value).
std::string load_expr(const std::string& column, const FieldDef& f) {
    return scaled_decimal(f) ? column : read_expr(column, f);
}

// numeric(p,s) as the server writes it, every place shown ("-12.50"): its digits are the
// scaled integer. A value with more places than the field (written by another program) is
// rounded half away from zero, as the cast to bigint rounds.
Cell scaled_cell(const PGresult* r, int row, int column, int places) {
    if (PQgetisnull(r, row, column)) return Cell{};
    const char* v = PQgetvalue(r, row, column);
    const bool negative = *v == '-';
    if (*v == '-' || *v == '+') ++v;
    std::int64_t m = 0;
    int decimals = -1;  // places read after the point
    bool up = false;
    for (; *v; ++v) {
        if (*v == '.') {
            decimals = 0;
            continue;
        }
        if (*v < '0' || *v > '9') break;
        if (decimals == places) {
            up = *v >= '5';
            break;
        }
        if (decimals >= 0) ++decimals;
        m = m * 10 + (*v - '0');
    }
    for (int d = std::max(decimals, 0); d < places; ++d) m *= 10;
    if (up) ++m;
    return Cell::of(negative ? -m : m);
}

std::string hex_text(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool hex_bytes(std::string_view text, std::string& out) {
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    if (text.size() % 2) return false;
    out.resize(text.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = digit(text[2 * i]), lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Folds as the embedded engine's NOCASE does: ASCII letters only.
std::string fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The shortest text that reads back as the same double.
std::string real_text(double v) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

// A scaled decimal's integer as the number itself ("-0.05" for -5 of 2 places), so the server
// takes it as written, without a multiplication a value.
std::string scaled_text(std::int64_t scaled, int places) {
    char digits[24];
    const bool negative = scaled < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    std::string_view d(digits, static_cast<std::size_t>(end - digits));
    const std::size_t whole = d.size() > static_cast<std::size_t>(places) ? d.size() - places : 0;
    std::string out;
    out.reserve(d.size() + static_cast<std::size_t>(places) + 3);
    if (negative) out += '-';
    if (whole == 0)
        out += '0';
    else
        out += d.substr(0, whole);
    out += '.';
    out.append(static_cast<std::size_t>(places) - (d.size() - whole), '0');
    out += d.substr(whole);
    return out;
}

// Parameters of one statement, as texts the server converts to each mark's type.
// Parameters of one statement, as texts the server converts to each mark's type. The texts lie
// one after another in one buffer, each ended by a zero byte: a statement of many rows of many
// fields makes no string a value.
class Params {
  public:
    void add_null() { at_.push_back(-1); }
    void add(std::string_view text) {
        at_.push_back(static_cast<std::int64_t>(buffer_.size()));
        buffer_.append(text);
        buffer_ += '\0';
    }
    void add(const char* text) { add(std::string_view(text)); }
    void add(const std::string& text) { add(std::string_view(text)); }
    void add(std::int64_t v) {
        char text[24];
        add(std::string_view(
            text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text)));
    }
    // A value compared with a column of kind k (folded for a column compared without case).
    void add(const Cell& c, Kind k, bool nocase = false) {
        switch (c.kind) {
            case Cell::Kind::Null:
                add_null();
                return;
            case Cell::Kind::Integer:
                add(c.integer);
                return;
            case Cell::Kind::Real:
                if (k == Kind::Integer)
                    add(static_cast<std::int64_t>(c.real));
                else
                    add(real_text(c.real));
                return;
            case Cell::Kind::Text:
            case Cell::Kind::Blob:
                if (k == Kind::Integer) {
                    add(text_number(c.text).to_int64());
                } else if (k == Kind::Real) {
                    add(real_text(text_number(c.text).to_double()));
                } else {
                    // The server's texts end at a zero byte, as a text field does.
                    std::string_view t = c.text;
                    if (const auto z = t.find('\0'); z != std::string_view::npos) t = t.substr(0, z);
                    if (nocase)
                        add(fold(t));
                    else
                        add(t);
                }
                return;
        }
    }
    // A field's value for a write mark (write_mark): a scaled decimal goes as its number.
    void add_field(const FileDef& file, const void* record, int field, int element) {
        const FieldDef& f = file.fields[static_cast<std::size_t>(field)];
        Cell c;
        f.codec->to_cell(f.element(record, element), f, c);
        if (scaled_decimal(f) && c.kind == Cell::Kind::Integer)
            add(scaled_text(c.integer, f.places));
        else
            add(c, kind_of(f));
    }
    void clear() {
        buffer_.clear();
        at_.clear();
    }
    // The values added so far as one array in the server's text form: {"a","b\"c",NULL}.
    std::string array() const {
        std::string out = "{";
        out.reserve(buffer_.size() + at_.size() * 3 + 2);
        for (std::size_t i = 0; i < at_.size(); ++i) {
            if (i) out += ',';
            if (at_[i] < 0) {
                out += "NULL";
                continue;
            }
            out += '"';
            for (const char* c = buffer_.data() + at_[i]; *c; ++c) {
                if (*c == '"' || *c == '\\') out += '\\';
                out += *c;
            }
            out += '"';
        }
        out += '}';
        return out;
    }
    // The values added so far as one row of COPY's text form: tab between, \N for a null, the
    // characters the form gives a meaning escaped.
    void append_copy_line(std::string& out) const {
        for (std::size_t i = 0; i < at_.size(); ++i) {
            if (i) out += '\t';
            if (at_[i] < 0) {
                out += "\\N";
                continue;
            }
            for (const char* c = buffer_.data() + at_[i]; *c; ++c) switch (*c) {
                    case '\\':
                        out += "\\\\";
                        break;
                    case '\t':
                        out += "\\t";
                        break;
                    case '\n':
                        out += "\\n";
                        break;
                    case '\r':
                        out += "\\r";
                        break;
                    default:
                        out += *c;
                }
        }
        out += '\n';
    }
    // Room for about this many values, before a statement of many rows is filled.
    void reserve(std::size_t values) {
        at_.reserve(values);
        buffer_.reserve(values * 8);
    }
    int size() const { return static_cast<int>(at_.size()); }
    bool operator==(const Params& o) const { return at_ == o.at_ && buffer_ == o.buffer_; }
    const char* const* values() {
        pointers_.clear();
        pointers_.reserve(at_.size());
        for (const std::int64_t at : at_) pointers_.push_back(at < 0 ? nullptr : buffer_.data() + at);
        return pointers_.data();
    }

  private:
    std::string buffer_;
    std::vector<std::int64_t> at_;  // each value's start in buffer_; -1: null
    std::vector<const char*> pointers_;
};

struct Result {
    PGresult* r = nullptr;
    Result() = default;
    explicit Result(PGresult* p) : r(p) {}
    ~Result() {
        if (r) PQclear(r);
    }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    Result(Result&& o) noexcept : r(o.r) { o.r = nullptr; }
    Result& operator=(Result&& o) noexcept {
        if (this != &o) {
            if (r) PQclear(r);
            r = o.r;
            o.r = nullptr;
        }
        return *this;
    }
    ExecStatusType status() const { return r ? PQresultStatus(r) : PGRES_FATAL_ERROR; }
    bool ok() const { return status() == PGRES_COMMAND_OK || status() == PGRES_TUPLES_OK; }
    int rows() const { return PQntuples(r); }
    std::string_view sqlstate() const {
        const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        return s ? s : "";
    }
};

Cell cell_at(const PGresult* r, int row, int column, Kind k) {
    if (PQgetisnull(r, row, column)) return Cell{};
    const char* v = PQgetvalue(r, row, column);
    switch (k) {
        case Kind::Integer:
            return Cell::of(std::strtoll(v, nullptr, 10));
        case Kind::Real:
            return Cell::of_real(std::strtod(v, nullptr));
        case Kind::Text:
            return Cell::of_text(std::string_view(v, static_cast<std::size_t>(PQgetlength(r, row, column))));
    }
    return Cell{};
}

void load_columns(const PGresult* r, int row, int first, const FileDef& file, void* record,
                  const std::vector<Column>& columns) {
    int i = first;
    for (const Column& c : columns) {
        const FieldDef& f = file.fields[c.field];
        const int at = i++;
        f.codec->from_cell(
            f.element(record, c.element), f,
            scaled_decimal(f) ? scaled_cell(r, row, at, f.places) : cell_at(r, row, at, kind_of(f)));
    }
}

// A key's index. A key that allows duplicates ends in the row number, so that a walk resuming
// inside a run of equal values reads its page from the index rather than sorting the rest of
// the run; the signature records the key's own columns, as earlier programs record them, so a
// station still running one takes the index as its own and leaves it.
struct TableIndex {
    std::string name;
    std::string recorded;  // as the signature holds it
    std::string make;      // as it is made
    bool by_row = false;   // its last column is the row number
};

// A table as declared: its statement, its indexes and the signature recorded for it.
struct TablePlan {
    std::string create;
    std::vector<TableIndex> indexes;
    std::string signature;
};

// One read exchange of a stretch of reads together (reads_together.h): its statements and their
// values, as the stretch asked them.
struct StretchRead {
    std::vector<std::string> sql;
    std::vector<Params> params;
    // Of each statement: the one table its many rows came from, or null. On the next runs such a
    // statement is sent so that the server answers its rows only when the table has changed.
    std::vector<const FileDef*> whole;
};

// A read answered with so many rows of one table is kept for the next run of its stretch.
constexpr int kKeptRows = 16;

// The reads each stretch made the last time it ran in this process, by stretch and schema: the
// next run sends them ahead, on whichever connection of the process runs it.
std::mutex stretch_reads_mutex;
std::map<std::string, std::vector<StretchRead>>& stretch_reads() {
    static std::map<std::string, std::vector<StretchRead>> reads;
    return reads;
}

class PgRowReader final : public RowReader {
  public:
    PgRowReader(const PGresult* r, const std::vector<int>& offsets, const std::vector<Kind>& order_kinds,
                const std::vector<std::vector<Column>>& read)
        : r_(r), offsets_(offsets), order_kinds_(order_kinds), read_(read) {}
    void at(int row) { row_ = row; }
    std::int64_t row_number(int table) const override {
        const int c = offsets_[static_cast<std::size_t>(table)];
        return PQgetisnull(r_, row_, c) ? 0 : std::strtoll(PQgetvalue(r_, row_, c), nullptr, 10);
    }
    bool present(int table) const override {
        return !PQgetisnull(r_, row_, offsets_[static_cast<std::size_t>(table)]);
    }
    void load(int table, const FileDef& file, void* record) const override {
        load_columns(r_, row_, offsets_[static_cast<std::size_t>(table)] + 1, file, record,
                     read_[static_cast<std::size_t>(table)]);
    }
    Cell order_value(int part) const override {
        return cell_at(r_, row_, offsets_.back() + part, order_kinds_[static_cast<std::size_t>(part)]);
    }

  private:
    const PGresult* r_;
    const std::vector<int>& offsets_;
    const std::vector<Kind>& order_kinds_;
    const std::vector<std::vector<Column>>& read_;  // each file's columns read
    int row_ = 0;
};

class PostgresBackend final : public Backend {
  public:
    PostgresBackend(PGconn* conn, std::int64_t lock_key) : conn_(conn), lock_key_(lock_key) {}
    ~PostgresBackend() override {
        queued_copies_.clear();
        if (in_transaction_) (void)run("ROLLBACK");
        settle();
        PQfinish(conn_);
    }
    void begin_session() override;

    Outcome ensure_file(const FileDef& file, std::string_view table_override) override;
    Outcome insert(const FileDef& file, const void* record, std::int64_t& row) override;
    Outcome insert_rows(const FileDef& file, std::span<const void* const> records,
                        std::vector<std::int64_t>& rows) override;
    Outcome update(const FileDef& file, std::int64_t row, const void* record) override;
    Outcome update_changed(const FileDef& file, std::int64_t row, const void* record,
                           const void* stored) override;
    Outcome defer_updates(bool on) override;
    Outcome update_fields(const FileDef& file, std::int64_t row, const void* record,
                          std::span<const std::uint16_t> fields) override;
    Outcome update_fields_of_rows(const FileDef& file, std::span<const std::uint16_t> fields,
                                  std::span<const std::int64_t> rows,
                                  const std::function<const void*(std::size_t)>& record,
                                  std::vector<std::int64_t>& gone) override;
    Outcome erase(const FileDef& file, std::int64_t row) override;
    Outcome erase_rows(const FileDef& file, std::span<const std::int64_t> rows) override;
    Outcome read(const FileDef& file, std::int64_t row, void* record) override;
    Outcome find(const FileDef& file, int key, const void* key_values, void* record,
                 std::int64_t& row) override;
    Outcome find_fields(const FileDef& file, int key, const void* key_values, void* record, std::int64_t& row,
                        const std::vector<std::uint16_t>& fields) override;
    Outcome select(const Query& query, const std::function<bool(const RowReader&)>& each) override;
    Outcome count(const FileDef& file, std::int64_t& rows) override;
    Outcome count(const Query& query, std::int64_t& rows) override;
    Outcome count_each(std::span<const Query> queries, std::vector<std::int64_t>& rows) override;
    Outcome next_number(const FileDef& file, int key, const void* record, std::int64_t& number) override;
    Outcome empty(const FileDef& file) override;
    Outcome rebuild_keys(const FileDef& file) override;
    Outcome copy_file(const FileDef& file, std::string_view to) override;
    Outcome copy_files(std::span<const FileCopy> copies) override;
    Outcome backup(const std::string& path) override;
    Outcome begin(int wait_ms) override;
    Outcome begin_once(int wait_ms);
    Outcome lock_once(int wait_ms);
    Outcome lock_refused();
    Outcome commit() override;
    Outcome rollback() override;
    bool in_transaction() const override { return in_transaction_; }
    std::uint64_t transaction_number() const override { return in_transaction_ ? transactions_ : 0; }
    Outcome savepoint() override;
    Outcome release_savepoint() override;
    Outcome rollback_to_savepoint() override;
    Outcome ensure_bodies() override;
    Outcome write_body(std::string_view name, std::string_view bytes) override;
    Outcome read_body(std::string_view name, std::string& bytes, bool& found) override;
    Outcome erase_body(std::string_view name) override;
    Outcome body_names(std::string_view prefix, std::vector<std::string>& names) override;
    // A statement on the table of bodies: inside the open transaction undone alone when it fails.
    Result body_statement(const std::string& sql, Params& params) {
        settle();
        return in_transaction_ ? guarded(sql, params) : read_statement(sql, params);
    }
    // A table only the owner's login makes, missing for this one: who must sign in, by name.
    std::string not_made_text(const std::string& table);
    // Whether the table of bodies is there. A station's login asks before each use until it is,
    // so that a statement on a missing table never spoils the transaction it is part of.
    bool bodies_present();
    bool bodies_present_ = false;

    bool connected() const override { return PQstatus(conn_) == CONNECTION_OK; }
    bool begin_reads_together(std::string_view name) override;
    void end_reads_together() override;
    // The session as every statement expects it: the company's schema (made when make_schema),
    // the lock wait and the messages kept.
    Outcome set_up_session(const std::string& schema, bool make_schema);
    // A new connection's session set up and its access checked in one exchange; the schema made
    // when missing.
    Outcome open_session(const std::string& schema);
    Outcome check_access(const std::string& schema);
    Outcome take_access(const Result& r);
    // A connection found broken between transactions is made again before the next statement;
    // what the server kept for the old one (prepared statements, work tables) is gone with it.
    void reconnect_if_lost() {
        (void)collect_ahead();
        if (PQstatus(conn_) == CONNECTION_BAD) reconnect();
    }
    void reconnect() {
        if (in_transaction_ || numbering_) return;
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK) return;
        prepared_.clear();
        answered_ahead_.clear();
        next_page_.reset();
        kept_.clear();
        unkept_.clear();
        partial_statements_ = 0;
        copy_tables_ready_ = false;
        forget_numbers();
        (void)set_up_session(schema_, false);
    }
    // A statement without parameters (its text holds no outside value).
    Result run(const std::string& sql) {
        drop_ahead();
        reconnect_if_lost();
        return Result(PQexec(conn_, sql.c_str()));
    }
    Outcome exec(const std::string& sql, const FileDef* file = nullptr) {
        Result r = run(sql);
        return r.ok() ? Outcome{} : failure(r, file);
    }
    Outcome failure(const Result& r, const FileDef* file = nullptr) const;
    // A statement with bound parameters, prepared on first use.
    Result execute(const std::string& sql, Params& params);
    // A read, asked once more on a new connection when the server ended the session between
    // transactions: nothing of a transaction went with it, and a station's first read after a
    // server restart would otherwise be the one that fails.
    Result read_statement(const std::string& sql, Params& params);
    bool lost_between_transactions(const Result& r) {
        if (r.ok() || in_transaction_ || numbering_ || failure(r).code != kConnectionLost) return false;
        reconnect();
        return PQstatus(conn_) == CONNECTION_OK;
    }
    // The same inside the open transaction, undone alone when it fails.
    Result guarded(const std::string& sql, Params& params);
    // Statements sent together and answered in one exchange with the server: each one's
    // result (after a failure, the later ones answer as aborted). Those with params are
    // prepared on first use; the others hold no outside value.
    struct Step {
        std::string sql;
        Params* params = nullptr;
    };
    // The steps in one exchange; `meanwhile` runs on this side while the server answers them.
    std::vector<Result> exchange(const std::vector<Step>& steps, const std::function<void()>& meanwhile = {});
    // Steps sent in pipeline mode, not yet answered: each one's statement name, and the text of
    // those prepared with it.
    struct Sent {
        std::vector<std::string> names, texts;
        std::vector<bool> preparing;
        bool sent = false;
    };
    Sent send_steps(const std::vector<Step>& steps);
    std::vector<Result> take_steps(const Sent& sent);
    void leave_pipeline();
    // A read exchange of the open stretch (reads_together.h), outside a transaction: noted for
    // the stretch's next run, and answered (true, into out) when it is the next of those sent
    // ahead; any other drops the answers left.
    bool answered_ahead(const std::vector<Step>& steps, std::vector<Result>& out);

  private:
    enum Op { kInsert, kInsertLocked, kUpdate, kErase, kRead, kFind, kCount, kNumber };
    struct OpKey {
        const FileDef* file;
        int op;
        int key;
        bool operator==(const OpKey&) const = default;
    };
    struct OpKeyHash {
        std::size_t operator()(const OpKey& k) const {
            return std::hash<const void*>()(k.file) ^ (static_cast<std::size_t>(k.op) << 8) ^
                   (static_cast<std::size_t>(k.key) << 16);
        }
    };
    const std::string& op_sql(const FileDef& file, Op op, int key) {
        const OpKey k{&file, op, key};
        auto it = op_sql_.find(k);
        if (it == op_sql_.end()) it = op_sql_.emplace(k, make_op_sql(file, op, key)).first;
        return it->second;
    }
    std::string make_op_sql(const FileDef& file, Op op, int key) const;
    std::string select_list(const FileDef& file, std::string_view alias) const {
        return select_list(file, columns_of(file), alias);
    }
    std::string select_list(const FileDef& file, const std::vector<Column>& columns,
                            std::string_view alias) const {
        std::string sql = std::string(alias) + "." + kRowColumn;
        for (const Column& c : columns)
            sql += ", " + load_expr(std::string(alias) + "." + quote(c.name), file.fields[c.field]);
        return sql;
    }
    std::string key_expr(const FileDef& file, const KeyDef& k, const KeyPart& p) const {
        const FieldDef& f = file.fields[p.field];
        return k.nocase() && f.type == FieldType::Text ? "lower(" + quote(f.name) + ")" : quote(f.name);
    }
    std::string key_order(const FileDef& file, const KeyDef& k) const;
    std::string query_sql(const Query& q, bool counting, Params& params, std::vector<int>& offsets,
                          std::vector<Kind>& order_kinds) const;
    Outcome ensure_schema_table();
    TablePlan table_plan(const FileDef& file, const std::string& table_name) const;
    Outcome check_real_table(const FileDef& file, const std::string& table_name,
                             const std::vector<TableIndex>& indexes);
    void order_runs_by_row(const FileDef& file, const std::vector<TableIndex>& indexes,
                           const std::set<std::string>& present, const std::set<std::string>& by_row);
    Outcome in_own_transaction(const std::function<Outcome()>& work);
    Outcome ensure_copy_tables();
    Outcome copy_known_files(std::span<const FileCopy> copies, bool& done);
    static constexpr int kNotAlike = -1;
    Outcome count_alike(const std::vector<Step>& steps, const FileDef* file, std::vector<std::int64_t>& rows);
    std::string copy_state_sql(const FileDef& file, std::string_view to) const;
    bool copies_unchanged(std::span<const FileCopy> copies, const std::vector<TablePlan>& plans);
    std::string copy_unchanged_sql(const FileDef& file, std::string_view to) const;
    Params copy_state_params(const FileDef& file, std::string_view to) const;
    Outcome copy_whole_file(const FileDef& file, std::string_view to);
    Outcome copy_noted_rows(const FileDef& file, std::string_view to, const std::string& rows);
    std::string advance_row_numbers_sql(std::string_view to) const;
    Outcome advance_row_numbers(std::string_view to);
    std::string copy_trigger_name(const FileDef& file, std::string_view to,
                                  std::string_view event = {}) const;
    std::string copy_columns(const FileDef& file) const;
    // Ends the short transaction a renumbering insert holds the lock in (see next_number).
    void settle() {
        renumbering_ = false;
        if (!numbering_) return;
        numbering_ = false;
        (void)run("COMMIT");
    }
    std::string index_name(const std::string& table, std::string_view key) const {
        return identifier(table + "." + std::string(key));
    }

    // Who holds the company lock, for the stations that wait: a row of the holder's connection,
    // written before it asks for the lock and removed once it lets go. Only a row whose
    // connection holds the lock now names anyone, so what a killed station left names nobody.
    bool holding_text_ = false;
    bool holder_table_ready_ = false;
    bool note_holder();
    void release_holder();
    std::string lock_holder();
    std::uint64_t lock_passes();

    PGconn* conn_;
    std::int64_t lock_key_;
    std::string schema_;  // the company's, as the session was set up
    bool in_transaction_ = false;
    std::uint64_t transactions_ = 0;
    bool schema_loaded_ = false;
    bool copy_tables_ready_ = false;
    // The company's copy tables predate the statement triggers' function and this login may not
    // make it: its whole copies note rows with a row trigger, as they did then.
    bool row_notes_only_ = false;
    // The login may make and change the company's tables (it holds the schema, or CREATE on it);
    // a station's own login only reads and writes rows, and is never sent a statement that makes one.
    bool owner_ = true;
    bool renumbering_ = false;  // the last insert lost its auto-number to another station
    bool numbering_ = false;    // the lock is held from a next number to its insert
    // The highest number of each single-part numbered key, kept while this connection holds the
    // company lock in a transaction: every other station's write waits for the lock then, so the
    // largest number only moves through this connection's own inserts. Anything else that may
    // change the table forgets it.
    std::unordered_map<OpKey, std::int64_t, OpKeyHash> highest_;
    void forget_numbers() { highest_.clear(); }
    void forget_numbers(const FileDef& file) {
        std::erase_if(highest_, [&](const auto& e) { return e.first.file == &file; });
    }
    void note_inserted(const FileDef& file, const void* record);
    // Under deferred writes, some fields of rows wait as whole rows do (WaitingRows::parts).
    Outcome defer_fields(const FileDef& file, std::span<const std::uint16_t> fields,
                         std::span<const std::int64_t> rows,
                         const std::function<const void*(std::size_t)>& record);
    Outcome update_fields_now(const FileDef& file, std::span<const std::uint16_t> fields,
                              std::span<const std::int64_t> rows,
                              const std::function<const void*(std::size_t)>& record,
                              std::vector<std::int64_t>& gone);
    Outcome update_row(const FileDef& file, std::int64_t row, const void* record,
                       const void* stored = nullptr);
    // Updates waiting to be written together (defer_updates): the latest record of each row.
    struct WaitingRows {
        const FileDef* file = nullptr;
        std::map<std::int64_t, void*> rows;
        std::map<std::int64_t, void*> inserts;  // new rows, by the row numbers they were given
        // Each waiting update's row as the table holds it (null: not known), so that only the
        // columns the updates change are written.
        std::map<std::int64_t, void*> originals;
        bool keys_changed = false;  // one changes a unique or numbered key (or its stored row is unknown)
        // Updates of some fields alone (rows read in part), by the fields they write: each its
        // row's image with those fields set, a statement a set of fields when written.
        std::map<std::vector<std::uint16_t>, std::map<std::int64_t, void*>> parts;
        std::size_t part_rows = 0;
        bool waits_in_part(std::int64_t row) const {
            for (const auto& [fields, rows] : parts)
                if (rows.count(row)) return true;
            return false;
        }
        // So many wait at most: a long transaction's rows are written a statement's worth at a
        // time instead of all kept until the commit. Updated rows are wide (an employee's sums):
        // fewer of them.
        static constexpr std::size_t kMostInserts = kArrayRows, kMostUpdates = 256;
        bool full() const {
            return inserts.size() >= kMostInserts || rows.size() >= kMostUpdates || part_rows >= kMostInserts;
        }
        explicit WaitingRows(const FileDef* f) : file(f) {}
        WaitingRows(const WaitingRows&) = delete;
        WaitingRows& operator=(const WaitingRows&) = delete;
        ~WaitingRows() {
            for (auto& [row, record] : rows) file->ops.destroy(record);
            for (auto& [row, record] : inserts) file->ops.destroy(record);
            for (auto& [row, record] : originals)
                if (record) file->ops.destroy(record);
            for (auto& [fields, images] : parts)
                for (auto& [row, record] : images) file->ops.destroy(record);
        }
    };
    // Writes the updates waiting for file (all files when null) before anything else uses it.
    Outcome write_waiting(const FileDef* file);
    // Before a new row: only when a waiting update changes what a new row could clash with.
    Outcome write_waiting_for_insert(const FileDef& file) {
        const auto it = waiting_.find(&file);
        return it != waiting_.end() && it->second.keys_changed ? write_waiting(&file) : Outcome{};
    }
    Outcome write_waiting(const Query& q);
    Outcome write_rows_now(const WaitingRows& w, bool ahead = false);
    // A file's waiting rows fill a statement: written without waiting for the answer, which no
    // one reads before the commit (a read of the file waits for it).
    Outcome write_full(const FileDef& file);
    // Batched writes sent without waiting (send_ahead), answered before the next statement.
    struct Ahead {
        Sent sent;
        const FileDef* file;
    };
    std::vector<Ahead> ahead_;
    // New rows sent by COPY whose answer is not taken yet (never with ahead_ beside them: a COPY
    // runs outside pipeline mode).
    const FileDef* copy_ahead_ = nullptr;
    // COPYs made while the one ahead is still being written, sent in turn once it is answered
    // (send_queued_copies): the client goes on with its rows rather than waiting. Only
    // while copy_ahead_ is set, so that whatever tests copy_ahead_ before sending sees them too.
    struct QueuedCopy {
        const FileDef* file;
        std::string sql;
        std::string text;
    };
    std::deque<QueuedCopy> queued_copies_;
    static constexpr std::size_t kMostQueuedCopies = 8;
    Outcome copy_rows(const FileDef& file, const std::map<std::int64_t, void*>& rows, bool ahead);
    Outcome send_copy(const FileDef& file, const std::string& sql, const std::string& text, bool ahead);
    bool copy_answered();
    void send_queued_copies(bool wait);
    Outcome take_copy_answer(const FileDef& file);
    void send_ahead(const std::vector<Step>& steps, const FileDef& file);
    // Takes the answers of the writes sent ahead: the transaction's failure when one failed.
    Outcome collect_ahead();
    Outcome written_failure(const Result& r, const FileDef& file) const;
    // Statements of some columns: prepared once each, up to kMaxPartialStatements a connection,
    // then every column.
    static constexpr int kMaxPartialStatements = 512;
    int partial_statements_ = 0;
    std::vector<std::size_t> given_columns(const FileDef& file, std::span<const void* const> records);
    std::vector<std::size_t> changed_columns(const FileDef& file,
                                             const std::vector<std::pair<std::int64_t, const void*>>& chunk,
                                             const std::map<std::int64_t, void*>& originals);
    std::string insert_sql(const FileDef& file, const std::vector<std::size_t>& columns);
    std::string update_sql(const FileDef& file, const std::vector<std::size_t>& columns);
    // A new row may wait when its numbers cannot refuse it: each numbered unique key of the file
    // is a number above the highest one known in this transaction. A unique key of the row's own
    // values (an employee's state) may refuse it only as it is written, which spoils the
    // transaction as any failed waiting write does. Row numbers are taken from the table's own in
    // blocks, kept for the transaction.
    bool insert_can_wait(const FileDef& file, const void* record) const;
    bool rows_can_wait(const FileDef& file, std::span<const void* const> records) const;
    Outcome wait_rows(const FileDef& file, std::span<const void* const> records,
                      std::vector<std::int64_t>& rows);
    // wanted: the rows being numbered together, this one included; a block holds them all.
    Outcome take_row_number(const FileDef& file, std::int64_t& row, std::int64_t wanted = 1);
    std::unordered_map<const FileDef*, std::vector<std::int64_t>> row_numbers_;  // unused, highest first
    // The next block's size: eight times larger each time a file's block runs out, so that a
    // posting's tens of thousands of new rows take a few exchanges, each of which first waits for
    // every COPY still being written; a few rows waste a few hundred numbers of a bigint's range.
    static constexpr std::int64_t kFirstRowBlock = 256;
    static constexpr std::int64_t kMostRowBlock = 65536;
    std::unordered_map<const FileDef*, std::int64_t> row_number_block_;
    bool deferring_ = false;
    std::map<const FileDef*, WaitingRows> waiting_;
    std::optional<Outcome> spoilt_;                  // a waiting update failed: the transaction cannot commit
    std::map<std::string, std::string> signatures_;  // table: signature, as recorded
    // The schema's tables as read with the signatures, each taken by its file's first check within
    // a few seconds (the sign-in's checks of every file).
    struct RealTable {
        std::set<std::string> columns, indexes, by_row;
    };
    std::unordered_map<std::string, RealTable> real_tables_;
    bool runs_order_refused_ = false;  // an earlier program's indexes are left for this session
    static constexpr int kRunsOrderWaitMs = 200;
    void take_real_tables(const Result& r);
    std::chrono::steady_clock::time_point real_tables_read_;
    // Every declared file's table as this program makes it, laid out while the server reads the
    // schema at the sign-in; each taken by its file's check.
    std::unordered_map<const FileDef*, TablePlan> laid_out_;
    TablePlan take_plan(const FileDef& file, const std::string& table_name);
    // Whether the signatures' table is there, as the session's access check found it (unknown
    // when that check made tables).
    std::optional<bool> schema_table_present_;
    std::unordered_map<std::string, std::string> prepared_;  // text: statement name
    std::uint64_t statements_named_ = 0;
    std::string next_statement_name() { return "q" + std::to_string(++statements_named_); }
    std::unordered_map<OpKey, std::string, OpKeyHash> op_sql_;
    // Keyed reads of some fields, by file, key and fields: the text and the columns it reads.
    struct FieldsFind {
        std::string sql;
        std::vector<Column> columns;
    };
    std::map<std::tuple<const FileDef*, int, std::vector<std::uint16_t>>, FieldsFind> fields_finds_;
    std::string find_sql(const FileDef& file, int key, const std::vector<Column>& columns) const;
    // The open stretch of reads together: its name and schema ("" when none), the reads it made so
    // far, and the answers sent ahead at its start not taken yet, in the order sent. A stretch
    // keeps so many reads at most; reads past them wait each for its own answer.
    static constexpr std::size_t kMostStretchReads = 32;
    std::string stretch_;
    std::vector<StretchRead> stretch_made_;
    // Their answers are taken as the stretch asks for them, so that the client reads each while
    // the server still answers those after it; anything else sent first drops them (drop_ahead).
    std::deque<std::pair<StretchRead, Sent>> answered_ahead_;
    void drop_ahead() {
        drop_next_page();
        if (answered_ahead_.empty()) return;
        for (const auto& [read, sent] : answered_ahead_) (void)take_steps(sent);
        answered_ahead_.clear();
        leave_pipeline();
    }
    void send_stretch(std::vector<StretchRead>& reads);
    // A walk's next page, asked for as soon as the page before it is answered, so that the server
    // reads it while this side loads the rows it has: taken by the walk's next select when that
    // asks for just it, dropped by anything else sent first. Inside a transaction it has a
    // savepoint of its own, so that a page no one reads cannot spoil the transaction.
    struct NextPage {
        std::string sql;
        Params params;
        Sent sent;
        bool guarded = false;
    };
    std::optional<NextPage> next_page_;
    // Pages of so many rows at least: a walk that has read that far reads on.
    static constexpr int kPageAheadRows = 256;
    void send_next_page(const Query& q, const PGresult* r, const std::vector<int>& offsets,
                        const std::vector<Kind>& order_kinds);
    bool take_next_page(const std::string& sql, const Params& params, Result& answer);
    void drop_next_page();
    // A stretch's read of many rows of one table, as this connection last had it: its answer, and
    // the server's snapshot and the table's row count it was read at. Reads of a table much
    // larger than their answer are not kept: checking it would cost more than reading.
    struct KeptAnswer {
        Result answer;
        std::string snapshot;
        std::int64_t rows = -1;
    };
    static constexpr std::size_t kMostKept = 16;
    std::map<std::string, KeptAnswer> kept_;
    std::set<std::string> unkept_;
    static std::string kept_key(const std::string& sql, const Params& params) {
        return sql + '\n' + params.array();
    }
    std::string kept_sql(const std::string& sql, const FileDef& file, int marks) const;
    void take_kept(const Step& read, Result& answer);
    void note_whole(const std::string& sql, const Params& params, const Query& q, int rows);
    Outcome find_with(const FileDef& file, int key, const void* key_values, void* record, std::int64_t& row,
                      const std::string& sql, const std::vector<Column>& columns);
};

Outcome PostgresBackend::failure(const Result& r, const FileDef* file) const {
    Outcome o;
    const std::string_view state = r.sqlstate();
    o.driver_code = std::string(state);
    const char* primary = r.r ? PQresultErrorField(r.r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    o.driver_message = primary ? primary : PQerrorMessage(conn_);
    while (!o.driver_message.empty() && o.driver_message.back() == '\n') o.driver_message.pop_back();
    if (state == "23505") {
        o.code = kDuplicateKey;
        const char* constraint = PQresultErrorField(r.r, PG_DIAG_CONSTRAINT_NAME);
        const char* table = PQresultErrorField(r.r, PG_DIAG_TABLE_NAME);
        if (file && constraint && table)
            for (const KeyDef& k : file->keys)
                if (k.unique() && index_name(table, k.name) == constraint) o.key = std::string(k.name);
    } else if (state == "55P03") {
        // The company lock (or a row another station is writing) was not had in time.
        o.code = kFileLocked;
        o.driver_code = kBusyCode;
        o.driver_message = kBusyMessage;
    } else if (state == "40P01" || state == "40001" || state == "55006") {
        o.code = kFileLocked;
    } else if (state == "42501") {
        o.code = kAccessDenied;
        o.driver_message = kRefusedAccess;
    } else if (state == "XX001" || state == "XX002") {
        o.code = kKeysMustBeRebuilt;
    } else if (state.starts_with("08") || state == "3D000" || state == "28000" || state == "28P01") {
        o.code = kFileNotFound;
    } else {
        o.code = kDriverError;
    }
    // The server ended the session (restarted, stopped, or an administrator's command), or the
    // network between lost it: told apart from every other failure, whatever else it said.
    if (PQstatus(conn_) == CONNECTION_BAD || state.starts_with("57P0") || state == "08006" ||
        state == "08003" || state == "08000" || state == "08007") {
        o.code = kConnectionLost;
        if (o.driver_code.empty()) o.driver_code = "08006";
        if (o.driver_message.empty()) o.driver_message = "the connection to the database server was lost";
    }
    return o;
}

Result PostgresBackend::execute(const std::string& sql, Params& params) {
    drop_ahead();
    reconnect_if_lost();
    if (const auto it = prepared_.find(sql); it != prepared_.end())
        return Result(
            PQexecPrepared(conn_, it->second.c_str(), params.size(), params.values(), nullptr, nullptr, 0));
    // New to the connection: prepared and run in one exchange with the server rather than two,
    // so a first window on a new connection does not wait twice for each of its statements.
    const std::string name = next_statement_name();
    if (PQenterPipelineMode(conn_) != 1) {
        Result p(PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr));
        if (!p.ok()) return p;
        prepared_.emplace(sql, name);
        return Result(
            PQexecPrepared(conn_, name.c_str(), params.size(), params.values(), nullptr, nullptr, 0));
    }
    Result prepared, ran;
    if (PQsendPrepare(conn_, name.c_str(), sql.c_str(), 0, nullptr) == 1 &&
        PQsendQueryPrepared(conn_, name.c_str(), params.size(), params.values(), nullptr, nullptr, 0) == 1 &&
        PQpipelineSync(conn_) == 1)
        for (Result* into : {&prepared, &ran})
            while (PGresult* got = PQgetResult(conn_)) {
                if (!into->r)
                    into->r = got;
                else
                    PQclear(got);
            }
    for (int guard = 0; guard < 64 && PQexitPipelineMode(conn_) != 1; ++guard)
        if (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
    if (!prepared.ok()) return prepared;
    prepared_.emplace(sql, name);
    return ran;
}

Result PostgresBackend::read_statement(const std::string& sql, Params& params) {
    std::vector<Result> ahead;
    Result r = !stretch_.empty() && answered_ahead({{sql, &params}}, ahead) ? std::move(ahead[0])
                                                                            : execute(sql, params);
    if (!lost_between_transactions(r)) return r;
    return execute(sql, params);
}

bool PostgresBackend::begin_reads_together(std::string_view name) {
    if (in_transaction_ || numbering_ || !stretch_.empty()) return false;
    stretch_ = std::string(name) + '\n' + schema_;
    stretch_made_.clear();
    drop_ahead();
    std::vector<StretchRead> known;
    {
        const std::lock_guard<std::mutex> held(stretch_reads_mutex);
        if (const auto it = stretch_reads().find(stretch_); it != stretch_reads().end()) known = it->second;
    }
    if (!known.empty()) send_stretch(known);
    return true;
}

// Each read exchange ends with a sync of its own: one that fails spoils none after it, as when
// each is sent alone.
void PostgresBackend::send_stretch(std::vector<StretchRead>& reads) {
    reconnect_if_lost();
    if (PQenterPipelineMode(conn_) != 1) return;
    std::vector<Sent> sent;
    if (kept_.size() > kMostKept) kept_.clear();
    for (StretchRead& read : reads) {
        std::vector<Step> steps;
        std::deque<Params> marked;
        for (std::size_t i = 0; i < read.sql.size(); ++i) {
            const FileDef* whole = i < read.whole.size() ? read.whole[i] : nullptr;
            if (!whole) {
                steps.push_back({read.sql[i], &read.params[i]});
                continue;
            }
            Params& p = marked.emplace_back(read.params[i]);
            const auto k = kept_.find(kept_key(read.sql[i], read.params[i]));
            p.add(k != kept_.end() ? k->second.snapshot : std::string("1:1:"));
            p.add(k != kept_.end() ? k->second.rows : std::int64_t{-1});
            steps.push_back({kept_sql(read.sql[i], *whole, read.params[i].size()), &p});
        }
        sent.push_back(send_steps(steps));
        if (!sent.back().sent) break;
    }
    const bool whole = !sent.empty() && sent.back().sent;
    for (std::size_t i = 0; i < sent.size(); ++i) answered_ahead_.emplace_back(reads[i], std::move(sent[i]));
    // A stretch not sent whole answers nothing ahead.
    if (!whole) drop_ahead();
    if (answered_ahead_.empty()) leave_pipeline();
}

bool PostgresBackend::answered_ahead(const std::vector<Step>& steps, std::vector<Result>& out) {
    if (in_transaction_ || numbering_) return false;
    const bool readable = std::all_of(steps.begin(), steps.end(), [](const Step& s) { return s.params; });
    if (readable && stretch_made_.size() < kMostStretchReads) {
        StretchRead& made = stretch_made_.emplace_back();
        for (const Step& step : steps) {
            made.sql.push_back(step.sql);
            made.params.push_back(*step.params);
        }
    }
    bool same =
        readable && !answered_ahead_.empty() && answered_ahead_.front().first.sql.size() == steps.size();
    for (std::size_t i = 0; same && i < steps.size(); ++i)
        same = answered_ahead_.front().first.sql[i] == steps[i].sql &&
               answered_ahead_.front().first.params[i] == *steps[i].params;
    if (!same) {
        drop_ahead();
        return false;
    }
    out = take_steps(answered_ahead_.front().second);
    const std::vector<const FileDef*> whole = std::move(answered_ahead_.front().first.whole);
    answered_ahead_.pop_front();
    if (answered_ahead_.empty()) leave_pipeline();
    for (std::size_t i = 0; i < whole.size() && i < out.size(); ++i)
        if (whole[i]) take_kept(steps[i], out[i]);
    return true;
}

// The read as the statement's rows, followed on each by the statement's snapshot, the table's
// row count and whether the table is as it was at the snapshot and count given (the two marks
// after the read's own): then the read's rows are not read, and one row answers. A table is as
// it was when it has as many rows and none made by a transaction that may not have been
// complete at that snapshot (at or after its oldest one in progress, subtransactions
// included); deleted rows change the count. Read, count and snapshot share one snapshot.
std::string PostgresBackend::kept_sql(const std::string& sql, const FileDef& file, int marks) const {
    const std::string before = "$" + std::to_string(marks + 1), rows = "$" + std::to_string(marks + 2);
    return "WITH qal_before AS MATERIALIZED (SELECT age(pg_snapshot_xmin(" + before +
           "::pg_snapshot)::xid) AS since), qal_mark AS MATERIALIZED (SELECT pg_current_snapshot()::text AS "
           "qal_snapshot, count(*) AS qal_rows, count(*) = " +
           rows + "::bigint AND NOT COALESCE(bool_or(age(t.xmin) <= b.since), false) AS qal_same FROM " +
           quote(file.name) +
           " t, qal_before b) SELECT q.*, m.qal_snapshot, m.qal_rows, m.qal_same FROM qal_mark m LEFT JOIN "
           "(SELECT * FROM (" +
           sql + ") q0 WHERE NOT (SELECT qal_same FROM qal_mark)) q ON true";
}

// A kept read's answer as the read's own: the rows kept when the table is as it was, else the
// rows read now (none when its first row is only the marks), kept for the next run.
void PostgresBackend::take_kept(const Step& read, Result& answer) {
    const std::string key = kept_key(read.sql, *read.params);
    const int n = answer.ok() && answer.rows() > 0 ? PQnfields(answer.r) : 0;
    if (n < 4) {
        // Refused (a server without snapshot functions, or a read that fails): as made alone.
        unkept_.insert(key);
        kept_.erase(key);
        answer = execute(read.sql, *read.params);
        return;
    }
    const bool same = std::strcmp(PQgetvalue(answer.r, 0, n - 1), "t") == 0;
    std::string snapshot = PQgetvalue(answer.r, 0, n - 3);
    const std::int64_t rows = std::strtoll(PQgetvalue(answer.r, 0, n - 2), nullptr, 10);
    const auto k = kept_.find(key);
    if (same && k != kept_.end()) {
        answer = Result(PQcopyResult(k->second.answer.r, PG_COPYRES_TUPLES));
        k->second.snapshot = std::move(snapshot);
        return;
    }
    if (same) {  // kept no longer: read as outside the stretch
        answer = execute(read.sql, *read.params);
        return;
    }
    if (PQgetisnull(answer.r, 0, 0)) answer = Result(PQcopyResult(answer.r, PG_COPYRES_ATTRS));
    if (answer.rows() < kKeptRows || rows > 4 * static_cast<std::int64_t>(answer.rows())) {
        if (answer.rows() >= kKeptRows) unkept_.insert(key);
        if (k != kept_.end()) kept_.erase(k);
        return;
    }
    KeptAnswer& kept = kept_[key];
    kept.answer = Result(PQcopyResult(answer.r, PG_COPYRES_TUPLES));
    kept.snapshot = std::move(snapshot);
    kept.rows = rows;
}

// A stretch's read of many rows of one table, just made: sent to be kept from its next run.
void PostgresBackend::note_whole(const std::string& sql, const Params& params, const Query& q, int rows) {
    if (stretch_.empty() || !q.joins.empty() || rows < kKeptRows || stretch_made_.empty()) return;
    StretchRead& made = stretch_made_.back();
    if (made.sql.size() != 1 || made.sql[0] != sql || !(made.params[0] == params)) return;
    if (unkept_.count(kept_key(sql, params))) return;
    made.whole = {q.file};
}

void PostgresBackend::end_reads_together() {
    if (stretch_.empty()) return;
    {
        const std::lock_guard<std::mutex> held(stretch_reads_mutex);
        if (stretch_made_.empty())
            stretch_reads().erase(stretch_);
        else
            stretch_reads()[stretch_] = std::move(stretch_made_);
    }
    stretch_.clear();
    stretch_made_.clear();
    drop_ahead();
}

std::string PostgresBackend::key_order(const FileDef& file, const KeyDef& k) const {
    std::string sql;
    for (const KeyPart& p : k.parts) sql += key_expr(file, k, p) + (p.descending ? " DESC, " : ", ");
    return sql + kRowColumn;
}

std::string PostgresBackend::make_op_sql(const FileDef& file, Op op, int key) const {
    const std::string table = quote(file.name);
    const auto& cols = columns_of(file);
    auto mark = [](int n, const FieldDef& f) { return write_mark(n, f); };
    switch (op) {
        case kInsert:
        case kInsertLocked: {
            // Outside a transaction the insert takes the company lock for itself, as every write
            // does in the embedded engine: it waits for a transaction under way.
            const bool locked = op == kInsertLocked;
            std::string names, marks;
            int n = locked ? 1 : 0;
            for (const Column& c : cols) {
                names += (names.empty() ? "" : ", ") + quote(c.name);
                marks += (marks.empty() ? "" : ", ") + mark(++n, file.fields[c.field]);
            }
            // A duplicate leaves an open transaction usable, as in the embedded engine.
            const std::string tail = " ON CONFLICT DO NOTHING RETURNING " + std::string(kRowColumn);
            if (!locked) return "INSERT INTO " + table + "(" + names + ") VALUES(" + marks + ")" + tail;
            return "WITH company_lock AS MATERIALIZED (SELECT pg_advisory_xact_lock($1::bigint)) INSERT "
                   "INTO " +
                   table + "(" + names + ") SELECT " + marks + " FROM company_lock" + tail;
        }
        case kUpdate: {
            std::string sets;
            int n = 0;
            for (const Column& c : cols)
                sets += (sets.empty() ? "" : ", ") + quote(c.name) + " = " + mark(++n, file.fields[c.field]);
            return "UPDATE " + table + " SET " + sets + " WHERE " + kRowColumn + " = $" +
                   std::to_string(n + 1) + "::bigint";
        }
        case kErase:
            return "DELETE FROM " + table + " WHERE " + kRowColumn + " = $1::bigint";
        case kRead:
            return "SELECT " + select_list(file, table) + " FROM " + table + " WHERE " + kRowColumn +
                   " = $1::bigint";
        case kFind:
            return find_sql(file, key, cols);
        case kCount:
            return "SELECT count(*) FROM " + table;
        case kNumber: {
            const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
            std::string where = "TRUE";
            int n = 0;
            for (std::size_t i = 0; i + 1 < k.parts.size(); ++i)
                where += " AND " + key_expr(file, k, k.parts[i]) + " = " +
                         value_mark(++n, file.fields[k.parts[i].field]);
            const FieldDef& last = file.fields[k.parts.back().field];
            return "SELECT " + read_expr("max(" + quote(last.name) + ")", last) + " FROM " + table +
                   " WHERE " + where;
        }
    }
    return {};
}

Outcome PostgresBackend::in_own_transaction(const std::function<Outcome()>& work) {
    const bool own = !in_transaction_;
    if (own)
        if (Outcome o = begin(kDefaultWaitMs * 2); !o.ok()) return o;
    Outcome o = work();
    if (own) {
        if (o.ok()) return commit();
        (void)rollback();
    }
    return o;
}

Outcome PostgresBackend::ensure_schema_table() {
    Outcome o =
        exec("CREATE TABLE IF NOT EXISTS \"_qal_schema\"(name text PRIMARY KEY, signature text NOT NULL)");
    if (o.ok()) schema_table_present_ = true;
    if (!o.ok() || schema_loaded_) return o;
    Result r = run("SELECT name, signature FROM \"_qal_schema\"");
    if (!r.ok()) return failure(r);
    for (int i = 0; i < r.rows(); ++i) signatures_[PQgetvalue(r.r, i, 0)] = PQgetvalue(r.r, i, 1);
    schema_loaded_ = true;
    return {};
}

// Whether the backup copies' log, its table of copies and its trigger functions are there: the
// statements' (today's triggers) and the rows' (the triggers of copies older programs made).
constexpr const char* kCopyTablesPresentSql =
    "SELECT to_regclass('\"_qal_copies\"') IS NOT NULL AND to_regclass('\"_qal_copy_log\"') IS NOT NULL AND "
    "to_regprocedure('\"_qal_copy_note\"()') IS NOT NULL AND to_regprocedure('\"_qal_copy_notes\"()') IS NOT "
    "NULL";

// Whether the index x ends in the row number, the first column of every table this program makes.
#define INDEX_BY_ROW_SQL "x.indkey[x.indnkeyatts - 1] = 1"

// Recorded as declared: the real table is checked all the same, since another program may have
// changed it. One query for its columns and indexes; a column gone is refused by name (its values
// went with it), an index gone is made again.
constexpr const char* kRealTableSql =
    "SELECT 'c', a.attname, NULL FROM pg_attribute a WHERE a.attrelid = to_regclass($1::text) AND a.attnum > "
    "0 AND NOT a.attisdropped UNION ALL SELECT 'i', c.relname, " INDEX_BY_ROW_SQL
    " FROM pg_index x JOIN "
    "pg_class c ON c.oid = x.indexrelid WHERE x.indrelid = to_regclass($1::text) AND NOT x.indisprimary";

// kRealTableSql's answer for every table of the company's schema at once: the sign-in checks
// every file's table, one exchange instead of one a file. The schema's relations in one pass: a
// row a table, with its columns as one array (far cheaper for the server than a row a name), and
// a row an index, with its table's number (none for a primary key) followed by " r" when the index
// ends in the row number. An index lies in its table's schema, so the pass finds every one; on a
// new connection it costs the server far less than looking up each table's indexes (and a column
// more for the index, or a join, costs it a millisecond). Columns: name, number, whether a table,
// columns, table.
constexpr const char* kRealTablesSql =
    "SELECT c.relname, c.oid, c.relkind IN ('r', 'p'), CASE WHEN c.relkind IN ('r', 'p') THEN (SELECT "
    "array_agg(a.attname) FROM "
    "pg_attribute a WHERE a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped) END, CASE WHEN "
    "c.relkind IN ('i', 'I') THEN (SELECT x.indrelid::text || CASE WHEN " INDEX_BY_ROW_SQL
    " THEN ' r' ELSE '' END FROM pg_index x WHERE x.indexrelid = c.oid AND NOT x.indisprimary) END FROM "
    "pg_class c WHERE c.relnamespace = (SELECT oid FROM pg_namespace WHERE nspname = current_schema()) AND "
    "c.relkind IN ('r', 'p', 'i', 'I')";

// The elements of an array as the server writes it ("{a,\"b c\"}"); a NULL array holds none.
void array_elements(const PGresult* r, int row, int column, std::set<std::string>& into) {
    if (PQgetisnull(r, row, column)) return;
    const std::string_view text(PQgetvalue(r, row, column),
                                static_cast<std::size_t>(PQgetlength(r, row, column)));
    std::string element;
    bool quoted = false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\' && i + 2 < text.size()) {
            element += text[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            into.insert(std::move(element));
            element.clear();
        } else {
            element += c;
        }
    }
    if (text.size() > 2) into.insert(std::move(element));
}

// The real table's columns and indexes, as kRealTableSql answers them.
void real_table_parts(const Result& r, std::set<std::string>& columns, std::set<std::string>& indexes,
                      std::set<std::string>* by_row = nullptr) {
    for (int i = 0; i < r.rows(); ++i) {
        (PQgetvalue(r.r, i, 0)[0] == 'c' ? columns : indexes).insert(PQgetvalue(r.r, i, 1));
        if (by_row && PQgetvalue(r.r, i, 2)[0] == 't') by_row->insert(PQgetvalue(r.r, i, 1));
    }
}

// Every declared column and index is there.
bool real_table_whole(const Result& r, const FileDef& file, const TablePlan& plan) {
    if (!r.ok()) return false;
    std::set<std::string> columns, present;
    real_table_parts(r, columns, present);
    for (const Column& c : columns_of(file))
        if (!columns.count(c.name)) return false;
    for (const TableIndex& x : plan.indexes)
        if (!present.count(x.name)) return false;
    return true;
}

// kRealTablesSql's answer as each table's columns and indexes, the tables first: an index's row may
// come before its table's.
void PostgresBackend::take_real_tables(const Result& r) {
    std::unordered_map<std::string_view, RealTable*> by_number;
    for (int i = 0; i < r.rows(); ++i)
        if (PQgetvalue(r.r, i, 2)[0] == 't') {
            RealTable& t = real_tables_[PQgetvalue(r.r, i, 0)];
            array_elements(r.r, i, 3, t.columns);
            by_number.emplace(PQgetvalue(r.r, i, 1), &t);
        }
    for (int i = 0; i < r.rows(); ++i) {
        if (PQgetisnull(r.r, i, 4)) continue;
        const std::string_view table = PQgetvalue(r.r, i, 4);
        const std::size_t space = table.find(' ');
        if (const auto t = by_number.find(table.substr(0, space)); t != by_number.end()) {
            t->second->indexes.insert(PQgetvalue(r.r, i, 0));
            if (space != std::string_view::npos) t->second->by_row.insert(PQgetvalue(r.r, i, 0));
        }
    }
}

Outcome PostgresBackend::check_real_table(const FileDef& file, const std::string& table_name,
                                          const std::vector<TableIndex>& indexes) {
    std::set<std::string> columns, present, by_row;
    if (std::chrono::steady_clock::now() - real_tables_read_ > std::chrono::seconds(5)) real_tables_.clear();
    if (auto read = real_tables_.find(table_name); read != real_tables_.end()) {
        // Read with the schema moments ago; taken once, so a later check asks the server again.
        columns = std::move(read->second.columns);
        present = std::move(read->second.indexes);
        by_row = std::move(read->second.by_row);
        real_tables_.erase(read);
    } else {
        Params p;
        p.add(quote(table_name));
        Result r = execute(kRealTableSql, p);
        if (!r.ok()) return failure(r, &file);
        real_table_parts(r, columns, present, &by_row);
    }
    if (columns.empty()) {
        // The table itself is gone: made again as on a first open.
        Params gone;
        gone.add(table_name);
        if (Result d = execute("DELETE FROM \"_qal_schema\" WHERE name = $1::text", gone); !d.ok())
            return failure(d, &file);
        signatures_.erase(table_name);
        return ensure_file(file, table_name);
    }
    for (const Column& c : columns_of(file))
        if (!columns.count(c.name))
            return Outcome{kInvalidRecordDeclaration,
                           {},
                           "The table " + table_name + " has no column " + c.name +
                               ": another program changed it. Restore the company from a backup.",
                           {}};
    for (const TableIndex& x : indexes) {
        if (present.count(x.name)) continue;
        Outcome o = in_own_transaction([&] { return exec(x.make, &file); });
        if (!o.ok()) {
            if (o.code == kDuplicateKey)
                for (const KeyDef& k : file.keys)
                    if (index_name(table_name, k.name) == x.name) o.key = std::string(k.name);
            return o;
        }
    }
    order_runs_by_row(file, indexes, present, by_row);
    return {};
}

// An index an earlier program made ends in the key's own columns: made again ending in the row
// number, a table's at once, by the owner's login outside a transaction of the caller's. Only
// when no other station is writing or reading the table, tried once a session: not made again, it
// still finds every row (the walk only costs more) and a later sign-in tries again.
void PostgresBackend::order_runs_by_row(const FileDef& file, const std::vector<TableIndex>& indexes,
                                        const std::set<std::string>& present,
                                        const std::set<std::string>& by_row) {
    if (!owner_ || in_transaction_ || runs_order_refused_) return;
    std::vector<const TableIndex*> earlier;
    for (const TableIndex& x : indexes)
        if (x.by_row && present.count(x.name) && !by_row.count(x.name)) earlier.push_back(&x);
    if (earlier.empty()) return;
    Outcome o = begin(0);
    if (!o.ok()) {
        runs_order_refused_ = true;
        return;
    }
    o = exec("SET LOCAL lock_timeout = " + std::to_string(kRunsOrderWaitMs));
    for (const TableIndex* x : earlier) {
        if (o.ok()) o = exec("DROP INDEX " + quote(x->name), &file);
        if (o.ok()) o = exec(x->make, &file);
    }
    if (o.ok()) o = commit();
    if (!o.ok()) {
        if (in_transaction_) (void)rollback();
        runs_order_refused_ = true;
    }
}

TablePlan PostgresBackend::table_plan(const FileDef& file, const std::string& table_name) const {
    TablePlan plan;
    const std::string table = quote(table_name);
    // Row numbers come from a sequence and are never used twice, so a row number read earlier
    // cannot come to name a row another station added since.
    plan.create =
        "CREATE TABLE " + table + "(" + kRowColumn + " bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    for (const Column& c : columns_of(file))
        plan.create += ", " + quote(c.name) + " " + column_type(file.fields[c.field]);
    plan.create += ")";
    for (const KeyDef& k : file.keys) {
        const std::string name = index_name(table_name, k.name);
        std::string sql = std::string(k.unique() ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quote(name) +
                          " ON " + table + "(";
        for (std::size_t i = 0; i < k.parts.size(); ++i)
            sql += (i ? ", " : "") + key_expr(file, k, k.parts[i]) + (k.parts[i].descending ? " DESC" : "");
        const bool by_row = !k.unique();
        TableIndex& x = plan.indexes.emplace_back(TableIndex{name, sql + ")", sql, by_row});
        x.make += by_row ? std::string(", ") + kRowColumn + ")" : ")";
    }
    plan.signature = plan.create;
    for (const TableIndex& x : plan.indexes) plan.signature += ";" + x.recorded;
    return plan;
}

TablePlan PostgresBackend::take_plan(const FileDef& file, const std::string& table_name) {
    if (table_name == file.name)
        if (auto laid = laid_out_.extract(&file); !laid.empty()) return std::move(laid.mapped());
    return table_plan(file, table_name);
}

Outcome PostgresBackend::ensure_file(const FileDef& file, std::string_view table_override) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    const std::string table_name(table_override.empty() ? file.name : table_override);
    const std::string table = quote(table_name);
    const TablePlan plan = take_plan(file, table_name);
    const std::string& create = plan.create;
    const std::vector<TableIndex>& indexes = plan.indexes;
    const std::string& signature = plan.signature;

    if (!schema_loaded_) {
        // Read once per connection; made under the lock below when missing (asked first, as a
        // failed statement would end an open transaction).
        if (!schema_table_present_) {
            Result present = run("SELECT to_regclass('\"_qal_schema\"') IS NOT NULL");
            if (!present.ok()) return failure(present);
            schema_table_present_ = std::strcmp(PQgetvalue(present.r, 0, 0), "t") == 0;
        }
        if (*schema_table_present_) {
            // With the schema: whether the backup copies' tables are there (unless known), so
            // that the session's first copies go together, and every table's columns and indexes
            // for the checks of the files opened next. The server reads them while this side lays
            // out the files' tables.
            std::vector<Step> steps{{"SELECT name, signature FROM \"_qal_schema\""}, {kRealTablesSql}};
            if (!copy_tables_ready_) steps.push_back({kCopyTablesPresentSql});
            std::vector<Result> r = exchange(steps, [&] {
                for (const FileDef* f : declared_files())
                    if (f != &file) laid_out_.try_emplace(f, table_plan(*f, std::string(f->name)));
            });
            if (!r[0].ok()) return failure(r[0]);
            for (int i = 0; i < r[0].rows(); ++i)
                signatures_[PQgetvalue(r[0].r, i, 0)] = PQgetvalue(r[0].r, i, 1);
            schema_loaded_ = true;
            if (steps.size() > 2)
                copy_tables_ready_ = r[2].ok() && std::strcmp(PQgetvalue(r[2].r, 0, 0), "t") == 0;
            real_tables_.clear();
            real_tables_read_ = std::chrono::steady_clock::now();
            if (const Result& tables = r[1]; tables.ok()) take_real_tables(tables);
        }
    }
    if (auto it = signatures_.find(table_name); it != signatures_.end() && it->second == signature)
        return check_real_table(file, table_name, indexes);
    if (!owner_) return Outcome{kAccessDenied, "42501", not_made_text(table_name), {}};

    return in_own_transaction([&]() -> Outcome {
        if (Outcome o = ensure_schema_table(); !o.ok()) return o;
        // Recorded by another station meanwhile.
        std::string recorded;
        {
            Params p;
            p.add(table_name);
            Result r = execute("SELECT signature FROM \"_qal_schema\" WHERE name = $1::text", p);
            if (!r.ok()) return failure(r);
            if (r.rows()) recorded = PQgetvalue(r.r, 0, 0);
        }
        if (recorded == signature) {
            signatures_[table_name] = signature;
            return {};
        }
        std::map<std::string, std::string> existing;  // upper-case name: data type
        {
            Params p;
            p.add(table_name);
            Result r = execute(
                "SELECT column_name, data_type FROM information_schema.columns WHERE table_schema = "
                "current_schema() AND table_name = $1::text",
                p);
            if (!r.ok()) return failure(r);
            for (int i = 0; i < r.rows(); ++i)
                existing.emplace(upper(PQgetvalue(r.r, i, 0)), PQgetvalue(r.r, i, 1));
        }
        if (existing.empty()) {
            if (Outcome o = exec(create); !o.ok()) return o;
        } else {
            // Add what is missing, keep every row.
            for (const Column& c : columns_of(file)) {
                const FieldDef& f = file.fields[c.field];
                const auto it = existing.find(upper(c.name));
                if (it == existing.end()) {
                    Outcome o =
                        exec("ALTER TABLE " + table + " ADD COLUMN " + quote(c.name) + " " + column_type(f));
                    if (!o.ok()) return o;
                } else if (f.type == FieldType::Decimal && it->second != "numeric") {
                    // Kept as scaled integers (or text) before: the same values, now as numbers.
                    const std::string col = quote(c.name);
                    const std::string value = scaled_decimal(f)
                                                  ? "(" + col + "::numeric * " + tenth_power(f.places) + ")"
                                                  : "(" + col + "::numeric)";
                    Outcome o = exec("ALTER TABLE " + table + " ALTER COLUMN " + col +
                                     " DROP DEFAULT, ALTER COLUMN " + col + " TYPE numeric(" +
                                     std::to_string(f.size ? f.size : Decimal::kMaxDigits) + "," +
                                     std::to_string(f.places) + ") USING " + value + ", ALTER COLUMN " + col +
                                     " SET DEFAULT 0");
                    if (!o.ok()) return o;
                }
            }
        }
        // Indexes: replace those whose definition changed, drop those no longer declared.
        std::map<std::string, std::string> before;  // name: sql, as last recorded
        for (std::string_view rest = recorded; !rest.empty();) {
            const auto semi = rest.find(';');
            const std::string_view part = rest.substr(0, semi);
            if (part.starts_with("CREATE ") && part.find(" INDEX \"") != std::string_view::npos) {
                const auto open = part.find('"');
                std::string name;
                for (std::size_t i = open + 1; i < part.size(); ++i) {
                    if (part[i] == '"') {
                        if (i + 1 < part.size() && part[i + 1] == '"') {
                            name += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    name += part[i];
                }
                before.emplace(name, std::string(part));
            }
            if (semi == std::string_view::npos) break;
            rest.remove_prefix(semi + 1);
        }
        std::set<std::string> present;
        {
            Params p;
            p.add(table_name);
            Result r = execute(
                // by the schema's name as it is: a cast to regnamespace would fold "Acme" to acme
                "SELECT i.relname FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON "
                "t.oid = x.indrelid JOIN pg_namespace n ON n.oid = t.relnamespace WHERE n.nspname = "
                "current_schema() AND t.relname = $1::text AND NOT x.indisprimary",
                p);
            if (!r.ok()) return failure(r);
            for (int i = 0; i < r.rows(); ++i) present.insert(PQgetvalue(r.r, i, 0));
        }
        for (const std::string& name : present) {
            bool wanted = false;
            for (const TableIndex& x : indexes) {
                const auto b = before.find(x.name);
                wanted = wanted || (x.name == name && b != before.end() && b->second == x.recorded);
            }
            if (!wanted)
                if (Outcome o = exec("DROP INDEX " + quote(name)); !o.ok()) return o;
        }
        for (const TableIndex& x : indexes) {
            const auto b = before.find(x.name);
            if (present.count(x.name) && b != before.end() && b->second == x.recorded) continue;
            Outcome o = exec(x.make, &file);
            if (!o.ok()) {
                if (o.code == kDuplicateKey)
                    for (const KeyDef& k : file.keys)
                        if (index_name(table_name, k.name) == x.name) o.key = std::string(k.name);
                return o;
            }
        }
        Params p;
        p.add(table_name);
        p.add(signature);
        Result r = execute(
            "INSERT INTO \"_qal_schema\"(name, signature) VALUES($1::text, $2::text) ON CONFLICT (name) DO "
            "UPDATE "
            "SET signature = EXCLUDED.signature",
            p);
        if (!r.ok()) return failure(r);
        signatures_[table_name] = signature;
        return {};
    });
}

Outcome PostgresBackend::insert(const FileDef& file, const void* record, std::int64_t& row) {
    if (in_transaction_ && deferring_ && !spoilt_ && insert_can_wait(file, record)) {
        std::int64_t number = 0;
        if (take_row_number(file, number).ok()) {
            void* copy = file.ops.create();
            file.ops.copy(copy, record);
            WaitingRows& waiting = waiting_.try_emplace(&file, &file).first->second;
            waiting.inserts.emplace(number, copy);
            row = number;
            note_inserted(file, record);
            return waiting.full() ? write_full(file) : Outcome{};
        }
    }
    // Rows numbered by the table itself come after the numbers kept: those are given up.
    row_numbers_.erase(&file);
    if (Outcome w = write_waiting_for_insert(file); !w.ok()) return w;
    const bool locked = !in_transaction_ && !numbering_;
    Params p;
    if (locked) p.add(lock_key_);
    for (const Column& c : columns_of(file)) p.add_field(file, record, c.field, c.element);
    Result r = execute(op_sql(file, locked ? kInsertLocked : kInsert, 0), p);
    const bool inserted = r.ok() && r.rows() == 1;
    if (inserted) row = std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
    if (inserted)
        note_inserted(file, record);
    else
        forget_numbers(file);
    Outcome o = !r.ok() ? failure(r, &file)
                : inserted
                    ? Outcome{}
                    : Outcome{kDuplicateKey, "23505", "duplicate key value violates unique constraint", {}};
    if (!inserted && r.ok()) {
        // Refused by a unique key: name the key as the embedded engine does.
        void* scratch = file.ops.create();
        for (std::size_t k = 0; k < file.keys.size() && o.key.empty(); ++k) {
            if (!file.keys[k].unique()) continue;
            std::int64_t found = 0;
            if (find(file, static_cast<int>(k), record, scratch, found).ok())
                o.key = std::string(file.keys[k].name);
        }
        file.ops.destroy(scratch);
    }
    settle();
    // Another station took the number this one was given: the next number and the insert that
    // follows it are taken together under the company lock, so the second try cannot lose.
    const int k = o.key.empty() ? -1 : find_key(file, o.key);
    renumbering_ = !in_transaction_ && k >= 0 && file.keys[static_cast<std::size_t>(k)].autonumber();
    return o;
}

// The rows go in statements of up to kArrayRows rows, each column's values as one array (one
// statement text a set of columns, whatever the count), all sent in one exchange inside a
// savepoint: a refused row leaves none of them.
Outcome PostgresBackend::insert_rows(const FileDef& file, std::span<const void* const> records,
                                     std::vector<std::int64_t>& rows) {
    if (in_transaction_ && deferring_ && !spoilt_ && rows_can_wait(file, records))
        return wait_rows(file, records, rows);
    row_numbers_.erase(&file);
    if (Outcome w = write_waiting_for_insert(file); !w.ok()) return w;
    settle();
    rows.clear();
    if (records.empty()) return {};
    if (!in_transaction_) return in_own_transaction([&] { return insert_rows(file, records, rows); });
    const auto& cols = columns_of(file);
    std::vector<std::pair<std::size_t, std::size_t>> chunks;  // first, count
    for (std::size_t at = 0; at < records.size(); at += kArrayRows)
        chunks.emplace_back(at, std::min(kArrayRows, records.size() - at));
    std::vector<Params> params(chunks.size());
    // Under deferred writes a failed write spoils the transaction anyway: no savepoint of its own.
    const bool guard = !deferring_;
    std::vector<Step> steps;
    if (guard) steps.push_back({"SAVEPOINT qal_rows"});
    Params column;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        const auto [first, count] = chunks[c];
        const std::vector<std::size_t> columns = given_columns(file, records.subspan(first, count));
        for (const std::size_t col : columns) {
            column.clear();
            for (std::size_t i = first; i < first + count; ++i)
                column.add_field(file, records[i], cols[col].field, cols[col].element);
            params[c].add(column.array());
        }
        steps.push_back({insert_sql(file, columns), &params[c]});
    }
    if (guard) steps.push_back({"RELEASE SAVEPOINT qal_rows"});
    std::vector<Result> r = exchange(steps);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].ok()) continue;
        Outcome o = failure(r[i], &file);
        if (!guard)
            spoilt_ = o;
        else if (i > 0)
            (void)run("ROLLBACK TO SAVEPOINT qal_rows; RELEASE SAVEPOINT qal_rows");
        forget_numbers(file);
        return o;
    }
    // Each statement numbers its rows in the order given.
    const std::size_t first = guard ? 1 : 0;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        const Result& answer = r[c + first];
        std::vector<std::int64_t> numbers;
        for (int i = 0; i < answer.rows(); ++i)
            numbers.push_back(std::strtoll(PQgetvalue(answer.r, i, 0), nullptr, 10));
        std::sort(numbers.begin(), numbers.end());
        rows.insert(rows.end(), numbers.begin(), numbers.end());
    }
    for (const void* record : records) note_inserted(file, record);
    return {};
}

// Each row as insert_can_wait takes it, the rows before it counted as written: numbers above the
// highest known and above those of the rows before.
bool PostgresBackend::rows_can_wait(const FileDef& file, std::span<const void* const> records) const {
    std::vector<std::pair<std::size_t, std::int64_t>> highest;  // unique key, its highest so far
    for (std::size_t k = 0; k < file.keys.size(); ++k) {
        const KeyDef& key = file.keys[k];
        if (!key.unique() || !key.autonumber()) continue;
        if (key.parts.size() != 1) return false;
        const auto it = highest_.find(OpKey{&file, kNumber, static_cast<int>(k)});
        if (it == highest_.end()) return false;
        highest.emplace_back(k, it->second);
    }
    for (const void* record : records)
        for (auto& [k, most] : highest) {
            const FieldDef& f = file.fields[file.keys[k].parts[0].field];
            Cell c;
            f.codec->to_cell(f.element(record, 0), f, c);
            if (c.kind != Cell::Kind::Integer || c.integer <= most) return false;
            most = c.integer;
        }
    return true;
}

// Rows their numbers cannot refuse join the waiting ones (defer_updates), numbered now: a posting's lines
// and ledger go in few statements whatever the batches they are added in.
Outcome PostgresBackend::wait_rows(const FileDef& file, std::span<const void* const> records,
                                   std::vector<std::int64_t>& rows) {
    rows.clear();
    if (records.empty()) return {};
    send_queued_copies(false);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const void* record = records[i];
        std::int64_t number = 0;
        if (Outcome o = take_row_number(file, number, static_cast<std::int64_t>(records.size() - i));
            !o.ok()) {
            spoilt_ = o;  // rows before it wait already: the transaction cannot keep only them
            rows.clear();
            return o;
        }
        void* copy = file.ops.create();
        file.ops.copy(copy, record);
        waiting_.try_emplace(&file, &file).first->second.inserts.emplace(number, copy);
        rows.push_back(number);
        note_inserted(file, record);
    }
    const WaitingRows& waiting = waiting_.find(&file)->second;
    return waiting.full() ? write_full(file) : Outcome{};
}

void PostgresBackend::note_inserted(const FileDef& file, const void* record) {
    for (auto it = highest_.begin(); it != highest_.end(); ++it) {
        if (it->first.file != &file) continue;
        const FieldDef& f =
            file.fields[file.keys[static_cast<std::size_t>(it->first.key)].parts.back().field];
        Cell c;
        f.codec->to_cell(f.element(record, 0), f, c);
        it->second = std::max(it->second, c.integer);  // a whole-number field: kept only for those
    }
}

Outcome PostgresBackend::update(const FileDef& file, std::int64_t row, const void* record) {
    forget_numbers(file);
    return update_row(file, row, record);
}

// Given the row as stored, the numbers kept stand unless the update changes a numbered field.
Outcome PostgresBackend::update_changed(const FileDef& file, std::int64_t row, const void* record,
                                        const void* stored) {
    if (!stored) return update(file, row, record);
    for (const auto& [id, highest] : highest_) {
        if (id.file != &file) continue;
        const FieldDef& f = file.fields[file.keys[static_cast<std::size_t>(id.key)].parts.back().field];
        if (f.codec->compare(f.element(record, 0), f.element(stored, 0)) != 0) {
            forget_numbers(file);
            break;
        }
    }
    return update_row(file, row, record, stored);
}

Outcome PostgresBackend::update_row(const FileDef& file, std::int64_t row, const void* record,
                                    const void* stored) {
    settle();
    if (in_transaction_ && deferring_) {
        if (spoilt_) return *spoilt_;
        send_queued_copies(false);
        auto& waiting = waiting_.try_emplace(&file, &file).first->second;
        // Fields of the row still waiting are written first: the whole row comes after them.
        if (waiting.waits_in_part(row)) {
            if (Outcome w = write_waiting(&file); !w.ok()) return w;
            return update_row(file, row, record, stored);
        }
        if (const auto it = waiting.inserts.find(row); it != waiting.inserts.end()) {
            // A row not written yet is written as it is now, while its unique keys stay.
            bool same = true;
            for (const KeyDef& k : file.keys)
                for (const KeyPart& part : k.parts) {
                    const FieldDef& f = file.fields[part.field];
                    if (k.unique() && f.codec->compare(f.element(record, 0), f.element(it->second, 0)) != 0)
                        same = false;
                }
            if (!same) {
                if (Outcome w = write_waiting(&file); !w.ok()) return w;
                return update_row(file, row, record, stored);
            }
            file.ops.copy(it->second, record);
            return {};
        }
        for (const KeyDef& k : file.keys) {
            if (waiting.keys_changed || (!k.unique() && !k.autonumber())) continue;
            for (const KeyPart& part : k.parts) {
                const FieldDef& f = file.fields[part.field];
                if (!stored || f.codec->compare(f.element(record, 0), f.element(stored, 0)) != 0)
                    waiting.keys_changed = true;
            }
        }
        void*& kept = waiting.rows[row];
        if (!kept) {
            kept = file.ops.create();
            void* original = nullptr;
            if (stored) {
                original = file.ops.create();
                file.ops.copy(original, stored);
            }
            waiting.originals[row] = original;
        }
        file.ops.copy(kept, record);
        return waiting.full() ? write_full(file) : Outcome{};
    }
    Params p;
    for (const Column& c : columns_of(file)) p.add_field(file, record, c.field, c.element);
    p.add(row);
    // Inside a transaction a refused update must leave the transaction usable, as in the
    // embedded engine: the statement gets a savepoint of its own, sent with it in one exchange.
    Result r = in_transaction_ ? guarded(op_sql(file, kUpdate, 0), p) : execute(op_sql(file, kUpdate, 0), p);
    if (!r.ok()) return failure(r, &file);
    if (std::strcmp(PQcmdTuples(r.r), "0") == 0) return Outcome{kRecordNotFound, {}, {}, {}};
    return {};
}

Outcome PostgresBackend::update_fields(const FileDef& file, std::int64_t row, const void* record,
                                       std::span<const std::uint16_t> fields) {
    std::vector<std::int64_t> gone;
    const std::int64_t rows[] = {row};
    Outcome o = update_fields_of_rows(
        file, fields, rows, [&](std::size_t) { return record; }, gone);
    if (o.ok() && !gone.empty()) return Outcome{kRecordNotFound, {}, {}, {}};
    return o;
}

// The fields of up to kArrayRows rows a statement, each field's values one array, without reading
// the rows first; the rows written are answered, so those gone are known. Each statement under a
// savepoint of its own inside the transaction, as a single update is.
Outcome PostgresBackend::update_fields_of_rows(const FileDef& file, std::span<const std::uint16_t> fields,
                                               std::span<const std::int64_t> rows,
                                               const std::function<const void*(std::size_t)>& record,
                                               std::vector<std::int64_t>& gone) {
    if (rows.empty()) return {};
    // A numbered key's field written moves the numbers kept: those writes go at once.
    const auto numbered = [&] {
        for (const KeyDef& k : file.keys)
            if (k.autonumber() && !k.parts.empty() &&
                std::find(fields.begin(), fields.end(), k.parts.back().field) != fields.end())
                return true;
        return false;
    };
    if (in_transaction_ && deferring_ && !spoilt_ && !numbered())
        return defer_fields(file, fields, rows, record);
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    if (spoilt_) return *spoilt_;
    settle();
    return update_fields_now(file, fields, rows, record, gone);
}

// The rows' fields go into their images waiting: a row waiting whole or inserted takes them into
// its image; another waits in part. A row waiting in part with other fields is written first,
// so that the later values stand.
Outcome PostgresBackend::defer_fields(const FileDef& file, std::span<const std::uint16_t> fields,
                                      std::span<const std::int64_t> rows,
                                      const std::function<const void*(std::size_t)>& record) {
    std::vector<std::uint16_t> named(fields.begin(), fields.end());
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const void* values = record(r);
        if (!values) return Outcome{kFieldOverflow, {}, {}, {}};
        WaitingRows* waiting = &waiting_.try_emplace(&file, &file).first->second;
        void* whole = nullptr;
        if (const auto it = waiting->rows.find(rows[r]); it != waiting->rows.end())
            whole = it->second;
        else if (const auto in = waiting->inserts.find(rows[r]); in != waiting->inserts.end())
            whole = in->second;
        if (whole) {
            copy_fields(file, whole, values, named);
            continue;
        }
        const auto group = waiting->parts.find(named);
        const bool here = group != waiting->parts.end() && group->second.count(rows[r]);
        if (!here && waiting->waits_in_part(rows[r])) {
            if (Outcome w = write_waiting(&file); !w.ok()) return w;
            waiting = &waiting_.try_emplace(&file, &file).first->second;
        }
        void*& image = waiting->parts[named][rows[r]];
        if (!image) {
            image = file.ops.create();
            ++waiting->part_rows;
        }
        copy_fields(file, image, values, named);
        for (const KeyDef& k : file.keys)
            if (k.unique() || k.autonumber())
                for (const KeyPart& part : k.parts)
                    if (std::binary_search(named.begin(), named.end(), part.field))
                        waiting->keys_changed = true;
    }
    const auto it = waiting_.find(&file);
    return it != waiting_.end() && it->second.full() ? write_full(file) : Outcome{};
}

Outcome PostgresBackend::update_fields_now(const FileDef& file, std::span<const std::uint16_t> fields,
                                           std::span<const std::int64_t> rows,
                                           const std::function<const void*(std::size_t)>& record,
                                           std::vector<std::int64_t>& gone) {
    const auto& cols = columns_of(file);
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (std::find(fields.begin(), fields.end(), cols[i].field) != fields.end()) named.push_back(i);
    if (named.empty()) return {};
    if (!in_transaction_)
        return in_own_transaction([&] { return update_fields_of_rows(file, fields, rows, record, gone); });
    const std::string table = quote(file.name);
    std::string sets, names, arrays;
    int n = 0;
    for (const std::size_t i : named) {
        const std::string v = "c" + std::to_string(i);
        sets += (sets.empty() ? "" : ", ") + quote(cols[i].name) + " = v." + v;
        names += v + ", ";
        arrays += array_mark(++n, file.fields[cols[i].field]) + ", ";
    }
    const std::string sql = "UPDATE " + table + " SET " + sets + " FROM unnest(" + arrays + "$" +
                            std::to_string(n + 1) + "::bigint[]) AS v(" + names + "qal_r) WHERE " + table +
                            "." + kRowColumn + " = v.qal_r RETURNING " + table + "." + kRowColumn;
    if (!prepared_.count(sql)) {
        if (partial_statements_ >= kMaxPartialStatements)
            return Backend::update_fields_of_rows(file, fields, rows, record, gone);
        ++partial_statements_;
    }
    forget_numbers(file);
    std::vector<Params> columns(named.size());
    Params numbers, p;
    std::vector<std::int64_t> written;
    for (std::size_t at = 0; at < rows.size(); at += kArrayRows) {
        const std::size_t end = std::min(rows.size(), at + kArrayRows);
        for (Params& c : columns) c.clear();
        numbers.clear();
        for (std::size_t r = at; r < end; ++r) {
            const void* values = record(r);
            if (!values) return Outcome{kFieldOverflow, {}, {}, {}};
            for (std::size_t k = 0; k < named.size(); ++k)
                columns[k].add_field(file, values, cols[named[k]].field, cols[named[k]].element);
            numbers.add(rows[r]);
        }
        p.clear();
        for (const Params& c : columns) p.add(c.array());
        p.add(numbers.array());
        Result res = guarded(sql, p);
        if (!res.ok()) return failure(res, &file);
        written.clear();
        for (int i = 0; i < res.rows(); ++i)
            written.push_back(std::strtoll(PQgetvalue(res.r, i, 0), nullptr, 10));
        std::sort(written.begin(), written.end());
        for (std::size_t r = at; r < end; ++r)
            if (!std::binary_search(written.begin(), written.end(), rows[r])) gone.push_back(rows[r]);
    }
    return {};
}

Outcome PostgresBackend::defer_updates(bool on) {
    Outcome o = write_waiting(nullptr);
    deferring_ = on;
    return o;
}

Outcome PostgresBackend::write_waiting(const FileDef* file) {
    if (Outcome a = collect_ahead(); !a.ok()) return a;
    if (waiting_.empty()) return {};
    Outcome o;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (file && it->first != file) {
            ++it;
            continue;
        }
        if (o.ok()) o = write_rows_now(it->second);
        it = waiting_.erase(it);
    }
    if (!o.ok()) {
        waiting_.clear();
        spoilt_ = o;
    }
    return o;
}

Outcome PostgresBackend::write_full(const FileDef& file) {
    // What went ahead is answered only once these rows are made (write_rows_now), so that the
    // server writes it meanwhile.
    const auto it = waiting_.find(&file);
    if (it == waiting_.end()) return {};
    if (!in_transaction_) return write_waiting(&file);
    Outcome o = write_rows_now(it->second, true);
    waiting_.erase(it);
    if (!o.ok()) {
        waiting_.clear();
        spoilt_ = o;
    }
    return o;
}

Outcome PostgresBackend::write_waiting(const Query& q) {
    if (Outcome a = collect_ahead(); !a.ok()) return a;
    if (waiting_.empty()) return {};
    if (Outcome o = write_waiting(q.file); !o.ok()) return o;
    for (const JoinDef& j : q.joins)
        if (Outcome o = write_waiting(j.file); !o.ok()) return o;
    return {};
}

// Whether the value is what the column holds when no value is given (its DEFAULT): an empty
// text, a zero number. A real only when all its bits are zero.
bool default_value(const FieldDef& f, const void* element) {
    Cell c;
    f.codec->to_cell(element, f, c);
    switch (c.kind) {
        case Cell::Kind::Integer:
            return c.integer == 0 && !(f.type == FieldType::Decimal && f.decimal_as_text());
        case Cell::Kind::Text:
        case Cell::Kind::Blob:
            return c.text.empty() && f.type == FieldType::Text;
        case Cell::Kind::Real: {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &c.real, sizeof bits);
            return bits == 0;
        }
        case Cell::Kind::Null:
            return false;
    }
    return false;
}

// The columns a chunk of new rows gives a value other than the column's default; the others are
// left to their defaults, which is what the rows hold (one column at least). Every column once
// the connection keeps its most statements of some columns.
std::vector<std::size_t> PostgresBackend::given_columns(const FileDef& file,
                                                        std::span<const void* const> records) {
    const auto& cols = columns_of(file);
    std::vector<std::size_t> given;
    if (partial_statements_ >= kMaxPartialStatements) {
        for (std::size_t i = 0; i < cols.size(); ++i) given.push_back(i);
        return given;
    }
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const FieldDef& f = file.fields[cols[i].field];
        for (const void* record : records)
            if (!default_value(f, f.element(record, cols[i].element))) {
                given.push_back(i);
                break;
            }
    }
    if (given.empty()) given.push_back(0);
    return given;
}

// The columns a chunk of updates changes from the rows as the table holds them (every column for
// a row whose stored state is not known).
std::vector<std::size_t> PostgresBackend::changed_columns(
    const FileDef& file, const std::vector<std::pair<std::int64_t, const void*>>& chunk,
    const std::map<std::int64_t, void*>& originals) {
    const auto& cols = columns_of(file);
    std::vector<bool> changed(cols.size(), partial_statements_ >= kMaxPartialStatements);
    for (const auto& [row, record] : chunk) {
        const auto o = originals.find(row);
        const void* original = o == originals.end() ? nullptr : o->second;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (changed[i]) continue;
            const FieldDef& f = file.fields[cols[i].field];
            const void* a = f.element(record, cols[i].element);
            changed[i] =
                !original || (f.codec == &detail::RealCodec::codec
                                  ? std::memcmp(a, f.element(original, cols[i].element), sizeof(double)) != 0
                                  : f.codec->compare(a, f.element(original, cols[i].element)) != 0);
        }
    }
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (changed[i]) out.push_back(i);
    if (out.empty()) out.push_back(0);  // the statement still checks that every row is there
    return out;
}

// New rows of the columns named, each column's values one array (Params::array), numbered by
// the table, which answers their numbers.
std::string PostgresBackend::insert_sql(const FileDef& file, const std::vector<std::size_t>& columns) {
    const auto& cols = columns_of(file);
    std::string names, arrays;
    int n = 0;
    for (const std::size_t i : columns) {
        names += (names.empty() ? "" : ", ") + quote(cols[i].name);
        arrays += (arrays.empty() ? "" : ", ") + array_mark(++n, file.fields[cols[i].field]);
    }
    std::string sql = "INSERT INTO " + quote(file.name) + "(" + names + ") SELECT * FROM unnest(" + arrays +
                      ") RETURNING " + kRowColumn;
    if (columns.size() != cols.size() && !prepared_.count(sql)) ++partial_statements_;
    return sql;
}

// Updates of the columns named, each column's values one array, then the rows' numbers and their
// count, which the statement checks itself: a row gone fails it (and the savepoint around it
// takes back the others).
std::string PostgresBackend::update_sql(const FileDef& file, const std::vector<std::size_t>& columns) {
    const auto& cols = columns_of(file);
    const std::string table = quote(file.name);
    std::string sets, names, arrays;
    int n = 0;
    for (const std::size_t i : columns) {
        const std::string v = "c" + std::to_string(i);
        sets += (sets.empty() ? "" : ", ") + quote(cols[i].name) + " = v." + v;
        names += v + ", ";
        arrays += array_mark(++n, file.fields[cols[i].field]) + ", ";
    }
    names += "qal_r";
    arrays += "$" + std::to_string(++n) + "::bigint[]";
    std::string sql = "WITH done AS (UPDATE " + table + " SET " + sets + " FROM unnest(" + arrays +
                      ") AS v(" + names + ") WHERE " + table + "." + kRowColumn +
                      " = v.qal_r RETURNING 1) SELECT CASE WHEN count(*) = $" + std::to_string(n + 1) +
                      "::bigint THEN 0 ELSE 1 / (count(*) - count(*)) END FROM done";
    if (columns.size() != cols.size() && !prepared_.count(sql)) ++partial_statements_;
    return sql;
}

// New rows by one COPY, then updates in statements of up to kArrayRows rows, sent in one
// exchange. Updates give only the columns some row of the statement changes, each column's values
// as one array. No savepoint of their own: a failed one spoils the transaction (write_waiting),
// which then cannot commit, so what the others wrote goes with its rollback.
Outcome PostgresBackend::write_rows_now(const WaitingRows& w, bool ahead) {
    const FileDef& file = *w.file;
    const auto& cols = columns_of(file);
    if (!w.inserts.empty())
        if (Outcome o = copy_rows(file, w.inserts, ahead && w.rows.empty() && w.parts.empty()); !o.ok())
            return o;
    for (const auto& [fields, images] : w.parts) {
        std::vector<std::int64_t> rows, gone;
        std::vector<const void*> records;
        for (const auto& [row, image] : images) {
            rows.push_back(row);
            records.push_back(image);
        }
        // Written now, whatever the statement falls back to.
        const bool deferring = std::exchange(deferring_, false);
        const Outcome o = update_fields_now(
            file, fields, rows, [&](std::size_t i) { return records[i]; }, gone);
        deferring_ = deferring;
        if (!o.ok()) return o;
        if (!gone.empty()) return Outcome{kRecordNotFound, {}, {}, {}};
    }
    if (w.rows.empty()) return {};
    const std::vector<std::pair<std::int64_t, const void*>> all(w.rows.begin(), w.rows.end());
    std::vector<std::vector<std::pair<std::int64_t, const void*>>> chunks;
    for (std::size_t at = 0; at < all.size(); at += kArrayRows)
        chunks.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(at),
                            all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), at + kArrayRows)));
    std::vector<Params> params(chunks.size());
    std::vector<Step> steps;
    Params column;
    for (std::size_t p = 0; p < chunks.size(); ++p) {
        const auto& chunk = chunks[p];
        const std::vector<std::size_t> columns = changed_columns(file, chunk, w.originals);
        for (const std::size_t i : columns) {
            column.clear();
            for (const auto& [row, record] : chunk)
                column.add_field(file, record, cols[i].field, cols[i].element);
            params[p].add(column.array());
        }
        column.clear();
        for (const auto& [row, record] : chunk) column.add(row);
        params[p].add(column.array());
        params[p].add(static_cast<std::int64_t>(chunk.size()));
        steps.push_back({update_sql(file, columns), &params[p]});
    }
    if (ahead) {
        if (Outcome a = collect_ahead(); !a.ok()) return a;
        send_ahead(steps, file);
        return spoilt_ ? *spoilt_ : Outcome{};
    }
    std::vector<Result> r = exchange(steps);
    for (const Result& one : r)
        if (!one.ok()) return written_failure(one, file);
    return {};
}

// The server takes many new rows fastest as COPY's text, one line a row, with only the columns
// some row holds a value in. Ahead, the answer is taken before the next statement (collect_ahead),
// as a statement sent ahead is.
Outcome PostgresBackend::copy_rows(const FileDef& file, const std::map<std::int64_t, void*>& rows,
                                   bool ahead) {
    const auto& cols = columns_of(file);
    std::vector<const void*> records;
    records.reserve(rows.size());
    for (const auto& [row, record] : rows) records.push_back(record);
    const std::vector<std::size_t> columns = given_columns(file, records);
    std::string sql = "COPY " + quote(file.name) + "(" + kRowColumn;
    for (const std::size_t i : columns) sql += ", " + quote(cols[i].name);
    sql += ") FROM STDIN";
    std::string text;
    Params line;
    for (const auto& [row, record] : rows) {
        line.clear();
        line.add(row);
        for (const std::size_t i : columns) line.add_field(file, record, cols[i].field, cols[i].element);
        line.append_copy_line(text);
    }
    // The rows' text is made while the server still writes what went before (a COPY sent ahead
    // is the usual case). Ahead, when that is still being written, the rows wait their turn and
    // the client goes on; else its answer is waited for.
    if (ahead && copy_ahead_ && ahead_.empty() && !spoilt_ && queued_copies_.size() < kMostQueuedCopies) {
        queued_copies_.push_back({&file, std::move(sql), std::move(text)});
        send_queued_copies(false);
        return spoilt_ ? *spoilt_ : Outcome{};
    }
    if (Outcome a = collect_ahead(); !a.ok()) return a;
    drop_ahead();
    reconnect_if_lost();
    return send_copy(file, sql, text, ahead);
}

Outcome PostgresBackend::send_copy(const FileDef& file, const std::string& sql, const std::string& text,
                                   bool ahead) {
    if (PQsendQueryParams(conn_, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1)
        return failure(Result{}, &file);
    Result started(PQgetResult(conn_));
    if (started.status() != PGRES_COPY_IN) {
        while (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
        return written_failure(started, file);
    }
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    bool sent = true;
    for (std::size_t at = 0; at < text.size() && sent; at += kPiece)
        sent =
            PQputCopyData(conn_, text.data() + at, static_cast<int>(std::min(kPiece, text.size() - at))) == 1;
    if (PQputCopyEnd(conn_, sent ? nullptr : "not sent whole") != 1) sent = false;
    copy_ahead_ = &file;
    if (ahead && sent) return {};
    return take_copy_answer(file);
}

// Whether the COPY ahead has its answer here, so that taking it does not wait (a connection
// that broke answers at once).
bool PostgresBackend::copy_answered() {
    if (!copy_ahead_) return true;
    return PQconsumeInput(conn_) != 1 || PQisBusy(conn_) == 0;
}

// The queued COPYs sent in turn, each once the one before it is answered: when wait, waiting for
// those answers, the last's included; else only while the answer is here already. The first
// failure spoils the transaction, and the COPYs after it are not sent: its rollback undoes them.
void PostgresBackend::send_queued_copies(bool wait) {
    for (;;) {
        if (!wait && (queued_copies_.empty() || !copy_answered())) return;
        if (copy_ahead_)
            if (Outcome o = take_copy_answer(*copy_ahead_); !o.ok() && !spoilt_) spoilt_ = o;
        if (queued_copies_.empty()) return;
        if (spoilt_) {
            queued_copies_.clear();
            return;
        }
        const QueuedCopy next = std::move(queued_copies_.front());
        queued_copies_.pop_front();
        if (Outcome o = send_copy(*next.file, next.sql, next.text, true); !o.ok() && !spoilt_) spoilt_ = o;
    }
}

Outcome PostgresBackend::take_copy_answer(const FileDef& file) {
    copy_ahead_ = nullptr;
    Result answer;
    while (PGresult* got = PQgetResult(conn_)) {
        Result one(got);
        if (!answer.r || (answer.ok() && !one.ok())) answer = std::move(one);
    }
    return answer.ok() ? Outcome{} : written_failure(answer, file);
}

bool PostgresBackend::insert_can_wait(const FileDef& file, const void* record) const {
    for (std::size_t k = 0; k < file.keys.size(); ++k) {
        const KeyDef& key = file.keys[k];
        if (!key.unique() || !key.autonumber()) continue;
        if (key.parts.size() != 1) return false;
        const auto it = highest_.find(OpKey{&file, kNumber, static_cast<int>(k)});
        if (it == highest_.end()) return false;
        const FieldDef& f = file.fields[key.parts[0].field];
        Cell c;
        f.codec->to_cell(f.element(record, 0), f, c);
        if (c.kind != Cell::Kind::Integer || c.integer <= it->second) return false;
    }
    return true;
}

Outcome PostgresBackend::take_row_number(const FileDef& file, std::int64_t& row, std::int64_t wanted) {
    auto& free = row_numbers_[&file];
    if (free.empty()) {
        std::int64_t& block = row_number_block_.try_emplace(&file, kFirstRowBlock).first->second;
        Params p;
        p.add(quote(file.name));
        p.add(std::max(block, wanted));
        block = std::min(block * 8, kMostRowBlock);
        // The block moves the table's numbering past it at once rather than a number at a time:
        // only this connection numbers the table while it holds the company lock, as waiting rows
        // are only made in its transaction.
        Result r = execute(std::string("WITH s AS (SELECT pg_get_serial_sequence($1::text, '") + kRowColumn +
                               "')::regclass AS s), f AS MATERIALIZED (SELECT nextval(s) AS first FROM s) "
                               "SELECT first, setval(s, first + $2::bigint - 1) FROM s, f",
                           p);
        if (!r.ok()) return failure(r, &file);
        if (r.rows() != 1) return Outcome{kDriverError, {}, "no row number", {}};
        const std::int64_t first = std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
        const std::int64_t last = std::strtoll(PQgetvalue(r.r, 0, 1), nullptr, 10);
        for (std::int64_t n = last; n >= first; --n) free.push_back(n);
        if (free.empty()) return Outcome{kDriverError, {}, "no row number", {}};
    }
    row = free.back();
    free.pop_back();
    return {};
}

std::vector<Result> PostgresBackend::exchange(const std::vector<Step>& steps,
                                              const std::function<void()>& meanwhile) {
    drop_ahead();
    reconnect_if_lost();
    if (PQenterPipelineMode(conn_) != 1) return std::vector<Result>(steps.size());
    Sent sent = send_steps(steps);
    if (sent.sent && meanwhile) meanwhile();
    std::vector<Result> results = take_steps(sent);
    leave_pipeline();
    return results;
}

// A statement new to the connection is prepared in the same exchange, just before its first run:
// a first window on a new connection waits once, not once more for each new statement. The
// steps end with a sync of their own, so that answers of several sendings are told apart.
PostgresBackend::Sent PostgresBackend::send_steps(const std::vector<Step>& steps) {
    Sent out;
    out.names.resize(steps.size());
    out.preparing.assign(steps.size(), false);
    out.texts.resize(steps.size());
    std::unordered_map<std::string_view, std::string_view> fresh;
    bool sent = true;
    for (std::size_t i = 0; i < steps.size() && sent; ++i) {
        const Step& step = steps[i];
        if (!step.params) {
            sent = PQsendQueryParams(conn_, step.sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
            continue;
        }
        std::string& name = out.names[i];
        if (const auto it = prepared_.find(step.sql); it != prepared_.end()) {
            name = it->second;
        } else if (const auto f = fresh.find(step.sql); f != fresh.end()) {
            name = f->second;
        } else {
            name = next_statement_name();
            fresh.emplace(step.sql, name);
            out.preparing[i] = true;
            out.texts[i] = step.sql;
            sent = PQsendPrepare(conn_, name.c_str(), step.sql.c_str(), 0, nullptr) == 1;
        }
        sent = sent && PQsendQueryPrepared(conn_, name.c_str(), step.params->size(), step.params->values(),
                                           nullptr, nullptr, 0) == 1;
    }
    out.sent = sent && PQpipelineSync(conn_) == 1;
    return out;
}

// Each step's answer, then the sync that ends them. Nothing is taken of steps not all sent: the
// connection is left to leave_pipeline.
std::vector<Result> PostgresBackend::take_steps(const Sent& sent) {
    std::vector<Result> results(sent.names.size());
    if (!sent.sent) return results;
    const auto take = [&](Result& into) {
        while (PGresult* got = PQgetResult(conn_)) {
            if (!into.r)
                into.r = got;
            else
                PQclear(got);
        }
    };
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (sent.preparing[i]) {
            Result p;
            take(p);
            if (p.ok())
                prepared_.emplace(sent.texts[i], sent.names[i]);
            else
                results[i] = std::move(p);  // the run after it answers as aborted
        }
        Result ran;
        take(ran);
        if (!results[i].r) results[i] = std::move(ran);
    }
    if (PGresult* sync = PQgetResult(conn_)) PQclear(sync);
    return results;
}

// Up to the end of what was sent, then back to one statement at a time.
void PostgresBackend::leave_pipeline() {
    for (int guard = 0; guard < 64 && PQexitPipelineMode(conn_) != 1; ++guard)
        if (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
}

// A transaction's batched writes go without waiting for their answers: the client computes the
// next rows while the server writes these. Their answers are taken before anything else is sent
// (collect_ahead); the first failure spoils the transaction, which then cannot commit, and the
// rollback undoes everything written with it.
void PostgresBackend::send_ahead(const std::vector<Step>& steps, const FileDef& file) {
    drop_ahead();
    send_queued_copies(true);
    if (ahead_.empty() && PQenterPipelineMode(conn_) != 1) {
        spoilt_ = failure(Result{}, &file);
        return;
    }
    ahead_.push_back({send_steps(steps), &file});
    if (!ahead_.back().sent.sent) (void)collect_ahead();
}

Outcome PostgresBackend::collect_ahead() {
    send_queued_copies(true);
    if (ahead_.empty()) return spoilt_ ? *spoilt_ : Outcome{};
    std::vector<Ahead> sent = std::move(ahead_);
    ahead_.clear();
    std::optional<Outcome> first;
    for (const Ahead& a : sent) {
        const std::vector<Result> r = take_steps(a.sent);
        for (const Result& one : r)
            if (!first && !one.ok()) first = written_failure(one, *a.file);
    }
    leave_pipeline();
    if (first && !spoilt_) spoilt_ = first;
    return spoilt_ ? *spoilt_ : Outcome{};
}

Outcome PostgresBackend::written_failure(const Result& r, const FileDef& file) const {
    Outcome o = failure(r, &file);
    if (o.code != kConnectionLost && r.sqlstate() == "22012")
        o = Outcome{kRecordChanged, {}, {}, {}};  // a row was gone
    return o;
}

Result PostgresBackend::guarded(const std::string& sql, Params& params) {
    std::vector<Result> r =
        exchange({{"SAVEPOINT qal_statement"}, {sql, &params}, {"RELEASE SAVEPOINT qal_statement"}});
    if (!r[0].ok()) return std::move(r[0]);
    if (!r[1].ok())
        (void)run("ROLLBACK TO SAVEPOINT qal_statement; RELEASE SAVEPOINT qal_statement");
    else if (!r[2].ok())
        return std::move(r[2]);
    return std::move(r[1]);
}

Outcome PostgresBackend::erase(const FileDef& file, std::int64_t row) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    forget_numbers(file);
    Params p;
    p.add(row);
    Result r = execute(op_sql(file, kErase, 0), p);
    if (!r.ok()) return failure(r, &file);
    if (std::strcmp(PQcmdTuples(r.r), "0") == 0) return Outcome{kRecordNotFound, {}, {}, {}};
    return {};
}

// One statement for all the rows, inside a savepoint sent with it: a row gone undoes the rest.
Outcome PostgresBackend::erase_rows(const FileDef& file, std::span<const std::int64_t> rows) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    forget_numbers(file);
    if (rows.empty()) return {};
    if (!in_transaction_) return in_own_transaction([&] { return erase_rows(file, rows); });
    std::string list = "{";
    for (std::size_t i = 0; i < rows.size(); ++i) list += (i ? "," : "") + std::to_string(rows[i]);
    Params p;
    p.add(list + "}");
    p.add(static_cast<std::int64_t>(rows.size()));
    // The count is checked by the statement itself, so that a shortfall fails it and the savepoint
    // takes back what it did delete. Under deferred writes a failure spoils the transaction
    // instead, and the rollback takes it back.
    const std::string sql = "WITH gone AS (DELETE FROM " + quote(file.name) + " WHERE " + kRowColumn +
                            " = ANY($1::bigint[]) RETURNING 1) SELECT CASE WHEN count(*) = $2::bigint THEN 0 "
                            "ELSE 1 / (count(*) - count(*)) END FROM gone";
    Result r = deferring_ ? execute(sql, p) : guarded(sql, p);
    if (r.ok()) return {};
    Outcome o = failure(r, &file);
    if (r.sqlstate() == "22012") o = Outcome{kRecordNotFound, {}, {}, {}};  // a row was gone
    if (deferring_) spoilt_ = o;
    return o;
}

Outcome PostgresBackend::read(const FileDef& file, std::int64_t row, void* record) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    Params p;
    p.add(row);
    Result r = read_statement(op_sql(file, kRead, 0), p);
    if (!r.ok()) return failure(r, &file);
    if (r.rows() == 0) return Outcome{kRecordNotFound, {}, {}, {}};
    load_columns(r.r, 0, 1, file, record, columns_of(file));
    return {};
}

std::string PostgresBackend::find_sql(const FileDef& file, int key,
                                      const std::vector<Column>& columns) const {
    const std::string table = quote(file.name);
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    std::string where;
    int n = 0;
    for (const KeyPart& p : k.parts)
        where += (where.empty() ? "" : " AND ") + key_expr(file, k, p) + " = " +
                 value_mark(++n, file.fields[p.field]);
    return "SELECT " + select_list(file, columns, table) + " FROM " + table + " WHERE " + where +
           " ORDER BY " + key_order(file, k) + " LIMIT 1";
}

Outcome PostgresBackend::find(const FileDef& file, int key, const void* key_values, void* record,
                              std::int64_t& row) {
    return find_with(file, key, key_values, record, row, op_sql(file, kFind, key), columns_of(file));
}

Outcome PostgresBackend::find_fields(const FileDef& file, int key, const void* key_values, void* record,
                                     std::int64_t& row, const std::vector<std::uint16_t>& fields) {
    if (fields.empty()) return find(file, key, key_values, record, row);
    auto [it, added] = fields_finds_.try_emplace({&file, key, fields});
    if (added) {
        it->second.columns = columns_of(file, fields);
        it->second.sql = find_sql(file, key, it->second.columns);
    }
    return find_with(file, key, key_values, record, row, it->second.sql, it->second.columns);
}

Outcome PostgresBackend::find_with(const FileDef& file, int key, const void* key_values, void* record,
                                   std::int64_t& row, const std::string& sql,
                                   const std::vector<Column>& columns) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    Params p;
    for (const KeyPart& part : k.parts) {
        const FieldDef& f = file.fields[part.field];
        Cell c;
        f.codec->to_cell(f.element(key_values, 0), f, c);
        p.add(c, kind_of(f), k.nocase());
    }
    Result r = read_statement(sql, p);
    if (!r.ok()) return failure(r, &file);
    if (r.rows() == 0) return Outcome{kRecordNotFound, {}, {}, {}};
    row = std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
    load_columns(r.r, 0, 1, file, record, columns);
    return {};
}

std::string PostgresBackend::query_sql(const Query& q, bool counting, Params& params,
                                       std::vector<int>& offsets, std::vector<Kind>& order_kinds) const {
    std::vector<const FileDef*> tables{q.file};
    for (const JoinDef& j : q.joins) tables.push_back(j.file);
    auto alias = [](int t) { return "t" + std::to_string(t); };
    auto outer = [&](int t) { return t > 0 && !q.joins[static_cast<std::size_t>(t - 1)].inner; };
    auto field_of = [&](const ColumnRef& c) -> const FieldDef& { return tables[c.table]->fields[c.field]; };
    auto kind = [&](const ColumnRef& c) { return kind_of(field_of(c)); };
    auto column = [&](const ColumnRef& c) {
        const FileDef& f = *tables[c.table];
        const std::string& name =
            columns_of(f)[static_cast<std::size_t>(column_index(f, c.field, c.element))].name;
        std::string e = alias(c.table) + "." + quote(name);
        if (outer(c.table)) e = "COALESCE(" + e + (kind(c) == Kind::Text ? ", '')" : ", 0)");
        return e;
    };
    auto folded = [&](const OrderPart& p) { return p.nocase && field_of(p.column).type == FieldType::Text; };
    auto order_expr = [&](const OrderPart& p) {
        return folded(p) ? "lower(" + column(p.column) + ")" : column(p.column);
    };
    auto mark = [&](const Cell& value, const ColumnRef& c, bool nocase) {
        params.add(value, kind(c), nocase);
        return value_mark(params.size(), field_of(c));
    };

    std::string sql = "SELECT ";
    if (counting) {
        sql += "count(*)";
    } else {
        int next = 0;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const std::vector<Column> read =
                columns_of(*tables[t], t == 0 ? q.fields : q.joins[t - 1].fields);
            sql += (t ? ", " : "") + select_list(*tables[t], read, alias(static_cast<int>(t)));
            offsets.push_back(next);
            next += 1 + static_cast<int>(read.size());
        }
        offsets.push_back(next);
        for (const OrderPart& p : q.order) {
            sql += ", " + read_expr(column(p.column), field_of(p.column));
            order_kinds.push_back(kind(p.column));
        }
    }
    sql += " FROM " + quote(q.file->name) + " t0";
    for (std::size_t j = 0; j < q.joins.size(); ++j) {
        const JoinDef& jd = q.joins[j];
        const std::string a = alias(static_cast<int>(j + 1));
        sql += (jd.inner ? " JOIN " : " LEFT JOIN ") + quote(jd.file->name) + " " + a + " ON ";
        for (std::size_t l = 0; l < jd.links.size(); ++l) {
            const FileDef& jf = *jd.file;
            const JoinLink& link = jd.links[l];
            sql += (l ? " AND " : "") + a + "." +
                   quote(columns_of(jf)[static_cast<std::size_t>(
                                            column_index(jf, link.joined.field, link.joined.element))]
                             .name) +
                   " = " + column(link.source);
        }
        if (jd.links.empty()) sql += "TRUE";
    }

    std::vector<std::string> where;
    if (q.only_row) {
        params.add(*q.only_row);
        where.push_back("t0." + std::string(kRowColumn) + " = $" + std::to_string(params.size()) +
                        "::bigint");
    }
    for (std::size_t i = 0; i < q.equal.size() && i < q.order.size(); ++i) {
        const OrderPart& p = q.order[i];
        where.push_back(order_expr(p) + " = " + mark(q.equal[i], p.column, folded(p)));
    }
    if (q.equal.size() < q.order.size()) {
        const OrderPart& p = q.order[q.equal.size()];
        if (q.low) where.push_back(order_expr(p) + " >= " + mark(*q.low, p.column, folded(p)));
        if (q.high) where.push_back(order_expr(p) + " <= " + mark(*q.high, p.column, folded(p)));
    }
    for (const Condition& c : q.conditions) {
        static constexpr std::string_view kOps[] = {"=", "<>", "<", "<=", ">", ">="};
        bool known = false;
        for (std::string_view op : kOps) known = known || op == c.op;
        if (!known) continue;  // never text from outside into the statement
        where.push_back(column(c.column) + " " + c.op + " " + mark(c.value, c.column, false));
    }
    if (!q.position.empty() || q.position_row) {
        // Key-set position: strictly after the row, or from the values on (a count too).
        struct Part {
            std::string expr;
            bool ascending;
            const Cell* value;
            const ColumnRef* column;
            bool nocase;
        };
        const Cell row_cell = q.position_row ? Cell::of(*q.position_row) : Cell{};
        std::vector<Part> parts;
        for (std::size_t i = 0; i < q.position.size() && i < q.order.size(); ++i)
            parts.push_back({order_expr(q.order[i]), q.order[i].descending == q.backwards, &q.position[i],
                             &q.order[i].column, folded(q.order[i])});
        // The first parts the walk holds equal are left out when the position has the same values
        // (a page inside a run always has): taken with their equal values, they would start the
        // index's scan at the run's first row, and every page would pass over the run read so far.
        auto bound_alike = [&](const Cell& a, const Cell& b, const OrderPart& p) {
            Params x, y;
            x.add(a, kind(p.column), folded(p));
            y.add(b, kind(p.column), folded(p));
            return x.array() == y.array();
        };
        std::size_t held = 0;
        while (held < parts.size() && held < q.equal.size() &&
               bound_alike(q.equal[held], q.position[held], q.order[held]))
            ++held;
        parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(held));
        const bool strict = q.position_row.has_value();
        auto value_mark = [&](const Part& p) {
            if (!p.column) {
                params.add(p.value->integer);
                return "$" + std::to_string(params.size()) + "::bigint";
            }
            return mark(*p.value, *p.column, p.nocase);
        };
        if (strict)
            parts.push_back({"t0." + std::string(kRowColumn), !q.backwards, &row_cell, nullptr, false});
        std::vector<Cell> join_cells;
        if (strict && q.position_join_rows.size() == q.joins.size()) {
            join_cells.reserve(q.joins.size());
            for (std::size_t j = 0; j < q.joins.size(); ++j) {
                join_cells.push_back(Cell::of(q.position_join_rows[j]));
                parts.push_back(
                    {"COALESCE(" + alias(static_cast<int>(j + 1)) + "." + std::string(kRowColumn) + ", 0)",
                     !q.backwards, &join_cells.back(), nullptr, false});
            }
        }
        bool same = true;
        for (const Part& p : parts) same = same && p.ascending == parts.front().ascending;
        if (parts.empty()) {
            // From values the walk holds equal on: every row of the walk.
        } else if (same) {
            std::string l = "(", r = "(";
            for (std::size_t i = 0; i < parts.size(); ++i) {
                l += (i ? ", " : "") + parts[i].expr;
                r += (i ? ", " : "") + value_mark(parts[i]);
            }
            const char* op = parts.front().ascending ? (strict ? " > " : " >= ") : (strict ? " < " : " <= ");
            where.push_back(parts.size() == 1 ? parts[0].expr + op + r.substr(1) : l + ")" + op + r + ")");
        } else {
            // Mixed directions: e1 >= v1 AND (e1 > v1 OR (e2 ... )).
            std::vector<std::string> marks;
            for (const Part& p : parts) marks.push_back(value_mark(p));
            std::string cond;
            for (std::size_t i = parts.size(); i-- > 0;) {
                const Part& p = parts[i];
                const std::string ge = p.ascending ? " >= " : " <= ";
                const std::string gt = p.ascending ? " > " : " < ";
                if (i + 1 == parts.size())
                    cond = p.expr + (strict ? gt : ge) + marks[i];
                else
                    cond = p.expr + ge + marks[i] + " AND (" + p.expr + gt + marks[i] + " OR (" + cond + "))";
            }
            where.push_back("(" + cond + ")");
        }
    }
    for (std::size_t i = 0; i < where.size(); ++i) sql += (i ? " AND " : " WHERE ") + where[i];
    if (counting) return sql;
    sql += " ORDER BY ";
    for (const OrderPart& p : q.order)
        sql += order_expr(p) + ((p.descending != q.backwards) ? " DESC, " : ", ");
    sql += "t0." + std::string(kRowColumn) + (q.backwards ? " DESC" : "");
    // The rows a joined file gives one primary row, in a fixed order a position can resume in.
    for (std::size_t j = 0; j < q.joins.size(); ++j)
        sql += ", COALESCE(" + alias(static_cast<int>(j + 1)) + "." + std::string(kRowColumn) + ", 0)" +
               (q.backwards ? " DESC" : "");
    if (q.limit > 0) sql += " LIMIT " + std::to_string(q.limit);
    return sql;
}

Outcome PostgresBackend::select(const Query& q, const std::function<bool(const RowReader&)>& each) {
    if (Outcome w = write_waiting(q); !w.ok()) return w;
    settle();
    Params params;
    std::vector<int> offsets;
    std::vector<Kind> order_kinds;
    const std::string sql = query_sql(q, false, params, offsets, order_kinds);
    // The whole answer is read before the rows are handed on, so the caller may use the
    // connection again for each row.
    Result r;
    if (!take_next_page(sql, params, r)) r = read_statement(sql, params);
    if (!r.ok()) return failure(r, q.file);
    note_whole(sql, params, q, r.rows());
    send_next_page(q, r.r, offsets, order_kinds);
    std::vector<std::vector<Column>> first{columns_of(*q.file, q.fields)};
    for (const JoinDef& j : q.joins) first.push_back(columns_of(*j.file, j.fields));
    PgRowReader reader(r.r, offsets, order_kinds, first);
    for (int i = 0, n = r.rows(); i < n; ++i) {
        reader.at(i);
        if (!each(reader)) {
            // The caller stopped short of the page's end: it does not walk on.
            drop_next_page();
            break;
        }
    }
    return {};
}

// The next page of a walk answered a full page: the same query from just after the page's last
// row, as the walk asks for it (its order values, row number and joined rows' numbers).
void PostgresBackend::send_next_page(const Query& q, const PGresult* r, const std::vector<int>& offsets,
                                     const std::vector<Kind>& order_kinds) {
    const int rows = PQntuples(r);
    if (q.limit < kPageAheadRows || rows != q.limit || q.only_row || numbering_ || !stretch_.empty() ||
        !answered_ahead_.empty() || !ahead_.empty() || copy_ahead_ || next_page_)
        return;
    const int last = rows - 1;
    Query next = q;
    next.position.clear();
    for (std::size_t i = 0; i < q.order.size(); ++i)
        next.position.push_back(cell_at(r, last, offsets.back() + static_cast<int>(i), order_kinds[i]));
    next.position_row = std::strtoll(PQgetvalue(r, last, offsets[0]), nullptr, 10);
    next.position_join_rows.clear();
    for (std::size_t j = 1; j <= q.joins.size(); ++j)
        next.position_join_rows.push_back(PQgetisnull(r, last, offsets[j])
                                              ? 0
                                              : std::strtoll(PQgetvalue(r, last, offsets[j]), nullptr, 10));
    NextPage page;
    std::vector<int> next_offsets;
    std::vector<Kind> next_kinds;
    page.sql = query_sql(next, false, page.params, next_offsets, next_kinds);
    page.guarded = in_transaction_;
    if (PQenterPipelineMode(conn_) != 1) return;
    std::vector<Step> steps;
    if (page.guarded) steps.push_back({"SAVEPOINT qal_page"});
    steps.push_back({page.sql, &page.params});
    if (page.guarded) steps.push_back({"RELEASE SAVEPOINT qal_page"});
    page.sent = send_steps(steps);
    next_page_ = std::move(page);
    if (!next_page_->sent.sent) drop_next_page();
}

// The page sent ahead, when it is the one asked for (answer, true); any other is dropped. A page
// that failed is undone and asked again, so that its failure is told as it would be.
bool PostgresBackend::take_next_page(const std::string& sql, const Params& params, Result& answer) {
    if (!next_page_) return false;
    if (next_page_->sql != sql || !(next_page_->params == params)) {
        drop_next_page();
        return false;
    }
    NextPage page = std::move(*next_page_);
    next_page_.reset();
    std::vector<Result> r = take_steps(page.sent);
    leave_pipeline();
    const std::size_t read = page.guarded ? 1 : 0;
    const bool whole = std::all_of(r.begin(), r.end(), [](const Result& one) { return one.ok(); });
    if (!whole) {
        if (page.guarded && r[0].ok())
            (void)run("ROLLBACK TO SAVEPOINT qal_page; RELEASE SAVEPOINT qal_page");
        return false;
    }
    answer = std::move(r[read]);
    return true;
}

void PostgresBackend::drop_next_page() {
    if (!next_page_) return;
    NextPage page = std::move(*next_page_);
    next_page_.reset();
    std::vector<Result> r = take_steps(page.sent);
    leave_pipeline();
    const bool whole = std::all_of(r.begin(), r.end(), [](const Result& one) { return one.ok(); });
    // A page no one reads leaves the transaction as it found it.
    if (!whole && page.guarded && !r.empty() && r[0].ok())
        (void)run("ROLLBACK TO SAVEPOINT qal_page; RELEASE SAVEPOINT qal_page");
}

Outcome PostgresBackend::count(const Query& q, std::int64_t& rows) {
    if (Outcome w = write_waiting(q); !w.ok()) return w;
    settle();
    Params params;
    std::vector<int> offsets;
    std::vector<Kind> order_kinds;
    Result r = read_statement(query_sql(q, true, params, offsets, order_kinds), params);
    if (!r.ok()) return failure(r, q.file);
    rows = std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
    return {};
}

// Counts of one statement with other values (a list's page asking for each of its rows) as one
// statement: each value set a row of arrays, the statement counting for each row in turn, so the
// server plans and answers once. kNotAlike when the statements differ or take no value.
Outcome PostgresBackend::count_alike(const std::vector<Step>& steps, const FileDef* file,
                                     std::vector<std::int64_t>& rows) {
    const int marks = steps.front().params->size();
    if (steps.size() < 2 || marks == 0) return Outcome{kNotAlike, {}, {}, {}};
    for (const Step& s : steps)
        if (s.sql != steps.front().sql || s.params->size() != marks) return Outcome{kNotAlike, {}, {}, {}};
    // Each mark "$n::" reads the n-th value of the row instead.
    const std::string& one = steps.front().sql;
    std::string counted;
    int seen = 0;
    for (std::size_t at = 0; at < one.size();) {
        if (one[at] != '$') {
            counted += one[at++];
            continue;
        }
        std::size_t end = at + 1;
        while (end < one.size() && one[end] >= '0' && one[end] <= '9') ++end;
        if (end == at + 1 || one.compare(end, 2, "::") != 0) return Outcome{kNotAlike, {}, {}, {}};
        counted += "v.m" + one.substr(at + 1, end - at - 1);
        ++seen;
        at = end;
    }
    if (seen < marks) return Outcome{kNotAlike, {}, {}, {}};
    std::string sql = "SELECT (" + counted + ") FROM unnest(";
    std::string columns;
    Params arrays;
    std::vector<Params> values(static_cast<std::size_t>(marks));
    for (const Step& s : steps) {
        const char* const* v = s.params->values();
        for (int m = 0; m < marks; ++m) {
            if (v[m])
                values[static_cast<std::size_t>(m)].add(v[m]);
            else
                values[static_cast<std::size_t>(m)].add_null();
        }
    }
    for (int m = 0; m < marks; ++m) {
        arrays.add(values[static_cast<std::size_t>(m)].array());
        sql += (m ? ", $" : "$") + std::to_string(m + 1) + "::text[]";
        columns += "m" + std::to_string(m + 1) + ", ";
    }
    sql += ") WITH ORDINALITY v(" + columns + "n) ORDER BY v.n";
    Result r = read_statement(sql, arrays);
    if (!r.ok()) return failure(r, file);
    rows.clear();
    for (int i = 0, n = r.rows(); i < n; ++i)
        rows.push_back(std::strtoll(PQgetvalue(r.r, i, 0), nullptr, 10));
    if (rows.size() == steps.size()) return {};
    rows.clear();
    return Outcome{kDriverError, {}, "the counts did not come back whole", {}};
}

// All the counts in one exchange: a round trip costs more than the counting.
Outcome PostgresBackend::count_each(std::span<const Query> queries, std::vector<std::int64_t>& rows) {
    rows.clear();
    for (const Query& q : queries)
        if (Outcome w = write_waiting(q); !w.ok()) return w;
    settle();
    if (queries.empty()) return {};
    std::deque<Params> params(queries.size());
    std::vector<Step> steps;
    steps.reserve(queries.size());
    for (std::size_t i = 0; i < queries.size(); ++i) {
        std::vector<int> offsets;
        std::vector<Kind> order_kinds;
        steps.push_back({query_sql(queries[i], true, params[i], offsets, order_kinds), &params[i]});
    }
    if (Outcome o = count_alike(steps, queries.front().file, rows); o.ok() || o.code != kNotAlike) return o;
    std::vector<Result> r = exchange(steps);
    if (const auto lost = std::find_if(r.begin(), r.end(), [](const Result& one) { return !one.ok(); });
        lost != r.end() && lost_between_transactions(*lost))
        r = exchange(steps);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!r[i].ok()) {
            rows.clear();
            return failure(r[i], queries[i].file);
        }
        rows.push_back(std::strtoll(PQgetvalue(r[i].r, 0, 0), nullptr, 10));
    }
    return {};
}

Outcome PostgresBackend::count(const FileDef& file, std::int64_t& rows) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    Params p;
    Result r = read_statement(op_sql(file, kCount, 0), p);
    if (!r.ok()) return failure(r, &file);
    rows = std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
    return {};
}

Outcome PostgresBackend::next_number(const FileDef& file, int key, const void* record, std::int64_t& number) {
    if (Outcome w = write_waiting_for_insert(file); !w.ok()) return w;
    if (renumbering_ && !numbering_ && !in_transaction_) {
        renumbering_ = false;
        // A holder of the lock is waited for as by every write; a lock nobody named is a busy file.
        Outcome o = wait_for_holder(
            kDefaultWaitMs, [this](int ms) { return lock_once(ms); }, [this] { return lock_passes(); });
        if (!o.ok()) {
            if (o.driver_code == kBusyCode) o.code = kFileLocked;
            return o;
        }
        numbering_ = true;
    }
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    const FieldDef& last = file.fields[k.parts.back().field];
    const bool keep = in_transaction_ && k.parts.size() == 1 && kind_of(last) == Kind::Integer &&
                      last.type != FieldType::Decimal;
    const OpKey id{&file, kNumber, key};
    if (keep)
        if (const auto it = highest_.find(id); it != highest_.end()) {
            number = it->second + 1;
            return {};
        }
    Params p;
    for (std::size_t i = 0; i + 1 < k.parts.size(); ++i) {
        const FieldDef& f = file.fields[k.parts[i].field];
        Cell c;
        f.codec->to_cell(f.element(record, 0), f, c);
        p.add(c, kind_of(f), k.nocase());
    }
    Result r = execute(op_sql(file, kNumber, key), p);
    if (!r.ok()) return failure(r, &file);
    const std::int64_t highest =
        PQgetisnull(r.r, 0, 0) ? 0 : std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
    number = highest + 1;
    if (keep) highest_[id] = highest;
    return {};
}

Outcome PostgresBackend::empty(const FileDef& file) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    forget_numbers(file);
    return exec("DELETE FROM " + quote(file.name), &file);
}

Outcome PostgresBackend::rebuild_keys(const FileDef& file) {
    if (Outcome w = write_waiting(&file); !w.ok()) return w;
    settle();
    forget_numbers(file);
    return exec("REINDEX TABLE " + quote(file.name), &file);
}

// A copy keeps the row numbers of its source. After the first whole copy, a trigger on the source
// notes every row any station inserts, changes or deletes, so a later copy rewrites only those
// rows: the copy costs what changed, not the size of the file. A change of the source's layout,
// a missing trigger or an emptied copy brings back a whole copy. All of it runs under the
// company lock, so two stations never copy at once.
Outcome PostgresBackend::copy_file(const FileDef& file, std::string_view to) {
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok()) return w;
    row_numbers_.clear();
    settle();
    forget_numbers();
    bool done = false;
    const FileCopy one{&file, to};
    if (Outcome o = copy_known_files(std::span(&one, 1), done); !o.ok() || done) return o;
    return in_own_transaction([&]() -> Outcome {
        if (Outcome o = ensure_file(file, to); !o.ok()) return o;
        if (Outcome o = ensure_copy_tables(); !o.ok()) return o;
        Params p = copy_state_params(file, to);
        Result state = execute(copy_state_sql(file, to), p);
        if (!state.ok()) return failure(state, &file);
        if (std::strcmp(PQgetvalue(state.r, 0, 0), "t") != 0) return copy_whole_file(file, to);
        return copy_noted_rows(file, to, PQgetvalue(state.r, 0, 1));
    });
}

Outcome PostgresBackend::copy_files(std::span<const FileCopy> copies) {
    if (copies.size() < 2) return Backend::copy_files(copies);
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok()) return w;
    row_numbers_.clear();
    settle();
    forget_numbers();
    bool done = false;
    if (Outcome o = copy_known_files(copies, done); done) return o;
    return Backend::copy_files(copies);  // each its own way, the whole way where it must
}

// Copies this connection made or checked before (each table recorded as declared, the copy
// tables there): copies with nothing changed cost one exchange that writes nothing; else one
// transaction, the lock, the checks of the real tables and the copies' states in one exchange.
// Anything unexpected, or a copy failing, leaves done false and nothing changed, for the copies
// one by one.
Outcome PostgresBackend::copy_known_files(std::span<const FileCopy> copies, bool& done) {
    done = false;
    if (in_transaction_ || !schema_loaded_ || !copy_tables_ready_) return {};
    std::vector<TablePlan> plans;
    for (const FileCopy& c : copies) {
        const std::string target(c.to);
        plans.push_back(table_plan(*c.file, target));
        if (const auto it = signatures_.find(target);
            it == signatures_.end() || it->second != plans.back().signature)
            return {};
    }
    if (copies_unchanged(copies, plans)) {
        done = true;
        return {};
    }
    Params lock;
    lock.add(lock_key_);
    std::deque<Params> params;
    std::vector<Step> steps{{"BEGIN ISOLATION LEVEL READ COMMITTED"},
                            {""},  // the try's wait, set by each try
                            {"SELECT pg_advisory_xact_lock($1::bigint)", &lock},
                            {"SET LOCAL lock_timeout = " + std::to_string(kDefaultWaitMs)},
                            // The checks take names, never a value a plan could use: planned once.
                            {"SET LOCAL plan_cache_mode = force_generic_plan"}};
    constexpr std::size_t kFirstCheck = 5;
    for (const FileCopy& c : copies) {
        params.emplace_back().add(quote(std::string(c.to)));
        steps.push_back({kRealTableSql, &params.back()});
        params.push_back(copy_state_params(*c.file, c.to));
        steps.push_back({copy_state_sql(*c.file, c.to), &params.back()});
    }
    // The lock is waited for as by every write, a named holder for as long as the clerk lets it;
    // each try asks for it and checks the copies in the same exchange.
    std::vector<Result> r;
    bool begun = false;
    Outcome waited = wait_for_holder(
        kDefaultWaitMs,
        [&](int ms) -> Outcome {
            steps[1].sql = "SET LOCAL lock_timeout = " + std::to_string(ms);
            r = exchange(steps);
            begun = r[0].ok();
            if (!begun) {
                if (PQtransactionStatus(conn_) != PQTRANS_IDLE) (void)run("ROLLBACK");
                return {};
            }
            if (r[2].ok() || r[2].sqlstate() != "55P03") return {};
            (void)run("ROLLBACK");
            return lock_refused();
        },
        [this] { return lock_passes(); });
    if (!waited.ok()) {
        done = true;
        return waited;
    }
    if (!begun) return {};
    bool whole = r[1].ok() && r[2].ok() && r[3].ok() && r[4].ok();
    for (std::size_t i = 0; whole && i < copies.size(); ++i) {
        const Result& table = r[kFirstCheck + 2 * i];
        const Result& state = r[kFirstCheck + 1 + 2 * i];
        whole = real_table_whole(table, *copies[i].file, plans[i]) && state.ok() && state.rows() == 1;
    }
    if (!whole) {
        (void)run("ROLLBACK");
        return {};
    }
    in_transaction_ = true;
    ++transactions_;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Result& state = r[kFirstCheck + 1 + 2 * i];
        Outcome o = std::strcmp(PQgetvalue(state.r, 0, 0), "t") == 0
                        ? copy_noted_rows(*copies[i].file, copies[i].to, PQgetvalue(state.r, 0, 1))
                        : copy_whole_file(*copies[i].file, copies[i].to);
        if (!o.ok()) {
            (void)rollback();
            return {};
        }
    }
    Outcome o = commit();
    done = o.ok();
    return o;
}

// Whether every copy stands as the last copy left it with no change of its source noted since,
// the copy tables as declared: then there is nothing to write, and the opening that asks costs
// one exchange, without the lock or a transaction. A change another station has not committed
// yet is not seen, as it would not be by a copy taken now.
bool PostgresBackend::copies_unchanged(std::span<const FileCopy> copies,
                                       const std::vector<TablePlan>& plans) {
    std::deque<Params> params;
    std::vector<Step> steps;
    for (const FileCopy& c : copies) {
        params.emplace_back().add(quote(std::string(c.to)));
        steps.push_back({kRealTableSql, &params.back()});
        params.push_back(copy_state_params(*c.file, c.to));
        steps.push_back({copy_unchanged_sql(*c.file, c.to), &params.back()});
    }
    std::vector<Result> r;
    if (stretch_.empty() || !answered_ahead(steps, r)) r = exchange(steps);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Result& table = r[2 * i];
        const Result& state = r[2 * i + 1];
        if (!real_table_whole(table, *copies[i].file, plans[i]) || !state.ok() || state.rows() != 1 ||
            std::strcmp(PQgetvalue(state.r, 0, 0), "t") != 0)
            return false;
    }
    return true;
}

// The source's triggers note its changes for the copy: today's three, one a kind of statement,
// or the one an older program made, which notes the same rows row by row.
// Each of today's triggers hands the function the rows its statement added (added) and the rows
// it changed or deleted as they were (gone).
constexpr struct {
    const char* event;
    const char* tables;
} kCopyEvents[] = {{"INSERT", "NEW TABLE AS added"},
                   {"UPDATE", "OLD TABLE AS gone NEW TABLE AS added"},
                   {"DELETE", "OLD TABLE AS gone"}};
constexpr const char* kCopyTriggersSql =
    "(EXISTS(SELECT 1 FROM pg_trigger WHERE tgrelid = to_regclass($3::text) AND tgname = $4::text) OR "
    "(SELECT "
    "count(*) FROM pg_trigger WHERE tgrelid = to_regclass($3::text) AND tgname IN ($5::text, $6::text, "
    "$7::text)) = 3)";

std::string PostgresBackend::copy_unchanged_sql(const FileDef& file, std::string_view to) const {
    return "SELECT EXISTS(SELECT 1 FROM \"_qal_copies\" c JOIN \"_qal_schema\" s ON s.name = c.source WHERE "
           "c.target = $1::text AND c.source = $2::text AND c.signature = s.signature) AND " +
           std::string(kCopyTriggersSql) + " AND (EXISTS(SELECT 1 FROM " + quote(to) +
           ") OR NOT EXISTS(SELECT 1 FROM " + quote(file.name) +
           ")) AND NOT EXISTS(SELECT 1 FROM \"_qal_copy_log\" WHERE target = $1::text)";
}

// Whether the copy stands as the last copy left it, with the source's changes noted since: made
// from this source of this layout, its trigger in place, not emptied from outside. When it
// does, the rows noted are taken from the log in the same statement (so a change another
// station makes meanwhile is noted again for the next copy) and answered as an array.
std::string PostgresBackend::copy_state_sql(const FileDef& file, std::string_view to) const {
    return "WITH cur AS MATERIALIZED (SELECT EXISTS(SELECT 1 FROM \"_qal_copies\" c JOIN \"_qal_schema\" s "
           "ON "
           "s.name = c.source WHERE c.target = $1::text AND c.source = $2::text AND c.signature = "
           "s.signature) "
           "AND " +
           std::string(kCopyTriggersSql) + " AND (EXISTS(SELECT 1 FROM " + quote(to) +
           ") OR NOT EXISTS(SELECT 1 FROM " + quote(file.name) +
           ")) AS current), n AS (DELETE FROM \"_qal_copy_log\" WHERE target = $1::text AND (SELECT current "
           "FROM cur) RETURNING row) SELECT (SELECT current FROM cur), COALESCE((SELECT array_agg(row) FROM "
           "n), '{}')::text";
}

Params PostgresBackend::copy_state_params(const FileDef& file, std::string_view to) const {
    Params p;
    p.add(std::string(to));
    p.add(std::string(file.name));
    p.add(quote(file.name));
    p.add(copy_trigger_name(file, to));
    for (const auto& e : kCopyEvents) p.add(copy_trigger_name(file, to, e.event));
    return p;
}

Outcome PostgresBackend::ensure_copy_tables() {
    if (copy_tables_ready_) return {};
    Result present =
        run("SELECT to_regclass('\"_qal_copies\"') IS NOT NULL AND to_regclass('\"_qal_copy_log\"') "
            "IS NOT NULL, to_regprocedure('\"_qal_copy_note\"()') IS NOT NULL, "
            "to_regprocedure('\"_qal_copy_notes\"()') IS NOT NULL");
    if (!present.ok()) return failure(present);
    const auto has = [&](int column) { return std::strcmp(PQgetvalue(present.r, 0, column), "t") == 0; };
    row_notes_only_ = false;
    if (!owner_) {
        if (!has(0) || !has(1)) return Outcome{kAccessDenied, "42501", kRefusedAccess, {}};
        row_notes_only_ = !has(2);
    } else if (!has(0) || !has(1) || !has(2)) {
        if (Outcome o = ensure_schema_table(); !o.ok()) return o;
        std::vector<const char*> made{
            "CREATE TABLE IF NOT EXISTS \"_qal_copies\"(target text PRIMARY KEY, source text NOT NULL, "
            "signature text NOT NULL)",
            "CREATE TABLE IF NOT EXISTS \"_qal_copy_log\"(target text NOT NULL, row bigint NOT NULL, "
            "PRIMARY KEY(target, row))"};
        // The copy's name comes as the trigger's argument; a changed row number leaves its old
        // number behind as well. The rows' function stays for the copies older programs made.
        if (!has(1))
            made.push_back(
                "CREATE OR REPLACE FUNCTION \"_qal_copy_note\"() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN IF TG_OP <> 'DELETE' THEN INSERT INTO \"_qal_copy_log\"(target, row) "
                "VALUES(TG_ARGV[0], NEW.qal_row) ON CONFLICT DO NOTHING; END IF; IF TG_OP <> 'INSERT' "
                "THEN INSERT INTO \"_qal_copy_log\"(target, row) VALUES(TG_ARGV[0], OLD.qal_row) ON "
                "CONFLICT DO NOTHING; END IF; RETURN NULL; END $$");
        // One insert a statement: a posting's deletes of a thousand rows note them at once.
        if (!has(2))
            made.push_back(
                "CREATE OR REPLACE FUNCTION \"_qal_copy_notes\"() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN IF TG_OP = 'INSERT' THEN INSERT INTO \"_qal_copy_log\"(target, row) SELECT "
                "TG_ARGV[0], qal_row FROM added ON CONFLICT DO NOTHING; ELSIF TG_OP = 'DELETE' THEN "
                "INSERT INTO \"_qal_copy_log\"(target, row) SELECT TG_ARGV[0], qal_row FROM gone ON "
                "CONFLICT DO NOTHING; ELSE INSERT INTO \"_qal_copy_log\"(target, row) SELECT "
                "TG_ARGV[0], qal_row FROM added UNION SELECT TG_ARGV[0], qal_row FROM gone ON CONFLICT "
                "DO NOTHING; END IF; RETURN NULL; END $$");
        for (const char* sql : made)
            if (Outcome o = exec(sql); !o.ok()) return o;
    }
    copy_tables_ready_ = true;
    return {};
}

// The trigger of a copy an older program made (no event), or today's trigger of one event.
std::string PostgresBackend::copy_trigger_name(const FileDef& file, std::string_view to,
                                               std::string_view event) const {
    std::string name = std::string(file.name) + ".copy." + std::string(to);
    if (!event.empty()) name += "." + std::string(event);
    return identifier(name);
}

std::string PostgresBackend::copy_columns(const FileDef& file) const {
    std::string names = kRowColumn;
    for (const Column& c : columns_of(file)) names += ", " + quote(c.name);
    return names;
}

// Rows copied with their numbers: the copy's own numbering is moved past them, never back, so
// a row inserted into the copy later cannot take a number one of them holds.
std::string PostgresBackend::advance_row_numbers_sql(std::string_view to) const {
    return "SELECT setval(s, GREATEST((SELECT COALESCE(max(" + std::string(kRowColumn) + "), 0) FROM " +
           quote(to) +
           "), COALESCE(pg_sequence_last_value(s), 0), 1)) FROM (SELECT pg_get_serial_sequence($1::text, '" +
           kRowColumn + "')::regclass AS s) q";
}

Outcome PostgresBackend::advance_row_numbers(std::string_view to) {
    Params p;
    p.add(quote(to));
    Result r = execute(advance_row_numbers_sql(to), p);
    return r.ok() ? Outcome{} : failure(r);
}

// The source's triggers are made (again) with the copy: a trigger an older program made goes, as
// today's note the same rows; a login that may not drop it keeps it, and only notes rows twice.
Outcome PostgresBackend::copy_whole_file(const FileDef& file, std::string_view to) {
    std::string target = "'";
    for (char c : to) target += c == '\'' ? std::string("''") : std::string(1, c);
    target += "'";
    const std::string source = quote(file.name);
    const std::string names = copy_columns(file);
    std::vector<std::string> steps;
    if (row_notes_only_) {
        steps.push_back("CREATE OR REPLACE TRIGGER " + quote(copy_trigger_name(file, to)) +
                        " AFTER INSERT OR UPDATE OR DELETE ON " + source +
                        " FOR EACH ROW EXECUTE FUNCTION \"_qal_copy_note\"(" + target + ")");
    } else {
        for (const auto& e : kCopyEvents)
            steps.push_back("CREATE OR REPLACE TRIGGER " + quote(copy_trigger_name(file, to, e.event)) +
                            " AFTER " + e.event + " ON " + source + " REFERENCING " + e.tables +
                            " FOR EACH STATEMENT EXECUTE FUNCTION \"_qal_copy_notes\"(" + target + ")");
        if (owner_)
            steps.push_back("DROP TRIGGER IF EXISTS " + quote(copy_trigger_name(file, to)) + " ON " + source);
    }
    steps.push_back("DELETE FROM " + quote(to));
    steps.push_back("INSERT INTO " + quote(to) + "(" + names + ") SELECT " + names + " FROM " + source +
                    " ORDER BY " + kRowColumn);
    std::string sql;  // one exchange
    for (const std::string& step : steps) sql += (sql.empty() ? "" : "; ") + step;
    if (Outcome o = exec(sql, &file); !o.ok()) return o;
    if (Outcome o = advance_row_numbers(to); !o.ok()) return o;
    Params target_only, p;
    target_only.add(std::string(to));
    p.add(std::string(to));
    p.add(std::string(file.name));
    std::vector<Result> r = exchange(
        {{"DELETE FROM \"_qal_copy_log\" WHERE target = $1::text", &target_only},
         {"INSERT INTO \"_qal_copies\"(target, source, signature) SELECT $1::text, $2::text, signature FROM "
          "\"_qal_schema\" WHERE name = $2::text ON CONFLICT (target) DO UPDATE SET source = "
          "EXCLUDED.source, "
          "signature = EXCLUDED.signature",
          &p}});
    for (const Result& one : r)
        if (!one.ok()) return failure(one, &file);
    return {};
}

// The noted rows go from the copy and come back as the source holds them now, all deleted before
// any is inserted, so unique keys meet no clash between rows still to come; one exchange.
Outcome PostgresBackend::copy_noted_rows(const FileDef& file, std::string_view to, const std::string& rows) {
    if (rows == "{}") return {};
    Params changed, target;
    changed.add(rows);
    target.add(quote(to));
    const std::string names = copy_columns(file);
    std::vector<Result> r = exchange(
        {{"DELETE FROM " + quote(to) + " WHERE " + kRowColumn + " = ANY($1::bigint[])", &changed},
         {"INSERT INTO " + quote(to) + "(" + names + ") SELECT " + names + " FROM " + quote(file.name) +
              " WHERE " + kRowColumn + " = ANY($1::bigint[]) ORDER BY " + kRowColumn,
          &changed},
         {advance_row_numbers_sql(to), &target}});
    for (const Result& one : r)
        if (!one.ok()) return failure(one, &file);
    return {};
}

// The copy is an embedded database file of the same tables and rows, taken in one snapshot,
// written beside the target and renamed into place once complete.
Outcome PostgresBackend::backup(const std::string& path) {
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok()) return w;
    row_numbers_.clear();
    settle();
    const bool own = !in_transaction_;
    if (own)
        if (Outcome b = exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); !b.ok()) return b;
    // The embedded copy is made by the one backup writer, owner-only from its first byte.
    const Outcome made = write_backup_file(path, [&](sqlite3* copy) {
        Outcome o;
        auto copy_failure = [&]() {
            return Outcome{kDriverError, std::to_string(sqlite3_errcode(copy)), sqlite3_errmsg(copy), {}};
        };
        auto copy_exec = [&](const std::string& sql) {
            return sqlite3_exec(copy, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? Outcome{}
                                                                                           : copy_failure();
        };
        o = copy_exec("BEGIN");
        Result tables;
        if (o.ok()) {
            tables = run(
                "SELECT c.table_name, c.column_name, c.data_type, c.numeric_precision, c.numeric_scale FROM "
                "information_schema.columns c JOIN "
                "information_schema.tables t ON t.table_schema = c.table_schema AND t.table_name = "
                "c.table_name "
                "WHERE c.table_schema = current_schema() AND t.table_type = 'BASE TABLE' ORDER BY "
                "c.table_name, c.ordinal_position");
            if (!tables.ok()) o = failure(tables);
        }
        for (int i = 0; o.ok() && i < tables.rows();) {
            const std::string table = PQgetvalue(tables.r, i, 0);
            std::vector<std::string> names;
            std::vector<Kind> kinds;
            std::vector<bool> scaled;  // a number of up to 18 digits: the embedded engine's scaled integer
            std::vector<bool> blob;    // bytes (the kept files' bodies): fetched as hex, kept as a blob
            std::string create = "CREATE TABLE " + quote(table) + "(";
            for (; i < tables.rows() && table == PQgetvalue(tables.r, i, 0); ++i) {
                const std::string name = PQgetvalue(tables.r, i, 1);
                const std::string type = PQgetvalue(tables.r, i, 2);
                const bool number = type == "numeric" && !PQgetisnull(tables.r, i, 3) &&
                                    std::atoi(PQgetvalue(tables.r, i, 3)) <= 18;
                scaled.push_back(number);
                blob.push_back(type == "bytea");
                const Kind k = type == "bigint" || type == "integer" || number ? Kind::Integer
                               : type == "double precision"                    ? Kind::Real
                                                                               : Kind::Text;
                std::string def = quote(name);
                if (name == kRowColumn)
                    def += " INTEGER PRIMARY KEY AUTOINCREMENT";
                else if (table == "_qal_schema")
                    def += name == "name" ? " TEXT PRIMARY KEY" : " TEXT NOT NULL";
                else if (table == kBodiesTable)  // as the embedded backend keeps them
                    def += name == "name" ? " TEXT PRIMARY KEY" : " BLOB NOT NULL";
                else if (blob.back())
                    def += " BLOB NOT NULL DEFAULT x''";
                else
                    def += k == Kind::Integer ? " INTEGER NOT NULL DEFAULT 0"
                           : k == Kind::Real  ? " REAL NOT NULL DEFAULT 0"
                                              : " TEXT NOT NULL DEFAULT ''";
                create += (names.empty() ? "" : ", ") + def;
                names.push_back(name);
                kinds.push_back(k);
            }
            // The embedded engine records its own table layouts: the copy's are made on its first open.
            // What the copies of tables noted here belongs to this database; the copy starts afresh.
            if (table == "_qal_schema" || table == "_qal_copies" || table == "_qal_copy_log" ||
                table == kHolderTable)
                continue;
            o = copy_exec(create + ")");
            std::string list, fetched, marks;
            for (std::size_t c = 0; c < names.size(); ++c) {
                list += (list.empty() ? "" : ", ") + quote(names[c]);
                fetched += (fetched.empty() ? "" : ", ") +
                           (blob[c] ? "encode(" + quote(names[c]) + ", 'hex')" : quote(names[c]));
                marks += marks.empty() ? "?" : ", ?";
            }
            Result rows;
            if (o.ok()) {
                rows = run("SELECT " + fetched + " FROM " + quote(table) + " ORDER BY 1");
                if (!rows.ok()) o = failure(rows);
            }
            sqlite3_stmt* s = nullptr;
            if (o.ok() &&
                sqlite3_prepare_v2(
                    copy, ("INSERT INTO " + quote(table) + "(" + list + ") VALUES(" + marks + ")").c_str(),
                    -1, &s, nullptr) != SQLITE_OK)
                o = copy_failure();
            for (int r = 0; o.ok() && r < rows.rows(); ++r) {
                for (std::size_t c = 0; c < names.size(); ++c) {
                    const int ci = static_cast<int>(c);
                    if (PQgetisnull(rows.r, r, ci)) {
                        sqlite3_bind_null(s, ci + 1);
                    } else if (blob[c]) {
                        std::string bytes;
                        if (!hex_bytes(std::string_view(PQgetvalue(rows.r, r, ci),
                                                        static_cast<std::size_t>(PQgetlength(rows.r, r, ci))),
                                       bytes)) {
                            o = Outcome{
                                kDriverError, {}, "the stored bytes of " + table + " cannot be read", {}};
                            break;
                        }
                        sqlite3_bind_blob64(s, ci + 1, bytes.empty() ? "" : bytes.data(), bytes.size(),
                                            SQLITE_TRANSIENT);
                    } else if (scaled[c]) {
                        // The server writes every place of numeric(p,s): its digits without the point
                        // are the scaled integer.
                        std::string digits = PQgetvalue(rows.r, r, ci);
                        std::erase(digits, '.');
                        sqlite3_bind_int64(s, ci + 1, std::strtoll(digits.c_str(), nullptr, 10));
                    } else if (kinds[c] == Kind::Integer) {
                        sqlite3_bind_int64(s, ci + 1, std::strtoll(PQgetvalue(rows.r, r, ci), nullptr, 10));
                    } else if (kinds[c] == Kind::Real) {
                        sqlite3_bind_double(s, ci + 1, std::strtod(PQgetvalue(rows.r, r, ci), nullptr));
                    } else {
                        sqlite3_bind_text(s, ci + 1, PQgetvalue(rows.r, r, ci), PQgetlength(rows.r, r, ci),
                                          SQLITE_STATIC);
                    }
                }
                if (o.ok() && sqlite3_step(s) != SQLITE_DONE) o = copy_failure();
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
        }
        if (o.ok()) o = copy_exec("COMMIT");
        return o;
    });
    if (own) (void)run("COMMIT");
    return made;
}

bool PostgresBackend::note_holder() {
    const std::string table = quote(kHolderTable);
    // A station's own login finds it made by the owner's (check_access): a missing one names nobody.
    if (!holder_table_ready_ && owner_ && !run(kMakeHolderTableSql).ok()) return false;
    holder_table_ready_ = true;
    // The rows of connections that are gone go with it.
    Params p;
    p.add(lock_holder_text());
    return execute(
               "WITH gone AS (DELETE FROM " + table +
                   " WHERE pid NOT IN (SELECT pid FROM pg_stat_activity)) INSERT INTO " + table +
                   "(pid, started, text) SELECT pid, backend_start, $1::text FROM pg_stat_activity WHERE pid "
                   "= pg_backend_pid() ON CONFLICT (pid) DO UPDATE SET started = EXCLUDED.started, text = "
                   "EXCLUDED.text",
               p)
        .ok();
}

void PostgresBackend::release_holder() {
    if (!holding_text_) return;
    holding_text_ = false;
    (void)run("DELETE FROM " + quote(kHolderTable) + " WHERE pid = pg_backend_pid()");
}

std::string PostgresBackend::lock_holder() {
    // The advisory lock's key as the server lists it: its high and low halves.
    const auto key = static_cast<std::uint64_t>(lock_key_);
    Params p;
    p.add(static_cast<std::int64_t>(key >> 32));
    p.add(static_cast<std::int64_t>(key & 0xffffffffU));
    Result r =
        execute("SELECT h.text FROM " + quote(kHolderTable) +
                    " h JOIN pg_locks l ON l.pid = h.pid LEFT JOIN pg_stat_activity a ON a.pid = h.pid "
                    "WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 AND l.classid = "
                    "$1::bigint::oid AND l.objid = $2::bigint::oid AND l.database = (SELECT oid FROM "
                    "pg_database WHERE datname = current_database()) AND (a.backend_start IS NULL OR "
                    "a.backend_start = h.started) LIMIT 1",
                p);
    return r.ok() && r.rows() == 1 ? std::string(PQgetvalue(r.r, 0, 0)) : std::string();
}

// The transaction that holds the company lock now, as a number that changes when another has it.
std::uint64_t PostgresBackend::lock_passes() {
    const auto key = static_cast<std::uint64_t>(lock_key_);
    Params p;
    p.add(static_cast<std::int64_t>(key >> 32));
    p.add(static_cast<std::int64_t>(key & 0xffffffffU));
    Result r = execute(
        "SELECT coalesce(max(virtualtransaction), '') FROM pg_locks WHERE locktype = 'advisory' "
        "AND granted AND objsubid = 1 AND classid = $1::bigint::oid AND objid = $2::bigint::oid "
        "AND database = (SELECT oid FROM pg_database WHERE datname = current_database())",
        p);
    return r.ok() && r.rows() == 1 ? fnv1a(PQgetvalue(r.r, 0, 0)) : 0;
}

// A lock held by a named holder is waited for (without a wait given, only tried).
Outcome PostgresBackend::begin(int wait_ms) {
    if (wait_ms <= 0) return begin_once(wait_ms);
    return wait_for_holder(
        wait_ms, [this](int ms) { return begin_once(ms); }, [this] { return lock_passes(); });
}

Outcome PostgresBackend::begin_once(int wait_ms) {
    settle();
    forget_numbers();
    if (in_transaction_) return Outcome{kTransactionActive, {}, {}, {}};
    waiting_.clear();
    spoilt_.reset();
    row_numbers_.clear();
    const bool naming = !lock_holder_text().empty() && note_holder();
    if (Outcome o = lock_once(wait_ms); !o.ok()) {
        holding_text_ = naming;
        release_holder();
        return o;
    }
    in_transaction_ = true;
    ++transactions_;
    holding_text_ = naming;
    return {};
}

// The company-wide lock stands for the embedded engine's database write lock: one writer's
// transaction at a time, others wait up to wait_ms for it. Begun and asked for in one exchange;
// refused, the transaction is gone and the refusal names the holder when one named itself.
Outcome PostgresBackend::lock_once(int wait_ms) {
    const int wait = wait_ms > 0 ? wait_ms : 0;
    Params p;
    p.add(lock_key_);
    std::vector<Result> r = exchange({{"BEGIN ISOLATION LEVEL READ COMMITTED"},
                                      {"SET LOCAL lock_timeout = " + std::to_string(wait)},
                                      {wait > 0 ? "SELECT pg_advisory_xact_lock($1::bigint), TRUE"
                                                : "SELECT NULL, pg_try_advisory_xact_lock($1::bigint)",
                                       &p},
                                      {"SET LOCAL lock_timeout = " + std::to_string(kDefaultWaitMs)}});
    const Result& lock = r[2];
    const bool locked = lock.ok() && lock.rows() == 1 && std::strcmp(PQgetvalue(lock.r, 0, 1), "t") == 0;
    Outcome o;
    if (!r[0].ok() || !r[1].ok()) {
        o = failure(r[0].ok() ? r[1] : r[0]);
    } else if (!locked) {
        // Not had in time (or, without a wait, not free): the embedded engine's busy refusal.
        o = !lock.ok() && lock.sqlstate() != "55P03"
                ? failure(lock)
                : Outcome{kTransactionFailed, kBusyCode, kBusyMessage, {}};
    } else if (!r[3].ok()) {
        o = failure(r[3]);
    }
    if (o.ok()) return o;
    (void)run("ROLLBACK");  // on a lost connection: the connection made again, nothing to undo
    if (o.code != kConnectionLost) o.code = kTransactionFailed;
    return o.driver_code == kBusyCode ? lock_refused() : o;
}

// The lock not had in time: the busy refusal, which says who holds it when the holder said so.
Outcome PostgresBackend::lock_refused() {
    Outcome o{kTransactionFailed, kBusyCode, kBusyMessage, {}};
    if (std::string held = lock_holder(); !held.empty()) {
        o.driver_code = kHeldByCode;
        o.driver_message = std::move(held);
    }
    return o;
}

Outcome PostgresBackend::commit() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    row_numbers_.clear();
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok() || spoilt_) {
        Outcome o = spoilt_ ? *spoilt_ : w;
        (void)rollback();
        // A waiting write lost with the connection is told as that, as it would be written at once.
        if (o.code != kConnectionLost) o.code = kTransactionFailed;
        return o;
    }
    forget_numbers();
    in_transaction_ = false;
    Result r = run("COMMIT");
    if (!r.ok() || std::strcmp(PQcmdStatus(r.r), "COMMIT") != 0) copy_tables_ready_ = false;
    if (!r.ok()) {
        Outcome o = failure(r);
        (void)run("ROLLBACK");
        release_holder();
        return o;
    }
    release_holder();
    // The server answers a commit of a transaction an error spoilt by rolling it back.
    if (std::strcmp(PQcmdStatus(r.r), "COMMIT") != 0)
        return Outcome{
            kTransactionFailed, "25P02", "the transaction was rolled back after an earlier error", {}};
    return {};
}

Outcome PostgresBackend::rollback() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    queued_copies_.clear();  // not sent: the rollback would undo them
    (void)collect_ahead();   // before the failure it may tell is forgotten
    waiting_.clear();
    spoilt_.reset();
    row_numbers_.clear();
    forget_numbers();
    copy_tables_ready_ = false;  // they may have been made in what is undone
    in_transaction_ = false;
    Outcome o = exec("ROLLBACK");
    release_holder();
    return o;
}

// One name serves every level: the server releases and rolls back to the innermost of that name.
Outcome PostgresBackend::savepoint() {
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok()) return w;
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    return exec("SAVEPOINT qal_nested");
}

Outcome PostgresBackend::release_savepoint() {
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok()) return w;
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    return exec("RELEASE SAVEPOINT qal_nested");
}

Outcome PostgresBackend::rollback_to_savepoint() {
    if (Outcome w = write_waiting(static_cast<const FileDef*>(nullptr)); !w.ok()) return w;
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    forget_numbers();
    copy_tables_ready_ = false;
    if (Outcome o = exec("ROLLBACK TO SAVEPOINT qal_nested"); !o.ok()) return o;
    return exec("RELEASE SAVEPOINT qal_nested");
}

// The bodies travel as hex texts, as every value here travels as a text; the column holds the bytes.
Outcome PostgresBackend::ensure_bodies() {
    if (!owner_) return {};
    // There with the schema the sign-in read moments ago: nothing to make.
    if (real_tables_.count(kBodiesTable) &&
        std::chrono::steady_clock::now() - real_tables_read_ < std::chrono::seconds(5))
        return {};
    return exec(kMakeBodiesTableSql);
}

std::string PostgresBackend::not_made_text(const std::string& table) {
    Params p;
    p.add(schema_);
    Result r = execute("SELECT pg_get_userbyid(nspowner) FROM pg_namespace WHERE nspname = $1::text", p);
    const std::string owner = r.ok() && r.rows() == 1 ? PQgetvalue(r.r, 0, 0) : "";
    return "the company's table " + table + " is not made yet or has an older layout: the company's owner" +
           (owner.empty() ? std::string() : " (the login " + owner + ")") +
           " must sign in once to bring the company's tables up to date";
}

bool PostgresBackend::bodies_present() {
    if (bodies_present_ || owner_) return true;
    Result r = run(std::string("SELECT to_regclass('\"") + kBodiesTable + "\"') IS NOT NULL");
    bodies_present_ = r.ok() && r.rows() == 1 && std::strcmp(PQgetvalue(r.r, 0, 0), "t") == 0;
    return bodies_present_;
}

Outcome PostgresBackend::write_body(std::string_view name, std::string_view bytes) {
    // Before the owner's sign-in made it (a station's login never makes a table).
    if (!bodies_present()) return Outcome{kAccessDenied, "42P01", not_made_text(kBodiesTable), {}};
    Params p;
    p.add(name);
    p.add(hex_text(bytes));
    Result r = body_statement(std::string("INSERT INTO ") + quote(kBodiesTable) +
                                  "(name, body) VALUES ($1::text, decode($2::text, 'hex')) ON CONFLICT "
                                  "(name) DO UPDATE SET body = EXCLUDED.body",
                              p);
    return r.ok() ? Outcome{} : failure(r);
}

Outcome PostgresBackend::read_body(std::string_view name, std::string& bytes, bool& found) {
    bytes.clear();
    found = false;
    if (!bodies_present()) return {};  // nothing kept on the server yet
    Params p;
    p.add(name);
    Result r = body_statement(
        std::string("SELECT encode(body, 'hex') FROM ") + quote(kBodiesTable) + " WHERE name = $1::text", p);
    if (r.sqlstate() == "42P01") return {};  // not made yet: nothing kept
    if (!r.ok()) return failure(r);
    if (r.rows() == 0) return {};
    if (!hex_bytes(std::string_view(PQgetvalue(r.r, 0, 0), static_cast<std::size_t>(PQgetlength(r.r, 0, 0))),
                   bytes))
        return Outcome{kDriverError, {}, "the stored body of " + std::string(name) + " cannot be read", {}};
    found = true;
    return {};
}

Outcome PostgresBackend::erase_body(std::string_view name) {
    if (!bodies_present()) return {};
    Params p;
    p.add(name);
    Result r =
        body_statement(std::string("DELETE FROM ") + quote(kBodiesTable) + " WHERE name = $1::text", p);
    if (r.sqlstate() == "42P01") return {};
    return r.ok() ? Outcome{} : failure(r);
}

Outcome PostgresBackend::body_names(std::string_view prefix, std::vector<std::string>& names) {
    names.clear();
    if (!bodies_present()) return {};
    Params p;
    p.add(prefix);
    Result r = body_statement(std::string("SELECT name FROM ") + quote(kBodiesTable) +
                                  " WHERE left(name, length($1::text)) = $1::text ORDER BY name",
                              p);
    if (r.sqlstate() == "42P01") return {};
    if (!r.ok()) return failure(r);
    for (int i = 0; i < r.rows(); ++i) names.emplace_back(PQgetvalue(r.r, i, 0));
    return {};
}

void ignore_notice(void*, const char*) {}

void PostgresBackend::begin_session() {
    real_tables_.clear();  // the files are open: what was not taken would only grow old
    laid_out_.clear();
    // Lists of statements kept by earlier versions for the next session: nothing reads them.
    remove_statement_lists();
}

// Whether the company's schema is there and what the login may do in it, asked with whether the
// tables every station writes besides the files (the lock's holder, the copies' log) and the
// recorded layouts are there: a login that may make them does when they are not, so that a
// station's own login never has to.
std::string access_sql() {
    return std::string(
               "SELECT n.oid IS NOT NULL, has_schema_privilege(n.oid, 'USAGE'), has_schema_privilege(n.oid, "
               "'CREATE'), to_regclass('\"") +
           kHolderTable + "\"') IS NOT NULL, " + std::string(kCopyTablesPresentSql).substr(7) +
           ", to_regclass('\"_qal_schema\"') IS NOT NULL FROM (SELECT $1::text AS name) s LEFT JOIN "
           "pg_namespace n ON n.nspname = s.name";
}

// The session's settings, the company's schema first in the search path.
std::vector<std::string> session_settings(const std::string& schema) {
    return {std::string("SET lock_timeout = ") + std::to_string(kDefaultWaitMs),
            std::string("SET client_min_messages = warning"),
            // Every statement's values are bound: a plan made for one set of them would be made
            // again for each of a statement's first runs on the connection, which on a new
            // connection cost more than the runs themselves (a window's openings, a posting's
            // array statements). Planned once, for any values.
            std::string("SET plan_cache_mode = force_generic_plan"), "SET search_path TO " + quote(schema)};
}

Outcome PostgresBackend::check_access(const std::string& schema) {
    Params p;
    p.add(schema);
    Result r = execute(access_sql(), p);
    if (!r.ok()) return failure(r);
    return take_access(r);
}

Outcome PostgresBackend::take_access(const Result& r) {
    const auto yes = [&](int column) { return std::strcmp(PQgetvalue(r.r, 0, column), "t") == 0; };
    if (!yes(1)) return Outcome{kAccessDenied, "42501", kRefusedAccess, {}};
    owner_ = yes(2);
    copy_tables_ready_ = yes(4);
    schema_table_present_ = yes(5);
    if (!owner_ || (yes(3) && yes(4))) return {};
    schema_table_present_.reset();  // the tables made next may make it
    if (!yes(3)) {
        if (Result made = run(kMakeHolderTableSql); !made.ok()) return failure(made);
    }
    holder_table_ready_ = true;
    return ensure_copy_tables();
}

Outcome PostgresBackend::open_session(const std::string& schema) {
    schema_ = schema;
    Params p;
    p.add(schema);
    std::vector<Step> steps;
    for (std::string& sql : session_settings(schema)) steps.push_back({std::move(sql)});
    steps.push_back({access_sql(), &p});
    const std::vector<Result> r = exchange(steps);
    for (const Result& one : r)
        if (!one.ok()) return failure(one);
    if (std::strcmp(PQgetvalue(r.back().r, 0, 0), "t") == 0) return take_access(r.back());
    // The company's schema, made on first use; its name goes in as a quoted identifier.
    if (Outcome o = set_up_session(schema, true); !o.ok()) return o;
    return check_access(schema);
}

Outcome PostgresBackend::set_up_session(const std::string& schema, bool make_schema) {
    schema_ = schema;
    std::vector<std::string> settings = session_settings(schema);
    if (make_schema) settings.insert(settings.end() - 1, "CREATE SCHEMA IF NOT EXISTS " + quote(schema));
    for (const std::string& sql : settings) {
        Result r(PQexec(conn_, sql.c_str()));
        // Two stations making the schema at once: the loser finds it made.
        if (!r.ok() && sql.starts_with("CREATE SCHEMA") &&
            (r.sqlstate() == "23505" || r.sqlstate() == "42P06"))
            continue;
        if (!r.ok()) return failure(r);
    }
    return {};
}

}  // namespace

std::unique_ptr<Backend> open_postgres_backend(const PostgresSetting& setting, Outcome& outcome) {
    // the program's name unless the URL gives the station one of its own
    std::vector<const char*> keys{"dbname", "fallback_application_name", "connect_timeout"};
    std::vector<const char*> values{setting.url.c_str(), "qalpr", "10"};
    if (!setting.password.empty()) {
        keys.push_back("password");
        values.push_back(setting.password.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        outcome = Outcome{kFileNotFound, "08001", conn ? PQerrorMessage(conn) : "out of memory", {}};
        while (!outcome.driver_message.empty() && outcome.driver_message.back() == '\n')
            outcome.driver_message.pop_back();
        PQfinish(conn);
        return nullptr;
    }
    PQsetNoticeProcessor(conn, &ignore_notice, nullptr);
    const std::string schema = setting.schema.empty() ? "public" : setting.schema;
    auto backend =
        std::make_unique<PostgresBackend>(conn, static_cast<std::int64_t>(fnv1a("qalpr company " + schema)));
    if (Outcome o = backend->open_session(schema); !o.ok()) {
        outcome = o;
        return nullptr;
    }
    outcome = {};
    return backend;
}

void forget_reads_together() {
    const std::lock_guard<std::mutex> held(stretch_reads_mutex);
    stretch_reads().clear();
}

}  // namespace qal::data
