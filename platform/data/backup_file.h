#pragma once
// The one way a backup of a company database is written, on either backend: an embedded
// database made in the one whole-file writer's work file (owner-only from its first byte, never
// through a link), filled, closed and only then put in place as path. It holds every social
// security number of the company, so nobody else ever reads it.
#include <functional>
#include <string>

#include "platform/data/backend.h"

struct sqlite3;

namespace qal::data {

// fill writes the backup into the open embedded database it is given; the backup stands only when
// fill answers ok.
Outcome write_backup_file(const std::string& path, const std::function<Outcome(sqlite3* copy)>& fill);

}  // namespace qal::data
