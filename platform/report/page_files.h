#pragma once
// Names and removal of page files, and the pages a report wrote kept in memory beside them.
#include <cstdint>
#include <memory>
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
// Removes the files and the pages kept of them, and lets go of the pages spilled.
void delete_page_files(std::span<const std::string> files);

// The pages of one report appended to one file of the page folder, its owner's alone from its
// making, instead of a file a page: the page folder's run folder takes it when a run is killed, and
// it is removed once the report and its last page named are let go. A page is named
// "<file>#<n>", a name no file has, that the page reader takes as it takes a page file's.
class PageSpill;
// nullptr when no file could be made (errno says why).
std::shared_ptr<PageSpill> open_page_spill();
// The name of the page appended; "" when it could not be written whole, err saying why.
std::string spill_page(const std::shared_ptr<PageSpill>& spill, std::span<const std::uint8_t> bytes,
                       int& err);
bool is_spilled_page(const std::string& name);
// Bytes written over a spilled page's own at offset; false, err saying why, when they were not.
bool patch_spilled_page(const std::string& name, std::size_t offset, std::span<const std::uint8_t> bytes,
                        int& err);
// Up to limit bytes of the spilled page; nullopt when the name is no spilled page or it was let go.
std::optional<std::vector<std::uint8_t>> spilled_page(const std::string& name, std::size_t limit);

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
