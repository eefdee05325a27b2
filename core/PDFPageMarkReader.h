#pragma once
// Marks a report printed into its pages as ordinary text: a text that begins with a known prefix
// is blanked on the page and becomes a bookmark, annotation or watermark placement, or the split
// point between output files. Page files are read through the report engine's reader.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qal::core {

class PDFPageMarkReader final {
  public:
    enum Kind : std::int32_t { AllTexts = 0, Bookmark = 1, Annotation = 2, Watermark = 3, Split = 4 };

    struct Prefix {
        std::int32_t kind = 0;
        std::int32_t value = 0;
        std::string text;  // up to 20
    };
    struct Mark {
        std::int32_t kind = 0;
        std::int32_t page = 0;
        double x = 0, y = 0;  // points from the page's left and bottom edge
        double r1 = 0, r2 = 0;
        double page_width = 0, page_height = 0;
        std::int32_t value = 0;
        std::string prefix;
        std::string text;  // up to 511
    };

    void AddPrefix(std::int32_t kind, std::int32_t value, std::string_view text);
    void ClearPrefixes() { prefixes_.clear(); }
    void SetAllTexts(bool on) { all_texts_ = on; }
    bool LooksForMarks() const { return all_texts_ || !prefixes_.empty(); }

    int MarkCount() const { return static_cast<int>(marks_.size()); }
    // 0 and the mark, or -1 when n is outside 1 to the count.
    int GetMark(int n, Mark& mark);
    const std::vector<Mark>& Marks() const { return marks_; }
    void ClearMarks() { marks_.clear(); }
    const std::string& SplitText() const { return split_text_; }

    // Reads the page file's header: width and height in points when they are 0, and the marks of
    // its texts when marks are looked for (blanking them in the file). -1 when it is no page file.
    int ReadWmfPageSize(const std::string& page_file, int page_number, double& width, double& height);

  private:
    // The record's text as it is to stay in the file, or the text unchanged when it is no mark.
    std::string Match(std::string_view text, int page, double x, double y, double width, double height);

    std::vector<Prefix> prefixes_;
    std::vector<Mark> marks_;
    int last_read_ = 0;
    bool all_texts_ = false;
    std::string split_text_;  // up to 270
};

}  // namespace qal::core
