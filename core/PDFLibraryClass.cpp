/*
 * Supplies what the PDF wrapper classes share: resetting their state, converting text to UTF-16
 * and opening a finished file in a viewer. OpenInViewer needs a document handle and leaves the
 * launch code in the last result.
 */
#include "core/PDFLibraryClass.h"

#include "platform/components/pdf_tools_lib.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/text.h"

namespace qal::core {

PDFLibraryClass::PDFLibraryClass() = default;

// Just forgets the handle; a derived Release must free the document before calling this.
void PDFLibraryClass::Clear() {
    handle_ = nullptr;
    file_name_.clear();
    last_result_ = 0;
}

int PDFLibraryClass::ToWide(std::string_view text, std::size_t size, std::u16string& out) {
    out = components::utf8_to_utf16(text);
    // The size is in bytes and includes the terminator: two characters need (2 + 1) * 2 = 6.
    if (out.empty() || (out.size() + 1) * sizeof(char16_t) > size) {
        out.clear();
        return -1;
    }
    return 0;
}

std::u16string PDFLibraryClass::Wide(std::string_view text) const {
    if (!wide_texts_) return components::utf8_to_utf16(text);
    std::u16string out;
    // Joins byte pairs, low byte first: 0x41 0x00 gives 'A'. A single byte left at the end is
    // ignored. The unsigned casts keep bytes from 0x80 up from being sign-extended into the high
    // half.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out += static_cast<char16_t>(static_cast<unsigned char>(text[i]) |
                                     (static_cast<unsigned char>(text[i + 1]) << 8));
    return out;
}

int PDFLibraryClass::OpenInViewer(int show, bool use_stored_name, bool use_association,
                                  std::string_view file_name, std::string_view program) {
    last_result_ = 0;
    if (handle_ == nullptr) {
        last_result_ = -1;
        return -1;
    }
    if (show == -1) return 0;
    std::string name = clip(use_stored_name ? std::string_view(file_name_) : file_name);
    if (name.empty()) {
        last_result_ = -1;
        return -1;
    }
    // Below -1 nothing is opened either, but a missing name has already been reported as a
    // failure.
    if (show < 0) return 0;
    LaunchResult r = use_association ? open_document(name) : start_program({trim(program), name});
    last_result_ = r.code;
    return r.ok() ? 0 : -1;
}

}  // namespace qal::core
