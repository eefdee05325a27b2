// SQLite implementation of the data module's backend. All values travel as bound parameters;
// statements are prepared once per connection and kept.
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/backup_file.h"
#include "platform/data/errors.h"
#include "platform/data/holder_wait.h"
#include "platform/data/lock_holder.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"

#include "platform/data/sql_columns.h"

namespace qal::data {
namespace {

// The holder's sentence sits in the company folder, where anyone who may write there could have
// put a link or a pipe at its name: it is written by the one writer (a link is replaced, never
// written through) and read only from a plain file, never waiting, and no more of it than a
// sentence.
constexpr std::size_t kHolderTextMax = 1024;

FileResult write_holder(const std::string& path, const std::string& text) {
    // Readable by the other stations' users as any file the user makes; nothing needs it after a
    // crash, so it is not waited onto the disk.
    WholeFile f(path, FileAccess::AsBefore, FileSync::WorkCopy);
    if (FileResult r = f.open(); !r.ok()) return r;
    if (FileResult r = f.write(text.substr(0, kHolderTextMax)); !r.ok()) return r;
    return f.commit();
}

std::string read_holder(const std::string& path) {
    if (path.empty()) return {};
    const int fd = open_plain_file(path, true);
    if (fd < 0) return {};
    std::string text(kHolderTextMax, '\0');
    std::size_t have = 0;
    while (have < text.size()) {
        const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(have);
    return text;
}

constexpr int kDefaultWaitMs = 5000;
// The row number column of every table (the rowid under a name of its own).
constexpr const char* kRowColumn = "qal_row";

using sql::Column;
using sql::column_index;
using sql::columns_of;
using sql::quote;

std::string column_type(const FieldDef& f) {
    switch (f.type) {
        case FieldType::Text:
            return "TEXT NOT NULL DEFAULT ''";
        case FieldType::Real:
            return "REAL NOT NULL DEFAULT 0";
        case FieldType::Decimal:
            return f.decimal_as_text() ? "TEXT NOT NULL DEFAULT '0'" : "INTEGER NOT NULL DEFAULT 0";
        default:
            return "INTEGER NOT NULL DEFAULT 0";
    }
}

class Statement {
  public:
    // A statement whose every mark is bound before each step keeps its values: clearing a
    // statement of many rows walks thousands of marks for nothing.
    enum class Marks { Cleared, AllRebound };
    explicit Statement(sqlite3_stmt* s, Marks marks = Marks::Cleared) : s_(s), marks_(marks) {}
    ~Statement() {
        if (s_) {
            sqlite3_reset(s_);
            if (marks_ == Marks::Cleared) sqlite3_clear_bindings(s_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return s_; }

  private:
    sqlite3_stmt* s_;
    Marks marks_;
};

void bind_cell(sqlite3_stmt* s, int index, const Cell& c) {
    switch (c.kind) {
        case Cell::Kind::Null:
            sqlite3_bind_null(s, index);
            break;
        case Cell::Kind::Integer:
            sqlite3_bind_int64(s, index, c.integer);
            break;
        case Cell::Kind::Real:
            sqlite3_bind_double(s, index, c.real);
            break;
        case Cell::Kind::Text:
            sqlite3_bind_text(s, index, c.text.data(), static_cast<int>(c.text.size()), SQLITE_STATIC);
            break;
        case Cell::Kind::Blob:
            sqlite3_bind_blob(s, index, c.text.data(), static_cast<int>(c.text.size()), SQLITE_STATIC);
            break;
    }
}

Cell value_cell(sqlite3_value* v, int type);

Cell column_cell(sqlite3_stmt* s, int index) {
    sqlite3_value* v = sqlite3_column_value(s, index);
    return value_cell(v, sqlite3_value_type(v));
}

Cell field_cell(const FileDef& file, const void* record, int field, int element) {
    const FieldDef& f = file.fields[static_cast<std::size_t>(field)];
    Cell c;
    f.codec->to_cell(f.element(record, element), f, c);
    return c;
}

// Where in a record the string holding a text element lies (-1: not a text the codec keeps in
// a string), for row loops that read or bind it without the codec.
std::ptrdiff_t text_held_at(const FieldDef& f, const void* record, int element) {
    if (f.type != FieldType::Text || !f.codec->text_held) return -1;
    void* at = const_cast<void*>(f.element(record, element));
    return reinterpret_cast<const char*>(f.codec->text_held(at)) - static_cast<const char*>(record);
}

// A record's columns (as columns_of gives them) as the places they are bound from, worked out
// once per file: a row's binding then neither looks a field up nor, for the usual values (whole
// numbers, reals, figures stored as scaled integers), builds a Cell through the codec.
struct WriteColumn {
    std::size_t offset = 0;
    const FieldDef* field = nullptr;
    DirectRead direct = DirectRead::None;
    std::ptrdiff_t held = -1;  // texts: where the string holding the text lies (-1: through the codec)
};

struct WritePlan {
    const FieldDef* fields = nullptr;  // the field table it was made for
    std::vector<WriteColumn> columns;
    bool made_for(const FileDef& file) const { return fields == file.fields.data() && fields; }
    void make(const FileDef& file, const void* record) {
        fields = file.fields.data();
        columns.clear();
        for (const Column& c : columns_of(file)) {
            const FieldDef& f = file.fields[c.field];
            WriteColumn w;
            w.offset = static_cast<std::size_t>(static_cast<const char*>(f.element(record, c.element)) -
                                                static_cast<const char*>(record));
            w.field = &f;
            w.direct = f.codec->direct;
            w.held = text_held_at(f, record, c.element);
            columns.push_back(w);
        }
    }
};

// The places in cols of the fields' columns, in column order: a wide file's columns are looked
// up in the fields once each rather than the fields searched for every column.
void columns_of_fields(const FileDef& file, const std::vector<Column>& cols,
                       std::span<const std::uint16_t> fields, std::vector<std::size_t>& out) {
    out.clear();
    std::vector<bool> named(file.fields.size());
    for (const std::uint16_t f : fields)
        if (f < named.size()) named[f] = true;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (named[cols[i].field]) out.push_back(i);
}

template <class T>
std::int64_t whole(const char* at) {
    return static_cast<std::int64_t>(*static_cast<const T*>(static_cast<const void*>(at)));
}

// What a statement of many rows is bound with besides the records' own strings. Its marks are
// all bound before each step and keep their values from one step to the next, so a whole number
// a mark already holds (a zero, a code, a period repeating from row to row) or a blank text is
// not bound again: each binding costs the engine's checks and the old value's release. A blank
// is bound from a constant, never a record's string, so that it lasts.
struct ManyRowsBinding {
    // Texts of wide decimals, kept until the statement's next binding: the codec's short ring
    // would not last the statement, and a copy for the engine would cost an allocation a value.
    // A deque's strings stay where they are as it grows.
    std::deque<std::string> texts;
    std::size_t used = 0;
    struct Whole {
        std::int64_t value = 0;
        enum Kind : std::uint8_t { Other, Number, Blank } kind = Other;
    };
    // By statement (each kept until the connection closes), by mark: the whole number or blank bound.
    std::unordered_map<sqlite3_stmt*, std::vector<Whole>> wholes;
    sqlite3_stmt* statement = nullptr;
    std::vector<Whole>* marks = nullptr;
    // Before a statement's binding.
    void start(sqlite3_stmt* s) {
        used = 0;
        if (s == statement) return;
        statement = s;
        marks = &wholes[s];
        marks->resize(static_cast<std::size_t>(sqlite3_bind_parameter_count(s)) + 1);
    }
    std::string& next_text() {
        if (used == texts.size()) texts.emplace_back();
        return texts[used++];
    }
};

// A value of the column the usual ways do not bind, through the codec.
void bind_coded(sqlite3_stmt* s, int mark, const WriteColumn& c, const char* at, ManyRowsBinding* many) {
    Cell cell;
    if (many && c.direct == DirectRead::Decimal)
        detail::decimal_to_cell(*static_cast<const Decimal*>(static_cast<const void*>(at)), *c.field, cell,
                                many->next_text());
    else
        c.field->codec->to_cell(at, *c.field, cell);
    bind_cell(s, mark, cell);
}

// Binds one column of a record as to_cell and bind_cell would. A wide decimal's text goes into
// many when given (a statement of many rows), else into the codec's ring.
void bind_column(sqlite3_stmt* s, int mark, const WriteColumn& c, const void* record,
                 ManyRowsBinding* many = nullptr) {
    const char* at = static_cast<const char*>(record) + c.offset;
    ManyRowsBinding::Whole* bound = many ? &(*many->marks)[static_cast<std::size_t>(mark)] : nullptr;
    std::int64_t v = 0;
    switch (c.direct) {
        case DirectRead::Int8:
            v = whole<std::int8_t>(at);
            break;
        case DirectRead::UInt8:
            v = whole<std::uint8_t>(at);
            break;
        case DirectRead::Int16:
            v = whole<std::int16_t>(at);
            break;
        case DirectRead::UInt16:
            v = whole<std::uint16_t>(at);
            break;
        case DirectRead::Int32:
            v = whole<std::int32_t>(at);
            break;
        case DirectRead::UInt32:
            v = whole<std::uint32_t>(at);
            break;
        case DirectRead::Int64:
            v = whole<std::int64_t>(at);
            break;
        case DirectRead::UInt64:
            v = whole<std::uint64_t>(at);
            break;
        case DirectRead::Decimal:
            if (detail::scaled_as_stored(*static_cast<const Decimal*>(static_cast<const void*>(at)), *c.field,
                                         v))
                break;
            [[fallthrough]];
        case DirectRead::Real:
        case DirectRead::None:
            if (c.direct == DirectRead::Real) {
                if (bound) bound->kind = ManyRowsBinding::Whole::Other;
                sqlite3_bind_double(s, mark, *static_cast<const double*>(static_cast<const void*>(at)));
                return;
            }
            if (c.held >= 0) {
                // The text as the codec gives it: its string without trailing blanks.
                const std::string& held =
                    *reinterpret_cast<const std::string*>(static_cast<const char*>(record) + c.held);
                std::size_t n = held.size();
                while (n != 0 && held[n - 1] == ' ') --n;
                if (n == 0 && bound) {
                    if (bound->kind == ManyRowsBinding::Whole::Blank) return;
                    bound->kind = ManyRowsBinding::Whole::Blank;
                    sqlite3_bind_text(s, mark, "", 0, SQLITE_STATIC);
                    return;
                }
                if (bound) bound->kind = ManyRowsBinding::Whole::Other;
                sqlite3_bind_text(s, mark, held.data(), static_cast<int>(n), SQLITE_STATIC);
                return;
            }
            if (bound) bound->kind = ManyRowsBinding::Whole::Other;
            bind_coded(s, mark, c, at, many);
            return;
    }
    if (bound) {
        if (bound->kind == ManyRowsBinding::Whole::Number && bound->value == v) return;
        *bound = {v, ManyRowsBinding::Whole::Number};
    }
    sqlite3_bind_int64(s, mark, v);
}

// The first value loaded by this thread since the last take that no number column can hold
// (text another program wrote into it): refused rather than read as 0.
thread_local std::optional<Outcome> t_unreadable;

// The row's number is asked of the statement (at row_column) only for the message.
void check_number(const FileDef& file, const Column& c, sqlite3_stmt* s, int row_column, const Cell& cell) {
    const FieldDef& f = file.fields[c.field];
    if (f.type == FieldType::Text || !cell.textual() || t_unreadable) return;
    if (cell.text.find_first_not_of(' ') == std::string_view::npos) return;  // blank reads as 0, as always
    if (Decimal::parse(cell.text)) return;
    std::string shown(cell.text.substr(0, 40));
    for (char& ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    std::string field(f.name);
    if (f.dim > 1) field += "[" + std::to_string(c.element + 1) + "]";
    std::string message = "The value '" + shown + "' of " + std::string(file.name) + " field " + field +
                          " in row " + std::to_string(sqlite3_column_int64(s, row_column)) +
                          " is not a number.";
    note_unreadable_value(message);
    t_unreadable = Outcome{kUnreadableValue, {}, std::move(message), {}};
}

std::optional<Outcome> take_unreadable() {
    std::optional<Outcome> o;
    o.swap(t_unreadable);
    return o;
}

Cell value_cell(sqlite3_value* v, int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return Cell::of(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return Cell::of_real(sqlite3_value_double(v));
        case SQLITE_NULL:
            return Cell{};
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
            return Cell::of_blob(
                std::string_view(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return Cell::of_text(
                std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
        }
    }
}

// The columns a statement reads as the places they fill in a record of the file, worked out at
// its first row and kept with the statement, so that a row's loop neither looks a field up nor
// takes the usual values through a Cell and the codec.
struct ReadColumn {
    std::size_t offset = 0;
    const FieldDef* field = nullptr;
    const Column* column = nullptr;
    DirectRead direct = DirectRead::None;
    bool text = false;  // a text field: a text read is its bytes, with no number to check
    std::uint8_t places = 0;
    std::uint64_t below = 0;  // decimals: magnitudes the element holds as read
    int order_part = -1;      // the order part whose value this column also is
    // Texts: where the string holding the text lies (-1: through the codec), and the width.
    std::ptrdiff_t held = -1;
    std::uint16_t width = 0;
};

// The values a row's load took of the columns that are also order parts, for the reader to
// answer them without asking the statement again (valid until the next step).
struct OrderCells {
    std::vector<Cell> cells;
    std::vector<std::uint64_t> row;  // the step each was taken at
    std::uint64_t step = 0;
};

struct ReadPlan {
    const FieldDef* fields = nullptr;  // the field table it was made for
    std::vector<ReadColumn> columns;
    bool made_for(const FileDef& file) const { return fields == file.fields.data() && fields; }
    // parts: for each column read, the order part it gives (-1: none), or empty.
    void make(const FileDef& file, const std::vector<Column>& read, const void* record,
              const std::vector<int>& parts = {}) {
        fields = file.fields.data();
        columns.clear();
        columns.reserve(read.size());
        for (const Column& c : read) {
            const FieldDef& f = file.fields[c.field];
            ReadColumn r;
            if (columns.size() < parts.size()) r.order_part = parts[columns.size()];
            r.offset = static_cast<std::size_t>(static_cast<const char*>(f.element(record, c.element)) -
                                                static_cast<const char*>(record));
            r.field = &f;
            r.column = &c;
            r.direct = f.codec->direct;
            r.text = f.type == FieldType::Text;
            r.held = text_held_at(f, record, c.element);
            if (r.held >= 0) r.width = f.codec->text_width;
            if (r.direct == DirectRead::Decimal) {
                // As the codec takes a scaled whole number: at the field's places, within the type's
                // digits; else through it.
                const int digits = f.codec->digits;
                if (f.decimal_as_text() || f.places > Decimal::kMaxScale ||
                    (digits != 0 && f.places != f.codec->places))
                    r.direct = DirectRead::None;
                r.places = f.places;
                r.below = digits == 0 || digits >= 19 ? ~std::uint64_t{0} : detail::power_of_ten(digits);
            }
            columns.push_back(r);
        }
    }
};

template <class T>
void put(char* at, T v) {
    *static_cast<T*>(static_cast<void*>(at)) = v;
}

// Loads a row's columns, starting at column first of the statement (its row number just before
// them), into a record; the values of order parts among them into order when given.
void load_columns(sqlite3_stmt* s, int first, const FileDef& file, void* record, const ReadPlan& plan,
                  OrderCells* order = nullptr) {
    // The column's value taken once: each sqlite3_column_* call repeats the statement's checks,
    // which on a year's lines cost as much as the reading. Safe here: a connection serves one
    // thread (opened without SQLite's mutex).
    int i = first;
    char* base = static_cast<char*>(record);
    for (const ReadColumn& c : plan.columns) {
        sqlite3_value* v = sqlite3_column_value(s, i);
        ++i;
        const int type = sqlite3_value_type(v);
        char* at = base + c.offset;
        if (c.order_part >= 0 && order) [[unlikely]] {
            const auto part = static_cast<std::size_t>(c.order_part);
            order->cells[part] = value_cell(v, type);
            order->row[part] = order->step;
        }
        if (type == SQLITE_INTEGER) {
            const std::int64_t n = sqlite3_value_int64(v);
            switch (c.direct) {
                case DirectRead::Int8:
                    put(at, static_cast<std::int8_t>(n));
                    continue;
                case DirectRead::UInt8:
                    put(at, static_cast<std::uint8_t>(n));
                    continue;
                case DirectRead::Int16:
                    put(at, static_cast<std::int16_t>(n));
                    continue;
                case DirectRead::UInt16:
                    put(at, static_cast<std::uint16_t>(n));
                    continue;
                case DirectRead::Int32:
                    put(at, static_cast<std::int32_t>(n));
                    continue;
                case DirectRead::UInt32:
                    put(at, static_cast<std::uint32_t>(n));
                    continue;
                case DirectRead::Int64:
                    put(at, static_cast<std::int64_t>(n));
                    continue;
                case DirectRead::UInt64:
                    put(at, static_cast<std::uint64_t>(n));
                    continue;
                case DirectRead::Real:
                    put(at, static_cast<double>(n));
                    continue;
                case DirectRead::Decimal: {
                    const std::uint64_t mag =
                        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
                    if (mag < c.below) {
                        *static_cast<Decimal*>(static_cast<void*>(at)) = Decimal::from_scaled(n, c.places);
                        continue;
                    }
                    break;
                }
                case DirectRead::None:
                    break;
            }
        } else if (type == SQLITE_FLOAT && c.direct == DirectRead::Real) {
            put(at, sqlite3_value_double(v));
            continue;
        } else if (type == SQLITE_TEXT && c.text) {
            // Text bytes then their length, as the engine's documentation orders the calls.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const auto bytes = static_cast<std::size_t>(sqlite3_value_bytes(v));
            if (c.held >= 0 && bytes <= c.width) {
                // Within the width the text is the field's as it is, as the codec would take it. A
                // slot read into again often holds the same text already (a code, a blank).
                std::string& held = *reinterpret_cast<std::string*>(base + c.held);
                if (held.size() != bytes || (bytes != 0 && std::memcmp(held.data(), text, bytes) != 0))
                    held.assign(text ? text : "", bytes);
                continue;
            }
            c.field->codec->from_cell(at, *c.field, Cell::of_text(std::string_view(text ? text : "", bytes)));
            continue;
        }
        const FieldDef& f = *c.field;
        const Cell cell = value_cell(v, type);
        if (cell.textual() && f.type != FieldType::Text) check_number(file, *c.column, s, first - 1, cell);
        f.codec->from_cell(at, f, cell);
    }
}

// Where a query's order values are: for each part its column in the statement, and for each
// file's columns read the order part each also gives (-1: none).
struct OrderColumns {
    std::vector<int> columns;
    std::vector<std::vector<int>> parts;
};

class SqliteRowReader final : public RowReader {
  public:
    SqliteRowReader(sqlite3_stmt* s, const std::vector<int>& offsets,
                    const std::vector<std::vector<Column>>& read, std::vector<ReadPlan>& plans,
                    const OrderColumns& order)
        : s_(s), offsets_(offsets), read_(read), plans_(plans), order_(order) {
        cells_.cells.resize(order.columns.size());
        cells_.row.assign(order.columns.size(), 0);
    }
    // A new row is stepped to: the order values taken before are no longer its.
    void stepped() { ++cells_.step; }
    std::int64_t row_number(int table) const override {
        return sqlite3_column_int64(s_, offsets_[static_cast<std::size_t>(table)]);
    }
    bool present(int table) const override {
        return sqlite3_column_type(s_, offsets_[static_cast<std::size_t>(table)]) != SQLITE_NULL;
    }
    void load(int table, const FileDef& file, void* record) const override {
        const auto t = static_cast<std::size_t>(table);
        ReadPlan& plan = plans_[t];
        if (!plan.made_for(file))
            plan.make(file, read_[t], record, t < order_.parts.size() ? order_.parts[t] : std::vector<int>{});
        load_columns(s_, offsets_[t] + 1, file, record, plan, &cells_);
    }
    Cell order_value(int part) const override {
        const auto p = static_cast<std::size_t>(part);
        if (cells_.row[p] == cells_.step) return cells_.cells[p];
        return column_cell(s_, order_.columns[p]);
    }

  private:
    sqlite3_stmt* s_;
    const std::vector<int>& offsets_;
    const std::vector<std::vector<Column>>& read_;  // each file's columns read
    std::vector<ReadPlan>& plans_;                  // kept with the statement's text
    const OrderColumns& order_;
    mutable OrderCells cells_;
};

class SqliteBackend final : public Backend {
  public:
    explicit SqliteBackend(sqlite3* db) : db_(db) {}
    ~SqliteBackend() override {
        if (in_transaction_) release_holder();
        if (in_transaction_ || reading_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        query_texts_.clear();
        for (auto& [sql, s] : by_text_) sqlite3_finalize(s);
        for (auto& [k, s] : by_key_) sqlite3_finalize(s);
        for (auto& [k, f] : fields_finds_) sqlite3_finalize(f.statement);
        sqlite3_close_v2(db_);
    }

    Outcome ensure_file(const FileDef& file, std::string_view table_override) override;
    Outcome insert(const FileDef& file, const void* record, std::int64_t& row) override;
    Outcome insert_rows(const FileDef& file, std::span<const void* const> records,
                        std::vector<std::int64_t>& rows) override;
    Outcome update(const FileDef& file, std::int64_t row, const void* record) override;
    Outcome update_changed(const FileDef& file, std::int64_t row, const void* record,
                           const void* stored) override;
    const std::vector<std::uint16_t>* fields_changed() const override {
        return fields_compared_ ? &fields_changed_ : nullptr;
    }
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
    Outcome select_one(const Query& query, const std::function<bool(const RowReader&)>& each);
    Outcome count(const FileDef& file, std::int64_t& rows) override;
    Outcome count(const Query& query, std::int64_t& rows) override;
    Outcome next_number(const FileDef& file, int key, const void* record, std::int64_t& number) override;
    Outcome empty(const FileDef& file) override;
    Outcome rebuild_keys(const FileDef& file) override;
    Outcome copy_file(const FileDef& file, std::string_view to) override;
    Outcome backup(const std::string& path) override;
    Outcome begin(int wait_ms) override;
    Outcome begin_once(int wait_ms);
    std::uint64_t others_commits();
    Outcome commit() override;
    Outcome rollback() override;
    bool in_transaction() const override { return in_transaction_; }
    std::uint64_t transaction_number() const override { return in_transaction_ ? transactions_ : 0; }
    Outcome savepoint() override;
    Outcome release_savepoint() override;
    Outcome rollback_to_savepoint() override;
    Outcome defer_updates(bool on) override {
        deferring_ = on;
        return {};
    }
    Outcome ensure_bodies() override { return {}; }  // made with the first body written
    Outcome write_body(std::string_view name, std::string_view bytes) override;
    Outcome read_body(std::string_view name, std::string& bytes, bool& found) override;
    Outcome erase_body(std::string_view name) override;
    Outcome body_names(std::string_view prefix, std::vector<std::string>& names) override;
    bool hold_snapshot() override {
        ++snapshot_holds_;
        return true;
    }
    void release_snapshot() override {
        if (snapshot_holds_ > 0 && --snapshot_holds_ == 0) end_snapshot();
    }
    bool in_snapshot() const override { return reading_; }

    Outcome failure(int rc, const FileDef* file = nullptr) const;
    std::string holder_path() const;
    void release_holder();
    Outcome exec(const std::string& sql) {
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Outcome{} : failure(rc);
    }

  private:
    bool holding_text_ = false;  // this connection left the lock holder's sentence
    // kInsertMany and kEraseMany take as their key the rows one statement writes.
    enum Op { kInsert, kUpdate, kErase, kRead, kFind, kCount, kNumber, kInsertMany, kEraseMany };
    // Rows written together go in statements of these many rows, the largest that fit first:
    // a handful of statements per file, each prepared once.
    static constexpr int kManyRows[] = {64, 16, 4};
    // Writes the next rows (bind binds one, from a parameter, answering the next) in one statement
    // of op, the largest no more than left; answers how many, 0 when none fits or it failed.
    std::size_t many_rows(const FileDef& file, Op op, std::size_t left, Outcome& out,
                          const std::function<int(sqlite3_stmt*, int)>& bind);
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

    sqlite3_stmt* prepare(const std::string& sql, Outcome& out) {
        auto it = by_text_.find(sql);
        if (it != by_text_.end()) return it->second;
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK) {
            out = failure(rc);
            return nullptr;
        }
        by_text_.emplace(sql, s);
        return s;
    }
    // Statements of the keyed operations, found without building their text again.
    sqlite3_stmt* prepared(const FileDef& file, Op op, int key, Outcome& out) {
        const OpKey k{&file, op, key};
        auto it = by_key_.find(k);
        if (it != by_key_.end()) return it->second;
        sqlite3_stmt* s = nullptr;
        const std::string sql = op_sql(file, op, key);
        const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK) {
            out = failure(rc, &file);
            return nullptr;
        }
        by_key_.emplace(k, s);
        return s;
    }
    std::string op_sql(const FileDef& file, Op op, int key) const;
    std::string find_sql(const FileDef& file, int key, const std::vector<Column>& columns) const;
    // Keyed reads of some fields, by file, key and fields: the statement and the columns it reads.
    struct FieldsFind {
        sqlite3_stmt* statement = nullptr;
        std::vector<Column> columns;
        ReadPlan plan;
    };
    // Whole rows of a file as read and found.
    std::unordered_map<const FileDef*, ReadPlan> whole_plans_;
    const ReadPlan& whole_plan(const FileDef& file, const void* record) {
        ReadPlan& plan = whole_plans_[&file];
        if (!plan.made_for(file)) plan.make(file, columns_of(file), record);
        return plan;
    }
    std::map<std::tuple<const FileDef*, int, std::vector<std::uint16_t>>, FieldsFind> fields_finds_;
    std::string select_list(const FileDef& file, std::string_view alias) const {
        return select_list(columns_of(file), alias);
    }
    std::string select_list(const std::vector<Column>& columns, std::string_view alias) const {
        std::string sql = std::string(alias) + ".rowid";
        for (const Column& c : columns) sql += ", " + std::string(alias) + "." + quote(c.name);
        return sql;
    }
    std::string key_order(const FileDef& file, const KeyDef& k, bool reverse) const;
    // What a query's text depends on beyond its shape: bounds the position already implies and a
    // position whose order values are all held equal.
    struct TextChoices {
        bool low_implied = false, high_implied = false, all_equal = false;
    };
    static TextChoices text_choices(const Query& q, bool counting);
    std::string query_sql(const Query& q, bool counting, const TextChoices& choices,
                          std::vector<int>& offsets, OrderColumns& order) const;
    // The values for the marks of query_sql's text, in mark order.
    static void query_params(const Query& q, bool counting, const TextChoices& choices,
                             std::vector<Cell>& params);
    // A query's text, where its values go and the columns it reads, kept by its shape: a walk
    // of many batches, or one per employee, builds its text once. Shared, so a read inside
    // another's rows may drop the kept ones while the outer one still reads.
    struct QueryText {
        std::string sql;
        std::vector<int> offsets;
        std::vector<std::vector<Column>> read;
        OrderColumns order;
        mutable std::vector<ReadPlan> plans;  // per file, made at the first row loaded
        // Its prepared statements, so a read that finds its shape has its statement without the
        // text being looked up: the first for a read, one more for each read of the same shape
        // inside another's rows (stepping one would move the outer read on, resetting it would
        // start it again). Finalized with the text, once no read holds it.
        mutable std::vector<sqlite3_stmt*> statements;
        mutable std::size_t reading = 0;
        QueryText() = default;
        QueryText(const QueryText&) = delete;
        QueryText& operator=(const QueryText&) = delete;
        ~QueryText() {
            for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
        }
    };
    // The statement for a read of the text, held until the read ends (Reading).
    sqlite3_stmt* take_statement(const QueryText& text, Outcome& out) {
        if (text.reading < text.statements.size()) return text.statements[text.reading++];
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db_, text.sql.c_str(), static_cast<int>(text.sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        if (rc != SQLITE_OK) {
            out = failure(rc);
            return nullptr;
        }
        text.statements.push_back(s);
        ++text.reading;
        return s;
    }
    struct Reading {
        const QueryText& text;
        ~Reading() { --text.reading; }
    };
    std::shared_ptr<const QueryText> query_text(const Query& q, bool counting, const TextChoices& choices);
    static constexpr std::size_t kMaxQueryTexts = 1024;
    std::unordered_map<std::string, std::shared_ptr<const QueryText>> query_texts_;
    std::string query_key_;
    // Whole rows of a file as written.
    std::unordered_map<const FileDef*, WritePlan> write_plans_;
    ManyRowsBinding many_;
    const WritePlan& write_plan(const FileDef& file, const void* record) {
        WritePlan& plan = write_plans_[&file];
        if (!plan.made_for(file)) plan.make(file, record);
        return plan;
    }
    int bind_record(sqlite3_stmt* s, const FileDef& file, const void* record) {
        int i = 1;
        for (const WriteColumn& c : write_plan(file, record).columns) bind_column(s, i++, c, record);
        return i;
    }
    Outcome ensure_copy_tables();
    std::vector<std::pair<std::string, std::string>> copy_triggers(const FileDef& file,
                                                                   std::string_view to) const;
    std::string schema_signature(std::string_view table);
    bool copy_is_current(const FileDef& file, std::string_view to);
    Outcome copy_whole_file(const FileDef& file, std::string_view to);
    Outcome copy_changed_rows(const FileDef& file, std::string_view to);
    Outcome ensure_schema_table() {
        if (schema_table_ready_) return {};
        Outcome o = exec(
            "CREATE TABLE IF NOT EXISTS \"_qal_schema\"(name TEXT PRIMARY KEY, signature TEXT NOT NULL)");
        // What another program needs to read the scaled integers of decimal columns.
        if (o.ok())
            o = exec(
                "CREATE TABLE IF NOT EXISTS \"_qal_decimals\"(table_name TEXT NOT NULL, column_name TEXT NOT "
                "NULL, "
                "digits INTEGER NOT NULL, places INTEGER NOT NULL, PRIMARY KEY(table_name, column_name)) "
                "WITHOUT ROWID");
        schema_table_ready_ = o.ok();
        return o;
    }

    // While a snapshot is held, reads outside a write transaction run in one deferred read
    // transaction, so the file's shared lock (in WAL: the read mark) is taken once. Anything that
    // writes or locks for writing ends it first, so the write never joins it and sees the latest
    // rows; the next read takes a fresh one.
    void start_snapshot() {
        if (snapshot_holds_ == 0 || reading_ || in_transaction_) return;
        reading_ = sqlite3_exec(db_, "BEGIN DEFERRED", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void end_snapshot() {
        if (!reading_) return;
        reading_ = false;
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    sqlite3* db_;
    bool in_transaction_ = false;
    // Updates are written at once here, but under deferred updates the caller gives up the whole
    // transaction when a write fails: batches take no savepoint of their own, and a failed one
    // spoils the transaction, which then only rolls back.
    bool deferring_ = false;
    std::optional<Outcome> spoilt_;
    // What frames a batch's writes: a transaction of its own, a savepoint in the open one, or
    // under deferred updates nothing. Closing it undoes what a failure leaves, or spoils.
    enum class Frame { Own, Savepoint, None };
    Frame open_frame(Outcome& o);
    Outcome close_frame(Frame frame, Outcome o);
    int snapshot_holds_ = 0;
    bool reading_ = false;
    std::uint64_t transactions_ = 0;
    bool schema_table_ready_ = false;
    bool copy_tables_ready_ = false;
    std::unordered_map<std::string, sqlite3_stmt*> by_text_;
    std::unordered_map<OpKey, sqlite3_stmt*, OpKeyHash> by_key_;

    // The highest number of each single-part numbered key, kept while this connection holds
    // the write lock: no other station can insert then, so the largest number only moves
    // through this connection's own inserts. Anything else that may change a table forgets it.
    std::unordered_map<OpKey, std::int64_t, OpKeyHash> highest_;
    void forget_numbers() { highest_.clear(); }
    void forget_numbers(const FileDef& file) {
        std::erase_if(highest_, [&](const auto& e) { return e.first.file == &file; });
    }
    void note_inserted(const FileDef& file, const void* record);
    // Statements that set some columns of a row, by the file and the columns' places in
    // columns_of, so a row written again and again finds its statement without its text being
    // built; bounded, as each stays prepared.
    std::size_t partial_updates_ = 0;
    static constexpr std::size_t kMaxPartialUpdates = 512;
    std::unordered_map<std::string, sqlite3_stmt*> partial_;
    std::string partial_key_;
    std::vector<std::size_t> changed_;
    // The fields of the last update_changed's changed columns, when it compared them.
    std::vector<std::uint16_t> fields_changed_;
    bool fields_compared_ = false;
    // Null, o untouched, when no further such statement may be kept.
    sqlite3_stmt* partial_update(const FileDef& file, const std::vector<std::size_t>& columns, Outcome& o) {
        partial_key_.clear();
        const FileDef* f = &file;
        partial_key_.append(reinterpret_cast<const char*>(&f), sizeof f);
        for (const std::size_t c : columns) {
            const auto place = static_cast<std::uint32_t>(c);
            partial_key_.append(reinterpret_cast<const char*>(&place), sizeof place);
        }
        if (const auto it = partial_.find(partial_key_); it != partial_.end()) return it->second;
        const auto& cols = columns_of(file);
        std::string sql = "UPDATE " + quote(file.name) + " SET ";
        for (std::size_t i = 0; i < columns.size(); ++i)
            sql += (i ? ", " : "") + quote(cols[columns[i]].name) + " = ?";
        sql += " WHERE rowid = ?";
        if (!by_text_.count(sql)) {
            if (partial_updates_ >= kMaxPartialUpdates) return nullptr;
            ++partial_updates_;
        }
        sqlite3_stmt* s = prepare(sql, o);
        if (s) partial_.emplace(partial_key_, s);
        return s;
    }
    // The table of bodies is made by the first write, so a company that keeps none has none.
    bool bodies_ready_ = false;
    bool bodies_present();
    Outcome run_update(sqlite3_stmt* s, const FileDef& file) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) return failure(rc, &file);
        if (sqlite3_changes(db_) == 0) return Outcome{kRecordNotFound, {}, {}, {}};
        return {};
    }
};

Outcome SqliteBackend::failure(int rc, const FileDef* file) const {
    Outcome o;
    o.driver_code = std::to_string(sqlite3_extended_errcode(db_));
    o.driver_message = sqlite3_errmsg(db_);
    const int primary = rc & 0xff;
    const int extended = sqlite3_extended_errcode(db_);
    if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY) {
        o.code = kDuplicateKey;
        // "UNIQUE constraint failed: T.A, T.B": find the unique key with those columns.
        if (file) {
            std::vector<std::string> cols;
            std::string_view msg = o.driver_message;
            const auto colon = msg.find(": ");
            if (colon != std::string_view::npos) msg.remove_prefix(colon + 2);
            while (!msg.empty()) {
                const auto comma = msg.find(", ");
                std::string_view item = msg.substr(0, comma);
                const auto dot = item.find('.');
                cols.emplace_back(dot == std::string_view::npos ? item : item.substr(dot + 1));
                if (comma == std::string_view::npos) break;
                msg.remove_prefix(comma + 2);
            }
            for (const KeyDef& k : file->keys) {
                if (!k.unique() || k.parts.size() != cols.size()) continue;
                bool same = true;
                for (std::size_t i = 0; i < cols.size() && same; ++i)
                    same = iequal(file->fields[k.parts[i].field].name, cols[i]);
                if (same) {
                    o.key = std::string(k.name);
                    break;
                }
            }
        }
    } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        o.code = kFileLocked;
    } else if (primary == SQLITE_CANTOPEN) {
        o.code = kFileNotFound;
    } else if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
        o.code = kKeysMustBeRebuilt;
    } else if (primary == SQLITE_READONLY || primary == SQLITE_PERM) {
        o.code = kAccessDenied;
    } else {
        o.code = kDriverError;
    }
    return o;
}

std::string SqliteBackend::key_order(const FileDef& file, const KeyDef& k, bool reverse) const {
    std::string sql;
    for (const KeyPart& p : k.parts) {
        const FieldDef& f = file.fields[p.field];
        sql += quote(f.name);
        if (k.nocase() && f.type == FieldType::Text) sql += " COLLATE NOCASE";
        sql += (p.descending != reverse) ? " DESC, " : ", ";
    }
    return sql + (reverse ? "rowid DESC" : "rowid");
}

std::string SqliteBackend::find_sql(const FileDef& file, int key, const std::vector<Column>& columns) const {
    const std::string table = quote(file.name);
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    std::string where;
    for (const KeyPart& p : k.parts) {
        const FieldDef& f = file.fields[p.field];
        where += (where.empty() ? "" : " AND ") + quote(f.name);
        if (k.nocase() && f.type == FieldType::Text) where += " COLLATE NOCASE";
        where += " = ?";
    }
    return "SELECT " + select_list(columns, table) + " FROM " + table + " WHERE " + where + " ORDER BY " +
           key_order(file, k, false) + " LIMIT 1";
}

std::string SqliteBackend::op_sql(const FileDef& file, Op op, int key) const {
    const std::string table = quote(file.name);
    const auto& cols = columns_of(file);
    switch (op) {
        case kInsert: {
            std::string names, marks;
            for (const Column& c : cols) {
                names += (names.empty() ? "" : ", ") + quote(c.name);
                marks += marks.empty() ? "?" : ", ?";
            }
            return "INSERT INTO " + table + "(" + names + ") VALUES(" + marks + ")";
        }
        case kUpdate: {
            std::string sets;
            for (const Column& c : cols) sets += (sets.empty() ? "" : ", ") + quote(c.name) + " = ?";
            return "UPDATE " + table + " SET " + sets + " WHERE rowid = ?";
        }
        case kErase:
            return "DELETE FROM " + table + " WHERE rowid = ?";
        case kInsertMany: {
            std::string names, marks;
            for (const Column& c : cols) {
                names += (names.empty() ? "" : ", ") + quote(c.name);
                marks += marks.empty() ? "?" : ", ?";
            }
            // A failed row fails the statement, its rows before it left to the caller's
            // rollback (to the savepoint, or of the transaction) that follows every failure:
            // SQLite then keeps no journal of the pages each statement changes, which aborting
            // takes, and a posting's inserts no longer copy every page they touch again.
            std::string sql = "INSERT OR FAIL INTO " + table + "(" + names + ") VALUES";
            for (int r = 0; r < key; ++r) sql += (r ? ", (" : "(") + marks + ")";
            return sql;
        }
        case kEraseMany: {
            std::string sql = "DELETE FROM " + table + " WHERE rowid IN (";
            for (int r = 0; r < key; ++r) sql += r ? ", ?" : "?";
            return sql + ")";
        }
        case kRead:
            return "SELECT " + select_list(file, table) + " FROM " + table + " WHERE rowid = ?";
        case kFind:
            return find_sql(file, key, cols);
        case kCount:
            return "SELECT count(*) FROM " + table;
        case kNumber: {
            const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
            std::string where = "1";
            for (std::size_t i = 0; i + 1 < k.parts.size(); ++i) {
                const FieldDef& f = file.fields[k.parts[i].field];
                where += " AND " + quote(f.name);
                if (k.nocase() && f.type == FieldType::Text) where += " COLLATE NOCASE";
                where += " = ?";
            }
            return "SELECT max(" + quote(file.fields[k.parts.back().field].name) + ") FROM " + table +
                   " WHERE " + where;
        }
    }
    return {};
}

Outcome SqliteBackend::ensure_file(const FileDef& file, std::string_view table_override) {
    end_snapshot();
    forget_numbers();
    const std::string table_name(table_override.empty() ? file.name : table_override);
    const std::string table = quote(table_name);

    // Row numbers are never used twice (AUTOINCREMENT), so a row number read earlier cannot
    // come to name a row another station added since.
    std::string create =
        "CREATE TABLE " + table + "(" + quote(kRowColumn) + " INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const Column& c : columns_of(file))
        create += ", " + quote(c.name) + " " + column_type(file.fields[c.field]);
    create += ")";
    std::vector<std::pair<std::string, std::string>> indexes;  // name, sql
    for (const KeyDef& k : file.keys) {
        const std::string name = table_name + "." + std::string(k.name);
        std::string sql = std::string(k.unique() ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + quote(name) +
                          " ON " + table + "(";
        for (std::size_t i = 0; i < k.parts.size(); ++i) {
            const FieldDef& f = file.fields[k.parts[i].field];
            sql += (i ? ", " : "") + quote(f.name);
            if (k.nocase() && f.type == FieldType::Text) sql += " COLLATE NOCASE";
            if (k.parts[i].descending) sql += " DESC";
        }
        indexes.emplace_back(name, sql + ")");
    }
    std::string signature = create;
    for (const auto& [name, sql] : indexes) signature += ";" + sql;
    // The places of each decimal column, recorded in _qal_decimals with the signature.
    std::vector<std::pair<std::string, const FieldDef*>> decimals;
    for (const Column& c : columns_of(file))
        if (file.fields[c.field].type == FieldType::Decimal)
            decimals.emplace_back(c.name, &file.fields[c.field]);
    if (!decimals.empty()) {
        signature += ";decimals";
        for (const auto& [name, f] : decimals)
            signature += " " + name + "(" + std::to_string(f->size) + "," + std::to_string(f->places) + ")";
    }

    // Unchanged since the last open, as recorded: the real table is checked all the same, since
    // another program may have changed it. One query for its columns and indexes.
    bool recorded = false;
    {
        Outcome o;
        sqlite3_stmt* s = prepare("SELECT signature FROM \"_qal_schema\" WHERE name = ?", o);
        if (s) {
            Statement st(s);
            sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
            recorded = sqlite3_step(s) == SQLITE_ROW &&
                       signature == reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
    }
    if (recorded) {
        Outcome o;
        sqlite3_stmt* s = prepare(
            "SELECT 'c', name, NULL FROM pragma_table_info(?1) UNION ALL SELECT 'i', name, sql FROM "
            "sqlite_master "
            "WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL",
            o);
        if (!s) return o;
        Statement st(s);
        sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
        std::vector<std::string> columns;
        std::map<std::string, std::string> present;
        for (int rc; (rc = sqlite3_step(s)) != SQLITE_DONE;) {
            if (rc != SQLITE_ROW) return failure(rc, &file);
            auto text = [&](int i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                return std::string(t ? t : "");
            };
            if (text(0) == "c")
                columns.push_back(text(1));
            else
                present.emplace(text(1), text(2));
        }
        // A column gone took its values with it: refused, never made again empty.
        if (!columns.empty())
            for (const Column& c : columns_of(file)) {
                bool found = false;
                for (const auto& e : columns) found = found || iequal(e, c.name);
                if (!found)
                    return Outcome{kInvalidRecordDeclaration,
                                   {},
                                   "The table " + table_name + " has no column " + c.name +
                                       ": another program changed it. Restore the company from a backup.",
                                   {}};
            }
        bool indexes_whole = !columns.empty();
        for (const auto& [name, sql] : indexes) {
            const auto it = present.find(name);
            indexes_whole = indexes_whole && it != present.end() && it->second == sql;
        }
        if (indexes_whole) return {};
        // A missing or changed index is made again below.
    }

    const bool own_transaction = !in_transaction_;
    if (own_transaction) {
        Outcome o = begin(kDefaultWaitMs * 2);
        if (!o.ok()) return o;
    }
    auto finish = [&](Outcome o) {
        if (own_transaction) {
            if (o.ok()) {
                o = commit();
            } else {
                rollback();
            }
        }
        return o;
    };
    if (Outcome o = ensure_schema_table(); !o.ok()) return finish(o);

    // Existing columns: add what is missing, keep every row.
    std::vector<std::string> existing;
    std::vector<std::string> definitions;  // of the existing columns, for a rebuild
    {
        Outcome o;
        sqlite3_stmt* s = prepare("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?)", o);
        if (!s) return finish(o);
        Statement st(s);
        sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            auto text = [&](int i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                return std::string(t ? t : "");
            };
            existing.push_back(text(0));
            std::string d = quote(existing.back()) + " " + text(1);
            if (sqlite3_column_int(s, 2)) d += " NOT NULL";
            if (sqlite3_column_type(s, 3) != SQLITE_NULL) d += " DEFAULT " + text(3);
            definitions.push_back(std::move(d));
        }
    }
    if (existing.empty()) {
        if (Outcome o = exec(create); !o.ok()) return finish(o);
    } else {
        for (const Column& c : columns_of(file)) {
            bool found = false;
            for (const auto& e : existing) found = found || iequal(e, c.name);
            if (!found) {
                const std::string d = quote(c.name) + " " + column_type(file.fields[c.field]);
                Outcome o = exec("ALTER TABLE " + table + " ADD COLUMN " + d);
                if (!o.ok()) return finish(o);
                existing.push_back(c.name);
                definitions.push_back(d);
            }
        }
        bool numbered = false;
        for (const auto& e : existing) numbered = numbered || iequal(e, kRowColumn);
        if (!numbered) {
            // A table from before row numbers were kept: rebuilt with every row, its row number
            // and every column, its own or not.
            const std::string upgrade = quote(table_name + "_qal_upgrade");
            std::string sql =
                "CREATE TABLE " + upgrade + "(" + quote(kRowColumn) + " INTEGER PRIMARY KEY AUTOINCREMENT";
            std::string names;
            for (std::size_t i = 0; i < existing.size(); ++i) {
                sql += ", " + definitions[i];
                names += ", " + quote(existing[i]);
            }
            for (const std::string& step :
                 {"DROP TABLE IF EXISTS " + upgrade, sql + ")",
                  "INSERT INTO " + upgrade + "(" + quote(kRowColumn) + names + ") SELECT rowid" + names +
                      " FROM " + table,
                  "DROP TABLE " + table, "ALTER TABLE " + upgrade + " RENAME TO " + table})
                if (Outcome o = exec(step); !o.ok()) return finish(o);
        }
    }

    // Indexes: replace those whose definition changed, drop those no longer declared.
    std::map<std::string, std::string> present;
    {
        Outcome o;
        sqlite3_stmt* s = prepare(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
            o);
        if (!s) return finish(o);
        Statement st(s);
        sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW)
            present.emplace(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    }
    for (const auto& [name, sql] : present) {
        bool wanted = false;
        for (const auto& [n, q] : indexes) wanted = wanted || (n == name && q == sql);
        if (!wanted)
            if (Outcome o = exec("DROP INDEX " + quote(name)); !o.ok()) return finish(o);
    }
    for (const auto& [name, sql] : indexes) {
        auto it = present.find(name);
        if (it != present.end() && it->second == sql) continue;
        Outcome o = exec(sql);
        if (!o.ok()) {
            if (o.code == kDuplicateKey) o.key = name.substr(table_name.size() + 1);
            return finish(o);
        }
    }
    {
        Outcome o;
        sqlite3_stmt* s = prepare("DELETE FROM \"_qal_decimals\" WHERE table_name = ?", o);
        if (!s) return finish(o);
        Statement st(s);
        sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) return finish(failure(rc));
    }
    for (const auto& [name, f] : decimals) {
        Outcome o;
        sqlite3_stmt* s = prepare(
            "INSERT INTO \"_qal_decimals\"(table_name, column_name, digits, places) VALUES(?, ?, ?, ?)", o);
        if (!s) return finish(o);
        Statement st(s);
        sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, f->size ? f->size : Decimal::kMaxDigits);
        sqlite3_bind_int(s, 4, f->places);
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) return finish(failure(rc));
    }
    {
        Outcome o;
        sqlite3_stmt* s = prepare("INSERT OR REPLACE INTO \"_qal_schema\"(name, signature) VALUES(?, ?)", o);
        if (!s) return finish(o);
        Statement st(s);
        sqlite3_bind_text(s, 1, table_name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, signature.c_str(), -1, SQLITE_STATIC);
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) return finish(failure(rc));
    }
    return finish({});
}

void SqliteBackend::note_inserted(const FileDef& file, const void* record) {
    for (auto it = highest_.begin(); it != highest_.end();) {
        if (it->first.file != &file) {
            ++it;
            continue;
        }
        const KeyDef& k = file.keys[static_cast<std::size_t>(it->first.key)];
        const Cell c = field_cell(file, record, k.parts.back().field, 0);
        if (c.kind == Cell::Kind::Integer) {
            it->second = std::max(it->second, c.integer);
            ++it;
        } else {
            it = highest_.erase(it);  // not a plain number: ask the table next time
        }
    }
}

Outcome SqliteBackend::insert(const FileDef& file, const void* record, std::int64_t& row) {
    end_snapshot();
    Outcome o;
    sqlite3_stmt* s = prepared(file, kInsert, 0, o);
    if (!s) return o;
    Statement st(s, Statement::Marks::AllRebound);
    bind_record(s, file, record);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        forget_numbers(file);
        return failure(rc, &file);
    }
    row = sqlite3_last_insert_rowid(db_);
    note_inserted(file, record);
    return {};
}

std::size_t SqliteBackend::many_rows(const FileDef& file, Op op, std::size_t left, Outcome& out,
                                     const std::function<int(sqlite3_stmt*, int)>& bind) {
    const std::size_t columns = op == kInsertMany ? std::max<std::size_t>(columns_of(file).size(), 1) : 1;
    const auto limit = static_cast<std::size_t>(sqlite3_limit(db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    for (const int n : kManyRows) {
        if (static_cast<std::size_t>(n) > left || static_cast<std::size_t>(n) * columns > limit) continue;
        sqlite3_stmt* s = prepared(file, op, n, out);
        if (!s) return 0;
        Statement st(s, Statement::Marks::AllRebound);
        int next = 1;
        for (int r = 0; r < n; ++r) next = bind(s, next);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) {
            out = failure(rc, &file);
            return 0;
        }
        if (sqlite3_changes(db_) != n) {
            out = Outcome{kRecordNotFound, {}, {}, {}};
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
    return 0;
}

// Many rows to a statement: each statement's own cost is paid once for them.
Outcome SqliteBackend::insert_rows(const FileDef& file, std::span<const void* const> records,
                                   std::vector<std::int64_t>& rows) {
    rows.clear();
    end_snapshot();
    Outcome o;
    const Frame frame = open_frame(o);
    if (!o.ok()) return o;
    const WritePlan* plan = records.empty() ? nullptr : &write_plan(file, records.front());
    std::size_t at = 0;
    while (o.ok() && at < records.size()) {
        std::size_t bound = at;
        const std::size_t n =
            many_rows(file, kInsertMany, records.size() - at, o, [&](sqlite3_stmt* s, int next) {
                if (bound == at) many_.start(s);
                for (const WriteColumn& c : plan->columns) bind_column(s, next++, c, records[bound], &many_);
                ++bound;
                return next;
            });
        if (!o.ok()) break;
        if (n == 0) {  // fewer left than a statement of many takes
            std::int64_t row = 0;
            if (o = insert(file, records[at], row); !o.ok()) break;
            rows.push_back(row);
            ++at;
            continue;
        }
        // Row numbers are taken in turn and never again (AUTOINCREMENT): the statement's rows
        // have the n numbers up to its last.
        const std::int64_t last = sqlite3_last_insert_rowid(db_);
        for (std::size_t r = 0; r < n; ++r) {
            rows.push_back(last - static_cast<std::int64_t>(n - 1 - r));
            note_inserted(file, records[at + r]);
        }
        at += n;
    }
    if (!o.ok()) forget_numbers(file);
    o = close_frame(frame, o);
    if (!o.ok()) rows.clear();
    return o;
}

SqliteBackend::Frame SqliteBackend::open_frame(Outcome& o) {
    if (!in_transaction_) {
        o = begin(kInsertRowsWaitMs);
        return Frame::Own;
    }
    if (spoilt_) {
        o = *spoilt_;
        return Frame::None;
    }
    if (deferring_) return Frame::None;
    o = savepoint();
    return Frame::Savepoint;
}

Outcome SqliteBackend::close_frame(Frame frame, Outcome o) {
    if (frame == Frame::Own) {
        if (o.ok()) o = commit();
        if (!o.ok()) (void)rollback();
    } else if (frame == Frame::Savepoint) {
        if (o.ok()) o = release_savepoint();
        if (!o.ok()) (void)rollback_to_savepoint();
    } else if (!o.ok() && !spoilt_) {
        spoilt_ = o;
        // A failure SQLite answered by rolling back itself: later writes still wait for the
        // rollback, not commit one by one.
        if (sqlite3_get_autocommit(db_)) (void)exec("BEGIN");
    }
    return o;
}

Outcome SqliteBackend::update(const FileDef& file, std::int64_t row, const void* record) {
    end_snapshot();
    forget_numbers(file);
    Outcome o;
    sqlite3_stmt* s = prepared(file, kUpdate, 0, o);
    if (!s) return o;
    Statement st(s, Statement::Marks::AllRebound);
    const int next = bind_record(s, file, record);
    sqlite3_bind_int64(s, next, row);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) return failure(rc, &file);
    if (sqlite3_changes(db_) == 0) return Outcome{kRecordNotFound, {}, {}, {}};
    return {};
}

// A wide row changed in a few figures: setting only those keeps the untouched indexes as
// they are and binds a handful of values instead of every column.
Outcome SqliteBackend::update_changed(const FileDef& file, std::int64_t row, const void* record,
                                      const void* stored) {
    end_snapshot();
    fields_compared_ = false;
    if (!stored) return update(file, row, record);
    const WritePlan& plan = write_plan(file, record);
    const auto& cols = plan.columns;
    std::vector<std::size_t>& changed = changed_;
    changed.clear();
    fields_changed_.clear();
    // Compared as the fields compare (blanks after text aside, decimals by value), as their
    // cells would, without building a cell for each side.
    const auto* r = static_cast<const char*>(record);
    const auto* t = static_cast<const char*>(stored);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const FieldDef& f = *cols[i].field;
        const void* a = r + cols[i].offset;
        const void* b = t + cols[i].offset;
        // A real by its bits: NaN and -0 compare equal to what they replace.
        const bool differs = f.codec == &detail::RealCodec::codec ? std::memcmp(a, b, sizeof(double)) != 0
                                                                  : f.codec->compare(a, b) != 0;
        if (!differs) continue;
        changed.push_back(i);
        // Columns are in field order, a field's elements together.
        const auto field = static_cast<std::uint16_t>(cols[i].field - file.fields.data());
        if (fields_changed_.empty() || fields_changed_.back() != field) fields_changed_.push_back(field);
    }
    fields_compared_ = true;
    if (changed.empty() || changed.size() * 2 > cols.size()) return update(file, row, record);
    Outcome o;
    sqlite3_stmt* s = partial_update(file, changed, o);
    if (!o.ok()) return o;
    if (!s) return update(file, row, record);
    forget_numbers(file);
    Statement st(s);
    int next = 1;
    for (std::size_t i : changed) bind_column(s, next++, cols[i], record);
    sqlite3_bind_int64(s, next, row);
    return run_update(s, file);
}

Outcome SqliteBackend::update_fields(const FileDef& file, std::int64_t row, const void* record,
                                     std::span<const std::uint16_t> fields) {
    const auto& cols = columns_of(file);
    std::vector<std::size_t>& named = changed_;
    columns_of_fields(file, cols, fields, named);
    if (named.empty()) return {};
    end_snapshot();
    Outcome o;
    sqlite3_stmt* s = partial_update(file, named, o);
    if (!o.ok()) return o;
    if (!s) return Backend::update_fields(file, row, record, fields);
    forget_numbers(file);
    Statement st(s);
    const WritePlan& plan = write_plan(file, record);
    int next = 1;
    for (std::size_t i : named) bind_column(s, next++, plan.columns[i], record);
    sqlite3_bind_int64(s, next, row);
    return run_update(s, file);
}

// One statement for the file and fields, stepped for each row: nothing built or looked up a row.
Outcome SqliteBackend::update_fields_of_rows(const FileDef& file, std::span<const std::uint16_t> fields,
                                             std::span<const std::int64_t> rows,
                                             const std::function<const void*(std::size_t)>& record,
                                             std::vector<std::int64_t>& gone) {
    const auto& cols = columns_of(file);
    std::vector<std::size_t> named;
    columns_of_fields(file, cols, fields, named);
    if (named.empty() || rows.empty()) return {};
    end_snapshot();
    Outcome o;
    sqlite3_stmt* s = partial_update(file, named, o);
    if (!o.ok()) return o;
    if (!s) return Backend::update_fields_of_rows(file, fields, rows, record, gone);
    forget_numbers(file);
    Statement st(s);
    const WritePlan* plan = nullptr;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const void* values = record(r);
        if (!values) return Outcome{kFieldOverflow, {}, {}, {}};
        if (!plan) plan = &write_plan(file, values);
        int next = 1;
        for (std::size_t i : named) bind_column(s, next++, plan->columns[i], values);
        sqlite3_bind_int64(s, next, rows[r]);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) return failure(rc, &file);
        if (sqlite3_changes(db_) == 0) gone.push_back(rows[r]);
        sqlite3_reset(s);
    }
    return {};
}

Outcome SqliteBackend::erase(const FileDef& file, std::int64_t row) {
    end_snapshot();
    forget_numbers(file);
    Outcome o;
    sqlite3_stmt* s = prepared(file, kErase, 0, o);
    if (!s) return o;
    Statement st(s);
    sqlite3_bind_int64(s, 1, row);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) return failure(rc, &file);
    if (sqlite3_changes(db_) == 0) return Outcome{kRecordNotFound, {}, {}, {}};
    return {};
}

