#pragma once
// What a run wrote, row by row, so that it can be reversed after its transaction committed and the
// lock was given back (a check run undone at the prompts that follow it). While a recording is on,
// this thread's writes inside a transaction are kept as each row's net change: the row as it was
// before the run first wrote it and as the run last left it. The reversal takes the lock as every
// write does and puts each row back only while it still holds exactly what the run left there;
// when another station changed one of them since, nothing is reversed and the rows in the way are
// named with the fields that differ. The rows' images are kept in a spill file, not in memory.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/runtime/spill_records.h"

namespace qal::data {

class WriteRecording {
  public:
    WriteRecording();
    ~WriteRecording();
    WriteRecording(const WriteRecording&) = delete;
    WriteRecording& operator=(const WriteRecording&) = delete;

    // Records this thread's writes from now on, apart from what was kept already.
    void start();
    // The writes since start() stay (their transaction committed) or are forgotten (it rolled
    // back); either ends the recording until the next start().
    void keep();
    void drop();
    bool recording() const;
    // Nothing kept.
    bool empty() const;
    void clear();

    // A row the reversal found changed since the run wrote it: the file, the fields another
    // station changed (none: the row is gone, or a row the run removed is back), the row as it
    // stands (null when gone).
    struct Blocked {
        const FileDef* file = nullptr;
        std::vector<std::string> fields;
        const void* current = nullptr;
    };
    struct Reversal {
        bool done = false;
        std::string failure;  // the database's word when the reversal could not be written
        std::vector<Blocked> blocked;
        // The run wrote a file in a way this recording cannot put back (its name).
        std::string unrecorded;
    };
    // Puts back every kept change in one transaction, the latest first; done: the recording is
    // empty after. Otherwise nothing was changed and the answer says why.
    Reversal reverse();

    // Called for every write of this thread (note_write): the recording on this thread, if any,
    // keeps it.
    static void note(const FileDef& file, WriteKind kind, std::int64_t row, const void* after,
                     const void* before);

  private:
    // One write as the recording keeps it: an entry (the file, the row, the kind and the row's
    // images) in a chunk of entries, a record of a spill file, so the run's memory does not grow
    // with the rows it writes. An entry is found by its chunk's place among the kept ones and its
    // offset in the chunk.
    struct Write;
    void add(const FileDef& file, WriteKind kind, std::int64_t row, const void* after, const void* before);
    void seal_chunk();
    static Write parse(std::string_view entry);
    Write read(std::uint64_t entry) const;

    SpillFile chunks_;
    // The chunks of committed transactions, and of the one being recorded; a dropped chunk is
    // never read again (its bytes go with the file).
    std::vector<std::size_t> kept_, pending_;
    std::string chunk_;  // entries of the transaction not yet in a chunk
    // The files the entries name, by their place here.
    std::vector<const FileDef*> files_;
    std::string unrecorded_, pending_unrecorded_;
    std::string scratch_;
    // Images of the rows the reversal found in the way, kept for the answer.
    std::vector<std::unique_ptr<void, void (*)(void*)>> blocked_rows_;
};

}  // namespace qal::data
