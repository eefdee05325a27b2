#pragma once
// File manager: one per data file (or alias) per thread, working on that thread's record
// buffer. Method names follow the framework's file manager so module code reads as designed:
//
//   PRE.EmployeeID = 5;
//   if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) ...
//   Access_PRTimDet().Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);   // SET(key, key)
//   while (Access_PRTimDet().Next() == Level::Benign) ...
//
// Try... variants are silent; the others also report a failure through the error manager
// (the error text, the action and the file: "Record Not Found Getting PREmp"). Every call sets
// the thread's error state (errors.h).
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/field_table.h"
#include "platform/runtime/value.h"

namespace qal::data {

class ReadAhead;
class KeptRows;
class FieldsRead;

enum class Level : int { Benign = 0, User = 1, Program = 2, Fatal = 3, Cancel = 4, Notify = 5 };

// Where a walk by a key ends: after its first `same` components stop equalling the buffer's when
// it began, and after the next component (ascending) passes `highest`.
struct KeyBound {
    KeyBound(int same_parts, std::optional<std::int64_t> highest_next = std::nullopt)
        : same(same_parts), highest(highest_next) {}
    int same = 0;
    std::optional<std::int64_t> highest;
};

// A record image owned outside the buffer (prefetched rows, the record as read).
class RecordImage {
  public:
    RecordImage() = default;
    explicit RecordImage(const FileDef& file) : file_(&file), p_(file.ops.create()) {}
    RecordImage(RecordImage&& o) noexcept : file_(o.file_), p_(o.p_) { o.p_ = nullptr; }
    RecordImage& operator=(RecordImage&& o) noexcept;
    RecordImage(const RecordImage&) = delete;
    RecordImage& operator=(const RecordImage&) = delete;
    ~RecordImage() {
        if (p_) file_->ops.destroy(p_);
    }
    void* get() const { return p_; }
    // The image itself, for a holder that exchanges it for another of the same file.
    void*& held() { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

  private:
    const FileDef* file_ = nullptr;
    void* p_ = nullptr;
};

// When and how a row was read: inside which transaction (0: none), after how many of this
// thread's writes to the file and rollbacks.
struct ReadStamp {
    std::uint64_t transaction = 0, writes = 0, rollbacks = 0;
};

class FileManager {
  public:
    FileManager(const FileDef& file, void* buffer, std::string_view name, std::string_view prefix);
    ~FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    const FileDef& file() const { return file_; }
    void* buffer() const { return buffer_; }
    const std::string& name() const { return name_; }
    const std::string& prefix() const { return prefix_; }
    std::string KeyName(Key key) const;  // "PRE:KEYEMPLOYEEID"

    // Open and close are counted: the file closes with the last Close.
    Level Open();
    Level TryOpen();
    Level Close();
    bool IsOpen() const { return opened_ > 0; }
    int OpenCount() const { return opened_; }
    // Opens the file when it is not open yet (for files used without an explicit Open).
    Level UseFile();
    // Driver options such as "QUICKSCAN=on" or "Recover=10": accepted, nothing to do here.
    void SendHint(std::string_view option);

    void Clear();
    // Clears the buffer, applies the file's defaults and numbers auto-numbered keys.
    Level PrimeRecord();
    // Numbers the auto-numbered keys of the buffer; reports " Autoincrementing <file>" on failure.
    Level PrimeAutoInc();
    Level TryPrimeAutoInc();

    Level TryFetch(Key key);
    Level Fetch(Key key);
    Level TryInsert();
    Level Insert();  // a duplicate key is reported with the key's name
    // Writes the buffer over the record last read (by a fetch, a walk or a view); kRecordChanged
    // when another station changed or deleted that record since.
    Level TryUpdate();
    // A form's save: the fields changed since the record was read are written over the row as
    // another station may have left it since; refused (kRecordChanged, the fields in fileerror())
    // only when that station changed one of the same fields.
    Level TryUpdateChanged();
    Level Update();
    // Deletes the record last read, with the same check as Update.
    Level TryDelete();
    Level Delete();

