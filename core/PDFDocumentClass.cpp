/*
 * Builds a new PDF through the creation library, one page at a time. Create opens the document; a
 * page size must be set before AddPage, and PlaceImage and EndPage need the page that AddPage
 * opened. AddImage loads the images of one file, and PlaceImage refers to them by number. Nearly
 * every operation starts with Begin, which refuses to work without a document, and ends with
 * Answer, which keeps the library's code and returns 0 or -1. Write produces the file, and Release
 * frees what is held.
 */
#include "core/PDFDocumentClass.h"

#include <array>
#include <string>

#include "platform/components/pdf_create_lib.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace lib = qal::components;

namespace {

constexpr std::size_t kFontNameMax = 127;
// Sizes the buffer in Write and is also the length told to the library, so the two can't drift
// apart.
constexpr std::int32_t kNameRoom = 260;

}  // namespace

// 8500 thousandths of an inch give 612 points, and 210 millimetres give about 595.28.
double to_points(int unit, double value) {
    switch (unit) {
        case kUnitThousandths:
            return value * 72.0 / 1000.0;
        case kUnitMillimetres:
            return value * 72.0 / 25.4;
        default:
            return value;
    }
}

// Clears the previous result first, so LastResult() speaks of the current operation; without a
// document it becomes -1.
bool PDFDocumentClass::Begin() {
    last_result_ = 0;
    if (handle_ != nullptr) return true;
    last_result_ = -1;
    return false;
}

// The caller decides what counts as success, because some library functions return 0 for it and
// others any value from 0 up.
int PDFDocumentClass::Answer(std::int32_t library_answer, bool ok) {
    last_result_ = library_answer;
    return ok ? 0 : -1;
}

// The list comes from PXC_Alloc and must go back through PXC_Free. Pointer and count are reset
// together so that ImageId can't reach freed memory.
void PDFDocumentClass::FreeImages() {
    if (image_list_ != nullptr) lib::PXC_Free(image_list_);
    image_list_ = nullptr;
    image_count_ = 0;
}

int PDFDocumentClass::Create(std::optional<std::string_view> name, int option) {
    // An open document is not replaced; Release has to come first.
    if (handle_ != nullptr) {
        last_result_ = -1;
        return -1;
    }
    lib::PxcCreateDocument* document = nullptr;
    const std::int32_t r = lib::PXC_NewDocumentEx(&document, option);
    last_result_ = r;
    if (r != 0) return -1;
    // Must be set before SetAnnotationDefaults, whose Begin would otherwise refuse.
    handle_ = document;
    SetAnnotationDefaults(255, 0xFF0000, 0, 1, 4, 0, 0);
    file_name_ = name ? trim(*name) : std::string();
    FreeImages();
    current_page_ = nullptr;
    // A size left from an earlier document must not count for this one, so AddPage fails until a
    // size is set.
    page_size_set_ = false;
    return 0;
}

void PDFDocumentClass::Release() {
    FreeImages();
    // Has to run before Clear, which sets the handle to null.
    if (handle_ != nullptr) lib::PXC_ReleaseDocument(Document());
    current_page_ = nullptr;
    Clear();
}

int PDFDocumentClass::SetAnnotationDefaults(int v1, int v2, int v3, int v4, int v5, int v6, int v7) {
    if (!Begin()) return -1;
    lib::PXC_AnnotsInfo info;
    // The creation library takes opacity as a fraction, so 255 becomes 1.0 and 128 about 0.502.
    // The divisor is a double to avoid whole-number division.
    info.opacity = v1 / 255.0;
    info.color = v2;
    info.flags = v3;
    info.border_width = v4;
    info.border_style = v5;
    info.reserved1 = v6;
    info.reserved2 = v7;
    const std::int32_t r = lib::PXC_SetAnnotsInfo(Document(), &info);
    return Answer(r, r >= 0);
}

int PDFDocumentClass::SetCompression(int enabled, int c1, int c2, int c3, int c4, int c5, int c6) {
    if (!Begin()) return -1;
    // Zero makes no library call and reports success, leaving the document's compression settings
    // as they were.
    if (enabled == 0) return 0;
    const std::int32_t r = lib::PXC_SetCompression(Document(), c1, c2, c3, c4, c5, c6);
    return Answer(r, r == 0);
}

int PDFDocumentClass::EnableLinkAnalyzer(int on) {
    if (!Begin()) return -1;
    const std::int32_t r = lib::PXC_EnableLinkAnalyzer(Document(), on);
    return Answer(r, r == 0);
}

int PDFDocumentClass::SetEmbeddingOptions(int o1, int o2, int o3) {
    if (!Begin()) return -1;
    for (int o : {o1, o2, o3})
        if (o != 0 && o != 1) return Answer(-1, false);
    const std::int32_t r = lib::PXC_SetEmbeddingOptions(Document(), o1, o2, o3);
    return Answer(r, r == 0);
}

int PDFDocumentClass::ClearNoEmbedList() {
    if (!Begin()) return -1;
    const std::int32_t r = lib::PXC_ClearNoEmbeddList(Document());
    return Answer(r, r == 0);
}

int PDFDocumentClass::SetFontEmbedding(std::string_view font_name, int mode) {
    if (!Begin()) return -1;
    const std::string name = cut(trim(font_name), kFontNameMax);
    // The name is trimmed before this test, so a name of blanks is refused as well.
    if (name.empty() || (mode != 1 && mode != 2)) return Answer(-1, false);
    const std::int32_t r = lib::PXC_SetFontEmbeddA(Document(), name.c_str(), mode);
    return Answer(r, r == 0);
}

