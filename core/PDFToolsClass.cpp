/*
 * Wraps one document of the PDF library behind methods that return 0 or -1 and keep the library's
 * own code for LastResult. Init creates the document, Read or InsertPagesFrom fills it, and the
 * remaining methods change it, until Write or Release lets it go. The methods check through Begin
 * that a document is held and mostly finish through Answer. Page numbers count from 1 here and
 * from 0 in the library, so they are shifted just before a call.
 */
#include "core/PDFToolsClass.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/runtime/text.h"

namespace qal::core {

namespace lib = qal::components;

namespace {

// Room for a file name in UTF-16 with its terminator: the longest path the system takes.
constexpr std::size_t kNameBytes = 2 * (4096 + 1);
// Longer passwords are cut to this many bytes both when a document is protected and when one is
// opened, so an overlong password still matches itself.
constexpr std::size_t kPasswordMax = 255;

std::string password_text(std::string_view p) {
    std::string t = clip(p);
    if (t.size() > kPasswordMax) t.resize(kPasswordMax);
    return t;
}

}  // namespace

// Also clears the last result, so a code left by an earlier call is not taken for this one's.
// Without a document the result becomes -1.
bool PDFToolsClass::Begin() {
    last_result_ = 0;
    if (handle_ != nullptr) return true;
    last_result_ = -1;
    return false;
}

// The caller passes in the success test because it differs: some library calls succeed with any
// answer from 0 up, others only with exactly 0.
int PDFToolsClass::Answer(std::int32_t library_answer, bool ok) {
    last_result_ = library_answer;
    return ok ? 0 : -1;
}

// Refuses to run while a document is held, since replacing the handle would lose it.
int PDFToolsClass::Init(std::optional<std::string_view> file_name, bool wide_texts) {
    last_result_ = 0;
    if (handle_ != nullptr) {
        last_result_ = -1;
        return -1;
    }
    // Filled through a local, so handle_ stays null when the library reports an error.
    lib::PXCp_Handle doc = nullptr;
    std::int32_t r = lib::PXCp_Init(&doc);
    if (r < 0) return Answer(r, false);
    handle_ = doc;
    wide_texts_ = wide_texts;
    file_name_ = file_name ? clip(*file_name) : std::string();
    return Answer(r, true);
}

void PDFToolsClass::Release() {
    // After a Write that let the document go the handle is null, so it is not deleted twice.
    if (handle_ != nullptr) lib::PXCp_Delete(Handle());
    Clear();
}

int PDFToolsClass::Read(std::string_view file_name, bool use_stored_name,
                        std::optional<std::string_view> password) {
    if (!Begin()) return -1;
    // The new name is remembered, and a later Write can use it as the stored name.
    if (!use_stored_name) file_name_ = trim(file_name);
    std::u16string name;
    if (ToWide(file_name_, kNameBytes, name) != 0) return Answer(-1, false);
    std::int32_t r = lib::PXCp_ReadDocumentW(Handle(), name, 0);
    if (r == lib::PXCP_ERR_PROTECTED) {
        if (password) {
            std::string pw = password_text(*password);
            r = lib::PXCp_CheckPassword(Handle(), pw, static_cast<std::int32_t>(pw.size()));
            // Both 1 and 2 mean the password was accepted, so they are turned into the 0 that
            // counts as success here.
            if (r == 1 || r == 2) r = 0;
        }
        // A rejected password ends here and its code is returned. Every other case goes on to
        // finish the read, also when no password was given, and that answer then decides.
        if (r != lib::PXCP_ERR_PASSWORD) r = lib::PXCp_FinishReadDocument(Handle(), 0);
    }
    return Answer(r, r == 0);
}

int PDFToolsClass::Write(std::string_view file_name, bool use_stored_name, int show, int flags, int keep) {
    if (!Begin()) return -1;
    std::string name = clip(use_stored_name ? std::string_view(file_name_) : file_name);
    std::u16string wide;
    if (name.empty() || ToWide(name, kNameBytes, wide) != 0) return Answer(-1, false);
    std::int32_t r = lib::PXCp_WriteDocumentW(Handle(), wide, flags, keep);
    // A failed write keeps the handle even when keep is 0, so the caller can try again or release
    // it.
    if (r != 0) return Answer(r, false);
    if (keep == 0) handle_ = nullptr;  // the library let the document go
    last_result_ = r;
    // Nothing to open: the write alone decides, with or without a document kept.
    if (show == -1) return 0;
    // The viewer step is reached only with a document still held; after keep 0 a successful write
    // simply returns 0.
    if (handle_ == nullptr) return Answer(r, true);
    return OpenInViewer(show, false, true, name);
}

int PDFToolsClass::PageCount() {
    if (!Begin()) return -1;
    std::int32_t count = 0;
    std::int32_t r = lib::PXCp_GetPagesCount(Handle(), &count);
    last_result_ = r;
    // Returns the count itself, so -1 is the only sign of failure and 0 means a document without
    // pages.
    return r < 0 ? -1 : count;
}

// Copies pages first to last of the source; last -1 means up to its end, and position -1 leaves
// the place to the library. Any other position must be an existing page of this document, so an
// empty one accepts only -1.
int PDFToolsClass::InsertPagesFrom(PDFToolsClass& source, int position, int first, int last) {
    if (!Begin()) return -1;
    if (source.Handle() == nullptr || first < 1) return Answer(-1, false);
    int source_pages = source.PageCount();
    if (source_pages < 0) return Answer(source.LastResult(), false);
    if (last == -1) last = source_pages;
    if (last > source_pages || last < first) return Answer(-1, false);
    if (position != -1) {
        int pages = PageCount();
        if (position < 1 || position > pages) return Answer(-1, false);
    }
    // Pages 2 to 4 at position 3 become the range 1 to 3 at 2, while -1 is passed on unshifted.
    lib::PXCp_CopyPageRange range{first - 1, last - 1, position == -1 ? -1 : position - 1, 0};
    std::int32_t r = lib::PXCp_InsertPagesTo(source.Handle(), Handle(), &range, 1, 0);
    return Answer(r, r >= 0);
}

// The steps run in this order and stop at the first error, leaving earlier ones applied. With all
// three off it succeeds and changes nothing.
int PDFToolsClass::Optimize(bool fonts, bool named_destinations, bool streams) {
    if (!Begin()) return -1;
    if (fonts) {
        std::int32_t r = lib::PXCp_OptimizeFonts(Handle(), 0);
        if (r < 0) return Answer(r, false);
    }
    if (named_destinations) {
        std::int32_t r = lib::PXCp_OptimizeRemoveNamedDests(Handle());
        if (r < 0) return Answer(r, false);
    }
    if (streams) {
        std::int32_t r = lib::PXCp_OptimizeStreamCompression(Handle());
        if (r < 0) return Answer(r, false);
    }
    return 0;
}

int PDFToolsClass::SetInfo(int kind, std::string_view text) {
    if (!Begin()) return -1;
    // With wide texts the string goes through as given; otherwise it is clipped first.
    std::int32_t r = lib::PXCp_SetDocumentInfoW(Handle(), kind, Wide(wide_texts_ ? text : clip(text)));
    return Answer(r, r >= 0);
}

// Only the version reaches the library; the revision is accepted and ignored.
int PDFToolsClass::SetSpecVersion(int version, int /*revision*/) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_SetSpecVersion(Handle(), version);
    return Answer(r, r >= 0);
}

