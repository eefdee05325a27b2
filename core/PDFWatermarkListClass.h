#pragma once
// Watermarks to put on a finished document: definitions, and placements of a one-page
// definition on further pages (made from page marks).
#include <cstdint>
#include <string>
#include <vector>

namespace qal::core {

class PDFToolsClass;

class PDFWatermarkListClass final {
  public:
    static constexpr std::int32_t kOnePage = 5;  // placement mode: on one page only

    struct Definition {
        std::uint8_t kind = 0;  // 0 text, 1 image
        std::int32_t mode = 0;
        std::int32_t page = 0;  // -1 the last page; mode 5 with page 0 waits for a page mark
        std::string font;       // up to 127; "1" to "13" name a standard font
        std::string text;       // the text, or the image file; up to 255
        double x = 0, y = 0, font_size = 48, angle = 0, width = 0, height = 0;
        std::int32_t color = 0x808080, opacity = 50, behind = 0;
    };

    void Add(const Definition& d) { definitions_.push_back(d); }
    int Count() const { return static_cast<int>(definitions_.size()); }
    // Copies one-page definition number (1-based) onto a page.
    void Place(int number, std::int32_t page);
    void Apply(PDFToolsClass& document) const;
    void Dispose();
    const std::vector<Definition>& Placements() const { return placements_; }

    // The font a watermark is drawn with.
    static std::string FontName(const std::string& font);

  private:
    void ApplyOne(PDFToolsClass& document, const Definition& d) const;
    std::vector<Definition> definitions_;
    std::vector<Definition> placements_;
};

}  // namespace qal::core