Outcome SqliteBackend::erase_rows(const FileDef& file, std::span<const std::int64_t> rows) {
    end_snapshot();
    forget_numbers(file);
    Outcome o;
    const Frame frame = open_frame(o);
    if (!o.ok()) return o;
    std::size_t at = 0;
    while (o.ok() && at < rows.size()) {
        std::size_t bound = at;
        const std::size_t n =
            many_rows(file, kEraseMany, rows.size() - at, o, [&](sqlite3_stmt* s, int next) {
                sqlite3_bind_int64(s, next, rows[bound++]);
                return next + 1;
            });
        if (!o.ok()) break;
        if (n == 0) {
            o = erase(file, rows[at]);
            ++at;
            continue;
        }
        at += n;
    }
    return close_frame(frame, o);
}

Outcome SqliteBackend::read(const FileDef& file, std::int64_t row, void* record) {
    start_snapshot();
    Outcome o;
    sqlite3_stmt* s = prepared(file, kRead, 0, o);
    if (!s) return o;
    Statement st(s);
    sqlite3_bind_int64(s, 1, row);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return Outcome{kRecordNotFound, {}, {}, {}};
    if (rc != SQLITE_ROW) return failure(rc, &file);
    load_columns(s, 1, file, record, whole_plan(file, record));
    if (auto bad = take_unreadable()) return *bad;
    return {};
}

