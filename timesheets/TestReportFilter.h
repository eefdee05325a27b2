#pragma once
// ReportFilter read as the id of a saved definition: digits only, nothing else in the text.
// Whatever else a user typed into it (the "Test" window lets anyone change it) is no id, and is
// never handed to a query as text.
#include <cstdint>
#include <optional>

namespace qal::timesheets {

std::optional<std::uint32_t> ReportFilterID();

}  // namespace qal::timesheets
