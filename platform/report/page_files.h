#pragma once
// Names and removal of page files.
#include <span>
#include <string>

namespace qal::report {

// A new, empty file with a unique name and the ".wmf" extension in the temporary folder; the
// report's default page-file naming.
std::string unique_page_file_name(int page);
void delete_page_files(std::span<const std::string> files);

}  // namespace qal::report