Outcome SqliteBackend::find(const FileDef& file, int key, const void* key_values, void* record,
                            std::int64_t& row) {
    start_snapshot();
    Outcome o;
    sqlite3_stmt* s = prepared(file, kFind, key, o);
    if (!s) return o;
    Statement st(s);
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    int i = 1;
    for (const KeyPart& p : k.parts) bind_cell(s, i++, field_cell(file, key_values, p.field, 0));
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return Outcome{kRecordNotFound, {}, {}, {}};
    if (rc != SQLITE_ROW) return failure(rc, &file);
    row = sqlite3_column_int64(s, 0);
    load_columns(s, 1, file, record, whole_plan(file, record));
    if (auto bad = take_unreadable()) return *bad;
    return {};
}

Outcome SqliteBackend::find_fields(const FileDef& file, int key, const void* key_values, void* record,
                                   std::int64_t& row, const std::vector<std::uint16_t>& fields) {
    start_snapshot();
    if (fields.empty()) return find(file, key, key_values, record, row);
    auto [it, added] = fields_finds_.try_emplace({&file, key, fields});
    FieldsFind& ff = it->second;
    if (added) {
        ff.columns = columns_of(file, fields);
        const std::string sql = find_sql(file, key, ff.columns);
        const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &ff.statement, nullptr);
        if (rc != SQLITE_OK) {
            fields_finds_.erase(it);
            return failure(rc, &file);
        }
    }
    sqlite3_stmt* s = ff.statement;
    Statement st(s);
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    int i = 1;
    for (const KeyPart& p : k.parts) bind_cell(s, i++, field_cell(file, key_values, p.field, 0));
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return Outcome{kRecordNotFound, {}, {}, {}};
    if (rc != SQLITE_ROW) return failure(rc, &file);
    row = sqlite3_column_int64(s, 0);
    if (!ff.plan.made_for(file)) ff.plan.make(file, ff.columns, record);
    load_columns(s, 1, file, record, ff.plan);
    if (auto bad = take_unreadable()) return *bad;
    return {};
}

