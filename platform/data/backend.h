#pragma once
// The one interface between the data module and a database engine. Everything above it speaks
// of files, keys, records and positions; only an implementation of it knows SQL. Each thread
// has its own Backend (connection) on the company database.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/field_table.h"

namespace qal::data {

// Result of a backend call: a runtime error code (errors.h) and, from the engine, its own code
// and message; for kDuplicateKey the name of the key ("KEYEMPLOYEEID").
struct Outcome {
    int code = 0;
    std::string driver_code;
    std::string driver_message;
    std::string key;
    bool ok() const { return code == 0; }
};

// The driver code of a write given up because the clerk cancelled the wait for the company's
// lock (holder_wait.h): nothing was written.
inline constexpr const char* kWaitCancelledCode = "cancelled";

// A column of a query: table 0 is the primary file, 1.. its joined files in order.
struct ColumnRef {
    std::uint8_t table = 0;
    std::uint16_t field = 0;
    std::uint16_t element = 0;
};

struct OrderPart {
    ColumnRef column;
    bool descending = false;
    bool nocase = false;
};

struct JoinLink {
    ColumnRef joined;  // column of the joined file
    ColumnRef source;  // equal column of an earlier table
};

// A condition on one column with a bound value: "column op value", op one of = <> < <= > >=.
struct Condition {
    ColumnRef column;
    std::string op;
    Cell value;
};

struct JoinDef {
    const FileDef* file = nullptr;
    bool inner = false;
    std::vector<JoinLink> links;
    std::vector<std::uint16_t> fields;  // fields of the joined file read (by index); empty: every field
};

// Rows of the primary file (and its joins) in an order, from a position, limited.
struct Query {
    const FileDef* file = nullptr;
    std::vector<JoinDef> joins;
    std::vector<OrderPart> order;  // the primary file's row number always ends the order
    std::vector<Cell> equal;       // values of the leading order parts (a range)
    std::optional<Cell> low;       // bounds of the order part after them
    std::optional<Cell> high;
    // Start: values of the order parts; with a row number, strictly after that row, without
    // one, from the first row at or after the values.
    std::vector<Cell> position;
    std::optional<std::int64_t> position_row;
    // With position_row: the joined files' row numbers of that row (0 where an outer join found
    // none), so the rows a joined file gives one primary row are each read once. They end the
    // order after the primary file's row number.
    std::vector<std::int64_t> position_join_rows;
    bool backwards = false;
    int limit = 0;                         // 0: no limit
    std::vector<Condition> conditions;     // further conditions, all of which hold
    std::optional<std::int64_t> only_row;  // that row of the primary file alone
    // Fields of the primary file read (by index); the others are left as they are in the record
    // loaded. Empty: every field.
    std::vector<std::uint16_t> fields;
};

class RowReader {
  public:
    virtual ~RowReader() = default;
    virtual std::int64_t row_number(int table) const = 0;
    virtual bool present(int table) const = 0;  // false: no row of an outer-joined file
    // The table's columns read into the record; its other fields are left as they are.
    virtual void load(int table, const FileDef& file, void* record) const = 0;
    // The value of the i-th order part as the database holds it (after an outer join's
    // default), so a reader can resume exactly after the row.
    virtual Cell order_value(int part) const = 0;
};

class Backend {
  public:
    static constexpr int kInsertRowsWaitMs = 5000;
    virtual ~Backend() = default;

