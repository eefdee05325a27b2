#pragma once
// The PDF tools library: reads, joins, completes, protects and writes PDF documents. Calls answer
// 0 (or a positive value) for success and a negative code for failure, as the module's wrapper
// expects. Protection is always AES-256, whatever level is asked for.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::components {

struct PxcDocument;
using PXCp_Handle = PxcDocument*;

// Answers of the library.
inline constexpr std::int32_t PXCP_OK = 0;
inline constexpr std::int32_t PXCP_ERR_PROTECTED =
    static_cast<std::int32_t>(0x820F27ADu);                                                // needs a password
inline constexpr std::int32_t PXCP_ERR_PASSWORD = static_cast<std::int32_t>(0x820F27AAu);  // wrong password
inline constexpr std::int32_t PXCP_ERR_HANDLE = static_cast<std::int32_t>(0x820F0001u);    // no document
inline constexpr std::int32_t PXCP_ERR_FILE = static_cast<std::int32_t>(0x820F0002u);  // cannot read or write
inline constexpr std::int32_t PXCP_ERR_ARGUMENT =
    static_cast<std::int32_t>(0x820F0003u);  // bad value or range
inline constexpr std::int32_t PXCP_ERR_NOT_READ =
    static_cast<std::int32_t>(0x820F0004u);  // read not completed
inline constexpr std::int32_t PXCP_ERR_UNSUPPORTED = static_cast<std::int32_t>(0x820F0005u);  // signing

// A page range to copy: zero-based first and last source page, the zero-based page before which
// they go (-1 = at the end), and flags.
struct PXCp_CopyPageRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t insert_before = -1;
    std::int32_t flags = 0;
};

// One overlay placement: zero-based target and overlay page and a value (0 = over the content,
// 1 = under it).
struct PXCp_ContentPlacement {
    std::int32_t target_page = 0;
    std::int32_t overlay_page = 0;
    std::int32_t value = 0;
};

// Bookmark record: kind 126 = UTF-16 title (given as UTF-8 here), 125 = ANSI title.
struct PXCp_BookmarkRecord {
    std::int32_t size = 96;
    std::int32_t text_kind = 125;
    std::string title;
    std::int32_t values[5] = {0, 0, 0, 0, 0};
    std::int32_t page = 0;  // zero-based
    double reals[5] = {0, 0, 0, 0, 0};
    std::int32_t extra[2] = {0, 0};
};
// Relations of a new bookmark to its parent (0 = the top level), or the item it follows.
inline constexpr std::int32_t PXCP_BM_FIRST = 4;
inline constexpr std::int32_t PXCP_BM_FIRST_CHILD = 5;
inline constexpr std::int32_t PXCP_BM_LAST_CHILD = 6;

// Watermark record. kind 0 text, 1 image (text holds the image file).
struct PXCp_WatermarkRecord {
    std::int32_t size = 1280;
    std::int32_t kind = 0;
    std::string font;
    std::string text;     // UTF-8
    double x = 0, y = 0;  // points from the page's left and bottom edge
    double font_size = 48;
    double angle = 0;  // degrees
    double width = 0, height = 0;
    std::int32_t color = 0x808080;  // 0xRRGGBB
    std::int32_t opacity = 50;      // percent
    std::int32_t first_page = 0;    // zero-based range, -1 last = to the document's end
    std::int32_t last_page = -1;
    std::int32_t behind = 0;  // 1 under the page's content
};

// Annotation appearance defaults.
struct PXCp_AnnotsInfo {
    std::int32_t size = 36;
    std::int32_t color = 0xFFFF00;
    std::int32_t border_width = 1;
    std::int32_t border_style = 0;
    std::int32_t opacity = 100;
    std::int32_t flags = 0;
    std::int32_t values[3] = {0, 0, 0};
};

struct PXCp_Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

std::int32_t PXCp_Init(PXCp_Handle* doc, std::string_view key = {}, std::string_view dev_code = {});
std::int32_t PXCp_Delete(PXCp_Handle doc);

std::int32_t PXCp_ReadDocumentW(PXCp_Handle doc, std::u16string_view file, std::int32_t flags);
// 1 user password, 2 owner password, PXCP_ERR_PASSWORD when neither.
std::int32_t PXCp_CheckPassword(PXCp_Handle doc, std::string_view password, std::int32_t length);
std::int32_t PXCp_FinishReadDocument(PXCp_Handle doc, std::int32_t flags);
std::int32_t PXCp_WriteDocumentW(PXCp_Handle doc, std::u16string_view file, std::int32_t flags,
                                 std::int32_t keep);