int PDFToolsClass::SetPageMode(int value) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_SetPageMode(Handle(), value);
    return Answer(r, r >= 0);
}

int PDFToolsClass::SetPageLayout(int value) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_SetPageLayout(Handle(), value);
    return Answer(r, r >= 0);
}

int PDFToolsClass::SetViewerPreferences(int flags) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_SetViewerPreferences(Handle(), flags);
    return Answer(r, r >= 0);
}

int PDFToolsClass::SetPassword(std::string_view user_password, std::string_view owner_password,
                               int permissions, int level) {
    // Security has to be on before permissions are set. If the second step fails, the passwords
    // set by the first remain.
    if (EnableSecurity(1, user_password, owner_password) != 0) return -1;
    return SetPermissions(permissions, level);
}

int PDFToolsClass::EnableSecurity(int level, std::string_view user_password,
                                  std::string_view owner_password) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_EnableSecurity(Handle(), level, password_text(user_password),
                                              password_text(owner_password));
    return Answer(r, r == 0);
}

int PDFToolsClass::EnableSecurityEx(int type, int level, int permissions, std::string_view first_password,
                                    std::string_view second_password) {
    if (!Begin()) return -1;
    // Types 2 and 3 fix the level at 128 and 256 whatever the caller passed; other types keep the
    // caller's value.
    if (type == 3) level = 256;
    if (type == 2) level = 128;
    // The library call takes the second password ahead of the first, so keep the order when
    // editing.
    std::int32_t r = lib::PXCp_EnableSecurityEx(Handle(), type, password_text(second_password),
                                                password_text(first_password));
    if (r != 0) return Answer(r, false);
    // Type 0 sets no permissions and is done here.
    if (type != 0) {
        r = lib::PXCp_SetPermissions(Handle(), level, permissions);
        return Answer(r, r >= 0);
    }
    return Answer(r, true);
}

