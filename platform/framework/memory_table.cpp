#include "platform/framework/memory_table.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace qal::framework {

MemoryTable::MemoryTable(std::string name, std::vector<Column> columns, std::vector<Key> keys,
                         std::string auto_number)
    : name_(std::move(name)), columns_(std::move(columns)) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        columns_[i].name = upper(columns_[i].name);
        by_name_[columns_[i].name] = i;
    }
    for (auto& k : keys) {
        Index index;
        index.unique = k.unique;
        if (auto parts = parts_of(SortOrder::parse(k.order).parts)) index.parts = *parts;
        keys_.emplace_back(upper(k.name), std::move(index));
    }
    if (!auto_number.empty()) auto_number_ = column(auto_number);
    active_key_ = keys_.empty() ? -1 : 0;
    clear_buffer();
}

std::optional<std::size_t> MemoryTable::column(std::string_view field) const {
    const auto it = by_name_.find(upper(field));
    if (it == by_name_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<MemoryTable::Part>> MemoryTable::parts_of(
    const std::vector<SortPart>& parts) const {
    std::vector<Part> out;
    for (const auto& p : parts) {
        const auto c = column(p.field);
        if (!c) return std::nullopt;
        out.push_back({*c, p.descending, p.upper});
    }
    return out;
}

void MemoryTable::clear_buffer() {
    buffer_.clear();
    for (const auto& c : columns_) buffer_.push_back(c.initial);
    buffer_row_.reset();
    loaded_.clear();
}

RowId MemoryTable::append(std::vector<Value> values) {
    values.resize(columns_.size());
    rows_.push_back(std::move(values));
    alive_.push_back(true);
    ++alive_count_;
    const auto id = static_cast<RowId>(rows_.size());
    if (auto_number_) next_number_ = std::max(next_number_, row(id)[*auto_number_].as_int() + 1);
    for (auto& [name, index] : keys_) index.dirty = true;
    dynamic_.dirty = true;
    return id;
}

int MemoryTable::compare_rows(const std::vector<Part>& parts, RowId a, RowId b) const {
    const auto& ra = row(a);
    const auto& rb = row(b);
    for (const auto& p : parts) {
        int c = compare_values(ra[p.column], rb[p.column], p.upper);
        if (c != 0) return p.descending ? -c : c;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

int MemoryTable::compare_key(const std::vector<Part>& parts, RowId a, const std::vector<Value>& key) const {
    const auto& ra = row(a);
    for (std::size_t i = 0; i < parts.size() && i < key.size(); ++i) {
        const auto& p = parts[i];
        int c = compare_values(ra[p.column], key[i], p.upper);
        if (c != 0) return p.descending ? -c : c;
    }
    return 0;
}

void MemoryTable::sort_index(Index& index) const {
    index.rows.clear();
    index.rows.reserve(alive_count_);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (alive_[i]) index.rows.push_back(static_cast<RowId>(i + 1));
    std::sort(index.rows.begin(), index.rows.end(),
              [&](RowId a, RowId b) { return compare_rows(index.parts, a, b) < 0; });
    index.dirty = false;
}

MemoryTable::Index& MemoryTable::active() {
    Index& index = active_key_ >= 0 ? keys_[static_cast<std::size_t>(active_key_)].second : dynamic_;
    if (index.dirty) sort_index(index);
    return index;
}

void MemoryTable::index_insert(RowId id) {
    auto put = [&](Index& index) {
        if (index.dirty) return;
        const auto it = std::lower_bound(index.rows.begin(), index.rows.end(), id, [&](RowId a, RowId b) {
            return compare_rows(index.parts, a, b) < 0;
        });
        index.rows.insert(it, id);
    };
    for (auto& [name, index] : keys_) put(index);
    put(dynamic_);
}

void MemoryTable::index_erase(RowId id) {
    auto drop = [&](Index& index) {
        if (index.dirty) return;
        const auto pos = position(index, id);
        if (pos < index.rows.size() && index.rows[pos] == id)
            index.rows.erase(index.rows.begin() + static_cast<long>(pos));
    };
    for (auto& [name, index] : keys_) drop(index);
    drop(dynamic_);
}

std::size_t MemoryTable::position(const Index& index, RowId id) const {
    const auto it = std::lower_bound(index.rows.begin(), index.rows.end(), id,
                                     [&](RowId a, RowId b) { return compare_rows(index.parts, a, b) < 0; });
    return static_cast<std::size_t>(it - index.rows.begin());
}

bool MemoryTable::in_range(RowId id) const {
    const auto& r = row(id);
    for (const auto& limit : range_) {
        const auto c = column(limit.field);
        if (!c) return false;
        if (compare_values(r[*c], limit.low) < 0 || compare_values(r[*c], limit.high) > 0) return false;
    }
    return true;
}

std::pair<std::size_t, std::size_t> MemoryTable::bounds(const Index& index) const {
    // A range on the order's leading ascending fields narrows the walk by binary search.
    std::vector<Value> low, high;
    for (std::size_t i = 0; i < index.parts.size(); ++i) {
        const auto& p = index.parts[i];
        const auto it = std::find_if(range_.begin(), range_.end(), [&](const RangeLimit& l) {
            const auto c = column(l.field);
            return c && *c == p.column;
        });
        if (it == range_.end() || p.descending || p.upper) break;
        low.push_back(it->low);
        high.push_back(it->high);
        if (compare_values(it->low, it->high) != 0) break;  // only the last bounded field may span
    }
    if (low.empty()) return {0, index.rows.size()};
    const auto lo = std::lower_bound(
        index.rows.begin(), index.rows.end(), low,
        [&](RowId a, const std::vector<Value>& k) { return compare_key(index.parts, a, k) < 0; });
    const auto hi = std::upper_bound(
        index.rows.begin(), index.rows.end(), high,
        [&](const std::vector<Value>& k, RowId a) { return compare_key(index.parts, a, k) > 0; });
    return {static_cast<std::size_t>(lo - index.rows.begin()),
            static_cast<std::size_t>(hi - index.rows.begin())};
}

bool MemoryTable::set_order(const SortOrder& order) {
    if (!order.key.empty()) {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i].first == upper(order.key)) {
                active_key_ = static_cast<int>(i);
                return true;
            }
        return false;
    }
    auto parts = parts_of(order.parts);
    if (!parts) return false;
    dynamic_.parts = std::move(*parts);
    dynamic_.dirty = true;
    active_key_ = -1;
    return true;
}

void MemoryTable::set_range(std::vector<RangeLimit> limits) {
    range_ = std::move(limits);
}

void MemoryTable::read(const Start& start, const std::function<bool(RowId)>& visit) {
    Index& index = active();
    const auto [lo, hi] = bounds(index);
    if (lo >= hi) return;
    long i = 0;
    bool forward = true;
    switch (start.from) {
        case From::First:
            i = static_cast<long>(lo);
            break;
        case From::Last:
            i = static_cast<long>(hi) - 1;
            forward = false;
            break;
        case From::At:
        case From::After:
        case From::Before: {
            if (start.id < 1 || start.id > static_cast<RowId>(rows_.size())) {
                i = start.from == From::Before ? static_cast<long>(hi) - 1 : static_cast<long>(lo);
                forward = start.from != From::Before;
                break;
            }
            const auto pos = position(index, start.id);
            const bool exact = pos < index.rows.size() && index.rows[pos] == start.id;
            if (start.from == From::Before) {
                i = static_cast<long>(pos) - 1;
                forward = false;
            } else {
                i = static_cast<long>(pos) + (start.from == From::After && exact ? 1 : 0);
            }
            break;
        }
        case From::Locate: {
            const auto it = std::lower_bound(
                index.rows.begin() + static_cast<long>(lo), index.rows.begin() + static_cast<long>(hi),
                start.key,
                [&](RowId a, const std::vector<Value>& k) { return compare_key(index.parts, a, k) < 0; });
            i = static_cast<long>(it - index.rows.begin());
            break;
        }
    }
    for (; forward ? i < static_cast<long>(hi) : i >= static_cast<long>(lo); forward ? ++i : --i) {
        if (i < static_cast<long>(lo)) continue;
        const RowId id = index.rows[static_cast<std::size_t>(i)];
        if (!in_range(id)) continue;
        load(id);
        if (!visit(id)) return;
    }
}

bool MemoryTable::load(RowId id) {
    if (id < 1 || id > static_cast<RowId>(rows_.size()) || !alive_[static_cast<std::size_t>(id - 1)])
        return false;
    buffer_ = row(id);
    loaded_ = buffer_;
    buffer_row_ = id;
    return true;
}

bool MemoryTable::fetch(std::string_view key, const std::vector<Value>& values) {
    for (auto& [name, index] : keys_) {
        if (name != upper(key)) continue;
        if (index.dirty) sort_index(index);
        const auto it = std::lower_bound(
            index.rows.begin(), index.rows.end(), values,
            [&](RowId a, const std::vector<Value>& k) { return compare_key(index.parts, a, k) < 0; });
        if (it == index.rows.end() || compare_key(index.parts, *it, values) != 0) return false;
        return load(*it);
    }
    return false;
}

std::optional<Value> MemoryTable::stored(RowId id, std::string_view field) const {
    const auto c = column(field);
    if (!c || id < 1 || id > static_cast<RowId>(rows_.size())) return std::nullopt;
    return row(id)[*c];
}

void MemoryTable::store(RowId id, std::string_view field, const Value& v) {
    const auto c = column(field);
    if (!c || id < 1 || id > static_cast<RowId>(rows_.size())) return;
    index_erase(id);
    rows_[static_cast<std::size_t>(id - 1)][*c] = v;
    index_insert(id);
}

std::vector<std::string> MemoryTable::field_names() const {
    std::vector<std::string> out;
    for (const auto& c : columns_) out.push_back(c.name);
    return out;
}

std::optional<Value> MemoryTable::get(std::string_view field) const {
    const auto c = column(field);
    if (!c) return std::nullopt;
    return buffer_[*c];
}

bool MemoryTable::set(std::string_view field, const Value& v) {
    const auto c = column(field);
    if (!c) return false;
    buffer_[*c] = v;
    return true;
}

void MemoryTable::prime() {
    clear_buffer();
    if (auto_number_) buffer_[*auto_number_] = Value(next_number_);
}

std::optional<std::string> MemoryTable::duplicate_key(std::optional<RowId> self) const {
    for (auto& [name, index] : const_cast<MemoryTable&>(*this).keys_) {
        if (!index.unique) continue;
        if (index.dirty) sort_index(index);
        std::vector<Value> key;
        for (const auto& p : index.parts) key.push_back(buffer_[p.column]);
        auto it = std::lower_bound(
            index.rows.begin(), index.rows.end(), key,
            [&](RowId a, const std::vector<Value>& k) { return compare_key(index.parts, a, k) < 0; });
        for (; it != index.rows.end() && compare_key(index.parts, *it, key) == 0; ++it)
            if (!self || *it != *self) return name;
    }
    return std::nullopt;
}

SaveOutcome MemoryTable::insert() {
    if (auto key = duplicate_key(std::nullopt)) return {SaveResult::Duplicate, *key};
    rows_.push_back(buffer_);
    alive_.push_back(true);
    ++alive_count_;
    const auto id = static_cast<RowId>(rows_.size());
    if (auto_number_) next_number_ = std::max(next_number_, buffer_[*auto_number_].as_int() + 1);
    index_insert(id);
    buffer_row_ = id;
    loaded_ = buffer_;
    return {};
}

SaveOutcome MemoryTable::update() {
    if (!buffer_row_ || !alive_[static_cast<std::size_t>(*buffer_row_ - 1)])
        return {SaveResult::NotFound, name_};
    const auto& now = row(*buffer_row_);
    for (std::size_t i = 0; i < now.size() && i < loaded_.size(); ++i)
        if (now[i].is_text() != loaded_[i].is_text() || compare_values(now[i], loaded_[i]) != 0)
            return {SaveResult::ChangedByOther, name_};
    if (auto key = duplicate_key(buffer_row_)) return {SaveResult::Duplicate, *key};
    index_erase(*buffer_row_);
    rows_[static_cast<std::size_t>(*buffer_row_ - 1)] = buffer_;
    index_insert(*buffer_row_);
    loaded_ = buffer_;
    return {};
}

SaveOutcome MemoryTable::remove() {
    if (!buffer_row_ || !alive_[static_cast<std::size_t>(*buffer_row_ - 1)])
        return {SaveResult::NotFound, name_};
    index_erase(*buffer_row_);
    alive_[static_cast<std::size_t>(*buffer_row_ - 1)] = false;
    --alive_count_;
    buffer_row_.reset();
    return {};
}

}  // namespace qal::framework
