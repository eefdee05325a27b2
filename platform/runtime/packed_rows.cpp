#include "platform/runtime/packed_rows.h"

#include <algorithm>

namespace qal {

void PackedRows::seal() {
    std::stable_sort(at_.begin(), at_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    next_ = 0;
}

std::pair<std::size_t, std::size_t> PackedRows::rows_of(std::uint32_t key) const {
    const auto before = [](const auto& x, std::uint32_t k) { return x.first < k; };
    std::size_t from = next_;
    // Asked in order: the rows begin where the last ones ended (or there are none).
    const bool in_order = from <= at_.size() && (from == 0 || at_[from - 1].first < key) &&
                          (from == at_.size() || at_[from].first >= key);
    if (!in_order)
        from = static_cast<std::size_t>(std::lower_bound(at_.begin(), at_.end(), key, before) - at_.begin());
    std::size_t to = from;
    while (to < at_.size() && at_[to].first == key) ++to;
    next_ = to;
    return {from, to};
}

}  // namespace qal