int PDFToolsClass::SetPermissions(int permissions, int level) {
    if (!Begin()) return -1;
    // Level and permissions change places between this method and the library call; both are
    // integers, so the compiler would not notice a mix-up.
    std::int32_t r = lib::PXCp_SetPermissions(Handle(), level, permissions);
    return Answer(r, r >= 0);
}

int PDFToolsClass::SetAnnotsInfo(const lib::PXCp_AnnotsInfo& info) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_SetAnnotsInfo(Handle(), info);
    return Answer(r, r >= 0);
}

int PDFToolsClass::AddWatermark(const lib::PXCp_WatermarkRecord& record) {
    if (!Begin()) return -1;
    std::int32_t r = lib::PXCp_AddWatermark(Handle(), record);
    return Answer(r, r >= 0);
}

// Entry i names the overlay page, counted from 1, that goes on document page i + 1. For 5 pages
// and an overlay of 2, mode 0 gives 1, 2, mode 1 gives 1, 2, 2, 2, 2 and mode 2 gives 1, 2, 1, 2,
// 1. An unknown mode gives an empty list if the overlay is the shorter one.
std::vector<int> PDFToolsClass::OverlayPages(int pages, int overlay_pages, int mode) {
    std::vector<int> out;
    if (pages < 1 || overlay_pages < 1) return out;
    // With enough overlay pages the modes do not differ: each page gets the one with its own
    // number.
    if (overlay_pages >= pages) mode = 0;
    if (mode == 0) {
        for (int i = 0; i < std::min(pages, overlay_pages); ++i) out.push_back(i + 1);
    } else if (mode == 1 || mode == 2) {
        // Past the overlay's last page: mode 1 keeps its last page, mode 2 starts again.
        for (int i = 0; i < pages; ++i)
            out.push_back(i < overlay_pages ? i + 1 : (mode == 1 ? overlay_pages : i % overlay_pages + 1));
    }
    return out;
}

int PDFToolsClass::PlaceContents(std::string_view overlay_file, std::optional<std::string_view> password,
                                 int mode, int value) {
    if (!Begin()) return -1;
    int pages = PageCount();
    if (pages < 1) return Answer(last_result_, false);
    // The overlay is opened as a second document of its own and has to stay open until the
    // contents are placed.
    PDFToolsClass overlay;
    if (overlay.Init() != 0 || overlay.Read(overlay_file, false, password) != 0)
        return Answer(overlay.LastResult(), false);
    int overlay_pages = overlay.PageCount();
    if (overlay_pages < 1) return Answer(-1, false);
    std::vector<int> on = OverlayPages(pages, overlay_pages, mode);
    // An empty list here means the mode was unknown.
    if (on.empty()) return Answer(-1, false);
    std::vector<lib::PXCp_ContentPlacement> pairs;
    // Both numbers of a pair count from 0: the third page with overlay page 1 becomes 2 and 0.
    for (std::size_t i = 0; i < on.size(); ++i)
        pairs.push_back({static_cast<std::int32_t>(i), on[i] - 1, value});
    std::int32_t r = lib::PXCp_PlaceContents(Handle(), overlay.Handle(),
                                             static_cast<std::int32_t>(pairs.size()), pairs.data(), 0);
    return Answer(r, r >= 0);
}

int PDFToolsClass::SignWithCertificate(int certificate, int page, const double rect[4], std::string_view a,
                                       std::string_view b, std::string_view c, std::string_view d,
                                       int final_value) {
    if (!Begin()) return -1;
    // Page -1 stands for the last page. In an empty document, or when counting fails, the number
    // stays below 1 and nothing is signed.
    if (page == -1) page = PageCount();
    if (page < 1) return Answer(last_result_, false);
    std::int32_t r = lib::PXCp_SignDocumentW(Handle(), certificate, page - 1, rect, Wide(a), Wide(b), Wide(c),
                                             Wide(d), final_value);
    return Answer(r, r >= 0);
}

// Follows the same page rules as SignWithCertificate but takes the key from a file. Its password
// is passed whole, without the 255-byte cut applied to document passwords.
int PDFToolsClass::SignWithPfxFile(std::string_view pfx_file, std::string_view pfx_password, int page,
                                   const double rect[4], std::string_view a, std::string_view b,
                                   std::string_view c, std::string_view d, int final_value) {
    if (!Begin()) return -1;
    if (page == -1) page = PageCount();
    if (page < 1) return Answer(last_result_, false);
    std::int32_t r = lib::PXCp_SignDocumentUsingPFXW(Handle(), Wide(pfx_file), Wide(pfx_password), page - 1,
                                                     rect, Wide(a), Wide(b), Wide(c), Wide(d), final_value);
    return Answer(r, r >= 0);
}

}  // namespace qal::core
