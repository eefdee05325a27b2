#pragma once
// GETCOLUMNNAME of the shared module: the spreadsheet name of a column position (1 "A", 26 "Z",
// 27 "AA" ... 99 "CU"), shown beside the columns of export and import layouts.
#include <cstdint>
#include <string>

namespace qal::siblings {

// Empty for 0.
std::string GETCOLUMNNAME(std::uint8_t position);
inline std::string column_name(int position) {
    return GETCOLUMNNAME(static_cast<std::uint8_t>(position < 0 ? 0 : position > 255 ? 255 : position));
}

}  // namespace qal::siblings
