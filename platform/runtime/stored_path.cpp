#include "platform/runtime/stored_path.h"

namespace qal {

std::string path_unfit(std::string_view path, std::size_t width) {
    if (path.size() <= width) return {};
    return "The path " + std::string(path) + " is longer than the " + std::to_string(width) +
           " characters this field keeps.";
}

}  // namespace qal