bool same_cells(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].integer != b[i].integer || a[i].real != b[i].real ||
            a[i].text != b[i].text)
            return false;
    return true;
}

// A query strictly after a row of the primary file alone, in an ascending order of plain
// columns (no collation) whose equal leading parts are the position's own values (a bound on the
// next part each arm carries as conditions of its own).
bool resumes_in_arms(const Query& q) {
    if (!q.position_row || q.backwards || !q.joins.empty() || q.only_row || q.order.empty() ||
        q.position.size() != q.order.size() || q.equal.size() > q.order.size())
        return false;
    for (const OrderPart& o : q.order)
        if (o.descending || o.column.table != 0 ||
            (o.nocase && q.file->fields[o.column.field].type == FieldType::Text))
            return false;
    return same_cells(q.equal,
                      std::vector<Cell>(q.position.begin(),
                                        q.position.begin() + static_cast<std::ptrdiff_t>(q.equal.size())));
}

namespace {
// A text's order under SQLite's NOCASE: ASCII letters folded, then bytes, then length.
int nocase_order(std::string_view a, std::string_view b) {
    const auto fold = [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Whether a value lies at or past a range's low end as SQLite orders them: then the rows after
// it pass the low end, which the statement may leave out. Only whole numbers, and texts under
// the order's own collation, are compared here; any other pair keeps the bound.
bool at_or_past(const Cell& at, const Cell& low, bool nocase) {
    if (at.kind == Cell::Kind::Integer && low.kind == Cell::Kind::Integer) return at.integer >= low.integer;
    if (at.kind != Cell::Kind::Text || low.kind != Cell::Kind::Text) return false;
    return nocase ? nocase_order(at.text, low.text) >= 0 : at.text >= low.text;
}
}  // namespace

// A range bound the position already lies within is implied by it (rows after the position pass
// it): left out, so SQLite seeks on the position rather than on the bound, which would have each
// batch step from the range's start again through a run of equal values. Only where the
// position's equal parts are the range's own values, compared exactly as SQLite compares them.
SqliteBackend::TextChoices SqliteBackend::text_choices(const Query& q, bool counting) {
    TextChoices c;
    if (!counting && q.equal.size() < q.order.size() && q.equal.size() < q.position.size()) {
        const bool in_range = same_cells(
            q.equal, std::vector<Cell>(q.position.begin(),
                                       q.position.begin() + static_cast<std::ptrdiff_t>(q.equal.size())));
        const OrderPart& part = q.order[q.equal.size()];
        const FileDef& file = part.column.table == 0 ? *q.file : *q.joins[part.column.table - 1].file;
        const bool nocase = part.nocase && file.fields[part.column.field].type == FieldType::Text;
        const Cell& at = q.position[q.equal.size()];
        const bool up = part.descending == q.backwards;  // the walk goes up its values
        if (in_range) {
            c.low_implied = up && q.low && at_or_past(at, *q.low, nocase);
            c.high_implied = !up && q.high && at_or_past(*q.high, at, nocase);
        }
    }
    // Every order part held equal to the position's own value: the row number alone orders the
    // rows left.
    c.all_equal = q.position_row && q.joins.empty() && q.equal.size() == q.order.size() &&
                  q.position.size() == q.order.size() && same_cells(q.equal, q.position);
    return c;
}

namespace {
// Whether a position's parts all run one way (the primary row number, then the joined ones).
bool one_direction(const Query& q) {
    const bool strict = q.position_row.has_value();
    std::vector<bool> ascending;
    for (std::size_t i = 0; i < q.position.size() && i < q.order.size(); ++i)
        ascending.push_back(q.order[i].descending == q.backwards);
    if (strict) ascending.push_back(!q.backwards);
    if (strict && q.position_join_rows.size() == q.joins.size())
        for (std::size_t j = 0; j < q.joins.size(); ++j) ascending.push_back(!q.backwards);
    for (const bool up : ascending)
        if (up != ascending.front()) return false;
    return true;
}

// No collation on the order and no joins: SQLite seeks on a row value of these whole.
bool plain_order(const Query& q) {
    if (!q.joins.empty()) return false;
    for (const OrderPart& o : q.order)
        if (o.nocase && q.file->fields[o.column.field].type == FieldType::Text) return false;
    return true;
}

bool known_op(const std::string& op) {
    static constexpr std::string_view kOps[] = {"=", "<>", "<", "<=", ">", ">="};
    for (std::string_view k : kOps)
        if (k == op) return true;
    return false;
}
}  // namespace

void SqliteBackend::query_params(const Query& q, bool counting, const TextChoices& choices,
                                 std::vector<Cell>& params) {
    if (q.only_row) params.push_back(Cell::of(*q.only_row));
    for (std::size_t i = 0; i < q.equal.size() && i < q.order.size(); ++i) params.push_back(q.equal[i]);
    if (q.equal.size() < q.order.size()) {
        if (q.low && !choices.low_implied) params.push_back(*q.low);
        if (q.high && !choices.high_implied) params.push_back(*q.high);
    }
    for (const Condition& c : q.conditions)
        if (known_op(c.op)) params.push_back(c.value);
    if (!q.position.empty() || q.position_row) {
        std::vector<Cell> parts;
        for (std::size_t i = 0; i < q.position.size() && i < q.order.size(); ++i)
            parts.push_back(q.position[i]);
        const bool strict = q.position_row.has_value();
        if (strict) parts.push_back(Cell::of(*q.position_row));
        if (strict && q.position_join_rows.size() == q.joins.size())
            for (std::size_t j = 0; j < q.joins.size(); ++j)
                parts.push_back(Cell::of(q.position_join_rows[j]));
        if (choices.all_equal) {
            params.push_back(Cell::of(*q.position_row));
        } else if (one_direction(q)) {
            if (parts.size() > 1 && !(plain_order(q) && strict)) params.push_back(parts.front());
            for (const Cell& c : parts) params.push_back(c);
        } else {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                params.push_back(parts[i]);
                if (i + 1 != parts.size()) params.push_back(parts[i]);
            }
        }
    }
    if (!counting && q.limit > 0) params.push_back(Cell::of(static_cast<std::int64_t>(q.limit)));
}

namespace {
// The columns a query reads of one of its files, the last of them that the order's index does
// not hold put first: SQLite parses a row's header only up to the column asked for, so asked in
// the table's order it takes up the header entry by entry at every column (on a year's lines some
// 900 instructions a row more than parsing the header whole at the first column asked).
std::vector<Column> query_columns(const Query& q, std::size_t table) {
    const FileDef& file = table == 0 ? *q.file : *q.joins[table - 1].file;
    std::vector<Column> read = columns_of(file, table == 0 ? q.fields : q.joins[table - 1].fields);
    const auto in_order = [&](const Column& c) {
        return std::any_of(q.order.begin(), q.order.end(), [&](const OrderPart& p) {
            return p.column.table == table && p.column.field == c.field;
        });
    };
    const auto last = std::find_if_not(read.rbegin(), read.rend(), in_order);
    if (last != read.rend()) std::rotate(read.begin(), std::prev(last.base()), last.base());
    return read;
}
}  // namespace

std::shared_ptr<const SqliteBackend::QueryText> SqliteBackend::query_text(const Query& q, bool counting,
                                                                          const TextChoices& choices) {
    // The shape: every part of the query the text is made of, none of its values.
    std::string& k = query_key_;
    k.clear();
    const auto put = [&](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    const auto put_column = [&](const ColumnRef& c) {
        put(c.table);
        put(c.field);
        put(c.element);
    };
    const auto put_fields = [&](const std::vector<std::uint16_t>& fields) {
        put(fields.size());
        for (const std::uint16_t f : fields) put(f);
    };
    put(counting);
    put(q.file);
    put_fields(q.fields);
    put(q.joins.size());
    for (const JoinDef& j : q.joins) {
        put(j.file);
        put(j.inner);
        put(j.links.size());
        for (const JoinLink& l : j.links) {
            put_column(l.joined);
            put_column(l.source);
        }
        put_fields(j.fields);
    }
    put(q.order.size());
    for (const OrderPart& o : q.order) {
        put_column(o.column);
        put(o.descending);
        put(o.nocase);
    }
    put(q.equal.size());
    put(q.low.has_value());
    put(q.high.has_value());
    put(q.conditions.size());
    for (const Condition& c : q.conditions) {
        put_column(c.column);
        put(c.op.size());
        k += c.op;
    }
    put(q.position.size());
    put(q.position_row.has_value());
    put(q.position_join_rows.size());
    put(q.backwards);
    put(q.limit > 0);
    put(q.only_row.has_value());
    put(choices);
    if (const auto it = query_texts_.find(k); it != query_texts_.end()) return it->second;
    auto t = std::make_shared<QueryText>();
    t->sql = query_sql(q, counting, choices, t->offsets, t->order);
    for (std::size_t table = 0; table <= q.joins.size(); ++table) t->read.push_back(query_columns(q, table));
    if (query_texts_.size() >= kMaxQueryTexts) query_texts_.clear();
    query_texts_.emplace(k, t);
    return t;
}

// Text of a query: its select list (or count), joins and conditions; its values' marks in the
// order query_params gives them.
std::string SqliteBackend::query_sql(const Query& q, bool counting, const TextChoices& choices,
                                     std::vector<int>& offsets, OrderColumns& order) const {
    std::vector<const FileDef*> tables{q.file};
    for (const JoinDef& j : q.joins) tables.push_back(j.file);
    auto alias = [](int t) { return "t" + std::to_string(t); };
    auto outer = [&](int t) { return t > 0 && !q.joins[static_cast<std::size_t>(t - 1)].inner; };
    auto column = [&](const ColumnRef& c) {
        const FileDef& f = *tables[c.table];
        const std::string& name =
            columns_of(f)[static_cast<std::size_t>(column_index(f, c.field, c.element))].name;
        std::string e = alias(c.table) + "." + quote(name);
        if (outer(c.table)) {
            const FieldDef& fd = f.fields[c.field];
            const bool text = fd.type == FieldType::Text || fd.decimal_as_text();
            e = "IFNULL(" + e + (text ? ", '')" : ", 0)");
        }
        return e;
    };
    auto is_text = [&](const ColumnRef& c) {
        return tables[c.table]->fields[c.field].type == FieldType::Text;
    };
    auto order_expr = [&](const OrderPart& p) {
        std::string e = column(p.column);
        if (p.nocase && is_text(p.column)) e += " COLLATE NOCASE";
        return e;
    };

    std::string sql = "SELECT ";
    if (counting) {
        sql += "count(*)";
    } else {
        int next = 0;
        std::vector<std::vector<Column>> reads;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            reads.push_back(query_columns(q, t));
            sql += (t ? ", " : "") + select_list(reads.back(), alias(static_cast<int>(t)));
            offsets.push_back(next);
            next += 1 + static_cast<int>(reads.back().size());
            order.parts.emplace_back(reads.back().size(), -1);
        }
        offsets.push_back(next);  // the order values not read as columns follow the tables' columns
        // An order part read as a column of its file is that column's value (an outer-joined
        // file's stands in for a missing row, so it has a column of its own).
        for (std::size_t i = 0; i < q.order.size(); ++i) {
            const ColumnRef& c = q.order[i].column;
            const std::vector<Column>& read = reads[c.table];
            const auto it = std::find_if(read.begin(), read.end(), [&](const Column& r) {
                return r.field == c.field && r.element == c.element;
            });
            const auto at = static_cast<std::size_t>(it - read.begin());
            if (!outer(c.table) && it != read.end() && order.parts[c.table][at] < 0) {
                order.parts[c.table][at] = static_cast<int>(i);
                order.columns.push_back(offsets[c.table] + 1 + static_cast<int>(at));
            } else {
                sql += ", " + column(c);
                order.columns.push_back(next++);
            }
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
        if (jd.links.empty()) sql += "1";
    }

    std::vector<std::string> where;
    if (q.only_row) {
        where.push_back("t0.rowid = ?");
    }
    for (std::size_t i = 0; i < q.equal.size() && i < q.order.size(); ++i)
        where.push_back(order_expr(q.order[i]) + " = ?");
    const bool low_implied = choices.low_implied, high_implied = choices.high_implied;
    if (q.equal.size() < q.order.size()) {
        const OrderPart& p = q.order[q.equal.size()];
        // Bounds are on values, whatever the order's direction.
        if (q.low && !low_implied) {
            where.push_back(order_expr(p) + " >= ?");
        }
        if (q.high && !high_implied) {
            where.push_back(order_expr(p) + " <= ?");
        }
    }
    for (const Condition& c : q.conditions) {
        if (!known_op(c.op)) continue;  // never text from outside into the statement
        where.push_back(column(c.column) + " " + c.op + " ?");
    }
    if (!q.position.empty() || q.position_row) {
        // Key-set position: strictly after the row, or from the values on (a count too).
        struct Part {
            std::string expr;
            bool ascending;
        };
        std::vector<Part> parts;
        for (std::size_t i = 0; i < q.position.size() && i < q.order.size(); ++i)
            parts.push_back({order_expr(q.order[i]), q.order[i].descending == q.backwards});
        const bool strict = q.position_row.has_value();
        if (strict) parts.push_back({"t0.rowid", !q.backwards});
        if (strict && q.position_join_rows.size() == q.joins.size())
            for (std::size_t j = 0; j < q.joins.size(); ++j)
                parts.push_back({"IFNULL(" + alias(static_cast<int>(j + 1)) + ".rowid, 0)", !q.backwards});
        bool same = true;
        for (const Part& p : parts) same = same && p.ascending == parts.front().ascending;
        // Every order part held equal to the position's own value: the row number alone orders
        // the rows left, and SQLite seeks on it after the equal parts (on a row value it would
        // seek on the equal parts and step over the rows before the position).
        if (choices.all_equal) {
            where.push_back(q.backwards ? "t0.rowid < ?" : "t0.rowid > ?");
        } else if (same) {
            // The leading bound alone lets SQLite seek: it cannot seek on a row value whose
            // columns carry a collation. A row value of plain columns it seeks on whole, which
            // spares it the rows of the position's own leading value before the position (a
            // period's 500 paychecks, say); there the leading bound would have it seek on that
            // alone and step over them.
            bool plain = q.joins.empty();
            for (const OrderPart& o : q.order) plain = plain && !(o.nocase && is_text(o.column));
            if (parts.size() > 1 && !(plain && strict)) {
                where.push_back(parts.front().expr + (parts.front().ascending ? " >= ?" : " <= ?"));
            }
            std::string l = "(", r = "(";
            for (std::size_t i = 0; i < parts.size(); ++i) {
                l += (i ? ", " : "") + parts[i].expr;
                r += i ? ", ?" : "?";
            }
            const char* op = parts.front().ascending ? (strict ? " > " : " >= ") : (strict ? " < " : " <= ");
            where.push_back(l + ")" + op + r + ")");
        } else {
            // Mixed directions: e1 >= v1 AND (e1 > v1 OR (e2 ... )), leading bound first for the index.
            std::string cond;
            for (std::size_t i = parts.size(); i-- > 0;) {
                const Part& p = parts[i];
                const char* ge = p.ascending ? " >= ?" : " <= ?";
                const char* gt = p.ascending ? " > ?" : " < ?";
                if (i + 1 == parts.size()) {
                    cond = p.expr + (strict ? gt : ge);
                } else {
                    cond = p.expr + ge + " AND (" + p.expr + gt + " OR (" + cond + "))";
                }
            }
            where.push_back("(" + cond + ")");
        }
    }
    for (std::size_t i = 0; i < where.size(); ++i) sql += (i ? " AND " : " WHERE ") + where[i];
    if (counting) return sql;
    sql += " ORDER BY ";
    for (const OrderPart& p : q.order)
        sql += order_expr(p) + ((p.descending != q.backwards) ? " DESC, " : ", ");
    sql += q.backwards ? "t0.rowid DESC" : "t0.rowid";
    // The rows a joined file gives one primary row, in a fixed order a position can resume in.
    for (std::size_t j = 0; j < q.joins.size(); ++j)
        sql += ", IFNULL(" + alias(static_cast<int>(j + 1)) + ".rowid, 0)" + (q.backwards ? " DESC" : "");
    // Bound, so a walk's batches of every size share one prepared statement.
    if (q.limit > 0) sql += " LIMIT ?";
    return sql;
}

Outcome SqliteBackend::select(const Query& q, const std::function<bool(const RowReader&)>& each) {
    if (!resumes_in_arms(q)) return select_one(q, each);
    // Strictly after a row of a plain ascending order: SQLite seeks on a row value's first
    // column only, so each batch of a walk through a run of equal leading values would step
    // from the run's start again (40,000 lines of one period end: each batch read the run
    // anew). The rows after the position are read instead as the arms of its row value, one
    // after the other, each a seek: the position's own values and a later row, then each
    // shorter run of equal parts with the next part past the position's, in the order's order.
    int delivered = 0;
    bool stopped = false;
    const auto counted = [&](const RowReader& r) {
        ++delivered;
        stopped = !each(r);
        return !stopped && (q.limit == 0 || delivered < q.limit);
    };
    // The range's bound on the part after its equal ones, as conditions on that column: an arm
    // holds more parts equal, so the bound would otherwise fall on another part. Each arm keeps
    // it (the position may lie outside the range), but for the arm that steps past the position
    // in that part a low end the position already lies at or past is left out: SQLite seeks on
    // one lower bound of a column, and on the range's would step from its start again at every
    // batch, the walk growing with the square of its rows.
    const ColumnRef bounded = q.order[std::min(q.equal.size(), q.order.size() - 1)].column;
    for (std::size_t held = q.order.size() + 1; held-- > q.equal.size();) {
        Query arm = q;
        arm.low.reset();
        arm.high.reset();
        if (q.equal.size() < q.order.size()) {
            const bool past_low =
                held == q.equal.size() && q.low && at_or_past(q.position[held], *q.low, false);
            if (q.low && !past_low) arm.conditions.push_back({bounded, ">=", *q.low});
            if (q.high) arm.conditions.push_back({bounded, "<=", *q.high});
        }
        arm.equal.assign(q.position.begin(), q.position.begin() + static_cast<std::ptrdiff_t>(held));
        if (held < q.order.size()) {
            arm.position.clear();
            arm.position_row.reset();
            arm.conditions.push_back({q.order[held].column, ">", q.position[held]});
        }
        // The query's own limit, so each arm's text (and prepared statement) stays the same from
        // batch to batch; the count above stops it at the rows still wanted.
        if (const Outcome o = select_one(arm, counted); !o.ok()) return o;
        if (stopped || (q.limit > 0 && delivered >= q.limit)) return {};
    }
    return {};
}

Outcome SqliteBackend::select_one(const Query& q, const std::function<bool(const RowReader&)>& each) {
    start_snapshot();
    const TextChoices choices = text_choices(q, false);
    const std::shared_ptr<const QueryText> text = query_text(q, false, choices);
    Outcome o;
    sqlite3_stmt* s = take_statement(*text, o);
    if (!s) return o;
    const Reading reading{*text};
    Statement st(s);
    std::vector<Cell> params;
    query_params(q, false, choices, params);
    for (std::size_t i = 0; i < params.size(); ++i) bind_cell(s, static_cast<int>(i + 1), params[i]);
    if (text->plans.size() != text->read.size()) text->plans.resize(text->read.size());
    SqliteRowReader reader(s, text->offsets, text->read, text->plans, text->order);
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) return {};
        if (rc != SQLITE_ROW) return failure(rc, q.file);
        reader.stepped();
        const bool more = each(reader);
        if (auto bad = take_unreadable()) return *bad;
        if (!more) return {};
    }
}