std::int32_t PXCp_GetPagesCount(PXCp_Handle doc, std::int32_t* count);
std::int32_t PXCp_InsertPagesTo(PXCp_Handle source, PXCp_Handle target, const PXCp_CopyPageRange* ranges,
                                std::int32_t range_count, std::int32_t flags);

// kind 0 title, 1 subject, 2 author, 3 keywords, 4 creator.
std::int32_t PXCp_SetDocumentInfoW(PXCp_Handle doc, std::int32_t kind, std::u16string_view text);
// 0x14 is PDF 1.4, 0x17 PDF 1.7.
std::int32_t PXCp_SetSpecVersion(PXCp_Handle doc, std::int32_t version);
std::int32_t PXCp_SetPageMode(PXCp_Handle doc, std::int32_t mode);
std::int32_t PXCp_SetPageLayout(PXCp_Handle doc, std::int32_t layout);
std::int32_t PXCp_SetViewerPreferences(PXCp_Handle doc, std::int32_t flags);

// An empty owner password becomes a random one that is not kept.
std::int32_t PXCp_EnableSecurity(PXCp_Handle doc, std::int32_t level, std::string_view user_password,
                                 std::string_view owner_password);
// type 0 turns protection off; any other type turns it on.
std::int32_t PXCp_EnableSecurityEx(PXCp_Handle doc, std::int32_t type, std::string_view user_password,
                                   std::string_view owner_password);
// The permission bits of a PDF's /P entry (4 print, 8 modify, 16 copy, 32 annotate, 256 fill forms,
// 512 accessibility, 1024 assemble, 2048 print in high quality).
std::int32_t PXCp_SetPermissions(PXCp_Handle doc, std::int32_t level, std::int32_t permissions);

std::int32_t PXCp_OptimizeFonts(PXCp_Handle doc, std::int32_t flags);
std::int32_t PXCp_OptimizeRemoveNamedDests(PXCp_Handle doc);
std::int32_t PXCp_OptimizeStreamCompression(PXCp_Handle doc);

std::int32_t PXCp_PlaceContents(PXCp_Handle doc, PXCp_Handle overlay, std::int32_t count,
                                const PXCp_ContentPlacement* placements, std::int32_t flags);
std::int32_t PXCp_AddWatermark(PXCp_Handle doc, const PXCp_WatermarkRecord& watermark);

std::int32_t PXCp_BMDeleteAllItems(PXCp_Handle doc);
std::int32_t PXCp_BMInsertItem(PXCp_Handle doc, std::int32_t parent, std::int32_t relation,
                               std::int32_t* item, const PXCp_BookmarkRecord& record);
// The titles and pages of the document's bookmarks as "title@page" lines, depth shown by two
// blanks per level; for checking.
std::string PXCp_BMDescribe(PXCp_Handle doc);

std::int32_t PXCp_SetAnnotsInfo(PXCp_Handle doc, const PXCp_AnnotsInfo& info);
std::int32_t PXCp_AddTextAnnotationW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                     std::u16string_view title, std::u16string_view contents,
                                     std::int32_t icon, const PXCp_AnnotsInfo& info);
std::int32_t PXCp_AddLink(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect, std::string_view uri,
                          const PXCp_AnnotsInfo& info);
std::int32_t PXCp_AddLineAnnotationW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                     std::u16string_view title, std::u16string_view contents, double x1,
                                     double y1, double x2, double y2, std::int32_t start_style,
                                     std::int32_t end_style, const PXCp_AnnotsInfo& info);
std::int32_t PXCp_AddLaunchActionW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                   std::u16string_view file, std::u16string_view parameters,
                                   const PXCp_AnnotsInfo& info);
std::int32_t PXCp_AddGotoAction(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                std::int32_t target_page, std::int32_t view, const PXCp_AnnotsInfo& info);
std::int32_t PXCp_Add3DAnnotationW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                   std::string_view data, const PXCp_AnnotsInfo& info);

// Signing is not offered: both answer PXCP_ERR_UNSUPPORTED.
std::int32_t PXCp_SignDocumentW(PXCp_Handle doc, std::int32_t certificate, std::int32_t page,
                                const double rect[4], std::u16string_view a, std::u16string_view b,
                                std::u16string_view c, std::u16string_view d, std::int32_t final_value);
std::int32_t PXCp_SignDocumentUsingPFXW(PXCp_Handle doc, std::u16string_view pfx_file,
                                        std::u16string_view password, std::int32_t page, const double rect[4],
                                        std::u16string_view a, std::u16string_view b, std::u16string_view c,
                                        std::u16string_view d, std::int32_t final_value);

// UTF-8 and UTF-16 conversions; invalid input gives an empty answer.
std::u16string utf8_to_utf16(std::string_view s);
std::string utf16_to_utf8(std::u16string_view s);

}  // namespace qal::components