    // SET(): record order; SET(key): key order from the start; SET(key, key): key order from
    // the buffer's key values.
    void Set();
    void Set(Key key);
    void Set(Key key, Key start);
    // SET(key, key) for a caller that stops at the bound (a paycheck's lines, a run of
    // paychecks): the walk ends there, so no row past it is read. Only whole-number components
    // bound it; past a text one the walk goes on as SET(key, key) does.
    void Set(Key key, Key start, KeyBound bound);
    Level Next();  // kRecordNotAvailable past the end
    Level Previous();
    // Every row in record order with those fields alone read (by name), each decoded straight
    // into one record of the call's own, every other field clear, and handed to each with its
    // position (false stops): for a run that takes every row once into a form of its own. The
    // buffer, the walk and the record last read are left as they are.
    // With a field and a whole number, only the rows whose field holds it: the database leaves
    // the others out, so they are never decoded.
    struct Holding {
        std::string_view field;
        std::int64_t value = 0;
    };
    Level ReadEach(std::span<const std::string_view> fields,
                   const std::function<bool(const void* record, std::int64_t position)>& each,
                   std::optional<Holding> only = std::nullopt);
    // Rows the walk has read from the database so far (for tests and tuning).
    std::int64_t RowsRead() const;
    Level TryNext() { return Next(); }
    Level TryPrevious() { return Previous(); }

    // Row position of the record last read or written (0 when none) and reading back by it.
    std::int64_t Position() const { return row_; }
    Level Reget(std::int64_t position);
    // Writes the named fields of the buffer ("FUTAWages") into the row at the position, the row's
    // other fields as stored, without reading it first: a run writing a figure back into many
    // rows it read in part. The buffer and the record last read are left as they are.
    // kRecordNotFound (Notify) when no row is there.
    Level UpdateFields(std::int64_t position, std::span<const std::string_view> fields);
    Level UpdateFields(std::int64_t position, std::initializer_list<std::string_view> fields) {
        return UpdateFields(position, std::span<const std::string_view>(fields.begin(), fields.size()));
    }
    // A row to change in a few fields without its whole image: the fields (by index) and the
    // key's of the row a fetch by the key finds, the others left clear (a row kept whole is
    // taken whole), then those of them changed since written back by SaveFields (reported as
    // Update is). For a wide row a posting writes a few sums of, read in its own transaction.
    Level TryFetchFields(Key key, const std::vector<std::uint16_t>& fields);
    Level SaveFields(const std::vector<std::uint16_t>& fields);
    // Whether a fetch by the key of the rows kept (KeptRows) would answer the row of the buffer's
    // key values whole from memory: a walk meant to keep it need not read it again. The row then
    // counts as used, as by a fetch.
    bool KeptWhole();
    // The row of the buffer's key values kept no longer: work done with it leaves room for rows
    // it still needs (a fetch of it reads the database again).
    void ForgetKept();
    // The same fields written into many rows: fill(i) puts the values for positions[i] into the
    // buffer, which holds the last ones filled after. Written in position order (a position given
    // twice takes its last values), all or none: inside the open transaction or one of their own.
    // A row not there is passed over and, when gone is given, added to it.
    Level UpdateFieldsOfRows(std::span<const std::int64_t> positions,
                             std::span<const std::string_view> fields,
                             const std::function<void(std::size_t)>& fill,
                             std::vector<std::int64_t>* gone = nullptr);
    std::int64_t Records();
    Level Empty();
    // Whole-table copy into another table of the same layout (backup copies).
    Level CopyTo(std::string_view table);
    // Several such copies at once, each complete (on a server checked in one exchange); a failed
    // one leaves its copy as it was and the others go on; the first failure is the error.
    struct TableCopy {
        FileManager* file;
        std::string_view table;
    };
    static Level CopyEach(std::span<const TableCopy> copies);
    Level RebuildKeys();

    // Field access by name ("LastName", "PRE:LastName", "Rates[2]").
    std::optional<Value> Get(std::string_view field) const;
    bool Put(std::string_view field, const Value& value);
    // True when the buffer differs from the record as last read or written.
    bool Changed() const;
    // The record as last read or written (nullptr before any).
    const void* Saved() const { return saved_ && saved_current_ ? saved_.get() : nullptr; }

    using ReadStamp = data::ReadStamp;
    // The stamp of a read made now.
    ReadStamp StampNow() const;
    // The stamp of the current row's read.
    const ReadStamp& Stamp() const { return stamp_; }

