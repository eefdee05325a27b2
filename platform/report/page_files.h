#pragma once
// Names and removal of page files.
//
// Page files live in a folder of the process's own under the temporary folder: made on first use
// with an unguessable name, readable by its owner only, removed when the process ends. A page file
// deleted there is emptied and kept as a spare, and the next page file takes it over by rename:
// allocating and freeing inodes in a busy temporary folder was most of what page files cost. The
// deleted page's name is gone all the same, and a spare never holds an earlier page's text.
#include <span>
#include <string>
#include <string_view>

namespace qal::report {

// A new, empty file with a unique name and the ".wmf" extension in the page-file folder; the
// report's default page-file naming. "" when no file could be made.
std::string unique_page_file_name(int page);
// Makes the page file `name` (a file name without folder) in the page-file folder of the current
// temporary folder, new, empty and owner-only; its path, or "" with err set (EEXIST: the name is
// taken, try another).
std::string create_page_file(std::string_view name, int& err);
// The page-file folder of the current temporary folder, made if need be; "" when it cannot be.
std::string page_file_folder();
// Removes the files; page files of the page-file folder are kept as spares.
void delete_page_files(std::span<const std::string> files);

}  // namespace qal::report
