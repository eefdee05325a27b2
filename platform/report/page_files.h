#pragma once
// Names and removal of page files.
#include <span>
#include <string>

namespace qal::report {

// The folder every page file of this process goes in, ending in "/": a RunFolder of the user's
// private folder, removed when the process ends, and by the next process when it was killed.
// "" when none can be made.
std::string page_file_folder();
// A new, empty file with a unique name and the ".wmf" extension in that folder; the report's
// default page-file naming. "" when no file could be made.
std::string unique_page_file_name(int page);
void delete_page_files(std::span<const std::string> files);

}  // namespace qal::report
