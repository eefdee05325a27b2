/*
 * Lays out a file's fields as table columns, with array fields spread over several, and quotes
 * names for SQL. The full layout is built once per file and shared by all threads; the subset and
 * index functions rely on its order.
 */
#include "platform/data/sql_columns.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace qal::data::sql {

const std::vector<Column>& columns_of(const FileDef& file) {
    // Asked for on every row loaded: the last file's columns are kept by each thread (the cache below
    // never drops an entry, so they stay where they are).
    thread_local const FileDef* last_file = nullptr;
    thread_local const std::vector<Column>* last_columns = nullptr;
    if (last_file == &file) return *last_columns;
    static std::mutex mutex;
    static std::unordered_map<const FileDef*, std::vector<Column>> cache;
    std::lock_guard lock(mutex);
    auto [it, added] = cache.try_emplace(&file);
    // Filled under the lock by the first caller, so no other thread sees a partial list.
    if (added) {
        for (std::size_t f = 0; f < file.fields.size(); ++f) {
            const FieldDef& fd = file.fields[f];
            for (int e = 0; e < fd.dim; ++e) {
                std::string name(fd.name);
                // Elements count from 0 but names from 1: a field X with dim 3 gives X_1, X_2 and
                // X_3.
                if (fd.dim > 1) name += "_" + std::to_string(e + 1);
                it->second.push_back(
                    {static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(e), std::move(name)});
            }
        }
    }
    last_file = &file;
    last_columns = &it->second;
    return it->second;
}

std::vector<Column> columns_of(const FileDef& file, const std::vector<std::uint16_t>& fields) {
    const auto& all = columns_of(file);
    if (fields.empty()) return all;
    std::vector<Column> out;
    // Walking the table's columns keeps their order and drops repeats in the request.
    for (const Column& c : all)
        if (std::find(fields.begin(), fields.end(), c.field) != fields.end()) out.push_back(c);
    return out;
}

int column_index(const FileDef& file, int field, int element) {
    int index = 0;
    // With dims 1, 3, 1, element 2 of field 1 is column 1 + 2 = 3.
    for (int f = 0; f < field; ++f) index += file.fields[static_cast<std::size_t>(f)].dim;
    return index + element;
}

std::string quote(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace qal::data::sql
