#pragma once
// Opens a fresh, empty company database in a folder for a test. Every file this program declares
// is created once per process, in a template company; each later company starts as a copy of it,
// which is what creating the files again would give, at a fraction of the cost.
#include <filesystem>

#include "platform/data/backend.h"

namespace qal::testing {

// Puts an empty company database in `folder` (which must hold none yet) and opens the company
// there, as data::open_company does.
data::Outcome open_fresh_company(const std::filesystem::path& folder);

// Only the copy: `folder` then holds the empty database, not yet opened (for fixtures that
// open the company their own way, through sign_in).
bool copy_fresh_database(const std::filesystem::path& folder);

}  // namespace qal::testing
