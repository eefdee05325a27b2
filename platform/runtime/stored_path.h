#pragma once
// The one rule for a path kept in a field of fixed width (a definition's file name, the report
// writer's layout file and folder, a stored attachment's name): kept whole or refused, since a
// path cut short names another file, or a folder nobody chose.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/text.h"

namespace qal {

// "" when path fits a field of width characters (bytes, as the field counts them); otherwise the
// sentence naming the path and the width.
std::string path_unfit(std::string_view path, std::size_t width);

// The path put in field when it fits; otherwise the field keeps what it had and why says so.
template <std::size_t N>
bool keep_path(FixedString<N>& field, std::string_view path, std::string& why) {
    why = path_unfit(path, N);
    if (!why.empty()) return false;
    field = path;
    return true;
}

}  // namespace qal