Outcome SqliteBackend::count(const Query& q, std::int64_t& rows) {
    start_snapshot();
    const TextChoices choices = text_choices(q, true);
    const std::shared_ptr<const QueryText> text = query_text(q, true, choices);
    Outcome o;
    sqlite3_stmt* s = take_statement(*text, o);
    if (!s) return o;
    const Reading reading{*text};
    Statement st(s);
    std::vector<Cell> params;
    query_params(q, true, choices, params);
    for (std::size_t i = 0; i < params.size(); ++i) bind_cell(s, static_cast<int>(i + 1), params[i]);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) return failure(rc, q.file);
    rows = sqlite3_column_int64(s, 0);
    return {};
}

Outcome SqliteBackend::count(const FileDef& file, std::int64_t& rows) {
    start_snapshot();
    Outcome o;
    sqlite3_stmt* s = prepared(file, kCount, 0, o);
    if (!s) return o;
    Statement st(s);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) return failure(rc, &file);
    rows = sqlite3_column_int64(s, 0);
    return {};
}

Outcome SqliteBackend::next_number(const FileDef& file, int key, const void* record, std::int64_t& number) {
    end_snapshot();
    const KeyDef& k = file.keys[static_cast<std::size_t>(key)];
    const bool keep = in_transaction_ && k.parts.size() == 1;
    const OpKey id{&file, kNumber, key};
    if (keep)
        if (const auto it = highest_.find(id); it != highest_.end()) {
            number = it->second + 1;
            return {};
        }
    Outcome o;
    sqlite3_stmt* s = prepared(file, kNumber, key, o);
    if (!s) return o;
    Statement st(s);
    for (std::size_t i = 0; i + 1 < k.parts.size(); ++i)
        bind_cell(s, static_cast<int>(i + 1), field_cell(file, record, k.parts[i].field, 0));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) return failure(rc, &file);
    const bool plain =
        sqlite3_column_type(s, 0) == SQLITE_INTEGER || sqlite3_column_type(s, 0) == SQLITE_NULL;
    const std::int64_t highest = sqlite3_column_int64(s, 0);
    number = highest + 1;
    if (keep && plain) highest_[id] = highest;
    return {};
}

