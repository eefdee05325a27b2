#pragma once
// A queue that only grows at its end (a report's export rows, a picker's list), with its rows in a
// spill file rather than in memory: they go there in batches, so the file's index grows by one
// place a batch, not a row, and only the batch being filled and the one last read back stay in
// memory. It answers the calls such a queue takes, as Queue does: ADD at the end, GET by
// position, FREE, the count and the pointer, and reading in order.
//
//   SpilledQueue<ExportRow> q;                 // ExportRow gives a SpillCodec
//   q.buffer().Line = "a\tb"; q.add();         // ADD(q)
//   if (q.get(3)) use(q.buffer());             // GET(q, 3)
//   for (const ExportRow& r : q) use(r);       // each reference holds until the next row is read
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/runtime/spill_records.h"

namespace qal {

template <class Row>
class SpilledQueue {
  public:
    static constexpr std::size_t kBatch = 256;

    // window: the bytes the spill file keeps in memory (spill_records.h).
    explicit SpilledQueue(std::size_t window = SpillFile::kDefaultWindow) : batches_(window) {}
    SpilledQueue(const SpilledQueue&) = delete;
    SpilledQueue& operator=(const SpilledQueue&) = delete;

    // The record buffer: ADD takes the row from it, GET copies the row into it.
    Row& buffer() { return buffer_; }
    const Row& buffer() const { return buffer_; }

    std::size_t records() const { return batches_.size() * kBatch + last_.size(); }
    // Position of the row last added or read; 0 before any.
    std::size_t pointer() const { return pointer_; }

    // ADD(q): the buffer at the end.
    void add() {
        last_.push_back(buffer_);
        if (last_.size() == kBatch) {
            batches_.push_back(last_);
            last_.clear();
        }
        pointer_ = records();
    }
    void add(const Row& row) {
        buffer_ = row;
        add();
    }

    // GET(q, position): false (the runtime's "entry not found") when out of range.
    bool get(std::size_t position) {
        if (position < 1 || position > records()) return false;
        pointer_ = position;
        buffer_ = row(position - 1);
        return true;
    }
    // Read access without moving the pointer (1-based); the reference holds until another row
    // is read or added.
    const Row& at(std::size_t position) const {
        if (position < 1 || position > records()) throw std::out_of_range("SpilledQueue::at");
        return row(position - 1);
    }

    // FREE(q): no rows (the file is given back); the buffer keeps its contents.
    void free() {
        batches_.clear();
        last_.clear();
        read_.clear();
        read_batch_ = kNone;
        pointer_ = 0;
    }

    // The other queue's rows in place of these, as FREE and an ADD of each of them would leave
    // them: the pointer on the last, which the buffer holds (unchanged when there are none). The
    // other is left empty.
    void adopt(SpilledQueue&& other) {
        if (&other == this) return;
        if (const std::size_t n = other.records()) buffer_ = other.row(n - 1);
        batches_ = std::move(other.batches_);
        last_ = std::move(other.last_);
        read_ = std::move(other.read_);
        read_batch_ = other.read_batch_;
        pointer_ = records();
        other.free();
    }

    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;
        const_iterator() = default;
        const_iterator(const SpilledQueue* owner, std::size_t i) : owner_(owner), i_(i) {}
        const Row& operator*() const { return owner_->row(i_); }
        const Row* operator->() const { return &owner_->row(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++i_;
            return was;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

      private:
        const SpilledQueue* owner_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, records()}; }

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // A batch: its count, then each row through the row's own codec.
    struct BatchCodec {
        static void encode(const std::vector<Row>& rows, SpillWriter& out) {
            out.unsigned_number(rows.size());
            for (const Row& r : rows) SpillCodec<Row>::encode(r, out);
        }
        static std::vector<Row> decode(SpillReader& in) {
            std::vector<Row> rows(static_cast<std::size_t>(in.unsigned_number()));
            for (Row& r : rows) r = SpillCodec<Row>::decode(in);
            return rows;
        }
    };

    // Row i, 0-based.
    const Row& row(std::size_t i) const {
        const std::size_t b = i / kBatch;
        if (b == batches_.size()) return last_[i % kBatch];
        if (b != read_batch_) {
            read_ = batches_[b];
            read_batch_ = b;
        }
        return read_[i % kBatch];
    }

    SpilledRecords<std::vector<Row>, BatchCodec> batches_;  // the full batches
    std::vector<Row> last_;                                 // the batch being filled
    mutable std::vector<Row> read_;                         // the full batch last read back
    mutable std::size_t read_batch_ = kNone;
    Row buffer_{};
    std::size_t pointer_ = 0;
};

}  // namespace qal
