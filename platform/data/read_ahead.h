#pragma once
// The read-ahead engine behind every sequential read: a file walk (SET/NEXT) and a view page
// rows of a query through it. It reads rows in growing batches into a window, hands them out
// one by one into the files' buffers (each becomes its file's current row, the one Update and
// Delete act on), and resumes strictly after the last row handed out using that row's order
// values exactly as the database holds them, so a value the record cannot hold (a trailing
// blank, a text wider than the field, a NUL, a blob) never makes it read the same row again.
// The window survives this thread's own writes when they cannot change what lies ahead.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"

namespace qal::data {

// A column value as stored, owned by whoever keeps it.
struct StoredCell {
    Cell::Kind kind = Cell::Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
    static StoredCell of(const Cell& c);
    // Becomes c, its bytes into the room this cell already has.
    void take(const Cell& c);
    Cell cell() const;
};
// <0, 0, >0 as SQLite orders the two values (NULL, numbers, texts, blobs; NOCASE folds ASCII).
int compare_stored(const StoredCell& a, const StoredCell& b, bool nocase);

class ReadAhead {
  public:
    // files[0] is the primary file, the others its joined files in the query's order.
    explicit ReadAhead(std::vector<FileManager*> files);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Called before each read to fill the query's file, joins, order, range and conditions;
    // the cells it puts in must stay valid until the read returns.
    using Shape = std::function<void(Query&)>;
    void set_shape(Shape shape) { shape_ = std::move(shape); }
    // Batch sizes: the first read, the largest, and the growth factor between reads.
    void set_batches(int first, int largest, int growth);
    void set_growth(int growth) { growth_ = growth; }
    // Per file: rows are read with only some of its fields (handed out as rows not to write).
    void set_read_in_part(std::vector<bool> in_part) { in_part_ = std::move(in_part); }

    // Before the first row (after the last, for Previous).
    void reset();
    // From these order values on (the first row at or after them); with a row, strictly after
    // that row, taking its order values as stored while it exists.
    void reset_from(std::vector<StoredCell> values, std::optional<std::int64_t> row = std::nullopt);
    bool positioned() const { return have_position_; }

    // The next (previous) row into the buffers: Benign, Notify with kRecordNotAvailable at the
    // end, Fatal with the error set.
    Level step(bool backwards);
    // The same step with the row left in the window rather than handed into the buffers: record
    // is the primary file's row as read (only the fields read, every other clear), valid until
    // the next step or drop. The buffers and the files' current rows are left as they are: for
    // a reader that only takes figures from the rows.
    Level step_in_window(bool backwards, const void*& record);
    // Forgets the window (the next step reads again from the last row handed out).
    void drop();
    std::int64_t row() const { return row_; }
    std::int64_t rows_read() const { return rows_read_; }

  private:
    // A row slot: filled in place by each read, its images and key keeping their room.
    struct Ahead {
        std::vector<std::int64_t> rows;  // per file, 0 when an outer join found none
        std::vector<bool> present;
        std::vector<RecordImage> images;
        std::vector<StoredCell> key;          // order values as stored
        std::uint64_t fields_generation = 0;  // the fields its images were last filled with
    };
    Level fetch(bool backwards);
    // The slot of the next (previous) row, read when the window is empty.
    Level next_slot(bool backwards, Ahead*& slot);
    void deliver(Ahead& a);
    void take_position(Ahead& a);
    bool window_empty() const { return next_ == end_; }
    bool window_still_valid();
    bool nothing_written_since_read();
    bool keep_after(const FileDef& file, std::size_t table, const WriteNote& note);
    int compare_to(const std::vector<StoredCell>& key, std::int64_t row, const Ahead& a) const;
    int compare_keys(const std::vector<StoredCell>& a, std::int64_t ra, const std::vector<StoredCell>& b,
                     std::int64_t rb) const;

    std::vector<FileManager*> files_;
    Shape shape_;
    Query last_;  // order and joins of the last read, for judging writes
    // The window: slots [next_, end_) in the order they are handed out; the slots past end_
    // are kept for the next read.
    std::vector<Ahead> ahead_;
    std::size_t next_ = 0, end_ = 0;
    bool ahead_backwards_ = false;
    // The last read came back short: nothing lay beyond it then, so the walk ends there without
    // asking again unless this thread wrote to the files since.
    bool ended_ = false;
    std::vector<std::uint64_t> seen_writes_;
    std::uint64_t seen_rollbacks_ = 0;
    // How the window's rows were read, each file's handed out with them.
    std::vector<FileManager::ReadStamp> fetched_;
    // The fields each file's rows in the window were read with (empty: every field).
    std::vector<std::vector<std::uint16_t>> fields_read_;
    std::uint64_t fields_generation_ = 0;  // counts the changes of fields_read_

    std::vector<StoredCell> position_;
    std::optional<std::int64_t> position_row_;
    std::vector<std::int64_t> position_join_rows_;  // the joined files' rows of that row
    bool have_position_ = false;
    bool resolve_row_ = false;  // position_row_ given from outside: take its stored values

    std::vector<bool> in_part_;
    int first_batch_ = 8, largest_batch_ = 256, growth_ = 4, batch_ = 8;
    std::int64_t row_ = 0;
    std::int64_t rows_read_ = 0;
};

}  // namespace qal::data
