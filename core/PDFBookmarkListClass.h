#pragma once
// Bookmarks to write into a finished document, as a list in document order; each entry's level
// gives its depth (1 = top).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qal::core {

class PDFToolsClass;

class PDFBookmarkListClass final {
  public:
    struct Entry {
        std::string title;  // up to 512 characters
        std::int32_t level = 1;
        std::array<std::int32_t, 5> values{};
        std::int32_t page = 0;  // 1-based; 0 = not placed yet
        std::array<double, 5> reals{};
        std::array<std::int32_t, 2> extra{};
    };

    void SetDefaults(std::int32_t value, const std::array<double, 5>& reals);
    void Add(std::string_view title, std::int32_t level, std::int32_t page);
    // Places entry number (1-based) on a page: the first time in place, later as a copy.
    void Set(int number, std::int32_t page, std::optional<std::string_view> title);
    int Count() const { return static_cast<int>(entries_.size()); }
    const Entry& At(int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }
    void Clear() { entries_.clear(); }
    void Dispose() { Clear(); }
    // Replaces the document's bookmarks with the list's. Failures are kept in the document only.
    void Apply(PDFToolsClass& document) const;

  private:
    std::int32_t default_value_ = 0;
    std::array<double, 5> default_reals_{};
    std::vector<Entry> entries_;
};

}  // namespace qal::core
