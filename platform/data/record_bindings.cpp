/*
 * Turns the names in an expression into values, trying a record buffer, then a global, then a
 * further set of bindings. The general lookup searches by name on each call. The per-expression
 * one sorts its names once, at construction, and leaves what it could not place to the general
 * one. Values are read at the call itself, so a result follows the row the buffer holds at that
 * moment.
 */
#include "platform/data/record_bindings.h"

#include <algorithm>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"

namespace qal::data {

std::optional<Value> RecordBindings::lookup(std::string_view name) const {
    const auto colon = name.find(':');
    if (colon != std::string_view::npos) {
        if (FileManager* m = find_file_manager(name.substr(0, colon)))
            if (auto v = m->Get(name)) return v;
    }
    // A prefixed name whose file or field gave nothing also arrives here, prefix and all, before
    // going on to the further bindings.
    if (auto v = global_value(name)) return v;
    return more_ ? more_->lookup(name) : std::nullopt;
}

ExpressionBindings::ExpressionBindings(const Expression& expression, std::span<FileManager* const> files,
                                       const Bindings* more)
    : more_(more), rest_(more) {
    for (const std::string& name : expression.names()) {
        const auto colon = name.find(':');
        if (colon == std::string::npos) {
            if (!global_value(name)) further_.push_back(name);
            continue;
        }
        FileManager* m = find_file_manager(std::string_view(name).substr(0, colon));
        // A name skipped here, or one with no such field below, is not lost: lookup hands it to
        // rest_.
        if (!m || std::find(files.begin(), files.end(), m) == files.end()) continue;
        int element = 0;
        const int f = find_element(m->file(), name, element);
        if (f >= 0) fields_.push_back({name, m, &m->file().fields[static_cast<std::size_t>(f)], element});
    }
}

std::optional<Value> ExpressionBindings::lookup(std::string_view name) const {
    // The buffer is asked for again on each call; only the field and the element number are
    // remembered.
    for (const Field& f : fields_)
        if (f.name == name)
            return f.field->codec->get(f.field->element(f.file->buffer(), f.element), *f.field);
    for (const std::string& n : further_)
        if (n == name) return more_ ? more_->lookup(name) : std::nullopt;
    return rest_.lookup(name);
}

}  // namespace qal::data
