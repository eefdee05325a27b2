#pragma once
// What the SQL backends share about a file's table: its columns and quoted names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/field_table.h"

namespace qal::data::sql {

struct Column {
    std::uint16_t field;
    std::uint16_t element;
    std::string name;
};

// Columns of a file: one per field, one per element of an array field (Name_1, Name_2 ...).
const std::vector<Column>& columns_of(const FileDef& file);

// The columns of those fields (by index) alone, in the same order; every column when none.
std::vector<Column> columns_of(const FileDef& file, const std::vector<std::uint16_t>& fields);

// Index of the column of a field element in columns_of(file).
int column_index(const FileDef& file, int field, int element);

// An identifier in double quotes, inner quotes doubled.
std::string quote(std::string_view name);

}  // namespace qal::data::sql