Outcome SqliteBackend::empty(const FileDef& file) {
    end_snapshot();
    forget_numbers(file);
    return exec("DELETE FROM " + quote(file.name));
}

Outcome SqliteBackend::rebuild_keys(const FileDef& file) {
    end_snapshot();
    forget_numbers(file);
    return exec("REINDEX " + quote(file.name));
}

// A copy keeps the row numbers of its source. After the first whole copy, triggers on the source
// note every row any connection inserts, changes or deletes, so a later copy rewrites only those
// rows: the copy costs what changed, not the size of the file. A change of the source's layout,
// a missing trigger or an emptied copy brings back a whole copy.
Outcome SqliteBackend::copy_file(const FileDef& file, std::string_view to) {
    end_snapshot();
    forget_numbers();
    const bool own_transaction = !in_transaction_;
    if (own_transaction)
        if (Outcome o = begin(kDefaultWaitMs); !o.ok()) return o;
    Outcome o = ensure_file(file, to);
    if (o.ok()) o = ensure_copy_tables();
    if (o.ok()) o = copy_is_current(file, to) ? copy_changed_rows(file, to) : copy_whole_file(file, to);
    if (own_transaction) {
        if (o.ok()) return commit();
        rollback();
    }
    return o;
}

Outcome SqliteBackend::ensure_copy_tables() {
    if (copy_tables_ready_) return {};
    Outcome o = ensure_schema_table();
    for (const char* sql :
         {"CREATE TABLE IF NOT EXISTS \"_qal_copies\"(target TEXT PRIMARY KEY, source TEXT NOT NULL, "
          "signature TEXT NOT NULL)",
          "CREATE TABLE IF NOT EXISTS \"_qal_copy_log\"(target TEXT NOT NULL, row INTEGER NOT NULL, "
          "PRIMARY KEY(target, row)) WITHOUT ROWID"})
        if (o.ok()) o = exec(sql);
    copy_tables_ready_ = o.ok();
    return o;
}

