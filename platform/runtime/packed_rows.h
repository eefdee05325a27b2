#pragma once
// Many small rows kept packed in one buffer of memory and found by a number (an employee's id),
// for a run that reads a whole file once and then asks for each employee's rows: a few bytes a
// row instead of a struct of fixed-width fields. Rows are packed with SpillWriter and read with
// SpillReader; the rows of one number keep the order they were added in. Found at once when asked
// for in the order of their numbers, else by a binary search.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/spill_records.h"

namespace qal {

class PackedRows {
  public:
    // Packs the next row of key: out is the writer its fields go to, until the next call.
    SpillWriter add(std::uint32_t key) {
        at_.emplace_back(key, static_cast<std::uint32_t>(bytes_.size()));
        return SpillWriter(bytes_);
    }
    // Once every row is added.
    void seal();

    // The rows of key as positions from..to, for row().
    std::pair<std::size_t, std::size_t> rows_of(std::uint32_t key) const;
    SpillReader row(std::size_t i) const {
        return SpillReader(std::string_view(bytes_).substr(at_[i].second));
    }

  private:
    std::string bytes_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> at_;  // key and the row's offset
    mutable std::size_t next_ = 0;                             // where the next key in order begins
};

}  // namespace qal
