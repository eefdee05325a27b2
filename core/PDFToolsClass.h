#pragma once
// One document of the PDF tools library: read (with a password), copy pages between documents,
// document information and viewer settings, protection, overlays, watermarks, bookmarks,
// annotations, optimisation and writing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PDFLibraryClass.h"
#include "platform/components/pdf_tools_lib.h"

namespace qal::core {

class PDFToolsClass final : public PDFLibraryClass {
  public:
    PDFToolsClass() = default;
    ~PDFToolsClass() override { Kill(); }

    int Init(std::optional<std::string_view> file_name = std::nullopt, bool wide_texts = false);
    void Release() override;

    int Read(std::string_view file_name, bool use_stored_name = false,
             std::optional<std::string_view> password = std::nullopt);
    int Write(std::string_view file_name, bool use_stored_name = false, int show = -1, int flags = 2,
              int keep = 1);
    int PageCount();
    int InsertPagesFrom(PDFToolsClass& source, int position, int first, int last);
    int Optimize(bool fonts, bool named_destinations, bool streams);

    int SetTitle(std::string_view text) { return SetInfo(0, text); }
    int SetSubject(std::string_view text) { return SetInfo(1, text); }
    int SetAuthor(std::string_view text) { return SetInfo(2, text); }
    int SetKeywords(std::string_view text) { return SetInfo(3, text); }
    int SetCreator(std::string_view text) { return SetInfo(4, text); }
    int SetSpecVersion(int version, int revision);
    int SetPageMode(int value);
    int SetPageLayout(int value);
    int SetViewerPreferences(int flags);

    int SetPassword(std::string_view user_password, std::string_view owner_password, int permissions,
                    int level);
    int EnableSecurity(int level, std::string_view user_password = {}, std::string_view owner_password = {});
    int EnableSecurityEx(int type, int level, int permissions, std::string_view first_password,
                         std::string_view second_password);
    int SetPermissions(int permissions, int level);

    int SetAnnotsInfo(const components::PXCp_AnnotsInfo& info);
    int AddWatermark(const components::PXCp_WatermarkRecord& record);
    int PlaceContents(std::string_view overlay_file, std::optional<std::string_view> password, int mode,
                      int value);

    int SignWithCertificate(int certificate, int page, const double rect[4], std::string_view a,
                            std::string_view b, std::string_view c, std::string_view d, int final_value);
    int SignWithPfxFile(std::string_view pfx_file, std::string_view pfx_password, int page,
                        const double rect[4], std::string_view a, std::string_view b, std::string_view c,
                        std::string_view d, int final_value);

    // Which overlay page (1-based) goes on each page of a document of `pages` pages; empty for
    // an unknown mode.
    static std::vector<int> OverlayPages(int pages, int overlay_pages, int mode);

    // The library document, for the lists that apply bookmarks and annotations.
    components::PXCp_Handle Handle() const { return handle<components::PxcDocument>(); }
    // Starts an operation: result 0, or -1 without a document.
    bool Begin();
    int Answer(std::int32_t library_answer, bool ok);

  private:
    int SetInfo(int kind, std::string_view text);
};

}  // namespace qal::core