// The triggers that note the source's changed rows for one copy.
std::vector<std::pair<std::string, std::string>> SqliteBackend::copy_triggers(const FileDef& file,
                                                                              std::string_view to) const {
    std::string target = "'";
    for (char c : to) target += c == '\'' ? std::string("''") : std::string(1, c);
    target += "'";
    // A row is noted unless it already is, rather than by OR IGNORE: the conflict handling of the
    // statement that fires a trigger overrides the trigger's own, so another program's upsert
    // would be refused at the second note of the same row.
    const auto note = [&](const std::string& row) {
        return " INSERT INTO \"_qal_copy_log\"(target, row) SELECT " + target + ", " + row +
               " WHERE NOT EXISTS (SELECT 1 FROM \"_qal_copy_log\" WHERE target = " + target +
               " AND row = " + row + ");";
    };
    std::vector<std::pair<std::string, std::string>> triggers;
    for (const auto& [event, row] : {std::pair{"INSERT", "new"}, {"UPDATE", "new"}, {"DELETE", "old"}}) {
        const std::string name = std::string(file.name) + ".copy." + std::string(to) + "." + event;
        // As the schema keeps it, so that a company's older triggers are told from these.
        std::string sql = "CREATE TRIGGER " + quote(name) + " AFTER " + event + " ON " + quote(file.name) +
                          " BEGIN" + note(std::string(row) + "." + quote(kRowColumn));
        // A changed row number leaves its old number behind as well.
        if (std::string_view(event) == "UPDATE") sql += note("old." + quote(kRowColumn));
        triggers.emplace_back(name, sql + " END");
    }
    return triggers;
}

std::string SqliteBackend::schema_signature(std::string_view table) {
    Outcome o;
    sqlite3_stmt* s = prepare("SELECT signature FROM \"_qal_schema\" WHERE name = ?", o);
    if (!s) return {};
    Statement st(s);
    sqlite3_bind_text(s, 1, table.data(), static_cast<int>(table.size()), SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_ROW) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return text ? text : "";
}

