/*
 * Joins several PDF files into one. Start opens the list, AddFile tests each file by reading it
 * and notes its page count, and MergePdfFiles reads the files again and appends them to the first.
 * The noted counts give the page each file's bookmark points to.
 */
#include "core/PDFMergeListClass.h"

#include "core/PDFToolsClass.h"
#include "platform/runtime/files.h"

namespace qal::core {

namespace {

constexpr std::size_t kTextMax = 128;

// Keeps "no password given" apart from an empty password. The view points into the entry and is
// valid only as long as that entry is.
std::optional<std::string_view> password_of(const PDFMergeListClass::Entry& e) {
    if (e.password_omitted) return std::nullopt;
    return std::string_view(e.password);
}

}  // namespace

void PDFMergeListClass::Start(bool with_bookmarks) {
    entries_.clear();
    with_bookmarks_ = with_bookmarks;
    active_ = true;
}

int PDFMergeListClass::AddFile(std::string_view file_name, std::optional<std::string_view> password,
                               std::optional<std::string_view> title) {
    std::string name = long_path(file_name);
    if (!active_ || name.empty() || !file_exists(name) || folder_exists(name)) return -1;
    Entry e;
    e.file_name = name;
    e.password_omitted = !password.has_value();
    if (password) e.password = std::string(password->substr(0, kTextMax));
    if (title) e.title = std::string(title->substr(0, kTextMax));
    PDFToolsClass tools;
    tools.Init();
    // Reads with the shortened password, the same one MergePdfFiles will use. A file that can't be
    // read is not listed.
    int answer = tools.Read(e.file_name, false, password_of(e));
    if (answer == 0) {
        e.page_count = tools.PageCount();
        entries_.push_back(std::move(e));
    }
    return answer;
}

void PDFMergeListClass::Clear(bool delete_files) {
    if (!active_) return;
    if (delete_files)
        for (const Entry& e : entries_) (void)remove_file(e.file_name);
    // The files themselves are deleted only on request, and a deletion that fails is ignored.
    entries_.clear();
    active_ = false;
}

int PDFMergeListClass::MergePdfFiles(std::string_view output_file) {
    if (!active_ || entries_.empty()) return -1;
    PDFBookmarkListClass bookmarks;
    PDFToolsClass destination;
    destination.Init();
    auto add_bookmark = [&](const Entry& e, int first_page) {
        if (with_bookmarks_ && !e.title.empty()) bookmarks.Add(e.title, 1, first_page);
    };

    std::size_t next = 0;
    int total = 0;
    const Entry& first = entries_[next++];
    if (destination.Read(first.file_name, false, password_of(first)) != 0) return destination.LastResult();
    add_bookmark(first, 1);
    total += first.page_count;

    while (next < entries_.size()) {
        const Entry& e = entries_[next++];
        PDFToolsClass piece;
        piece.Init();
        if (piece.Read(e.file_name, false, password_of(e)) != 0) return piece.LastResult();
        if (destination.InsertPagesFrom(piece, -1, 1, -1) != 0) return destination.LastResult();
        // Total still excludes this file: with files of 3, 5 and 2 pages the bookmarks go to pages
        // 1, 4 and 9. A file must not change its page count after AddFile.
        add_bookmark(e, total + 1);
        total += e.page_count;
    }
    // Every entry is taken into the document; the list keeps them for Clear to delete.
    int answer = destination.Optimize(true, true, true);
    if (answer != 0) return answer;
    // Runs even if no entry had a title, and then just removes the bookmarks the document holds.
    // It has to come before Write to be in the output.
    if (with_bookmarks_) bookmarks.Apply(destination);
    return destination.Write(long_path(output_file), false, -1, 2, 1);
}

}  // namespace qal::core