int PDFDocumentClass::SetDocumentInfo(int kind, std::string_view text) {
    if (!Begin()) return -1;
    // A string_view need not end in a null character, which the library's C string needs; the copy
    // adds it.
    const std::string t(text);
    const std::int32_t r = lib::PXC_SetDocumentInfoA(Document(), kind, t.c_str());
    return Answer(r, r == 0);
}

int PDFDocumentClass::SetSpecVersion(int version) {
    if (!Begin()) return -1;
    const std::int32_t r = lib::PXC_SetSpecVersion(Document(), version);
    return Answer(r, r == 0);
}

int PDFDocumentClass::AddImage(std::string_view file_name) {
    if (!Begin()) return -1;
    // The images of the previous file are dropped first, so image numbers refer to the latest
    // file, and after a failure there are none.
    FreeImages();
    const std::string name = trim(file_name);
    // The first call passes no list and yields the number of images; it is tried once more if the
    // answer is not positive. A later call fills a list of that size.
    std::int32_t count = lib::PXC_AddImageExA(Document(), name.c_str(), nullptr, 0);
    if (count <= 0) count = lib::PXC_AddImageExA(Document(), name.c_str(), nullptr, 0);
    if (count < 0) return Answer(count, false);
    auto* list =
        static_cast<std::int32_t*>(lib::PXC_Alloc(sizeof(std::int32_t) * static_cast<std::size_t>(count)));
    if (list == nullptr) return Answer(-1, false);
    const std::int32_t r = count == 0 ? 0 : lib::PXC_AddImageExA(Document(), name.c_str(), list, count);
    if (r < 0) {
        lib::PXC_Free(list);
        return Answer(r, false);
    }
    image_list_ = list;
    // The count comes from the call that filled the list, not from the earlier query.
    image_count_ = r;
    return Answer(r, true);
}

std::int32_t PDFDocumentClass::ImageId(int n) const {
    if (n < 1 || n > image_count_ || image_list_ == nullptr) return -1;
    return image_list_[n - 1];
}

int PDFDocumentClass::SetPageSize(int landscape, int unit, double width, double height, double value3,
                                  double value4) {
    if (!Begin()) return -1;
    // Written as !(width > 0) so that NaN is refused along with zero and negatives. All checks
    // come before the first assignment, so a refused call leaves the earlier size in force.
    if ((landscape != 0 && landscape != 1) || !(width > 0) || !(height > 0) || value3 < 0 || value4 < 0)
        return Answer(-1, false);
    landscape_ = landscape == 1;
    page_width_ = to_points(unit, width);
    page_height_ = to_points(unit, height);
    value3_ = to_points(unit, value3);
    value4_ = to_points(unit, value4);
    page_size_set_ = true;
    return 0;
}

int PDFDocumentClass::AddPage() {
    if (!Begin()) return -1;
    if (!page_size_set_) return Answer(-1, false);
    // The stored size is for portrait and is swapped for landscape: 595 by 842 opens a page 842
    // wide and 595 high.
    const double w = landscape_ ? page_height_ : page_width_;
    const double h = landscape_ ? page_width_ : page_height_;
    const std::int32_t r = lib::PXC_AddPage(Document(), w, h, &current_page_);
    // Leaves no page behind after a failure, so PlaceImage and EndPage refuse until AddPage
    // succeeds.
    if (r != 0) current_page_ = nullptr;
    return Answer(r, r == 0);
}

int PDFDocumentClass::AddSizedPage(int landscape, int unit, double width, double height, double value3,
                                   double value4) {
    if (SetPageSize(landscape, unit, width, height, value3, value4) != 0) return -1;
    return AddPage();
}

// Position and size are in points; unlike SetPageSize, nothing is converted here.
int PDFDocumentClass::PlaceImage(int n, double x, double y, double width, double height) {
    if (!Begin()) return -1;
    if (current_page_ == nullptr || x < 0 || y < 0 || n < 1 || n > image_count_) return Answer(-1, false);
    // The height after the landscape swap, as in AddPage. It is read from the stored size, so that
    // size must not change while a page is open.
    const double page_height = landscape_ ? page_width_ : page_height_;
    // With top-down coordinates y is measured from the upper edge: on a page 842 high, y = 100
    // becomes 742.
    const double y_placed = top_down_ ? page_height - y : y;
    const std::int32_t r = lib::PXC_PlaceImage(current_page_, ImageId(n), x, y_placed, width, height);
    return Answer(r, r == 0);
}

int PDFDocumentClass::EndPage() {
    if (!Begin()) return -1;
    if (!page_size_set_ || current_page_ == nullptr) return Answer(-1, false);
    const std::int32_t r = lib::PXC_EndPage(current_page_);
    // The page is given up even if the call failed, so it can't be ended twice.
    current_page_ = nullptr;
    return Answer(r, r == 0);
}

int PDFDocumentClass::StreamInto(std::string_view name) {
    if (!Begin()) return -1;
    const std::string file = trim(name);
    const std::int32_t r = lib::PXC_StreamDocumentA(Document(), file.c_str());
    return Answer(r, r == 0);
}

int PDFDocumentClass::Write(std::string_view name, bool use_stored_name, int flags, int extra) {
    if (!Begin()) return -1;
    // The stored name was trimmed in Create and is empty if none was given there.
    const std::string file = use_stored_name ? file_name_ : trim(name);
    std::array<char, kNameRoom> buffer{};
    const std::int32_t r = lib::PXC_WriteDocumentExA(Document(), file.c_str(), kNameRoom,
                                                     extra != -1 ? flags + 8 : flags, buffer.data());
    // Any answer from 0 up is success here, unlike most calls in this class.
    return Answer(r, r >= 0);
}

}  // namespace qal::core