    // Makes the row a walk or a view just put into the buffer the current row: the one Update
    // and Delete act on (0: none, the buffer holds no row). With the stamp of the read that gave
    // the buffer, a write in the same transaction need not read the row again.
    // in_part: the buffer holds only some fields of the row (a view reading a field list), so
    // the row cannot be written.
    void SetCurrentRow(std::int64_t row, const ReadStamp& read = {}, bool in_part = false);
    // A row a walk or a view read in part: the buffer takes those fields (by index) of the image,
    // every other field clear. Row after row, only the fields read are copied while the others
    // are still as clear as the row before left them.
    void TakeFields(const void* image, const std::vector<std::uint16_t>& fields);

  private:
    friend class UnitOfWork;
    friend class InsertBatch;
    friend class DeleteBatch;
    friend class KeptRows;
    friend class FieldsRead;
    // Writes refused while a unit of work over this file could not begin.
    Level refuse_held_write();
    Level update_fields(std::span<const std::int64_t> positions, std::vector<std::uint16_t> named,
                        const std::function<void(std::size_t)>* fill, std::vector<std::int64_t>& gone);
    Level fail(int code, std::string_view driver_code = {}, std::string_view driver_message = {},
               std::string_view file = {});
    void remember(std::int64_t row, const ReadStamp& read);
    // Nothing can have changed the row since it was read: read in the open write transaction
    // (which keeps every other station out) and not written by this thread since.
    bool unchanged_since_read() const;
    Level check_storable();
    Level write_checked(bool deleting, bool merge = false);
    // Over stored (the row as another station left it), this station's changes since the read;
    // false, both naming the fields both stations changed, when it cannot.
    bool merge_changes(const void* stored, std::string& both);
    Level number_keys(bool only_blank, bool& numbered);
    Level ensure_table();
    ReadAhead& walk();
    // The fields' indexes by name; a name the file lacks is a program error.
    std::vector<std::uint16_t> field_indexes(std::span<const std::string_view> fields) const;
    struct OtherSpans;
    // The spans and copy plan of a field list (made once, the last few kept), once clear_bytes_
    // has been taken.
    OtherSpans& spans_of(const std::vector<std::uint16_t>& fields);
    // Whether every field but those is as clear as clear_bytes_ holds it; the buffer cleared
    // whole and its bytes taken anew.
    bool others_clear(const OtherSpans& spans) const;
    void clear_whole();
    // The backend read those fields into the buffer: the others are cleared where they are not.
    void clear_other_fields(const std::vector<std::uint16_t>& fields);

    const FileDef& file_;
    void* buffer_;
    std::string name_;
    std::string prefix_;
    int opened_ = 0;
    std::uint64_t ensured_epoch_ = 0;
    std::int64_t row_ = 0;
    ReadStamp stamp_;
    RecordImage saved_;
    RecordImage scratch_;

