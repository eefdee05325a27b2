#pragma once
// The host's stand-in for the suite's company set-up: an empty company an office starts from.
#include <string>

namespace qal::host {

// Makes an empty company in folder (new, or empty and the user's own): the module's files, the
// federal tax tables, and its administrator ADM, who signs in first and adds the clerks. With a
// PostgreSQL URL its data is kept on that server, in a schema named after the folder that must
// hold no company yet. A refused or failed command leaves the folder as it found it. Answers 0 on
// success.
int new_company(const std::string& folder, const std::string& postgres_url = {});

}  // namespace qal::host
