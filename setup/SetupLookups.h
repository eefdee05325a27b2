#pragma once
// Look-up entries of the set-up windows: a code typed into an entry must name a row of another
// file; when none matches, that file's picker opens to select.
#include <functional>
#include <string>
#include <string_view>

namespace qal::setup {

// Calls a picker by name with the select request; true when a row was picked (it is then in
// the picker's record buffer). A picker missing from the procedure table picks nothing.
bool CallPicker(std::string_view procedure);

enum class Looked { Stands, Picked, Refused };

// The entry rule: a blank that is not required stands; a value that exists stands; otherwise
// the picker opens: a pick replaces the value, a cancel refuses it (the entry keeps its text).
Looked CheckEntry(bool blank, const std::function<bool()>& exists, std::string_view picker);

// G/L accounts (GLMaster, BROWSEGLMASTER).
bool AccountExists(const std::string& account);
// The entry rule for an account; a picked account replaces value.
Looked CheckAccount(std::string& value);
// The lookup button: the picker opens on the value; true when an account was picked into value.
bool PickAccount(std::string& value);

}  // namespace qal::setup
