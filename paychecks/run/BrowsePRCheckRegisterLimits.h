#pragma once
// What the check register's list and form share about its definitions (GLLimits rows of kind
// "PR Check Register").
#include <cstdint>
#include <optional>
#include <string_view>

namespace qal::paychecks {

// True when the definition in the GLLimits buffer is locked by another user who still exists.
bool register_locked_by_other_user();
// A copy of the definition ("Copy of " + title, owned by UserID, unlocked, dated today, without
// its lists); its id, or nullopt after telling the user why.
std::optional<std::uint32_t> duplicate_register_definition(std::uint32_t id);
// Adds the definition in the GLLimits buffer to UserID's favourites, telling the user either way.
bool add_register_favourite();
// Runs the register on the definition; preview is on again afterwards.
void print_register_definition(std::uint32_t id);
// Edits a list of the definition in the GLLimits buffer ("PRDed" or "EmployeeID").
void edit_register_list(std::string_view list);

}  // namespace qal::paychecks
