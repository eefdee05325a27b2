#pragma once
// The PDF files that make one output file, joined in list order by MergePdfFiles.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PDFBookmarkListClass.h"

namespace qal::core {

class PDFMergeListClass final {
  public:
    struct Entry {
        std::string file_name;
        std::int32_t page_count = 0;
        bool password_omitted = true;
        std::string password;  // up to 128
        std::string title;     // up to 128; with bookmarks, the file's bookmark
    };

    void Start(bool with_bookmarks);
    // Refused (-1) when the list is not active or the file does not exist; otherwise the file's
    // read answer (0 = added).
    int AddFile(std::string_view file_name, std::optional<std::string_view> password = std::nullopt,
                std::optional<std::string_view> title = std::nullopt);
    void Clear(bool delete_files);
    void Dispose() { Clear(false); }
    // Joins the files into output_file: 0, or -1 / the library's answer of the step that failed.
    int MergePdfFiles(std::string_view output_file);

    bool Active() const { return active_; }
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    bool active_ = false;
    bool with_bookmarks_ = false;
    std::vector<Entry> entries_;
};

}  // namespace qal::core