    // Sequential reading.
    enum class Order { None, File, Key };
    Order order_ = Order::None;
    int key_ = 0;
    std::vector<std::int64_t> same_;       // the walk's leading key values, held equal
    std::optional<std::int64_t> highest_;  // and the highest of the next one
    std::unique_ptr<ReadAhead> walk_;
    bool primed_number_ = false;
    int held_by_units_ = 0;  // units over this file that could not begin, still in scope
    KeptRows* kept_ = nullptr;
    std::vector<std::uint16_t> read_fields_;  // what walks read (FieldsRead); empty: every field
    bool fetch_in_part_ = false;              // fetches read read_fields_ too
    int fetch_key_ = -1;                      // the key fetch_fields_ was made for
    // What a walk in part by key_ reads: read_fields_ and the key's, sorted (walk_key_ made for).
    const std::vector<std::uint16_t>& walk_fields();
    std::vector<std::uint16_t> walk_fields_;
    int walk_key_ = -1;
    std::vector<std::uint16_t> fetch_fields_;  // read_fields_ and that key's fields
    bool partial_ = false;                     // the current row was read in part
    // A walk reading part of each row keeps no image of it (such a row is never written), so
    // saved_ then holds no row of the buffer's.
    bool walking_in_part_ = false;
    bool saved_current_ = false;
    // Rows read in part: the buffer's bytes just after it was last cleared whole, and for each
    // field list lately read the byte spans of the other fields. Those spans still holding these
    // bytes hold clear fields (a text of these bytes has no characters), so a row read in part
    // copies only its fields; anything that wrote another field since (module code, a whole read)
    // shows as different bytes and the buffer is cleared whole again.
    struct OtherSpans {
        std::vector<std::uint16_t> fields;
        std::vector<std::pair<std::size_t, std::size_t>> spans;  // [from, to) in the buffer
        // The fields' elements as offsets in a record, so a row read in part is copied without
        // working out each field's place again; elements that are their bytes, a run of
        // neighbours at a time (copy null, element_size the run's bytes).
        struct Copy {
            std::size_t offset;
            std::uint16_t element_size;
            std::uint16_t dim;
            void (*copy)(void* to, const void* from);
        };
        std::vector<Copy> copies;
    };
    std::vector<unsigned char> clear_bytes_;
    std::vector<OtherSpans> other_spans_;
    RecordImage fields_kept_;  // the fields a fetch read, while the buffer is cleared
    RecordImage fetched_;      // the fields TryFetchFields read, as read
};

// New rows of one file written together, in as few statements as the backend can (a posting's
// ledger and paycheck lines): Add takes the buffer as it stands, numbered as Insert numbers it
// (past the rows still waiting), and writes the waiting rows once there are many; Flush writes
// the rest. Each write takes all its rows or none (under DeferredUpdates a failed one takes the
// whole transaction with it, so it keeps no savepoint of its own). Rows still waiting when the
// batch goes are not written, so the work that adds them flushes before it commits. Failures are
// reported as Insert reports them.
class InsertBatch {
  public:
    // Waiting rows written at once. Each write's savepoint copies again every page it changes,
    // the same table and index pages write after write: fewer, larger writes copy them less.
    static constexpr std::size_t kRows = 1024;
    // But no more than about these many bytes of images wait: a wide row's images would
    // otherwise be fresh memory, touched once, for every row of a write (a posting's lines are
    // 2 KB each); whole statements of the backend's largest size still go together.
    static constexpr std::size_t kImageBytes = 256 * 1024;
    explicit InsertBatch(FileManager& file) : file_(file) {}
    InsertBatch(const InsertBatch&) = delete;
    InsertBatch& operator=(const InsertBatch&) = delete;
    Level Add();
    Level Flush();
    std::size_t waiting() const { return rows_.size(); }

  private:
    FileManager& file_;
    std::vector<RecordImage> rows_;
    std::vector<RecordImage> spare_;  // images of rows written, taken again by the next ones
    std::size_t limit_ = 0;           // rows written at once, from the file's image size
    // By key: the highest number of a one-part numbered key among the waiting rows (0: none).
    std::vector<std::int64_t> highest_;
};

// Rows of one file deleted together (a posting's timesheets): Add takes the current row, as
// Delete would; a row read in the open transaction and not written since (so no station can have
// changed it) waits to go with the others, written once there are many, any other is deleted at
// once with Delete's check. Flush deletes those waiting. A scan of the file before Flush still
// sees them; rows still waiting when the batch goes are not deleted.
class DeleteBatch {
  public:
    explicit DeleteBatch(FileManager& file) : file_(file) {}
    DeleteBatch(const DeleteBatch&) = delete;
    DeleteBatch& operator=(const DeleteBatch&) = delete;
    Level Add();
    Level Flush();

  private:
    FileManager& file_;
    std::vector<std::int64_t> rows_;
};

// Rows of one file kept in memory by a key while in scope (a posting's employees and their states):
// rows the file's manager fetches by that key, walks forward in record or that key's order, or
// writes over a kept row, are kept; a fetch by the key answers from the row kept when it was read
// or written in the open transaction and this thread has not written it since (so no station can
// have changed it). A row walked in part (FieldsRead) by that key is kept in part, and answers
// only fetches in part of its fields (TryFetchFields). Anything else reads the database. The rows kept are
// bounded (about 16 MB of images, or at most `limit` rows): past it the row least lately used goes, so memory
// stays flat however many rows the file holds, and a fetch of a row that went reads the database.
class KeptRows {
  public:
    static constexpr std::size_t kBytes = std::size_t{16} << 20;
    KeptRows(FileManager& file, Key key, std::size_t limit = 0);
    ~KeptRows();
    KeptRows(const KeptRows&) = delete;
    KeptRows& operator=(const KeptRows&) = delete;
    std::size_t size() const { return rows_.size(); }

