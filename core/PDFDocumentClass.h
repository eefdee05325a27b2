#pragma once
// One document of the PDF creation library: the batch documents of a PDF run are built with it,
// one page per page-file image, and written to a file.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/PDFLibraryClass.h"

namespace qal::components {
struct PxcCreateDocument;
struct PxcCreatePage;
}  // namespace qal::components

namespace qal::core {

// Units of page measures, as the report writer numbers them.
inline constexpr int kUnitThousandths = 31773;
inline constexpr int kUnitMillimetres = 31772;
inline constexpr int kUnitPoints = 31774;
// A measure in the unit converted to points; another unit leaves it as it is.
double to_points(int unit, double value);

class PDFDocumentClass final : public PDFLibraryClass {
  public:
    PDFDocumentClass() = default;
    ~PDFDocumentClass() override { Kill(); }

    virtual int Create(std::optional<std::string_view> name = std::nullopt, int option = 0);
    void Release() override;

    int SetAnnotationDefaults(int v1, int v2, int v3, int v4, int v5, int v6, int v7);
    int SetCompression(int enabled, int c1, int c2, int c3, int c4, int c5, int c6);
    int EnableLinkAnalyzer(int on);
    int SetEmbeddingOptions(int o1, int o2, int o3);
    int ClearNoEmbedList();
    int SetFontEmbedding(std::string_view font_name, int mode);

    // kind 0 title, 1 subject, 2 author, 3 keywords, 4 creator.
    int SetDocumentInfo(int kind, std::string_view text);
    // 0x14 (PDF 1.4) or 0x15 (1.5).
    int SetSpecVersion(int version);

    int AddImage(std::string_view file_name);
    int ImageCount() const { return image_count_; }
    // Image number n (1-based) of the last file added; -1 outside 1 to the count.
    std::int32_t ImageId(int n) const;

    int SetPageSize(int landscape, int unit, double width, double height, double value3, double value4);
    int AddPage();
    int AddSizedPage(int landscape, int unit, double width, double height, double value3, double value4);
    int PlaceImage(int n, double x, double y, double width, double height);
    int EndPage();
    // Before the first page: pages go into the file as they end, and Write(name) completes it.
    int StreamInto(std::string_view name);
    // extra other than -1 adds 8 to the flags.
    int Write(std::string_view name, bool use_stored_name = false, int flags = 0, int extra = -1);

    bool HasDocument() const { return handle_ != nullptr; }
    bool Landscape() const { return landscape_; }
    double PageWidth() const { return page_width_; }
    double PageHeight() const { return page_height_; }
    void SetTopDown(bool on) { top_down_ = on; }

  private:
    bool Begin();
    int Answer(std::int32_t library_answer, bool ok);
    void FreeImages();

    components::PxcCreateDocument* Document() const { return handle<components::PxcCreateDocument>(); }
    int image_count_ = 0;
    std::int32_t* image_list_ = nullptr;
    bool page_size_set_ = false;
    bool landscape_ = false;
    double page_width_ = 0, page_height_ = 0;
    double value3_ = 0, value4_ = 0;
    components::PxcCreatePage* current_page_ = nullptr;
};

}  // namespace qal::core
