#pragma once
// Names and removal of page files, and the pages a report wrote kept in memory beside them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qal::report {

// The folder every page file of this process goes in, ending in "/": a RunFolder of the user's
// private folder, removed when the process ends, and by the next process when it was killed.
// "" when none can be made.
std::string page_file_folder();
// A new, empty file with a unique name and the ".wmf" extension in that folder; the report's
// default page-file naming. "" when no file could be made.
std::string unique_page_file_name(int page);
// The same, left open for writing: its descriptor, or -1 (and name empty) when none was made.
int open_unique_page_file(int page, std::string& name);
// Removes the files and the pages kept of them.
void delete_page_files(std::span<const std::string> files);

// A page just written to its file, kept in memory as well (up to 4 MB of pages in all,
// the oldest let go first), so that the preview, printing and the PDF read it without opening
// the file again. A kept page stands for its file only while the file is the one written (the
// same file, size and time of change); once it is not, the file is read.
void keep_page(const std::string& file, std::span<const std::uint8_t> bytes);
// Bytes written over a kept page's own at offset, as they were written to its file.
void patch_kept_page(const std::string& file, std::size_t offset, std::span<const std::uint8_t> bytes);
// Up to limit bytes of the page kept for the file; nullopt when none is kept or the file changed.
std::optional<std::vector<std::uint8_t>> kept_page(const std::string& file, std::size_t limit);
void forget_kept_pages(std::span<const std::string> files);
// Bytes of the pages kept now; for tests.
std::size_t kept_page_bytes();

}  // namespace qal::report
