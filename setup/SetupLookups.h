#pragma once
// What the set-up windows' look-ups share (their entries are the framework's look-ups).
#include <cstddef>
#include <string>

#include "platform/framework/lookup.h"

namespace qal::framework {
class WindowManager;
}

namespace qal::setup {

// G/L accounts (GLMaster): true when the account exists; it is then in GLM.
bool AccountExists(const std::string& account);

// An accrual distribution entry: its button (and F2) hands the entry's value to OfficeLookupPR in
// the mode given and puts back what it answers (unchanged when cancelled), cut to width when width
// is not 0; the focus goes back to the entry. A typed value stands as typed.
framework::Lookup DistributionLookup(framework::WindowManager& w, std::string entry, std::string button,
                                     std::string mode, std::size_t width = 0);

}  // namespace qal::setup