  private:
    friend class FileManager;
    // Served: the row of the buffer's key values is in the buffer, as a fetch puts it. Absent:
    // every row of the file is known and none has those values. Unknown: the database must tell.
    enum Answer { Served, Absent, Unknown };
    Answer serve();
    bool holds_whole();
    void forget();
    bool complete() const;
    void catch_up();
    // A walk in record order from the start, and its end: met whole with nothing written
    // meanwhile, every row of the file is known.
    void walk_began();
    void walk_ended();
    enum How { Found, Walked, Written };
    // False when the image was not kept. With fields, the image holds those alone (a walk in
    // part), and serves only fetches of some of them.
    bool keep(const void* record, std::int64_t row, const ReadStamp& read, How how,
              const std::vector<std::uint16_t>* fields = nullptr);
    void keep_written(const void* record, std::int64_t row, const ReadStamp& read);
    std::string key_of(const void* record) const;

    struct Kept {
        std::int64_t row = 0;
        ReadStamp stamp;
        RecordImage image;
        std::list<const std::string*>::iterator used;  // its place in used_
        std::uint64_t walk = 0;                        // the walk that last met or kept it
        std::vector<std::uint16_t> fields;             // sorted; empty: the whole row
    };
    bool trusted(const Kept& k) const;
    // The row was used now; past the limit the least lately used goes, and the rows are no
    // longer all known.
    void touch(Kept& k);
    void forget_least_used();
    void forget(std::unordered_map<std::string, Kept>::iterator it);
    FileManager& file_;
    KeptRows* outer_;
    int key_;
    std::size_t limit_;
    std::unordered_map<std::string, Kept> rows_;
    std::list<const std::string*> used_;  // keys of rows_, most lately used first
    RecordImage spare_;                   // the image of the row last forgotten
    std::uint64_t forgotten_ = 0;         // rows that went for the limit
    std::uint64_t seen_ = 0;              // this thread's writes of the file looked at
    bool complete_ = false;
    ReadStamp complete_stamp_;
    bool walking_ = false;
    ReadStamp walk_from_;
    std::uint64_t walk_forgotten_ = 0;
    // Walks begun; a row met in this walk went for the limit: a later row of its key in the
    // walk is not the one a fetch finds.
    std::uint64_t walks_ = 0;
    bool forgot_in_walk_ = false;
};

// While in scope, walks of the file's manager read only the fields named ("TransID", "State") and
// those of the key they walk by, the others left clear: a report over many rows reads what it shows. With
// AndFetches, fetches by key read those fields and the key's alone too (a file of one line per employee).
// A row so read is no row to write: Update and Delete refuse it.
class FieldsRead {
  public:
    enum Reads { Walks, AndFetches };
    FieldsRead(FileManager& file, std::initializer_list<std::string_view> fields, Reads reads = Walks)
        : FieldsRead(file, std::span<const std::string_view>(fields.begin(), fields.size()), reads) {}
    FieldsRead(FileManager& file, std::span<const std::string_view> fields, Reads reads = Walks);
    ~FieldsRead();
    FieldsRead(const FieldsRead&) = delete;
    FieldsRead& operator=(const FieldsRead&) = delete;

  private:
    FileManager& file_;
    std::vector<std::uint16_t> outer_;
    bool outer_fetches_ = false;
};

// While in scope, updates in the open transaction may wait to be written together (on a server,
// one statement for many rows), those of some fields (SaveFields) too: any other use of the file, a
// savepoint and the commit write them first; a failed one (a row gone among them), or a failed batch
// (InsertBatch, DeleteBatch), makes the commit fail: for work that gives up its whole transaction on
// a failed write. Leaving the scope writes what waits.
class DeferredUpdates {
  public:
    DeferredUpdates();
    ~DeferredUpdates();
    DeferredUpdates(const DeferredUpdates&) = delete;
    DeferredUpdates& operator=(const DeferredUpdates&) = delete;

  private:
    bool on_ = false;
};

// The file manager of a prefix ("PRE", "PRE1") on the calling thread, among those created.
FileManager* find_file_manager(std::string_view prefix);
// The thread's managers, for field look-up by "PREFIX:Field".
const std::vector<FileManager*>& thread_file_managers();

}  // namespace qal::data
