#pragma once
// A data file as companies written before one of its keys was made unique hold it: the same
// table, that key allowing duplicates. Rows written through it are what such a company has.
// Kept static: the thread's write log refers to the declaration until the thread ends.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/data/field_table.h"

namespace qal::employees::testing {

template <std::size_t Keys>
struct OldGeneration {
    OldGeneration(const data::FileDef& now, std::string_view loose_key) : def(now) {
        std::copy(now.keys.begin(), now.keys.end(), keys.begin());
        for (auto& k : keys)
            if (k.name == loose_key) k.flags = data::kDuplicates;
        def.keys = keys;
        def.access = nullptr;
    }
    std::array<data::KeyDef, Keys> keys{};
    data::FileDef def;
};

}  // namespace qal::employees::testing
