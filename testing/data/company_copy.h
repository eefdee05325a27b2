#pragma once
// A company made once, copied for each round of a benchmark that changes it: a round starts from
// the same rows on either backend.
#include <filesystem>
#include <string>

namespace qal::testing {

// folder (made) becomes a copy of the company in pristine: its rows on the PostgreSQL server of
// url under schema when url is given, else its SQLite files. False, the reason on standard
// error, when the copy is refused.
bool copy_company_for_run(const std::filesystem::path& pristine, const std::filesystem::path& folder,
                          const std::string& url, const std::string& schema);

// A copy's schema on the server, with every row in it, gone.
void drop_server_copy(const std::string& url, const std::string& schema);

}  // namespace qal::testing
