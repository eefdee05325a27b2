#pragma once
// The spreadsheet name of a column position (1 "A", 26 "Z", 27 "AA" ... 99 "CU"), as the suite's
// shared routine gives it; the export settings show it beside each column.
#include <cstdint>
#include <string>

namespace qal::paychecks {

// Empty for 0.
std::string GETCOLUMNNAME(std::uint8_t position);

}  // namespace qal::paychecks
