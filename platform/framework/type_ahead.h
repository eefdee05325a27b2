#pragma once
// Type-ahead history of entry fields: what was accepted in an entry is offered again when the
// start of it is typed. Never kept for password entries nor for entries of personal data.
#include <string>
#include <string_view>
#include <vector>

namespace qal::framework {

class Control;

// Remembers the entry's text under its key (procedure name + control name).
void remember_typed(std::string_view key, const Control& entry);
// Earlier texts of that entry starting with prefix, newest first.
std::vector<std::string> typed_history(std::string_view key, std::string_view prefix);
void forget_typed_history();

}  // namespace qal::framework
