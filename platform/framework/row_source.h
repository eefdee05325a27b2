#pragma once
// Where a list's rows come from: an ordered, ranged set of records read a page at a time. Each
// row read is loaded into the source's buffer, where fields are read by name. Filters are the
// list's business: a source only orders and limits.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/control.h"
#include "platform/framework/sort_order.h"
#include "platform/runtime/value.h"

namespace qal::framework {

using RowId = std::int64_t;

class RowSource {
  public:
    enum class From {
        First,   // forwards from the first row
        Last,    // backwards from the last row
        After,   // forwards from the row after id
        Before,  // backwards from the row before id
        At,      // forwards from id itself (or the next one when it is gone)
        Locate,  // forwards from the first row whose leading order values are >= key
    };
    struct Start {
        From from = From::First;
        RowId id = 0;
        std::vector<Value> key;
    };

    virtual ~RowSource() = default;
    virtual std::string name() const = 0;
    // False when the key or a field of the order is unknown; the order then stays as it was.
    virtual bool set_order(const SortOrder& order) = 0;
    virtual void set_range(std::vector<RangeLimit> limits) = 0;
    // Walks rows in order from start, loading each into the buffer; visit returns false to stop.
    virtual void read(const Start& start, const std::function<bool(RowId)>& visit) = 0;
    // Loads that row into the buffer; false when it is gone.
    virtual bool load(RowId id) = 0;
    virtual std::optional<Value> value(std::string_view field) const = 0;
    // Sets a field of the buffer (a new row's range fields); false when the source cannot.
    virtual bool prime(std::string_view field, const Value& value) {
        (void)field;
        (void)value;
        return false;
    }
    // The stored row the buffer holds (after a load, insert or update), if any.
    virtual std::optional<RowId> buffer_row() const = 0;
    // Rows in the order's range, counted by the source itself; nullopt when it cannot (the
    // list then reads them).
    virtual std::optional<std::int64_t> count() { return std::nullopt; }
    // The order's values of the row in the buffer, as a visit of read() finds them.
    virtual std::vector<Value> order_values() const { return {}; }
    // The rows of the order's range before a row (its order values and id) and the rows in all,
    // counted without reading rows, so the buffers stay as they are; nullopt when the source
    // cannot count so.
    virtual std::optional<ListPlace> place(const std::vector<Value>& order, RowId id) {
        (void)order;
        (void)id;
        return std::nullopt;
    }
};

}  // namespace qal::framework
