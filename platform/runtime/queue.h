#pragma once
// The runtime's QUEUE: an ordered in-memory list of typed rows with a record buffer, a current
// position (POINTER, 1-based) and sort orders over fields. Texts compare as the runtime compares
// them (trailing blanks ignored); other fields by their own ordering.
//
//   Queue<TagRow> q;
//   q.buffer().id = 7; q.add();                          // ADD(q)
//   q.add({asc(&TagRow::name), desc(&TagRow::amount)});  // ADD(q, +name, -amount)
//   if (q.get(3)) use(q.buffer());                        // GET(q, 3)
//   q.buffer().id = 7; if (q.get(asc(&TagRow::id))) ...   // GET(q, id)
#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/text.h"

namespace qal {

// Three-way comparison of two field values: -1, 0, 1.
template <class T>
int compare_field(const T& a, const T& b) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return text_compare(std::string_view(a), std::string_view(b));
    } else {
        const auto c = a <=> b;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
}

// One field of a sort order or key: a comparison of two rows, ascending or descending.
template <class Row>
class SortKey {
  public:
    using Compare = std::function<int(const Row&, const Row&)>;
    explicit SortKey(Compare compare, bool descending = false)
        : compare_(std::move(compare)), descending_(descending) {}
    int compare(const Row& a, const Row& b) const {
        const int c = compare_(a, b);
        return descending_ ? -c : c;
    }
    bool descending() const { return descending_; }

  private:
    Compare compare_;
    bool descending_;
};

template <class Row>
using SortOrder = std::vector<SortKey<Row>>;

// Keys from member pointers: asc(&Row::field), desc(&Row::field).
template <class Row, class T>
SortKey<Row> asc(T Row::*field) {
    return SortKey<Row>([field](const Row& a, const Row& b) { return compare_field(a.*field, b.*field); });
}
template <class Row, class T>
SortKey<Row> desc(T Row::*field) {
    return SortKey<Row>([field](const Row& a, const Row& b) { return compare_field(a.*field, b.*field); },
                        true);
}
// Keys from projections: asc<Row>([](const Row& r) { return r.last + r.first; }).
template <class Row, class Proj>
requires std::is_invocable_v<const Proj&, const Row&> SortKey<Row> asc(Proj proj) {
    return SortKey<Row>([proj](const Row& a, const Row& b) {
        return compare_field(std::invoke(proj, a), std::invoke(proj, b));
    });
}
template <class Row, class Proj>
requires std::is_invocable_v<const Proj&, const Row&> SortKey<Row> desc(Proj proj) {
    return SortKey<Row>(
        [proj](const Row& a, const Row& b) {
            return compare_field(std::invoke(proj, a), std::invoke(proj, b));
        },
        true);
}

template <class Row>
int compare_rows(const SortOrder<Row>& order, const Row& a, const Row& b) {
    for (const auto& key : order)
        if (const int c = key.compare(a, b)) return c;
    return 0;
}

template <class Row>
class Queue {
  public:
    using Order = SortOrder<Row>;

    // The record buffer: ADD and PUT take the row from it, GET copies the row into it.
    Row& buffer() { return buffer_; }
    const Row& buffer() const { return buffer_; }

    std::size_t records() const { return rows_.size(); }
    // Position of the row last added, read, written or deleted; 0 before any.
    std::size_t pointer() const { return pointer_; }

    // ADD(q): the buffer at the end.
    void add() { insert_at(rows_.size(), buffer_); }
    void add(const Row& row) {
        buffer_ = row;
        add();
    }
    // ADD(q, keys): the buffer in sorted position, after rows with equal keys.
    void add(const Order& order) {
        const auto it =
            std::upper_bound(rows_.begin(), rows_.end(), buffer_,
                             [&order](const Row& a, const Row& b) { return compare_rows(order, a, b) < 0; });
        insert_at(static_cast<std::size_t>(it - rows_.begin()), buffer_);
    }
    void add(std::initializer_list<SortKey<Row>> keys) { add(Order(keys)); }
    void add(const SortKey<Row>& key) { add(Order{key}); }
    // ADD(q, position): the buffer at a 1-based position (past the end appends).
    void add_at(std::size_t position) {
        insert_at(position == 0 ? 0 : std::min(position - 1, rows_.size()), buffer_);
    }

    // GET(q, position): false (the runtime's "entry not found") when out of range.
    bool get(std::size_t position) {
        if (position < 1 || position > rows_.size()) return false;
        pointer_ = position;
        buffer_ = rows_[position - 1];
        return true;
    }
    // GET(q, keys): the first row whose key fields equal the buffer's.
    bool get(const Order& keys) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (compare_rows(keys, rows_[i], buffer_) == 0) {
                pointer_ = i + 1;
                buffer_ = rows_[i];
                return true;
            }
        }
        return false;
    }
    bool get(std::initializer_list<SortKey<Row>> keys) { return get(Order(keys)); }
    bool get(const SortKey<Row>& key) { return get(Order{key}); }

    // PUT(q): the buffer replaces the current row.
    bool put() {
        if (!valid_pointer()) return false;
        rows_[pointer_ - 1] = buffer_;
        return true;
    }
    // PUT(q, keys): replaces the current row and moves it to its sorted position.
    bool put(const Order& order) {
        if (!valid_pointer()) return false;
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
        add(order);
        return true;
    }

    // DELETE(q): removes the current row; the pointer then names the row that followed it.
    bool remove() {
        if (!valid_pointer()) return false;
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
        return true;
    }

    // FREE(q): no rows; the buffer keeps its contents.
    void free() {
        rows_.clear();
        pointer_ = 0;
    }

    // SORT(q, keys): stable, so rows with equal keys keep their order.
    void sort(const Order& order) {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&order](const Row& a, const Row& b) { return compare_rows(order, a, b) < 0; });
    }
    void sort(std::initializer_list<SortKey<Row>> keys) { sort(Order(keys)); }
    void sort(const SortKey<Row>& key) { sort(Order{key}); }

    // Read access without moving the pointer (1-based).
    const Row& at(std::size_t position) const { return rows_.at(position - 1); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

  private:
    bool valid_pointer() const { return pointer_ >= 1 && pointer_ <= rows_.size(); }
    void insert_at(std::size_t index, const Row& row) {
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), row);
        pointer_ = index + 1;
    }

    std::vector<Row> rows_;
    Row buffer_{};
    std::size_t pointer_ = 0;
};

}  // namespace qal