bool SqliteBackend::copy_is_current(const FileDef& file, std::string_view to) {
    Outcome o;
    {
        sqlite3_stmt* s = prepare("SELECT source, signature FROM \"_qal_copies\" WHERE target = ?", o);
        if (!s) return false;
        Statement st(s);
        sqlite3_bind_text(s, 1, to.data(), static_cast<int>(to.size()), SQLITE_STATIC);
        if (sqlite3_step(s) != SQLITE_ROW) return false;
        const auto* source = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const auto* signature = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        if (!source || !signature || std::string_view(source) != file.name ||
            signature != schema_signature(file.name))
            return false;
    }
    // Rebuilding a table drops its triggers; an older program's triggers are made again.
    for (const auto& [name, sql] : copy_triggers(file, to)) {
        sqlite3_stmt* s =
            prepare("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = ? AND sql = ?", o);
        if (!s) return false;
        Statement st(s);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, sql.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(s) != SQLITE_ROW) return false;
    }
    // A copy emptied from outside while its source holds rows is made again whole.
    const auto has_rows = [&](std::string_view table) {
        sqlite3_stmt* s = prepare("SELECT EXISTS(SELECT 1 FROM " + quote(table) + ")", o);
        if (!s) return false;
        Statement st(s);
        return sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) != 0;
    };
    return has_rows(to) || !has_rows(file.name);
}

Outcome SqliteBackend::copy_whole_file(const FileDef& file, std::string_view to) {
    for (const auto& [name, sql] : copy_triggers(file, to))
        for (const std::string& step : {"DROP TRIGGER IF EXISTS " + quote(name), sql})
            if (Outcome o = exec(step); !o.ok()) return o;
    std::string names = quote(kRowColumn);
    for (const Column& c : columns_of(file)) names += ", " + quote(c.name);
    for (const std::string& sql :
         {"DELETE FROM " + quote(to), "INSERT INTO " + quote(to) + "(" + names + ") SELECT " + names +
                                          " FROM " + quote(file.name) + " ORDER BY " + quote(kRowColumn)})
        if (Outcome o = exec(sql); !o.ok()) return o;
    const std::string signature = schema_signature(file.name);
    Outcome o;
    for (const char* sql :
         {"DELETE FROM \"_qal_copy_log\" WHERE target = ?1",
          "INSERT OR REPLACE INTO \"_qal_copies\"(target, source, signature) VALUES(?1, ?2, ?3)"}) {
        sqlite3_stmt* s = prepare(sql, o);
        if (!s) return o;
        Statement st(s);
        sqlite3_bind_text(s, 1, to.data(), static_cast<int>(to.size()), SQLITE_STATIC);
        if (sqlite3_bind_parameter_count(s) > 1) {
            sqlite3_bind_text(s, 2, file.name.data(), static_cast<int>(file.name.size()), SQLITE_STATIC);
            sqlite3_bind_text(s, 3, signature.c_str(), -1, SQLITE_STATIC);
        }
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) return failure(rc);
    }
    return {};
}

// The noted rows go from the copy and come back as the source holds them now; deleting them
// all before inserting any keeps unique keys free of clashes between rows still to come.
Outcome SqliteBackend::copy_changed_rows(const FileDef& file, std::string_view to) {
    std::string names = quote(kRowColumn);
    for (const Column& c : columns_of(file)) names += ", " + quote(c.name);
    const std::string noted = "(SELECT row FROM \"_qal_copy_log\" WHERE target = ?1)";
    Outcome o;
    for (const std::string& sql :
         {"DELETE FROM " + quote(to) + " WHERE " + quote(kRowColumn) + " IN " + noted,
          "INSERT INTO " + quote(to) + "(" + names + ") SELECT " + names + " FROM " + quote(file.name) +
              " WHERE " + quote(kRowColumn) + " IN " + noted + " ORDER BY " + quote(kRowColumn),
          std::string("DELETE FROM \"_qal_copy_log\" WHERE target = ?1")}) {
        sqlite3_stmt* s = prepare(sql, o);
        if (!s) return o;
        Statement st(s);
        sqlite3_bind_text(s, 1, to.data(), static_cast<int>(to.size()), SQLITE_STATIC);
        if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) return failure(rc, &file);
    }
    return {};
}

// The online backup copies every page in one step under a read lock, so the copy is one
// consistent state; it is written beside the target and renamed into place once complete.
Outcome SqliteBackend::backup(const std::string& path) {
    return write_backup_file(path, [&](sqlite3* copy) {
        const auto copy_failure = [&](int code) {
            return Outcome{kDriverError, std::to_string(code), sqlite3_errmsg(copy), {}};
        };
        sqlite3_backup* b = sqlite3_backup_init(copy, "main", db_, "main");
        if (!b) return copy_failure(sqlite3_errcode(copy));
        int rc = SQLITE_OK;
        for (int attempt = 0; attempt < 50; ++attempt) {
            rc = sqlite3_backup_step(b, -1);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
            sqlite3_sleep(100);
        }
        const int finish = sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) return failure(rc);
        if (finish != SQLITE_OK) return copy_failure(finish);
        return Outcome{};
    });
}

// A lock held by a named holder is waited for (without a wait given, only tried).
Outcome SqliteBackend::begin(int wait_ms) {
    if (wait_ms <= 0) return begin_once(wait_ms);
    return wait_for_holder(
        wait_ms, [this](int ms) { return begin_once(ms); }, [this] { return others_commits(); });
}

// Changes whenever another connection has committed since the last call: the engine's data version.
std::uint64_t SqliteBackend::others_commits() {
    std::uint64_t version = 0;
    sqlite3_exec(
        db_, "PRAGMA data_version",
        [](void* to, int, char** values, char**) {
            if (values[0]) *static_cast<std::uint64_t*>(to) = std::strtoull(values[0], nullptr, 10);
            return 0;
        },
        &version, nullptr);
    return version;
}

Outcome SqliteBackend::begin_once(int wait_ms) {
    end_snapshot();
    if (in_transaction_) return Outcome{kTransactionActive, {}, {}, {}};
    forget_numbers();
    sqlite3_busy_timeout(db_, wait_ms);
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kDefaultWaitMs);
    if (rc != SQLITE_OK) {
        Outcome o = failure(rc);
        o.code = kTransactionFailed;
        // Refused while another station holds the lock: it says who, when it said so.
        if ((rc & 0xff) == SQLITE_BUSY)
            if (std::string held = read_holder(holder_path()); !held.empty()) {
                o.driver_code = kHeldByCode;
                o.driver_message = std::move(held);
            }
        return o;
    }
    in_transaction_ = true;
    spoilt_.reset();
    ++transactions_;
    // Only the lock's holder writes or removes the sentence, so a stale one never outlives the
    // next transaction.
    holding_text_ = !lock_holder_text().empty();
    if (holding_text_)
        (void)write_holder(holder_path(), lock_holder_text());
    else if (file_exists(holder_path()))
        (void)remove_file(holder_path());
    return {};
}

std::string SqliteBackend::holder_path() const {
    const char* db = sqlite3_db_filename(db_, "main");
    return db && *db ? std::string(db) + ".holder" : std::string();
}

void SqliteBackend::release_holder() {
    if (!holding_text_) return;
    holding_text_ = false;
    (void)remove_file(holder_path());
}

Outcome SqliteBackend::commit() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    if (spoilt_) {
        Outcome o = *spoilt_;
        (void)rollback();
        o.code = kTransactionFailed;
        return o;
    }
    forget_numbers();
    release_holder();
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Outcome o = failure(rc);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        in_transaction_ = false;
        return o;
    }
    in_transaction_ = false;
    return {};
}

Outcome SqliteBackend::rollback() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    in_transaction_ = false;
    spoilt_.reset();
    forget_numbers();
    release_holder();
    const int rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Outcome{} : failure(rc);
}

// One name serves every level: SQLite releases and rolls back to the innermost of that name.
Outcome SqliteBackend::savepoint() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    if (spoilt_) return *spoilt_;
    return exec("SAVEPOINT qal_nested");
}

Outcome SqliteBackend::release_savepoint() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    if (spoilt_) return *spoilt_;  // the unit is undone with the transaction
    return exec("RELEASE qal_nested");
}

Outcome SqliteBackend::rollback_to_savepoint() {
    if (!in_transaction_) return Outcome{kNoTransaction, {}, {}, {}};
    forget_numbers();
    if (Outcome o = exec("ROLLBACK TO qal_nested"); !o.ok()) return o;
    return exec("RELEASE qal_nested");
}

constexpr const char* kBodiesTable = "\"_qal_file_bodies\"";

bool SqliteBackend::bodies_present() {
    if (bodies_ready_) return true;
    Outcome o;
    sqlite3_stmt* s =
        prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '_qal_file_bodies'", o);
    if (!s) return false;
    Statement st(s);
    const bool present = sqlite3_step(s) == SQLITE_ROW;
    if (!in_transaction_) bodies_ready_ = present;  // a rollback may take it away again
    return present;
}

Outcome SqliteBackend::write_body(std::string_view name, std::string_view bytes) {
    end_snapshot();
    if (!bodies_ready_) {
        if (Outcome o = exec(std::string("CREATE TABLE IF NOT EXISTS ") + kBodiesTable +
                             "(name TEXT PRIMARY KEY, body BLOB NOT NULL)");
            !o.ok())
            return o;
        bodies_ready_ = !in_transaction_;
    }
    Outcome o;
    sqlite3_stmt* s =
        prepare(std::string("INSERT OR REPLACE INTO ") + kBodiesTable + "(name, body) VALUES (?, ?)", o);
    if (!s) return o;
    Statement st(s);
    sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_blob64(s, 2, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    return rc == SQLITE_DONE ? Outcome{} : failure(rc);
}

Outcome SqliteBackend::read_body(std::string_view name, std::string& bytes, bool& found) {
    bytes.clear();
    found = false;
    if (!bodies_present()) return {};
    Outcome o;
    sqlite3_stmt* s = prepare(std::string("SELECT body FROM ") + kBodiesTable + " WHERE name = ?", o);
    if (!s) return o;
    Statement st(s);
    sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return failure(rc);
    const void* blob = sqlite3_column_blob(s, 0);
    bytes.assign(static_cast<const char*>(blob), static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    found = true;
    return {};
}

Outcome SqliteBackend::erase_body(std::string_view name) {
    end_snapshot();
    if (!bodies_present()) return {};
    Outcome o;
    sqlite3_stmt* s = prepare(std::string("DELETE FROM ") + kBodiesTable + " WHERE name = ?", o);
    if (!s) return o;
    Statement st(s);
    sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    return rc == SQLITE_DONE ? Outcome{} : failure(rc);
}

Outcome SqliteBackend::body_names(std::string_view prefix, std::vector<std::string>& names) {
    names.clear();
    if (!bodies_present()) return {};
    Outcome o;
    sqlite3_stmt* s = prepare(std::string("SELECT name FROM ") + kBodiesTable +
                                  " WHERE substr(name, 1, length(?1)) = ?1 ORDER BY name",
                              o);
    if (!s) return o;
    Statement st(s);
    sqlite3_bind_text(s, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                           static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    return rc == SQLITE_DONE ? Outcome{} : failure(rc);
}

}  // namespace

std::unique_ptr<Backend> open_sqlite_backend(const std::string& path, Outcome& outcome) {
    sqlite3* db = nullptr;
    // A new company's database holds SSNs and bank accounts: only its owner reads it, and SQLite
    // gives its journal files the database's own mode.
    if (!file_exists(path)) (void)make_owner_only_file(path);
    const int rc = sqlite3_open_v2(path.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        outcome.code = kFileNotFound;
        outcome.driver_code = std::to_string(rc);
        outcome.driver_message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kDefaultWaitMs);
    auto backend = std::make_unique<SqliteBackend>(db);
    // Plain reads stay: on walks of a year's lines memory-mapped reads (or a 64 MiB cache)
    // measured no faster, the pages coming cheaply from the kernel's cache, and an I/O error on a
    // mapped file would end the process instead of failing the read. The page cache holds 8 MiB:
    // a posting writes many tables and their indexes at once, and with SQLite's 2 MiB its changed
    // pages were written out ahead of the commit and, changed again, written twice.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                               "PRAGMA foreign_keys=OFF", "PRAGMA cache_size=-8192"}) {
        Outcome o = backend->exec(pragma);
        if (!o.ok()) {
            outcome = o;
            return nullptr;
        }
    }
    outcome = {};
    return backend;
}

}  // namespace qal::data
