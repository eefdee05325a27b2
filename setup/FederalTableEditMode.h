#pragma once
// The hidden edit mode of the federal withholding tables: one switch for the whole process, off
// when the module loads, turned by the chord on the Federal Taxes tab of the payroll options
// window. While it is off, federal tables and their lines cannot be added, changed or deleted.
#include <cstdint>

namespace qal::setup {

inline std::uint8_t FederalTableEditMode = 0;

}  // namespace qal::setup
