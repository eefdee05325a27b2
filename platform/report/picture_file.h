#pragma once
// Pictures a report draws from files: PNG, JPEG, GIF (its first frame) and BMP, decoded by
// gdk-pixbuf with only the decoder of the kind the file's first bytes name. A picture is read
// whole or not at all: a damaged or cut-off file, another kind of file, or one whose size passes
// the page files' limits (or asks for far more pixels than its bytes could carry) is refused with
// a reason, before any pixel memory is taken for it.
#include <cstdint>
#include <string>
#include <vector>

namespace qal::report {

struct Picture {
    int width = 0;
    int height = 0;
    // Premultiplied 0xAARRGGBB, rows top to bottom, as cairo's image surfaces hold them.
    std::vector<std::uint32_t> argb;
    std::string error;  // why the file could not be read; empty when it was
    bool ok() const { return error.empty(); }
};

Picture read_picture(const std::string& path);

// The pixels of a picture's natural size per inch, when drawn at its own size.
constexpr int kPicturePixelsPerInch = 96;

}  // namespace qal::report
