#pragma once
// A data file kept in memory: named columns, keys kept in order, one record buffer. It serves
// lists over in-memory queues, tests and benchmarks, as a list's row source and a form's record.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/form_record.h"
#include "platform/framework/row_source.h"

namespace qal::framework {

class MemoryTable final : public RowSource, public FormRecord {
  public:
    struct Column {
        std::string name;
        Value initial;
    };
    struct Key {
        std::string name;   // "PRB:KEYSORTID"
        std::string order;  // order text of its fields: "+PRB:SortID"
        bool unique = false;
    };

    MemoryTable(std::string name, std::vector<Column> columns, std::vector<Key> keys = {},
                std::string auto_number = {});

    // Rows stored without key checks (bulk loads); keys are put in order when next read.
    RowId append(std::vector<Value> row);
    std::size_t size() const { return alive_count_; }
    // Loads the first row of the key whose leading fields equal values; false when none.
    bool fetch(std::string_view key, const std::vector<Value>& values);
    // The stored copy of a row's field, bypassing the buffer (another station's view).
    std::optional<Value> stored(RowId id, std::string_view field) const;
    void store(RowId id, std::string_view field, const Value& v);  // a write by another station
    void clear_buffer();

    // FormRecord
    std::string name() const override { return name_; }
    std::vector<std::string> field_names() const override;
    std::optional<Value> get(std::string_view field) const override;
    bool set(std::string_view field, const Value& v) override;
    void prime() override;
    SaveOutcome insert() override;
    SaveOutcome update() override;
    SaveOutcome remove() override;

    // RowSource
    bool set_order(const SortOrder& order) override;
    void set_range(std::vector<RangeLimit> limits) override;
    void read(const Start& start, const std::function<bool(RowId)>& visit) override;
    bool load(RowId id) override;
    std::optional<Value> value(std::string_view field) const override { return get(field); }
    std::optional<RowId> buffer_row() const override { return buffer_row_; }

  private:
    struct Part {
        std::size_t column;
        bool descending;
        bool upper;
    };
    struct Index {
        std::vector<Part> parts;
        bool unique = false;
        std::vector<RowId> rows;  // alive rows in order
        bool dirty = true;
    };
    std::optional<std::size_t> column(std::string_view field) const;
    std::optional<std::vector<Part>> parts_of(const std::vector<SortPart>& parts) const;
    int compare_rows(const std::vector<Part>& parts, RowId a, RowId b) const;
    int compare_key(const std::vector<Part>& parts, RowId a, const std::vector<Value>& key) const;
    void sort_index(Index& index) const;
    Index& active();
    bool in_range(RowId id) const;
    std::pair<std::size_t, std::size_t> bounds(const Index& index) const;
    std::size_t position(const Index& index, RowId id) const;  // lower bound of the row in the index
    const std::vector<Value>& row(RowId id) const { return rows_[static_cast<std::size_t>(id - 1)]; }
    std::optional<std::string> duplicate_key(std::optional<RowId> self) const;
    void index_insert(RowId id);
    void index_erase(RowId id);

    std::string name_;
    std::vector<Column> columns_;
    std::map<std::string, std::size_t> by_name_;
    std::vector<std::pair<std::string, Index>> keys_;
    Index dynamic_;        // an order text's order
    int active_key_ = -1;  // index into keys_, -1 the dynamic order
    std::vector<RangeLimit> range_;
    std::vector<std::vector<Value>> rows_;
    std::vector<bool> alive_;
    std::size_t alive_count_ = 0;
    std::optional<std::size_t> auto_number_;
    std::int64_t next_number_ = 1;
    std::vector<Value> buffer_;
    std::optional<RowId> buffer_row_;
    std::vector<Value> loaded_;  // the row as it was when loaded, to see others' changes
};

}  // namespace qal::framework
