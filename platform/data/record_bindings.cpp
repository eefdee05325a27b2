#include "platform/data/record_bindings.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"

namespace qal::data {

std::optional<Value> RecordBindings::lookup(std::string_view name) const {
    const auto colon = name.find(':');
    if (colon != std::string_view::npos) {
        if (FileManager* m = find_file_manager(name.substr(0, colon)))
            if (auto v = m->Get(name)) return v;
    }
    if (auto v = global_value(name)) return v;
    return more_ ? more_->lookup(name) : std::nullopt;
}

}  // namespace qal::data