    // Creates or upgrades the table and indexes of a file; table overrides the file's name.
    virtual Outcome ensure_file(const FileDef& file, std::string_view table = {}) = 0;
    virtual Outcome insert(const FileDef& file, const void* record, std::int64_t& row) = 0;
    // New rows written together, all or none; rows gets each one's row number. A backend that
    // can sends them in few statements; this one writes them one by one inside a savepoint (or
    // a transaction of its own).
    virtual Outcome insert_rows(const FileDef& file, std::span<const void* const> records,
                                std::vector<std::int64_t>& rows) {
        rows.clear();
        const bool nested = in_transaction();
        if (Outcome o = nested ? savepoint() : begin(kInsertRowsWaitMs); !o.ok()) return o;
        Outcome o;
        for (const void* record : records) {
            std::int64_t row = 0;
            if (o = insert(file, record, row); !o.ok()) break;
            rows.push_back(row);
        }
        if (o.ok()) o = nested ? release_savepoint() : commit();
        if (o.ok()) return o;
        (void)(nested ? rollback_to_savepoint() : rollback());
        rows.clear();
        return o;
    }
    virtual Outcome update(const FileDef& file, std::int64_t row, const void* record) = 0;
    // The same write, given the row as it is stored now: a backend may write only the columns
    // that differ from it.
    virtual Outcome update_changed(const FileDef& file, std::int64_t row, const void* record,
                                   const void* stored) {
        (void)stored;
        return update(file, row, record);
    }
    // The fields the last update_changed found to differ from the row stored (ascending; a
    // field whose value is the same but its bits are not may be among them), or null when it
    // did not compare them: the note of the write then need not compare the two again.
    virtual const std::vector<std::uint16_t>* fields_changed() const { return nullptr; }
    // Only these fields of the record written into the row, the others left as stored, without
    // the caller reading the row first; kRecordNotFound when there is no such row. This one reads
    // the row and writes it back.
    virtual Outcome update_fields(const FileDef& file, std::int64_t row, const void* record,
                                  std::span<const std::uint16_t> fields) {
        const std::unique_ptr<void, void (*)(void*)> stored(file.ops.create(), file.ops.destroy);
        if (Outcome o = read(file, row, stored.get()); !o.ok()) return o;
        const std::unique_ptr<void, void (*)(void*)> written(file.ops.create(), file.ops.destroy);
        file.ops.copy(written.get(), stored.get());
        copy_fields(file, written.get(), record, fields);
        return update_changed(file, row, written.get(), stored.get());
    }
    // The same fields written into many rows, given in ascending order without repeats:
    // record(i) holds the values for rows[i] (null: stop, kFieldOverflow). A row not there is
    // passed over and put in gone. A backend that can writes them with one statement reused or a
    // statement a batch of rows; this one one by one.
    virtual Outcome update_fields_of_rows(const FileDef& file, std::span<const std::uint16_t> fields,
                                          std::span<const std::int64_t> rows,
                                          const std::function<const void*(std::size_t)>& record,
                                          std::vector<std::int64_t>& gone) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const void* values = record(i);
            if (!values) return Outcome{kFieldOverflow, {}, {}, {}};
            const Outcome o = update_fields(file, rows[i], values, fields);
            if (o.code == kRecordNotFound) {
                gone.push_back(rows[i]);
                continue;
            }
            if (!o.ok()) return o;
        }
        return {};
    }
    // While on, updates inside the open transaction may wait to be written together with later
    // ones of the same file: any other use of that file, a savepoint and the commit write them
    // first, a rollback drops them. A waiting write that fails spoils the transaction: the commit
    // then fails and rolls back; so does a failed write of rows together, which then takes no
    // savepoint of its own. Turning it off writes what waits. This one writes at once.
    virtual Outcome defer_updates(bool on) {
        (void)on;
        return {};
    }
    virtual Outcome erase(const FileDef& file, std::int64_t row) = 0;
    // Rows deleted together, all or none (kRecordNotFound when one is gone). A backend that can
    // deletes them in one statement; this one one by one inside a savepoint (or a transaction of
    // its own).
    virtual Outcome erase_rows(const FileDef& file, std::span<const std::int64_t> rows) {
        const bool nested = in_transaction();
        if (Outcome o = nested ? savepoint() : begin(kInsertRowsWaitMs); !o.ok()) return o;
        Outcome o;
        for (const std::int64_t row : rows)
            if (o = erase(file, row); !o.ok()) break;
        if (o.ok()) o = nested ? release_savepoint() : commit();
        if (o.ok()) return o;
        (void)(nested ? rollback_to_savepoint() : rollback());
        return o;
    }
    // kRecordNotFound when there is no such row.
    virtual Outcome read(const FileDef& file, std::int64_t row, void* record) = 0;
    // The first row in key order whose components equal those of key_values (a record).
    virtual Outcome find(const FileDef& file, int key, const void* key_values, void* record,
                         std::int64_t& row) = 0;
    // The same, reading only those fields (by index) of the row found, the others left as they
    // are; none: every field. Each field list keeps a statement of its own.
    virtual Outcome find_fields(const FileDef& file, int key, const void* key_values, void* record,
                                std::int64_t& row, const std::vector<std::uint16_t>& fields) = 0;
    // Calls each(row) for each row until it answers false.
    virtual Outcome select(const Query& query, const std::function<bool(const RowReader&)>& each) = 0;
    virtual Outcome count(const FileDef& file, std::int64_t& rows) = 0;
    // Rows a query would read (its order, position and limit aside).
    virtual Outcome count(const Query& query, std::int64_t& rows) = 0;
    // The same for each of several queries (a list's page asking once for all its rows): a
    // backend on a server sends them in one exchange; this one counts them one by one.
    virtual Outcome count_each(std::span<const Query> queries, std::vector<std::int64_t>& rows) {
        rows.clear();
        for (const Query& q : queries) {
            std::int64_t n = 0;
            if (Outcome o = count(q, n); !o.ok()) {
                rows.clear();
                return o;
            }
            rows.push_back(n);
        }
        return {};
    }
    // One more than the highest last component of an auto-numbered key among the rows whose
    // leading components equal those of the record.
    virtual Outcome next_number(const FileDef& file, int key, const void* record, std::int64_t& number) = 0;
    virtual Outcome empty(const FileDef& file) = 0;
    virtual Outcome rebuild_keys(const FileDef& file) = 0;
    // Replaces the rows of table to (created as needed, same layout) by those of file.
    virtual Outcome copy_file(const FileDef& file, std::string_view to) = 0;
    struct FileCopy {
        const FileDef* file = nullptr;
        std::string_view to;
    };
    // Several such copies, each complete: a backend on a server checks them in one exchange;
    // this one copies them one by one, going on after a failure (the first failure answers) but
    // not after the clerk cancelled a wait for the lock: the clerk is asked once.
    virtual Outcome copy_files(std::span<const FileCopy> copies) {
        Outcome first;
        for (const FileCopy& c : copies) {
            Outcome o = copy_file(*c.file, c.to);
            if (!o.ok() && first.ok()) first = o;
            if (o.driver_code == kWaitCancelledCode) break;
        }
        return first;
    }
    // A consistent copy of the whole database as it stands, written to path complete or not
    // at all (an existing file there is replaced only by a whole copy).
    virtual Outcome backup(const std::string& path) = 0;

    // Files a company keeps in its database so that every station reads the same ones (a server
    // company's stored attachments, layouts, saved forms): each body whole under its name, in a
    // table of names and bytes (a binary column). Written inside the open transaction when one
    // is, else each write on its own. ensure_bodies makes the table where this login makes the
    // company's tables; a station's own login finds it made, and until it is, reads find nothing.
    virtual Outcome ensure_bodies() = 0;
    // Replaces any body kept under that name.
    virtual Outcome write_body(std::string_view name, std::string_view bytes) = 0;
    // found false, bytes empty, when none is kept under that name.
    virtual Outcome read_body(std::string_view name, std::string& bytes, bool& found) = 0;
    // None kept under that name is no failure.
    virtual Outcome erase_body(std::string_view name) = 0;
    // The names kept that start with prefix, in byte order.
    virtual Outcome body_names(std::string_view prefix, std::vector<std::string>& names) = 0;

    // Whole-database transaction: waits up to wait_ms for other writers.
    virtual Outcome begin(int wait_ms) = 0;
    virtual Outcome commit() = 0;
    virtual Outcome rollback() = 0;
    virtual bool in_transaction() const = 0;
    // Numbers the transactions of this connection: the open one's number, 0 when none is open.
    virtual std::uint64_t transaction_number() const = 0;
    // A unit nested in the open transaction, so a failed part can be undone alone while the
    // caller's earlier work stays: savepoint, then release it or roll back to it.
    virtual Outcome savepoint() = 0;
    virtual Outcome release_savepoint() = 0;
    virtual Outcome rollback_to_savepoint() = 0;

    // Read snapshots (read_snapshot.h), counted: while one is held, reads outside a transaction
    // see the database as it stood at the first of them; a write, or a transaction beginning,
    // ends the snapshot first and the next read takes a new one. Answers false when the backend
    // keeps none (its reads go on as before).
    virtual bool hold_snapshot() { return false; }
    virtual void release_snapshot() {}
    // The snapshot's read transaction is open now.
    virtual bool in_snapshot() const { return false; }

    // A named stretch of reads (reads_together.h): a backend on a server sends the reads the
    // stretch made last time ahead, in one exchange, and answers the same reads from there.
    // Answers false when the backend does not (its reads go on as before).
    virtual bool begin_reads_together(std::string_view name) {
        (void)name;
        return false;
    }
    virtual void end_reads_together() {}

    // Whether the connection to the database works now. A server's connection found broken
    // (kConnectionLost) outside a transaction is made again at once, with the session set up as
    // at the start; inside one it is not: the transaction is lost with it.
    virtual bool connected() const { return true; }

    // The connection a company was opened on (the session's own): a server's connection
    // prepares the statements the last such session began with, and keeps the ones this one
    // begins with for the next.
    virtual void begin_session() {}
};

// The embedded engine: one SQLite database file (WAL, synchronous=FULL, busy timeout).
std::unique_ptr<Backend> open_sqlite_backend(const std::string& path, Outcome& outcome);

}  // namespace qal::data
