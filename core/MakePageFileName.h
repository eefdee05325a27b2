#pragma once
// Names one page file of a report in the process's page folder (report::page_file_folder(), the
// user's own) and creates it empty, so the name is
// taken on disk. Reports install it as their page-file naming routine. "" when no file could be
// made (the temporary folder missing or full).
#include <string>

namespace qal::core {

std::string MakePageFileName(int page);
// The name last made by any thread.
std::string last_page_file_name();

}  // namespace qal::core
