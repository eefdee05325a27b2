#pragma once
// What the set-up windows' look-ups share (their entries are the framework's look-ups).
#include <string>

namespace qal::setup {

// G/L accounts (GLMaster): true when the account exists; it is then in GLM.
bool AccountExists(const std::string& account);

}  // namespace qal::setup
