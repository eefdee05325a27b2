#pragma once
// The magnetic-ink line measured on page 1 of a check PDF rendered at 1000 dots per inch, so a
// pixel is a thousandth of an inch.
#include <cairo.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace qal::paychecks::testing {

struct MicrInk {
    bool found = false;
    int top = 0, bottom = 0;  // from the sheet's top; bottom is the first row below the ink
    int right = 0;            // the first column right of the ink
    std::vector<int> starts;  // where each character starts, left to right
};

// The ink in the strip [from_y, from_y + 400) right of left_x: the line must be the only ink there.
inline MicrInk measure_micr(const std::string& pdf, int from_y, int left_x, const std::string& png_prefix) {
    MicrInk ink;
    constexpr int kStrip = 400;
    const std::string cmd = "pdftoppm -q -f 1 -l 1 -singlefile -png -r 1000 -x 0 -y " +
                            std::to_string(from_y) + " -W 8500 -H " + std::to_string(kStrip) + " '" + pdf +
                            "' '" + png_prefix + "'";
    if (std::system(cmd.c_str()) != 0) return ink;
    cairo_surface_t* s = cairo_image_surface_create_from_png((png_prefix + ".png").c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return ink;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto dark = [&](int x, int y) {
        return cairo_image_surface_get_data(s)[y * cairo_image_surface_get_stride(s) + 4 * x + 1] < 128;
    };
    int top = h, bottom = -1, right = -1, blank = 1000;
    for (int x = left_x; x < w; ++x) {
        bool col = false;
        for (int y = 0; y < h; ++y)
            if (dark(x, y)) {
                col = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (col && blank >= 30) ink.starts.push_back(x);
        if (col) right = x;
        blank = col ? 0 : blank + 1;
    }
    cairo_surface_destroy(s);
    if (bottom < 0) return ink;
    ink.found = true;
    ink.top = from_y + top;
    ink.bottom = from_y + bottom + 1;
    ink.right = right + 1;
    return ink;
}

}  // namespace qal::paychecks::testing
